// The song list's four sheets, their shown columns and their widths.
#include "GrillesTestSupport.h"

using namespace vl::grids;
using vl::spread::CellType;
using vl::test::GrillesTest;

namespace {

class MorceauTest : public GrillesTest {
protected:
    Spread& g() { return G().fpSpreadMusique(0); }
    void fit(int largeur, int sheet = 1)
    {
        g().setWidth(largeur);
        InitGeneralTableurMusique(0, int16_t(sheet), 0, -1);
        g().setSheet(sheet);
    }
};

TEST_F(MorceauTest, FourSheetsWithTheirNamesColumnsAndHeaders)
{
    InitGeneralTableur(0, 0);
    Spread& s = g();
    ASSERT_EQ(s.SheetCount(), 4);
    struct Feuille {
        int sheet;
        const char* nom;
        int cols;
        std::vector<std::pair<int, const char*>> entetes;
    };
    const std::vector<Feuille> tableau = {
        {1, "Morceau", 174, {{1, "Id"}, {2, "Versions du son"}, {4, "Titre"}, {5, "Titre"}, {6, "Jeu"}, {7, "Son"},
                             {9, ""}, {16, "Artiste(s)"}, {21, "Suppr."}, {24, "1ère Diff."}, {39, "Durée théorique"},
                             {42, "Durée théorique"}, {43, ""}, {79, "Morceau Interdit"}, {93, "No Semaine Du Mois"},
                             {95, ""}, {113, "Nb Diff."}, {128, "Podcast"}, {129, ""}, {130, "N/A"},
                             {154, "Orvana/Belvane"}, {162, "Versions Son"}, {174, "Diffusion"}}},
        {2, "Son", 8, {{1, "Id"}, {2, "Titre"}, {3, "Titre"}, {5, "Durée son"}, {8, "Fichier son"}}},
        {3, "Equivalence", 21, {{1, "Id"}, {2, "Titre"}, {3, "Radio Nord"}, {5, "Radio Est"}, {6, ""}}},
        {4, "Substitution", 199, {{1, "Song 01"}, {7, "Song 07"}, {10, "Song 10"}, {100, "Song 100"}, {101, ""}}},
    };
    for (const Feuille& f : tableau) {
        SCOPED_TRACE(f.sheet);
        s.setSheet(f.sheet);
        EXPECT_EQ(s.SheetName(), QString::fromUtf8(f.nom));
        EXPECT_EQ(s.MaxCols(), f.cols);
        for (auto [c, t] : f.entetes)
            EXPECT_EQ(s.GetText(c, 0), QString::fromUtf8(t)) << "column " << c;
    }
    s.setSheet(1);
    EXPECT_EQ(genre(s, 2), CellType::CheckBox);
    EXPECT_EQ(genre(s, 7), CellType::CheckBox);
    EXPECT_EQ(genre(s, 21), CellType::CheckBox);
    EXPECT_EQ(genre(s, 113), CellType::Number);
    EXPECT_EQ(alignement(s, 6), vl::spread::HAlign::Right);
    EXPECT_EQ(alignement(s, 19), vl::spread::HAlign::Center);
    s.setSheet(2);
    EXPECT_EQ(genre(s, 5), CellType::Number);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

// Which columns of sheet 1 show, by the look's column chooser and the version setting.
TEST_F(MorceauTest, ShownColumnsFollowTheChooserAndTheVersionSetting)
{
    InitGeneralTableur(0, 0);
    auto& look = reglagesLook();
    struct Cas {
        const char* quoi;
        bool setupCharge;
        int16_t versions;
        std::vector<bool> coches;
        std::vector<int> montrees;  // shown columns among 1..40
    };
    std::vector<bool> tout(129, true);
    std::vector<bool> sansId = tout;
    sansId[0] = false;
    const std::vector<Cas> tableau = {
        {"settings not loaded", false, 0, tout, plage(1, 21)},
        {"all ticked, versions off", true, 0, tout, [] {
             auto v = plage(1, 40);
             std::erase_if(v, [](int c) { return c == 2 || c == 3 || (c >= 8 && c <= 15); });
             return v;
         }()},
        {"all ticked, versions on", true, 1, tout, [] {
             auto v = plage(1, 40);
             std::erase_if(v, [](int c) { return c == 3 || (c >= 8 && c <= 15); });
             return v;
         }()},
        {"id unticked, versions on", true, 1, sansId, [] {
             auto v = plage(4, 40);
             std::erase_if(v, [](int c) { return c >= 8 && c <= 15; });
             return v;
         }()},
        {"empty chooser", true, 1, {}, {}},
    };
    for (const Cas& c : tableau) {
        SCOPED_TRACE(c.quoi);
        vl::core::PbBFrmSetupCharge = c.setupCharge;
        look.CheckVersionSon0 = c.versions;
        look.ListeMorceauxColVisibles = c.coches;
        fit(40000);
        std::vector<int> montrees;
        for (int col = 1; col <= 40; ++col)
            if (!cache(g(), col))
                montrees.push_back(col);
        EXPECT_EQ(montrees, c.montrees);
        if (c.setupCharge && !c.coches.empty()) {
            for (int col = 130; col <= 174; ++col)
                EXPECT_TRUE(cache(g(), col)) << col;
        }
    }
}

TEST_F(MorceauTest, TitleTakesTheFreeWidthOrTheOtherColumnsShrinkFourTimes)
{
    InitGeneralTableur(0, 0);
    // Wide enough at once: one pass, the title gets all that is left.
    fit(60000);
    Spread& s = g();
    // The shown columns but the title enter the sum, those beyond 21 at the grid's measure of
    // their header times 20 (15 for column 113); columns 22 to 29 then end at 10 and 5.
    double somme = s.ColWidthToTwips(s.ColWidth(0));
    for (int c = 1; c <= s.MaxCols(); ++c) {
        if (c == 4 || cache(s, c))
            continue;
        double w = s.ColWidth(c);
        if (c > 21) {
            s.setCol(c);
            s.setRow(0);
            w = std::max(0.5, s.MaxTextCellWidth() / 20.0) * (c == 113 ? 15 : 20);
        }
        somme += s.ColWidthToTwips(w);
    }
    EXPECT_DOUBLE_EQ(s.ColWidth(4), std::nearbyint(60000 - 330 - somme) / 120.0);
    EXPECT_GE(s.ColWidth(4), 20.0);
    EXPECT_DOUBLE_EQ(s.ColWidth(5), 20);
    EXPECT_DOUBLE_EQ(s.ColWidth(16), 23);
    for (int c = 22; c <= 25; ++c)
        EXPECT_DOUBLE_EQ(s.ColWidth(c), 10);
    for (int c = 26; c <= 29; ++c)
        EXPECT_DOUBLE_EQ(s.ColWidth(c), 5);

    // Too narrow: five passes, the shrinking columns at 0.9^4 of their starting widths and
    // the title as it was.
    const double titre = s.ColWidth(4);
    fit(3000);
    const double f = 0.9 * 0.9 * 0.9 * 0.9;
    const std::vector<std::pair<int, double>> attendus = {{5, 20 * f}, {16, 23 * f}, {17, 20 * f}, {18, 20 * f},
                                                          {19, 2 * f}};
    for (auto [c, w] : attendus)
        EXPECT_NEAR(s.ColWidth(c), w, 1e-9) << c;
    EXPECT_DOUBLE_EQ(s.ColWidth(4), titre);
    EXPECT_DOUBLE_EQ(s.ColWidth(22), 10);
    EXPECT_DOUBLE_EQ(s.ColWidth(29), 5);
}

TEST_F(MorceauTest, SoundEquivalenceAndSubstitutionFits)
{
    InitGeneralTableur(0, 0);
    fit(30000, 1);
    Spread& s = g();
    s.setSheet(1);
    const double t4 = s.ColWidth(4), t5 = s.ColWidth(5);
    fit(30000, 2);
    EXPECT_NEAR(s.ColWidth(2), s.ColWidthToTwips(t4) / 120.0, 1e-9);
    EXPECT_NEAR(s.ColWidth(3), s.ColWidthToTwips(t5) / 120.0, 1e-9);
    EXPECT_GT(s.ColWidth(8), 0);
    // No room left: nothing changes on the sound sheet.
    fit(100, 2);
    EXPECT_NEAR(s.ColWidth(2), s.ColWidthToTwips(t4) / 120.0, 1e-9);

    // Three stations: their columns share the width, 40 units at least; the rest hides.
    fit(30000, 3);
    const double w = (30000 - 330 - s.ColWidthToTwips(s.ColWidth(0)) - 49 * 120) / 120.0 / 3;
    for (int c = 3; c <= 5; ++c)
        EXPECT_NEAR(s.ColWidth(c), std::max(w, 40.0), 1e-9);
    EXPECT_EQ(colonnesCachees(s), plage(6, 21));
    // More stations later do not show again what an earlier fit hid.
    stations({"A", "B", "C", "D", "E"});
    fit(30000, 3);
    EXPECT_TRUE(cache(s, 6));

    fit(30000, 4);
    EXPECT_DOUBLE_EQ(s.ColWidth(100), 20);
    EXPECT_EQ(colonnesCachees(s), plage(101, 199));

    // A sheet number outside 1 to 4 changes nothing but is reported.
    vl::core::reportedErrors().clear();
    InitGeneralTableurMusique(0, 5, -1, -1);
    EXPECT_TRUE(s.ReDraw());
}

}  // namespace
