// The multi-criteria search window in the started program on a site whose base holds the
// fixture library: opened from the song list's filter menu, its result in the song grid,
// hidden and shown again by the tab switches, and reopened at the next start when it was
// open as the program closed.
#include "FixtureLibraryRun.h"

#include "core/Globals.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/FrmMenu.h"
#include "music/FrmListeRechercheMulti.h"
#include "music/Lib_Musique.h"

using namespace vl::mainwindow;
using vl::music::FrmListeRechercheMulti;

namespace {

class RechercheMultiFenetre : public vl::test::FixtureLibraryRun {
protected:
    void demarrer()
    {
        Frm_Main_Evenements::instance().Form_Initialize();
        Frm_Main_Evenements::instance().Load();
        vl::music::libMusiqueState.SelectLigneMusMaster = [](int16_t, int32_t, int32_t, bool, bool) {};
    }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(makeSite());
        ASSERT_NO_FATAL_FAILURE(placeFixtureLibrary());
        demarrer();
    }
    static FrmListeRechercheMulti& f() { return FrmListeRechercheMulti::instance(); }
    static void regle(int r, int critere, int operation, const QString& valeur)
    {
        auto& c = f().ComboCritere(r);
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.ItemData(i) == critere)
                c.setListIndex(i);
        f().ComboOperation(r).setListIndex(operation);
        f().TexteValeur(r).setText(valeur);
    }
    static void menu() { vl::menus::FrmMenu::instance().Mnu(QStringLiteral("Mnu13RechercheMC"))->Click(); }

    vl::clock::FakeClock clock_;
    vl::clock::ScopedClock scopedClock_{clock_};
};

TEST_F(RechercheMultiFenetre, TheFilterMenuOpensTheWindowAndTwoRulesFillTheSongGrid)
{
    ASSERT_EQ(main.SftTabsMusique.Current(), 0);
    menu();
    ASSERT_TRUE(vl::music::PbBRechercheMultiOuverte);
    EXPECT_TRUE(f().isVisible());
    EXPECT_EQ(f().Owner(), &main);
    EXPECT_EQ(f().NoStation, main.ComboRecherche(2).ListIndex() + 1);

    f().ImagePlus_Click(0);
    regle(0, 9, 0, QStringLiteral("hello"));
    regle(1, 1, 0, QStringLiteral("1999"));
    f().CommandTester.raiseClick();
    EXPECT_EQ(codes(0), (QStringList{"00000002", "00000003", "00000008"}));

    // "Stopper" at the first turn of the message loop: the grid stays as it was.
    clock_.onYield = [] { f().CommandStopper.raiseClick(); };
    regle(0, 9, 0, QStringLiteral("a"));
    f().CommandTester.raiseClick();
    clock_.onYield = nullptr;
    EXPECT_EQ(codes(0), (QStringList{"00000002", "00000003", "00000008"}));

    // Another music list hides the window, the song list brings it back; so does a main tab.
    main.SftTabsMusique.setCurrent(1);
    EXPECT_FALSE(f().isVisible());
    EXPECT_TRUE(vl::music::PbBRechercheMultiMasquee);
    main.SftTabsMusique.setCurrent(0);
    EXPECT_TRUE(f().isVisible());
    EXPECT_FALSE(vl::music::PbBRechercheMultiMasquee);
    const int musique = main.SftTabsMain.Current();
    main.SftTabsMain.setCurrent(musique == 0 ? 1 : 0);
    EXPECT_FALSE(f().isVisible());
    main.SftTabsMain.setCurrent(musique);
    EXPECT_TRUE(f().isVisible());
    EXPECT_EQ(f().TexteValeur(0).Text(), QStringLiteral("a")); // hiding keeps the rows

    // A second use of the menu while it is loaded changes nothing.
    menu();
    EXPECT_EQ(f().NbRegles, 2);
}

TEST_F(RechercheMultiFenetre, AWindowOpenAsTheProgramClosesIsRememberedForTheNextStart)
{
    menu();
    ASSERT_TRUE(vl::music::PbBRechercheMultiOuverte);
    const QString ini =
        vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
    ASSERT_TRUE(main.Unload(vl::ui::vbAppWindows));
    EXPECT_FALSE(vl::music::PbBRechercheMultiOuverte);
    EXPECT_EQ(readIni(ini, QStringLiteral("FrmMusRechercheMC"), QStringLiteral("Chargee")),
              QStringLiteral("1"));
}

// The next start, on a workstation whose settings say the window was open.
class RechercheMultiRouverte : public RechercheMultiFenetre {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(makeSite());
        ASSERT_NO_FATAL_FAILURE(placeFixtureLibrary());
        // The workstation's settings file of the default site.
        vl::core::EcritureIni(QStringLiteral("C:\\Velmora\\Settings\\VL3_Library\\VL3_Library.Ini"),
                              QStringLiteral("FrmMusRechercheMC"), QStringLiteral("Chargee"),
                              QStringLiteral("1"));
        vl::ini::clearCache();
        demarrer();
    }
};

TEST_F(RechercheMultiRouverte, TheWindowOpensAgainAndClosedByTheUserStaysClosed)
{
    ASSERT_TRUE(vl::core::PbBFrmMainCharge);
    EXPECT_TRUE(vl::music::PbBRechercheMultiOuverte);
    EXPECT_TRUE(f().isVisible());
    EXPECT_EQ(f().Owner(), &main);
    const QString ini =
        vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
    f().CommandFermer.raiseClick();
    EXPECT_FALSE(vl::music::PbBRechercheMultiOuverte);
    EXPECT_EQ(readIni(ini, QStringLiteral("FrmMusRechercheMC"), QStringLiteral("Chargee")),
              QStringLiteral("0"));
}

} // namespace
