#pragma once
#include <QString>

namespace vl {

// Which program is running. Set once by main before anything else; the sound
// edition's own windows and variants are chosen by this value, not by a second build.
enum class Edition { Library, Sound };

void setEdition(Edition e);
Edition edition();
bool isSoundEdition();
// The program's name as the system spells it: "VL3_Library" or "VL3_Library_Sound".
QString programName();

// The build time stamp, text "YYYY.MMDD.HHMM" and its three numbers.
QString buildVersionText();
int buildVersionMajor();
int buildVersionMinor();
int buildVersionRevision();

}  // namespace vl
