#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <thread>

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/process/Termination.h"
#include "support/TempRoot.h"

using namespace vl::core;
namespace ia = vl::interaction;

// The database call on the files of a real base, made by the project's empty-base tool,
// with other processes on the same files.
namespace {

const QString kCle = QStringLiteral("CATEG00007");

// An empty base of one station in the run root's data folder.
bool creeBase(const vl::test::TempRoot& root)
{
    const QString dossier = root.hostPath(QStringLiteral("C/Velmora/Data"));
    QDir().mkpath(dossier);
    QDir().mkpath(root.hostPath(QStringLiteral("C/Velmora/Log")));
    const QString outil = QStringLiteral(VL_BINARY_DIR "/tools/vl_create_base");
    if (!QFileInfo::exists(outil))
        return false;
    QProcess creation;
    creation.start(outil, {dossier, QStringLiteral("1")});
    return creation.waitForFinished(60000) && creation.exitStatus() == QProcess::NormalExit &&
           creation.exitCode() == 0;
}

// What the sqlite3 tool answers on a file of the base.
QString sqlite(const vl::test::TempRoot& root, const QString& fichier, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {root.hostPath(QStringLiteral("C/Velmora/Data/") + fichier), sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// Base 0 of the run root in $VELMORA_ROOT, station 1, opened as the program opens it.
void ouvreBase()
{
    ResetDataLayer();
    resetSite();
    resetTraceLog();
    PbBFrmSetupEnChargement = true;
    vl::core::ListeLogTemp().clear();
    PbTBase[0].DossierData = QStringLiteral("C:\\Velmora\\Data\\");
    PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Velmora\\Log\\");
    PbTBase[0].NbStation = 1;
    PervasiveOuvertureFichiers(0, 1, 1);
}

void fermeBase()
{
    if (PbBBaseOuverte[0])
        PervasiveFermetureFichiers(0, 1, kNbStationsBTR);
    PbBFrmSetupEnChargement = false;
    ResetDataLayer();
}

struct Compte {
    int acquittes = 0; // increments the call answered 0 to
    int conflits = 0;
    int autres = 0; // any other answer
};

// Adds 1 to the counter kept in the label of category 7, `fois` times, through the
// database call. An increment counts once the call answers 0; after 80 (the record changed
// since it was read) the increment is read and made again.
Compte incremente(int fois)
{
    Compte c;
    RecordCode& r = Current<21>();
    while (c.acquittes < fois && c.autres < 100) {
        QString cle = kCle;
        BTRieve(0, 5, cle, 0, 21, 1, QStringLiteral("Test:Lit"));
        if (PbIStatus != 0) {
            ++c.autres;
            continue;
        }
        const int valeur = r.label().trimmed().toInt();
        r.label() = QString::number(valeur + 1).rightJustified(10, QLatin1Char('0'));
        // The time a change takes between its read and its write, where the other
        // process's write lands.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        BTRieve(0, 3, cle, 0, 21, 1, QStringLiteral("Test:Ecrit"));
        if (PbIStatus == 0)
            ++c.acquittes;
        else if (PbIStatus == 80)
            ++c.conflits;
        else
            ++c.autres;
    }
    return c;
}

} // namespace

// The second process of the test below: runs only when started by it.
TEST(DatabaseCallHelper, Increments)
{
    const QString sortie = qEnvironmentVariable("VL_INCREMENTS_OUT");
    if (sortie.isEmpty())
        GTEST_SKIP() << "runs only as the second process of DatabaseCallFilesTest";
    vl::process::RecordingTermination termination;
    vl::process::ScopedTermination scoped(termination);
    installeAttente([](int32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    ouvreBase();
    ASSERT_TRUE(PbBFichierOuvert[0][1][21]);
    // Both processes start together: this one says it is ready, then waits for the word.
    QFile pret(sortie + QStringLiteral(".ready"));
    ASSERT_TRUE(pret.open(QIODevice::WriteOnly));
    pret.close();
    QElapsedTimer attente;
    attente.start();
    while (!QFileInfo::exists(sortie + QStringLiteral(".go")) && attente.elapsed() < 30000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const Compte c = incremente(qEnvironmentVariableIntValue("VL_INCREMENTS"));
    fermeBase();
    installeAttente({});
    QFile f(sortie);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(c.acquittes) + ' ' + QByteArray::number(c.conflits) + ' ' +
            QByteArray::number(c.autres));
}

// Two processes each add 1 to one record 1000 times through the database call: the
// record ends with exactly the number of increments the call acknowledged, and the two
// processes did get in each other's way.
TEST(DatabaseCallFilesTest, ConcurrentIncrementsLoseNoAcknowledgedOne)
{
    constexpr int kFois = 1000;
    vl::test::TempRoot root;
    ASSERT_TRUE(creeBase(root)) << "the empty-base tool (target vl_create_base) must be built";

    vl::process::RecordingTermination termination;
    vl::process::ScopedTermination scoped(termination);
    installeAttente([](int32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    ouvreBase();
    ASSERT_TRUE(PbBFichierOuvert[0][1][21]);
    RecordCode& r = Current<21>();
    r.clear();
    r.kind() = "CATEG";
    r.code() = "00007";
    r.label() = "0000000000";
    QString cle = kCle;
    BTRieve(0, 2, cle, 0, 21, 1, QStringLiteral("Test:Ajoute"));
    ASSERT_EQ(PbIStatus, 0);

    const QString sortie = root.hostPath(QStringLiteral("increments.txt"));
    QProcess autre;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VL_INCREMENTS_OUT"), sortie);
    env.insert(QStringLiteral("VL_INCREMENTS"), QString::number(kFois));
    env.insert(QStringLiteral("VELMORA_ROOT"), root.path());
    autre.setProcessEnvironment(env);
    autre.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=DatabaseCallHelper.Increments")});
    ASSERT_TRUE(autre.waitForStarted(10000));
    QElapsedTimer attente;
    attente.start();
    while (!QFileInfo::exists(sortie + QStringLiteral(".ready")) && attente.elapsed() < 30000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QFile go(sortie + QStringLiteral(".go"));
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    const Compte ici = incremente(kFois);
    ASSERT_TRUE(autre.waitForFinished(120000));
    ASSERT_EQ(autre.exitCode(), 0) << autre.readAllStandardOutput().toStdString();
    QFile f(sortie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> la = f.readAll().split(' ');
    ASSERT_EQ(la.size(), 3);

    EXPECT_EQ(ici.acquittes, kFois);
    EXPECT_EQ(la[0].toInt(), kFois);
    EXPECT_EQ(ici.autres + la[2].toInt(), 0);
    EXPECT_GT(ici.conflits + la[1].toInt(), 0) << "the two processes never met";
    r.clear();
    cle = kCle;
    BTRieve(0, 5, cle, 0, 21, 1, QStringLiteral("Test:Relit"));
    ASSERT_EQ(PbIStatus, 0);
    EXPECT_EQ(r.label().trimmed().toInt(), ici.acquittes + la[0].toInt());
    EXPECT_FALSE(termination.asked());
    fermeBase();
    installeAttente({});
}

// A damaged file (a key column that no longer matches its record, then the row that
// numbers new records gone): the walk stops at the damage with 30, the insert answers 30
// and stores nothing, and each is reported and traced as a file to restore.
TEST(DatabaseCallFilesTest, DamagedFileAnswers30AndIsReported)
{
    vl::test::TempRoot root;
    ASSERT_TRUE(creeBase(root)) << "the empty-base tool (target vl_create_base) must be built";
    vl::process::RecordingTermination termination;
    vl::process::ScopedTermination scoped(termination);
    ia::ScriptedInteraction script;
    script.onFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
    ia::ScopedInteraction scopedInteraction(script);
    ouvreBase();
    RecordCode& r = Current<21>();
    for (const char* code : {"00001", "00002", "00003"}) {
        r.clear();
        r.kind() = "CATEG";
        r.code() = code;
        QString cle = QStringLiteral("CATEG") + QLatin1String(code);
        BTRieve(0, 2, cle, 0, 21, 1, QStringLiteral("Test:Ajoute"));
        ASSERT_EQ(PbIStatus, 0);
    }
    fermeBase();
    ASSERT_EQ(sqlite(root, QStringLiteral("ZEREA21.bt6"),
                     QStringLiteral("UPDATE rec SET k0 = CAST('CATEG00009' AS BLOB) "
                                    "WHERE k0 = CAST('CATEG00001' AS BLOB)")),
              QString());

    ouvreBase();
    script.expectMsgBox(QStringLiteral("Err: 30: The file specified is not a MicroKernel file"),
                        ia::vbIgnore);
    QString cle = QStringLiteral("CATEG00000");
    BTRieve(0, 9, cle, 0, 21, 1, QStringLiteral("Test:Parcourt"));
    int lus = 0;
    while (PbIStatus == 0 && lus < 20) {
        ++lus;
        BTRieve(0, 6, cle, 0, 21, 1, QStringLiteral("Test:Parcourt"));
    }
    EXPECT_EQ(PbIStatus, 30);
    EXPECT_EQ(lus, 2);
    EXPECT_TRUE(script.allAnswered());
    const QString trace = vl::core::ListeLogTemp().join(QLatin1Char('\n'));
    EXPECT_TRUE(trace.contains(QStringLiteral("Err: 30: The file specified is not a MicroKernel file")));
    EXPECT_TRUE(trace.contains(QStringLiteral("Faîtes une restauration de ce fichier")));
    fermeBase();

    ASSERT_EQ(sqlite(root, QStringLiteral("ZEREA21.bt6"), QStringLiteral("DELETE FROM meta WHERE k = 'seq'")),
              QString());
    ouvreBase();
    script.expectMsgBox(QStringLiteral("Err: 30: The file specified is not a MicroKernel file"),
                        ia::vbIgnore);
    r.clear();
    r.kind() = "CATEG";
    r.code() = "00004";
    cle = QStringLiteral("CATEG00004");
    BTRieve(0, 2, cle, 0, 21, 1, QStringLiteral("Test:Ajoute"));
    EXPECT_EQ(PbIStatus, 30);
    EXPECT_TRUE(script.allAnswered());
    fermeBase();
    EXPECT_EQ(sqlite(root, QStringLiteral("ZEREA21.bt6"),
                     QStringLiteral("SELECT count(*) FROM rec WHERE k0 = CAST('CATEG00004' AS BLOB)")),
              QStringLiteral("0"));
    EXPECT_FALSE(termination.asked());
}
