#pragma once
#include "platform/ui/DataList.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

#include <QStringList>
#include <array>
#include <cstdint>

namespace vl::mainwindow {

// The hidden background form that lives for the whole run: it carries the timers, the
// work lists and the incident boxes, one per base.
class Frm_MainBis : public vl::ui::Form {
public:
    static Frm_MainBis& instance();

    QStringList ListeLogTemp;

    // Ticks the base's incident box: its click raises the alarm on the main window and
    // unticks it again.
    void CocherCheckIncidents(int index);
    int16_t CheckIncidents(int index) const;
    // Ticked instead while the main window is not loaded yet.
    int16_t CheckIncidentsFeuilleNonChargee = 0;

    // One entry per possible station; its selection marks stations for other procedures.
    vl::ui::DataList ListeStations{QStringLiteral("ListeStations")};
    // The queue of change notices: due time "YYYYMMDDhhmmss" then the 8-character song
    // code; sorted, so the first line is the next one to send.
    vl::ui::DataList ListeUDP{QStringLiteral("ListeUDP"), true};
    // Sends one queued change notice per tick (5000 ms; 100 ms once a quit was asked).
    vl::ui::Timer TimerUDP;
    // Flashes the window while an incident is unread.
    vl::ui::Timer TimerFlash;

private:
    Frm_MainBis();
    void CheckIncidents_Click(int index);
    std::array<int16_t, 5> checkIncidents_{};
};

}  // namespace vl::mainwindow
