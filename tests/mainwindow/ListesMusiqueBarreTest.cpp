// The music lists of the started program on a site whose base holds the fixture library:
// the trees filled at start-up and on a station change, and the search bar on the tabs of
// artists and of the coded lists.
#include "FixtureLibraryRun.h"

#include "core/forms/Grilles.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "music/Lib_Musique.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTreeWidget>

using namespace vl::mainwindow;

namespace {

class ListesMusiqueBarre : public vl::test::FixtureLibraryRun {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(makeSite());
        ASSERT_NO_FATAL_FAILURE(placeFixtureLibrary());
        // The base of the fixture has three stations.
        QFile ini(root_.hostPath(QStringLiteral("C/Velmora/Config/VL3_Systeme.ini")));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        QByteArray texte = ini.readAll().replace("NbStation=1", "NbStation=3");
        ini.close();
        texte += "[Base_01_Station_02]\r\nLib=Station 2\r\nActif=1\r\n[Base_01_Station_03]\r\nLib=Station 3\r\n"
                 "Actif=1\r\n";
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(texte);
        ini.close();
        vl::ini::clearCache();
        Frm_Main_Evenements::instance().Form_Initialize();
        Frm_Main_Evenements::instance().Load();
        vl::music::libMusiqueState.SelectLigneMusMaster = [this](int16_t t, int32_t r, int32_t, bool, bool) {
            selections_.push_back({t, r});
        };
    }
    static QStringList textes(int arbre)
    {
        vl::ui::TreeView& t = ControlesPages::instance().TreeViewCategories(arbre);
        QStringList l;
        auto* w = qobject_cast<QTreeWidget*>(t.widget());
        for (int r = 0; w && r < w->topLevelItemCount(); ++r)
            l << t.nodeOf(w->topLevelItem(r))->Text();
        return l;
    }
    std::vector<std::array<int, 2>> selections_;
    vl::clock::FakeClock clock_;
    vl::clock::ScopedClock scopedClock_{clock_};
};

TEST_F(ListesMusiqueBarre, TheTreesFillAtStartUpAndOnAStationChange)
{
    EXPECT_EQ(textes(0), QStringList{"Pop"});
    EXPECT_EQ(textes(1), QStringList{"Jingles"});
    EXPECT_EQ(textes(9), QStringList{"Banque du matin"});
    // The fixture's second station has more.
    vl::ui::ComboBox& stations = main.ComboRecherche(2);
    ASSERT_EQ(stations.ListCount(), 3);
    stations.setListIndex(1);
    main.ComboRecherche_Click(2);
    // A new workstation shows the active categories only.
    EXPECT_EQ(textes(0), (QStringList{"Ambiance", "Pop", "Rock"}));
    EXPECT_EQ(textes(2), QStringList{});
    EXPECT_EQ(textes(9), QStringList{"Banque du matin"});
}

// Each tab with a search lists its records from the search bar and asks for row 1.
TEST_F(ListesMusiqueBarre, TheSearchBarListsArtistsAndCodedLists)
{
    const std::pair<int, QStringList> cas[] = {
        {1, {"A0003", "A0005", "A0001", "A0010", "A0007", "A0006", "A0004", "A0002", "A0009", "A0008"}},
        {2, {"00001", "00002"}},
        {22, {"B0001"}},
    };
    for (const auto& [onglet, attendus] : cas) {
        selections_.clear();
        main.SftTabsMusique.setCurrent(onglet);
        taper(QString());
        EXPECT_EQ(codes(static_cast<int16_t>(onglet)), attendus) << onglet;
        ASSERT_FALSE(selections_.empty()) << onglet;
        EXPECT_EQ(selections_.back(), (std::array<int, 2>{onglet, 1})) << onglet;
    }
}

// Pictures of the artist list and of the category trees for a person to look at: set
// VL_LISTS_SHOT to a file name; "-artistes.png" and "-arbres.png" are added to it.
TEST_F(ListesMusiqueBarre, PicturesOfTheArtistListAndTheTreesWhenAsked)
{
    const QString fichier = qEnvironmentVariable("VL_LISTS_SHOT");
    if (fichier.isEmpty())
        GTEST_SKIP() << "VL_LISTS_SHOT not set";
    main.QWidget::setVisible(true);
    main.Move(0, 0, 21000, 13000);
    const auto photo = [&](const QString& suffixe) {
        for (int i = 0; i < 30; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
        EXPECT_TRUE((ecran.isNull() ? main.grab() : ecran).save(fichier + suffixe));
    };
    main.SftTabsMusique.setCurrent(1);
    taper(QString());
    photo(QStringLiteral("-artistes.png"));
    main.SftTabsMusique.setCurrent(0);
    main.ComboRecherche(2).setListIndex(1);
    main.ComboRecherche_Click(2);
    photo(QStringLiteral("-arbres.png"));
    main.QWidget::setVisible(false);
}

} // namespace
