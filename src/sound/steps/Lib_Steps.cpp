#include "sound/steps/Lib_Steps.h"

namespace vl::sound {

void StepsMemorisation(int16_t /*NoBase*/, int16_t /*NoStation*/, const QString& /*SongId*/) {}

} // namespace vl::sound

namespace vl::sound {

void StepsSuppression(int16_t /*NoBase*/, const QString& /*SongId*/) {}

} // namespace vl::sound
