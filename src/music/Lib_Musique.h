#pragma once
#include <QString>
#include <cstdint>

// The music browser's shared routines.
namespace vl::music {

// The music page shown: the index of the current tab of the music tab control, except
// 29 when the category/subject tab is current on its subject page ("Sujet").
int16_t DetermineNoTableur();

// The title of a music page: "Morceau", "Artiste", ...; the three free lists are titled
// by the names the settings give them, read at each call. Empty outside 0 to 29.
QString LibOnglet(int16_t NoTableur);

// The group of the clock whose record is in the coded-list file's buffer, given the
// characters at data positions 71 (nature) and 74 (format): 0 without a "G" at 71; the two
// digits at 72-73 with a "G" at 74, unless they name no group label, then the one digit at
// 72; else the one digit at 72. Always 0 while quitting.
int16_t DetermineNoGroupe(const QString& Nature, const QString& Format);

} // namespace vl::music
