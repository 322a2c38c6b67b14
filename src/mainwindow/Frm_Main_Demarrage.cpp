// Start-up of the program: the main window's creation and load, the general
// initialisation, and the run-time elements of its control arrays.
#include "mainwindow/Frm_Main_Demarrage.h"
#include "mainwindow/Frm_Main_Evenements.h"

#include "advertising/FrmPubNomenclature.h"
#include "advertising/Lib_Publicite.h"
#include "core/Edition.h"
#include "core/FrmMsg.h"
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Look.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Instance.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Info.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/OutilsSysteme.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/FrmMusCategorie.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid.h"
#include "platform/propertygrid/PropertyGrid.h"
#include "grids/Lib_Tableur.h"
#include "grids/ReglagesTableur.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "mainwindow/Lib_PanneauSon.h"
#include "mainwindow/Lib_Resize.h"
#include "menus/FrmMenu_Filtres.h"
#include "music/Lib_Equivalence.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Regles.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/Interaction.h"
#include "platform/process/Termination.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VbColor.h"
#include "settings/FrmDetailDonnees.h"
#include "settings/FrmSetup.h"
#include "sound/conversion/Lib_Conversion.h"
#include "sound/pointeurs/Lib_Pointeurs.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QTime>
#include <cstdlib>

namespace vl::mainwindow {

namespace {

using vl::core::LectureIni;
using vl::core::TraceLog;

const QString kUn = QStringLiteral("1");

QString fichierSettings()
{
    return vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), vl::programName());
}

QString fichierPositions()
{
    return vl::core::NomFichierSettings(QStringLiteral("_Positions"), QStringLiteral(".Ini"),
                                        vl::programName());
}

bool drapeau(const QString& section, const QString& cle, const QString& defaut)
{
    return LectureIni(fichierSettings(), section, cle, defaut) == kUn;
}

int32_t nombre(const QString& texte)
{
    return vl::core::outils::valInt(texte);
}

} // namespace

void Frm_Main_Demarrage::Annonce(const QString& caption, bool yield)
{
    if (!PbBInitEnCours)
        return;
    annoncees_ << caption;
    if (vl::core::PbBFrmMsgCharge)
        vl::core::FrmMsg::instance().LabelMsgInit().setCaption(caption);
    if (yield)
        vl::clock::doEvents();
    TraceLog(-1, -1, -1, QStringLiteral("----- ") + caption + QStringLiteral(" -----"));
}

void Frm_Main_Demarrage::executer(const std::vector<Etape>& etapes, const QString& identite)
{
    for (const Etape& e : etapes) {
        // The end was asked for (Abort on an error, the system's request): the load goes
        // no further, and the window is never shown.
        if (interrompu_ || finDeSession_ || vl::process::terminationRequested())
            return;
        if (arret_ && !e.toujours)
            continue;
        // A failed step is reported and the next one runs: start-up never stops on an error.
        vl::core::guard(identite, [&] {
            if (!e.caption.isEmpty())
                Annonce(e.caption, e.cede);
            e.action(static_cast<Frm_Main_Evenements&>(*this));
        });
    }
}

void Frm_Main_Demarrage::Form_Initialize()
{
    const QString identite = QStringLiteral("Frm_Main:Form_Initialize");
    try {
        QString m;
        for (const Prerequis& p : prerequis()) {
            if (!p.present()) {
                m = p.message + QStringLiteral("\r\n\r\n");
                break;
            }
        }
        if (!m.isEmpty()) {
            PbBComposantsManquants = true;
            const QString crlf = QStringLiteral("\r\n");
            m +=
                QStringLiteral("Veuillez faire d'abord cette installation et relancer ensuite le programme") +
                crlf + crlf + QStringLiteral("Fichier pour faire cette installation:") + crlf + crlf +
                QStringLiteral("      ") + AdresseInstallateurComposants() + crlf + crlf;
            const QString titre = QStringLiteral("Installation des composants Velmora");
            auto& ui = vl::interaction::current();
            ui.msgBox(m, vl::interaction::vbCritical | vl::interaction::vbOKOnly, titre);
            if (ui.msgBox(QStringLiteral("Voulez-vous télécharger le fichier et faire l'installation ?"),
                          vl::interaction::vbQuestion | vl::interaction::vbYesNo,
                          titre) == vl::interaction::vbYes)
                ui.openUrl(AdresseInstallateurComposants());
            return;
        }
        vl::core::PbSDossierProgramme = kDossierProgramme;
    } catch (const std::exception& e) {
        vl::core::trapError(e, identite);
    }
}

const std::vector<Frm_Main_Demarrage::Etape>& Frm_Main_Demarrage::etapesChargement()
{
    static const std::vector<Etape> etapes = {
        // The named mutex marks the program as running; another copy asks this one to quit
        // through it, and this one runs the quit command's checks before it closes.
        {{},
         [](Frm_Main_Evenements& f) {
             vl::core::CreerMutexProgramme();
             vl::core::DefinirDemandeDeFermeture(
                 [&f](vl::core::ReponseFermeture r) { f.DemandeDeFermeture(std::move(r)); });
         }},
        {{}, [](Frm_Main_Evenements& f) { f.baseDepart_ = vl::core::PbINoBase; }},
        {{},
         [](Frm_Main_Evenements&) {
             int32_t attente = 5000;
             vl::core::TesterPrevInstance(attente);
         }},
        {{}, [](Frm_Main_Evenements& f) { f.debutChargement_ = vl::clock::GetTickCount64(); }},
        {{},
         [](Frm_Main_Evenements&) {
             const QStringList args = QCoreApplication::arguments().mid(1);
             PbSLigneCommande = args.join(QLatin1Char(' '));
             if (PbSLigneCommande.trimmed().isEmpty())
                 PbINoInstance = 0;
             else
                 AnalyseChaineCommand(PbSLigneCommande);
         }},
        // The skin style chosen for the workstation, read from the registry.
        {{}, [](Frm_Main_Evenements&) { vl::core::InitGeneralLook(-1); }},
        {{}, [](Frm_Main_Evenements& f) { f.InitGeneral(f.arret_); }},
        {{},
         [](Frm_Main_Evenements& f) {
             if (f.arret_) {
                 f.interrompu_ = true;
                 f.FermetureApplication();
             }
         },
         true,
         true},
        // The category and subject windows are built once, off screen, then hidden; the
        // layout places them over their page.
        {{},
         [](Frm_Main_Evenements& f) {
             for (vl::ui::Form* w : std::initializer_list<vl::ui::Form*>{
                      &vl::music::FrmMusCategorie::instance(), &vl::music::FrmMusSujet::instance()}) {
                 w->Load();
                 w->Move(-10000, -10000, 1000, 1000);
                 w->Show(vl::ui::vbModeless, &f);
                 w->setVisible(false);
             }
         }},
        {QStringLiteral("Library: Init: Create Object"),
         [](Frm_Main_Evenements& f) { f.CreationDesObjets(); }},
        // The nomenclature window loads hidden and stays loaded to the end of the run.
        {{}, [](Frm_Main_Evenements&) { vl::advertising::FrmPubNomenclature::instance().Load(); }},
        {QStringLiteral("Library: Setup: Init: Nomenclature"),
         [](Frm_Main_Evenements&) {
             vl::advertising::FrmPubNomenclature::instance().InitSettingsNomenclature();
         }},
        {QStringLiteral("Library: Init: Display"),
         [](Frm_Main_Evenements& f) {
             QString sansSuffixe;
             vl::core::PositionFeuille(f, sansSuffixe);
             const QString pos = fichierPositions();
             const double largeur =
                 nombre(LectureIni(pos, QStringLiteral("FrmPos"), QStringLiteral("Frm_Main_Width"),
                                   QString::number(vl::ui::Screen::Width(), 'f', 0)));
             double hauteur =
                 nombre(LectureIni(pos, QStringLiteral("FrmPos"), QStringLiteral("Frm_Main_Height"),
                                   QString::number(vl::ui::Screen::Height(), 'f', 0)));
             hauteur = std::min(hauteur, vl::ui::Screen::Height());
             f.setWidth(largeur);
             f.setHeight(hauteur);
             f.etatInitial_ = static_cast<int16_t>(
                 nombre(LectureIni(pos, QStringLiteral("FrmPos"), QStringLiteral("Frm_Main_WindowState"),
                                   QStringLiteral("2"))));
             if (f.etatInitial_ < vl::ui::vbNormal || f.etatInitial_ > vl::ui::vbMaximized)
                 f.etatInitial_ = vl::ui::vbMaximized;
             f.setWindowState(f.etatInitial_);
         }},
        {QStringLiteral("Library: Init: Detail Data"),
         [](Frm_Main_Evenements&) {
             // Its load reads the music and advertising reference lists and reports its own
             // failures; the lists then keep their defaults.
             vl::settings::FrmDetailDonnees::instance().Load();
         }},
        {QStringLiteral("Library: Init: Adv: Breaks"),
         [](Frm_Main_Evenements&) { vl::settings::FrmSetup::instance().EcransChangeBaseJour(); }},
        {QStringLiteral("Library: Init: TreeView: Cat"),
         [](Frm_Main_Evenements&) {
             vl::music::InitGeneralMusCatSujTV(vl::music::FrmMusCategorie::instance().TreeViewMusCatPriorite,
                                               0);
         }},
        {QStringLiteral("Library: Init: TreeView: Suj"),
         [](Frm_Main_Evenements&) {
             vl::music::InitGeneralMusCatSujTV(vl::music::FrmMusSujet::instance().TreeViewMusSujPriorite, 1);
         }},
        {QStringLiteral("Library: Init: Tableur: Cat/Suj"),
         [](Frm_Main_Evenements&) { vl::music::InitGeneralMusCatSujGrid(); }},
        {QStringLiteral("Library: Init: TV: Catégories"),
         [](Frm_Main_Evenements&) { vl::music::InitGeneralTVCategories(); }},
        {QStringLiteral("Library: Init: TV: Banques"),
         [](Frm_Main_Evenements&) { vl::music::InitGeneralTVBanques(); }},
        {{},
         [](Frm_Main_Evenements&) {
             const QString m = QStringLiteral("DuplicationMorceau");
             PbTDuplicationMorceau.Image = drapeau(m, QStringLiteral("Image"), kUn);
             PbTDuplicationMorceau.BN = drapeau(m, QStringLiteral("BN"), kUn);
             PbTDuplicationMorceau.Son = drapeau(m, QStringLiteral("Son"), kUn);
             switch (vl::core::TypeDePodcast()) {
             case 1:
                 PbTDuplicationMorceau.Podcast = true;
                 break;
             case 3:
                 break;
             default:
                 PbTDuplicationMorceau.Podcast = drapeau(m, QStringLiteral("Podcast"), kUn);
                 break;
             }
             const QString a = QStringLiteral("DuplicationArtiste");
             PbTDuplicationArtiste.Image = drapeau(a, QStringLiteral("Image"), kUn);
             PbTDuplicationArtiste.BN = drapeau(a, QStringLiteral("BN"), kUn);
         }},
        {{},
         [](Frm_Main_Evenements&) {
             vl::ui::SftTabs& semaine = ControlesPages::instance().SftTabsSemaine;
             if (semaine.TabCount() > 3)
                 semaine.setTabToolTip(
                     3, QStringLiteral("Active/Désactive l'optimisation des heures dans le Scheduler"));
         }},
        // Grids, new-record defaults and property sheets of both tabs. The week of clocks
        // lays out the three other week grids with its own, and they are laid out again at
        // their own turn; it has neither defaults nor a sheet of its own.
        {QStringLiteral("Library: Init: Tableur: Mus: Start"),
         [](Frm_Main_Evenements& f) {
             const QString prefixe = QStringLiteral("Library: Init: Tableur: Mus: ");
             for (int16_t t = 0; t <= 29; ++t) {
                 f.executer({{prefixe + vl::music::LibOnglet(t) + QStringLiteral(": Start"),
                              [t](Frm_Main_Evenements&) {
                                  if (t != 4)
                                      vl::grids::InitGeneralTableur(0, t);
                              }}},
                            QStringLiteral("Frm_Main:Form_Load"));
                 if (t != 4)
                     f.executer({{{}, [t](Frm_Main_Evenements&) { vl::grids::InitStructureData(0, t); }},
                                 {{}, [t](Frm_Main_Evenements&) { vl::grids::InitPropertyGrid(0, t); }}},
                                QStringLiteral("Frm_Main:Form_Load"));
                 if (t == 4) {
                     f.executer({{{}, [](Frm_Main_Evenements&) { vl::grids::InitGeneralTableur(0, 4); }},
                                 {prefixe + QStringLiteral("Stratégie"),
                                  [](Frm_Main_Evenements&) { vl::grids::InitGeneralTableur(0, 26); }},
                                 {prefixe + QStringLiteral("Tranche"),
                                  [](Frm_Main_Evenements&) { vl::grids::InitGeneralTableur(0, 27); }},
                                 {prefixe + QStringLiteral("Optimisation"),
                                  [](Frm_Main_Evenements&) { vl::grids::InitGeneralTableur(0, 28); }}},
                                QStringLiteral("Frm_Main:Form_Load"));
                 }
             }
             f.Annonce(QStringLiteral("Library: Init: Tableur: Mus: End"));
         }},
        {QStringLiteral("Library: Init: Tableur: Pub: Start"),
         [](Frm_Main_Evenements& f) {
             for (int16_t t = 0; t <= 8; ++t)
                 f.executer({{{}, [t](Frm_Main_Evenements&) { vl::grids::InitGeneralTableur(1, t); }},
                             {{}, [t](Frm_Main_Evenements&) { vl::grids::InitStructureData(1, t); }},
                             {{}, [t](Frm_Main_Evenements&) { vl::grids::InitPropertyGrid(1, t); }}},
                            QStringLiteral("Frm_Main:Form_Load"));
             f.Annonce(QStringLiteral("Library: Init: Tableur: Pub: End"));
         }},
        {{}, [](Frm_Main_Evenements&) { vl::sound::InitGeneralTableurMusique_01_Morceau_03_Conversion(); }},
        // The sound panel as it was left: its editor, then its cartridge panel.
        {{},
         [](Frm_Main_Evenements&) {
             if (drapeau(QStringLiteral("Frm_Main_ES"), QStringLiteral("Chargee"), QStringLiteral("0")))
                 MnuEditeur_Click(1);
         }},
        {{},
         [](Frm_Main_Evenements&) {
             if (drapeau(QStringLiteral("Cartouchier"), QStringLiteral("Actif"), QStringLiteral("0")))
                 ControlesPages::instance().MnuSonCartoucheur().raiseClick();
         }},
        // The cartridges of the last run: the label's change loads the song.
        {{},
         [](Frm_Main_Evenements& f) {
             Frm_MainBis_Evenements& bis = Frm_MainBis_Evenements::instance();
             for (int n = 0; n <= 7; ++n) {
                 f.executer({{{},
                              [n, &bis](Frm_Main_Evenements&) {
                                  const QString id = LectureIni(
                                      fichierSettings(), QStringLiteral("Cartouchier"),
                                      QStringLiteral("SongId_") + QString::number(n), QStringLiteral("*"));
                                  if (id != QLatin1String("*"))
                                      bis.LabelCartSongId(n).setCaption(id.trimmed());
                              }}},
                            QStringLiteral("Frm_Main:Form_Load"));
             }
         }},
        {{}, [](Frm_Main_Evenements& f) { f.Mnu(QStringLiteral("MnuTypeSonConvert"))->setEnabled(false); }},
        // The default sound type of the base the program started on.
        {{},
         [](Frm_Main_Evenements& f) {
             const QString fichier = vl::core::PbTBase[static_cast<size_t>(f.baseDepart_)].DossierConfig +
                                     QStringLiteral("VL3_TypeSon.ini");
             const int n = nombre(
                 LectureIni(fichier, QStringLiteral("TypeSon"), QStringLiteral("Idx"), QStringLiteral("0")));
             if (n != 0)
                 MnuTypeSon_Click(n);
         }},
        {QStringLiteral("Library: Init: Fin"), [](Frm_Main_Evenements&) {}},
        {{},
         [](Frm_Main_Evenements&) {
             if (PbBInitEnCours) {
                 vl::core::AfficherFrmMsg(0, QStringLiteral("Frm_Main:Form_Load"));
                 PbBInitEnCours = false;
             }
         }},
        // Every visible music sub-tab and every advertising sub-tab is made current once,
        // so that each one's switch has run before the user sees it.
        {{},
         [](Frm_Main_Evenements& f) {
             const QString sub = QStringLiteral("Frm_Main:Form_Load");
             f.SftTabsMain.setCurrent(0);
             for (int k = 0; k < f.SftTabsMusique.TabCount(); ++k) {
                 if (f.SftTabsMusique.TabVisible(k)) {
                     f.SftTabsMusique.setCurrent(k);
                     ResizeCurrentOngletMain(0, f.WindowState(), sub);
                 }
             }
             f.SftTabsMusique.setCurrent(0);
             f.SftTabsMain.setCurrent(1);
             for (int k = 0; k < f.SftTabsPublicite.TabCount(); ++k) {
                 f.SftTabsPublicite.setCurrent(k);
                 ResizeCurrentOngletMain(0, f.WindowState(), sub);
             }
             f.SftTabsPublicite.setCurrent(0);
             f.SftTabsMain.setCurrent(0);
         }},
        // The player and search windows as they were left.
        {{},
         [](Frm_Main_Evenements& f) {
             if (drapeau(QStringLiteral("FrmPlayer"), QStringLiteral("Actif"), kUn))
                 f.Mnu01Player_Click();
         }},
        {{},
         [](Frm_Main_Evenements&) {
             const QString recherche = QStringLiteral("FrmMusRechercheMC");
             if (drapeau(recherche, QStringLiteral("Chargee"), QStringLiteral("0")))
                 vl::menus::Mnu13RechercheMC_Click();
         }},
        {{},
         [](Frm_Main_Evenements& f) {
             f.Mnu(QStringLiteral("Mnu02Consolider"))->setEnabled(vl::core::PbBFichier60Present);
         }},
        // The category tree of the current song nature.
        {{},
         [](Frm_Main_Evenements&) {
             vl::ui::SftTabs& nature = ControlesPages::instance().SftTabsMusNatureMorceau;
             if (nature.Switched)
                 nature.Switched();
         }},
        {{},
         [](Frm_Main_Evenements& f) {
             f.Show(vl::ui::vbModeless);
             // The first showing places the window by its twips; the state read from
             // the positions file is what it opens in.
             if (f.WindowState() != f.etatInitial_)
                 f.setWindowState(f.etatInitial_);
             vl::clock::doEvents();
         }},
        {{}, [](Frm_Main_Evenements&) { vl::core::PbBFrmMainCharge = true; }},
        {{},
         [](Frm_Main_Evenements& f) {
             const uint64_t duree = vl::clock::GetTickCount64() - f.debutChargement_;
             vl::core::TraceLogEncadre(-1, -1, -1,
                                       QStringLiteral("----- Init: Duration: ") + QString::number(duree) +
                                           QStringLiteral(" ms"),
                                       QStringLiteral("="), false);
         }},
        {{},
         [](Frm_Main_Evenements&) {
             Frm_MainBis_Evenements& bis = Frm_MainBis_Evenements::instance();
             if (bis.CheckIncidentsFeuilleNonChargee == 1) {
                 bis.CheckIncidentsFeuilleNonChargee = 0;
                 bis.CocherCheckIncidents(0);
             }
         }},
        {{}, [](Frm_Main_Evenements& f) { f.SftTabsMain_Switched(); }},
        {{},
         [](Frm_Main_Evenements&) {
             // The song-nature sub-tab of the last run; its switch stores the value again.
             vl::ui::SftTabs& nature = ControlesPages::instance().SftTabsMusNatureMorceau;
             const int n = nombre(LectureIni(fichierSettings(), QStringLiteral("GrilleMorceaux"),
                                             QStringLiteral("CurrentTab"), QStringLiteral("1")));
             if (n >= 0 && n < nature.TabCount())
                 nature.setCurrent(n);
         }},
    };
    return etapes;
}

void Frm_Main_Demarrage::Form_Load()
{
    arret_ = PbBQuitter || PbBComposantsManquants;
    interrompu_ = false;
    chargementEnCours_ = true;
    executer(etapesChargement(), QStringLiteral("Frm_Main:Form_Load"));
    chargementEnCours_ = false;
    if (finDeSession_)
        static_cast<Frm_Main_Evenements&>(*this).terminerSession();
}

const std::vector<Frm_Main_Demarrage::Etape>& Frm_Main_Demarrage::etapesInitGeneral()
{
    using vl::core::PbTBase;
    static const std::vector<Etape> etapes = {
        {{},
         [](Frm_Main_Evenements&) { TraceLog(-1, -1, -1, QStringLiteral("FrmMain: Init General: Start")); }},
        {{}, [](Frm_Main_Evenements& f) { f.setCaption(CaptionSansErreur()); }},
        {{}, [](Frm_Main_Evenements& f) { vl::core::LookFenetre(f); }},
        {{},
         [](Frm_Main_Evenements&) {
             vl::core::AfficherFrmMsg(-1, QStringLiteral("Frm_Main:InitGeneral"));
             PbBInitEnCours = true;
         }},
        {QStringLiteral("Library: Init: General"),
         [](Frm_Main_Evenements&) {
             vl::core::PbSFormatDate = QStringLiteral("dd/MM/yyyy");
             PbSFormatHeure = QStringLiteral("HH:MM:SS");
             vl::core::PbINoBase = 0;
             vl::menus::PbIFiltreNature = 1;
             vl::menus::PbIFiltreSons = 0;
             vl::menus::PbIFiltreSonsPub = 0;
             vl::menus::PbIFiltreHorlogeType = 0;
             vl::menus::PbIFiltreHorlogeGroupe = 0;
             vl::menus::PbIFiltreArtiste = 0;
             vl::menus::PbIPasSpots = 1;
         }},
        {{},
         [](Frm_Main_Evenements&) {
             Frm_MainBis_Evenements& bis = Frm_MainBis_Evenements::instance();
             bis.Load();
             bis.ListeStations.Clear();
             for (int i = 0; i < 10; ++i)
                 bis.ListeStations.AddItem(QString());
         }},
        {QStringLiteral("Library: Init: InitGeneralSysteme"),
         [](Frm_Main_Evenements& f) { f.InitGeneralSysteme(); }},
        {QStringLiteral("Init: InitGeneralPath"),
         [](Frm_Main_Evenements&) { vl::core::InitGeneralPath(-1); }, false},
        {QStringLiteral("Init: InitGeneralSite"),
         [](Frm_Main_Evenements&) { vl::core::InitGeneralSite(-1); }, false},
        {QStringLiteral("Library: Init: Setup"), [](Frm_Main_Evenements& f) { f.chargerFrmSetup(); }},
        {QStringLiteral("Library: Frm_Main: Loading"), [](Frm_Main_Evenements&) {}},
        {{},
         [](Frm_Main_Evenements& f) {
             vl::ui::ComboBox& champ = f.ComboRecherche(0);
             champ.Clear();
             champ.AddItem(QStringLiteral("Libellé"));
             champ.AddItem(QStringLiteral("Code"));
             champ.setListIndex(0);
             vl::ui::ComboBox& mode = f.ComboRecherche(1);
             mode.Clear();
             mode.AddItem(QStringLiteral("Commence"));
             mode.AddItem(QStringLiteral("Contient"));
             mode.setListIndex(0);
             vl::ui::ComboBox& stations = f.ComboRecherche(2);
             stations.Clear();
             const int nb = PbTBase[static_cast<size_t>(vl::core::PbINoBase)].NbStation;
             for (int i = 0; i < nb; ++i)
                 stations.AddItem(LibStation(static_cast<int16_t>(i)));
             if (stations.ListCount() > 0)
                 stations.setListIndex(0);
         }},
        {{},
         [](Frm_Main_Evenements& f) {
             // A station beyond the list leaves the first one selected, without a report.
             vl::core::tolerate(QStringLiteral("Frm_Main:InitGeneral"), [&] {
                 if (drapeau(QStringLiteral("Comportement"), QStringLiteral("LastStation"),
                             QStringLiteral("0"))) {
                     const int n = nombre(LectureIni(fichierSettings(), QStringLiteral("Stations"),
                                                     QStringLiteral("Last"), QStringLiteral("0")));
                     if (n >= 0)
                         f.ComboRecherche(2).setListIndex(n);
                 }
             });
         }},
        // The sound panel's buttons keep the frame, highlight and display style of the
        // platform's own: our buttons draw no other. The cue-point editor holds no sound.
        {{}, [](Frm_Main_Evenements&) { vl::sound::SonEnEdition.Code.clear(); }},
        {QStringLiteral("Library: Pervasive: Open"),
         [](Frm_Main_Evenements&) {
             const int16_t derniere = PbTBase[static_cast<size_t>(vl::core::PbINoBase)].NbStation;
             vl::core::PervasiveOuvertureFichiers(vl::core::PbINoBase, 1, derniere);
         }},
        {QStringLiteral("Library: Pervasive: Settings"),
         [](Frm_Main_Evenements&) { vl::settings::FrmSetup::instance().InitSettingsVL3AvecPervasive(0); }},
        {QStringLiteral("Library: Init: Bases"),
         [](Frm_Main_Evenements& f) {
             for (int t = 0; t < f.SftTabsMain.TabCount(); ++t) {
                 if (f.SftTabsMain.TabTag(t) == QLatin1String("Incidents")) {
                     f.SftTabsMain.setTabVisible(t, false);
                     break;
                 }
             }
         }},
        {QStringLiteral("Library: Equivalences"),
         [](Frm_Main_Evenements&) { vl::music::InitEquivalences(); }},
        // The break grids loaded during start-up count as unchanged.
        {{}, [](Frm_Main_Evenements&) { vl::settings::PbBChangeEcrans = false; }},
        {{},
         [](Frm_Main_Evenements&) {
             std::srand(static_cast<unsigned>(QTime::currentTime().msecsSinceStartOfDay() / 1000));
         }},
        {{},
         [](Frm_Main_Evenements&) { TraceLog(-1, -1, -1, QStringLiteral("FrmMain: Init General: End")); }},
        // The command bars of both tabs take the look's colour, their frames a single border.
        {{},
         [](Frm_Main_Evenements&) {
             ControlesPages& c = ControlesPages::instance();
             const auto couleur = static_cast<int32_t>(vl::grids::reglagesLook().ColorPickerFond16);
             for (vl::ui::PictureBox* p : {&c.PictureButtonsMusCSSD, &c.PictureButtonsMusCSSDDetail,
                                           &c.PictureButtonsPubCSSD, &c.PictureButtonsPubCSSDDetail})
                 p->setBackColor(couleur);
             for (auto* boutons : {&c.CommandButtonMusCSSD, &c.CommandButtonMusCSSDDetail,
                                   &c.CommandButtonPubCSSD, &c.CommandButtonPubCSSDDetail})
                 for (vl::ui::CommandButton& b : *boutons)
                     b.setBackColor(couleur);
             for (vl::ui::PictureBox* p : {&c.PictureButtonsMusCSSD, &c.PictureButtonsMusCSSDDetail,
                                           &c.PictureButtonsPubCSSD, &c.PictureButtonsPubCSSDDetail})
                 p->setBorderStyle(1);
         }},
        // The music sub-tabs the look shows.
        {{},
         [](Frm_Main_Evenements& f) {
             const std::vector<bool>& visibles = vl::grids::reglagesLook().CheckMusTabVisible;
             for (int i = 0; i < f.SftTabsMusique.TabCount(); ++i)
                 if (static_cast<size_t>(i) < visibles.size())
                     f.SftTabsMusique.setTabVisible(i, visibles[static_cast<size_t>(i)]);
         }},
        // The week grids' button bars take the window's own back colour.
        {{},
         [](Frm_Main_Evenements& f) {
             for (vl::ui::PictureBox& p : ControlesPages::instance().PictureButtonMusSemaine)
                 p.setBackColor(vl::ui::vbFromColor(f.palette().color(QPalette::Window)));
         }},
        // The cartridges start empty: no progress, no buttons, no time, no title.
        {{},
         [](Frm_Main_Evenements& f) {
             ControlesPages& c = ControlesPages::instance();
             for (int n = 0; n < c.NbCartouches(); ++n) {
                 f.executer({{{},
                              [&c, n](Frm_Main_Evenements&) {
                                  vl::ui::ProgressBar& barre = c.ProgressBarCart(n);
                                  barre.setValue(barre.Min());
                                  barre.setBackColor(c.PictureCartouche(n).BackColor());
                                  barre.setVisible(false);
                                  c.PictureBoutonsCartouche(n).setVisible(false);
                                  c.LabelChronoCartouche(n).setVisible(false);
                                  c.LabelTitreCartouche(n).setCaption(QString());
                                  c.LabelTitreCartouche(n).setVisible(false);
                              }}},
                            QStringLiteral("Frm_Main:InitGeneral"));
             }
         }},
        {{},
         [](Frm_Main_Evenements& f) {
             const char* const toutes[][2] = {
                 {"Morceau", "MnuMorSaveAllStations"},     {"Artiste", "MnuArtSaveAllStations"},
                 {"Categorie", "MnuCatSaveAllStations"},   {"Horloge", "MnuHorSaveAllStations"},
                 {"Semaine", "MnuSemSaveAllStations"},     {"Podcast", "MnuPodSaveAllStations"},
                 {"Sponsor", "MnuSponsorSaveAllStations"},
             };
             for (const auto& t : toutes)
                 f.Mnu(QString::fromLatin1(t[1]))
                     ->setChecked(drapeau(QStringLiteral("StationsAll"), QString::fromLatin1(t[0]),
                                          QStringLiteral("0")));
             f.Mnu(QStringLiteral("MnuPodLoadPicture"))
                 ->setChecked(drapeau(QStringLiteral("Checked"), QStringLiteral("MnuPodLoadPicture"), kUn));
             f.Mnu(QStringLiteral("MnuMorMasquerSonMorceau"))
                 ->setChecked(drapeau(QStringLiteral("Morceau"), QStringLiteral("MasquerPointeurs"),
                                      QStringLiteral("0")));
             f.Mnu(QStringLiteral("MnuMorSavePtx"))
                 ->setChecked(LectureIni(vl::core::DetermineFichierSysteme(0), QStringLiteral("Ptx"),
                                         QStringLiteral("Save"), QStringLiteral("0")) == kUn);
         }},
        {{},
         [](Frm_Main_Evenements& f) {
             if (f.Mnu(QStringLiteral("MnuMorMasquerSonMorceau"))->Checked()) {
                 f.Mnu(QStringLiteral("MnuPointeurs"))->setVisible(false);
                 f.Mnu(QStringLiteral("MnuEcouteMain"))->setVisible(false);
                 vl::ui::SftTabs& morceau = ControlesPages::instance().SftTabsMusMorceau;
                 if (morceau.Current() == 0)
                     morceau.setCurrent(1);
                 morceau.setTabVisible(0, false);
             }
         }},
        {{},
         [](Frm_Main_Evenements& f) {
             f.Mnu(QStringLiteral("MnuClients"), 0)
                 .setChecked(drapeau(QStringLiteral("PubClients"), QStringLiteral("Visu"), kUn));
             f.Mnu(QStringLiteral("MnuCampagnes"), 0)
                 .setChecked(drapeau(QStringLiteral("PubCampagnes"), QStringLiteral("Visu"), kUn));
             f.Mnu(QStringLiteral("MnuPromotions"), 0)
                 .setChecked(drapeau(QStringLiteral("PubPromotions"), QStringLiteral("Visu"), kUn));
             f.Mnu(QStringLiteral("MnuCampagnes"), 1)
                 .setChecked(drapeau(QStringLiteral("PubCampagnes"), QStringLiteral("VisuNbre"),
                                     QStringLiteral("0")));
         }},
        // The song lists' filters of the last run, through the menu window.
        {{},
         [](Frm_Main_Evenements&) {
             const QString filtres = QStringLiteral("Filtres");
             if (drapeau(filtres, QStringLiteral("MorceauxArtiste"), kUn))
                 vl::menus::AfficherMorceauxArtiste();
             if (drapeau(filtres, QStringLiteral("Morceaux"), QStringLiteral("0")))
                 vl::menus::AfficherMorceaux();
             if (drapeau(filtres, QStringLiteral("Sons"), kUn))
                 vl::menus::Mnu13AfficherDataSons_Click();
             if (drapeau(filtres, QStringLiteral("MasquerMorceauxStationNonActive"), QStringLiteral("0")))
                 vl::menus::Mnu13Masquer_Click(0);
             if (drapeau(filtres, QStringLiteral("MasquerMorceauxCategorieNonActiveSurStation"),
                         QStringLiteral("0")))
                 vl::menus::Mnu13Masquer_Click(1);
         }},
        {{},
         [](Frm_Main_Evenements&) {
             PbICoeffLargeur = static_cast<int16_t>(
                 nombre(LectureIni(fichierSettings(), QStringLiteral("PG"), QStringLiteral("CoeffLargeur"),
                                   QStringLiteral("0"))));
         }},
        {{},
         [](Frm_Main_Evenements&) {
             std::vector<QString> morceaux;
             int total = 0;
             for (int k = 1; k <= 5 && total <= kNbExpandedMorceau; ++k) {
                 const QString cle = k == 1 ? QStringLiteral("Expanded_Morceau")
                                            : QStringLiteral("Expanded_Morceau_") + QString::number(k);
                 morceaux.push_back(LectureIni(fichierSettings(), QStringLiteral("PG"), cle,
                                               QString(254, QLatin1Char('0'))));
                 total += 254;
             }
             LireExpandedMorceau(morceaux);
             // From now on the table follows what the user opens and closes on the song sheet.
             ControlesPages::instance().PropertyGridMus(0).ItemExpandChanged =
                 [](vl::propertygrid::PropertyItem& Item) {
                     PropertyGridMus_ItemExpandChanged(0, Item.Id(), Item.Expanded());
                 };
         }},
        {{},
         [](Frm_Main_Evenements&) {
             vl::ui::ComboBox& fin = ControlesPages::instance().ComboTypeDeFin;
             fin.Clear();
             for (const char* t : {"Non définie", "Fade Out", "Annoncée", "Brutale"})
                 fin.AddItem(QString::fromUtf8(t));
             fin.setListIndex(0);
         }},
        {{}, [](Frm_Main_Evenements&) { vl::sound::InitGeneralPointeurs(); }},
        {{},
         [](Frm_Main_Evenements&) {
             vl::settings::FrmSetup::instance().AffichePositionNiveauAnalogiqueDeLaCarte();
         }},
        // The mouse-wheel presses over the editor's waveform go to the sound panel.
        {{},
         [](Frm_Main_Evenements&) {
             delete PvEventMouseWheelEditeur.data();
             PvEventMouseWheelEditeur =
                 new EvenementMolette(ControlesPages::instance().PictureBMPTravail.widget());
             PvEventMouseWheelEditeur->MouseDown = PvEventMouseWheelEditeur_MouseDown;
             PvEventMouseWheelEditeur->MouseUp = PvEventMouseWheelEditeur_MouseUp;
         }},
        {{}, [](Frm_Main_Evenements& f) { f.setCaption(CaptionSansErreur()); }},
        {{}, [](Frm_Main_Evenements&) { vl::advertising::InitGIE(); }},
    };
    return etapes;
}

void Frm_Main_Demarrage::InitGeneral(bool& Arret)
{
    (void)Arret; // only the site's set-up ends the program at this stage
    executer(etapesInitGeneral(), QStringLiteral("Frm_Main:InitGeneral"));
}

void Frm_Main_Demarrage::chargerFrmSetup()
{
    // Loaded hidden: its load reads every setting and, at its end, opens the day's trace.
    vl::settings::FrmSetup::instance().Load();
}

void Frm_Main_Demarrage::InitGeneralSysteme()
{
    const QString identite = QStringLiteral("Frm_Main:InitGeneralSysteme");
    vl::core::guard(identite, [] {
        QString theme;
        vl::core::Reg_GetValue(vl::core::HKEY_CURRENT_USER,
                               QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager"),
                               QStringLiteral("ThemeActive"), theme);
        const int32_t n = nombre(theme);
        if (n == 0)
            PbLHauteurTitre = 450;
        else if (n == 1)
            PbLHauteurTitre = 550;
    });
    vl::core::guard(identite, [] {
        vl::core::PbVersionOS.dwOSVersionInfoSize = 148;
        vl::core::PbVersionOS.dwMajorVersion = vl::core::outils::windowsGeneration();
        vl::core::PbVersionOS.dwMinorVersion = 0;
        vl::core::PbVersionOS.dwPlatformId = 2;
        vl::core::PbVersionOS.szCSDVersion = QSysInfo::kernelVersion();
    });
    vl::core::guard(identite, [] {
        vl::core::PbSFormatDate = QStringLiteral("dd/MM/yyyy");
        PbSFormatHeure = QStringLiteral("HH:MM:SS");
    });
    vl::core::guard(identite, [] {
        if (vl::core::PbSDossierSettings.trimmed().isEmpty())
            vl::core::NomDossierSettings();
    });
}

void Frm_Main_Demarrage::CreationDesObjets()
{
    if (PbBQuitter)
        return;
    const QString identite = QStringLiteral("Frm_Main:CreationDesObjets");
    // An element that cannot be made is reported and the next one is tried.
    for (int b = 1; b <= PbINbBase - 1; ++b) {
        vl::core::guard(identite, [&] {
            chargerListeIncidents(b);
            ListeIncidentsListe.Load(b);
            ListeIncidentsListe(b).setVisible(false);
        });
    }
    vl::core::guard(identite, [&] { LabelStep(0).setForeColor(0); });
    for (int n = 1; n <= 49; ++n) {
        vl::core::guard(identite, [&] {
            LabelStep.Load(n);
            LabelStep(n).setVisible(false);
            const QChar c = n <= 25 ? QChar('A' + n) : QChar('a' + (n - 26));
            LabelStep(n).setCaption(QString(c));
        });
    }
}

} // namespace vl::mainwindow
