#pragma once
#include "settings/Lib_Settings.h"

#include <cstdint>

// Routines of the advertising side that other windows call.
namespace vl::advertising {

// The day part of an hour: the settings' day parts give it.
using vl::settings::DetermineNoTranche;

// Deletes the records of the ticked lines of an advertising tab's list, one by one,
// stopping before the next one once the user asked to stop. The advertising record
// actions are not built yet: nothing is deleted.
void Supprimer(int16_t NoTableurPub);

// Starts the advertising-exchange import link when its option is on. The exchange's
// import is not built yet: no link starts.
void InitGIE();

} // namespace vl::advertising
