#pragma once
#include <QString>
#include <cstdint>

#include "settings/Lib_Settings.h"

// The music browser's shared routines.
namespace vl::music {

// The music page shown: the index of the current tab of the music tab control, except
// 29 when the category/subject tab is current on its subject page ("Sujet").
int16_t DetermineNoTableur();

// The title of a music page: "Morceau", "Artiste", ...; the three free lists are titled
// by the names the settings give them, read at each call. Empty outside 0 to 29.
QString LibOnglet(int16_t NoTableur);

// Rebuild the main window's category tree for the current station, and its sound-bank
// branch. The tree's loaders are not built yet: the trees stay as they are.
void InitGeneralTVCategories();
void InitGeneralTVBanques();

// The clock group of the clock record in the buffer: the settings' group labels give it.
using vl::settings::DetermineNoGroupe;

} // namespace vl::music
