#include "mainwindow/Lib_Resize_Onglets.h"

#include "core/Edition.h"
#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Systeme_Settings.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Lib_Resize.h"
#include "core/forms/Crochets.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "music/FrmListeRechercheMulti.h"
#include "music/Lib_Library.h"

#include <exception>
#include <functional>

namespace vl::mainwindow {

namespace {

void passe(const QString& identite)
{
    vl::core::guard(identite,
                    [&] { ResizeCurrentOngletMain(0, Frm_Main_Evenements::instance().WindowState(), identite); });
}

void brancher(vl::ui::SftTabs& onglets, std::function<void()> gestionnaire)
{
    if (!onglets.Switched)
        onglets.Switched = std::move(gestionnaire);
}

// The page controls and the category and subject windows switch their pages through the
// layout pass of the main window.
const bool kCrochetsInstalles = [] {
    vl::forms::Crochets& c = vl::forms::crochets();
    c.OngletsPagesCrees = [](ControlesPages& pages) { BrancherOngletsPages(pages); };
    c.PageBasculee = [](const QString& appelant) { passe(appelant); };
    return true;
}();

} // namespace

void BrancherOngletsPages(ControlesPages& c)
{
    Frm_Main_Evenements& f = Frm_Main_Evenements::instance();

    // A sub-tab brings back its own search text and station scope.
    brancher(f.SftTabsMusique, [] {
        const QString id = QStringLiteral("Frm_Main:SftTabsMusique_Switched");
        passe(id);
        // The search window belongs with the song list: hidden elsewhere, back on it.
        vl::core::guard(id, [] {
            Frm_Main_Evenements& m = Frm_Main_Evenements::instance();
            if (!vl::music::PbBRechercheMultiOuverte)
                return;
            auto& recherche = vl::music::FrmListeRechercheMulti::instance();
            if (m.SftTabsMusique.Current() == 0) {
                if (vl::music::PbBRechercheMultiMasquee) {
                    recherche.Show(vl::ui::vbModeless, &m);
                    vl::music::PbBRechercheMultiMasquee = false;
                }
            } else if (!vl::music::PbBRechercheMultiMasquee) {
                recherche.Hide();
                vl::music::PbBRechercheMultiMasquee = true;
            }
        });
        vl::core::guard(id, [] { vl::music::AfficherTexteRecherche(); });
        vl::core::guard(id, [] { vl::music::AfficherStationsMAJ(); });
    });

    brancher(f.SftTabsPublicite, [&f] {
        const QString id = QStringLiteral("Frm_Main:SftTabsPublicite_Switched");
        vl::core::guard(id, [&] { f.PushButtonMenu(2).setEnabled(false); });
        passe(id);
        vl::core::guard(id, [] { vl::music::AfficherTexteRecherche(); });
        vl::core::guard(id, [] { vl::music::AfficherStationsMAJ(); });
    });

    brancher(c.SftTabsMusMorceau, [] { passe(QStringLiteral("Frm_Main:SftTabsMusMorceau_Switched")); });

    // Every category tree stands at the same spot: only the one of the current nature
    // shows, none on "Masquer".
    brancher(c.SftTabsMusNatureMorceau, [&c] {
        const QString id = QStringLiteral("Frm_Main:SftTabsMusNatureMorceau_Switched");
        int nature = 0;
        vl::core::guard(id, [&] { nature = c.SftTabsMusNatureMorceau.Current(); });
        for (vl::ui::TreeView& t : c.TreeViewCategories)
            vl::core::guard(id, [&] { t.setVisible(nature >= 1 && t.Index() == nature - 1); });
        passe(id);
        if (vl::core::PbBFrmMainCharge)
            vl::core::guard(id, [&] {
                vl::core::EcritureIni(
                    vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), vl::programName()),
                    QStringLiteral("GrilleMorceaux"), QStringLiteral("CurrentTab"), QString::number(nature));
            });
    });

    brancher(c.SftTabsMusArtiste, [] {
        if (!vl::core::PbBFrmMainCharge)
            return;
        passe(QStringLiteral("Frm_Main:SftTabsMusArtiste_Switched"));
    });

    // The category commands of the button bar are for categories only.
    brancher(c.SftTabsMusCatSuj, [&f, &c] {
        const QString id = QStringLiteral("Frm_Main:SftTabsMusCatSuj_Switched");
        vl::core::guard(id, [&] { f.PushButtonMenu(2).setEnabled(c.SftTabsMusCatSuj.Current() == 0); });
        passe(id);
    });

    brancher(c.SftTabsSemaine, [] { passe(QStringLiteral("Frm_Main:SftTabsSemaine_Switched")); });

    brancher(c.SftTabsCart, [] { passe(QStringLiteral("Frm_Main:SftTabsCart_Switched")); });

    // "Cartouchier": the check mark switches the cartridge panel beside the sound panel,
    // and the next start opens the same way.
    vl::ui::Menu& cartouchier = c.MnuSonCartoucheur();
    if (!cartouchier.Click)
        cartouchier.Click = [&cartouchier] {
            const QString id = QStringLiteral("Frm_Main:MnuSonCartoucheur_Click");
            vl::core::guard(id, [&] { cartouchier.setChecked(!cartouchier.Checked()); });
            vl::core::guard(id, [&] {
                vl::core::EcritureIni(
                    vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), vl::programName()),
                    QStringLiteral("Cartouchier"), QStringLiteral("Actif"),
                    cartouchier.Checked() ? QStringLiteral("1") : QStringLiteral("0"));
            });
            passe(id);
        };
}

} // namespace vl::mainwindow
