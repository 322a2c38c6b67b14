#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The eight cartridges of the sound panel: the output and player each one plays on, and
// how its chronometer reads.
namespace vl::sound {

inline constexpr int kNbCartouches = 8;

// The output and player of cartridge i: 0-3 on the first cartridge output, 4-7 on the second.
int16_t SortieCartouche(int Index);
int16_t PlayerCartouche(int Index);

// A time in ms as the chronometer shows it: "m:ss", or "00:00" under half a second.
QString ChronoCartouche(double Millisecondes);

} // namespace vl::sound
