#pragma once
#include <cstdint>

// The property sheets of the main window's tabs and the defaults of new records.
namespace vl::grids {

// Sets the new-record defaults of a tab's data kind (kind 0 music, 1 advertising). The
// property-sheet framework is not built yet: nothing is set.
void InitStructureData(int16_t Nature, int16_t Onglet);
// Sets up the property sheet of a tab: its look, then its builder; not built yet: nothing.
void InitPropertyGrid(int16_t Nature, int16_t Onglet);

} // namespace vl::grids
