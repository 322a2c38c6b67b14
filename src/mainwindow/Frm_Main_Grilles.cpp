// The main window's handlers of the music list grids: a click or a change of row selects
// the row, the space bar drives the player, sideways scrolls are undone where the sheet is
// not meant to scroll, and a change of sheet of the song grid finds the editor's song again.
#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/forms/Grilles.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "mainwindow/Lib_PanneauSon.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/Interaction.h"

#include <QObject>

namespace vl::mainwindow {

namespace {

const vl::core::Module kFrmMain{"Frm_Main"};

vl::spread::Spread& grille(int Index)
{
    return vl::grids::Grilles::instance().fpSpreadMusique(Index);
}

uint64_t ecartAbsolu(uint64_t depuis)
{
    const uint64_t maintenant = vl::clock::GetTickCount64();
    return maintenant >= depuis ? maintenant - depuis : depuis - maintenant;
}

} // namespace

void Frm_Main_Evenements::relierGrillesMusique()
{
    for (int i = 0; i < vl::grids::kNbTableursMusique; ++i) {
        vl::spread::Spread* g = &grille(i);
        QObject::connect(g, &vl::spread::Spread::Click, this,
                         [this, i](int col, int row) { fpSpreadMusique_Click(i, col, row); });
        QObject::connect(g, &vl::spread::Spread::LeaveRow, this,
                         [this, i](int row, int newRow) { fpSpreadMusique_LeaveRow(i, row, newRow); });
        QObject::connect(g, &vl::spread::Spread::MouseDown, this,
                         [this, i](int, int, int, int) { fpSpreadMusique_MouseDown(i); });
        QObject::connect(g, &vl::spread::Spread::MouseUp, this,
                         [this, i](int, int, int, int) { fpSpreadMusique_MouseUp(i); });
        QObject::connect(g, &vl::spread::Spread::KeyDown, this,
                         [this, i](int key, int shift) { fpSpreadMusique_KeyDown(i, key, shift); });
        QObject::connect(g, &vl::spread::Spread::TopLeftChange, this,
                         [this, i](int oldLeft, int, int newLeft, int) {
                             fpSpreadMusique_TopLeftChange(i, oldLeft, newLeft);
                         });
        QObject::connect(g, &vl::spread::Spread::SheetChanged, this, [this, i](int oldSheet, int newSheet) {
            fpSpreadMusique_SheetChanged(i, oldSheet, newSheet);
        });
    }
}

void Frm_Main_Evenements::fpSpreadMusique_Click(int Index, int32_t Col, int32_t Row)
{
    const vl::core::Identity id = kFrmMain("fpSpreadMusique_Click");
    // The selection asks questions and lets the message loop run: a second click meanwhile,
    // on any music list, is dropped.
    if (BInfpSpreadMusiqueClick)
        return;
    BInfpSpreadMusiqueClick = true;
    vl::core::guard(id, [&] {
        if (Row <= 0)
            return;
        if (vl::music::PbBRechercheEnCours) {
            vl::interaction::current().msgBox(
                QStringLiteral("Recherche en cours dans la base, veuillez patienter."),
                vl::interaction::vbExclamation, Caption());
            return;
        }
        // With "Changement en masse..." checked, the artist grid serves the mass change.
        if (Index == 1) {
            const vl::ui::Menu* masse = Mnu(QStringLiteral("MnuArtMultiSelect"));
            if (masse && masse->Checked())
                return;
        }
        vl::music::SelectLigneMusMaster(static_cast<int16_t>(Index), Row, Col, false, true);
    });
    BInfpSpreadMusiqueClick = false;
}

void Frm_Main_Evenements::fpSpreadMusique_LeaveRow(int Index, int32_t /*Row*/, int32_t NewRow)
{
    const vl::core::Identity id = kFrmMain("fpSpreadMusique_LeaveRow");
    if (vl::music::PbBRechercheEnCours)
        return;
    // A row change under a pressed button comes from a click, which the click selects.
    if (BInfpSpreadMusiqueMouseDown)
        return;
    vl::core::guard(id, [&] {
        vl::spread::Spread& g = grille(Index);
        g.SetSelection(1, NewRow, g.MaxCols(), NewRow);
    });
    vl::core::guard(
        id, [&] { vl::music::SelectLigneMusMaster(static_cast<int16_t>(Index), NewRow, -1, false, true); });
}

void Frm_Main_Evenements::fpSpreadMusique_MouseDown(int /*Index*/)
{
    BInfpSpreadMusiqueMouseDown = true;
}

void Frm_Main_Evenements::fpSpreadMusique_MouseUp(int /*Index*/)
{
    BInfpSpreadMusiqueMouseDown = false;
}

void Frm_Main_Evenements::fpSpreadMusique_KeyDown(int /*Index*/, int KeyCode, int Shift)
{
    if (KeyCode != 32)
        return;
    const vl::core::Identity id = kFrmMain("fpSpreadMusique_KeyDown");
    const QString appelant = QStringLiteral("Frm_Main:fpSpreadMusique_KeyDown");
    vl::core::guard(id, [&] {
        if (focusSurSaisie())
            return;
        if (TagOngletCourant() != QLatin1String("Musique") || SftTabsMusique.Current() != 0)
            return;
        if (ecartAbsolu(PbCyTpsActionMagneto) <= 250)
            return;
        vl::ui::SftButton& play = SftButtonMagneto(1);
        vl::core::guard(id, [&] {
            vl::core::TraceLog(-1, -1, -1,
                               QStringLiteral("Kyb: SpaceBar: ") +
                                   (play.Value() ? QStringLiteral("True") : QStringLiteral("False")) +
                                   QStringLiteral(" |Sub: ") + appelant);
        });
        vl::core::guard(id, [&] {
            play.setValue(!play.Value());
            if (play.Value())
                PbCyTpsBoutonPlayEnfonce = vl::clock::GetTickCount64();
        });
        vl::core::guard(id, [&] {
            GestionClavier(static_cast<int16_t>(KeyCode), static_cast<int16_t>(Shift), appelant);
        });
        PbCyTpsActionMagneto = vl::clock::GetTickCount64();
    });
}

void Frm_Main_Evenements::fpSpreadMusique_TopLeftChange(int Index, int32_t OldLeft, int32_t NewLeft)
{
    if (OldLeft == NewLeft)
        return;
    const vl::core::Identity id = kFrmMain("fpSpreadMusique_TopLeftChange");
    vl::core::guard(id, [&] {
        vl::spread::Spread& g = grille(Index);
        const vl::ui::Menu* plus = Mnu(QStringLiteral("MnuMorPlusDeColonnes"));
        const bool songPlus = Index == 0 && plus && plus->Checked();
        for (int s = 1; s <= g.SheetCount(); ++s) {
            g.setSheet(s);
            if (g.scrollBars() == vl::spread::ScrollBars::Both || songPlus)
                continue;
            g.setLeftCol(1);
        }
    });
}

void Frm_Main_Evenements::fpSpreadMusique_SheetChanged(int Index, int OldSheet, int NewSheet)
{
    if (Index != 0)
        return;
    const vl::core::Identity id = kFrmMain("fpSpreadMusique_SheetChanged");
    vl::core::guard(id, [&] {
        vl::spread::Spread& g = grille(0);
        const QString idSon = IdSonEditeur ? IdSonEditeur() : QString();
        // The song grid stays on its first sheet while an advertising message is in the editor.
        if (idSon.left(3) == QLatin1String("PUB")) {
            g.setSheet(1);
            g.setActiveSheet(1);
            return;
        }
        if (NewSheet >= 1 && NewSheet <= 4 && (OldSheet < 1 || OldSheet > 4))
            GestionChangementDeSon();
        g.setSheet(NewSheet);
        g.setActiveSheet(NewSheet);
        if (idSon.isEmpty())
            return;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            g.setRow(r);
            if (g.GetText(1, r) == idSon) {
                vl::music::SelectLigneMusMaster(0, r, 1, true, false);
                return;
            }
        }
    });
}

} // namespace vl::mainwindow
