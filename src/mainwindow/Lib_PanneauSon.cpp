#include "mainwindow/Lib_PanneauSon.h"

#include "core/Lib_Public_Erreur.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "mainwindow/Lib_Resize.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Screen.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace vl::mainwindow {

QPointer<EvenementMolette> PvEventMouseWheelEditeur;

void GestionChangementDeSon() {}

void MnuEditeur_Click(int Index)
{
    const QString identite = QStringLiteral("Frm_Main:MnuEditeur_Click");
    Frm_Main& f = Frm_Main::instance();
    for (int i = 0; i <= 1; ++i)
        vl::core::guard(identite, [&] { f.Mnu(QStringLiteral("MnuEditeur"), i).setChecked(i == Index); });
    PbBEditeurSimple = Index == 1;
    vl::core::guard(identite, [&] { ResizeCurrentOngletMain(0, 0, identite); });
}

void MnuTypeSon_Click(int Index)
{
    const QString identite = QStringLiteral("Frm_Main:MnuTypeSon_Click");
    Frm_Main& f = Frm_Main::instance();
    for (int i = 0; i <= 3; ++i)
        vl::core::guard(identite, [&] { f.Mnu(QStringLiteral("MnuTypeSon"), i).setChecked(i == Index); });
}

EvenementMolette::EvenementMolette(QWidget* surface) : QObject(surface)
{
    if (surface)
        surface->installEventFilter(this);
}

bool EvenementMolette::eventFilter(QObject* watched, QEvent* event)
{
    const bool presse = event->type() == QEvent::MouseButtonPress;
    if (presse || event->type() == QEvent::MouseButtonRelease) {
        const auto* souris = static_cast<QMouseEvent*>(event);
        if (souris->button() == Qt::MiddleButton) {
            const auto& geste = presse ? MouseDown : MouseUp;
            if (geste)
                geste(vl::ui::vbButton(souris->button()), vl::ui::vbShift(souris->modifiers()),
                      static_cast<float>(vl::ui::Screen::toTwipsX(souris->position().toPoint().x())),
                      static_cast<float>(vl::ui::Screen::toTwipsY(souris->position().toPoint().y())));
        }
    }
    return QObject::eventFilter(watched, event);
}

void PvEventMouseWheelEditeur_MouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {}

void PvEventMouseWheelEditeur_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {}

} // namespace vl::mainwindow
