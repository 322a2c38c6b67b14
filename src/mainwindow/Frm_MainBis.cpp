#include "mainwindow/Frm_MainBis.h"

#include "core/Globals.h"
#include "mainwindow/Frm_Main.h"

namespace vl::mainwindow {

Frm_MainBis& Frm_MainBis::instance()
{
    // Lives until the process ends, like the program's other windows.
    static Frm_MainBis* form = new Frm_MainBis();
    return *form;
}

Frm_MainBis::Frm_MainBis()
    : vl::ui::Form(QStringLiteral("Frm_MainBis")), TimerUDP(*this, QStringLiteral("TimerUDP"), 5000, true),
      TimerFlash(*this, QStringLiteral("TimerFlash"), 100, false)
{
}

int16_t Frm_MainBis::CheckIncidents(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= checkIncidents_.size())
        return 0;
    return checkIncidents_[static_cast<size_t>(index)];
}

void Frm_MainBis::CocherCheckIncidents(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= checkIncidents_.size())
        index = 0;
    checkIncidents_[static_cast<size_t>(index)] = 1;
    CheckIncidents_Click(index);
}

void Frm_MainBis::CheckIncidents_Click(int index)
{
    if (checkIncidents_[static_cast<size_t>(index)] == 0)
        return;
    if (vl::core::PbBFrmMainCharge)
        Frm_Main::instance().AlarmeIncident();
    else
        CheckIncidentsFeuilleNonChargee = 1;
    checkIncidents_[static_cast<size_t>(index)] = 0;
}

}  // namespace vl::mainwindow
