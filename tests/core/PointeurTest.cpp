#include "UtilitairesTest.h"
#include "core/Edition.h"
#include "core/Lib_Public_Pointeur.h"
#include "support/TempRoot.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vl::core;

namespace {

struct Points {
    int32_t fadeInPos, fadeInDur, startNext, fadeOutPos, fadeOutDur;
    bool operator==(const Points&) const = default;
};

Points verifie(const QString& id, int32_t duree, Points p)
{
    PtxChargerPointeurVerifierCoherence(0, id, duree, p.fadeInPos, p.fadeInDur, p.startNext, p.fadeOutPos,
                                        p.fadeOutDur);
    return p;
}

const QString kBlancs = QString(10, u' ') + QStringLiteral(": ");

} // namespace

TEST(PointeurCoherence, RulesTable)
{
    vl::test::TempRoot root;
    vl::test::TraceCapture trace;
    struct Case {
        const char* id;
        int32_t duree;
        Points in, out;
        int lignes;
    };
    const Case cases[] = {
        // Consistent values come back unchanged.
        {"01234567", 180000, {1000, 500, 170000, 175000, 3000}, {1000, 500, 170000, 175000, 3000}, 0},
        // A missing fade-out sits the margin before the end.
        {"PUB12345", 30000, {0, 0, 0, -1, 700}, {0, 0, 0, 29952, 0}, 0},
        {"01234567", 30000, {0, 0, 0, -1, 700}, {0, 0, 0, 29904, 0}, 0},
        {"PRE00001", 30000, {0, 0, 0, -1, 0}, {0, 0, 0, 29952, 0}, 0},
        // Too late: moved back, one trace line.
        {"01234567", 180000, {0, 0, 0, 179950, 0}, {0, 0, 0, 179904, 0}, 1},
        {"01234567", 100, {0, 0, 0, 90, 50}, {0, 0, 0, 0, 50}, 1},
        // No duration: rule 3 is skipped; the end is then 0.
        {"01234567", 0, {0, 300, -5, -1, 0}, {0, 0, 0, 0, 0}, 0},
        // Start next at or beyond the end of the fade-out.
        {"01234567", 180000, {0, 0, 103000, 100000, 3000}, {0, 0, 100000, 100000, 3000}, 1},
        {"01234567", 180000, {0, 0, 102999, 100000, 3000}, {0, 0, 102999, 100000, 3000}, 0},
        {"01234567", 180000, {0, 0, 150000, 100000, 0}, {0, 0, 150000, 100000, 0}, 0},
        // A missing start next.
        {"01234567", 180000, {0, 0, -1, 100000, 0}, {0, 0, 100000, 100000, 0}, 0},
        {"PRE00001", 180000, {0, 0, -1, 100000, 0}, {0, 0, 0, 100000, 0}, 0},
        {"EXT00001", 180000, {0, 0, -1, 100000, 0}, {0, 0, 0, 100000, 0}, 0},
        // Fade in beyond the end.
        {"01234567", 180000, {120000, 800, 0, 100000, 0}, {0, 0, 0, 100000, 0}, 1},
        {"01234567", 180000, {99999, 800, 0, 100000, 0}, {99999, 800, 0, 100000, 0}, 0},
        {"01234567", 180000, {-3, 800, 0, 100000, 0}, {0, 0, 0, 100000, 0}, 0},
    };
    for (const Case& c : cases) {
        const int avant = static_cast<int>(trace.lines().size());
        EXPECT_EQ(verifie(QString::fromLatin1(c.id), c.duree, c.in), c.out) << c.id << " " << c.duree;
        EXPECT_EQ(static_cast<int>(trace.lines().size()) - avant, c.lignes) << c.id << " " << c.duree;
    }
}

TEST(PointeurCoherence, TraceTexts)
{
    vl::test::TempRoot root;
    vl::test::TraceCapture trace;
    verifie(QStringLiteral("01234567"), 180000, {0, 0, 0, 179950, 0});
    EXPECT_TRUE(
        trace.has(kBlancs + QStringLiteral("01234567     FadeOutPosition > SoundDuration - FadeOutDuration - "
                                           "DeltaFadeSecurite: 179950 ms > 180000 - 0 - 96 ms |Changed from "
                                           "179950 ms to 179904 ms")))
        << trace.lines().join(u'\n').toStdString();
    verifie(QStringLiteral("01234567"), 180000, {0, 0, 103000, 100000, 3000});
    EXPECT_TRUE(
        trace.has(kBlancs + QStringLiteral("01234567     StartNextPosition >= FadeOutPosition + "
                                           "FadeOutDuration: 103000 ms >= 100000 + 3000 ms |Changed from "
                                           "103000 ms to 100000 ms")));
    verifie(QStringLiteral("PUB00001"), 180000, {120000, 0, 0, 100000, 0});
    EXPECT_TRUE(trace.has(kBlancs + QStringLiteral("PUB00001     FadeInPosition: Too close with PlayDuration "
                                                   "|Changed from 120000 ms to 0 ms")));
    EXPECT_TRUE(trace.incidents().isEmpty());
}

TEST(PointeurCoherence, SoundEditionKeepsTheWideMarginForMessages)
{
    vl::setEdition(vl::Edition::Sound);
    const Points p = verifie(QStringLiteral("PUB12345"), 30000, {0, 0, 0, -1, 0});
    vl::setEdition(vl::Edition::Library);
    EXPECT_EQ(p.fadeOutPos, 29904);
}

// ---- The records of file 31, on the real record engine ----------------------------------------

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "platform/paths/Paths.h"
#include "platform/process/Termination.h"
#include "platform/recordengine/RecordEngine.h"
#include "platform/text/Cp1252.h"

#include <QDir>
#include <QProcess>

namespace {

const QString kSon = QStringLiteral("01234567");

class PointeurBase : public vl::test::BaseDeTest {
protected:
    PointeurBase() : BaseDeTest({kFichier}, 2) {}

    // Every record of a station's file, as the sqlite3 tool reads the stored bytes.
    QStringList enregistrements(int16_t station) const
    {
        const QString fichier = fichierHote(kFichier, station);
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), fichier,
                                            QStringLiteral("SELECT hex(data) FROM rec ORDER BY id;")});
        EXPECT_TRUE(p.waitForFinished(30000));
        QStringList lignes;
        for (const QString& h :
             QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            lignes << vl::text::fromCp1252(QByteArray::fromHex(h.toLatin1())).left(RecordPointeur::kLength);
        return lignes;
    }
    // A fade-out and a send on device 3 and a level, for the sound of station 1.
    static void sauverFonduEnvoiNiveau()
    {
        const int16_t device = 3;
        const int32_t troisieme = 0;
        const int16_t vrai = -1;
        PtxSauvegarderPointeur(0, 1, kSon, pointeur::FadeOut, 175000, 3000, device, troisieme, vrai);
        PtxSauvegarderPointeur(0, 1, kSon, pointeur::Send, 42000, 0, device, troisieme, vrai);
        PtxSauvegarderPointeurLevel(0, 1, kSon, -3.25f);
    }
    QString cherche(int16_t station, const QString& debut) const
    {
        for (const QString& r : enregistrements(station))
            if (r.startsWith(debut))
                return r;
        return {};
    }

    static constexpr int16_t kFichier = 31;
};

} // namespace

TEST_F(PointeurBase, RecordByteMapReadBackBySqlite)
{
    const int16_t device = 3;
    const int32_t troisieme = 0;
    const int16_t vrai = -1;
    const int16_t faux = 0;
    PtxSauvegarderPointeur(0, 1, kSon, pointeur::FadeIn, 1234, 500, device, troisieme, vrai);
    PtxSauvegarderPointeur(0, 1, kSon, pointeur::Send, 42000, 0, device, troisieme, vrai);
    const int32_t longueurBoucle = 777;
    PtxSauvegarderPointeur(0, 1, kSon, pointeur::Loop, 10000, 2000, device, longueurBoucle, vrai);
    PtxSauvegarderPointeur(0, 2, QStringLiteral("JIN1"), pointeur::FadeIn, -5, 0, device, troisieme, faux);
    PtxSauvegarderPointeurLevel(0, 1, kSon, -3.25f);
    PtxSauvegarderPointeurPitch(0, 1, kSon, 985000);
    ASSERT_EQ(enregistrements(1).size(), 5);

    struct Attendu {
        int16_t station;
        const char* debut;
        const char* octets;
    };
    const Attendu attendus[] = {
        // id, kind, order, value 1, value 2, sign or device, fade-in flag, value 3, reserve
        {1, "012345670",
         "01234567"
         "0"
         "01"
         "0000001234"
         "0000000500"
         "  "
         "O"
         "          "
         "      "},
        {1, "012345676",
         "01234567"
         "6"
         "01"
         "0000042000"
         "0000000000"
         "03"
         " "
         "          "
         "      "},
        {1, "012345679",
         "01234567"
         "9"
         "01"
         "0000010000"
         "0000002000"
         "  "
         " "
         "0000000777"
         "      "},
        {1, "012345678",
         "01234567"
         "8"
         "01"
         "0000000325"
         "0000000000"
         "--"
         " "
         "          "
         "      "},
        {1, "01234567D",
         "01234567"
         "D"
         "01"
         "0000000150"
         "0000000000"
         "--"
         " "
         "          "
         "      "},
        {2, "JIN1    0",
         "JIN1    "
         "0"
         "01"
         "-000000005"
         "0000000000"
         "  "
         "N"
         "          "
         "      "},
    };
    for (const Attendu& a : attendus) {
        const QString r = cherche(a.station, QString::fromLatin1(a.debut));
        EXPECT_EQ(r.size(), 50) << a.debut;
        EXPECT_EQ(r, QString::fromLatin1(a.octets))
            << a.debut << "\n[" << r.toStdString() << "]\n[" << a.octets << "]";
    }
    EXPECT_TRUE(trace.user().failures().isEmpty());
}

TEST_F(PointeurBase, LoadersReadBackAndDefaults)
{
    sauverFonduEnvoiNiveau();
    PtxSauvegarderPointeurLevel(0, 1, QStringLiteral("01234568"), 0.0f);

    int32_t v1 = -9, v2 = -9;
    PtxChargerPointeur(0, 1, kSon, pointeur::FadeOut, v1, v2);
    EXPECT_EQ(v1, 175000);
    EXPECT_EQ(v2, 3000);
    PtxChargerPointeur(0, 1, kSon, pointeur::Intro, v1, v2);
    EXPECT_EQ(v1, 0);
    EXPECT_EQ(v2, 0);
    PtxChargerPointeur(0, 2, kSon, pointeur::FadeOut, v1, v2);
    EXPECT_EQ(v1, 0) << "station 2 has its own copy";

    float level = 1;
    PtxChargerPointeurLevel(0, 1, kSon, level);
    EXPECT_FLOAT_EQ(level, -3.25f);
    PtxChargerPointeurLevel(0, 1, QStringLiteral("01234568"), level);
    EXPECT_EQ(level, 0.0f);
    EXPECT_EQ(cherche(1, QStringLiteral("012345688")).mid(11, 22),
              QStringLiteral("0000000000000000000000").left(20) + QStringLiteral("++"));
    PtxChargerPointeurLevel(0, 1, QStringLiteral("99999999"), level);
    EXPECT_EQ(level, 0.0f);

    int16_t peripherique = 0;
    int32_t position = -1;
    PtxChargerPointeurSend(0, 1, kSon, peripherique, position);
    EXPECT_EQ(peripherique, 3);
    EXPECT_EQ(position, 42000);
    PtxChargerPointeurSend(0, 1, QStringLiteral("01234568"), peripherique, position);
    EXPECT_EQ(peripherique, -1);
    EXPECT_EQ(position, 0);

    int32_t vitesse = 0;
    PtxChargerPointeurPitch(0, 1, kSon, vitesse);
    EXPECT_EQ(vitesse, 1000000);
    EXPECT_TRUE(trace.lines().filter(QStringLiteral("Err")).isEmpty())
        << "the end of the file is not reported";
}

TEST_F(PointeurBase, PitchEncodingsRoundTrip)
{
    const struct {
        int32_t vitesse;
        const char* valeur;
        const char* signe;
        int32_t relue;
    } cases[] = {
        {1020000, "0000000200", "++", 1020000}, {985000, "0000000150", "--", 985000},
        {1000000, "0000000000", "++", 1000000}, {1023456, "0000000235", "++", 1023500},
        {999999, "0000000000", "--", 1000000},  {500000, "0000005000", "--", 500000},
    };
    for (const auto& c : cases) {
        PtxDetruirePointeur(0, 1, kSon, pointeur::Pitch);
        PtxSauvegarderPointeurPitch(0, 1, kSon, c.vitesse);
        const QString r = cherche(1, kSon + u'D');
        EXPECT_EQ(r.mid(11, 10), QString::fromLatin1(c.valeur)) << c.vitesse;
        EXPECT_EQ(r.mid(31, 2), QString::fromLatin1(c.signe)) << c.vitesse;
        int32_t relue = 0;
        PtxChargerPointeurPitch(0, 1, kSon, relue);
        EXPECT_EQ(relue, c.relue) << c.vitesse;
    }
    const struct {
        float level;
        const char* valeur;
        const char* signe;
    } levels[] = {{-3.25f, "0000000325", "--"},
                  {0.0f, "0000000000", "++"},
                  {6.5f, "0000000650", "++"},
                  {-0.01f, "0000000001", "--"}};
    for (const auto& l : levels) {
        PtxDetruirePointeur(0, 1, kSon, pointeur::Level);
        PtxSauvegarderPointeurLevel(0, 1, kSon, l.level);
        const QString r = cherche(1, kSon + u'8');
        EXPECT_EQ(r.mid(11, 10), QString::fromLatin1(l.valeur)) << l.level;
        EXPECT_EQ(r.mid(31, 2), QString::fromLatin1(l.signe)) << l.level;
        float relu = 99;
        PtxChargerPointeurLevel(0, 1, kSon, relu);
        EXPECT_FLOAT_EQ(relu, l.level);
    }
}

TEST_F(PointeurBase, DeletionTakesOneKindOfOneSoundAndLoadersTakeTheLowestOrder)
{
    const int16_t device = -1;
    const int32_t troisieme = 0;
    const int16_t vrai = -1;
    for (const QString& son : {kSon, QStringLiteral("01234568")})
        for (int16_t type : {pointeur::FadeIn, pointeur::Hook, pointeur::Intro})
            PtxSauvegarderPointeur(0, 1, son, type, 100 + type, 0, device, troisieme, vrai);
    PtxSauvegarderPointeurPitch(0, 1, kSon, 1020000);
    // Steps are written by the editor with order numbers of their own.
    for (const char* ordre : {"07", "02"}) {
        RecordPointeur& r = Current<31>();
        r.clear();
        r.SongId() = kSon;
        r.TypePointeur() = QStringLiteral("3");
        r.NoOrdre() = QString::fromLatin1(ordre);
        r.Valeur1() = QStringLiteral("00000000") + QString::fromLatin1(ordre);
        r.Valeur2() = QStringLiteral("0000000010");
        QString cle(11, u' ');
        BTRieve(0, 2, cle, 0, 31, 1, QStringLiteral("Test:Etape"));
        ASSERT_EQ(PbIStatus, 0);
    }
    int32_t v1 = 0, v2 = 0;
    PtxChargerPointeur(0, 1, kSon, pointeur::Etapes, v1, v2);
    EXPECT_EQ(v1, 2) << "the lowest order number of the kind";
    EXPECT_EQ(enregistrements(1).size(), 9);

    PtxDetruirePointeur(0, 1, kSon, pointeur::Etapes);
    EXPECT_EQ(enregistrements(1).size(), 7);
    PtxDetruirePointeur(0, 1, kSon, pointeur::Pitch);
    EXPECT_EQ(enregistrements(1).size(), 6);
    PtxDetruirePointeur(0, 1, kSon, pointeur::Hook);
    const QStringList restent = enregistrements(1);
    ASSERT_EQ(restent.size(), 5);
    EXPECT_EQ(restent.filter(QRegularExpression(QStringLiteral("^012345672"))).size(), 0);
    EXPECT_EQ(restent.filter(QRegularExpression(QStringLiteral("^012345682"))).size(), 1)
        << "other sounds stay";
    PtxDetruirePointeur(0, 1, QStringLiteral("NOSOUND1"), pointeur::FadeIn);
    EXPECT_EQ(enregistrements(1).size(), 5);
}

TEST_F(PointeurBase, WritingAKindTwiceKeepsTheFirstAndReportsTheRefusal)
{
    const int16_t device = -1;
    const int32_t troisieme = 0;
    const int16_t vrai = -1;
    PtxSauvegarderPointeur(0, 1, kSon, pointeur::Intro, 1000, 0, device, troisieme, vrai);
    trace.user().expectMsgBox(QString(), vl::interaction::vbIgnore);
    PtxSauvegarderPointeur(0, 1, kSon, pointeur::Intro, 2000, 0, device, troisieme, vrai);
    int32_t v1 = 0, v2 = 0;
    PtxChargerPointeur(0, 1, kSon, pointeur::Intro, v1, v2);
    EXPECT_EQ(v1, 1000);
    EXPECT_EQ(enregistrements(1).size(), 1);
    EXPECT_TRUE(trace.user().allAnswered()) << "the refused insert is reported in the database's box";
    ASSERT_EQ(trace.user().transcript().size(), 1);
}

TEST_F(PointeurBase, AFailedReadGivesTheDefaultsAndAFailedDeletionEnds)
{
    sauverFonduEnvoiNiveau();
    PtxSauvegarderPointeurPitch(0, 1, kSon, 1020000);
    int32_t v1 = 0, v2 = 0;
    PtxChargerPointeur(0, 1, kSon, pointeur::FadeOut, v1, v2);
    ASSERT_EQ(v1, 175000) << "the current record now holds the fade-out";

    // The engine fails every search (an I/O error) and leaves the start key, which lies
    // inside the kind's range, in the key buffer: the fade-out left in the record buffer
    // must not come back as another kind's values.
    int16_t echoue = 9;
    const AppelMoteur avant = installeAppelMoteur(
        [&](int16_t op, void* b, void* d, int32_t* l, void* k, int16_t kl, int16_t n) -> int16_t {
            return op == echoue ? int16_t(2) : vl::recordengine::BTRCALL(op, b, d, l, k, kl, n);
        });
    // Each failure: the database call's own report, then the routine's.
    for (int i = 0; i < 2 * 5; ++i)
        trace.user().expectMsgBox(QStringLiteral("Err: 2"), vl::interaction::vbIgnore);
    v1 = v2 = -9;
    PtxChargerPointeur(0, 1, kSon, pointeur::Intro, v1, v2);
    EXPECT_EQ(v1, 0);
    EXPECT_EQ(v2, 0);
    float level = 1;
    PtxChargerPointeurLevel(0, 1, kSon, level);
    EXPECT_EQ(level, 0.0f);
    int32_t vitesse = 0;
    PtxChargerPointeurPitch(0, 1, kSon, vitesse);
    EXPECT_EQ(vitesse, 1000000);
    int16_t peripherique = 0;
    int32_t position = -1;
    PtxChargerPointeurSend(0, 1, kSon, peripherique, position);
    EXPECT_EQ(peripherique, -1);
    EXPECT_EQ(position, 0);
    PtxDetruirePointeur(0, 1, kSon, pointeur::FadeOut);
    EXPECT_TRUE(trace.user().allAnswered());

    // A deletion the engine keeps refusing ends after one report instead of finding the
    // same record round after round.
    echoue = 4;
    trace.user().expectMsgBox(QStringLiteral("Err: 2"), vl::interaction::vbIgnore);
    trace.user().expectMsgBox(QStringLiteral("Err: 2"), vl::interaction::vbIgnore);
    PtxDetruirePointeur(0, 1, kSon, pointeur::FadeOut);
    installeAppelMoteur(avant);
    EXPECT_TRUE(trace.user().allAnswered()) << "each failure is reported once";
    EXPECT_EQ(trace.user().transcript().size(), 12);
    EXPECT_EQ(enregistrements(1).size(), 4) << "nothing was deleted";
}
