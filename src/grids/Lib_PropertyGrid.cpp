#include "grids/Lib_PropertyGrid.h"

namespace vl::grids {

void InitPropertyGrid(int16_t /*Nature*/, int16_t /*Onglet*/) {}

} // namespace vl::grids
