#pragma once
#include "core/forms/Lib_Resize_Controles.h"
#include "platform/spread/Spread.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/SftTabs.h"
#include "platform/ui/TreeView.h"

#include <memory>
#include <vector>

// The twin windows that edit a category's or a subject's rules and show its rotation
// panes. They stay loaded for the whole run, laid over the main window's category and
// subject page by the main window's layout pass; neither handles a resize.
namespace vl::music {

using vl::mainwindow::GrilleSurPage;

// What the layout pass reaches in either window, under the category window's names.
struct VueRegles {
    vl::ui::Form& fenetre;
    vl::ui::SftTabs& onglets;            // SftTabsMusCategorie / SftTabsMusSujet
    vl::ui::SftTabs& prioritesTV;        // rule strip
    vl::ui::TreeView& arbre;             // rule tree
    vl::ui::SftTabs& priorite;           // parameter tabs
    vl::ui::SftTabs& cpstt;              // affinity tabs
    vl::ui::SftTabs& has;                // verification tabs
    std::vector<GrilleSurPage*> affinites;      // tabs 0 to 4 of the affinity tabs
    std::vector<GrilleSurPage*> verification;   // tabs 0 to 2 of the verification tabs
    GrilleSurPage& liaisons;
    GrilleSurPage& separation;
    GrilleSurPage& passagesRegle;
    GrilleSurPage* separationOptDuree;   // category window only
    std::vector<GrilleSurPage*> rotation;       // tabs 1 to 6 (5 in the subject window)
    int k;                               // element of the link, separation and plays-count grids
    int baseAffinites;                   // element of affinity grid 0
    int baseVerification;                // element of verification grid 0
};

// The controls both windows share by kind; each window names them its own way.
class FenetreRegles : public vl::ui::Form {
public:
    VueRegles vue();

    // The rule grids by their control names, the same in both windows; an element the
    // window does not have is error 340.
    GrilleSurPage& fpSpreadMusPrioriteAffinites(int i) { return affinites_(i); }
    GrilleSurPage& fpSpreadMusPrioriteVerification(int i) { return verification_(i); }
    GrilleSurPage& fpSpreadMusPrioriteLiaisons(int i) { return liaisons_(i); }
    GrilleSurPage& fpSpreadMusPrioriteSeparation(int i) { return separation_(i); }
    GrilleSurPage& fpSpreadMusPrioritePassages(int i) { return passagesRegle_(i); }
    // The category window's only, element 0.
    GrilleSurPage& fpSpreadMusPrioriteSeparationOptDuree(int i);

protected:
    FenetreRegles(const QString& nom, const QString& caption, bool categorie);
    vl::ui::SftTabs& ongletsFenetre() { return onglets_; }

    // Built in the constructor, in the design's nesting.
    vl::ui::SftTabs onglets_;
    vl::ui::SftTabs prioritesTV_;
    vl::ui::TreeView arbre_;
    vl::ui::SftTabs priorite_;
    vl::ui::SftTabs cpstt_;
    vl::ui::SftTabs has_;
    std::vector<std::unique_ptr<vl::spread::Spread>> grillesRegles_;
    vl::ui::ControlArray<GrilleSurPage> affinites_;
    vl::ui::ControlArray<GrilleSurPage> verification_;
    vl::ui::ControlArray<GrilleSurPage> liaisons_;
    vl::ui::ControlArray<GrilleSurPage> separation_;
    vl::ui::ControlArray<GrilleSurPage> passagesRegle_;
    std::unique_ptr<GrilleSurPage> separationOptDuree_;
    std::vector<std::unique_ptr<GrilleSurPage>> rotation_;
    bool categorie_;

public:
    // Every control back to its design place, each tab control on its first tab and the
    // rule grids empty (tests).
    void remettreDessin();
};

class FrmMusCategorie : public FenetreRegles {
public:
    static FrmMusCategorie& instance();

    vl::ui::SftTabs& SftTabsMusCategorie = onglets_;
    vl::ui::SftTabs& SftTabsMusCatPrioritesTV = prioritesTV_;
    vl::ui::TreeView& TreeViewMusCatPriorite = arbre_;
    vl::ui::SftTabs& SftTabsMusCatPriorite = priorite_;
    vl::ui::SftTabs& SftTabsMusCatPrioriteCPSTT = cpstt_;
    vl::ui::SftTabs& SftTabsMusCatPrioriteHAS = has_;
    GrilleSurPage& fpSpreadMusCatPassages() { return *rotation_[0]; }
    GrilleSurPage& fpSpreadMusCatPile() { return *rotation_[1]; }
    GrilleSurPage& fpSpreadMusCatHistorique() { return *rotation_[2]; }
    GrilleSurPage& fpSpreadMusCatHorloges() { return *rotation_[3]; }
    GrilleSurPage& fpSpreadMusCatDiffusion() { return *rotation_[4]; }
    GrilleSurPage& fpSpreadMusCatRecycling() { return *rotation_[5]; }
    // The 16 day types; the one chosen is the day type the passages pane shows.
    vl::ui::ComboBox ComboMusCatStatsTypeJournee{onglets_, QStringLiteral("ComboMusCatStatsTypeJournee"),
                                                 vl::ui::vbComboDropdownList};

private:
    FrmMusCategorie();
};

class FrmMusSujet : public FenetreRegles {
public:
    static FrmMusSujet& instance();

    vl::ui::SftTabs& SftTabsMusSujet = onglets_;
    vl::ui::SftTabs& SftTabsMusSujPrioritesTV = prioritesTV_;
    vl::ui::TreeView& TreeViewMusSujPriorite = arbre_;
    vl::ui::SftTabs& SftTabsMusSujPriorite = priorite_;
    vl::ui::SftTabs& SftTabsMusSujPrioriteCPSTT = cpstt_;
    vl::ui::SftTabs& SftTabsMusSujPrioriteHAS = has_;
    GrilleSurPage& fpSpreadMusSujPassages() { return *rotation_[0]; }
    GrilleSurPage& fpSpreadMusSujPile() { return *rotation_[1]; }
    GrilleSurPage& fpSpreadMusSujHistorique() { return *rotation_[2]; }
    GrilleSurPage& fpSpreadMusSujHorloges() { return *rotation_[3]; }
    GrilleSurPage& fpSpreadMusSujDiffusion() { return *rotation_[4]; }
    // The 16 day types; the one chosen is the day type the passages pane shows.
    vl::ui::ComboBox ComboMusSujStatsTypeJournee{onglets_, QStringLiteral("ComboMusSujStatsTypeJournee"),
                                                 vl::ui::vbComboDropdownList};

private:
    FrmMusSujet();
};

}  // namespace vl::music
