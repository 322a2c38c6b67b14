// The podcast-show search and the show rows of the music tab.
#include "core/KeyRangeWalk.h"
#include "core/Lib_Public_Trace.h"
#include "music/Lib_Musique_Podcast.h"
#include "music/MusiqueTestSupport.h"
#include "platform/recordengine/RecordEngine.h"
#include "support/Golden.h"

using namespace vl::music;
using namespace vl::core;

namespace {

constexpr int16_t kTab = 21;

class PodcastListe : public vl::test::Musique {
protected:
    static vl::spread::Spread& g() { return vl::grids::Grilles::instance().fpSpreadMusique(kTab); }
    static QStringList colonneDe(int col)
    {
        QStringList l;
        for (int r = 1; r <= g().MaxRows(); ++r)
            l << g().GetText(col, r);
        return l;
    }
    // The ids a search of station 2 lists, from the search bar's dispatcher.
    static QStringList ids(int16_t champ = 0, int16_t mode = 0, const QString& texte = {})
    {
        vl::grids::InitGeneralTableur(0, kTab);
        RechercheDansLaBase(0, 2, kTab, champ, mode, texte);
        return colonneDe(1);
    }
    // Every non-empty cell of the grid, one line each.
    static QString cellules()
    {
        QString texte;
        for (int r = 1; r <= g().MaxRows(); ++r)
            for (int c = 1; c <= g().MaxCols(); ++c) {
                const QString cellule = g().GetText(c, r);
                if (!cellule.isEmpty())
                    texte += QStringLiteral("%1\t%2\t%3\n").arg(r).arg(c).arg(cellule);
            }
        return texte;
    }
};

// Begins-with on the case-insensitive label in up to two passes, each show once; begins-with on
// the id; contains on the label whatever the field; shows in label order; row 1 selected.
TEST_F(PodcastListe, TheSearchListsTheShowsInLabelOrder)
{
    struct Cas {
        int16_t champ, mode;
        const char* texte;
        QStringList attendus;
    } const cas[] = {
        {0, 0, "", {"POD00002", "POD00001", "POD00003", "POD00010"}},
        {0, 0, "jazz", {"POD00001", "POD00003"}},
        {0, 0, "JAZZ D", {"POD00003"}},
        {1, 0, "POD0000", {"POD00002", "POD00001", "POD00003"}},
        {0, 1, "JAZZ", {"POD00001", "POD00003", "POD00010"}},
        {1, 1, "fête", {"POD00010"}},
        {0, 0, "zzz", {}},
    };
    for (const Cas& c : cas) {
        selections_.clear();
        EXPECT_EQ(ids(c.champ, c.mode, QString::fromUtf8(c.texte)), c.attendus)
            << c.champ << c.mode << c.texte;
        const std::vector<vl::test::DemandeSelection> attendues =
            c.attendus.isEmpty() ? std::vector<vl::test::DemandeSelection>{}
                                 : std::vector<vl::test::DemandeSelection>{{kTab, 1, -1, false, true}};
        EXPECT_EQ(selections_, attendues) << c.texte;
    }
    EXPECT_TRUE(reportedErrors().empty());
}

// A stop request ends the walk at the first show; the show kept is listed.
TEST_F(PodcastListe, AStopEndsTheWalk)
{
    installeAppelMoteur([&](int16_t op, void* b, void* d, int32_t* l, void* k, int16_t lk, int16_t n) {
        const int16_t s = vl::recordengine::BTRCALL(op, b, d, l, k, lk, n);
        if (op == 9 && s == 0)
            PbBStopRecherche = true;
        return s;
    });
    EXPECT_EQ(ids(0, 0, QStringLiteral("jazz")), QStringList{"POD00001"});
    installeAppelMoteur({});
}

// A show gone between the walk and the fill is left out without a message.
TEST_F(PodcastListe, AShowGoneBeforeTheFillIsLeftOut)
{
    installeAppelMoteur([&](int16_t op, void* b, void* d, int32_t* l, void* k, int16_t lk, int16_t n) {
        if (op == 5 && QByteArray(static_cast<const char*>(k), 8) == "POD00003")
            return int16_t(4);
        return vl::recordengine::BTRCALL(op, b, d, l, k, lk, n);
    });
    EXPECT_EQ(ids(0, 0, QStringLiteral("jazz")), QStringList{"POD00001"});
    installeAppelMoteur({});
    EXPECT_TRUE(reportedErrors().empty());
}

// Every show's row, cell by cell, against the golden rows; the cells with stored edge values.
TEST_F(PodcastListe, TheRowsMatchTheGoldenRows)
{
    ids();
    EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("music/lignes-podcast.txt"), cellules()));
    struct Cas {
        const char* id;
        const char* stations;
        const char* transfert;
        const char* nature;
        const char* image;
        const char* lien;
    } const cas[] = {
        {"POD00003", "ONOOOOOOOO", "3", "2", "C:\\Images\\jazz.png", "https://radio.example/jazz.png"},
        {"POD00001", "NNOOOOOOOO", "1", "1", "", ""},
        {"POD00002", "OOOOOOOOOO", "1", "1", "actu.jpg", ""},
    };
    const QStringList lus = colonneDe(1);
    for (const Cas& c : cas) {
        const int r = static_cast<int>(lus.indexOf(QString::fromLatin1(c.id))) + 1;
        ASSERT_GT(r, 0) << c.id;
        EXPECT_EQ(g().GetText(7, r), QString::fromLatin1(c.stations)) << c.id;
        EXPECT_EQ(g().GetText(30, r), QString::fromLatin1(c.transfert)) << c.id;
        EXPECT_EQ(g().GetText(31, r), QString::fromLatin1(c.nature)) << c.id;
        EXPECT_EQ(g().GetText(22, r), QString::fromLatin1(c.image)) << c.id;
        EXPECT_EQ(g().GetText(23, r), QString::fromLatin1(c.lien)) << c.id;
    }
}

// The FTP passwords stay in the show records: no cell of the grid and no line of the trace
// holds one, and the password column is empty.
TEST_F(PodcastListe, ThePasswordsNeverReachTheGridNorTheTrace)
{
    ListeLog().clear();
    ListeLogTemp().clear();
    EXPECT_EQ(ids().size(), 4);
    EXPECT_EQ(colonneDe(15), QStringList(4, QString()));
    const QString grille = cellules();
    const QString trace = ListeLog().join(u'\n') + ListeLogTemp().join(u'\n');
    for (const char* secret : {"s3cr3t-Pw!", "m0tDePasse", "Zz9-secret", "Qx7.hidden"}) {
        EXPECT_FALSE(grille.contains(QString::fromLatin1(secret))) << secret;
        EXPECT_FALSE(trace.contains(QString::fromLatin1(secret))) << secret;
    }
    // The record still holds it for whoever needs it.
    QString cle = QStringLiteral("POD00003");
    ASSERT_EQ(AppelBase(0, 2, 43, 5, 0, cle, QStringLiteral("Test")), 0);
    EXPECT_EQ(Current<43>().ftpPassword().trimmed(), QStringLiteral("s3cr3t-Pw!"));
}

} // namespace
