#pragma once
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/SftButton.h"
#include "platform/ui/SftTabs.h"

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

// The main window: start-up object and hub of the program. It holds the search bar, the
// command buttons, the three main tabs and the menu bar; its load is the start-up
// sequence and its unload the shutdown.
class Frm_Main : public vl::ui::Form {
public:
    static Frm_Main& instance();

    // One incident list per base; element 0 always exists.
    int ListeIncidentsCount() const { return static_cast<int>(listeIncidents_.size()); }
    QStringList& ListeIncidents(int index) { return listeIncidents_.at(static_cast<size_t>(index)); }
    // Loads incident lists up to `index` (one per base of the site).
    void chargerListeIncidents(int index);

    // Raised by the background form when an incident line arrives: the caption then
    // begins with "Err: " and the incidents tab shows until the user acknowledges it.
    void AlarmeIncident();
    void AcquitterIncident();
    bool alarmeEnCours() const { return alarme_; }
    // "Velmora: Library - " + the version text, without "Err: ".
    static QString CaptionSansErreur();

    // ---- Controls ----------------------------------------------------------------------
    vl::ui::ControlArray<vl::ui::Label> Label1;
    vl::ui::TextBox TexteRecherche;
    vl::ui::ControlArray<vl::ui::ComboBox> ComboRecherche;
    vl::ui::ControlArray<vl::ui::PushButton> PushButtonMenu;
    vl::ui::SftTabs SftTabsMain;
    vl::ui::SftTabs SftTabsMusique;
    vl::ui::SftTabs SftTabsPublicite;
    // The incident list shown on the incidents tab, one element per base.
    vl::ui::ControlArray<vl::ui::ListBox> ListeIncidentsListe;
    vl::ui::ControlArray<vl::ui::CommandButton> CommandIncidentsPurge;
    // The transport bar of the sound panel: 1 play, 10 record.
    vl::ui::ControlArray<vl::ui::SftButton> SftButtonMagneto;
    // The cue-point editor's step labels "A" to "Z" and "a" to "x".
    vl::ui::ControlArray<vl::ui::Label> LabelStep;

    // A menu of the menu bar by name, "Name" or "Name(index)" for an element of a menu
    // array; nullptr when there is none.
    vl::ui::Menu* Mnu(const QString& name) const;
    vl::ui::Menu& Mnu(const QString& name, int index) const;

    // Changed-and-not-saved flags of the record shown per kind: the music tabs 0 to 29,
    // the podcast article, the advertising kinds 0 to 8. The property sheets set them.
    std::array<bool, 30> bModifMusique{};
    bool bModifArticlePodcast = false;
    std::array<bool, 9> bModifPublicite{};

    // ---- Start-up -------------------------------------------------------------------------
    void Form_Initialize() override;
    void Form_Load() override;
    void InitGeneral(bool& Arret);
    void InitGeneralSysteme();
    void CreationDesObjets();

    // One step of start-up or shutdown: its caption on the wait window (none for a step
    // that is not announced) and its work.
    struct Etape {
        QString caption;
        std::function<void(Frm_Main&)> action;
        // The announcement lets events through (a few of the general initialisation's do not).
        bool cede = true;
        // Runs also when start-up was told to stop.
        bool toujours = false;
    };
    // The steps of the load, of the general initialisation and of the unload, in order.
    static const std::vector<Etape>& etapesChargement();
    static const std::vector<Etape>& etapesInitGeneral();
    static const std::vector<Etape>& etapesDechargement();
    // The captions announced during this run, in order (start-up and shutdown).
    const QStringList& etapesAnnoncees() const { return annoncees_; }
    // Shows a step on the wait window and in the trace while start-up runs.
    void Annonce(const QString& caption, bool yield = true);

    // ---- Tabs, resize, search bar ---------------------------------------------------------
    void Form_Resize() override;
    void SftTabsMain_Switched();
    void TestBoutonsVisibles();
    void CommandIncidentsPurge_Click(int Index);
    QString TagOngletCourant() const;
    void TexteRecherche_Change();
    void TexteRecherche_KeyDown(int& KeyCode, int Shift);
    void ComboRecherche_Click(int Index);
    void PushButtonMenu_Click(int Index);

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
    void MnuWhatNews_Click(int Index);
    void Mnu99APropos_Click();

    // ---- Quit and shutdown ----------------------------------------------------------------
    void Quitter();
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;
    void FermetureApplication();
    void Form_Unload(bool& Cancel) override;

    // The grids shown on the window's pages.
    static std::vector<GrilleSurPage*> grillesFenetre();

    // Back to the state of a new run: flags, journal, incidents and the current tabs (tests).
    void reinitialiser();

    // Window state at the end of the last resize that was not skipped.
    int16_t etatFenetreEnregistre() const { return etatFenetre_; }

private:
    Frm_Main();
    void creerMenus();
    void placerControles();
    void relierEvenements();
    void executer(const std::vector<Etape>& etapes, const QString& identite);
    void chargerFrmSetup();
    void annoncerFermeture(const QString& texte);
    void afficherIncidents();

    std::vector<QStringList> listeIncidents_;
    bool alarme_ = false;
    std::vector<std::unique_ptr<vl::ui::Menu>> menus_;
    std::map<QString, vl::ui::Menu*> menusParNom_;
    QStringList annoncees_;
    int16_t etatFenetre_ = 0;
    bool rechercheEnCours_ = false;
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
