#pragma once
#include <QString>
#include <cstdint>

// The cue-point editor's steps.
namespace vl::sound {

// Stores the editor's steps of a song for the stations of the base, asking first by its
// own rules; nothing while the program is quitting. The editor's steps are not built yet:
// nothing is asked or stored.
void StepsMemorisation(int16_t NoBase, int16_t NoStation, const QString& SongId);
// Forgets the stored steps of a song's sound, for a recording that erases that sound. The
// editor's steps are not built yet: nothing is stored, so nothing is deleted.
void StepsSuppression(int16_t NoBase, const QString& SongId);

} // namespace vl::sound
