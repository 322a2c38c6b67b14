#pragma once
#include <QString>
#include <cstdint>

#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "platform/fs/FileSystem.h"
#include "platform/process/SystemInfo.h"

// The main window's caption, that the program's boxes are titled with, and the old names
// a few windows still call the shared routines by.
namespace vl::core::outils {

// The main window's caption: the title of the program's boxes.
QString captionFrmMain();

// Old names: CheckRep, vbValLong, the file layer's test of a regular file, and the
// Windows generation the platform reports.
inline QString checkRep(const QString& path)
{
    return vl::core::CheckRep(path);
}
inline int32_t valInt(const QString& text)
{
    return vl::core::vbValLong(text);
}
inline bool fileExists(const QString& logical)
{
    return vl::fs::fileExists(logical);
}
inline int32_t windowsGeneration()
{
    return vl::process::kWindowsGeneration;
}

} // namespace vl::core::outils
