// The week grids, their code grids filled from the database and the clock tree.
#include "GrillesTestSupport.h"

#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/forms/Frm_Main.h"
#include "support/ScriptedUser.h"
#include "support/Templates.h"

#include <map>
#include <tuple>

using namespace vl::grids;
using namespace vl::core;
using vl::test::GrillesTest;

namespace {

// A base made by the empty-base tool, with the week records each test writes.
class SemaineTest : public GrillesTest {
protected:
    void SetUp() override
    {
        GrillesTest::SetUp();
        setup().Load();
        const QString data = host(PbTBase[0].DossierData);
        QDir().mkpath(data);
        // A file the site already has is left as it is and the others are made.
        vl::test::copyEmptyBase(data, 1);
        PbTBase[0].NbStation = 1;
        PervasiveOuvertureFichiers(0, 1, 1);
        ASSERT_TRUE(PbBBaseOuverte[0]);
        stations({"Radio Nord"});
        vl::mainwindow::Frm_Main::instance().SftTabsMusique.setTabTag(4, QString());
        auto& s = setup();
        for (int i = 0; i < 16; ++i)
            (*s.TexteMusTypeJournee)(i).setText(QStringLiteral("Type %1").arg(i + 1));
        for (int i = 0; i < 9; ++i) {
            (*s.TexteMusStrategie)(i).setText(QStringLiteral("Strat %1").arg(i + 1));
            (*s.TexteMusTranche)(i).setText(QStringLiteral("Tranche %1").arg(i + 1));
        }
        for (int i = 0; i < 18; ++i)
            (*s.TexteMusGroupeHorloge)(i).setText(QStringLiteral("Groupe %1").arg(i));
        vl::core::reportedErrors().clear();
    }
    void TearDown() override
    {
        PervasiveFermetureFichiers(0, 1, kNbStationsBTR);
        GrillesTest::TearDown();
    }
    void code(const QString& genre, const QString& code, const QString& libelle, const QString& data)
    {
        RecordCode& r = Current<21>();
        r.clear();
        r.kind() = genre;
        r.code() = code;
        r.label() = libelle;
        r.dataBlock() = data;
        QString cle = genre + code;
        BTRieve(0, 2, cle, 0, 21, 1, QStringLiteral("Test:Code"));
        ASSERT_EQ(PbIStatus, 0);
    }
    // Rewrites the label and data part of a record of file 21 in place.
    void recode(const QString& genre, const QString& code, const QString& libelle, const QString& data)
    {
        QString cle = genre + code;
        BTRieve(0, 5, cle, 0, 21, 1, QStringLiteral("Test:Code"));
        ASSERT_EQ(PbIStatus, 0);
        RecordCode& r = Current<21>();
        r.label() = libelle;
        r.dataBlock() = data;
        BTRieve(0, 3, cle, 0, 21, 1, QStringLiteral("Test:Code"));
        ASSERT_EQ(PbIStatus, 0);
    }
    // Text and colours of every cell of the visible clock week, by (sheet, column, row).
    static std::map<std::tuple<int, int, int>, std::tuple<QString, Color, Color>> semaineVisible()
    {
        std::map<std::tuple<int, int, int>, std::tuple<QString, Color, Color>> m;
        Spread& v = G().fpSpreadMusique(4);
        for (int s = 1; s <= v.SheetCount(); ++s) {
            v.setSheet(s);
            for (int c = 1; c <= 7; ++c)
                for (int r = 1; r <= 24; ++r)
                    m[{s, c, r}] = {v.GetText(c, r), v.CellBackColor(c, r), v.CellForeColor(c, r)};
        }
        return m;
    }
    // A clock's data part: nature, active mark, colours, group markers, station flags.
    static QString horloge(QChar nature, QChar actif, int fond, int texte, int groupe, QChar station1)
    {
        QString d(940, QLatin1Char(' '));
        d[0] = nature;
        d[6] = actif;
        d.replace(59, 10, QString::number(fond).leftJustified(10));
        d.replace(74, 10, QString::number(texte).leftJustified(10));
        d[70] = u'G';
        d[71] = QChar(u'0' + groupe);
        d[84] = station1;
        return d;
    }
    // One weekday of clocks: slots (hour, quarter) -> text, the rest blank.
    static QString semaine(const std::vector<std::tuple<int, int, QString>>& cases, const QString& strategies)
    {
        QString d(940, QLatin1Char(' '));
        for (auto& [h, q, t] : cases)
            d.replace(20 * h + 5 * q - 5, 5, t);
        d.replace(480, strategies.size(), strategies);
        return d;
    }
};

TEST_F(SemaineTest, WeekSheetsHaveHoursDaysNamesMergingAndTrees)
{
    EXPECT_EQ(InitGeneralTableurMusique_05_Semaine_Couleur(1), 0x8D8DDC);
    EXPECT_EQ(InitGeneralTableurMusique_05_Semaine_Couleur(9), 0xD5EFFF);
    for (int v : {0, 10, -1})
        EXPECT_EQ(InitGeneralTableurMusique_05_Semaine_Couleur(int16_t(v)), 0);

    for (int tab : {4, 26, 27, 28}) {
        SCOPED_TRACE(tab);
        InitGeneralTableur(0, int16_t(tab));
        Spread& g = G().fpSpreadMusique(tab);
        ASSERT_EQ(g.SheetCount(), 16);
        g.setSheet(5);
        EXPECT_EQ(g.SheetName(), QStringLiteral("Type 5"));
        EXPECT_EQ(g.MaxCols(), 7);
        EXPECT_EQ(g.MaxRows(), 24);
        EXPECT_EQ(g.GetText(0, 1), QStringLiteral("00H"));
        EXPECT_EQ(g.GetText(0, 24), QStringLiteral("23H"));
        EXPECT_EQ(g.GetText(1, 0), QStringLiteral("Lundi"));
        EXPECT_EQ(g.GetText(7, 0), QStringLiteral("Dimanche"));
        // Equal neighbours of a day merge, except in the clock week.
        g.setSheet(1);
        EXPECT_EQ(g.IsMergedAbove(3, 2), tab != 4);
    }
    auto& arbres = G().TreeViewSemaine;
    EXPECT_EQ(arbres(1).NodeCount(), 9);
    EXPECT_EQ(arbres(1).Nodes(QStringLiteral("Str:0")).Text(), QStringLiteral("Strat 1"));
    EXPECT_EQ(arbres(2).Nodes(QStringLiteral("Tra:8")).Text(), QStringLiteral("Tranche 9"));
    ASSERT_EQ(arbres(3).NodeCount(), 2);
    EXPECT_EQ(arbres(3).Nodes(QStringLiteral("Opt:1")).Text(), QStringLiteral("Active"));
    EXPECT_EQ(arbres(3).Nodes(QStringLiteral("Opt:0")).Text(), QStringLiteral("Non active"));

    // The fit shares the width among the seven days and the height among the 24 hours.
    Spread& g = G().fpSpreadMusique(26);
    g.setWidth(9000);
    g.setHeight(6000);
    InitGeneralTableurMusique(26, 1, 0, -1);
    g.setSheet(1);
    const double unite = std::nearbyint(9000 - 330 - g.ColWidthToTwips(4)) / 120.0;
    EXPECT_NEAR(g.ColWidth(3), unite / 7, 1e-9);
    const double hauteur = std::nearbyint(6000 - 350 - g.RowHeightToTwips(g.RowHeight(0))) / 22.0 / 24.0;
    EXPECT_NEAR(g.RowHeight(5), hauteur, 1e-9);
    g.setWidth(100);
    g.setHeight(300);
    InitGeneralTableurMusique(26, 1, 0, -1);
    EXPECT_EQ(g.ColWidth(1), 0.0);
    EXPECT_EQ(g.RowHeight(24), 0.0);
    EXPECT_EQ(g.GetText(1, 0), QStringLiteral("Lundi"));
    EXPECT_EQ(arbres(1).NodeCount(), 9);
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join('\n').toStdString();
}

TEST_F(SemaineTest, CodeGridsAreFilledFromTheWeekRecords)
{
    code("HORLO", "H0001", "Matin", horloge(u'L', u'O', 255, 16777215, 1, u'O'));
    code("HORLO", "H0002", "Sans fond", horloge(u'L', u'O', 0, 0, 1, u'O'));
    // Monday of day type 1: H0001 at 08:00 for five quarters, H0002 from 10:15 past 11:00,
    // H0009 (no such clock) at 14:00. Strategies: 3 from 06:00, "0" at 07:00.
    QString strategies(96, QLatin1Char('1'));
    for (int q = 24; q < 96; ++q)
        strategies[q] = u'3';
    strategies[28] = u'0';
    code("SEMAI", "11   ", QString(),
         semaine({{8, 1, "H0001"}, {8, 2, "*****"}, {8, 3, "*****"}, {8, 4, "*****"}, {9, 1, "*****"},
                  {10, 2, "H0002"}, {10, 3, "*****"}, {10, 4, "*****"}, {11, 1, "*****"},
                  {14, 1, "H0009"}},
                 strategies));
    QString tranches(168, QLatin1Char('2'));
    tranches[7 * 5 + 3 - 1] = u'x';
    code("TRANC", "C1   ", QString(), tranches);  // day type 12
    QString optim(168, QLatin1Char('O'));
    optim[0] = u'N';
    optim[1] = u'n';
    code("OPTIM", "11   ", QString(), optim);

    for (int tab : {4, 26, 27, 28})
        InitGeneralTableur(0, int16_t(tab));
    Spread& c0 = G().fpSpreadMusSemaineCode(0);
    Spread& v4 = G().fpSpreadMusique(4);
    c0.setSheet(1);
    v4.setSheet(1);
    EXPECT_EQ(c0.SheetCount(), 16);
    EXPECT_EQ(c0.GetText(1, 9), QStringLiteral("H0001"));
    EXPECT_EQ(v4.GetText(1, 9), QStringLiteral("Matin"));
    EXPECT_EQ(v4.CellBackColor(1, 9), 255u);
    EXPECT_EQ(v4.CellForeColor(1, 9), 16777215u);
    EXPECT_EQ(c0.GetText(1, 10), QString());  // inside the clock: nothing written
    EXPECT_EQ(c0.GetText(1, 11), QString());  // 10H: the clock begins at 10:15
    EXPECT_EQ(c0.GetText(1, 12), QStringLiteral("H0002"));
    EXPECT_EQ(v4.CellBackColor(1, 12), RGB(128, 128, 128));
    EXPECT_EQ(v4.GetText(1, 15), QStringLiteral("Horloge: H0009"));
    EXPECT_EQ(v4.CellBackColor(1, 15), RGB(255, 0, 0));

    Spread& c1 = G().fpSpreadMusSemaineCode(1);
    Spread& v26 = G().fpSpreadMusique(26);
    c1.setSheet(1);
    v26.setSheet(1);
    EXPECT_EQ(c1.GetText(1, 1), QStringLiteral("1"));
    EXPECT_EQ(c1.GetText(1, 7), QStringLiteral("3"));
    EXPECT_EQ(c1.GetText(1, 8), QStringLiteral("1"));  // "0" counts as strategy 1
    EXPECT_EQ(v26.GetText(1, 7), QStringLiteral("Strat 3"));
    EXPECT_EQ(v26.CellBackColor(1, 7), Color(InitGeneralTableurMusique_05_Semaine_Couleur(3)));
    EXPECT_EQ(c1.GetText(2, 5), QStringLiteral("1"));  // no record for Tuesday: strategy 1

    Spread& c2 = G().fpSpreadMusSemaineCode(2);
    c2.setSheet(12);
    EXPECT_EQ(c2.GetText(1, 1), QStringLiteral("2"));
    EXPECT_EQ(c2.GetText(3, 6), QStringLiteral("1"));
    c2.setSheet(1);
    EXPECT_EQ(c2.GetText(4, 4), QStringLiteral("1"));  // no record: time slot 1

    Spread& c3 = G().fpSpreadMusSemaineCode(3);
    Spread& v28 = G().fpSpreadMusique(28);
    c3.setSheet(1);
    v28.setSheet(1);
    EXPECT_EQ(c3.GetText(1, 1), QStringLiteral("N"));
    EXPECT_EQ(v28.GetText(1, 1), QStringLiteral("Non active"));
    EXPECT_EQ(c3.GetText(2, 1), QStringLiteral("O"));  // lower-case "n" counts as on
    EXPECT_EQ(v28.CellBackColor(2, 1), Color(InitGeneralTableurMusique_05_Semaine_Couleur(2)));
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join('\n').toStdString();
}

TEST_F(SemaineTest, ClockTreeOffersTheStationsActiveLinearClocksByGroupAndLabel)
{
    code("HORLO", "A0001", "Zoulou", horloge(u'L', u'O', 10, 20, 1, u'O'));
    code("HORLO", "A0002", "Alpha", horloge(u'L', u'O', 10, 20, 1, u' '));
    code("HORLO", "A0003", "Alpha", horloge(u'L', u'O', 10, 20, 1, u'O'));
    code("HORLO", "A0004", "Aleatoire", horloge(u'A', u'O', 10, 20, 1, u'O'));
    code("HORLO", "A0005", "Inactive", horloge(u'L', u'N', 10, 20, 1, u'O'));
    code("HORLO", "A0006", "Pas ici", horloge(u'L', u'O', 10, 20, 1, u'N'));
    code("HORLO", "A0007", "Nuit", horloge(u'L', u'O', 10, 20, 2, u'O'));
    RefreshHorlogesSemaine(0, 1, QString());
    auto& arbre = G().TreeViewSemaine(0);
    EXPECT_EQ(arbre.NodeCount(), 18 + 4);
    EXPECT_TRUE(arbre.exists(QStringLiteral("Gpe:17")));
    for (const char* absent : {"AA0004", "AA0005", "AA0006"})
        EXPECT_FALSE(arbre.exists(QString::fromLatin1(absent))) << absent;
    auto& g1 = arbre.Nodes(QStringLiteral("Gpe:01"));
    EXPECT_EQ(g1.Text(), QStringLiteral("Groupe 1"));
    QStringList enfants;
    for (auto* n = g1.Child(); n; n = n->Next())
        enfants << n->Key();
    EXPECT_EQ(enfants, (QStringList{"AA0002", "AA0003", "AA0001"}));
    EXPECT_EQ(arbre.Nodes(QStringLiteral("AA0002")).Text(), QStringLiteral("Alpha"));
    EXPECT_EQ(arbre.Nodes(QStringLiteral("AA0007")).Parent()->Key(), QStringLiteral("Gpe:02"));
    EXPECT_EQ(arbre.Nodes(QStringLiteral("AA0001")).Parent()->Key(), QStringLiteral("Gpe:01"));
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join('\n').toStdString();
}

TEST_F(SemaineTest, ClockRefreshRepaintsOnlyTheHoursWhereTheClockStarts)
{
    code("HORLO", "H0001", "Matin", horloge(u'L', u'O', 255, 0, 1, u'O'));
    code("HORLO", "H0002", "Midi", horloge(u'L', u'O', 65280, 0, 1, u'O'));
    // H0001 starts three times in the week: Monday 08H and 17H of day type 1, Wednesday 06H
    // of day type 3; it runs on through 09H on Monday.
    code("SEMAI", "11   ", QString(),
         semaine({{8, 1, "H0001"}, {8, 2, "*****"}, {9, 1, "*****"}, {11, 1, "H0002"}, {17, 1, "H0001"}},
                 QString()));
    code("SEMAI", "33   ", QString(), semaine({{6, 1, "H0001"}}, QString()));
    InitGeneralTableur(0, 4);
    recode("HORLO", "H0001", "Matin neuf", horloge(u'L', u'O', 0, 16711680, 1, u'O'));
    const auto avant = semaineVisible();

    // A blank code rebuilds the tree and touches no cell.
    RefreshHorlogesSemaine(0, 1, QStringLiteral("     "));
    EXPECT_EQ(semaineVisible(), avant);
    EXPECT_EQ(G().TreeViewSemaine(0).Nodes(QStringLiteral("AH0001")).Text(), QStringLiteral("Matin neuf"));

    RefreshHorlogesSemaine(0, 1, QStringLiteral("H0001"));
    const auto apres = semaineVisible();
    std::vector<std::tuple<int, int, int>> changees;
    for (const auto& [ou, cellule] : apres)
        if (avant.at(ou) != cellule)
            changees.push_back(ou);
    const std::vector<std::tuple<int, int, int>> attendues = {{1, 1, 9}, {1, 1, 18}, {3, 3, 7}};
    EXPECT_EQ(changees, attendues);
    for (const auto& ou : attendues)
        EXPECT_EQ(apres.at(ou),
                  std::make_tuple(QStringLiteral("Matin neuf"), RGB(128, 128, 128), Color(16711680)));
    EXPECT_EQ(std::get<0>(apres.at({1, 1, 12})), QStringLiteral("Midi"));
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join('\n').toStdString();
}

TEST_F(SemaineTest, TheClockTreeIsRebuiltOnlyWhenTheStationChanges)
{
    auto& onglets = vl::mainwindow::Frm_Main::instance().SftTabsMusique;
    auto& arbre = G().TreeViewSemaine(0);
    InitGeneralTableur(0, 4);
    EXPECT_EQ(onglets.TabTag(4), QStringLiteral("1"));
    EXPECT_EQ(arbre.NodeCount(), 18);
    code("HORLO", "H0001", "Matin", horloge(u'L', u'O', 255, 0, 1, u'O'));
    // The same station again: the tree keeps its nodes.
    InitGeneralTableurMusique_05_Semaine_Code(0, 1, 4, 0);
    EXPECT_EQ(arbre.NodeCount(), 18);
    // The tree showed another station: rebuilt, with the new clock, and the mark follows.
    onglets.setTabTag(4, QStringLiteral("2"));
    InitGeneralTableurMusique_05_Semaine_Code(0, 1, 4, 0);
    EXPECT_EQ(onglets.TabTag(4), QStringLiteral("1"));
    EXPECT_EQ(arbre.NodeCount(), 19);
    EXPECT_TRUE(arbre.exists(QStringLiteral("AH0001")));
}

// A record that cannot be read is reported; the user goes on and the sheet keeps what it
// showed, so that a later save does not write blanks over the planning.
TEST_F(SemaineTest, ASheetWhoseRecordCannotBeReadKeepsWhatItShowed)
{
    QString optim(168, QLatin1Char('O'));
    optim[7 * 10 + 2 - 1] = u'N';  // Tuesday 10H of day type 1
    code("OPTIM", "11   ", QString(), optim);
    InitGeneralTableur(0, 28);
    PervasiveFermetureFichiers(0, 1, kNbStationsBTR);
    {
        // Per sheet: the database layer's own notice and report of the closed file, then the
        // fill's report of the status under its identity.
        vl::test::ScriptedUser utilisateur;
        for (int t = 1; t <= 16; ++t) {
            utilisateur.expectMsgBox(QStringLiteral(" non ouvert"), vl::interaction::vbOK);
            utilisateur.expectMsgBox(QStringLiteral("Err: 20"), vl::interaction::vbIgnore);
            const QString cle = "[OPTIM" + TypeDeJourneeCle(int16_t(t)) + "1   ] ";
            const QString appelant = "[Lib_Tableur:InitGeneralTableurMusique_05_Semaine_Code]";
            utilisateur.expectMsgBox(cle + appelant, vl::interaction::vbIgnore);
        }
        InitGeneralTableurMusique_05_Semaine_Code(0, 1, 28, 3);
    }
    Spread& c3 = G().fpSpreadMusSemaineCode(3);
    Spread& v28 = G().fpSpreadMusique(28);
    for (int t : {1, 16}) {
        c3.setSheet(t);
        v28.setSheet(t);
        const bool arret = t == 1;
        EXPECT_EQ(c3.GetText(2, 11), arret ? QStringLiteral("N") : QStringLiteral("O")) << t;
        EXPECT_EQ(v28.GetText(2, 11), arret ? QStringLiteral("Non active") : QStringLiteral("Active")) << t;
        EXPECT_EQ(c3.GetText(7, 24), QStringLiteral("O")) << t;
    }
}

// Every music tab gets its grid without a single error reported or a prompt shown.
TEST_F(SemaineTest, EveryMusicTabIsSetUpWithoutError)
{
    for (int tab = 0; tab < kNbTableursMusique; ++tab) {
        InitGeneralTableur(0, int16_t(tab));
        EXPECT_GT(G().fpSpreadMusique(tab).MaxCols(), 1) << tab;
    }
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join('\n').toStdString();
}

}  // namespace
