// The links with the G-Selector scheduler: one sheet per station, the kind the tab's menu
// chooses, whatever the search bar holds.
#include "core/Edition.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/forms/Frm_Main.h"
#include "music/MusiqueTestSupport.h"
#include "platform/recordengine/RecordEngine.h"

using namespace vl::music;
using namespace vl::core;

namespace {

class GSelector : public vl::test::Musique {
protected:
    void SetUp() override
    {
        Musique::SetUp();
        // The link files are opened where the G-Selector scheduler is in use, as in the sound
        // edition.
        vl::setEdition(vl::Edition::Sound);
        InitGeneralData();
        FichierPervasiveOuvrir(0, 1, 3, 52, 0);
        vl::grids::InitGeneralTableur(0, 24);
    }
    void TearDown() override
    {
        Musique::TearDown();
        vl::setEdition(vl::Edition::Library);
        InitGeneralData();
    }
    static vl::spread::Spread& grille() { return vl::grids::Grilles::instance().fpSpreadMusique(24); }
    // The rows of a station's sheet, their cells joined by "|".
    static QStringList lignes(int feuille)
    {
        vl::spread::Spread& g = grille();
        g.setSheet(feuille);
        QStringList l;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            QStringList c;
            for (int col = 1; col <= 7; ++col)
                c << g.GetText(col, r);
            l << c.join(u'|');
        }
        return l;
    }
    static void cocher(int item)
    {
        for (int i = 0; i < 3; ++i)
            vl::mainwindow::Frm_Main::instance().Mnu(QStringLiteral("MnuGS"), i).setChecked(i == item);
    }
};

TEST_F(GSelector, EachStationsSheetListsItsLinksOfTheChosenKind)
{
    struct Cas {
        int item;
        const char* texte;
        QStringList station1;
        int autres;
    } const cas[] = {
        {0, "zzz",
         {"M|00000001|Été indien| |GS-1|Ete indien|                                    ",
          "M|00000002|Hello| |12345|Hello (GS)|6F9619FF-8B86-D011-B42D-00C04FC964F1"},
         2},
        {1, "", {"A|A0002   |Les Matinaux| |||                                    "}, 0},
        {2, "", {"C|00001   |Pop| |77|POP|                                    "}, 0},
    };
    for (const Cas& c : cas) {
        cocher(c.item);
        selections_.clear();
        RechercheDansLaBase(0, 1, 24, 1, 1, QString::fromUtf8(c.texte));
        EXPECT_EQ(lignes(1), c.station1) << c.item;
        EXPECT_EQ(lignes(2).size(), c.autres) << c.item;
        EXPECT_EQ(lignes(3).size(), c.autres) << c.item;
        // Row 1 is chosen on each sheet that has one.
        EXPECT_EQ(selections_.size(), c.autres ? 3u : 1u) << c.item;
    }
    cocher(0);
    RechercheDansLaBase(0, 1, 24, 0, 0, QString());
    EXPECT_TRUE(lignes(3).last().endsWith(QStringLiteral("|6F9619FF-8B86-D011-B42D-00C04FC964F3")));
}

// Without the scheduler in use the link files are closed: the tab lists nothing, silently.
TEST_F(GSelector, WithoutTheSchedulerTheTabListsNothing)
{
    vl::setEdition(vl::Edition::Library);
    RechercheDansLaBase(0, 1, 24, 0, 0, QString());
    for (int s = 1; s <= 3; ++s)
        EXPECT_TRUE(lignes(s).isEmpty()) << s;
    EXPECT_TRUE(selections_.empty());
}

// A stop ends the loop over the stations: the sheets not reached are emptied.
TEST_F(GSelector, AStopEmptiesTheSheetsOfTheStationsNotReached)
{
    cocher(0);
    RechercheDansLaBase(0, 1, 24, 0, 0, QString());
    ASSERT_EQ(lignes(3).size(), 2);
    installeAppelMoteur([&](int16_t op, void* b, void* d, int32_t* l, void* k, int16_t lk, int16_t n) {
        const int16_t s = vl::recordengine::BTRCALL(op, b, d, l, k, lk, n);
        if (op == 9 && s == 0)
            PbBStopRecherche = true;
        return s;
    });
    RechercheDansLaBase(0, 1, 24, 0, 0, QString());
    installeAppelMoteur({});
    EXPECT_EQ(lignes(1).size(), 1);
    EXPECT_EQ(lignes(2).size(), 0);
    EXPECT_EQ(lignes(3).size(), 0);
}

} // namespace
