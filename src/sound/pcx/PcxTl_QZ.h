#pragma once
#include "platform/pcx/PcxTools.h"

// The sound-card tools library of the PCX boards, bound at run time: the program reaches
// it through pcxTools(). Without a PCX board its file is not installed: the module cannot
// be loaded, and a call made all the same raises error 53 (file not found:
// "PcxTl_QZ.dll"), as a function bound to a missing library does.
namespace vl::sound {

using PcxToolsLibrary = vl::pcx::PcxTools;

// The library of this machine, or the one a test put in its place.
inline PcxToolsLibrary& pcxTools()
{
    return vl::pcx::current();
}

// Puts Bibliotheque in place of the machine's library until it is called with nullptr.
inline void setPcxTools(PcxToolsLibrary* Bibliotheque)
{
    vl::pcx::install(Bibliotheque);
}

} // namespace vl::sound
