#include "music/Lib_Library.h"

#include "core/FrmMsg.h"
#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Titre.h"
#include "core/Lib_Public_Trace.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Systeme_Fichier.h"
#include "grids/Lib_PropertyGrid_Publicite.h"
#include "grids/ReglagesTableur.h"
#include "settings/FrmDetailDonnees.h"
#include "settings/FrmSetup.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Cadence.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/Interaction.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/ui/Form.h"
#include "sound/donnees/Lib_DonneesSon.h"

#include <QHash>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace vl::music {

using namespace vl::core;
using vl::mainwindow::Frm_Main;

LibLibraryState libLibraryState;

namespace {

const Module kLibrary{"Lib_Library"};

constexpr int16_t kFichierSecteurs = 2;
constexpr int16_t kFichierClients = 3;
constexpr int16_t kFichierCommerciaux = 1;
constexpr int16_t kFichierProduits = 4;
constexpr int16_t kFichierArtistes = 20;
constexpr int16_t kFichierCodes = 21;
constexpr int16_t kFichierMorceaux = 22;
constexpr int16_t kFichierSons = 26;
constexpr int16_t kFichierCles = 29;

const vl::reset::Registration kReset("Lib_Library", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libLibraryState); });

// A lookup's identity as a text, made once: the lookups run for every row of a list.
const QString& identiteDe(const char* procedure)
{
    static QHash<const void*, QString> faites;
    auto it = faites.find(procedure);
    if (it == faites.end())
        it = faites.insert(procedure, kLibrary(procedure).text());
    return *it;
}

// One read by key 0 with operation 5 through the call context; answers the status.
int16_t lireEgal(int16_t base, int32_t station, int16_t fichier, QString cle, const QString& appelant)
{
    return AppelBase(base, station, fichier, 5, 0, cle, appelant);
}

// The label of one record of a lookup: the record's label field trimmed when found, the
// prefix and code when no record holds it, the same after a report for another status.
struct Lecture {
    int16_t fichier;
    QString cle;
    std::function<QString()> libelle;
};

enum class Blanc { Vide, Lu };
enum class LibelleVide { Vide, Repli };

QString libelleCode(int16_t base, int16_t station, const QString& code, const char* procedure,
                    PaireLibelle* memoire, Blanc blanc, LibelleVide vide, const QString& prefixe,
                    const Lecture& lecture)
{
    const Identity id = kLibrary(procedure);
    return guard(id, [&]() -> QString {
        if (memoire && code == memoire->Code && !memoire->Code.isNull())
            return memoire->Libelle;
        if (blanc == Blanc::Vide && code.trimmed().isEmpty())
            return QString();
        const QString& ident = identiteDe(procedure);
        const QString repli = prefixe + code;
        QString libelle;
        const int16_t status = lireEgal(base, station, lecture.fichier, lecture.cle, ident);
        if (status == 0) {
            libelle = lecture.libelle().trimmed();
            if (libelle.isEmpty() && vide == LibelleVide::Repli)
                libelle = repli;
        } else {
            if (status != 4)
                ErreurBTrieve(base, lecture.fichier, lecture.cle, ident, false, false);
            libelle = repli;
        }
        if (memoire)
            *memoire = {code, libelle};
        return libelle;
    });
}

QString libelleListe(int16_t base, int16_t station, const QString& code, const char* procedure,
                     PaireLibelle* memoire, Blanc blanc, LibelleVide vide, const QString& prefixe,
                     const QString& genre, const QString& codeCle)
{
    return libelleCode(base, station, code, procedure, memoire, blanc, vide, prefixe,
                       {kFichierCodes, genre + codeCle, [] { return Current<kFichierCodes>().label(); }});
}

QString codeSurCinq(const QString& code)
{
    QString blanc = QStringLiteral(" ");
    return Calibre(code, blanc, 5);
}

// The tag of the main tab shown: "Musique", "Publicite" or "Incidents".
QString ongletPrincipal()
{
    return Frm_Main::instance().TagOngletCourant();
}

} // namespace

RechercheTableur& RecherchePublicite()
{
    static RechercheTableur recherche;
    return recherche;
}

// ---- Search command ---------------------------------------------------------------------------

void RechercheDansLaBase()
{
    const Identity id = kLibrary("RechercheDansLaBase");
    const QString ident = id.text();
    Frm_Main& f = Frm_Main::instance();
    if (PbBRechercheEnCours) {
        // A click while the running search lets the message loop run: the stop question.
        guard(id, [&] {
            namespace ia = vl::interaction;
            if (ia::current().msgBox(QStringLiteral("Voulez-vous stopper la recherche ?"),
                                     ia::vbYesNo | ia::vbQuestion, f.Caption()) != ia::vbYes)
                return;
            PbBStopperRecherche = true;
            f.PushButtonMenu(0).setEnabled(false);
        });
        return;
    }
    guard(id, [] { AttenteFinMAJBase(); });
    PbBRechercheEnCours = true;
    PbBStopperRecherche = false;
    guard(id, [&] {
        f.PushButtonMenu(0).setCaption(QStringLiteral("Stopper"));
        f.PushButtonMenu(1).setEnabled(false);
    });
    PbBStopperRecherche = false;
    guard(id, [&] { AfficherFrmMsg(-1, ident); });
    guard(id, [&] {
        const auto champ = static_cast<int16_t>(f.ComboRecherche(0).ListIndex());
        const auto mode = static_cast<int16_t>(f.ComboRecherche(1).ListIndex());
        const int16_t base = PbINoBase;
        const auto station = static_cast<int16_t>(f.ComboRecherche(2).ListIndex() + 1);
        const QString texte = f.TexteRecherche.Text();
        const QString onglet = ongletPrincipal();
        if (onglet == QLatin1String("Musique")) {
            RechercheDansLaBase(base, station, DetermineNoTableur(), champ, mode, texte);
        } else if (onglet == QLatin1String("Publicite")) {
            const auto tableur = static_cast<int16_t>(f.SftTabsPublicite.Current());
            if (RecherchePublicite())
                RecherchePublicite()(base, station, tableur, champ, mode, texte);
        }
    });
    guard(id, [&] { AfficherFrmMsg(0, ident); });
    guard(id, [&] {
        f.PushButtonMenu(0).setCaption(QStringLiteral("Afficher"));
        f.PushButtonMenu(0).setEnabled(true);
        f.PushButtonMenu(1).setEnabled(true);
    });
    PbBRechercheEnCours = false;
}

void AfficherTexteRecherche()
{
    using vl::mainwindow::PbTRecherche;
    const Identity id = kLibrary("AfficherTexteRecherche");
    Frm_Main& f = Frm_Main::instance();
    guard(id, [&] {
        const QString tag = ongletPrincipal();
        if (tag == QLatin1String("Musique")) {
            const int n = f.SftTabsMusique.Current();
            if (n >= 0 && n < static_cast<int>(PbTRecherche.size()))
                f.TexteRecherche.setText(PbTRecherche[static_cast<size_t>(n)].TexteMusique);
        } else if (tag == QLatin1String("Publicite")) {
            const int n = f.SftTabsPublicite.Current();
            if (n >= 0 && n < static_cast<int>(PbTRecherche.size()))
                f.TexteRecherche.setText(PbTRecherche[static_cast<size_t>(n)].TextePublicite);
        }
    });
    // A failure to take the focus is passed over without a report.
    tolerate(id, [&] { f.TexteRecherche.SetFocus(); });
}

void AfficherStationsMAJ()
{
    const Identity id = kLibrary("AfficherStationsMAJ");
    Frm_Main& f = Frm_Main::instance();
    PbBMAJStationsEnCours = true;
    guard(id, [&] {
        vl::menus::FrmMenu& menus = vl::menus::FrmMenu::instance();
        for (int i = 0; i < 3; ++i)
            menus.Mnu(QStringLiteral("Mnu26"), i).setChecked(false);
        const QString tag = ongletPrincipal();
        if (tag == QLatin1String("Musique")) {
            f.PushButtonMenu(5).setEnabled(true);
            f.PushButtonMenu(7).setEnabled(true);
            static const char* const kToutesStations[] = {"MnuMorSaveAllStations", "MnuArtSaveAllStations",
                                                          "MnuCatSaveAllStations", "MnuHorSaveAllStations",
                                                          "MnuSemSaveAllStations"};
            const int onglet = f.SftTabsMusique.Current();
            if (onglet >= 0 && onglet < 5) {
                const vl::ui::Menu* m = f.Mnu(QString::fromLatin1(kToutesStations[onglet]));
                menus.Mnu(QStringLiteral("Mnu26"), m && m->Checked() ? 0 : 1).setChecked(true);
                f.PushButtonMenu(3).setEnabled(true);
            } else {
                f.PushButtonMenu(3).setEnabled(false);
            }
        } else if (tag == QLatin1String("Publicite") || tag == QLatin1String("Incidents")) {
            for (int b : {3, 5, 7})
                f.PushButtonMenu(b).setEnabled(false);
        }
        const auto coche = [&](int i) { return menus.Mnu(QStringLiteral("Mnu26"), i).Checked(); };
        f.PushButtonMenu(3).setCaption(coche(0)   ? QStringLiteral("Gérer: Tout")
                                       : coche(1) ? QStringLiteral("Gérer: Station")
                                       : coche(2) ? QStringLiteral("Gérer: Liste")
                                                  : QStringLiteral("Gérer"));
    });
    // A list of chosen stations does not outlive a change of tab.
    guard(id, [] {
        if (vl::ui::Form* liste = vl::ui::Forms::find(QStringLiteral("FrmListeStations")))
            liste->Unload();
    });
    PbBMAJStationsEnCours = false;
}

// ---- Running saves and deletions ------------------------------------------------------------

void AttenteFinMAJBase()
{
    const Identity id = kLibrary("AttenteFinMAJBase");
    auto& barre = vl::mainwindow::ControlesPages::instance().StatusBarPtx;
    QString avant;
    guard(id, [&] { avant = barre.PanelText(7); });
    const std::pair<const bool*, const char*> drapeaux[] = {
        {&PbBSuppressionMusiqueEnCours, "Attente Suppression Musique"},
        {&PbBSauvegardeMusiqueEnCours, "Attente Sauvegarde Musique"},
        {&PbBSauvegardePointeursEnCours, "Attente Sauvegarde Pointeurs"},
        {&PbBSuppressionPubliciteEnCours, "Attente Suppression Publicité"},
        {&PbBSauvegardePubliciteEnCours, "Attente Sauvegarde Publicité"}};
    bool attendu = false;
    for (const auto& [drapeau, texte] : drapeaux) {
        guard(id, [&] {
            const uint64_t debut = vl::clock::GetTickCount64();
            while (*drapeau) {
                const uint64_t maintenant = vl::clock::GetTickCount64();
                const uint64_t ecart = maintenant >= debut ? maintenant - debut : debut - maintenant;
                if (ecart >= 30000)
                    break;
                attendu = true;
                barre.setPanelText(7, QString::fromUtf8(texte));
                vl::clock::doEvents();
                vl::clock::current().idle(10);
            }
        });
    }
    if (attendu)
        guard(id, [&] { barre.setPanelText(7, avant); });
}

// ---- Category and bank trees ------------------------------------------------------------------

namespace {

// Steps 1 to 4 shared by both trees: the node painted as chosen before gets the look's
// colours back, the node pressed is marked and highlighted (when asked).
void marquerNoeud(vl::ui::TreeView& arbre, bool marquer)
{
    const vl::grids::ReglagesLook& look = vl::grids::reglagesLook();
    vl::ui::TreeNode* courant = arbre.SelectedItem();
    if (courant && courant->item() && courant->item()->treeWidget()) {
        QTreeWidget* t = courant->item()->treeWidget();
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = t->topLevelItem(i);
            if (item->background(0).color() == QColor(Qt::black)) {
                item->setForeground(0, vl::spread::Spread::toQColor(look.ColorPickerTexte15));
                item->setBackground(0, vl::spread::Spread::toQColor(look.ColorPickerFond15));
                break;
            }
        }
    }
    PbBClicArbre = true;
    if (courant && marquer) {
        courant->setSelected(true);
        if (courant->item()) {
            courant->item()->setForeground(0, QColor(Qt::white));
            courant->item()->setBackground(0, QColor(Qt::black));
        }
    }
}

int16_t stationBarre()
{
    return static_cast<int16_t>(Frm_Main::instance().ComboRecherche(2).ListIndex() + 1);
}

// The songs collected in the sorted work list, shown by the song search in list mode.
void montrerMorceaux(int16_t base, int16_t station, const Identity& id)
{
    Frm_Main& f = Frm_Main::instance();
    guard(id, [&] { f.SftTabsMusique.setCurrent(0); });
    guard(id, [&] {
        RechercheDansLaBase_01_Morceau(base, station, 0,
                                       static_cast<int16_t>(f.ComboRecherche(0).ListIndex()),
                                       static_cast<int16_t>(f.ComboRecherche(1).ListIndex()), QString(), -1);
    });
}

QString entreeMorceau()
{
    const RecordMorceau& m = Current<kFichierMorceaux>();
    return m.title() + m.code();
}

} // namespace

void SelectCategorie(int16_t Index)
{
    const Identity id = kLibrary("SelectCategorie");
    const QString ident = id.text();
    if (libLibraryState.selectCategorieEnCours)
        return;
    libLibraryState.selectCategorieEnCours = true;
    guard(id, [&] {
        TraceLog(-1, -1, -1, QStringLiteral("SelectCategorie: Start"), false, true, {}, true, {});
        const int16_t base = PbINoBase;
        const int16_t station = stationBarre();
        auto& arbre = vl::mainwindow::ControlesPages::instance().TreeViewCategories(Index);
        vl::ui::TreeNode* courant = arbre.SelectedItem();
        const bool categorie = courant && courant->Tag().startsWith(u'-');
        marquerNoeud(arbre, categorie);
        if (!categorie)
            return;
        const qsizetype ou = PbSCleNoeudCategorie.indexOf(QLatin1String("CId:"));
        if (ou < 0)
            return;
        const QString code = PbSCleNoeudCategorie.mid(ou + 4, 5);
        auto& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
        SablierOn(Frm_Main::instance());
        AfficherFrmMsg(-1, ident);
        triee.Clear();
        Cadence cadence;
        KeyRangeWalk parcours(base, station, kFichierMorceaux, 4, ident);
        parcours.setBornes(code, code);
        parcours.Arret = [] { return PbBStopperRecherche; };
        parcours.parcourir([&](const QString&) {
            const QString entree = entreeMorceau();
            if (FiltresSon(base, station, entree.mid(40, 8), vl::menus::PbIFiltreSon)) {
                triee.AddItem(entree);
                if (cadence.due()) {
                    FrmMsg::instance().LabelMsgInit().setCaption(entree.left(40).trimmed());
                    vl::clock::doEvents();
                }
            }
            return true;
        });
        AfficherFrmMsg(0, ident);
        SablierOff(Frm_Main::instance());
        TraceLog(-1, -1, -1, QStringLiteral("SelectCategorie: Middle"), false, true, {}, true, {});
        montrerMorceaux(base, station, id);
        triee.Clear();
        TraceLog(-1, -1, -1, QStringLiteral("SelectCategorie: End"), false, true, {}, true, {});
    });
    libLibraryState.selectCategorieEnCours = false;
}

void SelectBanque(int16_t Index)
{
    const Identity id = kLibrary("SelectBanque");
    const QString ident = id.text();
    guard(id, [&] {
        const int16_t base = PbINoBase;
        const int16_t station = stationBarre();
        auto& arbre = vl::mainwindow::ControlesPages::instance().TreeViewCategories(Index);
        marquerNoeud(arbre, true);
        const qsizetype ou = PbSCleNoeudCategorie.indexOf(QLatin1String("Bnk"));
        if (ou < 0)
            return;
        const QString banque = PbSCleNoeudCategorie.mid(ou + 8, 5);
        auto& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
        SablierOn(Frm_Main::instance());
        triee.Clear();
        QSet<QString> vus;
        Cadence cadence;
        KeyRangeWalk parcours(base, station, kFichierCles, 1, ident);
        parcours.setPrefixe(QStringLiteral("BANKS") + banque, 30);
        parcours.Arret = [] { return PbBStopperRecherche; };
        parcours.parcourir([&](const QString&) {
            const QString code = Current<kFichierCles>().songCode();
            if (vus.contains(code))
                return true;
            vus.insert(code);
            if (lireEgal(base, station, kFichierMorceaux, code, ident) == 0 &&
                FiltresSon(base, station, code, vl::menus::PbIFiltreSon)) {
                triee.AddItem(entreeMorceau());
                if (cadence.due())
                    vl::clock::doEvents();
            }
            return true;
        });
        SablierOff(Frm_Main::instance());
        montrerMorceaux(base, station, id);
    });
}

bool FiltresSon(int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t Filtre)
{
    static const Identity id = kLibrary("FiltresSon");
    static const QString ident = id.text();
    return guard(
        id,
        [&] {
            if (Filtre != 1 && Filtre != 2)
                return true;
            if (lireEgal(NoBase, NoStation, kFichierSons, SongId, ident) != 0)
                return true;
            QString fichier;
            QDateTime creation, modification;
            int32_t taille = 0;
            int32_t duree = 0;
            vl::sound::InfoFichierSon(NoBase, NoStation, SongId, Current<kFichierSons>().durationMs(),
                                      fichier, creation, modification, taille, duree, true, true);
            return Filtre == 1 ? duree <= 0 : duree != 0;
        },
        true);
}

// ---- Labels ---------------------------------------------------------------------------------------

QString LibArtiste(int16_t NoBase, int32_t NoStation, const QString& CodeArtiste, const QString& CodeArtiste2,
                   bool& Esperluette, bool& Export)
{
    static const Identity id = kLibrary("LibArtiste");
    static const QString ident = id.text();
    QString resultat;
    // 0 found, 4 not found, anything else reported.
    const auto nom = [&](const QString& code, QString& texte) {
        const int16_t status =
            lireEgal(NoBase, static_cast<int16_t>(NoStation), kFichierArtistes, code, ident);
        if (status == 0) {
            const RecordArtiste& a = Current<kFichierArtistes>();
            texte = a.name().trimmed();
            if (Export && !a.exportLabel().trimmed().isEmpty())
                texte = a.exportLabel().trimmed();
        } else if (status == 4) {
            texte = QStringLiteral("Artiste: ") + code;
        } else {
            ErreurBTrieve(NoBase, kFichierArtistes, code, ident, false, false);
        }
        return status;
    };
    guard(id, [&] {
        if (!CodeArtiste.trimmed().isEmpty())
            nom(CodeArtiste, resultat);
    });
    guard(id, [&] {
        if (CodeArtiste2.trimmed().isEmpty())
            return;
        QString second;
        const int16_t status = nom(CodeArtiste2, second);
        if (status == 0 || status == 4)
            resultat += QStringLiteral(" + ") + second;
    });
    guard(id, [&] {
        if (Esperluette && !resultat.trimmed().isEmpty())
            resultat.replace(QStringLiteral(" && "), QStringLiteral(" & "));
    });
    return resultat;
}

QString LibAlbum(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleListe(NoBase, NoStation, Code, "LibAlbum", &CacheLibelles.Album, Blanc::Vide,
                        LibelleVide::Vide, QStringLiteral("Album: "), QStringLiteral("ALBUM"), Code);
}

QString LibCategorie(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleListe(NoBase, NoStation, Code, "LibCategorie", nullptr, Blanc::Lu, LibelleVide::Repli,
                        QStringLiteral("Catégorie: "), QStringLiteral("CATEG"), Code);
}

QString LibExclusion(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleListe(NoBase, NoStation, Code, "LibExclusion", &CacheLibelles.Exclusion, Blanc::Vide,
                        LibelleVide::Vide, QStringLiteral("Exclusion: "), QStringLiteral("EXCLU"), Code);
}

QString LibSujet(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleListe(NoBase, NoStation, Code, "LibSujet", nullptr, Blanc::Vide, LibelleVide::Repli,
                        QStringLiteral("Sujet: "), QStringLiteral("THEME"), Code);
}

QString LibClient(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleCode(NoBase, NoStation, Code, "LibClient", &CacheLibelles.Client, Blanc::Vide,
                       LibelleVide::Vide, QStringLiteral("Client: "),
                       {kFichierClients, Code, [] { return Current<kFichierClients>().name(); }});
}

QString LibCommercial(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleCode(NoBase, NoStation, Code, "LibCommercial", &CacheLibelles.Commercial, Blanc::Vide,
                       LibelleVide::Vide, QStringLiteral("Commercial: "),
                       {kFichierCommerciaux, Code, [] { return Current<kFichierCommerciaux>().surname(); }});
}

QString LibProduit(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleCode(NoBase, NoStation, Code, "LibProduit", &CacheLibelles.Produit, Blanc::Vide,
                       LibelleVide::Vide, QStringLiteral("Produit: "),
                       {kFichierProduits, Code, [] { return Current<kFichierProduits>().label(); }});
}

QString LibCodeOut(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleListe(NoBase, NoStation, Code, "LibCodeOut", &CacheLibelles.CodeOut, Blanc::Vide,
                        LibelleVide::Vide, QStringLiteral("CodeOut: "), QStringLiteral("CODEO"), Code);
}

QString LibCodeIn(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleListe(NoBase, NoStation, Code, "LibCodeIn", &CacheLibelles.CodeIn, Blanc::Vide,
                        LibelleVide::Vide, QStringLiteral("CodeIn: "), QStringLiteral("CODEI"), Code);
}

QString LibDistributeur(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleListe(NoBase, NoStation, Code, "LibDistributeur", &CacheLibelles.Distributeur, Blanc::Vide,
                        LibelleVide::Vide, QStringLiteral("Distributeur: "), QStringLiteral("DISTR"), Code);
}

QString LibLabel(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleListe(NoBase, NoStation, Code, "LibLabel", &CacheLibelles.Label, Blanc::Vide,
                        LibelleVide::Vide, QStringLiteral("Label: "), QStringLiteral("LABEL"), Code);
}

QString LibLot(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleListe(NoBase, NoStation, Code, "LibLot", &CacheLibelles.Lot, Blanc::Vide, LibelleVide::Vide,
                        QStringLiteral("Lot: "), QStringLiteral("PAQUE"), Code);
}

QString LibSecteurActivite(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleCode(NoBase, NoStation, Code, "LibSecteurActivite", &CacheLibelles.SecteurActivite,
                       Blanc::Vide, LibelleVide::Vide, QStringLiteral("Secteur: "),
                       {kFichierSecteurs, Code, [] { return Current<kFichierSecteurs>().label(); }});
}

QString LibSonorite(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleListe(NoBase, NoStation, Code, "LibSonorite", &CacheLibelles.Sonorite, Blanc::Vide,
                        LibelleVide::Vide, QStringLiteral("Sonorité: "), QStringLiteral("SONOR"),
                        codeSurCinq(Code));
}

QString LibVoix(int16_t NoBase, int16_t NoStation, const QString& Code)
{
    return libelleListe(NoBase, NoStation, Code, "LibVoix", &CacheLibelles.Voix, Blanc::Vide,
                        LibelleVide::Vide, QStringLiteral("Voix: "), QStringLiteral("VOIX "),
                        codeSurCinq(Code));
}

QString LibMorceau(int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t& AvecVersion)
{
    static const Identity id = kLibrary("LibMorceau");
    static const QString ident = id.text();
    return guard(id, [&]() -> QString {
        if (SongId.trimmed().isEmpty())
            return QString();
        if (lireEgal(NoBase, NoStation, kFichierMorceaux, SongId, ident) != 0)
            return QString();
        RecordMorceau& m = Current<kFichierMorceaux>();
        if (m.title().trimmed().isEmpty())
            m.title() = QStringLiteral("Morceau: ") + SongId;
        if (AvecVersion == -1)
            return TitreDuMorceau(m.title(), m.versionLabel(), true, false).trimmed();
        return m.title().trimmed();
    });
}

QString LibQuota(const QString& Quota)
{
    if (Quota == QLatin1String("O"))
        return QStringLiteral("Français");
    if (Quota == QLatin1String("N"))
        return QStringLiteral("Etranger");
    if (Quota == QLatin1String("-"))
        return QStringLiteral("Intrumental");
    if (Quota == QLatin1String("1"))
        return QStringLiteral("Nouveau Talent/Prod");
    return QStringLiteral("Inconnu");
}

// ---- Advertising display functions ------------------------------------------------------------

bool ContratSolde(const QDateTime& DateFin, const QDateTime& DateReference)
{
    if (vl::core::PbBFermetureEnCours)
        return false;
    return guard(
        kLibrary("ContratSolde"),
        [&] {
            const auto& setup = vl::settings::FrmSetup::instance();
            if (!setup.TextePubCampagnes || !setup.TextePubCampagnes->exists(0))
                raiseVbError(vl::vberr::SubscriptOutOfRange);
            double jours = std::nearbyint(vbVal((*setup.TextePubCampagnes)(0).Text()));
            if (jours < 180)
                jours = 180;
            return double(DateFin.date().daysTo(DateReference.date())) > jours;
        },
        false);
}

QString FormatNoTel(const QString& Texte)
{
    QString chiffres;
    for (const QChar c : Texte.trimmed())
        if (c >= u'0' && c <= u'9')
            chiffres += c;
    QString blanc(QStringLiteral(" "));
    const QString n = Calibre(chiffres, blanc, 10);
    return n.mid(0, 2) + u'-' + n.mid(2, 2) + u'-' + n.mid(4, 2) + u'-' + n.mid(6, 2) + u'-' + n.mid(8, 2);
}

QString LibPosition(int16_t Position)
{
    switch (Position) {
    case 0: return QStringLiteral("Libre");
    case 1: return QStringLiteral("Pos. 1");
    case 2: return QStringLiteral("Fin");
    case 3: return QStringLiteral("Pos. 2");
    case 4: return QStringLiteral("Pos. 3");
    default: return {};
    }
}

QString LibVoixDebFin(int16_t Index)
{
    return guard(
        kLibrary("LibVoixDebFin"),
        [&] {
            if (Index < 0 || Index > vl::settings::kNbVoix)
                raiseVbError(vl::vberr::SubscriptOutOfRange);
            return vl::settings::PbSLibVoix[size_t(Index)];
        },
        QString());
}

// ---- Picture editors ---------------------------------------------------------------------------

EditeursImage& editeursImage()
{
    // Code the editors install, not values of a run: a reset keeps it.
    static EditeursImage e;
    return e;
}

void ChargerFrmPicture(const QString& Chemin, int16_t TypeImage, const QString& Appelant,
                       int16_t& OuvrirFenetre, int16_t& ImageMorceau, int16_t& ImageArtiste,
                       int16_t& EditeurDAB)
{
    (void)TypeImage;
    const auto id = kLibrary("ChargerFrmPicture");
    if (!OuvrirFenetre && !ImageMorceau && Chemin.trimmed().isEmpty())
        return;
    // Opening an editor and importing a picture come with the editors themselves.
    if (OuvrirFenetre || ImageMorceau || ImageArtiste || EditeurDAB)
        return;
    if (!PbBFrmImageStdChargee)
        return;
    QString fichier = Chemin;
    guard(id, [&] {
        EclateRepFicExt(Chemin);
        const QString png = PbRepFicExt.Rep + PbRepFicExt.Fic + QStringLiteral(".png");
        if (File_Exist(png, id.text(), true))
            fichier = png;
    });
    if (fichier.trimmed().isEmpty())
        return;
    guard(id, [&] {
        if (editeursImage().RestaurerStd)
            editeursImage().RestaurerStd();
    });
    guard(id, [&] {
        if (editeursImage().ChargerImageStd)
            editeursImage().ChargerImageStd(fichier, false, Appelant);
    });
}

namespace {

// The advertising sheets take their labels and the picture editor from here.
const bool kServicesPublicite = [] {
    vl::grids::ServicesPublicite& s = vl::grids::servicesPublicite();
    s.LibCommercial = &LibCommercial;
    s.LibPosition = &LibPosition;
    s.SuivreImage = [](const QString& Chemin, int16_t TypeImage, const QString& Appelant) {
        int16_t non = 0, non2 = 0, non3 = 0, non4 = 0;
        ChargerFrmPicture(Chemin, TypeImage, Appelant, non, non2, non3, non4);
    };
    return true;
}();

} // namespace


// ---- Song natures and artist names ----------------------------------------------------------

void MusMorceauxCreateCleInfCleSup(int16_t NoNature, QString& CleInf, QString& CleSup)
{
    static const char* const kPrefixes[] = {"JIN", "LIN", "RUB", "INF", "EMI", "ANN", "CHR", "SPE"};
    const QString bas(5, QChar(0));
    const QString haut(5, QChar(0xFF));
    if (NoNature == 0) {
        CleInf = QStringLiteral("000") + bas;
        CleSup = QStringLiteral("999") + haut;
    } else if (NoNature >= 1 && NoNature <= 8) {
        const QString prefixe = QString::fromLatin1(kPrefixes[NoNature - 1]);
        CleInf = prefixe + bas;
        CleSup = prefixe + haut;
    } else {
        CleInf = QString(8, QChar(0));
        CleSup = QString(8, QChar(0xFF));
    }
}

QString NettoieLibelleArtiste(const QString& Texte)
{
    static const Identity id = kLibrary("NettoieLibelleArtiste");
    return guard(id, [&] {
        static const QHash<QChar, QChar> kPlis = [] {
            QHash<QChar, QChar> h;
            const auto vers = [&h](const char16_t* de, char16_t a) {
                for (const char16_t* c = de; *c; ++c)
                    h.insert(QChar(*c), QChar(a));
            };
            vers(u"àâ@ä", u'a');
            vers(u"ÂÄÀÁÆ", u'A');
            vers(u"éèêë", u'e');
            vers(u"ÊËÉÈ", u'E');
            vers(u"îïìí", u'i');
            vers(u"ÌÏÍÎ", u'I');
            vers(u"ôöòõóœ", u'o');
            vers(u"ÒÖÓÕÔŒØ", u'O');
            vers(u"ûùü", u'u');
            vers(u"ÛÜÙ", u'U');
            vers(u"ç", u'c');
            vers(u"Ç", u'C');
            vers(u"ƒ", u'f');
            return h;
        }();
        static const QString kSignes = QStringLiteral("-;,!:/\\'#&?%");
        QString r = Texte;
        for (QChar& c : r) {
            const char16_t u = c.unicode();
            if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                kSignes.contains(c))
                continue;
            c = kPlis.value(c, QLatin1Char(' '));
        }
        return r;
    });
}

} // namespace vl::music
