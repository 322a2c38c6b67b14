#include "core/Lib_Public_Instance.h"

#include "core/Edition.h"
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/process/Termination.h"
#include "support/TempRoot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vl::core;

namespace {

// The earlier copy, run in a process of its own by the tests below: it takes the mutex,
// says so in its marker file and runs until it is asked to quit (or leaves by itself
// after VL_INSTANCE_LEAVE_MS). Its quit sequence writes its last line before it ends;
// with VL_INSTANCE_REFUSE its checks refuse with that reason and it stays. It is a copy
// of the sound edition with VL_INSTANCE_SOUND.
TEST(InstanceHelper, EarlierCopy)
{
    const QString marqueur = qEnvironmentVariable("VL_INSTANCE_MARKER");
    if (marqueur.isEmpty())
        GTEST_SKIP() << "runs only as the earlier copy of the instance tests";
    auto ecrire = [&](const QByteArray& ligne) {
        QFile f(marqueur);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(ligne + '\n');
    };
    if (qEnvironmentVariableIsSet("VL_INSTANCE_SOUND"))
        vl::setEdition(vl::Edition::Sound);
    ASSERT_TRUE(CreerMutexProgramme());
    const QString refus = qEnvironmentVariable("VL_INSTANCE_REFUSE");
    DefinirDemandeDeFermeture([&](ReponseFermeture repondre) {
        if (!refus.isEmpty()) {
            ecrire("quit refused");
            repondre(false, refus);
            return;
        }
        repondre(true, {});
        ecrire("quit sequence ran");
        LibererMutexProgramme();
        QCoreApplication::exit(0);
    });
    const int depart = qEnvironmentVariableIntValue("VL_INSTANCE_LEAVE_MS");
    if (depart > 0)
        QTimer::singleShot(depart, [&] {
            ecrire("left on its own");
            LibererMutexProgramme();
            QCoreApplication::exit(0);
        });
    ecrire("ready");
    QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    DefinirDemandeDeFermeture({});
}

class InstanceTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        LibererMutexProgramme();
        if (copie_.state() != QProcess::NotRunning) {
            copie_.kill();
            copie_.waitForFinished();
        }
    }

    // Starts an earlier copy and waits until it holds its mutex.
    void demarrerCopie(int departMs = 0, const QString& refus = {})
    {
        lancer(copie_, marqueur_, departMs, refus, false);
    }
    void lancer(QProcess& p, QString& marqueur, int departMs, const QString& refus, bool son)
    {
        marqueur = root_.hostPath(QStringLiteral("marker-%1.txt").arg(++copies_));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VL_INSTANCE_MARKER"), marqueur);
        env.insert(QStringLiteral("VL_INSTANCE_LEAVE_MS"), QString::number(departMs));
        if (!refus.isEmpty())
            env.insert(QStringLiteral("VL_INSTANCE_REFUSE"), refus);
        if (son)
            env.insert(QStringLiteral("VL_INSTANCE_SOUND"), QStringLiteral("1"));
        env.insert(QStringLiteral("VELMORA_ROOT"), root_.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=InstanceHelper.EarlierCopy")});
        ASSERT_TRUE(p.waitForStarted());
        QElapsedTimer t;
        t.start();
        while (!contient(marqueur, "ready") && t.elapsed() < 10000)
            QThread::msleep(20);
        ASSERT_TRUE(contient(marqueur, "ready"));
    }
    bool attendreFin() { return copie_.state() == QProcess::NotRunning || copie_.waitForFinished(10000); }
    bool marqueurContient(const char* ligne) const { return contient(marqueur_, ligne); }
    static bool contient(const QString& marqueur, const char* ligne)
    {
        QFile f(marqueur);
        return f.open(QIODevice::ReadOnly) && f.readAll().split('\n').contains(QByteArray(ligne));
    }

    vl::test::TempRoot root_;
    QProcess copie_;
    QString marqueur_;
    int copies_ = 0;
};

TEST_F(InstanceTest, NoEarlierCopyNothingWaitedNoTitleChange)
{
    TitreApplication() = QStringLiteral("VL3_Library");
    ASSERT_TRUE(CreerMutexProgramme());
    int32_t attente = 5000;
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(TesterPrevInstance(attente));
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_EQ(attente, 5000);
    EXPECT_EQ(TitreApplication(), QStringLiteral("VL3_Library"));
}

TEST_F(InstanceTest, EarlierCopyIsAskedToQuitAndRunsItsQuitSequence)
{
    demarrerCopie();
    TitreApplication() = QStringLiteral("VL3_Library");
    EXPECT_FALSE(CreerMutexProgramme()); // the earlier copy holds it
    int32_t attente = 0;
    EXPECT_TRUE(TesterPrevInstance(attente));
    ASSERT_TRUE(attendreFin());
    EXPECT_EQ(copie_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copie_.exitCode(), 0);
    EXPECT_TRUE(marqueurContient("quit sequence ran"));
    // The title came back, and the windows' titles never took a suffix from it.
    EXPECT_EQ(TitreApplication(), QStringLiteral("VL3_Library"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());

    // This copy now holds the mutex and answers a later start.
    QLocalSocket s;
    s.connectToServer(cheminSocketProgramme());
    EXPECT_TRUE(s.waitForConnected(1000));
}

TEST_F(InstanceTest, EarlierCopyThatLeavesDuringTheWaitIsNotAsked)
{
    demarrerCopie(300);
    EXPECT_FALSE(CreerMutexProgramme());
    int32_t attente = 1000;
    EXPECT_TRUE(TesterPrevInstance(attente));
    ASSERT_TRUE(attendreFin());
    EXPECT_TRUE(marqueurContient("left on its own"));
    EXPECT_FALSE(marqueurContient("quit sequence ran"));
}

TEST_F(InstanceTest, TheSocketAcceptsOnlyTheQuitRequest)
{
    demarrerCopie();
    for (const QByteArray& autre :
         {QByteArray("quit now\n"), QByteArray("QUIT\n"), QByteArray("exec rm -rf /\n")}) {
        QLocalSocket s;
        s.connectToServer(cheminSocketProgramme());
        ASSERT_TRUE(s.waitForConnected(2000));
        s.write(autre);
        s.waitForBytesWritten(1000);
        s.waitForDisconnected(2000);
        EXPECT_FALSE(s.readAll().contains("ok"));
    }
    EXPECT_FALSE(copie_.waitForFinished(300));
    EXPECT_FALSE(marqueurContient("quit sequence ran"));
}

// The earlier copy's checks refuse: it stays, and this start tells its user why and ends.
TEST_F(InstanceTest, EarlierCopyThatRefusesStaysAndThisStartSaysWhyAndEnds)
{
    demarrerCopie(0, QStringLiteral("Vous ne pouvez pas quitter l'application car il reste 2 traitement(s)"));
    vl::interaction::ScriptedInteraction user;
    user.onFailure = [](const QString& p) { ADD_FAILURE() << p.toStdString(); };
    vl::interaction::ScopedInteraction scoped(user);
    user.expectMsgBox(QStringLiteral("Le programme déjà ouvert sur ce poste ne s'est pas fermé :\r\n\r\n"
                                     "Vous ne pouvez pas quitter l'application car il reste 2 traitement(s)"
                                     "\r\n\r\nCe nouveau lancement s'arrête."),
                      vl::interaction::vbOK);
    vl::process::RecordingTermination fin;
    vl::process::ScopedTermination t(fin);
    EXPECT_FALSE(CreerMutexProgramme());
    int32_t attente = 0;
    EXPECT_TRUE(TesterPrevInstance(attente));
    EXPECT_TRUE(user.allAnswered());
    EXPECT_EQ(fin.codes(), QList<int>{0});
    EXPECT_TRUE(marqueurContient("quit refused"));
    EXPECT_FALSE(copie_.waitForFinished(300));
    EXPECT_FALSE(marqueurContient("quit sequence ran"));
}

// Abort on a database error ends every copy of the programs on the workstation: each is
// asked to quit through its socket, as a later start asks, and runs its own quit.
TEST_F(InstanceTest, AbortOnADatabaseErrorAsksEveryOtherCopyToQuit)
{
    QProcess son;
    QString marqueurSon;
    demarrerCopie();
    ASSERT_NO_FATAL_FAILURE(lancer(son, marqueurSon, 0, {}, true));
    ASSERT_EQ(QDir(dossierCopies()).entryList({QStringLiteral("*.sock")}, QDir::System).size(), 2);

    vl::interaction::ScriptedInteraction user;
    user.onFailure = [](const QString& p) { ADD_FAILURE() << p.toStdString(); };
    vl::interaction::ScopedInteraction scoped(user);
    user.expectMsgBox(QStringLiteral("Err: 2: "), vl::interaction::vbAbort);
    vl::process::RecordingTermination fin;
    vl::process::ScopedTermination t(fin);
    ResetDataLayer();
    resetTraceLog();
    PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Velmora\\Log\\");
    QDir().mkpath(root_.hostPath(QStringLiteral("C/Velmora/Log")));
    PbIStatus = 2;
    const bool non = false;
    ErreurBTrieve(0, 22, QString(), QStringLiteral("Lib:Test"), non, non);
    ResetDataLayer();
    resetTraceLog();
    PbTBase[0].DossierLogHisto.clear();

    EXPECT_EQ(fin.codes(), QList<int>{1});
    ASSERT_TRUE(attendreFin());
    EXPECT_TRUE(marqueurContient("quit sequence ran"));
    EXPECT_TRUE(son.waitForFinished(10000));
    EXPECT_TRUE(contient(marqueurSon, "quit sequence ran"));
}

} // namespace
