#include "music/Lib_Musique_Regles.h"

namespace vl::music {

void InitGeneralMusCatSujTV(vl::ui::TreeView& /*Arbre*/, int16_t /*Nature*/) {}

void InitGeneralMusCatSujGrid() {}

} // namespace vl::music
