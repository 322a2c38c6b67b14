// The rule grids: how their value columns and rows share the grid's size, what a relayout
// of the layout pass keeps, and the indexes and calls that must change nothing.
#include "GrillesTestSupport.h"

#include "core/Lib_Public_Conversion.h"
#include "grids/Lib_Tableur_Priorites.h"
#include "settings/FrmSetup.h"

#include <functional>

using namespace vl::grids;
using vl::spread::CellType;
using vl::spread::SpreadHeader;
using vl::test::GrillesTest;

namespace {

using Disposition = std::function<void(Spread&, int16_t, int16_t)>;

// Each layout with its index where it takes one.
struct Famille {
    const char* nom;
    Disposition poser;
};
const std::vector<Famille>& familles()
{
    static const std::vector<Famille> v = {
        {"links", InitGeneralTableurMusique_Priorites_01_Liaisons},
        {"affinities",
         [](Spread& g, int16_t n, int16_t a) {
             InitGeneralTableurMusique_Priorites_02_Affinites(g, 3, n, a);
         }},
        {"day before's checks",
         [](Spread& g, int16_t n, int16_t a) {
             InitGeneralTableurMusique_Priorites_03_Verification(g, 4, n, a);
         }},
        {"week's checks",
         [](Spread& g, int16_t n, int16_t a) {
             InitGeneralTableurMusique_Priorites_03_Verification(g, 5, n, a);
         }},
        {"separation", InitGeneralTableurMusique_Priorites_04_Separation},
        {"plays count", InitGeneralTableurMusique_Priorites_05_Passages},
        {"day before", InitGeneralTableurMusique_Priorites_06_JourAvant},
    };
    return v;
}

class PrioritesTest : public GrillesTest {
protected:
    void SetUp() override
    {
        GrillesTest::SetUp();
        auto& s = vl::settings::FrmSetup::instance();
        for (int i = 0; i < 9; ++i)
            (*s.TexteMusStrategie)(i).setText(QStringLiteral("S%1").arg(i + 1));
        for (int i = 0; i < 5; ++i)
            (*s.TexteMusStyle)(i).setText(QStringLiteral("Style %1").arg(i + 1));
    }
    // A grid with the common look of the rule grids: nine sheets.
    static void regarder(Spread& g, int sheets = 9)
    {
        int16_t alterne = -1;
        float taille = 10;
        InitGeneralTableurMusique_00_Look_Tableur(g, int16_t(sheets), alterne, taille);
    }
    // Every text, list, kind, width and height of every sheet: what must not move.
    static QStringList etat(Spread& g)
    {
        QStringList l;
        for (int s = 1; s <= g.SheetCount(); ++s) {
            g.setSheet(s);
            l << g.SheetName() << QString::number(g.MaxCols()) << QString::number(g.MaxRows())
              << QString::number(g.ColHeaderRows()) << QString::number(g.RowHeaderCols());
            for (int c : adresses(g.RowHeaderCols(), g.MaxCols())) {
                l << QString::number(g.ColWidth(c));
                for (int r : adresses(g.ColHeaderRows(), g.MaxRows())) {
                    g.setCol(c);
                    g.setRow(r);
                    l << g.GetText(c, r) << g.TypeComboBoxList() << QString::number(int(g.CellType()))
                      << QString::number(g.RowHeight(r)) << QString::number(g.BackColor());
                }
            }
        }
        g.setSheet(1);
        return l;
    }
    // The header lines, then the first ten data lines.
    static std::vector<int> adresses(int entetes, int lignes)
    {
        std::vector<int> v;
        for (int k = 0; k < entetes; ++k)
            v.push_back(SpreadHeader + k);
        for (int i = 1; i <= std::min(lignes, 10); ++i)
            v.push_back(i);
        return v;
    }
};

// The worked cases: a grid 3000 wide whose row-header column is 600 twips gives each of the
// separation's three columns (3000 - 600 - 120) / 120 / 3 units; the week of checks leaves
// 180 twips instead of 120.
TEST_F(PrioritesTest, ValueColumnsShareWhatTheHeaderColumnsAndTheMarginLeave)
{
    struct Cas {
        const char* nom;
        int largeur;
        double attendue;
    };
    // Column 0 made 600 twips wide in each; the affinity grid's second header column is 16 wide.
    const std::vector<Cas> tableau = {
        {"links", 3000, (3000 - 600 - 120) / 120.0 / 2},
        {"affinities", 6000, (6000 - 600 - 1920 - 120) / 120.0 / 5},
        {"day before's checks", 3000, (3000 - 600 - 120) / 120.0 / 2},
        {"week's checks", 4000, (4000 - 600 - 180) / 120.0 / 6},
        {"separation", 3000, 6.3333333333333},
        {"plays count", 3000, 6.3333333333333},
        {"day before", 9000, (9000 - 600 - 120) / 120.0 / 7},
    };
    for (size_t i = 0; i < tableau.size(); ++i) {
        SCOPED_TRACE(tableau[i].nom);
        Spread g;
        regarder(g);
        familles()[i].poser(g, -1, 0);
        for (int s = 1; s <= 9; ++s) {
            g.setSheet(s);
            g.setColWidth(0, 5);
        }
        g.setWidth(tableau[i].largeur);
        familles()[i].poser(g, 0, -1);
        for (int s = 1; s <= 9; ++s) {
            g.setSheet(s);
            for (int c = 1; c <= g.MaxCols(); ++c)
                EXPECT_NEAR(g.ColWidth(c), tableau[i].attendue, 1e-9) << "sheet " << s << " column " << c;
        }
        // Too narrow for its header columns and margin: every value column 0, never less.
        g.setWidth(500);
        familles()[i].poser(g, 0, -1);
        for (int c = 1; c <= g.MaxCols(); ++c)
            EXPECT_EQ(g.ColWidth(c), 0) << "column " << c;
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

// An affinity grid 1500 twips high whose two header rows take 500 twips gives its five rows
// (1500 - 350 - 500) / 22 / 5 units each; at 800 twips high they get 0.
TEST_F(PrioritesTest, AffinityRowsShareTheGridsHeight)
{
    Spread g;
    regarder(g);
    InitGeneralTableurMusique_Priorites_02_Affinites(g, 0, -1, 0);
    for (int r = 1; r <= 5; ++r)
        EXPECT_DOUBLE_EQ(g.RowHeight(r), 54.8) << r;
    g.setRowHeight(SpreadHeader, 12.5);  // 250 twips
    g.setRowHeight(SpreadHeader + 1, 12.5);
    g.setWidth(6000);
    g.setHeight(1500);
    InitGeneralTableurMusique_Priorites_02_Affinites(g, 0, 0, -1);
    for (int r = 1; r <= 5; ++r)
        EXPECT_NEAR(g.RowHeight(r), 5.9090909090909, 1e-9) << r;
    g.setHeight(800);
    InitGeneralTableurMusique_Priorites_02_Affinites(g, 0, 0, -1);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(g.RowHeight(r), 0) << r;
}

// The layout pass's relayout names nothing and keeps what the rules put in the cells.
TEST_F(PrioritesTest, ARelayoutWithoutBuildingKeepsNamesAndValuesAndRefits)
{
    for (const Famille& f : familles()) {
        SCOPED_TRACE(f.nom);
        Spread g;
        regarder(g);
        f.poser(g, -1, -1);
        // A choice of a list, or a ticked box in the affinities.
        const bool cases = std::string(f.nom) == "affinities";
        const QString valeur = cases ? QStringLiteral("1") : QStringLiteral("07");
        g.setSheet(4);
        g.SetText(1, 1, valeur);
        const double avant = g.ColWidth(1);
        auto& s = vl::settings::FrmSetup::instance();
        (*s.TexteMusStrategie)(3).setText(QStringLiteral("Renommée"));
        g.setWidth(g.Width() + 2400);
        f.poser(g, 0, -1);
        (*s.TexteMusStrategie)(3).setText(QStringLiteral("S4"));
        g.setSheet(4);
        EXPECT_EQ(g.SheetName(), QStringLiteral("S4"));
        EXPECT_EQ(g.GetText(1, 1), valeur);
        EXPECT_GT(g.ColWidth(1), avant);
        // Building again puts a list's first choice back; it clears no box.
        f.poser(g, -1, 0);
        g.setSheet(4);
        EXPECT_EQ(g.GetText(1, 1) == valeur, cases);
    }
}

// Right after a build, every drop-down of every sheet starts on its first choice: the
// lowest and highest links, the blank, each weekday paired with itself.
TEST_F(PrioritesTest, EveryDropDownStartsOnItsFirstChoice)
{
    for (const Famille& f : familles()) {
        SCOPED_TRACE(f.nom);
        Spread g;
        regarder(g);
        f.poser(g, -1, -1);
        int gris = 0;
        for (int s = 1; s <= 9; ++s) {
            g.setSheet(s);
            for (int c = 1; c <= g.MaxCols(); ++c)
                for (int r = 1; r <= g.MaxRows(); ++r) {
                    g.setCol(c);
                    g.setRow(r);
                    if (g.CellType() == CellType::CheckBox)
                        continue;
                    if (g.CellType() != CellType::ComboBox) {
                        EXPECT_EQ(g.BackColor(), RGB(128, 128, 128)) << "(" << c << ", " << r << ")";
                        EXPECT_EQ(g.GetText(c, r), QString());
                        ++gris;
                        continue;
                    }
                    const std::string nom = f.nom;
                    QString attendu = QStringLiteral("  ");
                    if (nom == "links")
                        attendu = c == 1 ? QStringLiteral("03") : QStringLiteral("15");
                    else if (nom == "day before")
                        attendu = vl::core::Libelle(QStringLiteral("Jour"), c, 0);
                    EXPECT_EQ(g.GetText(c, r), attendu) << "sheet " << s << " (" << c << ", " << r << ")";
                }
        }
        // Only the plays count has cells that hold nothing: four on each sheet.
        EXPECT_EQ(gris, std::string(f.nom) == "plays count" ? 4 * 9 : 0);
    }
}

TEST_F(PrioritesTest, AttributeCaptionsFollowTheIndex)
{
    // 7 is the subject window's style grid: the captions of 2.
    Spread sept, deux, dix;
    for (auto [g, n] : {std::pair<Spread*, int16_t>{&sept, 7}, {&deux, 2}, {&dix, 10}}) {
        regarder(*g);
        InitGeneralTableurMusique_Priorites_02_Affinites(*g, n, -1, 0);
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(sept.GetText(i, SpreadHeader + 1), QStringLiteral("Style %1").arg(i));
        EXPECT_EQ(sept.GetText(SpreadHeader + 1, i), QStringLiteral("Style %1").arg(i));
        EXPECT_EQ(deux.GetText(i, SpreadHeader + 1), sept.GetText(i, SpreadHeader + 1));
        // Out of range: laid out all the same, without the values' captions.
        EXPECT_EQ(dix.GetText(i, SpreadHeader + 1), QString());
        EXPECT_EQ(dix.GetText(SpreadHeader + 1, i), QString());
        EXPECT_EQ(dix.GetText(i, SpreadHeader), QStringLiteral("Début du titre suivant"));
    }
    EXPECT_EQ(dix.MaxCols(), 5);
    EXPECT_EQ(dix.RowHeaderCols(), 2);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

TEST_F(PrioritesTest, VerificationIndexesChooseTheShapeAndOthersChangeNothing)
{
    for (int16_t n : {0, 1, 2, 3, 4, 5}) {
        Spread g;
        regarder(g);
        InitGeneralTableurMusique_Priorites_03_Verification(g, n, -1, -1);
        const bool semaine = n == 2 || n == 5;
        EXPECT_EQ(g.MaxCols(), semaine ? 6 : 2) << n;
        EXPECT_EQ(g.MaxRows(), semaine ? 6 : 3) << n;
    }
    Spread g;
    regarder(g);
    InitGeneralTableurMusique_Priorites_03_Verification(g, 0, -1, -1);
    const QStringList avant = etat(g);
    g.setWidth(9000);
    for (int16_t n : {int16_t(6), int16_t(-1), int16_t(100)})
        InitGeneralTableurMusique_Priorites_03_Verification(g, n, -1, -1);
    EXPECT_EQ(etat(g), avant);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

TEST_F(PrioritesTest, WhileQuittingNoLayoutTouchesItsGrid)
{
    for (const Famille& f : familles()) {
        SCOPED_TRACE(f.nom);
        Spread g;
        regarder(g);
        f.poser(g, -1, -1);
        g.setSheet(2);
        g.SetText(1, 1, QStringLiteral("07"));
        const QStringList avant = etat(g);
        g.setWidth(9000);
        g.setHeight(4000);
        vl::core::PbBFermetureEnCours = true;
        f.poser(g, -1, -1);
        vl::core::PbBFermetureEnCours = false;
        EXPECT_EQ(etat(g), avant);
    }
    Spread neuve;
    regarder(neuve);
    const QStringList avant = etat(neuve);
    vl::core::PbBFermetureEnCours = true;
    for (const Famille& f : familles())
        f.poser(neuve, -1, -1);
    vl::core::PbBFermetureEnCours = false;
    EXPECT_EQ(etat(neuve), avant);
}

// There is no strategy beyond the ninth: a tenth sheet is laid out under the name it had,
// and the naming that failed is reported.
TEST_F(PrioritesTest, ASheetPastTheNinthKeepsItsNameAndIsLaidOut)
{
    Spread g;
    regarder(g, 10);
    g.setSheet(10);
    g.setSheetName(QStringLiteral("Dixième"));
    InitGeneralTableurMusique_Priorites_04_Separation(g, -1, -1);
    g.setSheet(9);
    EXPECT_EQ(g.SheetName(), QStringLiteral("S9"));
    g.setSheet(10);
    EXPECT_EQ(g.SheetName(), QString::fromUtf8("Dixième"));
    EXPECT_EQ(g.MaxCols(), 3);
    EXPECT_EQ(g.GetText(0, 4), QStringLiteral("Morceau"));
    const QStringList& r = vl::core::reportedErrors();
    ASSERT_EQ(r.size(), 1);
    const QString identite = QStringLiteral("Lib_Tableur:InitGeneralTableurMusique_Priorites_04_Separation");
    EXPECT_TRUE(r[0].contains(identite))
        << r[0].toStdString();
    vl::core::reportedErrors().clear();
}

}  // namespace
