#pragma once
#include "music/Lib_Musique.h"

// The links with the G-Selector scheduler shown on the music tab.
namespace vl::music {

// Lists the links of station NoStation of the kind chosen in the tab's menu (songs, artists
// or categories) into that station's sheet of the grid of tab NoTableur, in key order, and
// selects its row 1. The search bar's field, mode and text make no difference.
void RechercheDansLaBase_25_GSelector(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int16_t Champ,
                                      int16_t Mode, const QString& Texte);

// Puts the link listing and the link row into the music tab's registries.
void InstallerGSelector(RecherchesMusique& r, std::array<LigneMusique, 30>& l);

} // namespace vl::music
