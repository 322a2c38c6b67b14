#pragma once
#include <QString>
#include <cstdint>

// The temporary sounds that imports, exports and pre-listening leave in the base's
// temporary sound folder.
namespace vl::sound {

// The daily purge of the temporary sounds (mode 0 is the run of the inactivity timer):
// logs its start and its end. It deletes nothing until the sound import and export
// say which files are temporary.
void PurgerSonsTemporaires(int16_t Mode);

} // namespace vl::sound
