// The one walk of a key range that the database scans share, on the music library that the
// base tools make, with the real record engine.
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/process/Termination.h"
#include "platform/recordengine/RecordEngine.h"
#include "support/TempRoot.h"
#include "support/Templates.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace vl::core;
namespace ia = vl::interaction;

namespace {

class KeyRangeWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PbBFrmSetupEnChargement = true;
        PbTBase[0].DossierData = QStringLiteral("C:\\Velmora\\Data\\");
        PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Velmora\\Log\\");
        PbTBase[0].NbStation = 3;
        const QString dossier = root_.hostPath(QStringLiteral("C/Velmora/Data"));
        QDir().mkpath(dossier);
        ASSERT_EQ(vl::test::copyFixtureLibrary(dossier), QString());
        script_.onFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
        PervasiveOuvertureFichiers(0, 1, 3);
        ASSERT_TRUE(PbBBaseOuverte[0]);
    }
    void TearDown() override
    {
        installeAppelMoteur({});
        PervasiveFermetureFichiers(0, 1, kNbStationsBTR);
    }

    // The codes of the songs a walk of file 22 visits, in its order.
    static QStringList codes(KeyRangeWalk& w, KeyRangeWalk::Fin* fin = nullptr)
    {
        QStringList vus;
        const KeyRangeWalk::Fin f = w.parcourir([&](const QString&) {
            vus << Current<22>().code();
            return true;
        });
        if (fin)
            *fin = f;
        return vus;
    }

    vl::test::TempRoot root_;
    ia::ScriptedInteraction script_;
    ia::ScopedInteraction scopedInteraction_{script_};
    vl::process::RecordingTermination termination_;
    vl::process::ScopedTermination scopedTermination_{termination_};
};

TEST(KeyRangeWalkSegments, KeysComeFromTheCatalogueSegmentBySegment)
{
    const auto lg = [](int16_t f, int16_t k) {
        QList<int> l;
        for (const SegmentDeCle& s : segmentsDeCle(f, k))
            l << (s.sansCasse ? -s.longueur : s.longueur);
        return l;
    };
    // Lengths, negative for the segments the engine folds.
    EXPECT_EQ(lg(22, 5), (QList<int>{-20}));
    EXPECT_EQ(lg(22, 0), (QList<int>{8}));
    EXPECT_EQ(lg(21, 1), (QList<int>{-5, -10}));
    EXPECT_EQ(lg(20, 3), (QList<int>{1, 20}));
    EXPECT_EQ(lg(29, 1), (QList<int>{-10, -20}));
    EXPECT_TRUE(lg(22, 6).isEmpty());
    EXPECT_TRUE(lg(38, 0).isEmpty());
}

// Bounds of the title key and the code key, and what the walk visits between them.
TEST_F(KeyRangeWalkTest, WalksVisitTheRangeInTheEnginesOrder)
{
    const QString zero(40, QChar(0));
    const QString ff(40, QChar(0xFF));
    struct Cas {
        const char* nom;
        int16_t cle;
        QString debut, fin;
        QStringList attendu;
    } const cas[] = {
        // Every title: those whose first byte lies above the capitals of the code page
        // (0xC9, 0xD1, 0xDC) are in range of the Chr(255) padding.
        {"whole file",
         5,
         zero,
         ff,
         {"00000011", "00000012", "00000002", "00000003", "VER00001", "00000008", "JIN00001", "JIN00002",
          "PUB00001", "PRE00001", "00000007", "00000010", "00000009", "00000006", "00000001", "00000005",
          "00000004"}},
        {"capitals",
         5,
         QStringLiteral("HELLO") + zero,
         QStringLiteral("HELLO") + ff,
         {"00000002", "00000003", "VER00001", "00000008"}},
        {"small letters, folded as the engine folds",
         5,
         QStringLiteral("hello") + zero,
         QStringLiteral("hello") + ff,
         {"00000002", "00000003", "VER00001", "00000008"}},
        {"accented capital", 5, QStringLiteral("Ét") + zero, QStringLiteral("Ét") + ff, {"00000001"}},
        {"accented letters are not folded", 5, QStringLiteral("ét") + zero, QStringLiteral("ét") + ff, {}},
        {"only the key's 20 characters count",
         5,
         QStringLiteral("A long title that goes well") + zero,
         QStringLiteral("A long title that goes well") + ff,
         {"00000011", "00000012"}},
        {"codes, case counts",
         0,
         QStringLiteral("JIN") + zero,
         QStringLiteral("JIN") + ff,
         {"JIN00001", "JIN00002"}},
        {"codes in small letters", 0, QStringLiteral("jin") + zero, QStringLiteral("jin") + ff, {}},
        {"a range that ends on a whole key",
         0,
         QStringLiteral("00000009"),
         QStringLiteral("00000011"),
         {"00000009", "00000010", "00000011"}},
    };
    for (const Cas& c : cas) {
        KeyRangeWalk w(0, 1, 22, c.cle, QStringLiteral("Test:Walk"));
        w.setBornes(c.debut, c.fin);
        KeyRangeWalk::Fin fin{};
        EXPECT_EQ(codes(w, &fin), c.attendu) << c.nom;
        EXPECT_TRUE(fin == KeyRangeWalk::Fin::HorsPlage || fin == KeyRangeWalk::Fin::FinDeFichier) << c.nom;
    }
    // A prefix: the coded list's categories of every kind that begins with it, folded.
    KeyRangeWalk categories(0, 1, 21, 1, QStringLiteral("Test:Walk"));
    categories.setPrefixe(QStringLiteral("categ"), 15);
    QStringList vus;
    categories.parcourir([&](const QString&) {
        vus << Current<21>().kind() + Current<21>().code();
        return true;
    });
    EXPECT_EQ(vus, (QStringList{"CATEGJIN01", "CATEG00001", "CATEG00002"}));
    EXPECT_TRUE(script_.transcript().isEmpty()) << script_.transcript().join('\n').toStdString();
}

// The caller's stop is asked after every call; the visitor can end the walk too.
TEST_F(KeyRangeWalkTest, StopAndVisitorEndTheWalkAfterTheRecordInHand)
{
    KeyRangeWalk w(0, 1, 22, 0, QStringLiteral("Test:Walk"));
    w.setPrefixe(QString(), 8);
    int appels = 0;
    w.Arret = [&] { return ++appels == 3; };
    KeyRangeWalk::Fin fin{};
    EXPECT_EQ(codes(w, &fin), (QStringList{"00000001", "00000002", "00000003"}));
    EXPECT_EQ(fin, KeyRangeWalk::Fin::Arret);
    EXPECT_EQ(w.visites(), 3);

    KeyRangeWalk v(0, 1, 22, 0, QStringLiteral("Test:Walk"));
    v.setPrefixe(QString(), 8);
    int n = 0;
    EXPECT_EQ(v.parcourir([&](const QString&) { return ++n < 2; }), KeyRangeWalk::Fin::Visiteur);
    EXPECT_EQ(n, 2);
}

// A visitor's own reads of the walked file move its position: it puts it back, and the
// walk goes on from the key it kept.
TEST_F(KeyRangeWalkTest, TheKeptKeyIsPutBackAfterTheVisitorsCalls)
{
    KeyRangeWalk w(0, 1, 22, 0, QStringLiteral("Test:Walk"));
    w.setPrefixe(QStringLiteral("JIN"), 8);
    QStringList vus;
    w.parcourir([&](const QString& cle) {
        vus << Current<22>().code();
        // Reads elsewhere: another file, and another record of the same file, then back.
        QString autre = QStringLiteral("A0001");
        BTRieve(0, 5, autre, 0, 20, 1, QStringLiteral("Test:Walk"));
        QString ailleurs = QStringLiteral("00000001");
        BTRieve(0, 5, ailleurs, 0, 22, 1, QStringLiteral("Test:Walk"));
        QString retour = cle;
        BTRieve(0, 5, retour, 0, 22, 1, QStringLiteral("Test:Walk"));
        return true;
    });
    EXPECT_EQ(vus, (QStringList{"JIN00001", "JIN00002"}));
}

// A status that persists is reported once and ends the walk after its third failure; a
// failure that passes is made good by the same call again.
TEST_F(KeyRangeWalkTest, AFailingCallIsReportedOnceAndEndsTheWalkAfterThreeFailures)
{
    struct Cas {
        const char* nom;
        int echecs; // failures of the second get-next, then the engine answers again
        QStringList attendu;
        KeyRangeWalk::Fin fin;
    } const cas[] = {
        {"one failure", 1, {"JIN00001", "JIN00002"}, KeyRangeWalk::Fin::HorsPlage},
        {"two failures", 2, {"JIN00001", "JIN00002"}, KeyRangeWalk::Fin::HorsPlage},
        {"a status that persists", 1000, {"JIN00001"}, KeyRangeWalk::Fin::Echecs},
    };
    for (const Cas& c : cas) {
        int suivants = 0;
        int echecs = 0;
        int appelsEchoues = 0;
        installeAppelMoteur([&](int16_t op, void* bloc, void* donnees, int32_t* lg, void* cle, int16_t lgCle,
                                int16_t noCle) -> int16_t {
            if (op == 6 && ++suivants >= 1 && echecs < c.echecs) {
                ++echecs;
                ++appelsEchoues;
                return 2;
            }
            return vl::recordengine::BTRCALL(op, bloc, donnees, lg, cle, lgCle, noCle);
        });
        // Each failure: the database layer's own report, then the walk's, once.
        const int rapports = std::min(c.echecs, KeyRangeWalk::kEchecsMax) + 1;
        for (int i = 0; i < rapports; ++i)
            script_.expectMsgBox(QStringLiteral("Zerex22"), ia::vbIgnore);
        KeyRangeWalk w(0, 1, 22, 0, QStringLiteral("Test:Walk"));
        w.setPrefixe(QStringLiteral("JIN"), 8);
        KeyRangeWalk::Fin fin{};
        EXPECT_EQ(codes(w, &fin), c.attendu) << c.nom;
        EXPECT_EQ(fin, c.fin) << c.nom;
        EXPECT_EQ(appelsEchoues, std::min(c.echecs, KeyRangeWalk::kEchecsMax)) << c.nom;
        EXPECT_EQ(script_.pending(), 0) << c.nom;
        installeAppelMoteur({});
    }
}

} // namespace
