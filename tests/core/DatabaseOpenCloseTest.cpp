#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QProcess>

#include "core/FrmMsg.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/forms/Frm_MainBis.h"
#include "mainwindow/Lib_Main.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/process/Termination.h"
#include "platform/recordengine/RecordEngine.h"
#include "support/TempRoot.h"
#include "support/Templates.h"

using namespace vl::core;
namespace ia = vl::interaction;

namespace {

constexpr int16_t kOuverts[] = {1,  2,  3,  4,  5,  6,  7,  8,  10, 12, 13, 14, 15, 17, 18, 20, 21, 22,
                                23, 24, 25, 26, 27, 29, 30, 31, 32, 35, 36, 37, 43, 44, 45, 46, 47, 48};

// A whole base on the real record engine, made by the project's empty-base tool.
class DatabaseOpenCloseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PbBFrmSetupEnChargement = true;
        PbTBase[0].DossierData = QStringLiteral("C:\\Velmora\\Data\\");
        PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Velmora\\Log\\");
        PbTBase[0].NbStation = 3;
        dossier_ = root_.hostPath(QStringLiteral("C/Velmora/Data"));
        QDir().mkpath(dossier_);
        QDir().mkpath(root_.hostPath(QStringLiteral("C/Velmora/Log")));
        script_.onFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
    }
    void TearDown() override
    {
        for (int b = 0; b < kNbBasesMax; ++b)
            if (PbBBaseOuverte[b])
                PervasiveFermetureFichiers(static_cast<int16_t>(b), 1, kNbStationsBTR);
    }
    bool creeBase(bool optionnels = false)
    {
        const QString erreur = vl::test::copyEmptyBase(dossier_, 3, optionnels);
        EXPECT_EQ(erreur, QString());
        return erreur.isEmpty();
    }
    QString fichier(const QString& nom) const { return dossier_ + QLatin1Char('/') + nom; }
    static QStringList& lignes() { return vl::core::ListeLogTemp(); }

    vl::test::TempRoot root_;
    QString dossier_;
    ia::ScriptedInteraction script_;
    ia::ScopedInteraction scopedInteraction_{script_};
    vl::process::RecordingTermination termination_;
    vl::process::ScopedTermination scopedTermination_{termination_};
};

} // namespace

TEST_F(DatabaseOpenCloseTest, AWholeBaseOpensWorksAndCloses)
{
    ASSERT_TRUE(creeBase()) << "the empty-base tool (target vl_create_base) must be built";
    PervasiveOuvertureFichiers(0, 1, 3);
    EXPECT_TRUE(PbBBaseOuverte[0]);
    EXPECT_TRUE(PbBFichier37Present);
    EXPECT_FALSE(PbBFichier53Present);
    EXPECT_FALSE(PbBFichier60Present);
    for (int16_t n : kOuverts)
        for (int s = 1; s <= 3; ++s)
            EXPECT_TRUE(PbBFichierOuvert[0][s][n]) << n << "/" << s;
    for (int16_t n : {0, 9, 11, 16, 19, 28, 33, 34, 40, 41, 42, 49, 51, 52, 53, 54, 60})
        EXPECT_FALSE(PbBFichierOuvert[0][1][n]) << n;
    EXPECT_FALSE(PbBFichierOuvert[0][4][22]);
    EXPECT_EQ(PbSCheminFichier[0][22][2], QStringLiteral("C:\\Velmora\\Data\\ZEREB22.bt6"));
    EXPECT_EQ(PbSCheminFichier[0][1][3], QStringLiteral("C:\\Velmora\\Data\\ZERE001.bt6"));
    EXPECT_EQ(PbILongueurData[22], 900);
    EXPECT_EQ(PbSFichiersConnus.count(QStringLiteral("C:\\Velmora\\Data\\ZERE001.bt6::")), 3);

    // A song written on station 2 through the database call, read back, then deleted.
    RecordMorceau& m = Current<22>();
    m.clear();
    m.code() = "JIN00042";
    m.title() = "Jingle du matin";
    m.stationsActive() = "OONNN";
    QString cle = QStringLiteral("JIN00042");
    BTRieve(0, 2, cle, 0, 22, 2, QStringLiteral("Test:Ecrit"));
    ASSERT_EQ(PbIStatus, 0);
    m.clear();
    cle = QStringLiteral("JIN") + QString(5, QChar(0));
    BTRieve(0, 9, cle, 0, 22, 2, QStringLiteral("Test:Lit"));
    ASSERT_EQ(PbIStatus, 0);
    EXPECT_EQ(cle, QStringLiteral("JIN00042"));
    EXPECT_EQ(m.title().trimmed(), QStringLiteral("Jingle du matin"));
    EXPECT_EQ(m.webSyncState(), QStringLiteral("N")); // repaired after the read
    // Station 1's copy of the file does not hold it.
    cle = QStringLiteral("JIN00042");
    BTRieve(0, 5, cle, 0, 22, 1, QStringLiteral("Test:Lit"));
    EXPECT_EQ(PbIStatus, 4);
    // The journal entry of the insert is in file 8, written by the engine.
    RecordJournalKWS& j = Current<8>();
    cle = QStringLiteral("M2202JIN00042  ");
    BTRieve(0, 5, cle, 0, 8, 2, QStringLiteral("Test:Journal"));
    ASSERT_EQ(PbIStatus, 0);
    EXPECT_EQ(j.action(), QStringLiteral("C"));

    cle = QStringLiteral("JIN00042");
    BTRieve(0, 5, cle, 0, 22, 2, QStringLiteral("Test:Lit"));
    BTRieve(0, 4, cle, 0, 22, 2, QStringLiteral("Test:Supprime"));
    EXPECT_EQ(PbIStatus, 0);
    BTRieve(0, 5, cle, 0, 22, 2, QStringLiteral("Test:Lit"));
    EXPECT_EQ(PbIStatus, 4);
    const QStringList logs = QDir(dossier_).entryList({QStringLiteral("Delete_*.Log")});
    ASSERT_EQ(logs.size(), 1);

    PervasiveFermetureFichiers(0, 1, 3);
    EXPECT_FALSE(PbBBaseOuverte[0]);
    BlocPosition blanc;
    blanc.fill(' ');
    for (int16_t n : kOuverts)
        for (int s = 1; s <= 3; ++s) {
            EXPECT_FALSE(PbBFichierOuvert[0][s][n]) << n << "/" << s;
            EXPECT_EQ(PbSBlocPosition[0][s][n], blanc) << n;
        }
    EXPECT_TRUE(script_.allAnswered());
}

TEST_F(DatabaseOpenCloseTest, MissingFilesAreCreatedOnlyFromTheCreationList)
{
    ASSERT_TRUE(creeBase());
    QFile::remove(fichier(QStringLiteral("ZERE012.bt6")));
    QFile vide(fichier(QStringLiteral("ZERE012.bt6")));
    ASSERT_TRUE(vide.open(QIODevice::WriteOnly)); // 0 bytes counts as missing
    vide.close();
    QFile::remove(fichier(QStringLiteral("ZERE037.bt6")));
    QFile::remove(fichier(QStringLiteral("ZEREA20.bt6")));
    PervasiveOuvertureFichiers(0, 1, 3);
    EXPECT_TRUE(PbBFichierOuvert[0][1][12]);
    EXPECT_GT(QFileInfo(fichier(QStringLiteral("ZERE012.bt6"))).size(), 0);
    EXPECT_TRUE(PbBFichier37Present); // created again, so no message
    EXPECT_FALSE(PbBFichierOuvert[0][1][20]);
    EXPECT_TRUE(PbBFichierOuvert[0][2][20]);
    EXPECT_FALSE(QFileInfo::exists(fichier(QStringLiteral("ZEREA20.bt6"))));
    const QString trace = lignes().join('\n');
    EXPECT_TRUE(trace.contains(
        QStringLiteral("File: C:\\Velmora\\Data\\ZERE012.bt6 not found |Create empty structure")));
    EXPECT_FALSE(trace.contains(QStringLiteral("ZEREA20")));
    // Opening it again closes first, then reopens without looking at the disk again.
    QFile::remove(fichier(QStringLiteral("ZEREB22.bt6")));
    script_.expectMsgBox(QStringLiteral("Err: 12: The MicroKernel cannot find the specified file"),
                         ia::vbIgnore);
    PervasiveOuvertureFichiers(0, 1, 3);
    EXPECT_TRUE(PbBFichierOuvert[0][1][22]);
    EXPECT_FALSE(PbBFichierOuvert[0][2][22]);
    EXPECT_TRUE(PbSDernieresOperations[0][0].startsWith(
        QStringLiteral("S:00012 File:22 (C:\\Velmora\\Data\\ZEREB22.bt6) Station:2 OP:00 K:00 [")));
    EXPECT_TRUE(script_.allAnswered());
}

// A data folder that the path mapping refuses (a host folder, a relative one) reaches no
// file: the engine answers that it cannot find it, and nothing is made outside the root.
TEST_F(DatabaseOpenCloseTest, APathTheMappingRefusesReachesNoFile)
{
    QTemporaryDir dehors;
    const QString ici = QDir::currentPath();
    for (const QString& chemin : {dehors.path() + QStringLiteral("/ZERE022.bt6"),
                                  QStringLiteral("Data\\ZERE022.bt6"), QStringLiteral("ZERE022.bt6")}) {
        EXPECT_EQ(CreationStructureVide(chemin), 12) << chemin.toStdString();
        script_.expectMsgBox(QStringLiteral("Err: 12: The MicroKernel cannot find the specified file"),
                             ia::vbIgnore);
        int32_t longueur = 0;
        EXPECT_FALSE(OuvertureFichierBTrieve(0, 22, chemin, longueur, 1, 0)) << chemin.toStdString();
    }
    EXPECT_TRUE(QDir(dehors.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ici + QStringLiteral("/ZERE022.bt6")));
    EXPECT_FALSE(QFileInfo::exists(ici + QStringLiteral("/Data\\ZERE022.bt6")));
    EXPECT_TRUE(script_.allAnswered());
}

TEST_F(DatabaseOpenCloseTest, OptionalFilesOpenOnlyWhenPresentAndMissing37IsAnnounced)
{
    ASSERT_TRUE(creeBase(true));
    QFile::remove(fichier(QStringLiteral("ZEREC54.bt6")));
    PervasiveOuvertureFichiers(0, 1, 3);
    EXPECT_TRUE(PbBFichier53Present);
    EXPECT_TRUE(PbBFichier60Present);
    EXPECT_TRUE(PbBFichierOuvert[0][3][53]);
    EXPECT_TRUE(PbBFichierOuvert[0][2][54]);
    EXPECT_FALSE(PbBFichierOuvert[0][3][54]);
    EXPECT_TRUE(PbBFichierOuvert[0][1][60]);
    EXPECT_FALSE(PbBFichierOuvert[0][1][51]);
    PervasiveFermetureFichiers(0, 1, 3);
    EXPECT_FALSE(PbBFichierOuvert[0][1][53]);

    // A data folder the engine cannot create in: ZERE037 stays missing and is announced.
    ResetDataLayer();
    PbTBase[0].DossierData = QStringLiteral("C:\\Absent\\");
    script_.expectMsgBox(QStringLiteral("Le fichier ZERE037.bt6 n'existe pas dans votre base\r\n\r\n"
                                        "Veuillez quitter le programme"),
                         ia::vbOK);
    PervasiveOuvertureFichiers(0, 1, 1);
    EXPECT_FALSE(PbBFichier37Present);
    EXPECT_TRUE(PbBBaseOuverte[0]);
    EXPECT_TRUE(script_.allAnswered());
}

// Another handle changed the record after this station read it: the engine answers 80, the
// call positions again on the stored version and writes the caller's record over it.
// Station 1 writes a record that station 2 changed since station 1 read it: station 2's
// record stays, station 1's current record becomes it and the call answers 80; station 1
// makes its change again on what is stored, and that goes through.
TEST_F(DatabaseOpenCloseTest, RecordConflictOnTheRealEngineKeepsWhatTheOtherStationStored)
{
    ASSERT_TRUE(creeBase());
    PervasiveOuvertureFichiers(0, 1, 3);
    QList<int32_t> attentes;
    installeAttente([&](int32_t ms) { attentes.append(ms); });
    PbBUtilitairesEnCours = true;
    RecordInfoSon& i = Current<37>();
    i.clear();
    i.soundCode() = "00000001";
    i.fileSize() = 1;
    QString cle = QStringLiteral("00000001");
    BTRieve(0, 2, cle, 0, 37, 1, QStringLiteral("Test:Ajoute"));
    ASSERT_EQ(PbIStatus, 0);
    BTRieve(0, 5, cle, 0, 37, 1, QStringLiteral("Test:LitStation1"));
    ASSERT_EQ(PbIStatus, 0);
    // Station 2's handle changes the record meanwhile.
    BTRieve(0, 5, cle, 0, 37, 2, QStringLiteral("Test:LitStation2"));
    i.fileSize() = 111;
    BTRieve(0, 3, cle, 0, 37, 2, QStringLiteral("Test:EcritStation2"));
    ASSERT_EQ(PbIStatus, 0);
    // Station 1 writes what its user entered on the record it read before.
    i.fileSize() = 1;
    i.duration() = 5000;
    BTRieve(0, 3, cle, 0, 37, 1, QStringLiteral("Test:EcritStation1"));
    EXPECT_EQ(PbIStatus, 80);
    EXPECT_TRUE(attentes.isEmpty());
    EXPECT_EQ(i.fileSize(), 111);
    EXPECT_EQ(i.duration(), 0);
    i.clear();
    BTRieve(0, 5, cle, 0, 37, 3, QStringLiteral("Test:Relit"));
    EXPECT_EQ(i.fileSize(), 111);
    EXPECT_EQ(i.duration(), 0);
    // Made again on the stored record, station 1's change is stored.
    BTRieve(0, 5, cle, 0, 37, 1, QStringLiteral("Test:LitStation1"));
    i.fileSize() = 222;
    i.duration() = 5000;
    BTRieve(0, 3, cle, 0, 37, 1, QStringLiteral("Test:EcritStation1"));
    EXPECT_EQ(PbIStatus, 0);
    i.clear();
    BTRieve(0, 5, cle, 0, 37, 3, QStringLiteral("Test:Relit"));
    EXPECT_EQ(i.fileSize(), 222);
    EXPECT_EQ(i.duration(), 5000);
    installeAttente({});

    // What the engine stored is the record image, as the sqlite3 tool reads it back.
    PervasiveFermetureFichiers(0, 1, 3);
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {fichier(QStringLiteral("ZERE037.bt6")),
                  QStringLiteral("select hex(substr(data,1,8)), "
                                 "hex(substr(data,133,4)), length(data) from rec")});
    ASSERT_TRUE(sqlite.waitForFinished(10000));
    EXPECT_EQ(QString::fromLatin1(sqlite.readAllStandardOutput()).trimmed(),
              QStringLiteral("3030303030303031|DE000000|500"));
}

// On a VPN workstation a lost connection closes and reopens the base once, then repeats the
// call through the fresh handle of the call's base and station.
TEST_F(DatabaseOpenCloseTest, LostConnectionIsRecoveredOnceOnAVpnWorkstation)
{
    ASSERT_TRUE(creeBase());
    PervasiveOuvertureFichiers(0, 1, 3);
    PbBUtilitairesEnCours = true;
    Current<22>().clear();
    Current<22>().code() = "00000077";
    QString cle = QStringLiteral("00000077");
    BTRieve(0, 2, cle, 0, 22, 3, QStringLiteral("Test:Ajoute"));
    ASSERT_EQ(PbIStatus, 0);

    vl::clock::FakeClock horloge;
    vl::clock::ScopedClock scopedClock(horloge);
    int coupures = 1;
    AppelMoteur avant = installeAppelMoteur(
        [&](int16_t op, void* b, void* d, int32_t* l, void* k, int16_t kl, int16_t n) -> int16_t {
            if (op == 5 && coupures > 0) {
                --coupures;
                return 3111;
            }
            return vl::recordengine::BTRCALL(op, b, d, l, k, kl, n);
        });
    PbBPosteVPN = true;
    const uint64_t debut = horloge.tickMs();
    script_.expectMsgBox(
        QStringLiteral("Erreur Pervasive 3111: Fermeture et ouverture de la base. Current OP: 5"), ia::vbOK,
        {}, ia::vbCritical);
    script_.expectMsgBox(QStringLiteral("Erreur Pervasive 3111: Status: 0"), ia::vbOK, {}, ia::vbInformation);
    Current<22>().clear();
    BTRieve(0, 5, cle, 0, 22, 3, QStringLiteral("Test:Lit"));
    EXPECT_EQ(PbIStatus, 0);
    EXPECT_EQ(Current<22>().code(), QStringLiteral("00000077"));
    EXPECT_GT(horloge.tickMs() - debut, 2000u);
    const QString trace = lignes().join('\n');
    for (const char* t : {"Err: Pervasive 3111: PervasiveFermetureFichiers",
                          "Err: Pervasive 3111: PervasiveOuvertureFichiers",
                          "Err: Pervasive 3111: Nouvel appel", "Err: Pervasive 3111: Nouveau status: 0"})
        EXPECT_TRUE(trace.contains(QLatin1String(t))) << t;

    // A second loss from the repeated call gets no second recovery: it is reported.
    coupures = 2;
    script_.expectMsgBox(QStringLiteral("Erreur Pervasive 3111: Fermeture"), ia::vbOK);
    script_.expectMsgBox(QStringLiteral("Erreur Pervasive 3111: Status: 3111"), ia::vbOK);
    script_.expectMsgBox(QStringLiteral("Err: 3111: Network error"), ia::vbIgnore);
    BTRieve(0, 5, cle, 0, 22, 3, QStringLiteral("Test:Lit"));
    EXPECT_EQ(PbIStatus, 3111);
    // Without the VPN mark the status is only reported.
    PbBPosteVPN = false;
    coupures = 1;
    script_.expectMsgBox(QStringLiteral("Err: 3111: Network error"), ia::vbIgnore);
    BTRieve(0, 5, cle, 0, 22, 3, QStringLiteral("Test:Lit"));
    EXPECT_EQ(PbIStatus, 3111);
    EXPECT_TRUE(script_.allAnswered());
    installeAppelMoteur(avant);
}

TEST_F(DatabaseOpenCloseTest, EachFileIsAnnouncedOnTheWaitWindowDuringStartUp)
{
    ASSERT_TRUE(creeBase());
    vl::clock::FakeClock horloge;
    vl::clock::ScopedClock scopedClock(horloge);
    QStringList annonces;
    horloge.onYield = [&] { annonces << vl::core::FrmMsg::instance().LabelMsgInit().Caption(); };
    vl::mainwindow::PbBInitEnCours = true;
    PbBFrmMsgCharge = true;
    PervasiveOuvertureFichiers(0, 1, 3);
    PervasiveOuvertureFichiers(0, 1, 3); // already open: closed first
    vl::mainwindow::PbBInitEnCours = false;
    PbBFrmMsgCharge = false;
    ASSERT_EQ(annonces.size(), 36 + 1 + 36);
    EXPECT_EQ(annonces[0], QStringLiteral("Library: Pervasive: Open: 1"));
    EXPECT_EQ(annonces[8], QStringLiteral("Library: Pervasive: Open: 10"));
    EXPECT_EQ(annonces[35], QStringLiteral("Library: Pervasive: Open: 48"));
    EXPECT_EQ(annonces[36], QStringLiteral("Library: Pervasive: Open: Close previous files"));
    // Outside start-up nothing is announced.
    annonces.clear();
    PervasiveOuvertureFichiers(0, 1, 3);
    EXPECT_TRUE(annonces.isEmpty());
}
