#include "advertising/Lib_Publicite.h"

namespace vl::advertising {

void Supprimer(int16_t /*NoTableurPub*/)
{
}

} // namespace vl::advertising
