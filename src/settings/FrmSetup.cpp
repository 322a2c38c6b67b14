#include "settings/FrmSetup.h"

namespace vl::settings {

FrmSetup& FrmSetup::instance()
{
    static FrmSetup form;
    return form;
}

}  // namespace vl::settings
