#include "UtilitairesTest.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Pub.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "platform/process/Termination.h"
#include "platform/recordengine/RecordEngine.h"
#include "platform/text/Cp1252.h"
#include "support/TempRoot.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vl::core;

namespace {

const QString kSource = QStringLiteral("Frm_Main:Test");

} // namespace

TEST(Pub, MessageKeys)
{
    vl::test::TempRoot root;
    vl::test::TraceCapture trace;
    EXPECT_EQ(DetermineCleArtistePourArtisteDansMagnetophone(QStringLiteral("123456"), 5, 1, 0, 0, kSource),
              QStringLiteral("1234565100"));
    EXPECT_EQ(DetermineCleArtistePourArtisteDansMagnetophone(QStringLiteral("123456"), 10, 2, 9, 1, kSource),
              QStringLiteral("123456:291"));
    EXPECT_EQ(DetermineCleArtistePourArtisteDansMagnetophone(QStringLiteral("123456"), 206, 1, 0, 0, kSource),
              QStringLiteral("123456") + QChar(vl::text::cp1252ToUnicode(254)) + QStringLiteral("100"));
    EXPECT_TRUE(trace.lines().isEmpty());

    EXPECT_EQ(DetermineCleArtistePourArtisteDansMagnetophone(QStringLiteral("123456"), 207, 1, 0, 0, kSource),
              QStringLiteral("1234561200"));
    EXPECT_EQ(trace.count(QStringLiteral("Warning: NoContrat: 123456 NoSpot: 207 to high, change to 1")), 1);
    EXPECT_EQ(DetermineCleArtistePourArtisteDansMagnetophone(QStringLiteral("123456"), 413, 1, 0, 0, kSource),
              QStringLiteral("1234561300"));
    EXPECT_TRUE(trace.has(QStringLiteral("Warning: NoContrat: 123456 NoSpot: 413 to high, change to 207")));
    EXPECT_TRUE(trace.has(QStringLiteral("Warning: NoContrat: 123456 NoSpot: 207 to high, change to 1")));
    EXPECT_TRUE(trace.incidents().isEmpty());

    EXPECT_EQ(DetermineCleArtistePourArtisteDansMagnetophone(QStringLiteral("123456"), -1, 1, 0, 0, kSource),
              QStringLiteral("123456/100"));
    PbSErrSource.clear();
    PbSErrDescription.clear();
    EXPECT_EQ(DetermineCleArtistePourArtisteDansMagnetophone(QStringLiteral("123456"), -49, 1, 0, 0, kSource),
              QString());
    EXPECT_TRUE(
        trace.hasIncident(QStringLiteral("Err: 5: NoContrat: 123456 NoSpot: -49 NoRotation: 1 NoSegment: 0 "
                                         "NoReactualisation: 0 Source:Frm_Main:Test>Lib_Public:"
                                         "DetermineCleArtistePourArtisteDansMagnetophone:")))
        << trace.incidents().join(u'\n').toStdString();
    EXPECT_EQ(PbLErrNumber, 5);
    EXPECT_FALSE(PbSErrSource.isEmpty()) << "the last error is stored whole";
    EXPECT_FALSE(PbSErrDescription.isEmpty());
}

TEST(Pub, SpotCodesBothWays)
{
    const std::pair<const char*, const char*> versCode[] = {
        {"0", "00"}, {"99", "99"}, {"100", "A0"}, {"105", "A5"}, {"359", "Z9"},
        {"360", ""}, {"-1", ""},   {"7", "07"},   {"1.5", "02"}, {"abc", "00"}};
    for (const auto& [n, code] : versCode)
        EXPECT_EQ(PubNoSpot(QString::fromLatin1(n), -1), QString::fromLatin1(code)) << n;
    PbLErrNumber = 0;
    EXPECT_EQ(PubNoSpot(QStringLiteral("40000"), -1), QStringLiteral("00"));
    EXPECT_EQ(PbLErrNumber, 6);

    const std::pair<const char*, const char*> versNombre[] = {{"A5", "105"}, {"Z9", "359"}, {"07", "007"},
                                                              {"7", "07"},   {"a5", ""},    {"", ""},
                                                              {"-1", ""},    {"B0", "110"}};
    for (const auto& [code, n] : versNombre)
        EXPECT_EQ(PubNoSpot(QString::fromLatin1(code), 0), QString::fromLatin1(n)) << code;
    EXPECT_EQ(PubNoSpot(QStringLiteral("A5"), 1), QString());
    // Every spot number survives the trip.
    for (int n = 0; n <= 359; ++n)
        EXPECT_EQ(PubNoSpot(PubNoSpot(QString::number(n), -1), 0).toInt(), n) << n;
}

TEST(Pub, MessageLabel)
{
    EXPECT_EQ(LibelleMessagePub(QStringLiteral("123456"), 105, 2, 1, 0), QStringLiteral("123456/A5 0210 "));
    EXPECT_EQ(LibelleMessagePub(QStringLiteral("123456"), 5, 12, 3, 4).size(), 15);
}

namespace {

// The sound table of a base on the real record engine.
class PubSons : public vl::test::BaseDeTest {
protected:
    PubSons() : BaseDeTest({kFichier}, 1) {}

    void ajoute(const QString& son, const QString& cle, const QString& libelle)
    {
        RecordMagnetophone& r = Current<26>();
        r.clear();
        r.soundCode() = son;
        r.natureLetter() = QStringLiteral("U");
        r.artistOrClientCode() = cle;
        r.soundCode2() = son;
        r.schedulingText() = libelle;
        QString k(19, u' ');
        BTRieve(0, 2, k, 1, kFichier, 1, QStringLiteral("Test:Ajoute"));
        ASSERT_EQ(PbIStatus, 0) << son.toStdString();
    }
    // The message key under which the table holds a sound now.
    QString cleDe(const QString& son)
    {
        QString k = son;
        BTRieve(0, 5, k, 0, kFichier, 1, QStringLiteral("Test:Relit"));
        return PbIStatus == 0 ? std::as_const(Current<26>()).artistOrClientCode() : QString();
    }
    QString son(int16_t spot, int16_t rotation)
    {
        return DetermineNoPubContratSpotRotationMemorise(0, 1, QStringLiteral("123456"), spot, rotation, 0, 0,
                                                         true);
    }

    static constexpr int16_t kFichier = 26;
};

} // namespace

TEST_F(PubSons, FirstPassFindsTheMessagesOwnSound)
{
    ajoute(QStringLiteral("PUB00001"), QStringLiteral("1234565100"), QStringLiteral("n'importe quoi"));
    ajoute(QStringLiteral("PUB00002"), QStringLiteral("1234566100"),
           LibelleMessagePub(QStringLiteral("123456"), 6, 1, 0, 0));
    ajoute(QStringLiteral("PUB00003"), QStringLiteral("1234565200"), QString());
    EXPECT_EQ(son(5, 1), QStringLiteral("PUB00001"));
    EXPECT_EQ(son(6, 1), QStringLiteral("PUB00002"));
    EXPECT_EQ(son(5, 2), QStringLiteral("PUB00003"));
    EXPECT_EQ(son(7, 1), QString());
    EXPECT_EQ(son(7, 3), QString());
}

TEST_F(PubSons, ASoundLeftUnderRotationOneMovesToItsRotation)
{
    // Rotation 1 holds three sounds of spot 5: its own, one labelled for rotation 2, one
    // labelled for rotation 3.
    ajoute(QStringLiteral("PUB00010"), QStringLiteral("1234565100"),
           LibelleMessagePub(QStringLiteral("123456"), 5, 1, 0, 0));
    ajoute(QStringLiteral("PUB00011"), QStringLiteral("1234565100"),
           LibelleMessagePub(QStringLiteral("123456"), 5, 2, 0, 0));
    ajoute(QStringLiteral("PUB00012"), QStringLiteral("1234565100"),
           LibelleMessagePub(QStringLiteral("123456"), 5, 3, 0, 0));
    EXPECT_EQ(son(5, 2), QStringLiteral("PUB00011"));
    EXPECT_EQ(cleDe(QStringLiteral("PUB00011")), QStringLiteral("1234565200"));
    EXPECT_EQ(cleDe(QStringLiteral("PUB00010")), QStringLiteral("1234565100")) << "other labels stay";
    EXPECT_EQ(cleDe(QStringLiteral("PUB00012")), QStringLiteral("1234565100"));
    // Found by the first pass now.
    EXPECT_EQ(son(5, 2), QStringLiteral("PUB00011"));
    EXPECT_EQ(son(5, 3), QStringLiteral("PUB00012"));
    EXPECT_EQ(cleDe(QStringLiteral("PUB00012")), QStringLiteral("1234565300"));
    // Nothing of its own and nothing labelled for it.
    EXPECT_EQ(son(5, 4), QString());
    EXPECT_EQ(cleDe(QStringLiteral("PUB00010")), QStringLiteral("1234565100"));
    EXPECT_TRUE(trace.user().failures().isEmpty());
}

TEST_F(PubSons, AFailedSearchGivesNoSoundAndMovesNothing)
{
    ajoute(QStringLiteral("PUB00011"), QStringLiteral("1234565100"),
           LibelleMessagePub(QStringLiteral("123456"), 5, 2, 0, 0));
    // The engine fails every search (an I/O error) and leaves the start key, which lies
    // inside the message's range, in the key buffer: the record left in the buffer is not
    // taken for the message's sound, nor moved to its rotation.
    const AppelMoteur avant = installeAppelMoteur(
        [&](int16_t op, void* b, void* d, int32_t* l, void* k, int16_t kl, int16_t n) -> int16_t {
            return op == 9 ? int16_t(2) : vl::recordengine::BTRCALL(op, b, d, l, k, kl, n);
        });
    trace.user().expectMsgBox(QStringLiteral("Err: 2"), vl::interaction::vbIgnore);
    trace.user().expectMsgBox(QStringLiteral("Err: 2"), vl::interaction::vbIgnore);
    EXPECT_EQ(son(5, 2), QString());
    installeAppelMoteur(avant);
    EXPECT_TRUE(trace.user().allAnswered());
    EXPECT_EQ(trace.user().transcript().size(), 2) << "reported once, and no second pass";
    EXPECT_EQ(cleDe(QStringLiteral("PUB00011")), QStringLiteral("1234565100"));
    EXPECT_EQ(son(5, 2), QStringLiteral("PUB00011")) << "found once the engine answers again";
}
