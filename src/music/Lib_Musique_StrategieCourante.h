#pragma once
#include "platform/reset/ResetRegistry.h"

#include <cstdint>

// The strategy whose rules the category and subject windows show, 1 to 9.
namespace vl::music {

struct StrategieCouranteState {
    int16_t PbINoStrategie = 1;
};
inline StrategieCouranteState strategieCouranteState;
inline const vl::reset::Registration kResetStrategieCourante(
    "StrategieCourante", vl::reset::Stage::Values, [] { vl::reset::renew(strategieCouranteState); });

inline int16_t& PbINoStrategie = strategieCouranteState.PbINoStrategie;

} // namespace vl::music
