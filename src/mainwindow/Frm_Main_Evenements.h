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

    // ---- The music list grids (one handler for the thirty, Index = the music tab) ----------
    void fpSpreadMusique_Click(int Index, int32_t Col, int32_t Row);
    void fpSpreadMusique_LeaveRow(int Index, int32_t Row, int32_t NewRow);
    void fpSpreadMusique_MouseDown(int Index);
    void fpSpreadMusique_MouseUp(int Index);
    void fpSpreadMusique_KeyDown(int Index, int KeyCode, int Shift);
    void fpSpreadMusique_TopLeftChange(int Index, int32_t OldLeft, int32_t NewLeft);
    void fpSpreadMusique_SheetChanged(int Index, int OldSheet, int NewSheet);
    // The code of the sound the cue-point editor holds ("PUB" and five characters for an
    // advertising message); installed by the editor, empty until then.
    std::function<QString()> IdSonEditeur;
    // True while a click on a music list is handled; true from a mouse press on a music list
    // (or a detail grid) until the next release.
    bool BInfpSpreadMusiqueClick = false;
    bool BInfpSpreadMusiqueMouseDown = false;




    // Back to the state of a new run: flags, journal and the current tabs (tests).
    void reinitialiser() override;


private:
    friend Frm_Main* fabriquerFrm_Main();
    Frm_Main_Evenements();
    void relierEvenements();
    void relierGrillesMusique();

};

} // namespace vl::mainwindow
