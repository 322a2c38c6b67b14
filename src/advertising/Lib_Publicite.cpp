#include "advertising/Lib_Publicite.h"

#include "music/Lib_Library.h"

namespace vl::advertising {

namespace {
// The search command reaches the advertising search through the hook it offers.
const bool kRechercheInstallee = [] {
    vl::music::RecherchePublicite() = &RechercheDansLaBase;
    return true;
}();
} // namespace

void RechercheDansLaBase(int16_t /*NoBase*/, int16_t /*NoStation*/, int16_t /*NoTableurPub*/,
                         int16_t /*Champ*/, int16_t /*Mode*/, const QString& /*Texte*/)
{
}

void Supprimer(int16_t /*NoTableurPub*/) {}

void InitGIE() {}

} // namespace vl::advertising
