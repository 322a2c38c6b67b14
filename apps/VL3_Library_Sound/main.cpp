#include "core/Edition.h"
#include "platform/interaction/French.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    vl::setEdition(vl::Edition::Sound);
    QApplication app(argc, argv);
    QApplication::setApplicationName(vl::programName());
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    vl::interaction::installFrenchTranslations(app);

    QMainWindow window;
    window.setObjectName(QStringLiteral("Frm_Main"));
    window.setWindowTitle(QStringLiteral("Velmora - %1 - %2").arg(vl::programName(), vl::buildVersionText()));
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
