#pragma once
#include "mainwindow/Frm_Main_Fermeture.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vl::mainwindow {

class GrilleSurPage;

// The main window with all its handlers: start-up object of the program. Each capability
// keeps its handlers in its own class and files (tabs and menus, start-up, shutdown); this
// one ties the controls' events to them and makes the window.
class Frm_Main_Evenements final : public Frm_Main_Fermeture {
public:
    static Frm_Main_Evenements& instance();

    // Raised by the background form when an incident line arrives: the caption then
    // begins with "Err: " and the incidents tab shows until the user acknowledges it.
    void AlarmeIncident();





    // Back to the state of a new run: flags, journal and the current tabs (tests).
    void reinitialiser() override;


private:
    friend Frm_Main* fabriquerFrm_Main();
    Frm_Main_Evenements();
    void relierEvenements();

};

} // namespace vl::mainwindow
