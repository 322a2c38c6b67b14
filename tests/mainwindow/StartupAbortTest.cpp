// Abort on the database error box while the program starts: the start-up stops, the
// window never shows, the database files close and the process ends.
#include "MainWindowTestSupport.h"

#include "platform/process/Termination.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

using namespace vl::mainwindow;
using vl::test::MainWindowRun;

namespace {

// File 10 opens after the first eight: they are open when its error comes.
const QString kFichierAbime = QStringLiteral("C/Velmora/Data/ZEREA10.bt6");

QByteArray octetsAbimes()
{
    QByteArray b(4096, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    return b;
}

void scripterAbandon(vl::interaction::ScriptedInteraction& user)
{
    user.expectMsgBox(QStringLiteral("Fichier: Zerex10"), vl::interaction::vbAbort, {},
                      vl::interaction::vbAbortRetryIgnore | vl::interaction::vbCritical);
}

// The program's start-up in a process of its own, with the real end of the program: run
// by the test below, it says in its marker file how the event loop ended.
TEST(StartupAbortHelper, RealProgram)
{
    const QString marqueur = qEnvironmentVariable("VL_ABORT_MARKER");
    if (marqueur.isEmpty())
        GTEST_SKIP() << "runs only in the process of the start-up abort test";
    vl::interaction::ScriptedInteraction user;
    user.onFailure = [](const QString& p) { ADD_FAILURE() << p.toStdString(); };
    vl::interaction::ScopedInteraction scoped(user);
    scripterAbandon(user);
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    main.Form_Initialize();
    main.Load();
    const bool vue = main.isVisible();
    // A loop that is left for nothing would run until this ends it.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
    const int code = vl::process::runEventLoop();
    QFile f(marqueur);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("code=" + QByteArray::number(code) + " shown=" + QByteArray::number(vue ? 1 : 0) + "\n");
    EXPECT_TRUE(user.allAnswered());
}

class StartupAbort : public MainWindowRun {};

TEST_F(StartupAbort, StopsTheStartUpAndEndsWithTheDatabaseClosedInAProcessOfItsOwn)
{
    ASSERT_NO_FATAL_FAILURE(makeSite());
    root_.writeFile(kFichierAbime, octetsAbimes());
    const QString marqueur = root_.hostPath(QStringLiteral("marker.txt"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VL_ABORT_MARKER"), marqueur);
    env.insert(QStringLiteral("VELMORA_ROOT"), root_.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=StartupAbortHelper.*")});
    ASSERT_TRUE(p.waitForStarted());
    const bool fini = p.waitForFinished(60000);
    if (!fini) {
        p.kill();
        p.waitForFinished();
    }
    ASSERT_TRUE(fini);
    EXPECT_EQ(p.exitCode(), 0);
    QFile f(marqueur);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("code=1 shown=0\n")) << "ended after " << t.elapsed() << " ms";
    // The files opened before the error were closed: none left its journal.
    EXPECT_EQ(QDir(root_.hostPath(QStringLiteral("C/Velmora/Data")))
                  .entryList({QStringLiteral("*-wal"), QStringLiteral("*-shm")}, QDir::Files),
              QStringList());
}

TEST_F(StartupAbort, NoFileOpensAfterTheAbortAndTheTraceIsWritten)
{
    ASSERT_NO_FATAL_FAILURE(makeSite());
    root_.writeFile(kFichierAbime, octetsAbimes());
    scripterAbandon(user_);
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    main.Form_Initialize();
    main.Load();

    EXPECT_EQ(termination_.codes(), QList<int>{1});
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(vl::core::PbBFrmMainCharge);
    EXPECT_FALSE(main.etapesAnnoncees().contains(QStringLiteral("Library: Pervasive: Settings")));
    EXPECT_TRUE(vl::core::PbBFichierOuvert[0][1][8]);
    EXPECT_FALSE(vl::core::PbBFichierOuvert[0][1][12]);
    // The fatal end writes the kept lines, its own last.
    QByteArray trace;
    const QString dossier = vl::paths::toHost(vl::core::PbTBase[0].DossierLogHisto);
    for (const QFileInfo& fi : QDir(dossier).entryInfoList({QStringLiteral("*.Log")}, QDir::Files)) {
        QFile f(fi.absoluteFilePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        trace += f.readAll();
    }
    EXPECT_TRUE(trace.contains("Err: End of program: Pervasive status 30"));
}

} // namespace
