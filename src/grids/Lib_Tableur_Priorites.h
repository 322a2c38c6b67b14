#pragma once
#include "core/forms/Grilles.h"

#include <cstdint>

// The grids in which the scheduling rules are entered, one sheet per strategy: links,
// affinities, verification, separation, plays count and, on the settings page, the
// weekday paired with each weekday. Each layout works on the grid passed, on every one of
// its sheets. With the build flag (-1) it names each sheet after its strategy and builds
// its rows, columns, headers and cells, the drop-downs on their first choices; any other
// value leaves what the grid shows as it is. With the width flag (-1) the value columns
// (and the affinity grid's rows) share the grid's present size. They do nothing while the
// program quits; a failing step is reported and the next one runs.
namespace vl::grids {

// Rows "Couleur" to "Tempo", columns "Valeur minimum" and "Valeur maximum": "03" to "15".
void InitGeneralTableurMusique_Priorites_01_Liaisons(Spread& Grille, int16_t NommerFeuilles,
                                                     int16_t AjusterLargeurs);
// Check boxes pairing the end of the previous title with the start of the next one, for
// one attribute: NoCPSTT 0 or 5 colour, 1 or 6 power, 2 or 7 style, 3 or 8 type, 4 or 9
// tempo; any other value builds the grid without the values' labels. The width flag also
// shares the grid's height among the five rows, so the caller sets the height first.
void InitGeneralTableurMusique_Priorites_02_Affinites(Spread& Grille, int16_t NoCPSTT,
                                                      int16_t NommerFeuilles, int16_t AjusterLargeurs);
// NoVerification 0, 1, 3 and 4: hours and minutes for title, artist and song ("Hier",
// "Jour d'avant"); 2 and 5: the same for each of the days "J-2" to "J-7" ("Semaine");
// any other value: nothing.
void InitGeneralTableurMusique_Priorites_03_Verification(Spread& Grille, int16_t NoVerification,
                                                         int16_t NommerFeuilles, int16_t AjusterLargeurs);
// Days, hours and minutes between plays of an album, a title, an artist, a song.
void InitGeneralTableurMusique_Priorites_04_Separation(Spread& Grille, int16_t NommerFeuilles,
                                                       int16_t AjusterLargeurs);
// A number of plays, and hours and minutes before and after.
void InitGeneralTableurMusique_Priorites_05_Passages(Spread& Grille, int16_t NommerFeuilles,
                                                     int16_t AjusterLargeurs);
// The settings page's weekday paired with each weekday for the day-before rule.
void InitGeneralTableurMusique_Priorites_06_JourAvant(Spread& Grille, int16_t NommerFeuilles,
                                                      int16_t AjusterLargeurs);

} // namespace vl::grids
