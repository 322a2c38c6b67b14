#pragma once
#include <QString>
#include <cstdint>

// The cue points of a sound: their records in the cue-point file of each station, and the
// check that fits loaded cue points to the sound's duration.
namespace vl::core {

// Makes the fade-out, start-next and fade-in values fit the sound's duration and each
// other; writes one trace line per correction it reports. Nothing is stored.
void PtxChargerPointeurVerifierCoherence(int16_t NoBase, const QString& SongId, const int32_t& SoundDuration,
                                         int32_t& FadeInPosition, int32_t& FadeInDuration,
                                         int32_t& StartNextPosition, int32_t& FadeOutPosition,
                                         int32_t& FadeOutDuration);

}  // namespace vl::core
