// The set-up of the rule grids of the category and subject windows.
#include "grids/GrillesTestSupport.h"

#include "core/forms/FrmMusCategorie.h"
#include "music/Lib_Musique_Regles.h"
#include "music/Lib_Musique_Priorites.h"
#include "settings/FrmSetup.h"

#include <functional>

namespace {

using vl::music::FenetreRegles;
using vl::music::FrmMusCategorie;
using vl::music::FrmMusSujet;
using vl::spread::Spread;
using vl::spread::SpreadHeader;

// A rule grid of a window: how to reach it, and the shape its layout gives.
struct Regle {
    const char* nom;
    std::function<Spread&()> grille;
    int cols, rows;
};

std::vector<Regle> regles(FenetreRegles& w, bool categorie)
{
    const int a = categorie ? 0 : 5, v = categorie ? 0 : 3, k = categorie ? 0 : 1;
    std::vector<Regle> l = {
        {"links", [&w, k]() -> Spread& { return w.fpSpreadMusPrioriteLiaisons(k).Grille(); }, 2, 5},
        {"separation", [&w, k]() -> Spread& { return w.fpSpreadMusPrioriteSeparation(k).Grille(); }, 3, 4},
        {"plays count", [&w, k]() -> Spread& { return w.fpSpreadMusPrioritePassages(k).Grille(); }, 3, 3},
    };
    if (categorie)
        l.push_back({"separation by duration",
                     [&w]() -> Spread& { return w.fpSpreadMusPrioriteSeparationOptDuree(0).Grille(); }, 3,
                     4});
    for (int i = a; i < a + 5; ++i)
        l.push_back({"affinities",
                     [&w, i]() -> Spread& { return w.fpSpreadMusPrioriteAffinites(i).Grille(); }, 5, 5});
    for (int i = v; i < v + 3; ++i)
        l.push_back({"verification",
                     [&w, i]() -> Spread& { return w.fpSpreadMusPrioriteVerification(i).Grille(); },
                     i == v + 2 ? 6 : 2, i == v + 2 ? 6 : 3});
    return l;
}

class GrillesRegles : public vl::test::GrillesTest {
protected:
    void SetUp() override
    {
        GrillesTest::SetUp();
        auto& s = vl::settings::FrmSetup::instance();
        for (int i = 0; i < 9; ++i)
            (*s.TexteMusStrategie)(i).setText(QString::fromUtf8("Stratégie %1").arg(i + 1));
        const char* const couleurs[] = {"Rouge", "Vert", "Bleu", "Jaune", "Noir"};
        for (int i = 0; i < 5; ++i)
            (*s.TexteMusCouleur)(i).setText(QString::fromLatin1(couleurs[i]));
    }
    // Every rule grid of both windows, each with what start-up leaves in it.
    static std::vector<Regle> toutes()
    {
        std::vector<Regle> l = regles(FrmMusCategorie::instance(), true);
        for (Regle& r : regles(FrmMusSujet::instance(), false))
            l.push_back(r);
        return l;
    }
};

TEST_F(GrillesRegles, EveryRuleGridOfBothWindowsHoldsTheNineStrategiesAndStrategyOneIsCurrent)
{
    EXPECT_EQ(regles(FrmMusCategorie::instance(), true).size(), 12u);
    EXPECT_EQ(regles(FrmMusSujet::instance(), false).size(), 11u);
    for (const Regle& r : toutes())
        r.grille().setUserColAction(1);
    vl::music::PbINoStrategie = 6;
    vl::music::InitGeneralMusCatSujGrid();

    EXPECT_EQ(vl::music::PbINoStrategie, 1);
    for (const Regle& r : toutes()) {
        SCOPED_TRACE(r.nom);
        Spread& g = r.grille();
        ASSERT_EQ(g.SheetCount(), 9);
        EXPECT_EQ(g.UserColAction(), 0);
        for (int s = 1; s <= 9; ++s) {
            g.setSheet(s);
            EXPECT_EQ(g.SheetName(), QString::fromUtf8("Stratégie %1").arg(s));
            EXPECT_EQ(g.MaxCols(), r.cols) << "sheet " << s;
            EXPECT_EQ(g.MaxRows(), r.rows) << "sheet " << s;
        }
    }
    // The subject window's colour grid (5) has the colours' names, like the category's (0);
    // its week grid (5) the week's shape.
    FrmMusSujet& sujet = FrmMusSujet::instance();
    Spread& couleur = sujet.fpSpreadMusPrioriteAffinites(5).Grille();
    couleur.setSheet(1);
    EXPECT_EQ(couleur.GetText(3, SpreadHeader + 1), QStringLiteral("Bleu"));
    EXPECT_EQ(couleur.GetText(SpreadHeader + 1, 5), QStringLiteral("Noir"));
    Spread& semaine = sujet.fpSpreadMusPrioriteVerification(5).Grille();
    semaine.setSheet(1);
    EXPECT_EQ(semaine.GetText(0, 6), QStringLiteral("J-7"));
    // The separation by duration is laid out as the separation: same captions and lists.
    FrmMusCategorie& cat = FrmMusCategorie::instance();
    Spread& sep = cat.fpSpreadMusPrioriteSeparation(0).Grille();
    Spread& opt = cat.fpSpreadMusPrioriteSeparationOptDuree(0).Grille();
    for (int c = 0; c <= 3; ++c)
        for (int r = 0; r <= 4; ++r) {
            EXPECT_EQ(opt.GetText(c, r), sep.GetText(c, r)) << c << ", " << r;
            sep.setCol(c);
            sep.setRow(r);
            opt.setCol(c);
            opt.setRow(r);
            EXPECT_EQ(opt.TypeComboBoxList(), sep.TypeComboBoxList()) << c << ", " << r;
        }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

// The subject window's set-up reaches only its own grids; the category window's, the
// separation by duration among them, stay as they were.
TEST_F(GrillesRegles, EachWindowsSetUpReachesItsOwnGridsOnly)
{
    vl::music::InitGeneralMusCatSujGridAction(1, FrmMusSujet::instance());
    for (const Regle& r : regles(FrmMusCategorie::instance(), true))
        EXPECT_EQ(r.grille().SheetCount(), 1) << r.nom;
    for (const Regle& r : regles(FrmMusSujet::instance(), false))
        EXPECT_EQ(r.grille().SheetCount(), 9) << r.nom;
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

// A window index other than 0 and 1 names no link, separation or plays grid: each missing one
// is reported under the set-up's name, the others are still tried, and no grid changes.
TEST_F(GrillesRegles, AnUnknownWindowIndexSetsUpNoGridAndReportsEachMissingOne)
{
    vl::music::PbINoStrategie = 4;
    vl::music::InitGeneralMusCatSujGridAction(2, FrmMusCategorie::instance());
    EXPECT_EQ(vl::music::PbINoStrategie, 1);
    for (const Regle& r : toutes())
        EXPECT_EQ(r.grille().SheetCount(), 1) << r.nom;
    const QStringList& erreurs = vl::core::reportedErrors();
    ASSERT_EQ(erreurs.size(), 3) << erreurs.join('\n').toStdString();
    for (const QString& e : erreurs) {
        EXPECT_TRUE(e.contains(QStringLiteral("Lib_Musique:InitGeneralMusCatSujGridAction")))
            << e.toStdString();
        EXPECT_TRUE(e.contains(QStringLiteral("340"))) << e.toStdString();
    }
    vl::core::reportedErrors().clear();
}

} // namespace
