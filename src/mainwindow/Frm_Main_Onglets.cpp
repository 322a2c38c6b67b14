// The main tabs and the window's resize, the search bar, the command buttons, the
// keyboard and the general menus of the main window.
#include "mainwindow/Frm_Main_Onglets.h"
#include "mainwindow/Frm_Main_Evenements.h"

#include "advertising/Lib_Publicite.h"
#include "core/Edition.h"
#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Programme.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/Grilles.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_Tableur.h"
#include "mainwindow/FrmAbout.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "mainwindow/Lib_Resize.h"
#include "media/FrmVideo.h"
#include "media/Lib_Image.h"
#include "music/FrmListeRechercheMulti.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Commandes.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/Interaction.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/preecoute/Lib_PreEcoute.h"
#include "sound/transport/Lib_Transport.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <cmath>

namespace vl::mainwindow {

namespace {

using namespace vl::interaction;

uint64_t ecart(uint64_t depuis)
{
    const uint64_t maintenant = vl::clock::GetTickCount64();
    return maintenant > depuis ? maintenant - depuis : depuis - maintenant;
}

void noterModificateurs(int Shift)
{
    vl::core::TouchesEnfoncees(static_cast<int16_t>(Shift));
}

const char* const kMenusMusique[] = {"MnuMorMain",     "MnuEcouteMain", "MnuPointeurs",    "MnuArtMain",
                                     "MnuCatMain",     "MnuHorMain",    "MnuSemMain",      "MnuPodMain",
                                     "MnuSponsorMain", "MnuGSMain",     "MnuAutoPromoMain"};
const char* const kMenusPublicite[] = {"MnuCampagnesMain", "MnuPromotionsMain", "MnuClientsMain",
                                       "MnuCertificatMain"};

} // namespace

std::vector<GrilleSurPage*> Frm_Main_Onglets::grillesFenetre()
{
    ControlesPages& c = ControlesPages::instance();
    std::vector<GrilleSurPage*> out;
    for (auto* tableau : {&c.fpSpreadMusique, &c.fpSpreadMusiqueDetail, &c.fpSpreadMusMorceauHistorique,
                          &c.fpSpreadMusiqueArtiste, &c.fpSpreadPublicite, &c.fpSpreadPubliciteDetail,
                          &c.fpSpreadPubliciteDetailBis})
        for (GrilleSurPage& g : *tableau)
            out.push_back(&g);
    for (GrilleSurPage* g : {&c.fpSpreadExclusion, &c.fpSpreadConversion, &c.fpSpreadPointeurs})
        out.push_back(g);
    return out;
}

void Frm_Main_Onglets::Form_Resize()
{
    const QString identite = QStringLiteral("Frm_Main:Form_Resize");
    if (PbBQuitter || PbBFermetureLancee)
        return;
    if (WindowState() == vl::ui::vbMinimized) {
        etatFenetre_ = vl::ui::vbMinimized;
        return;
    }
    vl::core::guard(identite, [&] {
        const float allocation = vl::core::PbLLookCadreLarge == 1 ? 810.0f : 780.0f;
        const float reste = static_cast<float>(Height()) - allocation;
        double h = std::nearbyint(static_cast<double>(reste) - SftTabsMain.Top() + 30);
        SftTabsMain.setHeight(std::max(h, 0.0));
    });
    vl::core::guard(identite, [&] { SftTabsMain.setLeft(0); });
    vl::core::guard(identite, [&] {
        const double w = std::nearbyint(Width() - 150 - SftTabsMain.Left());
        SftTabsMain.setWidth(std::max(w, 0.0));
    });
    vl::core::guard(identite, [&] { ResizeCurrentOngletMain(-1, etatFenetre_, identite); });
    vl::core::guard(identite, [&] {
        // The controls of the pages keep their size while the incidents tab's own
        // follow the tab control.
        const double w = std::max(SftTabsMain.Width() - 120, 0.0);
        const double h = std::max(SftTabsMain.Height() - 480, 0.0);
        if (SftTabsMain.Current() == 2) {
            ListeIncidentsListe(0).Move(60, 420, w, std::max(h - 510, 0.0));
            CommandIncidentsPurge(0).setTop(420 + std::max(h - 450, 0.0));
        }
    });
    // Every sheet of the music lists goes back to its first column.
    vl::core::guard(identite, [&] {
        for (GrilleSurPage& g : ControlesPages::instance().fpSpreadMusique) {
            for (int s = 1; s <= g.SheetCount(); ++s) {
                g.Grille().setSheet(s);
                g.Grille().setLeftCol(1);
            }
        }
    });
    // Back from minimised: every grid of the window, then of the category and subject
    // windows laid over it, on every sheet, to its first cell.
    if (etatFenetre_ == vl::ui::vbMinimized) {
        std::vector<vl::spread::Spread*> grilles;
        for (GrilleSurPage* g : grillesFenetre())
            grilles.push_back(&g->Grille());
        vl::core::guard(identite, [&] {
            const vl::grids::Grilles& g = vl::grids::Grilles::instance();
            for (int i = 0; i < g.NbGrillesCategorie(); ++i)
                grilles.push_back(&g.grilleCategorie(i));
            for (int i = 0; i < g.NbGrillesSujet(); ++i)
                grilles.push_back(&g.grilleSujet(i));
        });
        for (vl::spread::Spread* g : grilles) {
            vl::core::guard(identite, [&] {
                for (int s = 1; s <= g->SheetCount(); ++s) {
                    g->setSheet(s);
                    g->setLeftCol(1);
                    g->setTopRow(1);
                }
            });
        }
    }
    etatFenetre_ = static_cast<int16_t>(WindowState());
}

void Frm_Main_Onglets::SftTabsMain_Switched()
{
    const QString identite = QStringLiteral("Frm_Main:SftTabsMain_Switched");
    vl::core::guard(identite, [&] { ResizeCurrentOngletMain(0, WindowState(), identite); });
    // The search window steps aside; the song list's sub-tab brings it back.
    vl::core::guard(identite, [] {
        if (vl::music::PbBRechercheMultiOuverte && !vl::music::PbBRechercheMultiMasquee) {
            vl::music::FrmListeRechercheMulti::instance().Hide();
            vl::music::PbBRechercheMultiMasquee = true;
        }
    });
    vl::core::guard(identite, [&] {
        const QString tag = TagOngletCourant();
        if (tag == QLatin1String("Musique")) {
            for (const char* m : kMenusPublicite)
                Mnu(QString::fromLatin1(m))->setVisible(false);
            for (const char* m : kMenusMusique) {
                const QString nom = QString::fromLatin1(m);
                // The sound menus stay hidden while the sound management is masked.
                const bool masque =
                    (nom == QLatin1String("MnuPointeurs") || nom == QLatin1String("MnuEcouteMain")) &&
                    Mnu(QStringLiteral("MnuMorMasquerSonMorceau"))->Checked();
                Mnu(nom)->setVisible(!masque);
            }
        } else if (tag == QLatin1String("Publicite")) {
            for (const char* m : kMenusMusique)
                Mnu(QString::fromLatin1(m))->setVisible(false);
            PushButtonMenu(2).setEnabled(false);
            for (const char* m : kMenusPublicite)
                Mnu(QString::fromLatin1(m))->setVisible(true);
        } else if (tag == QLatin1String("Incidents")) {
            for (const char* m : kMenusMusique)
                Mnu(QString::fromLatin1(m))->setVisible(false);
            for (const char* m : kMenusPublicite)
                Mnu(QString::fromLatin1(m))->setVisible(false);
            PushButtonMenu(2).setEnabled(false);
            Frm_MainBis_Evenements::instance().TimerFlash.setEnabled(false);
            afficherIncidents();
        }
    });
    // The sub-tab switch of the new tab, then the search text remembered for it.
    const QString tag = TagOngletCourant();
    if (tag == QLatin1String("Musique")) {
        vl::core::guard(identite, [&] {
            if (SftTabsMusique.Switched)
                SftTabsMusique.Switched();
        });
    } else if (tag == QLatin1String("Publicite")) {
        vl::core::guard(identite, [&] {
            if (SftTabsPublicite.Switched)
                SftTabsPublicite.Switched();
        });
        vl::core::guard(identite, [] { vl::music::AfficherTexteRecherche(); });
    } else if (tag == QLatin1String("Incidents")) {
        vl::core::guard(identite, [] { vl::music::AfficherTexteRecherche(); });
        vl::core::guard(identite, [] { vl::music::AfficherStationsMAJ(); });
        vl::core::guard(identite, [&] {
            AcquitterIncident();
            setCaption(CaptionSansErreur());
        });
    }
    vl::core::guard(identite, [&] { TestBoutonsVisibles(); });
}

void Frm_Main_Onglets::TestBoutonsVisibles()
{
    vl::core::guard(QStringLiteral("Frm_Main:TestBoutonsVisibles"), [&] {
        const QString tag = TagOngletCourant();
        bool afficher = false;
        bool supprimer = false;
        if (tag == QLatin1String("Musique")) {
            const int k = SftTabsMusique.Current();
            afficher = true;
            supprimer = k != 2 && k != 4;
        } else if (tag == QLatin1String("Publicite")) {
            const int k = SftTabsPublicite.Current();
            afficher = true;
            supprimer = k != 7 && k != 8;
        }
        PushButtonMenu(0).setEnabled(afficher);
        PushButtonMenu(1).setEnabled(supprimer);
        Mnu(QStringLiteral("MnuDonnees"), 0).setEnabled(afficher);
        Mnu(QStringLiteral("MnuDonnees"), 1).setEnabled(supprimer);
    });
}

void Frm_Main_Onglets::CommandIncidentsPurge_Click(int Index)
{
    const QString identite = QStringLiteral("Frm_Main:CommandIncidentsPurge_Click");
    int r = vbNo;
    vl::core::guard(identite, [&] {
        r = current().msgBox(QStringLiteral("Voulez-vous purger la liste des incidents ?"),
                             vbYesNo | vbQuestion, Caption());
    });
    if (r != vbYes)
        return;
    vl::core::guard(identite, [&] {
        ListeIncidents(Index).clear();
        ListeIncidentsListe(Index).Clear();
    });
    vl::core::guard(identite, [&] { Frm_MainBis_Evenements::instance().TimerFlash.setEnabled(false); });
    vl::core::guard(identite, [&] {
        AcquitterIncident();
        setCaption(CaptionSansErreur());
    });
    vl::core::guard(identite, [&] {
        for (int t = 0; t < SftTabsMain.TabCount(); ++t) {
            if (SftTabsMain.TabTag(t) == QLatin1String("Incidents")) {
                SftTabsMain.setTabVisible(t, false);
                SftTabsMain.setCurrent(0);
                break;
            }
        }
    });
}

void Frm_Main_Onglets::TexteRecherche_Change()
{
    vl::core::guard(QStringLiteral("Frm_Main:TexteRecherche_Change"), [&] {
        const QString tag = TagOngletCourant();
        if (tag == QLatin1String("Musique")) {
            const int n = SftTabsMusique.Current();
            if (n >= 0 && n < static_cast<int>(PbTRecherche.size()))
                PbTRecherche[static_cast<size_t>(n)].TexteMusique = TexteRecherche.Text();
        } else if (tag == QLatin1String("Publicite")) {
            const int n = SftTabsPublicite.Current();
            if (n >= 0 && n < static_cast<int>(PbTRecherche.size()))
                PbTRecherche[static_cast<size_t>(n)].TextePublicite = TexteRecherche.Text();
        }
    });
}

void Frm_Main_Onglets::TexteRecherche_KeyDown(int& KeyCode, int /*Shift*/)
{
    if (KeyCode == 13)
        PushButtonMenu_Click(0);
}

void Frm_Main_Onglets::ComboRecherche_Click(int Index)
{
    const QString identite = QStringLiteral("Frm_Main:ComboRecherche_Click");
    if (stationEnCours_)
        return;
    stationEnCours_ = true;
    const int16_t base = vl::core::PbINoBase;
    int16_t station = 1;
    vl::core::guard(identite, [&] {
        if (Index == 2)
            station = static_cast<int16_t>(ComboRecherche(2).ListIndex() + 1);
    });
    // Clicks in the field and match lists, and the station set while the window loads,
    // reload nothing; every later command reads the station from the list when it runs.
    if (!vl::core::PbBFrmMainCharge || Index != 2) {
        stationEnCours_ = false;
        return;
    }
    vl::core::guard(identite, [&] { vl::core::AfficherFrmMsg(-1, identite); });
    // The four week grids of the new station: clocks, strategies, time slots, optimisation.
    for (const auto& [tableur, grille] : {std::pair<int16_t, int16_t>{4, 0}, {26, 1}, {27, 2}, {28, 3}})
        vl::core::guard(identite,
              [&] { vl::grids::InitGeneralTableurMusique_05_Semaine_Code(base, station, tableur, grille); });
    vl::core::guard(identite, [&] { vl::grids::RefreshHorlogesSemaine(base, station, QString()); });
    // The category and bank trees of the new station.
    vl::core::guard(identite, [] { vl::music::InitGeneralTVCategories(); });
    vl::core::guard(identite, [] { vl::music::InitGeneralTVBanques(); });
    vl::core::guard(identite, [&] { vl::core::AfficherFrmMsg(0, identite); });
    stationEnCours_ = false;
}

void Frm_Main_Onglets::PushButtonMenu_Click(int Index)
{
    const QString identite = QStringLiteral("Frm_Main:PushButtonMenu_Click");
    int16_t base = 0;
    int16_t station = 1;
    vl::core::guard(identite, [&] {
        base = vl::core::PbINoBase;
        station = static_cast<int16_t>(ComboRecherche(2).ListIndex() + 1);
    });
    switch (Index) {
    case 0:
        vl::core::guard(identite, [] { vl::music::RechercheDansLaBase(); });
        break;
    case 1:
        SupprimerLignesCochees(base, station, identite);
        break;
    case 2:
    case 3:
    case 5:
        // A click on the button's face opens the same menu as its arrow.
        vl::core::guard(identite, [&] { PushButtonMenu_DropDown(Index); });
        break;
    case 4:
        vl::core::guard(identite, [] { vl::media::CapturerEcran(); });
        break;
    case 7:
        // One video player at a time.
        vl::core::guard(identite, [&] {
            if (!vl::media::PbBFrmVideoChargee) {
                vl::media::FrmVideo& video = vl::media::FrmVideo::instance();
                video.Load();
                video.Show(vl::ui::vbModeless, this);
            }
        });
        break;
    default:
        // Button 6 ("KWS") has no command.
        break;
    }
    // A failure to give the focus back to the search field is passed over.
    vl::core::tolerate(identite, [&] { TexteRecherche.SetFocus(); });
}

void Frm_Main_Onglets::SupprimerLignesCochees(int16_t NoBase, int16_t NoStation, const QString& Appelant)
{
    const QString& identite = Appelant;
    // A second click while the deletion yields to the message loop offers to stop it.
    if (suppressionEnCours_) {
        vl::core::guard(identite, [&] {
            if (current().msgBox(QStringLiteral("Voulez-vous stopper la suppression en cours ?"),
                                 vbYesNo | vbQuestion, Caption()) == vbYes)
                vl::core::PbBStopSuppression = true;
        });
        return;
    }
    vl::core::guard(identite, [] { vl::music::AttenteFinMAJBase(); });
    int r = vbNo;
    vl::core::guard(identite, [&] {
        r = current().msgBox(QStringLiteral("Voulez-vous supprimer les lignes cochées dans la liste ?"),
                             vbYesNo | vbQuestion, Caption());
    });
    if (r != vbYes)
        return;

    suppressionEnCours_ = true;
    vl::core::guard(identite, [&] { PushButtonMenu(1).setCaption(QStringLiteral("Stopper")); });
    vl::core::guard(identite, [&] { PushButtonMenu(0).setEnabled(false); });
    vl::core::PbBStopSuppression = false;
    vl::core::guard(identite, [&] { vl::core::AfficherFrmMsg(-1, identite); });

    QString tag;
    vl::core::guard(identite, [&] { tag = TagOngletCourant(); });
    if (tag == QLatin1String("Musique")) {
        int16_t NoTableur = 0;
        vl::core::guard(identite, [&] { NoTableur = vl::music::DetermineNoTableur(); });
        vl::core::PbBSuppressionMusEnCours = true;
        vl::core::PbBSuppressionListeEnCours = true;
        vl::core::guard(identite, [&] { vl::music::Supprimer(NoBase, NoStation, NoTableur, identite); });
        vl::core::PbBSuppressionListeEnCours = false;
        vl::core::PbBSuppressionMusEnCours = false;
    } else if (tag == QLatin1String("Publicite")) {
        int16_t NoTableurPub = 0;
        vl::core::guard(identite, [&] { NoTableurPub = static_cast<int16_t>(SftTabsPublicite.Current()); });
        vl::core::PbBSuppressionPubEnCours = true;
        vl::core::PbBSuppressionListeEnCours = true;
        vl::core::guard(identite, [&] { vl::advertising::Supprimer(NoTableurPub); });
        vl::core::PbBSuppressionListeEnCours = false;
        vl::core::PbBSuppressionPubEnCours = false;
    }

    // Whatever happened in the deletion, the wait window goes and the buttons come back.
    vl::core::guard(identite, [&] { vl::core::AfficherFrmMsg(0, identite); });
    vl::core::guard(identite, [&] { PushButtonMenu(1).setCaption(QStringLiteral("Supprimer")); });
    vl::core::guard(identite, [&] { PushButtonMenu(0).setEnabled(true); });
    suppressionEnCours_ = false;
}

void Frm_Main_Onglets::PushButtonMenu_DropDown(int Index)
{
    const QString identite = QStringLiteral("Frm_Main:PushButtonMenu_DropDown");
    vl::core::guard(identite, [&] {
        vl::menus::FrmMenu& menus = vl::menus::FrmMenu::instance();
        const QString tag = TagOngletCourant();
        vl::ui::Menu* menu = nullptr;
        if (Index == 2) {
            if (tag == QLatin1String("Musique")) {
                const int k = SftTabsMusique.Current();
                if (k == 0 || k == 2) {
                    // The song list has every filter; the category list the same menu
                    // without the sound, title and search entries.
                    const bool morceaux = k == 0;
                    for (int i = 0; i <= 2; ++i) {
                        menus.Mnu(QStringLiteral("Mnu13FiltreSons"), i).setVisible(morceaux);
                        menus.Mnu(QStringLiteral("Mnu13TV"), i).setVisible(morceaux);
                    }
                    for (const char* n : {"Mnu13Sep20", "Mnu13Sep40", "Mnu13Sep50", "Mnu13Sep60",
                                          "Mnu13AfficherDataSons", "Mnu13RechercheMC"})
                        menus.Mnu(QString::fromLatin1(n))->setVisible(morceaux);
                    menu = menus.Mnu(QStringLiteral("Mnu13Main"));
                } else if (k == 1) {
                    menu = menus.Mnu(QStringLiteral("Mnu15Main"));
                } else if (k == 3) {
                    menu = menus.Mnu(QStringLiteral("Mnu14Main"));
                } else if (k >= 5 && k <= 25) {
                    menu = menus.Mnu(QStringLiteral("Mnu16Main"));
                }
            } else if (tag == QLatin1String("Publicite")) {
                const int k = SftTabsPublicite.Current();
                if (k == 0 || k == 5)
                    menu = menus.Mnu(QStringLiteral("Mnu25Main"));
            }
        } else if (Index == 3) {
            const int k = SftTabsMusique.Current();
            if (tag == QLatin1String("Musique") && k >= 0 && k <= 3)
                menu = menus.Mnu(QStringLiteral("Mnu26Main"));
        } else if (Index == 5) {
            menu = menus.Mnu(QStringLiteral("Mnu38Main"));
        }
        if (!menu)
            return;
        // Under its button: at the button's left, below its bottom edge.
        const vl::ui::PushButton& bouton = PushButtonMenu(Index);
        const QWidget* w = bouton.widget();
        menu->PopupMenu(w ? std::optional<QPoint>(w->mapToGlobal(QPoint(0, w->height()))) : std::nullopt);
    });
    vl::core::tolerate(identite, [&] { TexteRecherche.SetFocus(); });
}

void Frm_Main_Onglets::Form_KeyDown(int& KeyCode, int Shift)
{
    const QString identite = QStringLiteral("Frm_Main:Form_KeyDown");
    if (KeyCode == 32) {
        vl::core::guard(identite, [&] {
            if (ecart(derniereBarreEspace_) > 100) {
                PbBCtrl = (Shift & 2) != 0;
                PbBAlt = (Shift & 4) != 0;
                PbBShift = (Shift & 1) != 0;
                derniereBarreEspace_ = vl::clock::GetTickCount64();
            }
        });
        // Typed into a text box or a property sheet, the space is the field's own.
        bool agit = false;
        vl::core::guard(identite, [&] { agit = !focusSurSaisie(); });
        if (agit && TagOngletCourant() == QLatin1String("Musique") && SftTabsMusique.Current() == 0 &&
            ecart(PbCyTpsActionMagneto) > 250) {
            vl::ui::SftButton& play = SftButtonMagneto(1);
            vl::core::guard(identite, [&] {
                vl::core::TraceLog(-1, -1, -1,
                                   QStringLiteral("Kyb: SpaceBar: ") +
                                       (play.Value() ? QStringLiteral("True") : QStringLiteral("False")) +
                                       QStringLiteral(" |Sub: ") + identite);
            });
            vl::core::guard(identite, [&] {
                play.setValue(!play.Value());
                if (play.Value())
                    PbCyTpsBoutonPlayEnfonce = vl::clock::GetTickCount64();
            });
            vl::core::guard(identite, [&] {
                GestionClavier(static_cast<int16_t>(KeyCode), static_cast<int16_t>(Shift), identite);
            });
            vl::core::guard(identite, [&] { PbCyTpsActionMagneto = vl::clock::GetTickCount64(); });
        }
        return;
    }
    vl::core::guard(identite, [&] { noterModificateurs(Shift); });
}

void Frm_Main_Onglets::Form_KeyUp(int& /*KeyCode*/, int Shift)
{
    noterModificateurs(Shift);
}

bool Frm_Main_Onglets::focusSurSaisie() const
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) ||
        qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus))
        return true;
    ControlesPages& c = ControlesPages::instance();
    for (auto* feuilles :
         {&c.PropertyGridMus, &c.PropertyGridMusDetail, &c.PropertyGridPub, &c.PropertyGridPubDetail})
        for (vl::propertygrid::PropertyGrid& p : *feuilles)
            if (p.widget() && (p.widget() == focus || p.widget()->isAncestorOf(focus)))
                return true;
    return false;
}

void Frm_Main_Onglets::GestionClavier(int16_t KeyCode, int16_t Shift, const QString& Appelant)
{
    const QString identite = Appelant + QStringLiteral(">Frm_Main:GestionClavier");
    if (KeyCode == 17 || KeyCode == 18 || KeyCode == 16 || KeyCode == 44)
        return;
    vl::core::guard(identite, [&] { noterModificateurs(Shift); });
    bool laisser = false;
    vl::core::guard(identite, [&] {
        QWidget* focus = QApplication::focusWidget();
        const bool texte = qobject_cast<QLineEdit*>(focus) != nullptr ||
                           qobject_cast<QTextEdit*>(focus) != nullptr ||
                           qobject_cast<QPlainTextEdit*>(focus) != nullptr;
        if (texte && KeyCode != 27 && !PbBCtrl && !PbBAlt && !PbBShift)
            laisser = KeyCode == 32 || (KeyCode >= 65 && KeyCode <= 90) ||
                      (KeyCode >= 97 && KeyCode <= 122) || (KeyCode >= 48 && KeyCode <= 57);
    });
    if (laisser)
        return;
    if (ecart(derniereTouche_) < 250)
        return;
    if (clavierOccupe_)
        return;
    clavierOccupe_ = true;
    if (KeyCode == 32) {
        using vl::sound::BtnMagnetophoneClick_01;
        const QString sub = QStringLiteral(" |Sub: ") + identite;
        // The editor's output and player numbers go with the transport lines.
        auto trace = [&](const QString& texte) {
            vl::core::TraceLog(-1, vl::sound::PbINoSortieEditeur, vl::sound::PbINoPlayer, texte + sub);
        };
        vl::core::guard(identite, [] { vl::clock::doEvents(); });
        if (PbBSonEnLecture) {
            vl::core::guard(identite, [&] {
                trace(QStringLiteral("Kyb: KeySpace: PTX_IDX_BTN_STOP: Start"));
                BtnMagnetophoneClick_01(0, identite);
                trace(QStringLiteral("Kyb: KeySpace: PTX_IDX_BTN_STOP: End"));
            });
        } else if (PbLPositionPlayFrom >= 1) {
            vl::core::guard(identite, [&] {
                trace(QStringLiteral("Kyb: KeySpace: PTX_IDX_BTN_PLAY_FROM: Start"));
                BtnMagnetophoneClick_01(9, identite);
                trace(QStringLiteral("Kyb: KeySpace: PTX_IDX_BTN_PLAY_FROM: End"));
            });
        } else if (ecart(PbCyTpsActionMagneto) > 250) {
            vl::core::guard(identite, [&] {
                vl::sound::PbBInSftButtonMagnetoMouseDown = true;
                vl::core::TraceLog(-1, -1, -1, QStringLiteral("Dbg: PbBInSftButtonMagnetoMouseDown = True"));
                vl::ui::SftButton& play = SftButtonMagneto(1);
                play.setValue(true);
                if (play.Value())
                    PbCyTpsBoutonPlayEnfonce = vl::clock::GetTickCount64();
                BtnMagnetophoneClick_01(1, identite);
            });
            vl::core::guard(identite, [&] {
                PbCyTpsActionMagneto = vl::clock::GetTickCount64();
                vl::sound::PbBInSftButtonMagnetoMouseDown = false;
                vl::core::TraceLog(-1, -1, -1, QStringLiteral("Dbg: PbBInSftButtonMagnetoMouseDown = False"));
                vl::core::TraceLog(-1, -1, -1,
                                   QStringLiteral("Kyb: KeySpace: Call Lib_Library.BtnMagnetophoneClick_01("
                                                  "PTX_IDX_BTN_PLAY)"));
            });
        }
        vl::core::guard(identite, [] { vl::clock::doEvents(); });
    }
    derniereTouche_ = vl::clock::GetTickCount64();
    clavierOccupe_ = false;
}

void Frm_Main_Onglets::MnuQuitter_Click()
{
    Quitter();
}

void Frm_Main_Onglets::Mnu02Onglet_Click(int Index)
{
    vl::core::guard(QStringLiteral("Frm_Main:Mnu02Onglet_Click"), [&] { SftTabsMain.setCurrent(Index); });
}

void Frm_Main_Onglets::Mnu02OngletSuivant_Click(int Index)
{
    vl::core::guard(QStringLiteral("Frm_Main:Mnu02OngletSuivant_Click"), [&] {
        const QString tag = TagOngletCourant();
        vl::ui::SftTabs* rangee = tag == QLatin1String("Musique")     ? &SftTabsMusique
                                  : tag == QLatin1String("Publicite") ? &SftTabsPublicite
                                                                      : nullptr;
        if (!rangee)
            return;
        const int n = rangee->TabCount();
        const int c = rangee->Current();
        if (Index == 0)
            rangee->setCurrent(c + 1 == n ? 0 : c + 1);
        else
            rangee->setCurrent(c == 0 ? n - 1 : c - 1);
    });
}

void Frm_Main_Onglets::MnuDonnees_Click(int Index)
{
    PushButtonMenu_Click(Index);
}

void Frm_Main_Onglets::Mnu01Log_Click(int Index)
{
    vl::core::guard(QStringLiteral("Frm_Main:Mnu01Log_Click"), [&] {
        const auto& base = vl::core::PbTBase[static_cast<size_t>(vl::core::PbINoBase)];
        if (Index == 0)
            vl::core::LectureLog(base.DossierLogHisto, QString());
        else
            vl::core::LectureLog(base.DossierData, QStringLiteral("Delete_"));
    });
}

void Frm_Main_Onglets::MnuWhatNews_Click(int Index)
{
    vl::core::guard(QStringLiteral("Frm_Main:MnuWhatNews_Click"), [&] {
        if (Index == 0) {
            // The shell tells the user itself when the page cannot be opened.
            vl::core::ExecuterProgrammeExterne(this, QStringLiteral("Open"), AdresseHistoriqueRevisions(),
                                               QString(), QString(), 1);
        } else {
            Frm_MainBis_Evenements::instance().Web_VerificationDerniereVersion();
        }
    });
}

void Frm_Main_Onglets::Mnu01Options_Click()
{
    vl::core::guard(QStringLiteral("Frm_Main:Mnu01Options_Click"), [&] {
        if (PbBQuitter)
            return;
        vl::settings::FrmSetup& setup = vl::settings::FrmSetup::instance();
        if (!setup.isVisible())
            setup.Show(vl::ui::vbModeless, this);
        else
            setup.Hide();
    });
}

void Frm_Main_Onglets::Mnu01Player_Click()
{
    vl::core::guard(QStringLiteral("Frm_Main:Mnu01Player_Click"), [&] {
        vl::ui::Menu& player = *Mnu(QStringLiteral("Mnu01Player"));
        player.setChecked(!player.Checked());
        vl::sound::AfficherFrmPlayer(player.Checked());
        vl::core::EcritureIni(
            vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), vl::programName()),
            QStringLiteral("FrmPlayer"), QStringLiteral("Actif"),
            player.Checked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void Frm_Main_Onglets::Mnu99APropos_Click()
{
    // Its failures are passed over without a report.
    vl::core::tolerate(QStringLiteral("Frm_Main:Mnu99APropos_Click"),
                       [&] { FrmAbout::instance().Show(vl::ui::vbModeless, this); });
}

} // namespace vl::mainwindow
