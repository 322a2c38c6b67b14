// The artist list: the search's passes and filters, the artist row, and the averages of
// song durations that the artist, category and subject rows show.
#include "core/KeyRangeWalk.h"
#include "music/Lib_Musique_Artistes.h"
#include "music/Lib_Musique_Durees.h"
#include "music/MusiqueTestSupport.h"
#include "platform/recordengine/RecordEngine.h"
#include "support/Golden.h"

using namespace vl::music;
using namespace vl::core;

namespace {

class Artistes : public vl::test::Musique {
protected:
    void SetUp() override
    {
        Musique::SetUp();
        for (int16_t t : {1, 2, 29})
            vl::grids::InitGeneralTableur(0, t);
    }
    static vl::spread::Spread& grille(int16_t tableur)
    {
        return vl::grids::Grilles::instance().fpSpreadMusique(tableur);
    }
    static QStringList colonneDe(int16_t tableur, int col)
    {
        vl::spread::Spread& g = grille(tableur);
        QStringList l;
        for (int r = 1; r <= g.MaxRows(); ++r)
            l << g.GetText(col, r);
        return l;
    }
    // The artists listed by a search of station 1 from the search bar, by code.
    static QStringList artistes(int16_t champ, int16_t mode, const QString& texte)
    {
        RechercheDansLaBase(0, 1, 1, champ, mode, texte);
        return colonneDe(1, 1);
    }
};

// Passes 0 and 1 take the text in both cases, the accent passes every listed accented
// capital of the first letter whatever follows it; codes, "Contient" and empty texts make one
// pass. The rows come in label order, whatever pass found them, each once.
TEST_F(Artistes, TheSearchListsEachArtistOnceInLabelOrder)
{
    struct Cas {
        int16_t champ;
        int16_t mode;
        const char* texte;
        QStringList attendus;
    } const cas[] = {
        {0, 0, "", {"A0003", "A0005", "A0001", "A0010", "A0007", "A0006", "A0004", "A0002", "A0009", "A0008"}},
        {0, 0, "Eli", {"A0010", "A0007", "A0006"}},
        {0, 0, "eLI", {"A0010", "A0007", "A0006"}},
        {0, 0, "c", {"A0005", "A0001"}},
        {0, 0, "B", {}},
        {0, 0, "  ", {"A0003"}},
        {0, 1, "man", {"A0009", "A0008"}},
        {1, 0, "A000", {"A0003", "A0005", "A0001", "A0007", "A0006", "A0004", "A0002", "A0009", "A0008"}},
        {1, 1, "MAR", {"A0001"}},
    };
    for (const Cas& c : cas) {
        selections_.clear();
        EXPECT_EQ(artistes(c.champ, c.mode, QString::fromUtf8(c.texte)), c.attendus) << c.texte;
        // Row 1 is chosen when there is one, never otherwise. Blanks find the label of blanks.
        EXPECT_EQ(selections_.size(), c.attendus.isEmpty() ? 0u : 1u) << c.texte;
    }
    // The artist without label shows and sorts as "Artiste: " and its code.
    artistes(0, 0, QString());
    EXPECT_EQ(colonneDe(1, 3).first(), QStringLiteral("Artiste: A0003"));
}

// The artist menu's filter: with songs ("O"), without (anything else, a blank flag too).
TEST_F(Artistes, TheFilterKeepsArtistsWithOrWithoutSongs)
{
    const std::pair<int16_t, QStringList> cas[] = {
        {1, {"A0010", "A0007", "A0006"}},
        {2, {"A0003", "A0005", "A0001", "A0004", "A0002", "A0009", "A0008"}},
        {0, {"A0003", "A0005", "A0001", "A0010", "A0007", "A0006", "A0004", "A0002", "A0009", "A0008"}},
    };
    for (const auto& [filtre, attendus] : cas) {
        vl::menus::PbIFiltreArtiste = filtre;
        EXPECT_EQ(artistes(0, 0, QString()), attendus) << filtre;
    }
}

// A stop request during the first pass ends the walk: the artists taken so far are listed.
TEST_F(Artistes, AStopEndsTheWalkWithTheArtistsFound)
{
    int vus = 0;
    installeAppelMoteur([&](int16_t op, void* b, void* d, int32_t* l, void* k, int16_t lk, int16_t n) {
        const int16_t s = vl::recordengine::BTRCALL(op, b, d, l, k, lk, n);
        if ((op == 9 || op == 6) && n == 2 && s == 0 && ++vus == 2)
            PbBStopRecherche = true;
        return s;
    });
    EXPECT_EQ(artistes(0, 0, QStringLiteral("Eli")), (QStringList{"A0007"}));
    installeAppelMoteur({});
    EXPECT_EQ(selections_.size(), 1u);
}

// Every column of the artist rows: stored figures, figures counted from the song index (one
// song listed twice counts once), the social addresses, the blank date repaired.
TEST_F(Artistes, TheArtistRowsMatchTheGoldenRows)
{
    artistes(1, 0, QStringLiteral("A000"));
    vl::spread::Spread& g = grille(1);
    QString texte;
    for (int r = 1; r <= g.MaxRows(); ++r)
        for (int c = 1; c <= 63; ++c)
            texte += QStringLiteral("%1\t%2\t%3\n").arg(r).arg(c).arg(g.GetText(c, r));
    EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("music/lignes-artistes.txt"), texte));
    // The songs 00000008, 00000004 and 00000001: 645 seconds, 215 on average.
    const int manu = static_cast<int>(colonneDe(1, 1).indexOf(QStringLiteral("A0009"))) + 1;
    EXPECT_EQ(g.GetText(5, manu), QStringLiteral("3"));
    EXPECT_EQ(g.GetText(6, manu), QStringLiteral("03.35"));
    EXPECT_EQ(g.GetText(8, manu), QStringLiteral("0"));
    EXPECT_EQ(g.GetText(63, manu), QStringLiteral("20180101"));
}

// The date repair writes the record as it was read with its date alone changed: an artist
// without label keeps its blank label in the file. The counted figures stay off the record.
TEST_F(Artistes, TheDateRepairRewritesOnlyTheDate)
{
    artistes(0, 0, QString());
    EXPECT_EQ(sqlite(QStringLiteral("ZEREA20.bt6"),
                     "select group_concat(cast(substr(data,1,5) as text) || '=' || "
                     "cast(substr(data,217,8) as text) || '/' || trim(cast(substr(data,16,30) as text)) "
                     "|| '/' || cast(substr(data,47,4) as text), ',') from "
                     "(select data from rec where cast(substr(data,1,5) as text) in ('A0003','A0009','A0006') "
                     "order by substr(data,1,5))"),
              QStringLiteral("A0003=20180101//    ,A0006=20240101/Élise Durand/0012,A0009=20180101/Manu/0000"));
}

// On a VPN workstation an artist without stored songs is not counted from the index.
TEST_F(Artistes, AVpnWorkstationCountsNoSongs)
{
    PbBPosteVPN = true;
    artistes(1, 0, QStringLiteral("A0009"));
    EXPECT_EQ(colonneDe(1, 5), QStringList{"0"});
    EXPECT_EQ(colonneDe(1, 6), QStringList{""});
    EXPECT_EQ(colonneDe(1, 8), QStringList{"1"});
}

// The average rounds half to even; the grids show minutes on two digits at least.
TEST(DureesMoyennes, TheAverageRoundsHalfToEven)
{
    struct Cas {
        int32_t nb, total, moyenne;
        const char* texte;
    } const cas[] = {
        {0, 500, 0, "00.00"}, {-1, 500, 0, "00.00"}, {2, 5, 2, "00.02"},     {2, 7, 4, "00.04"},
        {4, 10, 2, "00.02"},  {12, 2580, 215, "03.35"}, {1, 3725, 3725, "62.05"}, {1, 6000, 6000, "100.00"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(DureeMoyenneEnSecondes(c.nb, c.total), c.moyenne) << c.nb << "/" << c.total;
        EXPECT_EQ(TexteDureeMoyenne(c.nb, c.total), QString::fromLatin1(c.texte)) << c.nb << "/" << c.total;
    }
}

// The grid update rewrites the first row of the code in the artist, category and subject
// grids: number, average, total; a count of 0 empties them (an artist shows "0" and may go).
TEST_F(Artistes, TheGridUpdateRewritesTheFirstRowOfTheCode)
{
    struct Cas {
        int16_t tableur;
        void (*maj)(const QString&, int32_t, int32_t);
        int nb, moyenne, total, suppr;
    } const cas[] = {
        {1, MAJDureeMoyenneArtisteDansTableur, 5, 6, 9, 8},
        {2, MAJDureeMoyenneCategorieDansTableur, 28, 29, 30, 0},
        {29, MAJDureeMoyenneSujetDansTableur, 5, 6, 7, 0},
    };
    for (const Cas& c : cas) {
        vl::spread::Spread& g = grille(c.tableur);
        g.setSheet(1);
        g.setMaxRows(3);
        for (int r = 1; r <= 3; ++r) {
            g.SetText(1, r, r == 1 ? QStringLiteral("00007") : QStringLiteral("00009"));
            for (int col : {c.nb, c.moyenne, c.total})
                g.SetText(col, r, QStringLiteral("x"));
        }
        c.maj(QStringLiteral("00009"), 12, 2580);
        EXPECT_EQ(g.GetText(c.nb, 2), QStringLiteral("12")) << c.tableur;
        EXPECT_EQ(g.GetText(c.moyenne, 2), QStringLiteral("03.35")) << c.tableur;
        EXPECT_EQ(g.GetText(c.total, 2), QStringLiteral("2580")) << c.tableur;
        EXPECT_EQ(g.GetText(c.nb, 3), QStringLiteral("x")) << c.tableur;
        EXPECT_EQ(g.GetText(c.nb, 1), QStringLiteral("x")) << c.tableur;
        if (c.suppr) {
            EXPECT_EQ(g.GetText(c.suppr, 2), QStringLiteral("0"));
        }
        c.maj(QStringLiteral("00009"), 0, 0);
        EXPECT_EQ(g.GetText(c.nb, 2), c.suppr ? QStringLiteral("0") : QString()) << c.tableur;
        EXPECT_EQ(g.GetText(c.moyenne, 2), QString()) << c.tableur;
        EXPECT_EQ(g.GetText(c.total, 2), QString()) << c.tableur;
        if (c.suppr) {
            EXPECT_EQ(g.GetText(c.suppr, 2), QStringLiteral("1"));
        }
        // A code not in the grid changes nothing.
        c.maj(QStringLiteral("00001"), 3, 3);
        EXPECT_EQ(colonneDe(c.tableur, c.nb), (QStringList{"x", c.suppr ? "0" : "", "x"})) << c.tableur;
    }
}

// The recount of a category's songs: each song once, with its theoretical duration where the
// song makes it active; none on a station without songs of the category.
TEST_F(Artistes, TheRecountCountsEachSongOnce)
{
    // Song 00000012 plays 231 seconds but is scheduled for its theoretical 300.
    QString cle = QStringLiteral("00000012");
    ASSERT_EQ(AppelBase(0, 1, 22, 5, 0, cle, QStringLiteral("Test")), 0);
    Current<22>().theoreticalDurationActive() = "O";
    Current<22>().theoreticalDuration() = "0300";
    ASSERT_EQ(AppelBase(0, 1, 22, 3, 0, cle, QStringLiteral("Test")), 0);
    struct Cas {
        int16_t station;
        const char* code;
        int32_t nb, total;
    } const cas[] = {
        {1, "00001", 11, 1915 - 231 + 300},
        {1, "00002", 1, 181},
        {2, "00002", 0, 0},
        {1, "1", 0, 0},
    };
    for (const Cas& c : cas) {
        int32_t nb = -1, total = -1;
        VerifierDureeMoyenneCategorie(0, c.station, QString::fromLatin1(c.code), nb, total);
        EXPECT_EQ(nb, c.nb) << c.code;
        EXPECT_EQ(total, c.total) << c.code;
    }
    EXPECT_TRUE(reportedErrors().empty());
}

} // namespace
