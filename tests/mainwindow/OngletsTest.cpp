#include "MainWindowTestSupport.h"

#include "core/Lib_Public_Trace.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Systeme_Info.h"
#include "core/forms/Grilles.h"
#include "mainwindow/FrmAbout.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "platform/ui/Screen.h"
#include "sound/transport/Lib_Transport.h"

#include <QApplication>
#include <QEvent>

using namespace vl::mainwindow;
using vl::interaction::vbNo;
using vl::interaction::vbYes;
using vl::test::MainWindowRun;

namespace {

// The window after a start-up on the default site: tabs, buttons and menus as the user
// finds them.
class Onglets : public MainWindowRun {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startUp());
        // The size of a station's screen, whatever the test display is.
        main.setWindowState(vl::ui::vbNormal);
        main.Move(0, 0, 28800, 16200);
        // Each test begins with no incident waiting.
        for (int i = 0; i < main.ListeIncidentsCount(); ++i)
            main.ListeIncidents(i).clear();
        main.SftTabsMain.setTabVisible(2, false);
        main.AcquitterIncident();
        Frm_MainBis_Evenements::instance().TimerFlash.setEnabled(false);
    }
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
};

struct BoutonsCase {
    int principal;
    int sousOnglet;
    bool afficher;
    bool supprimer;
};

TEST_F(Onglets, ListCommandsFollowTheCurrentTab)
{
    const BoutonsCase cases[] = {
        {0, 0, true, true},  {0, 1, true, true},    {0, 2, true, false}, {0, 4, true, false},
        {0, 25, true, true}, {1, 0, true, true},    {1, 6, true, true},  {1, 7, true, false},
        {1, 8, true, false}, {2, -1, false, false},
    };
    // The incidents tab shows once an incident is logged.
    vl::core::TraceLog(0, -1, -1, QStringLiteral("Err: test incident"), true);
    ASSERT_TRUE(main.SftTabsMain.TabVisible(2));
    for (const BoutonsCase& c : cases) {
        main.SftTabsMain.setCurrent(c.principal);
        if (c.principal == 0)
            main.SftTabsMusique.setCurrent(c.sousOnglet);
        else if (c.principal == 1)
            main.SftTabsPublicite.setCurrent(c.sousOnglet);
        main.TestBoutonsVisibles();
        SCOPED_TRACE(testing::Message() << "tab " << c.principal << "/" << c.sousOnglet);
        EXPECT_EQ(main.PushButtonMenu(0).Enabled(), c.afficher);
        EXPECT_EQ(main.PushButtonMenu(1).Enabled(), c.supprimer);
        EXPECT_EQ(main.Mnu("MnuDonnees", 0).Enabled(), c.afficher);
        EXPECT_EQ(main.Mnu("MnuDonnees", 1).Enabled(), c.supprimer);
    }
}

TEST_F(Onglets, EachMainTabShowsOnlyItsOwnMenus)
{
    main.Mnu02Onglet_Click(1);
    EXPECT_EQ(main.SftTabsMain.Current(), 1);
    EXPECT_FALSE(main.Mnu("MnuMorMain")->Visible());
    EXPECT_FALSE(main.Mnu("MnuAutoPromoMain")->Visible());
    EXPECT_TRUE(main.Mnu("MnuCampagnesMain")->Visible());
    EXPECT_FALSE(main.PushButtonMenu(2).Enabled());
    main.Mnu02Onglet_Click(0);
    EXPECT_TRUE(main.Mnu("MnuMorMain")->Visible());
    EXPECT_FALSE(main.Mnu("MnuCampagnesMain")->Visible());
    EXPECT_FALSE(main.Mnu("MnuCertificatMain")->Visible());
}

TEST_F(Onglets, NextAndPreviousTabWrapAroundAndDoNothingOnIncidents)
{
    main.SftTabsMusique.setCurrent(25);
    main.Mnu02OngletSuivant_Click(0);
    EXPECT_EQ(main.SftTabsMusique.Current(), 0);
    main.Mnu02OngletSuivant_Click(1);
    EXPECT_EQ(main.SftTabsMusique.Current(), 25);
    main.Mnu02OngletSuivant_Click(1);
    EXPECT_EQ(main.SftTabsMusique.Current(), 24);

    main.Mnu02Onglet_Click(1);
    main.SftTabsPublicite.setCurrent(0);
    main.Mnu02OngletSuivant_Click(1);
    EXPECT_EQ(main.SftTabsPublicite.Current(), 8);
    main.Mnu02OngletSuivant_Click(0);
    EXPECT_EQ(main.SftTabsPublicite.Current(), 0);

    vl::core::TraceLog(0, -1, -1, QStringLiteral("Err: test incident"), true);
    main.SftTabsMain.setCurrent(2);
    main.Mnu02OngletSuivant_Click(0);
    EXPECT_EQ(main.SftTabsPublicite.Current(), 0);
    EXPECT_EQ(main.SftTabsMusique.Current(), 24);
}

TEST_F(Onglets, IncidentRaisesTheTabAndThePurgeAcknowledgesIt)
{
    const QString plain = QStringLiteral("Velmora: Library - ") + vl::core::VersionApplication();
    ASSERT_FALSE(main.SftTabsMain.TabVisible(2));
    vl::core::TraceLog(0, -1, -1, QStringLiteral("Err: disk full"), true);
    EXPECT_TRUE(main.SftTabsMain.TabVisible(2));
    EXPECT_EQ(main.Caption(), QStringLiteral("Err: ") + plain);
    EXPECT_TRUE(Frm_MainBis_Evenements::instance().TimerFlash.Enabled());

    // No keeps everything as it was.
    user_.expectMsgBox(QStringLiteral("Voulez-vous purger la liste des incidents ?"), vbNo);
    main.CommandIncidentsPurge(0).raiseClick();
    EXPECT_EQ(main.ListeIncidents(0).size(), 1);
    EXPECT_TRUE(main.SftTabsMain.TabVisible(2));
    EXPECT_TRUE(Frm_MainBis_Evenements::instance().TimerFlash.Enabled());

    // Showing the tab stops the flashing and puts the plain caption back.
    main.SftTabsMain.setCurrent(2);
    EXPECT_EQ(main.Caption(), plain);
    EXPECT_FALSE(Frm_MainBis_Evenements::instance().TimerFlash.Enabled());
    EXPECT_EQ(main.ListeIncidentsListe(0).ListCount(), 1);

    user_.expectMsgBox(QStringLiteral("Voulez-vous purger la liste des incidents ?"), vbYes);
    // What the purge leaves when it last hands over to another tab (hiding the current
    // incidents tab moves on first; the music tab's own layout may log new incidents
    // afterwards).
    struct Etat {
        int lignes, affichees, courant;
        bool ongletVisible, flash;
        QString caption;
    };
    std::optional<Etat> vu;
    const auto handler = main.SftTabsMain.Switched;
    main.SftTabsMain.Switched = [&] {
        vu = Etat{static_cast<int>(main.ListeIncidents(0).size()),
                  main.ListeIncidentsListe(0).ListCount(),
                  main.SftTabsMain.Current(),
                  main.SftTabsMain.TabVisible(2),
                  Frm_MainBis_Evenements::instance().TimerFlash.Enabled(),
                  main.Caption()};
        handler();
    };
    main.CommandIncidentsPurge(0).raiseClick();
    main.SftTabsMain.Switched = handler;
    ASSERT_TRUE(vu.has_value());
    EXPECT_EQ(vu->lignes, 0);
    EXPECT_EQ(vu->affichees, 0);
    EXPECT_EQ(vu->courant, 0);
    EXPECT_FALSE(vu->ongletVisible);
    EXPECT_FALSE(vu->flash);
    EXPECT_EQ(vu->caption, plain);
}

TEST_F(Onglets, SearchTextIsRememberedPerSubTab)
{
    main.SftTabsMusique.setCurrent(0);
    main.TexteRecherche.setText(QStringLiteral("abc"));
    main.SftTabsMusique.setCurrent(1);
    main.TexteRecherche.setText(QStringLiteral("x"));
    EXPECT_EQ(PbTRecherche[0].TexteMusique, QStringLiteral("abc"));
    EXPECT_EQ(PbTRecherche[1].TexteMusique, QStringLiteral("x"));

    main.Mnu02Onglet_Click(1);
    main.SftTabsPublicite.setCurrent(3);
    main.TexteRecherche.setText(QStringLiteral("secteur"));
    EXPECT_EQ(PbTRecherche[3].TextePublicite, QStringLiteral("secteur"));
    EXPECT_TRUE(PbTRecherche[3].TexteMusique.isEmpty());
    // Coming back to the advertising tab puts its sub-tab's text back.
    main.Mnu02Onglet_Click(0);
    main.TexteRecherche.setText(QStringLiteral("autre"));
    main.Mnu02Onglet_Click(1);
    EXPECT_EQ(main.TexteRecherche.Text(), QStringLiteral("secteur"));

    // Typing on the incidents tab remembers nothing.
    vl::core::TraceLog(0, -1, -1, QStringLiteral("Err: test incident"), true);
    main.SftTabsMain.setCurrent(2);
    EXPECT_EQ(main.TexteRecherche.Text(), QStringLiteral("secteur"));
    main.TexteRecherche.setText(QStringLiteral("zzz"));
    for (const auto& r : PbTRecherche) {
        EXPECT_NE(r.TexteMusique, QStringLiteral("zzz"));
        EXPECT_NE(r.TextePublicite, QStringLiteral("zzz"));
    }
}

struct ResizeCase {
    double height;
    double width;
    int32_t cadre;
    double tabsHeight;
    double tabsWidth;
};

TEST_F(Onglets, ResizeSizesTheMainTabsAndNeverBelowZero)
{
    main.setWindowState(vl::ui::vbNormal);
    const double top = main.SftTabsMain.Top();
    const ResizeCase cases[] = {
        {9000, 12000, 0, 9000 - 780 - top + 30, 12000 - 150},
        {9000, 12000, 1, 9000 - 810 - top + 30, 12000 - 150},
        {600, 100, 0, 0, 0},
    };
    const int32_t cadre = vl::core::PbLLookCadreLarge;
    for (const ResizeCase& c : cases) {
        vl::core::PbLLookCadreLarge = c.cadre;
        main.Move(0, 0, c.width, c.height);
        main.Form_Resize();
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " frame " << c.cadre);
        EXPECT_EQ(main.SftTabsMain.Height(), c.tabsHeight);
        EXPECT_EQ(main.SftTabsMain.Width(), c.tabsWidth);
        EXPECT_EQ(main.SftTabsMain.Left(), 0);
        EXPECT_EQ(main.etatFenetreEnregistre(), vl::ui::vbNormal);
    }
    vl::core::PbLLookCadreLarge = cadre;

    // Each resize scrolls the song lists back to their first column; coming back from
    // minimised also brings every grid back to its first row.
    vl::spread::Spread& chansons = ControlesPages::instance().fpSpreadMusique(0).Grille();
    vl::spread::Spread& clients = ControlesPages::instance().fpSpreadPublicite(1).Grille();
    chansons.setLeftCol(3);
    clients.setLeftCol(2);
    main.Move(0, 0, 20000, 12000);
    main.Form_Resize();
    EXPECT_EQ(chansons.LeftCol(), 1);
    EXPECT_EQ(clients.LeftCol(), 2);
    vl::spread::Spread& pile = vl::grids::Grilles::instance().fpSpreadMusCatPile();
    vl::spread::Spread& passages = vl::grids::Grilles::instance().fpSpreadMusSujPassages();
    pile.setMaxRows(std::max(pile.MaxRows(), 40));
    pile.setTopRow(20);
    passages.setLeftCol(2);
    main.setWindowState(vl::ui::vbMinimized);
    main.Form_Resize();
    EXPECT_EQ(main.etatFenetreEnregistre(), vl::ui::vbMinimized);
    EXPECT_EQ(clients.LeftCol(), 2);
    main.setWindowState(vl::ui::vbNormal);
    main.Form_Resize();
    EXPECT_EQ(clients.LeftCol(), 1);
    // The grids of the category and subject windows laid over the main window too.
    EXPECT_EQ(pile.TopRow(), 1);
    EXPECT_EQ(passages.LeftCol(), 1);
    EXPECT_EQ(main.etatFenetreEnregistre(), vl::ui::vbNormal);

    // A resize while quitting or closing changes nothing.
    const double before = main.SftTabsMain.Width();
    for (bool* flag : {&PbBQuitter, &PbBFermetureLancee}) {
        *flag = true;
        main.Move(0, 0, 14000, 9000);
        main.Form_Resize();
        EXPECT_EQ(main.SftTabsMain.Width(), before);
        *flag = false;
    }
}

TEST_F(Onglets, MenuBarHoldsTheGeneralCommandsWithTheirShortcuts)
{
    const std::pair<const char*, const char*> shortcuts[] = {
        {"MnuQuitter", "Ctrl+Q"},
        {"Mnu01Print", "Ctrl+P"},
        {"Mnu01Export", "Ctrl+E"},
        {"Mnu01Options", "Ctrl+O"},
        {"Mnu01Log(0)", "Ctrl+F2"},
        {"MnuDonnees(0)", "Ctrl+F5"},
        {"MnuCSSD(1)", "Shift+Del"},
        {"Mnu02Onglet(1)", "Ctrl+Shift+F2"},
        {"Mnu02OngletSuivant(1)", "Shift+F6"},
    };
    for (const auto& [name, keys] : shortcuts) {
        vl::ui::Menu* m = main.Mnu(QString::fromLatin1(name));
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(m->Shortcut(), QKeySequence(QString::fromLatin1(keys))) << name;
    }
    EXPECT_EQ(main.Mnu("Mnu99APropos")->Caption(), QStringLiteral("A propos..."));
    EXPECT_EQ(main.Mnu("MnuDonnees", 1).Caption(), QStringLiteral("Supprimer dans la liste"));
    // The quit command from the menu asks the plain question.
    user_.expectMsgBox(QStringLiteral("Voulez-vous quitter le programme ?"), vbNo);
    main.Mnu("MnuQuitter")->raiseClick();
    EXPECT_TRUE(main.IsLoaded());
}

TEST_F(Onglets, AboutShowsTheVersionAndSystemInformationIsReportedMissing)
{
    main.Mnu("Mnu99APropos")->raiseClick();
    FrmAbout& about = FrmAbout::instance();
    EXPECT_TRUE(about.IsLoaded());
    EXPECT_EQ(about.lblVersion.Caption(), QStringLiteral("Version ") + vl::core::VersionApplication());
    EXPECT_EQ(about.Caption(), QStringLiteral("À propos de Velmora Library"));
    user_.expectMsgBox(QStringLiteral("Les informations système ne sont pas disponibles actuellement."),
                       vl::interaction::vbOK);
    about.cmdSysInfo.raiseClick();
    about.cmdOK.raiseClick();
    EXPECT_FALSE(about.IsLoaded());
}

TEST_F(Onglets, WaitWindowStaysOnTopCentredAtTheTopAndLoadsOnce)
{
    vl::core::FrmMsg& msg = vl::core::FrmMsg::instance();
    ASSERT_FALSE(vl::core::PbBFrmMsgCharge);
    vl::core::AfficherFrmMsg(-1, QStringLiteral("OngletsTest:Attente"));
    ASSERT_TRUE(vl::core::PbBFrmMsgCharge);
    msg.LabelMsgInit().setCaption(QStringLiteral("Library: Init: General"));
    // A second show leaves the same window, not loaded again.
    vl::core::AfficherFrmMsg(-1, QStringLiteral("OngletsTest:Attente"));
    EXPECT_EQ(msg.LabelMsgInit().Caption(), QStringLiteral("Library: Init: General"));
    EXPECT_TRUE(msg.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(msg.Top(), 0);
    EXPECT_EQ(msg.Left(), vl::ui::Screen::Width() / 2 - msg.Width() / 2);
    EXPECT_FALSE(msg.mask().isEmpty());
    EXPECT_EQ(msg.Caption(), QStringLiteral("Velmora"));
    ASSERT_EQ(msg.LabelPatientez.Count(), 2);
    EXPECT_EQ(msg.LabelPatientez(0).Caption(), QStringLiteral("Patientez S.V.P."));
    EXPECT_EQ(msg.LabelPatientez(1).Left() - msg.LabelPatientez(0).Left(), 45);
    EXPECT_EQ(msg.LabelPatientez(1).Top() - msg.LabelPatientez(0).Top(), 45);
    EXPECT_TRUE(msg.LabelPatientez(0).Font().bold());
    vl::core::AfficherFrmMsg(0, QStringLiteral("OngletsTest:Attente"));
    EXPECT_FALSE(vl::core::PbBFrmMsgCharge);
    EXPECT_FALSE(msg.IsLoaded());
}

TEST_F(Onglets, DebugWindowListFollowsItsSize)
{
    FrmDebugEcran& debug = FrmDebugEcran::instance();
    PbLHauteurTitre = 450;
    debug.Load();
    const std::pair<double, double> sizes[] = {{6000, 4500}, {100, 300}};
    for (const auto& [w, h] : sizes) {
        debug.Move(0, 0, w, h);
        debug.Form_Resize();
        EXPECT_EQ(debug.ListeDebug().Width(), std::max(w - 120, 0.0));
        EXPECT_EQ(debug.ListeDebug().Height(), std::max(h - 450, 0.0));
    }
    debug.Unload();
}

} // namespace

namespace {

struct ToucheCase {
    int key;
    int shift;
    bool shiftDown;
    bool ctrlDown;
    bool altDown;
};

TEST_F(Onglets, KeysRecordTheModifiersForTheWholeProgram)
{
    const ToucheCase cases[] = {
        {65, 1, true, false, false}, {66, 2, false, true, false},  {13, 4, false, false, true},
        {70, 7, true, true, true},   {70, 0, false, false, false},
    };
    for (const ToucheCase& c : cases) {
        int key = c.key;
        main.Form_KeyDown(key, c.shift);
        EXPECT_EQ(PbBShift, c.shiftDown) << c.key << "/" << c.shift;
        EXPECT_EQ(PbBCtrl, c.ctrlDown) << c.key << "/" << c.shift;
        EXPECT_EQ(PbBAlt, c.altDown) << c.key << "/" << c.shift;
        main.Form_KeyUp(key, 0);
        EXPECT_FALSE(PbBShift || PbBCtrl || PbBAlt);
    }
    // The space bar records the modifiers at most once every 100 ms.
    int space = 32;
    main.Form_KeyDown(space, 2);
    EXPECT_TRUE(PbBCtrl);
    main.Form_KeyDown(space, 0);
    EXPECT_TRUE(PbBCtrl);
    // Modifier keys alone never reach the keyboard procedure's work.
    for (int16_t k : {16, 17, 18, 44}) {
        main.GestionClavier(k, 1, QStringLiteral("FrmSetupLook:Form_KeyDown"));
        EXPECT_TRUE(PbBCtrl) << k;
    }
    main.GestionClavier(70, 1, QStringLiteral("FrmSetupLook:Form_KeyDown"));
    EXPECT_TRUE(PbBShift);
    EXPECT_FALSE(PbBCtrl);
}

} // namespace

namespace {

TEST_F(Onglets, OptionsShowsThenHidesTheSettingsWindowAndRevisionsOpenTheirPage)
{
    vl::settings::FrmSetup& setup = vl::settings::FrmSetup::instance();
    ASSERT_FALSE(setup.isVisible());
    main.Mnu("Mnu01Options")->raiseClick();
    EXPECT_TRUE(setup.isVisible());
    main.Mnu("Mnu01Options")->raiseClick();
    EXPECT_FALSE(setup.isVisible());
    EXPECT_TRUE(setup.IsLoaded());

    user_.expectOpenUrl(QStringLiteral("https://www.velmora.fr/VL/Releases/VL_34/Histo_Revisions/"
                                       "VL3_Library_Revisions.htm"));
    main.MnuWhatNews_Click(0);
    // "Changer d'utilisateur..." is there and does nothing.
    main.Mnu("Mnu01User")->raiseClick();
    EXPECT_TRUE(main.IsLoaded());
}

} // namespace

namespace {

// The space bar drives the cue-point editor's transport from the song list; a quarter of
// a second must pass between two transport actions from the keyboard.
class Clavier : public Onglets {
protected:
    void SetUp() override
    {
        Onglets::SetUp();
        vl::sound::resetTransport();
        main.SftTabsMain.setCurrent(0);
        main.SftTabsMusique.setCurrent(0);
        main.SftButtonMagneto(1).setValue(false);
        if (QWidget* w = QApplication::focusWidget())
            w->clearFocus();
        clock_.advance(1000);
        // The start-up's lines go to the file now, so that the test's own stay in memory.
        vl::core::TraceLogForce(QStringLiteral("Test"));
    }
    void space()
    {
        int key = 32;
        main.Form_KeyDown(key, 0);
    }
    int lines(const QString& text) const { return static_cast<int>(traceLines().filter(text).size()); }
    vl::clock::FakeClock clock_;
    vl::clock::ScopedClock scoped_{clock_};
};

TEST_F(Clavier, SpaceBarOnTheSongListPressesPlayThenStopsThePlayingSound)
{
    space();
    EXPECT_TRUE(main.SftButtonMagneto(1).Value());
    EXPECT_EQ(lines(QStringLiteral("Kyb: SpaceBar: False |Sub: Frm_Main:Form_KeyDown")), 1);
    EXPECT_EQ(
        lines(QStringLiteral("Kyb: KeySpace: Call Lib_Library.BtnMagnetophoneClick_01(PTX_IDX_BTN_PLAY)")),
        1);
    EXPECT_FALSE(vl::sound::PbBInSftButtonMagnetoMouseDown);
    EXPECT_GT(PbCyTpsActionMagneto, 0u);
    EXPECT_GT(PbCyTpsBoutonPlayEnfonce, 0u);

    // A second press within 250 ms does nothing more.
    clock_.advance(100);
    space();
    EXPECT_TRUE(main.SftButtonMagneto(1).Value());
    EXPECT_EQ(lines(QStringLiteral("Kyb: SpaceBar: ")), 1);

    // Later, with the sound playing, the space bar stops it.
    clock_.advance(300);
    PbBSonEnLecture = true;
    const int arrets = vl::sound::PbINbArretsTransport;
    space();
    EXPECT_EQ(vl::sound::PbINbArretsTransport, arrets + 1);
    EXPECT_EQ(vl::sound::PbSDernierAppelantTransport,
              QStringLiteral("Frm_Main:Form_KeyDown>Frm_Main:GestionClavier"));
    EXPECT_FALSE(PbBSonEnLecture);
    EXPECT_EQ(lines(QStringLiteral("Kyb: KeySpace: PTX_IDX_BTN_STOP: Start |Sub: "
                                   "Frm_Main:Form_KeyDown>Frm_Main:GestionClavier")),
              1);
    EXPECT_EQ(lines(QStringLiteral("Kyb: KeySpace: PTX_IDX_BTN_STOP: End")), 1);
}

TEST_F(Clavier, SpaceBarElsewhereOnlyRecordsTheModifiers)
{
    struct Ailleurs {
        int principal;
        int sousOnglet;
    };
    vl::core::TraceLog(0, -1, -1, QStringLiteral("Err: test incident"), true);
    for (const Ailleurs& a : {Ailleurs{0, 1}, Ailleurs{0, 3}, Ailleurs{1, 0}, Ailleurs{2, -1}}) {
        main.SftTabsMain.setCurrent(a.principal);
        if (a.principal == 0)
            main.SftTabsMusique.setCurrent(a.sousOnglet);
        clock_.advance(1000);
        int key = 32;
        main.Form_KeyDown(key, 4);
        SCOPED_TRACE(testing::Message() << a.principal << "/" << a.sousOnglet);
        EXPECT_TRUE(PbBAlt);
        EXPECT_FALSE(main.SftButtonMagneto(1).Value());
        EXPECT_EQ(lines(QStringLiteral("Kyb: SpaceBar: ")), 0);
    }
}

TEST_F(Clavier, OtherWindowsStopThePlayingSoundWhateverTheTab)
{
    main.SftTabsMain.setCurrent(1);
    // The key comes from a window whose focus is not in a text box.
    if (QWidget* w = QApplication::focusWidget())
        w->clearFocus();
    PbBSonEnLecture = true;
    const int arrets = vl::sound::PbINbArretsTransport;
    main.GestionClavier(32, 0, QStringLiteral("FrmSetupLook:Form_KeyDown"));
    EXPECT_EQ(vl::sound::PbINbArretsTransport, arrets + 1);
    EXPECT_EQ(vl::sound::PbSDernierAppelantTransport,
              QStringLiteral("FrmSetupLook:Form_KeyDown>Frm_Main:GestionClavier"));
    // Within 250 ms of the last key, nothing.
    PbBSonEnLecture = true;
    clock_.advance(200);
    main.GestionClavier(32, 0, QStringLiteral("FrmSetupLook:Form_KeyDown"));
    EXPECT_EQ(vl::sound::PbINbArretsTransport, arrets + 1);
    // With the focus in a text box, the space is typed there.
    clock_.advance(300);
    main.TexteRecherche.SetFocus();
    if (QApplication::focusWidget()) {
        main.GestionClavier(32, 0, QStringLiteral("FrmSetupLook:Form_KeyDown"));
        EXPECT_EQ(vl::sound::PbINbArretsTransport, arrets + 1);
    }
    // The play button is the main window's own: other windows do not invert it.
    EXPECT_FALSE(main.SftButtonMagneto(1).Value());
}

// Remembers how often a window was shown.
class Montre : public QObject {
public:
    int fois = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++fois;
        return QObject::eventFilter(o, e);
    }
};

TEST_F(Onglets, OnlyTheStationListReloadsAndOnlyOnceLoaded)
{
    Montre montre;
    vl::core::FrmMsg::instance().installEventFilter(&montre);
    // The field and match lists reload nothing.
    main.ComboRecherche(0).setListIndex(1);
    main.ComboRecherche(1).setListIndex(1);
    EXPECT_EQ(montre.fois, 0);
    // While the window loads, the station set by the start-up reloads nothing either.
    vl::core::PbBFrmMainCharge = false;
    main.ComboRecherche_Click(2);
    EXPECT_EQ(montre.fois, 0);
    vl::core::PbBFrmMainCharge = true;
    // A station chosen: the week grids and clocks reload under the wait window.
    main.ComboRecherche_Click(2);
    EXPECT_EQ(montre.fois, 1);
    EXPECT_FALSE(vl::core::PbBFrmMsgCharge);
    main.ComboRecherche_Click(2);
    EXPECT_EQ(montre.fois, 2);
    vl::core::FrmMsg::instance().removeEventFilter(&montre);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
}

} // namespace
