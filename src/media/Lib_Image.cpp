#include "media/Lib_Image.h"

namespace vl::media {

void CapturerEcran()
{
}

} // namespace vl::media
