// Ends asked from outside the window: the system closing the session or signalling the
// program to end.
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Frm_Main_Fermeture.h"

#include "core/Lib_Public_Trace.h"
#include "mainwindow/Lib_Main.h"
#include "platform/interaction/UnattendedInteraction.h"
#include "platform/process/Termination.h"

namespace vl::mainwindow {

void Frm_Main_Fermeture::FinDeSession(const QString& Raison)
{
    // Once: the end under way, or a quit already closing the window, ends the program.
    if (finDeSession_ || PbBFermetureLancee || PbBQuitter)
        return;
    finDeSession_ = true;
    vl::core::TraceLogEncadre(
        -1, -1, -1, QStringLiteral("Application closed by the system (") + Raison + QLatin1Char(')'),
        QStringLiteral("*"), false);
    // The load stops at its next step and comes back here.
    if (!chargementEnCours_)
        terminerSession();
}

void Frm_Main_Fermeture::terminerSession()
{
    if (!IsLoaded()) {
        vl::process::requestTermination(0);
        return;
    }
    // Nobody may be there to answer: a box of the unload (changed options to save) gets
    // the answer that keeps what is stored as it is, and the end does not wait.
    vl::interaction::UnattendedInteraction sansReponse;
    vl::interaction::ScopedInteraction pendant(sansReponse);
    Unload(vl::ui::vbAppWindows);
}

} // namespace vl::mainwindow
