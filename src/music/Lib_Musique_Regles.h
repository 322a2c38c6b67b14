#pragma once
#include <cstdint>

namespace vl::ui {
class TreeView;
} // namespace vl::ui

// The scheduling rules of categories and subjects.
namespace vl::music {

class FenetreRegles;

// Builds the rule tree of the category (kind 0) or subject (kind 1) window: the 75
// numbered rules in their groups. The rules are not built yet: the tree stays as it is.
void InitGeneralMusCatSujTV(vl::ui::TreeView& Arbre, int16_t Nature);

// Sets up the rule grids of the category window, then of the subject window, once at
// start-up: nine sheets per grid, one per strategy, named after it and laid out, and
// strategy 1 current.
void InitGeneralMusCatSujGrid();
// The rule grids of one window: NoFenetre 0 the category window, 1 the subject window,
// whose grids are reached by their names on the window given. Each grid gets the common
// look on nine sheets, no sort on a click in a column header, and the layout of its kind.
void InitGeneralMusCatSujGridAction(int16_t NoFenetre, FenetreRegles& Fenetre);

} // namespace vl::music
