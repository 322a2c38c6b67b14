#include "core/Globals.h"

#include "platform/reset/ResetRegistry.h"

namespace vl::core {

GlobalsState globalsState;

namespace {
const vl::reset::Registration kReset("Globals", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(globalsState); });
} // namespace

} // namespace vl::core
