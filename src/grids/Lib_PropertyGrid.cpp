#include "grids/Lib_PropertyGrid.h"

namespace vl::grids {

void InitStructureData(int16_t /*Nature*/, int16_t /*Onglet*/) {}

void InitPropertyGrid(int16_t /*Nature*/, int16_t /*Onglet*/) {}

} // namespace vl::grids
