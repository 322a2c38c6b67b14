#pragma once
#include <cstdint>

namespace vl::ui {
class TreeView;
} // namespace vl::ui

// The scheduling rules of categories and subjects.
namespace vl::music {

// Builds the rule tree of the category (kind 0) or subject (kind 1) window: the 75
// numbered rules in their groups. The rules are not built yet: the tree stays as it is.
void InitGeneralMusCatSujTV(vl::ui::TreeView& Arbre, int16_t Nature);
// Sets up the rule grids of the category and subject windows; not built yet: nothing.
void InitGeneralMusCatSujGrid();

} // namespace vl::music
