#pragma once
#include "core/forms/Grilles.h"

#include <cstdint>

// The layouts of the rule grids of the category and subject windows: links, affinities,
// verification, separation and plays count. Each works on the grid passed, on every one
// of its sheets (one sheet per strategy). The rebuild flag (-1) builds a sheet's rows and
// columns again; the width flag (-1) fits its columns to the grid's current width. They do
// nothing while the program quits; a failing step is reported and the next one runs.
namespace vl::grids {

// Rows "Couleur" to "Tempo", columns "Valeur minimum" and "Valeur maximum"; each sheet is
// named after its strategy.
void InitGeneralTableurMusique_Priorites_01_Liaisons(Spread& Grille, int16_t Reconstruire, int16_t Largeur);
// Element 0 to 4 in the category window, 5 to 9 in the subject window. The width flag
// also shares the grid's height among the five criterion rows, so the caller sets the
// height first.
void InitGeneralTableurMusique_Priorites_02_Affinites(Spread& Grille, int16_t Element, int16_t Reconstruire,
                                                      int16_t Largeur);
// Element 0 to 2 in the category window, 3 to 5 in the subject window; above 5 nothing.
void InitGeneralTableurMusique_Priorites_03_Verification(Spread& Grille, int16_t Element,
                                                         int16_t Reconstruire, int16_t Largeur);
// The ordinary separation grids and the one of optimised orders alike.
void InitGeneralTableurMusique_Priorites_04_Separation(Spread& Grille, int16_t Reconstruire, int16_t Largeur);
void InitGeneralTableurMusique_Priorites_05_Passages(Spread& Grille, int16_t Reconstruire, int16_t Largeur);

} // namespace vl::grids
