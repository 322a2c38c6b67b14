#include "core/Lib_Public_Instance.h"

#include "core/Globals.h"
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
// after VL_INSTANCE_LEAVE_MS). Its quit sequence writes its last line before it ends.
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
    ASSERT_TRUE(CreerMutexProgramme());
    DefinirDemandeDeFermeture([&] {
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

    // Starts the earlier copy and waits until it holds the mutex.
    void demarrerCopie(int departMs = 0)
    {
        marqueur_ = root_.hostPath(QStringLiteral("marker.txt"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VL_INSTANCE_MARKER"), marqueur_);
        env.insert(QStringLiteral("VL_INSTANCE_LEAVE_MS"), QString::number(departMs));
        env.insert(QStringLiteral("VELMORA_ROOT"), root_.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        copie_.setProcessEnvironment(env);
        copie_.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=InstanceHelper.EarlierCopy")});
        ASSERT_TRUE(copie_.waitForStarted());
        QElapsedTimer t;
        t.start();
        while (!marqueurContient("ready") && t.elapsed() < 10000)
            QThread::msleep(20);
        ASSERT_TRUE(marqueurContient("ready"));
    }
    bool attendreFin() { return copie_.state() == QProcess::NotRunning || copie_.waitForFinished(10000); }
    bool marqueurContient(const char* ligne) const
    {
        QFile f(marqueur_);
        return f.open(QIODevice::ReadOnly) && f.readAll().split('\n').contains(QByteArray(ligne));
    }

    vl::test::TempRoot root_;
    QProcess copie_;
    QString marqueur_;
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

} // namespace
