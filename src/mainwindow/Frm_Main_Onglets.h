#pragma once
#include "core/forms/Frm_Main.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace vl::mainwindow {

class GrilleSurPage;

// The main window's handlers of its tabs, its search bar, its keyboard and its menus, with
// the values they keep for the whole run.
class Frm_Main_Onglets : public Frm_Main {
public:
    // "Velmora: Library - " + the version text, without "Err: ".
    static QString CaptionSansErreur();

    // ---- Tabs, resize, search bar ---------------------------------------------------------
    void Form_Resize() override;
    void SftTabsMain_Switched();
    void TestBoutonsVisibles();
    void CommandIncidentsPurge_Click(int Index);
    void TexteRecherche_Change();
    void TexteRecherche_KeyDown(int& KeyCode, int Shift);
    void ComboRecherche_Click(int Index);
    void PushButtonMenu_Click(int Index);
    void PushButtonMenu_DropDown(int Index);

    // ---- Keyboard --------------------------------------------------------------------------
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void GestionClavier(int16_t KeyCode, int16_t Shift, const QString& Appelant);
    // The focus is in a text box or a property sheet, where the space bar is typed.
    bool focusSurSaisie() const;

    // ---- Menus --------------------------------------------------------------------------------
    void MnuQuitter_Click();
    void Mnu02Onglet_Click(int Index);
    void Mnu02OngletSuivant_Click(int Index);
    void MnuDonnees_Click(int Index);
    void Mnu01Log_Click(int Index);
    void Mnu01Options_Click();
    void Mnu01Player_Click();
    void MnuWhatNews_Click(int Index);
    void Mnu99APropos_Click();

    // The grids shown on the window's pages.
    static std::vector<GrilleSurPage*> grillesFenetre();

    // Window state at the end of the last resize that was not skipped.
    int16_t etatFenetreEnregistre() const { return etatFenetre_; }

    // Handlers that other parts of the window provide.
    virtual void Quitter() = 0;

protected:
    Frm_Main_Onglets() = default;
    void SupprimerLignesCochees(int16_t NoBase, int16_t NoStation, const QString& Appelant);

    QStringList annoncees_;
    int16_t etatFenetre_ = 0;
    bool rechercheEnCours_ = false;
    // A deletion of ticked lines started by the delete button is under way.
    bool suppressionEnCours_ = false;
    bool stationEnCours_ = false;
    uint64_t debutChargement_ = 0;
    int16_t baseDepart_ = 0;
    uint64_t derniereBarreEspace_ = 0;
    uint64_t derniereTouche_ = 0;
    bool clavierOccupe_ = false;
    // Start-up must stop (a component is missing or the program is quitting).
    bool arret_ = false;
    // The load ended early through the closing procedure.
    bool interrompu_ = false;
    // The window state the positions file gives at start-up.
    int16_t etatInitial_ = 2;
};

} // namespace vl::mainwindow
