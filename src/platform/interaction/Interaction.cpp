#include "platform/interaction/Interaction.h"

#include "platform/interaction/QtInteraction.h"
#include "platform/reset/ResetRegistry.h"

namespace vl::interaction {

namespace {
Interaction* g_current = nullptr;

Interaction& realService()
{
    static QtInteraction real;
    return real;
}

// A new run talks to the person at the screen again.
const vl::reset::Registration kReset("interaction", vl::reset::Stage::Services, [] { g_current = nullptr; });
}  // namespace

Interaction& current() { return g_current ? *g_current : realService(); }

Interaction* install(Interaction* replacement)
{
    Interaction* previous = g_current;
    g_current = replacement;
    return previous;
}

}  // namespace vl::interaction
