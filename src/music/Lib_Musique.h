#pragma once
#include <cstdint>

// The music browser's shared routines.
namespace vl::music {

// The music page shown: the index of the current tab of the music tab control, except
// 29 when the category/subject tab is current on its subject page ("Sujet").
int16_t DetermineNoTableur();

}  // namespace vl::music
