#pragma once
#include "music/Lib_Musique.h"

// The coded reference lists of the music tab.
namespace vl::music {

// Fills the list grid of tab NoTableur with the records of kind Genre of file 21 whose label
// (field 0) or code (field 1) begins with (mode 0) or whose label contains (mode 1) the
// text, filtered by nature for categories and by type and group for clocks; categories and
// subjects in label order, the other lists in key order. Then selects row 1.
void RechercheDansLaBase_03_CSHEGSVFCNALDFACILDBS(int16_t NoBase, int16_t NoStation, int16_t NoTableur,
                                                  int16_t ChampRecherche, int16_t ModeRecherche,
                                                  const QString& ChaineCherchee, const QString& Genre);

// Puts the coded-list search and the rows of its lists into the music tab's registries.
void InstallerListesCodees(RecherchesMusique& r, std::array<LigneMusique, 30>& l);

} // namespace vl::music
