#include "core/forms/TamponLigne.h"

#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

namespace vl::skeleton {

TamponLigneState tamponLigneState;

namespace {
const vl::reset::Registration kReset("TamponLigne", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(tamponLigneState); });
} // namespace

TypeTamponLigne& TamponSheet(int NoSheet)
{
    if (NoSheet < 1 || NoSheet > kNbSheetsSquelette)
        vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
    return TamponLigne[static_cast<std::size_t>(NoSheet - 1)];
}

} // namespace vl::skeleton
