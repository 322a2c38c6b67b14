#include "advertising/Lib_Publicite.h"

namespace vl::advertising {

void Supprimer(int16_t /*NoTableurPub*/)
{
}

void InitGIE() {}

} // namespace vl::advertising
