#include "mainwindow/Frm_Main.h"

namespace vl::mainwindow {

Frm_Main& Frm_Main::instance()
{
    static Frm_Main form;
    return form;
}

Frm_Main::Frm_Main() : listeIncidents_(1) {}

void Frm_Main::chargerListeIncidents(int index)
{
    if (index >= 0 && static_cast<size_t>(index) >= listeIncidents_.size())
        listeIncidents_.resize(static_cast<size_t>(index) + 1);
}

void Frm_Main::AlarmeIncident()
{
    alarme_ = true;
    if (!caption_.startsWith(QLatin1String("Err: ")))
        caption_ = QStringLiteral("Err: ") + caption_;
}

void Frm_Main::AcquitterIncident()
{
    alarme_ = false;
    if (caption_.startsWith(QLatin1String("Err: ")))
        caption_ = caption_.mid(5);
}

}  // namespace vl::mainwindow
