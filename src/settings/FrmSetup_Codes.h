#pragma once
#include <QString>
#include <array>

#include "core/Globals.h"

// The code ranges of the music settings page: for each of the 36 kinds of numbered music
// record, the lowest and highest varying part that new codes may take.
namespace vl::settings {

using vl::core::kNbPlagesCodes;
using vl::core::TexteMusCodeMax;
using vl::core::TexteMusCodeMin;

// The settings key of a slot ("Art", "CatMus", ...).
QString CleSettingsCodes(int Slot);
// True for the category slots, whose stored bounds carry the nature in front.
bool EstSlotCategorie(int Slot);

// Loads the 36 ranges of the current base from its "QZ_PRG.ini", section Mus_Numerotation.
void InitSettingsCodes();

} // namespace vl::settings
