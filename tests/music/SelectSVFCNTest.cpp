// The checklist picker: what each kind lists and ticks, and the answer in the kind's format.
#include "grids/ReglagesTableur.h"
#include "music/FrmSelectSVFCN.h"
#include "music/MusiqueTestSupport.h"

using namespace vl::music;
using namespace vl::core;

namespace {

class SelectSVFCN : public vl::test::Musique {
protected:
    void SetUp() override
    {
        Musique::SetUp();
        code(2, "SONOR", "C    ", "Calme");
        code(2, "SONOR", "B    ", "Brillant");
        code(2, "SPONS", "S0003", "Cave");
    }
    static FrmSelectSVFCN& f() { return FrmSelectSVFCN::instance(); }
    static void init(const QString& genre, const QString& codes, int32_t max)
    {
        QString cpstt;
        f().InitSVFCN(0, 2, genre, codes, QStringLiteral("Choix"), max, cpstt);
    }
    static QList<int> cochees()
    {
        QList<int> l;
        for (int i = 0; i < f().ListeSVFCN.ListCount(); ++i)
            if (f().ListeSVFCN.Selected(i))
                l << i;
        return l;
    }
    int utiliser(const std::function<void(FrmSelectSVFCN&)>& geste)
    {
        return utiliserModal<FrmSelectSVFCN>(QStringLiteral("FrmSelectSVFCN"), geste);
    }
};

// Per kind: the entries, those ticked at the fill, the ticks the user then changes, and the
// answer's codes and labels.
TEST_F(SelectSVFCN, EachKindListsTicksAndAnswers)
{
    const QString c1 = vl::grids::TexteMusAttribut(0, 0);
    const QString c3 = vl::grids::TexteMusAttribut(0, 2);
    struct Cas {
        const char* genre;
        QString codes;
        int32_t max;
        int nbEntrees;
        QList<int> cochees;
        QList<int> bascules;
        QString id;
        QString lib;
    } const cas[] = {
        {"SONOR", "AC", 15, 3, {0, 2}, {0, 1}, "BC", "|Brillant|Calme"},
        {"SEMAI", "NNO", 53, 53, {2}, {}, "NNO" + QString(50, u'N'), ""},
        {"SEMAI", "", 53, 53, {}, {}, QString(53, u'N'), ""},
        {"cou", "3", 1, 5, {2}, {}, "3", "|" + c3},
        {"cou", "0", 1, 5, {}, {}, "", ""},
        {"cou", "x", 1, 5, {}, {}, "", ""},
        {"COU", "1 3  ", 5, 5, {0, 2}, {0}, "  3  ", c3},
        {"COU", "1", 5, 5, {0}, {}, "1    ", c1},
        {"année", "1987", 1, 101, {37}, {}, "1987", "|1987"},
        {"année", "1949", 1, 101, {}, {}, "", ""},
        {"quotas", "1", 1, 4, {}, {1}, "2", "|Etranger"},
        {"THEME", "", 1, 2, {}, {0, 1}, "T0002", "|Automne"},
        {"THEME", "T0001", 15, 2, {1}, {}, "T0001", "|Été"},
        {"SPONS", "S0002S0003", 10, 3, {1, 2}, {0}, "S0001S0003S0002", "Boulangerie, Cave, Garage"},
        {"SPONS", "S0003", 0, 3, {}, {}, "", ""},
        {"", "AC", 15, 0, {}, {}, "", ""},
        {"     ", "AC", 15, 0, {}, {}, "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.genre) + " " + c.codes.toStdString());
        init(QString::fromUtf8(c.genre), c.codes, c.max);
        EXPECT_EQ(f().Caption(), QStringLiteral("Choix"));
        EXPECT_EQ(f().ListeSVFCN.ListCount(), c.nbEntrees);
        EXPECT_EQ(cochees(), c.cochees);
        EXPECT_EQ(utiliser([&](FrmSelectSVFCN& w) {
                      for (int i : c.bascules)
                          w.ListeSVFCN.setSelected(i, !w.ListeSVFCN.Selected(i));
                      w.CommandFermer(0).setValue(true);
                  }),
                  1);
        EXPECT_EQ(f().PbSIdSelectionne, c.id);
        EXPECT_EQ(f().PbSLibSelectionne, c.lib);
    }
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join(u'\n').toStdString();
}

// More ticks than the most allowed: the first ones in list order are returned, without a message.
TEST_F(SelectSVFCN, TicksBeyondTheMostAllowedAreLeftOut)
{
    init(QStringLiteral("année"), QString(), 5);
    utiliser([](FrmSelectSVFCN& w) {
        w.CheckCocher.setValue(vl::ui::vbChecked);
        w.CommandFermer(0).setValue(true);
    });
    EXPECT_EQ(cochees().size(), 101);
    EXPECT_EQ(f().PbSIdSelectionne, QStringLiteral("19501951195219531954"));
    // Only the first slot of the held codes counts with one code at most.
    init(QStringLiteral("THEME"), QStringLiteral("T0001T0002"), 1);
    EXPECT_EQ(cochees(), (QList<int>{1}));
    utiliser([](FrmSelectSVFCN& w) {
        w.ListeSVFCN.setSelected(0, true);
        w.CommandFermer(0).setValue(true);
    });
    EXPECT_EQ(f().PbSIdSelectionne, QStringLiteral("T0002"));
}

// The weeks scroll to five entries after the last ticked one.
TEST_F(SelectSVFCN, WeeksBringTheTickedOnesIntoView)
{
    init(QStringLiteral("SEMAI"), QStringLiteral("NNO") + QString(50, u' '), 53);
    EXPECT_EQ(f().ListeSVFCN.List(0), QStringLiteral("Semaine 01"));
    EXPECT_EQ(f().ListeSVFCNCode.List(52), QStringLiteral("53"));
    EXPECT_EQ(f().ListeSVFCN.ListIndex(), 7);
    init(QStringLiteral("SEMAI"), QString(52, u'N') + QStringLiteral("O"), 53);
    EXPECT_EQ(f().ListeSVFCN.ListIndex(), 52);
}

// "Abandonner" and the close box answer 2 and keep the texts of the last validation; a number
// beyond a classification list is reported under the window's identity and ticks nothing.
TEST_F(SelectSVFCN, CancelsAndBadValues)
{
    init(QStringLiteral("SONOR"), QStringLiteral("A"), 5);
    utiliser([](FrmSelectSVFCN& w) { w.CommandFermer(0).setValue(true); });
    ASSERT_EQ(f().PbSIdSelectionne, QStringLiteral("A"));
    for (int geste = 0; geste < 2; ++geste) {
        SCOPED_TRACE(geste);
        init(QStringLiteral("SONOR"), QStringLiteral("BC"), 5);
        EXPECT_EQ(utiliser([geste](FrmSelectSVFCN& w) {
                      if (geste == 0)
                          w.CommandFermer(1).setValue(true);
                      else
                          EXPECT_FALSE(w.Unload(vl::ui::vbFormControlMenu));
                  }),
                  2);
        EXPECT_EQ(f().PbIUserResponse, 2);
        EXPECT_EQ(f().PbSIdSelectionne, QStringLiteral("A"));
        EXPECT_EQ(f().PbSLibSelectionne, QStringLiteral("|Acoustique"));
        EXPECT_TRUE(f().IsLoaded());
    }
    reportedErrors().clear();
    init(QStringLiteral("pui"), QStringLiteral("7"), 1);
    EXPECT_TRUE(cochees().isEmpty());
    ASSERT_EQ(reportedErrors().size(), 1);
    EXPECT_TRUE(reportedErrors()[0].contains(QStringLiteral("FrmelectSVFCN:InitSVFCN")))
        << reportedErrors()[0].toStdString();
}

} // namespace
