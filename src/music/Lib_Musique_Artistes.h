#pragma once
#include "music/Lib_Musique.h"

// The artist list of the music tab.
namespace vl::music {

// Fills the artist grid of tab NoTableur with the artists of the station whose label (field
// 0) or code (field 1) begins with (mode 0) or whose label contains (any other mode) Texte,
// with the accented forms of a first vowel or C, filtered by the artist menu's choice, in
// label order; then selects row 1. A stop request ends the walk with the artists found.
void RechercheDansLaBase_02_Artiste(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int16_t Champ,
                                    int16_t Mode, const QString& Texte);

// Puts the artist search and the artist row into the music tab's registries.
void InstallerArtistes(RecherchesMusique& r, std::array<LigneMusique, 30>& l);

} // namespace vl::music
