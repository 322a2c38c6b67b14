#pragma once
#include "settings/Lib_Settings.h"

// Routines of the advertising side that other windows call.
namespace vl::advertising {

// The day part of an hour: the settings' day parts give it.
using vl::settings::DetermineNoTranche;

} // namespace vl::advertising
