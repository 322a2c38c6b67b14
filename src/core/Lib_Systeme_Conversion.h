#pragma once
#include <QDateTime>
#include <QString>
#include <cstdint>

// The packed number form, the millisecond clock, the yielding wait and the feed dates.
namespace vl::core {

// A 32-bit number packed in 4 characters, least significant first, in base 255.
int32_t CVL(const QString& Texte);
QString MKL(int32_t Nombre);

// Milliseconds since the system started, monotonic and 64 bits wide.
int64_t GetTickCount64();

// Waits more than Millisecondes while windows and timers keep running; returns at once
// when the program is closing.
void WaitOnDuration(int32_t Millisecondes);

// A feed date in the form of RFC 1123, seconds always 00. The smallest date stands for
// now, with the local zone's offset.
QString GetGlobalTimeString(const QDateTime& Date, int32_t DecalageMinutes, bool GMT);
double GetGlobalTimeString_Flr(double x);

} // namespace vl::core
