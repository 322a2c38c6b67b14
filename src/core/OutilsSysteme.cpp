#include "core/OutilsSysteme.h"

#include "core/forms/Frm_Main.h"

namespace vl::core::outils {

QString captionFrmMain()
{
    return vl::mainwindow::Frm_Main::instance().Caption();
}

} // namespace vl::core::outils
