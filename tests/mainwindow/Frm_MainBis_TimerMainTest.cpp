// The main housekeeping tick: keys, the companion windows and the deferred requests.
#include "core/Globals.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "core/forms/FrmMusCategorie.h"
#include "platform/clock/Clock.h"

#include <gtest/gtest.h>

namespace {

using namespace vl::mainwindow;

class MainTick : public ::testing::Test {
protected:
    MainTick()
    {
        vl::clock::install(&clock_);
        bis().etatTouches = [this] { return touches; };
        bis().SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD =
            [this](int16_t, int16_t, int16_t onglet, const QString& nature, const QString& code) {
                details << QStringLiteral("%1 %2 %3").arg(onglet).arg(nature, code);
            };
        bis().MAJNbSpot = [this](int16_t message, int16_t station) {
            totaux << QStringLiteral("%1/%2 at %3").arg(message).arg(station).arg(clock_.tickMs() - t0);
        };
        bis().NbGrillesPassagesGlobale = [] { return 3; };
    }
    ~MainTick() override { vl::clock::install(nullptr); }
    static Frm_MainBis_Evenements& bis() { return Frm_MainBis_Evenements::instance(); }
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            bis().TimerMain_Timer();
            clock_.advance(100);
        }
    }
    void poserDetail(uint64_t delai)
    {
        DemandeDetailDifferee = {true, clock_.tickMs() + delai, 2, QStringLiteral("CATEG"),
                                 QStringLiteral("C0001")};
    }
    void changerPassage(int message, int station)
    {
        DemandeTotauxSpot.AFaire = true;
        DemandeTotauxSpot.Expiration = clock_.tickMs() + 500;
        DemandeTotauxSpot.ARafraichir[static_cast<size_t>(message)][static_cast<size_t>(station)] = true;
    }

    vl::clock::FakeClock clock_;
    int16_t touches = 0;
    QStringList details;
    QStringList totaux;
    uint64_t t0 = clock_.tickMs();
};

TEST_F(MainTick, ModifierKeysAreSampledAndTheSecondSoundPanelClearedEveryTick)
{
    vl::ui::StatusBar& barre = ControlesPages::instance().StatusBarPtx;
    ASSERT_EQ(barre.PanelCount(), 7);
    barre.setPanelText(1, QStringLiteral("Son.wav"));
    barre.setPanelText(2, QStringLiteral("Lecture"));
    touches = 2 | 4;
    tick();
    EXPECT_EQ(barre.PanelText(2), QString());
    EXPECT_EQ(barre.PanelText(1), QStringLiteral("Son.wav"));
    barre.setPanelText(1, QString());
    EXPECT_TRUE(PbBCtrl);
    EXPECT_TRUE(PbBAlt);
    EXPECT_FALSE(PbBShift);
    touches = 1;
    tick();
    EXPECT_FALSE(PbBCtrl);
    EXPECT_TRUE(PbBShift);
}

TEST_F(MainTick, DetailRequestIsServedOnceAtTheFirstFreeTickWhateverItsAge)
{
    poserDetail(500);
    tick(3);
    EXPECT_EQ(details, QStringList({QStringLiteral("2 CATEG C0001")}));

    // A tick held back by a modal box or a long step, past the request's deadline.
    details.clear();
    poserDetail(500);
    clock_.advance(2000);
    tick(2);
    EXPECT_EQ(details, QStringList({QStringLiteral("2 CATEG C0001")}));
    EXPECT_FALSE(DemandeDetailDifferee.AFaire);

    // A batch holds the request; once it ends, the request is served, even past its expiry.
    for (bool* batch : {&vl::core::PbBUtilitaireEnCours, &PbBCheckArtistesEnCours}) {
        details.clear();
        *batch = true;
        poserDetail(250);
        tick(6);
        EXPECT_TRUE(details.isEmpty());
        *batch = false;
        tick(2);
        EXPECT_EQ(details, QStringList({QStringLiteral("2 CATEG C0001")}));
    }
}

TEST_F(MainTick, BurstOfRunningOrderChangesIsRefreshedOnce500MsAfterTheLast)
{
    changerPassage(1, 3);
    tick(3);
    changerPassage(2, 10);
    changerPassage(4, 1); // beyond the three message grids: never refreshed
    tick(10);
    EXPECT_EQ(totaux, QStringList({QStringLiteral("1/3 at 800"), QStringLiteral("2/10 at 800")}));
    EXPECT_FALSE(DemandeTotauxSpot.AFaire);
    EXPECT_TRUE(DemandeTotauxSpot.ARafraichir[4][1]);
}

TEST_F(MainTick, CategoryWindowFollowsTheMainWindowOnlyAfterAMove)
{
    auto& main = Frm_Main_Evenements::instance();
    auto& categorie = vl::music::FrmMusCategorie::instance();
    auto& grille = ControlesPages::instance().fpSpreadMusique(2);
    main.setTop(1500);
    main.setLeft(900);
    categorie.show();
    ASSERT_TRUE(categorie.Visible());
    categorie.setTop(0);
    categorie.setLeft(0);
    tick();
    EXPECT_EQ(categorie.Top(), 0) << "the first tick only records where the main window is";

    main.setTop(3000);
    tick();
    const double attenduTop = 3000 + main.SftTabsMain.Top() + main.SftTabsMusique.Top() +
                              ControlesPages::instance().SftTabsMusCatSuj.Top() + grille.Top() +
                              grille.Height() + 670;  // the same offset as the layout pass
    EXPECT_EQ(categorie.Top(), attenduTop);
    categorie.setTop(0);
    tick();
    EXPECT_EQ(categorie.Top(), 0) << "no move, no follow";
    categorie.hide();
}

TEST_F(MainTick, QuitStopsTheTimer)
{
    PbBQuitter = true;
    poserDetail(500);
    tick();
    EXPECT_FALSE(bis().TimerMain.Enabled());
    EXPECT_TRUE(details.isEmpty());
}

} // namespace
