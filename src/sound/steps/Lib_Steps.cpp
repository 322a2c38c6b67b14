#include "sound/steps/Lib_Steps.h"

namespace vl::sound {

void StepsMemorisation(int16_t /*NoBase*/, int16_t /*NoStation*/, const QString& /*SongId*/) {}

} // namespace vl::sound
