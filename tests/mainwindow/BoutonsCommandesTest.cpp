#include "MainWindowTestSupport.h"

#include "core/Globals.h"
#include "core/forms/FrmMenu.h"
#include "media/FrmVideo.h"

using namespace vl::mainwindow;
using vl::interaction::vbNo;
using vl::interaction::vbQuestion;
using vl::interaction::vbYes;
using vl::interaction::vbYesNo;
using vl::test::MainWindowRun;

namespace {

const QString kSupprimer = QStringLiteral("Voulez-vous supprimer les lignes cochées dans la liste ?");
const QString kStopper = QStringLiteral("Voulez-vous stopper la suppression en cours ?");

// The window after a start-up on the default site, its command buttons as the user
// finds them, on a clock that lets a test click while a deletion yields.
class BoutonsCommandes : public MainWindowRun {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startUp());
        vl::core::PbBStopSuppression = false;
    }
    void TearDown() override
    {
        if (vl::media::PbBFrmVideoChargee)
            vl::media::FrmVideo::instance().Unload();
    }
    void allerA(int principal, int sousOnglet)
    {
        main.SftTabsMain.setCurrent(principal);
        if (principal == 0)
            main.SftTabsMusique.setCurrent(sousOnglet);
        else if (principal == 1)
            main.SftTabsPublicite.setCurrent(sousOnglet);
    }
    vl::ui::Menu& menu(const char* nom, int index = -1)
    {
        auto& m = vl::menus::FrmMenu::instance();
        return index < 0 ? *m.Mnu(QString::fromLatin1(nom)) : m.Mnu(QString::fromLatin1(nom), index);
    }
    QStringList popups() const { return user_.transcript().filter(QStringLiteral("Popup ")); }

    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    vl::clock::FakeClock clock_;
    vl::clock::ScopedClock scopedClock_{clock_};
};

TEST_F(BoutonsCommandes, DeleteAnsweredNoLeavesEverythingAsItWas)
{
    vl::core::PbBStopSuppression = true; // kept from an earlier deletion
    user_.expectMsgBox(kSupprimer, vbNo, main.Caption(), vbYesNo | vbQuestion);
    const int avant = clock_.yields();

    main.PushButtonMenu_Click(1);

    EXPECT_EQ(main.PushButtonMenu(1).Caption(), QStringLiteral("Supprimer"));
    EXPECT_TRUE(main.PushButtonMenu(0).Enabled());
    EXPECT_TRUE(vl::core::PbBStopSuppression);
    EXPECT_FALSE(vl::core::PbBFrmMsgCharge);
    EXPECT_EQ(clock_.yields(), avant) << "no wait window was shown";
}

// While the deletion yields to the message loop the user clicks the button again and
// answers the stop question.
struct SuppressionCas {
    const char* nom;
    int principal;
    int sousOnglet;
    int reponseStop;
};

class Suppression : public BoutonsCommandes, public ::testing::WithParamInterface<SuppressionCas> {};

TEST_P(Suppression, TheButtonReadsStopperAndASecondClickOffersToStop)
{
    const SuppressionCas& c = GetParam();
    allerA(c.principal, c.sousOnglet);
    user_.expectMsgBox(kSupprimer, vbYes, main.Caption(), vbYesNo | vbQuestion);
    user_.expectMsgBox(kStopper, c.reponseStop, main.Caption(), vbYesNo | vbQuestion);
    vl::core::PbBStopSuppression = true; // cleared as the deletion starts
    struct Pendant {
        QString legende;
        bool afficher = true;
        bool arret = true;
        bool attente = false;
    } pendant;
    bool clique = false;
    clock_.onYield = [&] {
        if (clique)
            return;
        clique = true;
        pendant = {main.PushButtonMenu(1).Caption(), main.PushButtonMenu(0).Enabled(),
                   vl::core::PbBStopSuppression, vl::core::PbBFrmMsgCharge};
        main.PushButtonMenu_Click(1);
    };

    main.PushButtonMenu_Click(1);

    ASSERT_TRUE(clique) << "the deletion let events through";
    EXPECT_EQ(pendant.legende, QStringLiteral("Stopper"));
    EXPECT_FALSE(pendant.afficher) << "no search while a deletion runs";
    EXPECT_FALSE(pendant.arret);
    EXPECT_TRUE(pendant.attente) << "the wait window is up";
    // The answer stays until the next deletion; everything else is back.
    EXPECT_EQ(vl::core::PbBStopSuppression, c.reponseStop == vbYes);
    EXPECT_EQ(main.PushButtonMenu(1).Caption(), QStringLiteral("Supprimer"));
    EXPECT_TRUE(main.PushButtonMenu(0).Enabled());
    EXPECT_FALSE(vl::core::PbBSuppressionMusEnCours);
    EXPECT_FALSE(vl::core::PbBSuppressionPubEnCours);
    EXPECT_FALSE(vl::core::PbBSuppressionListeEnCours);
    EXPECT_FALSE(vl::core::PbBFrmMsgCharge);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cas, Suppression,
                         ::testing::Values(SuppressionCas{"SongsStopped", 0, 0, vbYes},
                                           SuppressionCas{"CampaignsGoOn", 1, 0, vbNo}),
                         [](const ::testing::TestParamInfo<SuppressionCas>& i) {
                             return std::string(i.param.nom);
                         });

// The filter button's menu by main tab and sub-tab; none where the list has no filters.
struct FiltreCas {
    int principal;
    int sousOnglet;
    const char* menu; // nullptr: no menu
};

TEST_F(BoutonsCommandes, TheFilterMenuFollowsTheCurrentList)
{
    const FiltreCas cas[] = {
        {0, 0, "Mnu13Main"}, {0, 1, "Mnu15Main"}, {0, 2, "Mnu13Main"}, {0, 3, "Mnu14Main"},
        {0, 4, nullptr},     {0, 5, "Mnu16Main"}, {0, 25, "Mnu16Main"}, {1, 0, "Mnu25Main"},
        {1, 5, "Mnu25Main"}, {1, 1, nullptr},     {1, 8, nullptr},
    };
    for (const FiltreCas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.principal << "/" << c.sousOnglet);
        allerA(c.principal, c.sousOnglet);
        const qsizetype avant = popups().size();
        if (c.menu)
            user_.expectPopup(QString::fromLatin1(c.menu), -1);
        main.PushButtonMenu_DropDown(2);
        const QStringList attendus =
            c.menu ? QStringList{QStringLiteral("Popup %1 -> -1").arg(c.menu)} : QStringList{};
        EXPECT_EQ(popups().mid(avant), attendus);
    }
}

TEST_F(BoutonsCommandes, TheSongFilterMenuLosesItsSoundTitleAndSearchEntriesOnTheCategoryList)
{
    const char* const propres[] = {"Mnu13Sep20", "Mnu13Sep40", "Mnu13Sep50", "Mnu13Sep60",
                                   "Mnu13AfficherDataSons", "Mnu13RechercheMC"};
    menu("Mnu13Nature", 3).setVisible(false); // set by the filters themselves: left alone
    for (const auto& [sousOnglet, visibles] : {std::pair{2, false}, std::pair{0, true}}) {
        SCOPED_TRACE(sousOnglet);
        allerA(0, sousOnglet);
        user_.expectPopup(QStringLiteral("Mnu13Main"), -1);
        main.PushButtonMenu_DropDown(2);
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(menu("Mnu13FiltreSons", i).Visible(), visibles) << i;
            EXPECT_EQ(menu("Mnu13TV", i).Visible(), visibles) << i;
        }
        for (const char* n : propres)
            EXPECT_EQ(menu(n).Visible(), visibles) << n;
        EXPECT_TRUE(menu("Mnu13Masquer", 0).Visible());
        EXPECT_TRUE(menu("Mnu13FiltreSSCategorieMain").Visible());
        EXPECT_TRUE(menu("Mnu13Sep80").Visible());
        EXPECT_FALSE(menu("Mnu13Nature", 3).Visible());
    }
    menu("Mnu13Nature", 3).setVisible(true);
}

TEST_F(BoutonsCommandes, StationScopeOnTheFirstFourMusicListsAndWebDataEverywhere)
{
    const std::pair<int, int> gerer[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    const std::pair<int, int> sansMenu[] = {{0, 4}, {0, 5}, {1, 0}};
    for (const auto& [principal, sousOnglet] : gerer) {
        allerA(principal, sousOnglet);
        user_.expectPopup(QStringLiteral("Mnu26Main"), -1);
        main.PushButtonMenu_DropDown(3);
    }
    for (const auto& [principal, sousOnglet] : sansMenu) {
        allerA(principal, sousOnglet);
        main.PushButtonMenu_DropDown(3);
    }
    EXPECT_EQ(popups().size(), 4);
    for (const auto& [principal, sousOnglet] : {std::pair{0, 4}, std::pair{1, 7}}) {
        allerA(principal, sousOnglet);
        user_.expectPopup(QStringLiteral("Mnu38Main"), -1);
        main.PushButtonMenu_DropDown(5);
    }
    EXPECT_EQ(popups().size(), 6);
    // Menus of the other buttons: none.
    for (int i : {0, 1, 4, 6, 7})
        main.PushButtonMenu_DropDown(i);
    EXPECT_EQ(popups().size(), 6);
}

TEST_F(BoutonsCommandes, AClickOnTheFaceOrTheArrowOpensTheSameMenu)
{
    allerA(0, 1);
    for (int i : {2, 3, 5}) {
        SCOPED_TRACE(i);
        const QString nom = i == 2 ? QStringLiteral("Mnu15Main")
                                   : i == 3 ? QStringLiteral("Mnu26Main") : QStringLiteral("Mnu38Main");
        user_.expectPopup(nom, -1);
        user_.expectPopup(nom, -1);
        main.PushButtonMenu(i).setEnabled(true);
        main.PushButtonMenu(i).raiseClick();
        main.PushButtonMenu(i).raiseDropDown();
    }
    EXPECT_EQ(popups().size(), 6);
    // The entries of the menus are there for their commands to come.
    EXPECT_EQ(menu("Mnu26Main").entries().size(), 3u);
    EXPECT_EQ(menu("Mnu26", 2).Caption(), QStringLiteral("Sur les stations sélectionnées"));
    EXPECT_EQ(menu("Mnu38Service", 1).Caption(), QStringLiteral("Musicovery..."));
    EXPECT_EQ(menu("Mnu14Groupe", 18).Caption(), QStringLiteral("Groupe 18"));
    EXPECT_EQ(menu("Mnu13FiltreSSCategorieMain").entries().size(), 10u);
}

// A user who notes where each pop-up shows.
class UtilisateurQuiRegarde : public vl::test::User {
public:
    int popupMenu(QMenu* menu, const QPoint& globalPos, const QString& name) override
    {
        positions.push_back(globalPos);
        return User::popupMenu(menu, globalPos, name);
    }
    std::vector<QPoint> positions;
};

TEST_F(BoutonsCommandes, EachMenuShowsUnderItsButton)
{
    main.Show(vl::ui::vbModeless);
    allerA(0, 0);
    UtilisateurQuiRegarde u;
    for (const char* nom : {"Mnu13Main", "Mnu26Main", "Mnu38Main"})
        u.expectPopup(QString::fromLatin1(nom), -1);
    for (int i : {2, 3, 5})
        main.PushButtonMenu_DropDown(i);
    ASSERT_EQ(u.positions.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        const QWidget* bouton = main.PushButtonMenu(k == 0 ? 2 : k == 1 ? 3 : 5).widget();
        EXPECT_EQ(u.positions[k], bouton->mapToGlobal(QPoint(0, bouton->height()))) << k;
    }
    EXPECT_NE(u.positions[0], u.positions[1]);
}

TEST_F(BoutonsCommandes, TheVideoPlayerOpensOnceOverTheMainWindowAndOtherButtonsAskNothing)
{
    main.PushButtonMenu_Click(7);
    ASSERT_TRUE(vl::media::PbBFrmVideoChargee);
    vl::media::FrmVideo& video = vl::media::FrmVideo::instance();
    EXPECT_TRUE(video.isVisible());
    EXPECT_EQ(video.Owner(), &main);
    EXPECT_EQ(video.Caption(), QStringLiteral("Player Vidéo"));
    main.PushButtonMenu_Click(7);
    int fenetres = 0;
    for (vl::ui::Form* f : vl::ui::Forms::loaded())
        fenetres += f->Name() == QLatin1String("FrmVideo");
    EXPECT_EQ(fenetres, 1);
    video.Unload();
    EXPECT_FALSE(vl::media::PbBFrmVideoChargee);

    // Search, screen copy and "KWS": no prompt, no report.
    for (int i : {0, 4, 6})
        main.PushButtonMenu_Click(i);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
}

} // namespace
