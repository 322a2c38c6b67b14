#pragma once
#include <QString>
#include <cstdint>

// The temporary sounds that imports, exports and pre-listening leave in the base's
// temporary sound folder.
namespace vl::sound {

// Deletes the sound files of the temporary sound folder of the current base whose
// modification time is more than 10 days old, and logs the start and the end. Mode 0
// is the daily run of the inactivity timer.
void PurgerSonsTemporaires(int16_t Mode);

} // namespace vl::sound
