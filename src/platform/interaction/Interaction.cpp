#include "platform/interaction/Interaction.h"

#include "platform/interaction/QtInteraction.h"

namespace vl::interaction {

namespace {
Interaction* g_current = nullptr;

Interaction& realService()
{
    static QtInteraction real;
    return real;
}
}  // namespace

Interaction& current() { return g_current ? *g_current : realService(); }

Interaction* install(Interaction* replacement)
{
    Interaction* previous = g_current;
    g_current = replacement;
    return previous;
}

}  // namespace vl::interaction
