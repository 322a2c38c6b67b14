// The column sets of the music tab's list grids, laid out through the real set-up.
#include "GrillesTestSupport.h"

#include "settings/FrmSetup.h"

using namespace vl::grids;
using vl::spread::CellType;
using vl::spread::HAlign;
using vl::test::GrillesTest;

namespace {

struct Colonnes {
    int tab;
    int nbCols;
    std::vector<std::pair<int, const char*>> entetes;
    std::vector<int> cachees;
    std::vector<int> cases;    // check boxes
    std::vector<int> nombres;  // whole numbers
    std::vector<std::pair<int, double>> largeurs;  // starting widths (the flexible one left out)
    int flexible;              // column that takes the free width
};

std::vector<int> concat(std::initializer_list<std::vector<int>> l)
{
    std::vector<int> v;
    for (const auto& p : l)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}
std::vector<int> de(int a, int b)
{
    std::vector<int> v;
    for (int c = a; c <= b; ++c)
        v.push_back(c);
    return v;
}

const std::vector<Colonnes>& cas()
{
    static const std::vector<Colonnes> v = {
        {1, 63, {{1, "Id"}, {2, "Libellé Tri"}, {3, "Artiste"}, {4, "Libellé Export"}, {5, "Nb"}, {6, "Durée"},
                 {7, "Music-Story"}, {8, "Suppr."}},
         de(9, 63), {8}, {5, 7}, {{1, 6}, {2, 10}, {4, 30}, {5, 4}, {6, 5}, {7, 10}, {8, 4}}, 3},
        {2, 43, {{1, "Id"}, {2, "Catégorie"}, {3, "Actif"}, {4, "Ordre de programmation"},
                 {10, "Ordre de programmation"}, {11, "Programmation: Opt. des durées"},
                 {18, "Programmation: Opt. des durées"}, {19, "Programmation: Opt. des quotas"},
                 {26, "Programmation: Opt. des quotas"}, {27, "Couleur"}, {28, "Nb"}, {29, "Durée"}, {30, "Durée"},
                 {31, ""}, {33, "Nb Passage/Jour"}, {39, "Nb Passage/Jour"}, {40, "Filler1"}, {42, "Filler3"}},
         de(30, 43), {3, 11, 19, 31, 32, 43}, concat({de(4, 10), de(12, 18), de(20, 26), {28}, de(33, 39)}),
         {{1, 6}, {3, 4}, {4, 3}, {11, 4}, {27, 4}, {28, 4}, {29, 5}, {30, 10}, {40, 100}}, 2},
        {29, 9, {{1, "Id"}, {2, "Sujet"}, {3, "Actif"}, {4, "Couleur"}, {5, "Nb"}, {6, "Durée"}, {7, "Durée"},
                 {8, "Filler1"}, {9, "Filler2"}},
         de(7, 9), {3}, {5}, {{1, 6}, {3, 4}, {4, 4}, {5, 4}, {6, 5}, {7, 10}, {8, 100}}, 2},
        {3, 12, {{1, "Id"}, {2, "Horloge"}, {3, "Nature"}, {4, "Nature"}, {5, "Actif"}, {6, "Groupe"},
                 {7, "Groupe"}, {8, "Couleur"}, {9, "Suppr."}, {10, "Position"}, {11, "Couleur"}, {12, "Stations"}},
         {3, 6, 10, 11, 12}, {5, 9}, {}, {{1, 6}, {3, 4}, {4, 7}, {7, 15}, {8, 6}, {12, 10}}, 2},
        {5, 5, {{1, "Id"}, {2, "Exclusion"}, {3, "Suppr."}, {4, "Chaine"}, {5, "SystTiers"}}, {4, 5}, {3}, {},
         {{1, 6}, {3, 4}, {4, 100}}, 2},
        {6, 30, {{1, "Id"}, {2, "Groupe"}, {3, "Suppr."}}, de(4, 30), {3}, {}, {{1, 6}, {3, 4}}, 2},
        {7, 167, {{1, "Id"}, {2, "Sonorité"}, {3, "Couleur"}, {4, "Visible"}, {5, "Suppr."}}, de(6, 167), {4, 5},
         {}, {{1, 6}, {3, 5}, {4, 5}, {5, 4}}, 2},
        {8, 167, {{2, "Voix"}, {4, "Visible"}}, de(6, 167), {4, 5}, {}, {{3, 5}}, 2},
        {9, 167, {{2, "Fréquences"}}, de(6, 167), {4, 5}, {}, {}, 2},
        {10, 167, {{2, "Climats"}}, de(6, 167), {4, 5}, {}, {}, 2},
        {11, 167, {{2, ""}}, de(6, 167), {4, 5}, {}, {}, 2},
        {12, 4, {{2, "Album"}, {3, "Suppr."}, {4, "SysTiers"}}, {4}, {3}, {}, {{1, 6}, {3, 4}}, 2},
        {13, 3, {{2, "Lot"}}, {}, {3}, {}, {{1, 6}, {3, 4}}, 2},
        {14, 3, {{2, "Début"}}, {}, {3}, {}, {}, 2},
        {15, 3, {{2, "Fin"}}, {}, {3}, {}, {}, 2},
        {16, 3, {{2, "Auteur"}}, {}, {3}, {}, {}, 2},
        {17, 3, {{2, "Compositeur"}}, {}, {3}, {}, {}, 2},
        {18, 3, {{2, "Interprète"}}, {}, {3}, {}, {}, 2},
        {19, 3, {{2, "Label"}}, {}, {3}, {}, {}, 2},
        {20, 3, {{1, "Id"}, {2, "Distributeur"}, {3, "Suppr."}}, {}, {3}, {}, {}, 2},
        {21, 33, {{1, "Id"}, {2, "Emission"}, {3, "Sujet"}, {4, "Catégorie"}, {5, "Actif"}, {6, "Suppr."},
                  {7, "Stations"}, {15, "PW"}, {16, "Cnx Active"}, {19, "Cnx Secure"}, {23, "Image"},
                  {27, "FXIFS"}, {28, ""}, {30, "Type de transfert"}, {31, "Nature"}, {33, "Description"}},
         de(7, 33), {5, 6, 16, 19}, {}, {{1, 9}, {3, 30}, {4, 30}, {5, 4}, {6, 4}}, 2},
        {22, 2, {{1, "Id"}, {2, "Banque"}}, {}, {}, {}, {{1, 6}}, 2},
        {23, 9, {{1, "Id"}, {2, "Libellé"}, {3, "Morceau par défaut"}, {4, "Morceau par défaut"},
                 {5, "Catégorie par défaut"}, {6, "Actif"}},
         {7, 8, 9}, {6}, {}, {{1, 6}, {4, 15}, {6, 4}}, 2},
        {25, 4, {{1, "Id"}, {2, "Libellé"}, {3, "Catégorie"}, {4, ""}}, {4}, {}, {}, {{1, 6}}, 2},
    };
    return v;
}

class ListesTest : public GrillesTest {
protected:
    void SetUp() override
    {
        GrillesTest::SetUp();
        auto& s = vl::settings::FrmSetup::instance();
        (*s.TexteMusFCN)(0).setText(QString::fromUtf8("Fréquences"));
        (*s.TexteMusFCN)(1).setText(QStringLiteral("Climats"));
        (*s.TexteMusFCN)(2).setText(QString());
    }
};

TEST_F(ListesTest, EveryListHasItsColumnsHeadersKindsWidthsAndHiddenColumns)
{
    for (const Colonnes& c : cas()) {
        SCOPED_TRACE(c.tab);
        InitGeneralTableur(0, int16_t(c.tab));
        Spread& g = G().fpSpreadMusique(c.tab);
        g.setSheet(1);
        EXPECT_EQ(g.SheetCount(), 1);
        ASSERT_EQ(g.MaxCols(), c.nbCols);
        EXPECT_EQ(g.MaxRows(), 0);
        for (auto [col, t] : c.entetes)
            EXPECT_EQ(g.GetText(col, 0), QString::fromUtf8(t)) << "column " << col;
        EXPECT_EQ(colonnesCachees(g), c.cachees);
        for (int col = 1; col <= c.nbCols; ++col) {
            const bool caseACocher = std::count(c.cases.begin(), c.cases.end(), col) != 0;
            const bool nombre = std::count(c.nombres.begin(), c.nombres.end(), col) != 0;
            const CellType attendu = caseACocher ? CellType::CheckBox : nombre ? CellType::Number
                                                                               : CellType::StaticText;
            EXPECT_EQ(genre(g, col), attendu) << "column " << col;
            if (caseACocher) {
                g.setCol(col);
                EXPECT_TRUE(g.TypeCheckCenter());
                EXPECT_EQ(g.TypeCheckType(), 0);
            }
        }
        for (auto [col, w] : c.largeurs)
            EXPECT_DOUBLE_EQ(g.ColWidth(col), w) << "column " << col;
        EXPECT_EQ(alignement(g, 1), HAlign::Left);
        EXPECT_EQ(alignement(g, c.flexible), HAlign::Left);
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

// The columns that are not left-aligned, and the text columns that are, by tab.
TEST_F(ListesTest, AlignmentsFollowTheColumns)
{
    struct Cas {
        int tab;
        std::vector<int> gauche, droite, centre;
    };
    const std::vector<Cas> tableau = {
        {1, {1, 2, 3, 4}, {6}, {}},
        {2, {1, 2, 27}, {29, 30}, {}},
        {29, {1, 2, 4}, {6, 7}, {}},
        {3, {1, 2, 4, 7, 8}, {}, {}},
        {5, {1, 2}, {}, {}},
        {7, {1, 2, 3}, {}, {}},
        {13, {1, 2}, {}, {}},
        {21, {1, 2, 3, 4}, {}, {}},
        {23, {1, 2, 3, 4, 5}, {}, {}},
        {24, {2, 3, 6, 7}, {5}, {1, 4}},
        {25, {1, 2, 3}, {}, {}},
    };
    for (const Cas& c : tableau) {
        SCOPED_TRACE(c.tab);
        InitGeneralTableur(0, int16_t(c.tab));
        Spread& g = G().fpSpreadMusique(c.tab);
        g.setSheet(1);
        for (int col : c.gauche)
            EXPECT_EQ(alignement(g, col), HAlign::Left) << "column " << col;
        for (int col : c.droite)
            EXPECT_EQ(alignement(g, col), HAlign::Right) << "column " << col;
        for (int col : c.centre)
            EXPECT_EQ(alignement(g, col), HAlign::Center) << "column " << col;
    }
    // The song sheet: title and artists left, play duration right, sub-category and the
    // dates centred, the broadcast count right.
    InitGeneralTableur(0, 0);
    Spread& m = G().fpSpreadMusique(0);
    m.setSheet(1);
    for (int col : {1, 4, 5, 16, 17, 18, 20})
        EXPECT_EQ(alignement(m, col), HAlign::Left) << "column " << col;
    for (int col : {6, 113})
        EXPECT_EQ(alignement(m, col), HAlign::Right) << "column " << col;
    for (int col : {19, 22, 25, 26, 29})
        EXPECT_EQ(alignement(m, col), HAlign::Center) << "column " << col;
    m.setSheet(2);
    for (auto [col, a] : std::vector<std::pair<int, HAlign>>{
             {1, HAlign::Left}, {3, HAlign::Left}, {4, HAlign::Right}, {5, HAlign::Right},
             {6, HAlign::Center}, {7, HAlign::Center}, {8, HAlign::Left}})
        EXPECT_EQ(alignement(m, col), a) << "sound sheet column " << col;
}

// The flexible column takes what the control leaves: its width - 330 - the row-header column
// and the named columns, at 120 twips a unit, never below its floor.
TEST_F(ListesTest, FlexibleColumnsShareTheFreeWidth)
{
    struct Cas {
        int tab;
        int largeurControle;
        std::vector<int> sommees;
        std::vector<int> partageuses;
        int32_t plancher;
    };
    const std::vector<Cas> tableau = {
        {1, 20000, {1, 2, 4, 5, 6, 7, 8}, {3}, 0},
        {1, 1000, {1, 2, 4, 5, 6, 7, 8}, {3}, 0},
        {2, 20000, concat({{1}, de(3, 29)}), {2}, 3000},
        {2, 1000, concat({{1}, de(3, 29)}), {2}, 3000},
        {29, 1000, {1, 3, 4, 5, 6}, {2}, 0},
        {3, 15000, {1, 3, 4, 5, 6, 7, 8, 9}, {2}, 0},
        {5, 9000, {1, 3}, {2}, 0},
        {6, 9000, {1, 3}, {2}, 0},
        {7, 9000, {1, 3, 4, 5}, {2}, 0},
        {12, 9000, {1, 3}, {2}, 0},
        {20, 500, {1, 3}, {2}, 0},
        {21, 12000, {1, 3, 4, 5, 6}, {2}, 0},
        {22, 8000, {1}, {2}, 0},
        {23, 16000, {1, 4, 6}, {2, 3, 5}, 0},
        {24, 16000, {1, 2, 4, 5, 7}, {3, 6}, 0},
        {25, 16000, {1}, {2, 3}, 0},
    };
    for (const Cas& c : tableau) {
        SCOPED_TRACE(c.tab);
        SCOPED_TRACE(c.largeurControle);
        Spread& g = G().fpSpreadMusique(c.tab);
        InitGeneralTableur(0, int16_t(c.tab));
        g.setWidth(c.largeurControle);
        const int sheets = g.SheetCount();
        for (int s = 1; s <= sheets; ++s)
            InitGeneralTableurMusique(int16_t(c.tab), int16_t(s), 0, -1);
        g.setSheet(1);
        double somme = g.ColWidthToTwips(g.ColWidth(0));
        for (int col : c.sommees)
            somme += g.ColWidthToTwips(g.ColWidth(col));
        int32_t libre = int32_t(std::nearbyint(c.largeurControle - 330 - somme));
        libre = std::max(libre, c.plancher);
        for (int col : c.partageuses)
            EXPECT_NEAR(g.ColWidth(col), libre / 120.0 / double(c.partageuses.size()), 1e-9) << "column " << col;
    }
}

TEST_F(ListesTest, NarrowControlsGiveZeroNeverNegativeAndTheCategoryKeepsItsFloor)
{
    for (int tab : {1, 3, 5, 6, 7, 12, 13, 21, 22, 23, 24, 25, 29}) {
        Spread& g = G().fpSpreadMusique(tab);
        InitGeneralTableur(0, int16_t(tab));
        g.setWidth(100);
        InitGeneralTableurMusique(int16_t(tab), 1, 0, -1);
        g.setSheet(1);
        const int flexible = (tab == 1 || tab == 24) ? 3 : 2;
        EXPECT_EQ(g.ColWidth(flexible), 0.0) << "tab " << tab;
        EXPECT_FALSE(cache(g, flexible)) << "tab " << tab;
    }
    Spread& cat = G().fpSpreadMusique(2);
    InitGeneralTableur(0, 2);
    cat.setWidth(100);
    InitGeneralTableurMusique(2, 1, 0, -1);
    EXPECT_DOUBLE_EQ(cat.ColWidth(2), 25.0);  // 3000 twips
}

TEST_F(ListesTest, ARelayoutKeepsRowsAndUserWidthsAndRecomputesOnlyTheFlexibleColumn)
{
    Spread& g = G().fpSpreadMusique(3);
    InitGeneralTableur(0, 3);
    g.setMaxRows(2);
    g.SetText(1, 1, QStringLiteral("H0001"));
    g.SetText(12, 2, QStringLiteral("ONNOOOOOOO"));  // a hidden column keeps what it is given
    g.setColWidth(4, 11);
    g.setWidth(12000);
    InitGeneralTableurMusique(3, 1, 0, -1);
    EXPECT_EQ(g.MaxRows(), 2);
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("H0001"));
    EXPECT_EQ(g.GetText(12, 2), QStringLiteral("ONNOOOOOOO"));
    EXPECT_DOUBLE_EQ(g.ColWidth(4), 11);
    // The starting widths of columns 1 and 3 to 9 are 50 units besides the changed column 4.
    const int somme = g.ColWidthToTwips(g.ColWidth(0)) + (50 - 7 + 11) * 120;
    EXPECT_DOUBLE_EQ(g.ColWidth(2), (12000 - 330 - somme) / 120.0);

    // The fit flag alone false: the flexible column keeps its last width.
    const double avant = g.ColWidth(2);
    g.setWidth(30000);
    InitGeneralTableurMusique(3, 1, 0, 0);
    EXPECT_DOUBLE_EQ(g.ColWidth(2), avant);
}

// Every call applies the column count, headers, kinds and hidden columns again; only the
// initialise flag empties the sheet and brings the starting widths back.
TEST_F(ListesTest, EveryCallReappliesTheColumnsAndOnlyInitialiseEmptiesTheSheet)
{
    Spread& g = G().fpSpreadMusique(7);
    InitGeneralTableur(0, 7);
    g.setSheet(1);
    g.setMaxRows(3);
    g.SetText(2, 3, QStringLiteral("Rock"));
    g.SetText(40, 1, QStringLiteral("7"));
    g.setMaxCols(170);
    g.SetText(2, 0, QStringLiteral("autre"));
    g.setColWidth(1, 12);
    g.setCol(4);
    g.setRow(-1);
    g.setCellType(CellType::StaticText);
    g.setCol(9);
    g.setColHidden(false);

    InitGeneralTableurMusique(7, 1, 0, 0);
    EXPECT_EQ(g.MaxCols(), 167);
    EXPECT_EQ(g.MaxRows(), 3);
    EXPECT_EQ(g.GetText(2, 3), QStringLiteral("Rock"));
    EXPECT_EQ(g.GetText(40, 1), QStringLiteral("7"));
    EXPECT_EQ(g.GetText(2, 0), QString::fromUtf8("Sonorité"));
    EXPECT_EQ(genre(g, 4), CellType::CheckBox);
    EXPECT_TRUE(cache(g, 9));
    EXPECT_DOUBLE_EQ(g.ColWidth(1), 12);

    InitGeneralTableurMusique(7, 1, -1, 0);
    EXPECT_EQ(g.MaxRows(), 0);
    EXPECT_DOUBLE_EQ(g.ColWidth(1), 6);
    EXPECT_DOUBLE_EQ(g.ColWidth(2), 50);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

TEST_F(ListesTest, SchedulerLinkSheetsBearTheStationNamesUnderTwoHeaderRows)
{
    vl::core::PbINoBase = 0;
    vl::core::PbTBase[0].NbStation = 3;
    InitGeneralTableur(0, 24);
    Spread& g = G().fpSpreadMusique(24);
    ASSERT_EQ(g.SheetCount(), 3);
    const QStringList noms = {"Radio Nord", "Radio Sud", "Radio Est"};
    for (int s = 1; s <= 3; ++s) {
        g.setSheet(s);
        EXPECT_EQ(g.SheetName(), noms[s - 1]);
        EXPECT_EQ(g.ColHeaderRows(), 2);
        EXPECT_EQ(g.GetText(2, vl::spread::SpreadHeader), QStringLiteral("Velmora"));
        EXPECT_EQ(g.GetText(7, vl::spread::SpreadHeader), QStringLiteral("G-Selector"));
        EXPECT_EQ(g.GetText(4, vl::spread::SpreadHeader + 1), QStringLiteral("S/L"));
        EXPECT_EQ(g.GetText(1, vl::spread::SpreadHeader + 1), QString());
        EXPECT_TRUE(g.IsMergedLeft(3, vl::spread::SpreadHeader));
        EXPECT_TRUE(g.IsMergedLeft(7, vl::spread::SpreadHeader));
        EXPECT_FALSE(g.IsMergedLeft(4, vl::spread::SpreadHeader));
        EXPECT_EQ(g.SelBackColor(), kCouleurBordureInactive);
    }
    // Every call names the sheet again from the current list.
    stations({"Alpha", "Beta", "Gamma"});
    InitGeneralTableurMusique(24, 2, 0, -1);
    g.setSheet(2);
    EXPECT_EQ(g.SheetName(), QStringLiteral("Beta"));
}

TEST_F(ListesTest, ExclusionDayByHourGrid)
{
    InitGeneralTableur(0, 5);
    InitGeneralTableurMusique_06_Exclusion_Detail(QString(168, QLatin1Char('O')), -1);
    Spread& e = G().fpSpreadExclusion();
    e.setSheet(1);
    ASSERT_EQ(e.MaxCols(), 7);
    ASSERT_EQ(e.MaxRows(), 24);
    EXPECT_EQ(e.GetText(1, 0), QStringLiteral("Lun"));
    EXPECT_EQ(e.GetText(7, 0), QStringLiteral("Dim"));
    EXPECT_EQ(e.GetText(0, 1), QStringLiteral("00H"));
    EXPECT_EQ(e.GetText(0, 24), QStringLiteral("23H"));
    EXPECT_DOUBLE_EQ(e.ColWidth(3), 4.9);
    EXPECT_EQ(genre(e, 5), CellType::CheckBox);
    // Laying out reads no text: every box stays unticked.
    EXPECT_EQ(e.GetText(2, 5), QString());

    struct Cas {
        QString heures;
        std::vector<std::pair<int, int>> cochees;  // (day, row)
    };
    QString mardi(168, QLatin1Char('N'));
    mardi[24] = QLatin1Char('o');
    const std::vector<Cas> tableau = {
        {QString(24, QLatin1Char('O')) + QString(144, QLatin1Char('N')), {}},
        {mardi, {{2, 1}}},
    };
    InitGeneralTableurMusique_06_Exclusion_Detail(tableau[0].heures, 0);
    for (int d = 1; d <= 7; ++d)
        for (int r = 1; r <= 24; ++r)
            EXPECT_EQ(e.GetText(d, r), d == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    InitGeneralTableurMusique_06_Exclusion_Detail(tableau[1].heures, 0);
    int cochees = 0;
    for (int d = 1; d <= 7; ++d)
        for (int r = 1; r <= 24; ++r)
            cochees += e.GetText(d, r) == QStringLiteral("1");
    EXPECT_EQ(cochees, 1);
    EXPECT_EQ(e.GetText(2, 1), QStringLiteral("1"));
}

}  // namespace
