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
#include <map>
#include <memory>
#include <vector>

namespace vl::mainwindow {

// The main window's controls and the values the whole program reads on it: start-up object
// and hub of the program, with the search bar, the command buttons, the three main tabs and
// the menu bar. Every module may read and drive these controls; what the window does with
// its events lives with the main window's own handlers, which make the one instance.
class Frm_Main : public vl::ui::Form {
public:
    static Frm_Main& instance();
    // The main window's handlers give the one instance its behaviour: they make it.
    using Fabrique = Frm_Main* (*)();
    static void setFabrique(Fabrique f);

    // One incident list per base; element 0 always exists.
    int ListeIncidentsCount() const { return static_cast<int>(listeIncidents_.size()); }
    QStringList& ListeIncidents(int index) { return listeIncidents_.at(static_cast<size_t>(index)); }
    // Loads incident lists up to `index` (one per base of the site).
    void chargerListeIncidents(int index);
    // The incident lists shown on the incidents tab take the lines added since.
    void afficherIncidents();

    // An incident is signalled: the caption begins with "Err: " until the user acknowledges it.
    void AcquitterIncident();
    bool alarmeEnCours() const { return alarme_; }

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

    // The Tag of the main tab shown: "Musique", "Publicite" or "Incidents".
    QString TagOngletCourant() const;

    // Changed-and-not-saved flags of the record shown per kind: the music tabs 0 to 29,
    // the podcast article, the advertising kinds 0 to 8. The property sheets set them.
    std::array<bool, 30> bModifMusique{};
    bool bModifArticlePodcast = false;
    std::array<bool, 9> bModifPublicite{};

    // Back to the state of a new run: flags, controls and the current tabs (tests).
    virtual void reinitialiser();

protected:
    Frm_Main();
    bool alarme_ = false;

private:
    void creerMenus();
    void placerControles();

    std::vector<QStringList> listeIncidents_;
    std::vector<std::unique_ptr<vl::ui::Menu>> menus_;
    std::map<QString, vl::ui::Menu*> menusParNom_;
};

// One remembered search text per music sub-tab and per advertising sub-tab.
struct RechercheMemorisee {
    QString TexteMusique;
    QString TextePublicite;
};
extern std::array<RechercheMemorisee, 26> PbTRecherche;

} // namespace vl::mainwindow
