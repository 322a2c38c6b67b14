#pragma once
#include <QString>
#include <cstdint>

// Playing on the streams of a PCX output pipe.
namespace vl::sound {

// Stops stream NoStream of output pipe NoPipe. A fade longer than what remains to be played
// is shortened. False when the pipe is not allocated, the stream has no handle, the remaining
// duration cannot be read or the library refused the stop.
bool PCXToolsOutStopSound(int16_t NoPipe, int16_t NoStream, int32_t FadeOutDuration,
                          const QString& SubAppelant);

} // namespace vl::sound
