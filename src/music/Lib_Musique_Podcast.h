#pragma once
#include "music/Lib_Musique.h"

// The podcast shows of the music tab.
namespace vl::music {

// Fills the list grid of tab NoTableur with the podcast shows of station NoStation whose
// label (field 0) or id (any other field) begins with (mode 0) or whose label contains (any
// other mode) the text, case ignored, each show once and in label order. Then selects row 1.
void RechercheDansLaBase_21_Podcast(int16_t NoBase, int16_t NoStation, int16_t NoTableur,
                                    int16_t ChampRecherche, int16_t ModeRecherche,
                                    const QString& ChaineCherchee);

// Puts the podcast-show search and the show row into the music tab's registries.
void InstallerPodcast(RecherchesMusique& r, std::array<LigneMusique, 30>& l);

} // namespace vl::music
