#include "core/Edition.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "platform/interaction/French.h"

#include <QApplication>

int main(int argc, char** argv)
{
    vl::setEdition(vl::Edition::Library);
    QApplication app(argc, argv);
    QApplication::setApplicationName(vl::programName());
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    // Every window title already names the product, so the desktop adds nothing to it.
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    vl::interaction::installFrenchTranslations(app);

    // The main window is the start-up object: its creation and its load run the whole
    // start-up, and its unload ends the program through the event loop.
    vl::mainwindow::Frm_Main_Evenements::instance().Load();
    return QApplication::exec();
}
