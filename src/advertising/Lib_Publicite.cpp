#include "advertising/Lib_Publicite.h"

#include "core/Lib_Public_Erreur.h"
#include "mainwindow/Lib_Main.h"
#include "settings/FrmSetup.h"

namespace vl::advertising {

int16_t DetermineNoTranche(int16_t Heure)
{
    if (vl::mainwindow::PbBQuitter)
        return 0;
    try {
        vl::settings::FrmSetup& f = vl::settings::FrmSetup::instance();
        for (int i = 0; i <= f.ComboTrancheDeb->UBound(); ++i) {
            // A part whose start stands on "End" holds no hour.
            if ((*f.ComboTrancheDeb)(i).ListIndex() <= Heure && (*f.ComboTrancheFin)(i).ListIndex() >= Heure)
                return static_cast<int16_t>(i);
        }
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_Publicite:DetermineNoTranche"));
    }
    return 0;
}

} // namespace vl::advertising
