#pragma once
#include <QStringList>
#include <array>
#include <cstdint>

namespace vl::mainwindow {

// The hidden background form that lives for the whole run. Only what the trace needs of
// it so far: the list that holds lines while the settings window loads, and the
// incident boxes, one per base.
class Frm_MainBis {
public:
    static Frm_MainBis& instance();

    QStringList ListeLogTemp;

    // Ticks the base's incident box: its click raises the alarm on the main window and
    // unticks it again.
    void CocherCheckIncidents(int index);
    int16_t CheckIncidents(int index) const;
    // Ticked instead while the main window is not loaded yet.
    int16_t CheckIncidentsFeuilleNonChargee = 0;

private:
    void CheckIncidents_Click(int index);
    std::array<int16_t, 5> checkIncidents_{};
};

}  // namespace vl::mainwindow
