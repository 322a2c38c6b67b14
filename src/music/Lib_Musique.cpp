#include "music/Lib_Musique.h"

#include "core/Lib_Public_Erreur.h"
#include "mainwindow/Frm_Main.h"
#include "mainwindow/Lib_Resize_Controles.h"

namespace vl::music {

int16_t DetermineNoTableur()
{
    int16_t no = 0;
    try {
        no = static_cast<int16_t>(vl::mainwindow::Frm_Main::instance().SftTabsMusique.Current());
        if (no == 2 && vl::mainwindow::ControlesPages::instance().SftTabsMusCatSuj.Current() == 1)
            no = 29;
    } catch (const std::exception& e) {
        // The value read so far stands.
        vl::core::trapError(e, QStringLiteral("Lib_Musique:DetermineNoTableur"));
    }
    return no;
}

}  // namespace vl::music
