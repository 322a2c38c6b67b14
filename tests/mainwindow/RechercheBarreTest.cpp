// The search bar of the started program on a site whose base holds the fixture library: a
// text typed and Enter fill the song grid and ask for its first row; "Stopper" stops it.
#include "FixtureLibraryRun.h"

#include "core/forms/Grilles.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

using namespace vl::mainwindow;
namespace ia = vl::interaction;

namespace {

class RechercheBarre : public vl::test::FixtureLibraryRun {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(makeSite());
        ASSERT_NO_FATAL_FAILURE(placeFixtureLibrary());
        Frm_Main_Evenements::instance().Form_Initialize();
        Frm_Main_Evenements::instance().Load();
        vl::music::libMusiqueState.SelectLigneMusMaster = [this](int16_t t, int32_t r, int32_t c, bool,
                                                                 bool) {
            selections_.push_back({t, r, c});
        };
    }
    // The song list.
    static QStringList codes() { return FixtureLibraryRun::codes(0); }

    std::vector<std::array<int, 3>> selections_;
    vl::clock::FakeClock clock_;
    vl::clock::ScopedClock scopedClock_{clock_};
};

TEST_F(RechercheBarre, ATextTypedAndEnterFillTheSongGridAndAskForRowOne)
{
    ASSERT_EQ(main.TagOngletCourant(), QStringLiteral("Musique"));
    ASSERT_EQ(main.SftTabsMusique.Current(), 0);
    // The start-up set the song list's filters: music only, and the sound sheet from the
    // settings file's "Sons", which a new workstation has on.
    EXPECT_EQ(vl::menus::PbIFiltreNature, 1);
    EXPECT_TRUE(vl::menus::PbBAfficherDataSons);
    EXPECT_TRUE(vl::menus::FrmMenu::instance().Mnu(QStringLiteral("Mnu13AfficherDataSons"))->Checked());
    taper(QStringLiteral("hello"));
    EXPECT_EQ(codes(), (QStringList{"00000002", "00000003", "00000008"}));
    ASSERT_FALSE(selections_.empty());
    EXPECT_EQ(selections_.back(), (std::array<int, 3>{0, 1, -1}));
    EXPECT_EQ(main.PushButtonMenu(0).Caption(), QStringLiteral("Afficher"));
    EXPECT_FALSE(vl::music::PbBRechercheEnCours);
    // The text stays with the song tab: the artist tab has its own, then it comes back.
    main.SftTabsMusique.setCurrent(1);
    EXPECT_TRUE(main.TexteRecherche.Text().isEmpty());
    main.SftTabsMusique.setCurrent(0);
    EXPECT_EQ(main.TexteRecherche.Text(), QStringLiteral("hello"));
    // The scope button follows the tab.
    EXPECT_EQ(main.PushButtonMenu(3).Caption(), QStringLiteral("Gérer: Station"));
}

// "Stopper" answered No lets the search go on; answered Yes, it ends after the song in
// hand and the bar reads "Afficher" again.
TEST_F(RechercheBarre, StopperAnsweredNoThenYes)
{
    const QString question = QStringLiteral("Voulez-vous stopper la recherche ?");
    user_.expectMsgBox(question, ia::vbNo, main.Caption(), ia::vbYesNo | ia::vbQuestion);
    user_.expectMsgBox(question, ia::vbYes, main.Caption(), ia::vbYesNo | ia::vbQuestion);
    main.ComboRecherche(1).setListIndex(1); // "Contient"
    QStringList legendes;
    int clics = 0;
    clock_.onYield = [&] {
        clock_.advance(30);
        if (!vl::music::PbBRechercheEnCours ||
            Frm_MainBis_Evenements::instance().ListeTriee.ListCount() == 0 || clics >= 2)
            return;
        ++clics;
        legendes << main.PushButtonMenu(0).Caption();
        main.PushButtonMenu_Click(0);
    };
    taper(QString());
    clock_.onYield = {};
    EXPECT_EQ(clics, 2);
    EXPECT_EQ(legendes, (QStringList{"Stopper", "Stopper"}));
    EXPECT_LE(codes().size(), 2);
    EXPECT_EQ(main.PushButtonMenu(0).Caption(), QStringLiteral("Afficher"));
    EXPECT_TRUE(main.PushButtonMenu(0).Enabled());
    EXPECT_TRUE(main.PushButtonMenu(1).Enabled());
}

// A picture of the filled song grid after a search typed in the bar, for a person to look
// at: set VL_SEARCH_SHOT to the file to write.
TEST_F(RechercheBarre, PictureOfTheFilledSongGridWhenAsked)
{
    const QString fichier = qEnvironmentVariable("VL_SEARCH_SHOT");
    if (fichier.isEmpty())
        GTEST_SKIP() << "VL_SEARCH_SHOT not set";
    main.QWidget::setVisible(true);
    main.Move(0, 0, 21000, 13000);
    vl::menus::PbIFiltreNature = 0;
    // The song without sound-data record is listed too.
    user_.expectMsgBox(QStringLiteral("La base est incohérente"), ia::vbOK);
    main.ComboRecherche(1).setListIndex(1);
    taper(QStringLiteral("e"));
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
    const QPixmap image = ecran.isNull() ? main.grab() : ecran;
    EXPECT_TRUE(image.save(fichier));
    main.QWidget::setVisible(false);
}

} // namespace
