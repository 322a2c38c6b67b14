#pragma once
#include <QString>
#include <cstdint>

// Whether a song or a category counts for a station, and whether a category is active.
namespace vl::core {

// The 10 per-station flags ("O" or "N") of a song's 5-character station field.
QString TestValiditeZoneChaine(const QString& Zone);
bool EstCeQueLaStationDuMorceauEstActive(int16_t NoStation, const QString& Zone, const QString& Appelant);
// The category held in the current record of file 21.
bool EstCeQueLaCategorieEstActive();
bool EstCeQueLaStationDeLaCategorieEstActive(int16_t NoStation, const QString& Appelant);

} // namespace vl::core
