#pragma once
#include <QString>
#include <cstdint>

// Playing on the streams of a PCX output pipe.
namespace vl::sound {

// Loads FichierSon on stream NoStream of output NoPipe, from StartPos to EndPos with its fades
// and its digital level (at most 18 dB; left alone on LCM boards). A first range (Range1)
// plays exactly that range without fades; else a second range plays from its start to 512 ms
// past its end with short fades; EndPos and FadeOutDuration give back what was asked. The
// output's clock follows the digital output's settings or the sound's sample rate. A file the
// board does not take is reported, and told to the user when it is missing, not a sound or
// too small. Code names the sound in the trace. True when the file is loaded.
bool PCXToolsOutLoadSound(int16_t NoPipe, int16_t NoStream, const QString& Code, const QString& FichierSon,
                          int32_t StartPos, int32_t FadeInDuration, float Level, int16_t& Declenche,
                          int32_t& EndPos, int32_t& FadeOutDuration, const int32_t& Range1Start,
                          const int32_t& Range1End, const int32_t& Range2Start, const int32_t& Range2End,
                          int16_t& Inutilise, const QString& SubAppelant);

// Starts a loaded stream; false when the board refused (reported).
bool PCXToolsOutPlaySound(int16_t NoPipe, int16_t NoStream);

// Pauses (Pause true) or resumes a stream; false when the board refused (reported). The
// stream's pause mark follows.
bool PCXToolsOutPause(int16_t NoPipe, int16_t NoStream, bool Pause);

// Stops stream NoStream of output pipe NoPipe. A fade longer than what remains to be played
// is shortened. False when the pipe is not allocated, the stream has no handle, the remaining
// duration cannot be read or the library refused the stop.
bool PCXToolsOutStopSound(int16_t NoPipe, int16_t NoStream, int32_t FadeOutDuration,
                          const QString& SubAppelant);

} // namespace vl::sound
