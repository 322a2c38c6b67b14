#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cstring>
#include <deque>

#include "core/Edition.h"
#include "core/LIB_KWS.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Conversion.h"
#include "core/Lib_Systeme_Info.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/process/Termination.h"
#include "platform/text/Cp1252.h"
#include "support/TempRoot.h"

using namespace vl::core;
namespace ia = vl::interaction;

namespace {

// The engine double: answers statuses from a script and keeps every call it saw, for
// the statuses that a real file cannot produce on demand.
struct AppelVu {
    int16_t op;
    int16_t noCle;
    QByteArray cle;     // the whole 255-byte key buffer (or the key length given)
    QByteArray donnees; // the data buffer as it arrived
    int32_t longueur;
};

struct MoteurScripte {
    std::deque<int16_t> statuts;
    std::deque<QByteArray> images; // written into the data buffer on a read answering 0
    QList<AppelVu> appels;
    bool longueurNulleSurEchec = false; // some engines hand back no length after a failure

    int16_t operator()(int16_t op, void* bloc, void* donnees, int32_t* longueur, void* cle, int16_t lgCle,
                       int16_t noCle)
    {
        (void)bloc;
        appels.append({op, noCle, QByteArray(static_cast<const char*>(cle), lgCle),
                       QByteArray(static_cast<const char*>(donnees), *longueur), *longueur});
        const int16_t s = statuts.empty() ? 0 : statuts.front();
        if (!statuts.empty())
            statuts.pop_front();
        if (s != 0 && longueurNulleSurEchec)
            *longueur = 0;
        if (s == 0 && (op == 5 || op == 6 || op == 7 || op == 9 || op == 11) && !images.empty()) {
            std::memcpy(donnees, images.front().constData(),
                        std::min<qsizetype>(images.front().size(), *longueur));
            images.pop_front();
        }
        return s;
    }
};

class DatabaseCallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitGeneralData();
        PbBCatalogueCharge = true;
        PbBFrmSetupEnChargement = true;
        installeAppelMoteur(std::ref(moteur_));
        installeAttente([this](int32_t ms) { attentes_.append(ms); });
        script_.onFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
        PbTBase[0].DossierData = QStringLiteral("C:\\Velmora\\Data\\");
        PbTBase[0].NbStation = 3;
        PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Velmora\\Log\\");
        QDir().mkpath(root_.hostPath(QStringLiteral("C/Velmora/Data")));
        QDir().mkpath(root_.hostPath(QStringLiteral("C/Velmora/Log")));
        // Every file of base 0 counts as open, with its catalogue record length.
        for (int s = 1; s <= kNbStationsBTR; ++s)
            for (int f = 0; f < kNbFichiersBTR; ++f)
                PbBFichierOuvert[0][s][f] = true;
        for (int f = 0; f < kNbFichiersBTR; ++f)
            PbILongueurData[f] = static_cast<int16_t>(catalogueLongueurEnreg(f));
    }
    static QStringList& lignes() { return vl::core::ListeLogTemp(); }
    QList<AppelVu> appels(int16_t op) const
    {
        QList<AppelVu> r;
        for (const AppelVu& a : moteur_.appels)
            if (a.op == op)
                r.append(a);
        return r;
    }
    void appel(int16_t op, QString cle, int16_t fichier, int32_t station = 1, int16_t noCle = 0)
    {
        PbIOP = op;
        BTRieve(0, op, cle, noCle, fichier, station, QStringLiteral("Test:Appel"));
        cleRetour_ = cle;
    }

    vl::test::TempRoot root_;
    MoteurScripte moteur_;
    QList<int32_t> attentes_;
    ia::ScriptedInteraction script_;
    ia::ScopedInteraction scopedInteraction_{script_};
    vl::process::RecordingTermination termination_;
    vl::process::ScopedTermination scopedTermination_{termination_};
    QString cleRetour_;
};

} // namespace

TEST_F(DatabaseCallTest, StationOutOfRangeAnswersWithoutTheEngineAndStillFixesTheRecord)
{
    script_.expectMsgBox(QStringLiteral("N° station hors limite: 11\n\n Sub: Test:Appel"), ia::vbOK);
    script_.expectMsgBox(QStringLiteral("N° station hors limite: 11"), ia::vbOK);
    Current<22>().stationsActive() = "abcde";
    appel(5, QStringLiteral("00000001"), 22, 11);
    EXPECT_EQ(PbIStatus, 4);
    appel(6, QStringLiteral("00000001"), 22, 11);
    EXPECT_EQ(PbIStatus, 9);
    EXPECT_TRUE(moteur_.appels.isEmpty());
    EXPECT_EQ(Current<22>().stationsActive(), QStringLiteral("22222"));
    EXPECT_TRUE(script_.allAnswered());
}

TEST_F(DatabaseCallTest, StationZeroIsStationOneAndTheListKeepsSixEntries)
{
    for (int i = 0; i < 7; ++i) {
        moteur_.statuts = {int16_t(i == 6 ? 4 : 0)};
        appel(5, QStringLiteral("JIN0004%1").arg(i), 22, 0);
    }
    const auto& liste = PbSDernieresOperations[0];
    EXPECT_EQ(liste[0], QStringLiteral("S:00004 File:22 Station:1 OP:05 K:00 [JIN00046] [Test:Appel]"));
    EXPECT_EQ(liste[1], QStringLiteral("S:00000 File:22 Station:1 OP:05 K:00 [JIN00045] [Test:Appel]"));
    EXPECT_EQ(liste[5], QStringLiteral("S:00000 File:22 Station:1 OP:05 K:00 [JIN00041] [Test:Appel]"));
    // A blank caller adds nothing to the list.
    QString cle = QStringLiteral("JIN00099");
    BTRieve(0, 5, cle, 0, 22, 1, QStringLiteral("  "));
    EXPECT_TRUE(PbSDernieresOperations[0][0].contains(QLatin1String("JIN00046")));
    EXPECT_TRUE(PbDDernierAppelBase.isValid());
}

TEST_F(DatabaseCallTest, FileNotOpenEndsTheProgramThroughTheTerminationService)
{
    PbBFichierOuvert[0][2][22] = false;
    script_.expectMsgBox(QStringLiteral("Fichier 22 non ouvert\n\n Sub: Test:Appel"), ia::vbOK);
    script_.expectMsgBox(QStringLiteral("Err: 20"), ia::vbIgnore);
    appel(5, QStringLiteral("00000001"), 22, 2);
    EXPECT_EQ(PbIStatus, 20);
    EXPECT_TRUE(moteur_.appels.isEmpty());
    EXPECT_TRUE(termination_.asked());
    EXPECT_EQ(PbSLibelleFichier[0][22], QStringLiteral("Zerex22"));
    // Once the report has named the file, the next message uses its label.
    script_.expectMsgBox(QStringLiteral("Fichier Zerex22 non ouvert"), ia::vbOK);
    script_.expectMsgBox(QStringLiteral("Err: 20"), ia::vbIgnore);
    appel(5, QStringLiteral("00000001"), 22, 2);
    EXPECT_TRUE(script_.allAnswered());
}

TEST_F(DatabaseCallTest, TransactionEndWithoutTransactionMakesNoCall)
{
    PbIStatus = 77;
    appel(20, QString(), 22);
    appel(21, QString(), 22);
    EXPECT_EQ(PbIStatus, 77);
    EXPECT_TRUE(moteur_.appels.isEmpty());
    appel(19, QString(), 22);
    EXPECT_TRUE(PbBTransactionEnCours);
    appel(20, QString(), 22);
    EXPECT_FALSE(PbBTransactionEnCours);
    EXPECT_EQ(moteur_.appels.size(), 2);
}

TEST_F(DatabaseCallTest, KeyTextIsCleanedBeforeTheEngineSeesIt)
{
    appel(9, QStringLiteral("JIN") + QString(5, QChar(0)), 22);
    EXPECT_EQ(moteur_.appels.last().cle.left(8), QByteArray("JIN     "));
    EXPECT_EQ(cleRetour_, QStringLiteral("JIN     "));
    appel(11, QStringLiteral("JIN") + QString(5, QChar(0xFF)), 22);
    EXPECT_EQ(moteur_.appels.last().cle.left(8), QByteArray("JINzzzzz"));
    appel(5, QStringLiteral("Élé\x01çà"), 21);
    EXPECT_EQ(moteur_.appels.last().cle.left(6), QByteArray("\xC9l\xE9 \xE7\xE0"));
    appel(5, QString(), 22); // an empty key goes out as 100 blanks
    EXPECT_EQ(moteur_.appels.last().cle.left(101), QByteArray(100, ' ') + QByteArray(1, '\0'));
    EXPECT_EQ(moteur_.appels.last().cle.size(), 255);
}

TEST_F(DatabaseCallTest, RetryTable)
{
    struct Cas {
        const char* nom;
        int16_t op;
        int16_t fichier;
        std::vector<int16_t> statuts;
        int16_t final;
        int appelsMoteur;
        int rapports; // error report boxes
        int attentes;
    };
    std::vector<int16_t> verrou12(12, 85);
    verrou12.push_back(0);
    const Cas cas[] = {
        {"lock then success", 5, 22, {85, 84, 0}, 0, 3, 0, 2},
        {"lock past ten attempts", 5, 22, verrou12, 0, 13, 2, 12},
        {"transaction conflict", 2, 21, {37, 0}, 0, 2, 0, 1},
        {"key changed on update", 3, 21, {7}, 7, 1, 1, 0},
        {"key changed on get next", 6, 22, {7}, 7, 1, 0, 0},
        {"key changed on update of 35", 3, 35, {7}, 7, 1, 0, 0},
        {"status 54 on update of 35", 3, 35, {54}, 0, 1, 0, 0},
        {"status 54 elsewhere", 5, 22, {54}, 54, 1, 1, 0},
        {"key number missing on 5", 5, 5, {6}, 6, 1, 0, 0},
        {"duplicate on insert", 2, 21, {5}, 5, 1, 0, 0},
        {"not found on update", 3, 21, {4}, 4, 1, 1, 0},
        {"not found on read", 5, 21, {4}, 4, 1, 0, 0},
        {"end of file", 6, 21, {9}, 9, 1, 0, 0},
        {"file not found on read", 5, 21, {12}, 12, 1, 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        moteur_.appels.clear();
        attentes_.clear();
        moteur_.statuts.assign(c.statuts.begin(), c.statuts.end());
        for (int i = 0; i < c.rapports; ++i)
            script_.expectMsgBox(QStringLiteral("Err: "), ia::vbIgnore);
        appel(c.op, QStringLiteral("CODE000001"), c.fichier);
        EXPECT_EQ(PbIStatus, c.final);
        EXPECT_EQ(moteur_.appels.size(), c.appelsMoteur);
        EXPECT_EQ(attentes_.size(), c.attentes);
        EXPECT_TRUE(script_.allAnswered());
    }
}

// A lock that never clears: from the eleventh attempt each attempt shows the report; Retry
// goes on, Abort ends the program and the call stops repeating.
TEST_F(DatabaseCallTest, AbortInTheLockReportStopsTheAttempts)
{
    moteur_.statuts.assign(30, 85);
    script_.expectMsgBox(QStringLiteral("Err: 85"), ia::vbRetry);
    script_.expectMsgBox(QStringLiteral("Err: 85"), ia::vbAbort);
    appel(5, QStringLiteral("00000001"), 22);
    EXPECT_EQ(PbIStatus, 85);
    EXPECT_EQ(moteur_.appels.size(), 12);
    EXPECT_EQ(attentes_.size(), 11);
    EXPECT_TRUE(termination_.asked());
    EXPECT_TRUE(script_.allAnswered());
}

// A record that another workstation changed since it was read: what that workstation
// stored is never written over. The current record is read again (it then holds the
// stored version) and the call ends with 80 at once, without retrying the write, so that
// the caller knows its change was not stored.
TEST_F(DatabaseCallTest, ConflictKeepsTheStoredRecordAndEndsWith80)
{
    QByteArray stocke = Current<21>().stored(980);
    stocke.replace(10, 15, "Ancien libell\xE9 ");
    struct Cas {
        const char* nom;
        int16_t op;
        std::vector<int16_t> statuts; // the write, then the reload
        const char* libelle;          // the current record's label afterwards
    };
    const Cas cas[] = {
        {"update", 3, {80, 0}, "Ancien libellé"},
        {"delete", 4, {80, 0}, "Ancien libellé"},
        {"update of a record deleted meanwhile", 3, {80, 4}, "Nouveau libellé"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        moteur_.appels.clear();
        attentes_.clear();
        Current<21>().label() = "Nouveau libellé";
        moteur_.statuts.assign(c.statuts.begin(), c.statuts.end());
        moteur_.images = {stocke};
        appel(c.op, QStringLiteral("CATEG00007"), 21);
        EXPECT_EQ(PbIStatus, 80);
        ASSERT_EQ(moteur_.appels.size(), 2);
        EXPECT_EQ(moteur_.appels[0].op, c.op);
        EXPECT_EQ(moteur_.appels[1].op, 5);
        EXPECT_EQ(moteur_.appels[1].cle.left(10), QByteArray("CATEG00007"));
        EXPECT_EQ(Current<21>().label().trimmed(), QString::fromUtf8(c.libelle));
        EXPECT_TRUE(attentes_.isEmpty());
        EXPECT_TRUE(PbSDernieresOperations[0][0].startsWith(QLatin1String("S:00080")));
    }
}

TEST_F(DatabaseCallTest, DeleteOfASongWritesItsLineFirst)
{
    vl::clock::FakeClock horloge(5'000'000, QDateTime(QDate(2019, 12, 5), QTime(10, 11, 12)));
    vl::clock::ScopedClock scoped(horloge);
    Current<22>().title() = "  Hymne à l'amour  ";
    moteur_.statuts = {4}; // the engine refuses the delete
    appel(4, QStringLiteral("00000042"), 22, 2);
    const QString attendu = QStringLiteral("2019/12/05 10:11:12 |Station: 2 |") + vl::programName() +
                            QLatin1Char(':') + VersionApplication() + QStringLiteral(" |Computer: ") +
                            ComputerName() + QStringLiteral(" |SongId: 00000042: Hymne à l'amour\r\n");
    QFile f(root_.hostPath(QStringLiteral("C/Velmora/Data/Delete_201912.Log")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vl::text::toCp1252(attendu));
}

TEST_F(DatabaseCallTest, ReadFixUpsBeforeAndAfter)
{
    struct Cas {
        int16_t fichier;
        int offset;
        QByteArray avant;
        int offsetApres;
        QByteArray apres;
    };
    const Cas cas[] = {
        {1, 213, "X", 213, "N"},
        {1, 218, "x", 218, "O"},
        {3, 749, "O", 749, "O"},
        {3, 749, "x", 749, "N"},
        {2, 45, "N", 45, "N"},
        {20, 145, "2", 264, "O"},
        {20, 145, "1", 264, "1"},
        {20, 145, "2", 145, " "},
        {22, 453, "ABCDE", 453, "22222"},
        {22, 453, "AoBCD", 453, "AoBCD"},
        {22, 465, "  ", 465, "00"},
        {22, 856, "O", 107, "1"},
        {22, 107, "x", 107, "N"},
        {22, 536, ".s4", 536, "N00"},
        {22, 229, "x", 230, "00"},
        {22, 645, "ABC12345", 645, "        "},
        {22, 653, "JIN00001", 653, "JIN00001"},
        {22, 437, "NxONa", 437, "NOONO"},
        {22, 236, "Z", 236, "N"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("file %1 offset %2").arg(c.fichier).arg(c.offset).toStdString());
        rec::RecordBuffer* r = CurrentRecordBuffer(c.fichier);
        r->clear();
        QByteArray image = r->stored(r->length());
        // Values a fresh blank record would get repaired anyway are made valid first.
        if (c.fichier <= 6)
            image[c.fichier == 1 ? 213 : c.fichier == 2 ? 40 : 744] = 'O';
        if (c.fichier == 22) {
            image.replace(453, 5, "ONONO");
            image.replace(465, 2, "01");
            image.replace(107, 1, "O");
            image.replace(229, 1, "N");
            image[236] = 'O';
        }
        image.replace(c.offset, c.avant.size(), c.avant);
        moteur_.statuts = {0};
        moteur_.images = {image};
        appel(5, QStringLiteral("00000001"), c.fichier);
        EXPECT_EQ(r->stored(r->length()).mid(c.offsetApres, c.apres.size()), c.apres);
    }
    // File 47: the stamp count is held within its block.
    RecordHistoDiffusion& h = Current<47>();
    h.kind() = "M";
    h.code() = "JIN00001";
    h.stampCount() = 500;
    moteur_.statuts = {4};
    appel(5, QStringLiteral("MJIN00001  "), 47);
    EXPECT_EQ(h.stampCount(), 200);
    h.code() = "00000001";
    h.stampCount() = 700;
    appel(6, QStringLiteral("M00000001  "), 47);
    EXPECT_EQ(h.stampCount(), 672);
}

TEST_F(DatabaseCallTest, InsertOfASalespersonJournalsThenSetsTheWebSyncFields)
{
    vl::clock::FakeClock horloge(5'000'000, QDateTime(QDate(2026, 3, 2), QTime(8, 9, 10)));
    vl::clock::ScopedClock scoped(horloge);
    RecordCommercial& c = Current<1>();
    c.code() = "00000012";
    c.webSyncState() = "O";
    c.webId() = MKL(33);
    moteur_.statuts = {4, 0, 5}; // journal lookup, journal insert, the caller's insert
    appel(2, QStringLiteral("00000012"), 1);
    EXPECT_EQ(PbIStatus, 5);
    ASSERT_EQ(moteur_.appels.size(), 3);
    EXPECT_EQ(moteur_.appels[0].op, 5);
    EXPECT_EQ(moteur_.appels[0].cle.left(15), QByteArray("P010100000012  "));
    const AppelVu& j = moteur_.appels[1];
    EXPECT_EQ(j.op, 2);
    EXPECT_EQ(j.longueur, 1000);
    EXPECT_EQ(j.cle.left(16), QByteArray(15, ' ') + QByteArray(1, '\0'));
    EXPECT_EQ(j.donnees.left(32), QByteArray("P010100000012  20260302080910") + "01C");
    EXPECT_EQ(j.donnees.mid(32, 4), QByteArray("\x21\x00\x00\x00", 4));
    EXPECT_TRUE(j.donnees.mid(100).count('\0') == 900);
    EXPECT_EQ(c.webSyncState(), QStringLiteral("N"));
    EXPECT_EQ(c.webId().bytes(), QByteArray(4, '\0'));
    EXPECT_EQ(moteur_.appels[2].donnees.mid(213, 5), QByteArray("N") + QByteArray(4, '\0'));
}

TEST_F(DatabaseCallTest, WebSyncStateOnUpdateAndDelete)
{
    struct Cas {
        int16_t op;
        const char* etat;
        int32_t webId;
        const char* attendu;
        int32_t webIdApres;
    };
    const Cas cas[] = {
        {3, "O", 12, "M", 12}, {3, "O", 0, "C", 0}, {3, "N", 12, "N", 0},
        {4, "S", 12, "M", 12}, {4, "M", 0, "C", 0},
    };
    for (const Cas& k : cas) {
        RecordClient& c = Current<3>();
        c.code() = "00000120";
        c.webSyncState() = k.etat;
        c.webId() = MKL(k.webId);
        moteur_.statuts = {4, 0, 0};
        appel(k.op, QStringLiteral("00000120"), 3);
        EXPECT_EQ(c.webSyncState(), QLatin1String(k.attendu)) << k.etat << k.webId;
        EXPECT_EQ(CVL(c.webId()), k.webIdApres);
    }
    // While a maintenance utility runs: no journal, fields as the caller set them.
    moteur_.appels.clear();
    PbBUtilitairesEnCours = true;
    Current<3>().webSyncState() = "O";
    appel(3, QStringLiteral("00000120"), 3);
    EXPECT_EQ(moteur_.appels.size(), 1);
    EXPECT_EQ(Current<3>().webSyncState(), QStringLiteral("O"));
}

TEST_F(DatabaseCallTest, JournalEntriesOnDeleteAndTheirExclusions)
{
    RecordJournalKWS entree;
    entree.kind() = "P";
    entree.action() = "C";
    RecordClient& c = Current<3>();
    c.code() = "00000120";
    c.webSyncState() = "M";
    c.webId() = MKL(57);
    // Entry "C" found: it is removed.
    moteur_.statuts = {0, 0, 0};
    moteur_.images = {entree.stored(1000)};
    appel(4, QStringLiteral("00000120"), 3);
    EXPECT_EQ(moteur_.appels[1].op, 4);
    // Entry "M" found: it becomes "S".
    moteur_.appels.clear();
    entree.action() = "M";
    c.webSyncState() = "M";
    moteur_.statuts = {0, 0, 0};
    moteur_.images = {entree.stored(1000)};
    appel(4, QStringLiteral("00000120"), 3);
    EXPECT_EQ(moteur_.appels[1].op, 3);
    EXPECT_EQ(moteur_.appels[1].donnees.mid(31, 1), QByteArray("S"));
    EXPECT_EQ(moteur_.appels[1].cle.left(15), QByteArray("P030100000120  "));
    // Web id 0 on a delete: nothing is written.
    moteur_.appels.clear();
    c.webId() = MKL(0);
    appel(4, QStringLiteral("00000120"), 3);
    EXPECT_EQ(moteur_.appels.size(), 1);
    // A promotion header and a sound version are left out.
    moteur_.appels.clear();
    Current<5>().kind() = " P";
    appel(3, QStringLiteral("ABCDEF"), 5);
    Current<22>().code() = "VER00001";
    appel(3, QStringLiteral("VER00001"), 22);
    EXPECT_EQ(moteur_.appels.size(), 2);
    // A template save journals messages of station 1 only, under file 99.
    moteur_.appels.clear();
    PbBSauvegardeCanevas = true;
    Current<6>().campaignId() = "000123";
    Current<6>().messageNumber() = "02";
    appel(2, QStringLiteral("00012302"), 6, 2);
    EXPECT_EQ(moteur_.appels.size(), 1);
    appel(2, QStringLiteral("00012302"), 6, 1);
    EXPECT_EQ(moteur_.appels[1].cle.left(15), QByteArray("P9901000123"
                                                         "02  "));
    // A duplicate journal insert is tried again, up to 99 attempts.
    moteur_.appels.clear();
    PbBSauvegardeCanevas = false;
    moteur_.statuts = {4, 5, 5, 0, 0};
    appel(2, QStringLiteral("00012302"), 6, 1);
    EXPECT_EQ(appels(2).size(), 4);
    EXPECT_EQ(moteur_.appels[3].donnees.mid(29, 2), QByteArray("03"));
}

TEST_F(DatabaseCallTest, StatusLabels)
{
    const std::pair<const char*, QString> cas[] = {
        {"C", QStringLiteral("Créé")},
        {"M", QStringLiteral("Modifié")},
        {"S", QStringLiteral("Supprimé")},
        {"O", QStringLiteral("Synchronisé")},
        {"N", QStringLiteral("Non synchronisé")},
        {"X", QStringLiteral("Inconnu: X")},
        {"", QStringLiteral("Inconnu: ")},
    };
    for (const auto& [lettre, libelle] : cas)
        EXPECT_EQ(StatusLib(QString::fromUtf8(lettre)), libelle);
}

TEST_F(DatabaseCallTest, ShortKeysAreLoggedAsIncidents)
{
    struct Cas {
        int16_t op;
        int16_t fichier;
        int16_t noCle;
        int longueur;
        bool rapporte;
    };
    const Cas cas[] = {
        {5, 22, 0, 8, false}, {5, 22, 0, 7, true},  {19, 22, 0, 0, false}, {1019, 22, 0, 0, false},
        {12, 22, 0, 0, true}, {5, 8, 0, 1, false},  {5, 5, 3, 1, false},   {5, 20, 1, 3, false},
        {5, 20, 1, 2, true},  {5, 52, 0, 1, false}, {5, 12, 7, 1, false},  {5, -1, 0, 0, false},
    };
    for (const Cas& c : cas) {
        lignes().clear();
        const QString cle(c.longueur, QLatin1Char('K'));
        BTrieveTestCle(c.op, cle, c.noCle, c.fichier, QStringLiteral("Mod:Proc"));
        EXPECT_EQ(lignes().size(), c.rapporte ? 1 : 0) << c.op << " " << c.fichier << "/" << c.noCle;
    }
    lignes().clear();
    BTrieveTestCle(5, QStringLiteral("JIN0004"), 0, 22, QStringLiteral("Mod:Proc"));
    ASSERT_EQ(lignes().size(), 1);
    EXPECT_TRUE(lignes()[0].endsWith(
        QStringLiteral("Err: Key too short: NoFile: 22 Key: 0 Lng: 7 OP: 5\n Key:JIN0004 Sub: Mod:Proc")));
    PbBQuitter = true;
    lignes().clear();
    BTrieveTestCle(5, QStringLiteral("J"), 0, 22, QStringLiteral("Mod:Proc"));
    PbBQuitter = false;
    EXPECT_TRUE(lignes().isEmpty());
}

TEST_F(DatabaseCallTest, AWriteAfterAFailedReadStillSendsTheWholeRecord)
{
    moteur_.longueurNulleSurEchec = true;
    moteur_.statuts = {4, 0};
    appel(5, QStringLiteral("CATEG00009"), 21);
    EXPECT_EQ(PbIStatus, 4);
    appel(2, QStringLiteral("CATEG00009"), 21);
    ASSERT_EQ(moteur_.appels.size(), 2);
    EXPECT_EQ(moteur_.appels[1].longueur, 980);
    EXPECT_EQ(PbILongueurData[21], 980);
}
