#pragma once
#include <cstdint>

// Routines of the advertising side that other windows call.
namespace vl::advertising {

// The day part of the settings window that holds an hour (0 to 23): the first part whose
// start is not after the hour and whose end is not before it; 0 when none holds it, and
// while the program is quitting.
int16_t DetermineNoTranche(int16_t Heure);

} // namespace vl::advertising
