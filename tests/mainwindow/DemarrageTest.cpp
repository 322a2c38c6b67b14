#include "MainWindowTestSupport.h"

#include "advertising/FrmPubNomenclature.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Son.h"
#include "core/Lib_Systeme_Info.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/Grilles.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid.h"
#include "grids/ReglagesTableur.h"
#include "mainwindow/Lib_PanneauSon.h"
#include "mainwindow/Lib_Resize.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Selection.h"
#include "platform/propertygrid/PropertyGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VbColor.h"
#include "sound/pointeurs/Lib_Pointeurs.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>

#include <QRegularExpression>
#include <QThread>

using namespace vl::mainwindow;
using vl::test::MainWindowRun;

namespace {

class Demarrage : public MainWindowRun {
protected:
    // The workstation's settings file of the default site, named as start-up names it, for
    // a test to write what the last run left before the start-up reads it.
    static QString fichierSettings()
    {
        vl::core::PbSDossierProgramme = kDossierProgramme;
        vl::core::NomDossierSettings();
        return vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
    }
};

// Remembers whether the main window was marked loaded when it first showed.
class ShowWatcher : public QObject {
public:
    std::optional<bool> loadedAtShow;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && !loadedAtShow)
            loadedAtShow = vl::core::PbBFrmMainCharge;
        return QObject::eventFilter(o, e);
    }
};

TEST_F(Demarrage, DefaultSiteStartsStraightToTheMainWindow)
{
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    for (int n = 0; n < ControlesPages::instance().NbCartouches(); ++n) {
        ControlesPages::instance().LabelTitreCartouche(n).setCaption(QStringLiteral("old title"));
        ControlesPages::instance().ProgressBarCart(n).setVisible(true);
    }
    for (vl::ui::PictureBox& p : ControlesPages::instance().PictureButtonMusSemaine)
        p.setBackColor(0x123456);
    ShowWatcher watcher;
    main.installEventFilter(&watcher);
    ASSERT_NO_FATAL_FAILURE(startUp());
    main.removeEventFilter(&watcher);

    EXPECT_FALSE(termination_.asked());
    EXPECT_TRUE(main.IsLoaded());
    EXPECT_TRUE(main.isVisible());
    // An incident logged during start-up shows in the caption and raises the incidents
    // tab once the window is loaded; without one the caption is the plain one.
    const bool incident = !main.ListeIncidents(0).isEmpty();
    EXPECT_EQ(main.Caption(), QString::fromLatin1(incident ? "Err: " : "") +
                                  QStringLiteral("Velmora: Library - ") + vl::core::VersionApplication());
    // The hidden windows that stay loaded for the run.
    ASSERT_NE(vl::ui::Forms::find(QStringLiteral("Frm_MainBis")), nullptr);
    ASSERT_NE(vl::ui::Forms::find(QStringLiteral("FrmSetup")), nullptr);
    ASSERT_NE(vl::ui::Forms::find(QStringLiteral("FrmDetailDonnees")), nullptr);
    EXPECT_FALSE(vl::ui::Forms::find(QStringLiteral("FrmDetailDonnees"))->isVisible());
    EXPECT_FALSE(vl::ui::Forms::find(QStringLiteral("FrmSetup"))->isVisible());
    EXPECT_FALSE(Frm_MainBis_Evenements::instance().isVisible());
    EXPECT_EQ(Frm_MainBis_Evenements::instance().ListeStations.ListCount(), 10);
    // The wait window is gone once start-up is over.
    EXPECT_FALSE(vl::core::PbBFrmMsgCharge);
    EXPECT_FALSE(PbBInitEnCours);
    // The database of the base is open.
    EXPECT_TRUE(vl::core::PbBFichierOuvert[0][1][1]);
    EXPECT_TRUE(vl::core::PbBFichierOuvert[0][1][37]);
    EXPECT_TRUE(vl::core::PbBBaseOuverte[0]);
    // Loaded only after it was shown.
    ASSERT_TRUE(watcher.loadedAtShow.has_value());
    EXPECT_FALSE(*watcher.loadedAtShow);
    EXPECT_TRUE(vl::core::PbBFrmMainCharge);

    // The search bar with the station of the base.
    EXPECT_EQ(main.ComboRecherche(0).Text(), QStringLiteral("Libellé"));
    EXPECT_EQ(main.ComboRecherche(1).Text(), QStringLiteral("Commence"));
    EXPECT_EQ(main.ComboRecherche(2).Text(), QStringLiteral("Station 1"));
    // Main tabs: shown by caption, recognised by tag; no incident, so no incidents tab.
    ASSERT_EQ(main.SftTabsMain.TabCount(), 3);
    const QStringList captions = {main.SftTabsMain.TabCaption(0), main.SftTabsMain.TabCaption(1),
                                  main.SftTabsMain.TabCaption(2)};
    EXPECT_EQ(captions, (QStringList{"Musique", "Publicité", "Incidents"}));
    EXPECT_EQ(main.SftTabsMain.TabTag(1), QStringLiteral("Publicite"));
    EXPECT_EQ(main.SftTabsMain.TabVisible(2), incident);
    EXPECT_EQ(main.SftTabsMain.Current(), 0);
    EXPECT_EQ(main.SftTabsMusique.Current(), 0);
    EXPECT_EQ(main.SftTabsMusique.TabCount(), 26);
    EXPECT_EQ(main.SftTabsPublicite.TabCount(), 9);
    // The step labels made at run time read "A" to "Z" then "a" to "x".
    EXPECT_EQ(main.LabelStep.Count(), 50);
    EXPECT_EQ(main.LabelStep(25).Caption(), QStringLiteral("Z"));
    EXPECT_EQ(main.LabelStep(26).Caption(), QStringLiteral("a"));
    EXPECT_EQ(main.LabelStep(49).Caption(), QStringLiteral("x"));
    // First start: the duplication options are on.
    EXPECT_TRUE(PbTDuplicationMorceau.Image && PbTDuplicationMorceau.BN && PbTDuplicationMorceau.Son);
    EXPECT_TRUE(PbTDuplicationArtiste.Image && PbTDuplicationArtiste.BN);
    EXPECT_EQ(main.WindowState(), vl::ui::vbMaximized);
    // The sound panel's end types and the song-nature sub-tab of a first start.
    const auto& pages = ControlesPages::instance();
    ASSERT_EQ(pages.ComboTypeDeFin.ListCount(), 4);
    EXPECT_EQ(pages.ComboTypeDeFin.Text(), QStringLiteral("Non définie"));
    EXPECT_EQ(pages.ComboTypeDeFin.List(2), QStringLiteral("Annoncée"));
    // Every cartridge starts empty.
    ASSERT_GT(ControlesPages::instance().NbCartouches(), 0);
    for (int n = 0; n < ControlesPages::instance().NbCartouches(); ++n) {
        ControlesPages& c = ControlesPages::instance();
        EXPECT_FALSE(c.ProgressBarCart(n).Visible()) << n;
        EXPECT_EQ(c.ProgressBarCart(n).Value(), c.ProgressBarCart(n).Min()) << n;
        EXPECT_EQ(c.ProgressBarCart(n).BackColor(), c.PictureCartouche(n).BackColor()) << n;
        EXPECT_FALSE(c.PictureBoutonsCartouche(n).Visible()) << n;
        EXPECT_FALSE(c.LabelChronoCartouche(n).Visible()) << n;
        EXPECT_FALSE(c.LabelTitreCartouche(n).Visible()) << n;
        EXPECT_TRUE(c.LabelTitreCartouche(n).Caption().isEmpty()) << n;
    }
    // No cartridge panel at a first start.
    EXPECT_FALSE(ControlesPages::instance().MnuSonCartoucheur().Checked());
    // The week grids' button bars in the window's colour.
    ASSERT_GT(pages.PictureButtonMusSemaine.Count(), 0);
    for (const vl::ui::PictureBox& p : pages.PictureButtonMusSemaine)
        EXPECT_EQ(p.BackColor(), vl::ui::vbFromColor(main.palette().color(QPalette::Window)));
    if (pages.SftTabsMusNatureMorceau.TabCount() > 1) {
        EXPECT_EQ(pages.SftTabsMusNatureMorceau.Current(), 1);
    }
}

TEST_F(Demarrage, TraceHoldsTheStepsFromTheSettingsWindowOnAndTheFramedDuration)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    // The lines already written to the day's file, then those still waiting.
    QStringList lines;
    const QString logs = vl::paths::toHost(vl::core::PbTBase[0].DossierLogHisto);
    for (const QFileInfo& fi : QDir(logs).entryInfoList({QStringLiteral("*.Log")}, QDir::Files, QDir::Name)) {
        QFile f(fi.absoluteFilePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        lines += QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    }
    lines += traceLines();
    auto indexOf = [&](const QString& text) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).endsWith(text))
                return i;
        return -1;
    };
    // Nothing is recorded before the settings window begins to load.
    EXPECT_EQ(indexOf(QStringLiteral("FrmMain: Init General: Start")), -1);
    EXPECT_EQ(indexOf(QStringLiteral("----- Library: Init: General -----")), -1);
    EXPECT_EQ(indexOf(QStringLiteral("----- Init: InitGeneralSite -----")), -1);
    const int open = indexOf(QStringLiteral("----- Library: Pervasive: Open -----"));
    const int end = indexOf(QStringLiteral("FrmMain: Init General: End"));
    const int fin = indexOf(QStringLiteral("----- Library: Init: Fin -----"));
    EXPECT_GE(open, 0);
    EXPECT_GT(end, open);
    EXPECT_GT(fin, end);

    int duration = -1;
    const QRegularExpression re(QStringLiteral("----- Init: Duration: (\\d+) ms$"));
    for (int i = 0; i < lines.size(); ++i) {
        const auto m = re.match(lines.at(i));
        if (!m.hasMatch())
            continue;
        duration = i;
        ASSERT_GT(i, 0);
        ASSERT_LT(i + 1, lines.size());
        const QString text = m.captured(0);
        EXPECT_TRUE(lines.at(i - 1).endsWith(QString(text.size(), QLatin1Char('='))));
        EXPECT_TRUE(lines.at(i + 1).endsWith(QString(text.size(), QLatin1Char('='))));
        std::cout << "[ startup  ] Init: Duration: " << m.captured(1).toStdString() << " ms\n";
    }
    EXPECT_GT(duration, fin);
}

TEST_F(Demarrage, StepCaptionsComeInTheirOrder)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    QStringList expected = {
        "Library: Init: General",
        "Library: Init: InitGeneralSysteme",
        "Init: InitGeneralPath",
        "Init: InitGeneralSite",
        "Library: Init: Setup",
        "Library: Frm_Main: Loading",
        "Library: Pervasive: Open",
        "Library: Pervasive: Settings",
        "Library: Init: Bases",
        "Library: Equivalences",
        "Library: Init: Create Object",
        "Library: Setup: Init: Nomenclature",
        "Library: Init: Display",
        "Library: Init: Detail Data",
        "Library: Init: Adv: Breaks",
        "Library: Init: TreeView: Cat",
        "Library: Init: TreeView: Suj",
        "Library: Init: Tableur: Cat/Suj",
        "Library: Init: TV: Catégories",
        "Library: Init: TV: Banques",
        "Library: Init: Tableur: Mus: Start",
    };
    const qsizetype premierOnglet = expected.size();
    // One caption per music tab by its title; the week of clocks brings the three other
    // week grids with it.
    const QString mus = QStringLiteral("Library: Init: Tableur: Mus: ");
    for (int16_t t = 0; t <= 29; ++t) {
        expected << mus + vl::music::LibOnglet(t) + QStringLiteral(": Start");
        if (t == 4)
            expected << mus + QStringLiteral("Stratégie") << mus + QStringLiteral("Tranche")
                     << mus + QStringLiteral("Optimisation");
    }
    expected << mus + QStringLiteral("End") << QStringLiteral("Library: Init: Tableur: Pub: Start")
             << QStringLiteral("Library: Init: Tableur: Pub: End") << QStringLiteral("Library: Init: Fin");
    EXPECT_EQ(expected.at(premierOnglet), QStringLiteral("Library: Init: Tableur: Mus: Morceau: Start"));
    EXPECT_TRUE(expected.contains(QStringLiteral("Library: Init: Tableur: Mus: Semaine: Horloge: Start")));
    EXPECT_EQ(Frm_Main_Evenements::instance().etapesAnnoncees(), expected);
    // The declared steps announce in the same order (the per-tab captions come from
    // inside the grid step).
    QStringList declared;
    for (const auto& e : Frm_Main_Evenements::etapesInitGeneral())
        if (!e.caption.isEmpty())
            declared << e.caption;
    for (const auto& e : Frm_Main_Evenements::etapesChargement())
        if (!e.caption.isEmpty())
            declared << e.caption;
    int at = 0;
    for (const QString& c : declared) {
        at = static_cast<int>(expected.indexOf(c, at));
        EXPECT_GE(at, 0) << c.toStdString();
    }

    // Every grid of both tabs has its sheets: songs by nature, weeks by day type.
    auto& grilles = vl::grids::Grilles::instance();
    EXPECT_EQ(grilles.fpSpreadMusique(0).SheetCount(), 4);
    for (int t : {4, 26, 27, 28})
        EXPECT_EQ(grilles.fpSpreadMusique(t).SheetCount(), 16) << t;
    EXPECT_GT(grilles.fpSpreadMusique(1).MaxCols(), 0);
    EXPECT_GT(grilles.fpSpreadPublicite(0).MaxCols(), 0);
    // The conversion queue: files to convert, converted, in error.
    vl::spread::Spread& conversion = grilles.fpSpreadConversion();
    ASSERT_EQ(conversion.SheetCount(), 3);
    conversion.setSheet(3);
    EXPECT_EQ(conversion.SheetName(), QStringLiteral("Erreurs de conversion"));
    EXPECT_EQ(conversion.MaxCols(), 21);
}

TEST_F(Demarrage, CartridgePanelAndCartridgesOfTheLastRunComeBack)
{
    ASSERT_NO_FATAL_FAILURE(makeSite());
    const QString s = fichierSettings();
    // A song that is no longer in the base: its cartridge is emptied and forgotten.
    vl::core::EcritureIni(s, "Cartouchier", "SongId_2", " ABSENT01 ");
    // The cartridge panel was on.
    vl::core::EcritureIni(s, "Cartouchier", "Actif", "1");
    vl::core::PbSDossierSettings.clear();
    vl::ini::clearCache();

    Frm_Main_Evenements::instance().Form_Initialize();
    Frm_Main_Evenements::instance().Load();
    EXPECT_TRUE(Frm_Main_Evenements::instance().IsLoaded());
    EXPECT_EQ(readIni(s, "Cartouchier", "SongId_2"), QStringLiteral("*"));
    EXPECT_TRUE(Frm_MainBis_Evenements::instance().LabelCartSongId(2).Caption().isEmpty());
    // A cartridge left empty is not touched.
    EXPECT_EQ(readIni(s, "Cartouchier", "SongId_3"), QStringLiteral("<none>"));
    EXPECT_TRUE(ControlesPages::instance().MnuSonCartoucheur().Checked());
    EXPECT_EQ(readIni(s, "Cartouchier", "Actif"), QStringLiteral("1"));
    ControlesPages::instance().MnuSonCartoucheur().setChecked(false);
}

TEST_F(Demarrage, SettingsOfTheLastRunAreRestored)
{
    ASSERT_NO_FATAL_FAILURE(makeSite());
    const QString s = fichierSettings();
    using vl::core::EcritureIni;
    EcritureIni(s, "DuplicationMorceau", "BN", "0");
    EcritureIni(s, "DuplicationArtiste", "Image", "0");
    EcritureIni(s, "Morceau", "MasquerPointeurs", "1");
    EcritureIni(s, "StationsAll", "Horloge", "1");
    EcritureIni(s, "PubCampagnes", "VisuNbre", "1");
    EcritureIni(s, "PG", "CoeffLargeur", "2");
    // A short first key is padded with "0"; the second key begins at category 255.
    EcritureIni(s, "PG", "Expanded_Morceau", "101");
    EcritureIni(s, "PG", "Expanded_Morceau_2", "1");
    EcritureIni(s, "Comportement", "LastStation", "1");
    EcritureIni(s, "Stations", "Last", "7"); // beyond the one station: ignored, silently
    const QString pos = vl::core::NomFichierSettings("_Positions", ".Ini", "VL3_Library");
    EcritureIni(pos, "FrmPos", "Frm_Main_WindowState", "0");
    EcritureIni(pos, "FrmPos", "Frm_Main_Width", "9000");
    EcritureIni(pos, "FrmPos", "Frm_Main_Height", "99999");
    vl::core::PbSDossierSettings.clear();
    vl::ini::clearCache();

    Frm_Main_Evenements::instance().Form_Initialize();
    Frm_Main_Evenements::instance().Load();
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    EXPECT_TRUE(PbTDuplicationMorceau.Image);
    EXPECT_FALSE(PbTDuplicationMorceau.BN);
    EXPECT_FALSE(PbTDuplicationArtiste.Image);
    EXPECT_TRUE(main.Mnu("MnuMorMasquerSonMorceau")->Checked());
    EXPECT_FALSE(main.Mnu("MnuPointeurs")->Visible());
    EXPECT_FALSE(main.Mnu("MnuEcouteMain")->Visible());
    EXPECT_FALSE(ControlesPages::instance().SftTabsMusMorceau.TabVisible(0));
    EXPECT_EQ(ControlesPages::instance().SftTabsMusMorceau.Current(), 1);
    EXPECT_TRUE(main.Mnu("MnuHorSaveAllStations")->Checked());
    EXPECT_FALSE(main.Mnu("MnuMorSaveAllStations")->Checked());
    EXPECT_TRUE(main.Mnu("MnuPodLoadPicture")->Checked());
    EXPECT_TRUE(main.Mnu("MnuCampagnes", 1).Checked());
    EXPECT_TRUE(main.Mnu("MnuCampagnes", 0).Checked());
    EXPECT_EQ(PbICoeffLargeur, 2);
    // Every tab with a sheet set it up with the common look, its caption column at a quarter
    // of its width; the week of clocks has none.
    ControlesPages& pages = ControlesPages::instance();
    for (auto* feuilles : {&pages.PropertyGridMus, &pages.PropertyGridMusDetail, &pages.PropertyGridPub,
                           &pages.PropertyGridPubDetail})
        for (vl::propertygrid::PropertyGrid& g : *feuilles) {
            const bool feuille = g.Index() != 4 || feuilles != &pages.PropertyGridMus;
            EXPECT_DOUBLE_EQ(g.SplitterPos(), feuille ? 0.25 : 0.5) << g.Name().toStdString() << g.Index();
            EXPECT_EQ(g.HelpVisible(), !feuille) << g.Name().toStdString() << g.Index();
            EXPECT_EQ(g.LineColor(), feuille ? 12490355 : int32_t(0x8000000F)) << g.Name().toStdString();
        }
    EXPECT_TRUE(PbBExpandedMorceau[0]);
    EXPECT_FALSE(PbBExpandedMorceau[1]);
    EXPECT_TRUE(PbBExpandedMorceau[2]);
    EXPECT_FALSE(PbBExpandedMorceau[3]);
    EXPECT_TRUE(PbBExpandedMorceau[254]);
    EXPECT_EQ(main.ComboRecherche(2).ListIndex(), 0);
    EXPECT_EQ(main.WindowState(), vl::ui::vbNormal);
    EXPECT_EQ(main.Width(), 9000);
    EXPECT_EQ(main.Height(), vl::ui::Screen::Height());
}

TEST_F(Demarrage, SoundPanelPlayerFiltersAndLookOfTheLastRunComeBack)
{
    ASSERT_NO_FATAL_FAILURE(makeSite());
    const QString s = fichierSettings();
    using vl::core::EcritureIni;
    EcritureIni(s, "Frm_Main_ES", "Chargee", "1");
    EcritureIni(s, "Filtres", "Morceaux", "1");
    EcritureIni(s, "Filtres", "Sons", "0");
    EcritureIni(s, "Filtres", "MasquerMorceauxStationNonActive", "1");
    EcritureIni("C:\\Velmora\\Config\\VL3_TypeSon.ini", "TypeSon", "Idx", "2");
    vl::core::PbSDossierSettings.clear();
    vl::ini::clearCache();
    // The look hides the "Exclusion" list and gives the command bars its colour.
    vl::grids::ReglagesLook& look = vl::grids::reglagesLook();
    const vl::grids::ReglagesLook avant = look;
    look.CheckMusTabVisible[5] = false;
    look.ColorPickerFond16 = 0x123456;

    Frm_Main_Evenements::instance().Form_Initialize();
    Frm_Main_Evenements::instance().Load();
    look = avant;
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    ControlesPages& c = ControlesPages::instance();

    // The simple editor and the default sound type.
    EXPECT_TRUE(PbBEditeurSimple);
    EXPECT_TRUE(main.Mnu("MnuEditeur", 1).Checked());
    EXPECT_FALSE(main.Mnu("MnuEditeur", 0).Checked());
    EXPECT_TRUE(main.Mnu("MnuTypeSon", 2).Checked());
    EXPECT_FALSE(main.Mnu("MnuTypeSon", 0).Checked());
    EXPECT_EQ(vl::core::DefaultExtension(QStringLiteral("JIN00001")), QStringLiteral(".wav"));
    EXPECT_FALSE(main.Mnu("MnuTypeSonConvert")->Enabled());
    PbBEditeurSimple = false;
    // The player's item, on by default.
    EXPECT_TRUE(main.Mnu("Mnu01Player")->Checked());
    EXPECT_EQ(readIni(s, "FrmPlayer", "Actif"), QStringLiteral("1"));
    // The song lists' filters, through the menu window.
    vl::menus::FrmMenu& menus = vl::menus::FrmMenu::instance();
    EXPECT_TRUE(menus.Mnu("Mnu15AfficherMorceauxArtiste")->Checked());
    EXPECT_TRUE(menus.Mnu("Mnu16AfficherMorceaux")->Checked());
    EXPECT_TRUE(vl::music::PbBAfficherMorceauxArtiste);
    EXPECT_TRUE(vl::music::PbBAfficherMorceaux);
    EXPECT_FALSE(menus.Mnu("Mnu13AfficherDataSons")->Checked());
    EXPECT_TRUE(menus.Mnu("Mnu13Masquer", 0).Checked());
    EXPECT_FALSE(menus.Mnu("Mnu13Masquer", 1).Checked());
    EXPECT_EQ(vl::menus::PbIFiltreNature, 1);
    EXPECT_EQ(vl::menus::PbIFiltreSons, 0);
    EXPECT_EQ(vl::menus::PbIPasSpots, 1);
    // The look: hidden sub-tab, command bars, and the tab controls drawn by style 15.
    EXPECT_FALSE(main.SftTabsMusique.TabVisible(5));
    EXPECT_TRUE(main.SftTabsMusique.TabVisible(6));
    EXPECT_EQ(c.PictureButtonsPubCSSD.BackColor(), 0x123456);
    EXPECT_EQ(c.PictureButtonsMusCSSDDetail.BorderStyle(), 1);
    EXPECT_EQ(c.CommandButtonMusCSSD(2).BackColor(), 0x123456);
    EXPECT_EQ(vl::core::PbLLookStyle, 15);
    EXPECT_FALSE(main.SftTabsMain.UseThemes());
    EXPECT_TRUE(main.SftTabsMain.BoldActive());
    main.SftTabsMusique.setTabVisible(5, true);
    // The nomenclature window waits hidden; the editor's clipboard sound has its place.
    EXPECT_TRUE(vl::advertising::FrmPubNomenclature::instance().IsLoaded());
    EXPECT_FALSE(vl::advertising::FrmPubNomenclature::instance().isVisible());
    EXPECT_EQ(vl::sound::PbSFichierChuteCut,
              QStringLiteral("C:\\Velmora\\Local\\VL3_Library\\Chute_Cut_VL3_Library.mp2"));
    EXPECT_TRUE(vl::sound::SonEnEdition.Code.isEmpty());

    // The wheel pressed over the editor's waveform reaches the sound panel, in twips.
    ASSERT_TRUE(PvEventMouseWheelEditeur);
    std::vector<std::pair<float, float>> pressions;
    PvEventMouseWheelEditeur->MouseDown = [&](int bouton, int, float x, float y) {
        EXPECT_EQ(bouton, 4);
        pressions.emplace_back(x, y);
    };
    QWidget* onde = c.PictureBMPTravail.widget();
    for (Qt::MouseButton b : {Qt::MiddleButton, Qt::LeftButton}) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(10, 4), onde->mapToGlobal(QPointF(10, 4)), b, b,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(onde, &e);
    }
    EXPECT_EQ(pressions, (std::vector<std::pair<float, float>>{{150.0f, 60.0f}}));
}

// The main window after start-up with its sheets in place, saved as pictures for a person
// to look at: the song sheet with a few items a builder of this test writes, the campaign
// and promotion sheets as start-up leaves them.
TEST_F(Demarrage, PictureOfTheSheetsInPlaceWhenAsked)
{
    const QString dossier = qEnvironmentVariable("VL_SHEET_SHOTS");
    if (dossier.isEmpty())
        GTEST_SKIP() << "VL_SHEET_SHOTS not set";
    QDir().mkpath(dossier);
    namespace pg = vl::propertygrid;
    const vl::grids::SheetBuilder avant = vl::grids::setMusicSheetBuilder(0, [] {
        pg::PropertyGrid& g = ControlesPages::instance().PropertyGridMus(0);
        vl::grids::SheetRebuild cadre(g);
        pg::PropertyItem& general = g.AddCategory(QStringLiteral("Général"));
        general.AddChildItem(pg::ItemString, QStringLiteral("Code"), QStringLiteral("00000001"))
            .setReadOnly(true);
        general.AddChildItem(pg::ItemString, QStringLiteral("Titre"), QStringLiteral("Titre du morceau"));
        general.AddChildItem(pg::ItemNumber, QStringLiteral("Année"), 1984);
        general.AddChildItem(pg::ItemBool, QStringLiteral("Actif"), true);
        general.setExpanded(true);
        g.AddCategory(QStringLiteral("Validité"))
            .AddChildItem(pg::ItemDate, QStringLiteral("Début"), QDate(2024, 1, 1));
        g.Category(1).setExpanded(true);
    });
    ASSERT_NO_FATAL_FAILURE(startUp());
    vl::grids::setMusicSheetBuilder(0, avant);
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    main.Move(0, 0, vl::ui::Screen::Width(), vl::ui::Screen::Height() - 600);
    const struct {
        int onglet;
        int sousOnglet;
        const char* nom;
    } vues[] = {{0, 0, "pg-main-music"}, {1, 0, "pg-main-advertising"}, {1, 5, "pg-main-promotion"}};
    for (const auto& v : vues) {
        main.SftTabsMain.setCurrent(v.onglet);
        (v.onglet == 0 ? main.SftTabsMusique : main.SftTabsPublicite).setCurrent(v.sousOnglet);
        vl::mainwindow::ResizeCurrentOngletMain(0, 0, QStringLiteral("DemarrageTest"));
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        ASSERT_TRUE(
            main.grab().save(dossier + QLatin1Char('/') + QLatin1String(v.nom) + QStringLiteral(".png")));
    }
}

struct PrerequisCase {
    const char* name;
    bool first;
    bool second;
    const char* version;
    int answer;
};

void PrintTo(const PrerequisCase& c, std::ostream* os)
{
    *os << c.name;
}

class ComposantsManquants : public MainWindowRun, public ::testing::WithParamInterface<PrerequisCase> {};

TEST_P(ComposantsManquants, NameTheVersionToInstallAndStop)
{
    const PrerequisCase c = GetParam();
    auto saved = prerequis();
    prerequis()[0].present = [&] { return c.first; };
    prerequis()[1].present = [&] { return c.second; };
    vl::clock::FakeClock clock;
    vl::clock::ScopedClock scoped(clock);
    user_.expectMsgBox(QString::fromLatin1(c.version), vl::interaction::vbOK);
    user_.expectMsgBox(QStringLiteral("Voulez-vous télécharger le fichier et faire l'installation ?"),
                       c.answer);
    if (c.answer == vl::interaction::vbYes) {
        user_.expectOpenUrl(QStringLiteral("/VL/Releases/VL_34/Setup_VL3_Composants_V34.exe"));
    }

    // The window object exists already in this process: its creation runs again here.
    Frm_Main_Evenements::instance().Form_Initialize();
    Frm_Main_Evenements::instance().Load();
    prerequis() = saved;

    EXPECT_TRUE(PbBComposantsManquants);
    EXPECT_TRUE(termination_.asked());
    EXPECT_FALSE(Frm_Main_Evenements::instance().IsLoaded());
    EXPECT_FALSE(vl::core::PbBFrmMainCharge);
    // Nothing of the start-up ran: no site, no settings window, no database.
    EXPECT_TRUE(vl::core::PbSDossierProgramme.isEmpty());
    EXPECT_EQ(vl::ui::Forms::find(QStringLiteral("FrmSetup")), nullptr);
    EXPECT_FALSE(vl::core::PbBFichierOuvert[0][1][1]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposantsManquants,
    ::testing::Values(
        PrerequisCase{"FirstMissing", false, true, "version 3.48 des", vl::interaction::vbNo},
        PrerequisCase{"BothMissingDownload", false, false, "version 3.48 des", vl::interaction::vbYes},
        PrerequisCase{"SecondMissing", true, false, "version 3.49.000 des", vl::interaction::vbNo}),
    [](const ::testing::TestParamInfo<PrerequisCase>& i) { return std::string(i.param.name); });

struct LigneCase {
    const char* name;
    const char* ligne;
    int instance;
};

void PrintTo(const LigneCase& c, std::ostream* os)
{
    *os << c.name;
}

class LigneDeCommande : public MainWindowRun, public ::testing::WithParamInterface<LigneCase> {};

TEST_P(LigneDeCommande, GivesTheInstanceNumber)
{
    vl::clock::FakeClock clock;
    vl::clock::ScopedClock scoped(clock);
    const uint64_t before = clock.tickMs();
    AnalyseChaineCommand(QString::fromLatin1(GetParam().ligne));
    EXPECT_EQ(PbINoInstance, GetParam().instance);
    if (QString::fromLatin1(GetParam().ligne).contains(QStringLiteral("/wait=3000"), Qt::CaseInsensitive)) {
        EXPECT_GT(clock.tickMs() - before, 3000u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LigneDeCommande,
                         ::testing::Values(LigneCase{"Instance", "/Instance=3", 3},
                                           LigneCase{"ShortAboveTen", "/i=12 /IP=10.0.0.5", 10},
                                           LigneCase{"ZeroBecomesOne", "/I=0", 1},
                                           LigneCase{"LongFormWins", "/INSTANCE=4x /I=7", 4},
                                           LigneCase{"WaitOnly", "/Wait=3000", 0},
                                           LigneCase{"AddressOnly", "/IP=192.168.1.2", 0}),
                         [](const ::testing::TestParamInfo<LigneCase>& i) {
                             return std::string(i.param.name);
                         });

} // namespace
