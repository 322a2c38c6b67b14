#pragma once
#include <cstdint>

#include "grids/Lib_PropertyGrid_Donnees.h"

// The property sheets of the main window's tabs and the defaults of new records.
namespace vl::grids {

// Sets up the property sheet of a tab: its look, then its builder; not built yet: nothing.
void InitPropertyGrid(int16_t Nature, int16_t Onglet);

} // namespace vl::grids
