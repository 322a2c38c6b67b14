#include "core/Edition.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "platform/interaction/French.h"
#include "platform/process/EndSignals.h"
#include "platform/process/Termination.h"

#include <QApplication>

int main(int argc, char** argv)
{
    vl::setEdition(vl::Edition::Sound);
    QApplication app(argc, argv);
    QApplication::setApplicationName(vl::programName());
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    // No display name: the desktop would append it to every window title, which is
    // exactly the caption the window gives.
    vl::interaction::installFrenchTranslations(app);

    // The main window is the start-up object: its creation and its load run the whole
    // start-up, and its unload ends the program through the event loop.
    // The system's requests to end (the session closing, Ctrl+C, the terminal gone) end
    // the program in order, from the event loop.
    vl::process::watchEndSignals([](int signal) {
        vl::mainwindow::Frm_Main_Evenements::instance().FinDeSession(vl::process::endSignalName(signal));
    });
    vl::mainwindow::Frm_Main_Evenements::instance().Load();
    return vl::process::runEventLoop();
}
