// The detail grids and the rotation panes: how their flexible columns share the control's
// width, what a relayout keeps, the dated rows of the history and the tinted weekends.
#include "GrillesTestSupport.h"

#include "platform/clock/Clock.h"
#include "platform/spread/SpreadTableModel.h"

using namespace vl::grids;
using vl::test::GrillesTest;

namespace {

constexpr Color kTeinte = RGB(225, 240, 255);

class DetailTest : public GrillesTest {
protected:
    // A grid laid out as at start-up, at the width given, then fitted to it.
    static Spread& pose(int tab, Spread& g, int largeur)
    {
        InitGeneralTableurMusique_00_Look(int16_t(tab), 1);
        g.setWidth(largeur);
        InitGeneralTableurMusique_Detail(int16_t(tab), 1, -1, -1);
        return g;
    }
    static void largeurs(Spread& g, int sheet, const std::vector<std::pair<int, double>>& attendues)
    {
        g.setSheet(sheet);
        for (auto [c, w] : attendues)
            EXPECT_NEAR(g.ColWidth(c), w, 1e-9) << "sheet " << sheet << " column " << c;
    }
};

// Column 0 is 600 twips wide; each kind's fixed columns keep their starting widths.
TEST_F(DetailTest, FlexibleColumnsShareWhatTheFixedColumnsLeave)
{
    struct Cas {
        const char* nom;
        int tab;
        std::function<Spread&()> grille;
        int largeur;
        int sheet;
        std::vector<std::pair<int, double>> attendues;
    };
    const std::vector<Cas> tableau = {
        // 12000 - 330 - (600 + 1080 + 720 + 2040) = 7230 twips: H = 30.125.
        {"songs", 5, []() -> Spread& { return G().fpSpreadMusiqueDetail(5); }, 12000, 1,
         {{2, 21.0875}, {3, 9.0375}, {5, 15.0625}, {6, 15.0625}, {1, 9}, {4, 6}, {7, 17}}},
        // 12000 - 330 - (600 + 1080 + 600 + 960 + 1800 + 1800) = 4830: H = 20.125.
        {"sounds", 5, []() -> Spread& { return G().fpSpreadMusiqueDetail(5); }, 12000, 2,
         {{2, 14.0875}, {3, 6.0375}, {8, 20.125}, {5, 8}}},
        // Too narrow: the songs' flexible columns get 0, the sounds' keep their widths.
        {"songs, narrow", 7, []() -> Spread& { return G().fpSpreadMusiqueDetail(7); }, 4000, 1,
         {{2, 0}, {3, 0}, {5, 0}, {6, 0}}},
        {"sounds, narrow", 7, []() -> Spread& { return G().fpSpreadMusiqueDetail(7); }, 4000, 2,
         {{2, 40}, {3, 10}, {8, 30}}},
        // 12000 - 330 - (600 + 3840 + 480 + 2400) = 4350: U = 36.25, not halved.
        {"podcast", 21, []() -> Spread& { return G().fpSpreadMusiqueDetail(21); }, 12000, 1,
         {{5, 21.75}, {6, 14.5}}},
        // The hidden column 1 counts: 12000 - 330 - (600 + 840 + 840 + 1200 + 1200 + 720) = 6270.
        {"sponsoring", 23, []() -> Spread& { return G().fpSpreadMusiqueDetail(23); }, 12000, 1,
         {{5, 18.2875}, {6, 7.8375}, {8, 13.0625}, {9, 13.0625}}},
        // Column 2 has no width of its own (960 twips): 9000 - 330 - (600 + 1200 + 960 + 720) = 5190.
        {"promotion", 25, []() -> Spread& { return G().fpSpreadMusiqueDetail(25); }, 9000, 1,
         {{3, 15.1375}, {4, 6.4875}, {6, 10.8125}, {7, 10.8125}}},
        {"podcast, narrow", 21, []() -> Spread& { return G().fpSpreadMusiqueDetail(21); }, 3000, 1,
         {{5, 0}, {6, 0}}},
        {"sponsoring, narrow", 23, []() -> Spread& { return G().fpSpreadMusiqueDetail(23); }, 3000, 1,
         {{5, 0}, {6, 0}, {8, 0}, {9, 0}}},
        {"promotion, narrow", 25, []() -> Spread& { return G().fpSpreadMusiqueDetail(25); }, 3000, 1,
         {{3, 0}, {4, 0}, {6, 0}, {7, 0}}},
        // The pictures: R = (4590 - 330 - 600 - 2400) / 120 = 10.5, rounded to even.
        {"pictures, half down", 1, []() -> Spread& { return G().fpSpreadMusiqueArtiste(); }, 4590, 1,
         {{2, 7}, {3, 3}}},
        {"pictures, half up", 1, []() -> Spread& { return G().fpSpreadMusiqueArtiste(); }, 4710, 1,
         {{2, 8.4}, {3, 3.6}}},
        {"pictures, narrow", 1, []() -> Spread& { return G().fpSpreadMusiqueArtiste(); }, 1000, 1,
         {{2, 0}, {3, 0}}},
    };
    for (const Cas& c : tableau) {
        SCOPED_TRACE(c.nom);
        largeurs(pose(c.tab, c.grille(), c.largeur), c.sheet, c.attendues);
    }
    // The song detail ends on its sound sheet.
    pose(5, G().fpSpreadMusiqueDetail(5), 12000);
    EXPECT_EQ(G().fpSpreadMusiqueDetail(5).Sheet(), 2);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

TEST_F(DetailTest, PanesShareWhatTheirFixedColumnsLeave)
{
    struct Cas {
        const char* nom;
        std::function<Spread&()> grille;
        int largeur;
        std::vector<std::pair<int, double>> attendues;
    };
    const std::vector<Cas> tableau = {
        // 12000 - 330 - (600 + 720 + 720 + 4 x 1200 + 1080 + 480) = 3270: U = 27.25.
        {"stack", []() -> Spread& { return G().fpSpreadMusCatPile(); }, 12000,
         {{2, 10.9}, {3, 2.725}, {5, 13.625}, {10, 9}}},
        {"recycling", []() -> Spread& { return G().fpSpreadMusCatRecycling(); }, 12000,
         {{2, 11.3}, {3, 2.825}, {5, 14.125}, {10, 8}}},
        // 9000 - 330 - (600 + 1800 + 720) = 5550; the hidden columns are neither counted nor fitted.
        {"clocks", []() -> Spread& { return G().fpSpreadMusCatHorloges(); }, 9000,
         {{2, 46.25}, {4, 1}, {5, 8}}},
        // 12000 - 330 - 1200 = 10470: each hour 87.25 / 24 x 0.99.
        {"passages", []() -> Spread& { return G().fpSpreadMusCatPassages(); }, 12000,
         {{1, 3.5990625}, {24, 3.5990625}, {0, 10}}},
        {"history", []() -> Spread& { return G().fpSpreadMusCatHistorique(); }, 12000,
         {{1, 3.5990625}, {13, 3.5990625}}},
        {"subject's clocks", []() -> Spread& { return G().fpSpreadMusSujHorloges(); }, 9000, {{2, 46.25}}},
        {"stack, narrow", []() -> Spread& { return G().fpSpreadMusCatPile(); }, 3000,
         {{2, 0}, {3, 0}, {5, 0}, {1, 6}, {4, 6}}},
        {"broadcasts, narrow", []() -> Spread& { return G().fpSpreadMusCatDiffusion(); }, 2000,
         {{1, 0}, {2, 0}, {3, 6}, {4, 10}}},
        {"passages, narrow", []() -> Spread& { return G().fpSpreadMusCatPassages(); }, 1000,
         {{1, 0}, {24, 0}}},
    };
    for (const Cas& c : tableau) {
        SCOPED_TRACE(c.nom);
        const int tab = &c.grille() == &G().fpSpreadMusSujHorloges() ? 29 : 2;
        InitGeneralTableurMusique_00_Look(int16_t(tab), 1);
        InitGeneralTableurMusique_Detail(int16_t(tab), 1, -1, 0);
        c.grille().setWidth(c.largeur);
        InitGeneralTableurMusique_Detail(int16_t(tab), 1, 0, -1);
        largeurs(c.grille(), 1, c.attendues);
    }

    // The worked case: columns 0, 3 and 4 of 400, 800 and 1300 twips in a grid 9000 wide
    // leave 6170 twips, U = 51.4167.
    Spread& d = G().fpSpreadMusCatDiffusion();
    d.setColWidth(0, 400 / 120.0);
    d.setColWidth(3, 800 / 120.0);
    d.setColWidth(4, 1300 / 120.0);
    d.setColWidth(5, 3);
    d.setWidth(9000);
    InitGeneralTableurMusique_Detail_05_Diffusion(d, 1, 0, -1);
    EXPECT_NEAR(d.ColWidth(1), 30.85, 1e-9);
    EXPECT_NEAR(d.ColWidth(2), 20.566666666, 1e-8);
    EXPECT_EQ(d.ColWidth(5), 3);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

// A relayout without the reset (every resize and tab switch) sets the captions and the cell
// kinds again and refits, but keeps the rows and the widths the user gave the fixed columns;
// the artist's picture grid keeps even its captions and only refits its titles.
TEST_F(DetailTest, ARelayoutWithoutResetKeepsRowsAndFixedWidths)
{
    Spread& d = pose(1, G().fpSpreadMusiqueDetail(1), 12000);
    Spread& p = pose(1, G().fpSpreadMusiqueArtiste(), 12000);
    d.setSheet(1);
    d.setMaxRows(3);
    d.SetText(2, 3, QStringLiteral("Titre gardé"));
    d.setColWidth(4, 11);
    d.SetText(4, 0, QStringLiteral("Autre"));
    p.setMaxRows(2);
    p.SetText(2, 2, QStringLiteral("Image gardée"));
    p.SetText(3, 0, QStringLiteral("Sous-titre"));
    p.setColWidth(4, 25);
    d.setWidth(15000);
    p.setWidth(15000);
    InitGeneralTableurMusique_Detail(1, 1, 0, -1);

    d.setSheet(1);
    EXPECT_EQ(d.MaxRows(), 3);
    EXPECT_EQ(d.GetText(2, 3), QStringLiteral("Titre gardé"));
    EXPECT_EQ(d.ColWidth(4), 11);
    EXPECT_EQ(d.GetText(4, 0), QString::fromUtf8("Durée"));
    // 15000 - 330 - (600 + 1080 + 1320 + 2040) = 9630: H = 40.125.
    EXPECT_NEAR(d.ColWidth(2), 28.0875, 1e-9);
    EXPECT_EQ(p.MaxRows(), 2);
    EXPECT_EQ(p.GetText(2, 2), QString::fromUtf8("Image gardée"));
    EXPECT_EQ(p.GetText(3, 0), QStringLiteral("Sous-titre"));
    EXPECT_TRUE(cache(p, 1));
    // (15000 - 330 - 600 - 3000) / 120 = 92.25, rounded to 92.
    EXPECT_NEAR(p.ColWidth(2), 64.4, 1e-9);
    EXPECT_NEAR(p.ColWidth(3), 27.6, 1e-9);
    EXPECT_EQ(p.ColWidth(4), 25);

    // A reset without a fit: the starting widths stand, the rows go.
    InitGeneralTableurMusique_Detail(1, 1, -1, 0);
    d.setSheet(1);
    EXPECT_EQ(d.MaxRows(), 0);
    EXPECT_EQ(d.ColWidth(2), 40);
    EXPECT_EQ(d.ColWidth(4), 6);
    EXPECT_EQ(p.ColWidth(2), 8);  // the picture grid's column 2 has no starting width
}

// The podcast articles' data columns are hidden by the fit, not by the reset.
TEST_F(DetailTest, PodcastDataColumnsAreHiddenByTheFitOnly)
{
    Spread& g = G().fpSpreadMusiqueDetail(21);
    InitGeneralTableurMusique_00_Look(21, 1);
    InitGeneralTableurMusique_Detail(21, 1, -1, 0);
    EXPECT_TRUE(colonnesCachees(g).empty());
    InitGeneralTableurMusique_Detail(21, 1, 0, -1);
    EXPECT_EQ(colonnesCachees(g), plage(10, 46));
}

// The category tab hands its flags to the six panes of its window, the subject tab to the
// five of its own; neither lays out a grid of the main window.
TEST_F(DetailTest, CategoryAndSubjectTabsHandOverToTheirPanes)
{
    InitGeneralTableurMusique_00_Look(2, 1);
    InitGeneralTableurMusique_00_Look(29, 1);
    InitGeneralTableurMusique_Detail(2, 1, -1, -1);
    InitGeneralTableurMusique_Detail(29, 1, -1, -1);
    std::vector<Spread*> volets;
    for (int i = 0; i < G().NbGrillesCategorie(); ++i)
        volets.push_back(&G().grilleCategorie(i));
    for (int i = 0; i < G().NbGrillesSujet(); ++i)
        volets.push_back(&G().grilleSujet(i));
    ASSERT_EQ(volets.size(), 11u);
    for (Spread* v : volets) {
        v->setMaxRows(v->MaxRows() + 2);
        v->SetText(1, v->MaxRows(), QStringLiteral("gardé"));
        v->setWidth(14000);
    }
    // The subject's relayout leaves the category's panes alone.
    Spread& recycling = G().fpSpreadMusCatRecycling();
    const double avant = recycling.ColWidth(2);
    InitGeneralTableurMusique_Detail(29, 1, 0, -1);
    EXPECT_EQ(recycling.ColWidth(2), avant);
    InitGeneralTableurMusique_Detail(2, 1, 0, -1);
    for (Spread* v : volets) {
        // The two day-and-hour panes keep their fixed rows; the lists keep what they hold.
        const bool jours = v == &G().fpSpreadMusCatPassages() || v == &G().fpSpreadMusSujPassages()
                           || v == &G().fpSpreadMusCatHistorique() || v == &G().fpSpreadMusSujHistorique();
        if (!jours) {
            EXPECT_EQ(v->MaxRows(), 2);
            EXPECT_EQ(v->GetText(1, 2), QStringLiteral("gardé"));
        }
        EXPECT_GT(v->ColWidth(2), 0);
    }
    EXPECT_NEAR(G().fpSpreadMusSujPile().ColWidth(5), G().fpSpreadMusCatPile().ColWidth(5), 1e-9);
    // No grid of the main window is laid out for these two tabs.
    for (int tab : {2, 29})
        EXPECT_EQ(G().fpSpreadMusiqueDetail(tab).MaxCols(), 500) << tab;
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

// Saturday and Sunday rows are tinted over the hours, never in their row header.
TEST_F(DetailTest, WeekendRowsOfThePassagesPaneAreTinted)
{
    InitGeneralTableurMusique_00_Look(2, 1);
    InitGeneralTableurMusique_Detail(2, 1, -1, -1);
    Spread& g = G().fpSpreadMusCatPassages();
    const std::vector<int> weekEnd = {6, 7, 13, 14, 20, 21, 27, 28};
    for (int r = 1; r <= 28; ++r) {
        const bool teinte = std::count(weekEnd.begin(), weekEnd.end(), r) != 0;
        for (int c : {1, 12, 24})
            EXPECT_EQ(g.CellBackColor(c, r) == kTeinte, teinte) << "(" << c << ", " << r << ")";
        g.setCol(0);
        g.setRow(r);
        EXPECT_NE(g.BackColor(), kTeinte) << "row header " << r;
    }
    EXPECT_EQ(g.GetText(0, 8), QStringLiteral("Lundi"));
}

// The history pane starts a week ahead of today, one dated row a day back, and sets the
// two dates its fillers read; a relayout dates it again from the clock.
TEST_F(DetailTest, HistoryRowsAreDatedFromTheClock)
{
    vl::clock::FakeClock horloge(1'000'000, QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
    vl::clock::ScopedClock c(horloge);
    InitGeneralTableurMusique_00_Look(2, 1);
    InitGeneralTableurMusique_Detail(2, 1, -1, -1);
    Spread& g = G().fpSpreadMusCatHistorique();
    const struct {
        int row;
        const char* entete;
        bool teinte;
    } lignes[] = {{1, "23/12/26 Me", false}, {2, "22/12/26 Ma", false}, {3, "21/12/26 Lu", false},
                  {4, "20/12/26 Di", true},  {5, "19/12/26 Sa", true},  {8, "16/12/26 Me", false},
                  {168, "09/07/26 Je", false}};
    for (const auto& l : lignes) {
        EXPECT_EQ(g.GetText(0, l.row), QString::fromUtf8(l.entete)) << l.row;
        EXPECT_EQ(g.CellBackColor(15, l.row) == kTeinte, l.teinte) << l.row;
    }
    EXPECT_EQ(PbDHistoriqueFin, QDateTime(QDate(2026, 12, 23), QTime(10, 0)));
    EXPECT_EQ(PbDHistoriqueDebut, QDateTime(QDate(2026, 7, 8), QTime(10, 0)));
    // A play of today at 14:30 belongs in row (days from today to the first row) + 1.
    EXPECT_EQ(QDate(2026, 12, 16).daysTo(PbDHistoriqueFin.date()) + 1, 8);

    horloge.advance(24 * 3600 * 1000);
    InitGeneralTableurMusique_Detail_03_Historique(g, 1, 0, -1);
    EXPECT_EQ(g.GetText(0, 1), QStringLiteral("24/12/26 Je"));
    EXPECT_EQ(g.MaxRows(), 168);
    EXPECT_EQ(PbDHistoriqueFin, QDateTime(QDate(2026, 12, 24), QTime(10, 0)));
}

TEST_F(DetailTest, BroadcastCountsShowWithoutSeparatorOrDecimals)
{
    InitGeneralTableurMusique_00_Look(2, 1);
    InitGeneralTableurMusique_Detail(2, 1, -1, -1);
    Spread& g = G().fpSpreadMusCatDiffusion();
    g.setMaxRows(1);
    g.SetText(4, 1, QStringLiteral("1234"));
    EXPECT_EQ(g.model()->data(g.model()->index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("1234"));
}

// A tab outside 0 to 29 and a call while the program quits touch nothing and report nothing.
TEST_F(DetailTest, BadTabsAndQuittingLeaveTheGridsAlone)
{
    Spread& d = pose(5, G().fpSpreadMusiqueDetail(5), 12000);
    d.setSheet(1);
    d.setMaxRows(2);
    const double largeur = d.ColWidth(2);
    d.setWidth(20000);
    for (int16_t tab : {int16_t(-1), int16_t(30), int16_t(32767)})
        InitGeneralTableurMusique_Detail(tab, 1, -1, -1);
    vl::core::PbBFermetureEnCours = true;
    InitGeneralTableurMusique_Detail(5, 1, -1, -1);
    Spread& pile = G().fpSpreadMusCatPile();
    pile.setMaxRows(4);
    InitGeneralTableurMusique_Detail(2, 1, -1, -1);
    InitGeneralTableurMusique_Detail_02_Pile(pile, 1, -1, -1);
    InitGeneralTableurMusique_Detail_03_Historique(G().fpSpreadMusCatHistorique(), 1, -1, -1);
    vl::core::PbBFermetureEnCours = false;
    d.setSheet(1);
    EXPECT_EQ(d.MaxRows(), 2);
    EXPECT_EQ(d.ColWidth(2), largeur);
    EXPECT_EQ(pile.MaxRows(), 4);
    EXPECT_EQ(G().fpSpreadMusCatHistorique().MaxRows(), 500);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

}  // namespace
