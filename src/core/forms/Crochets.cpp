#include "core/forms/Crochets.h"

namespace vl::forms {

Crochets& crochets()
{
    // Made on first use, so that a module installing its hooks while the program starts
    // never finds the table unmade.
    static Crochets c;
    return c;
}

} // namespace vl::forms
