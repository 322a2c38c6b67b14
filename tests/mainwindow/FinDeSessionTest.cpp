// The system ending the program: its signals, in the real program, and the session's end
// in the window.
#include "MainWindowTestSupport.h"

#include "settings/FrmSetup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>

using namespace vl::mainwindow;
using vl::test::MainWindowRun;

namespace {

// Every day file of a log folder (host path), one after the other.
QByteArray journaux(const QString& dossier)
{
    QByteArray tout;
    for (const QFileInfo& fi : QDir(dossier).entryInfoList({QStringLiteral("*.Log")}, QDir::Files)) {
        QFile f(fi.absoluteFilePath());
        if (f.open(QIODevice::ReadOnly))
            tout += f.readAll();
    }
    return tout;
}

// A database file left open, or a process that died, leaves its journal beside it.
QStringList journauxBase(const QString& dossier)
{
    return QDir(dossier).entryList({QStringLiteral("*-wal"), QStringLiteral("*-shm")}, QDir::Files);
}

struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os)
{
    *os << c.name;
}

class EndSignal : public ::testing::TestWithParam<SignalCase> {};

// The real program on the default site: once its database files are open (the trace keeps
// lines from then on), the signal ends it in order and in time, with its trace on disk.
TEST_P(EndSignal, EndsTheRealProgramInOrderWithinFiveSeconds)
{
    vl::test::TempRoot root;
    const QString err = vl::test::makeDefaultSite(root.path());
    ASSERT_TRUE(err.isEmpty()) << err.toStdString();
    const QString runtime = root.hostPath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_ROOT"), root.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(QStringLiteral(VL_BINARY_DIR "/apps/VL3_Library"), {});
    ASSERT_TRUE(app.waitForStarted());
    const QString fds = QStringLiteral("/proc/%1/fd").arg(app.processId());
    auto baseOuverte = [&] {
        for (const QFileInfo& fi : QDir(fds).entryInfoList(QDir::Files | QDir::System))
            if (fi.symLinkTarget().endsWith(QLatin1String(".bt6")))
                return true;
        return false;
    };
    QElapsedTimer attente;
    attente.start();
    while (!baseOuverte() && app.state() == QProcess::Running && attente.elapsed() < 60000)
        QThread::msleep(20);
    ASSERT_TRUE(baseOuverte()) << "the program never opened its database";

    ASSERT_EQ(::kill(static_cast<pid_t>(app.processId()), GetParam().signal), 0);
    QElapsedTimer fin;
    fin.start();
    const bool fini = app.waitForFinished(5000);
    const qint64 ms = fin.elapsed();
    if (!fini) {
        app.kill();
        app.waitForFinished();
    }
    ASSERT_TRUE(fini) << "still running 5 s after " << GetParam().name;
    EXPECT_LT(ms, 5000);
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);

    const QByteArray trace = journaux(root.hostPath(QStringLiteral("C/Velmora/Logs/Histo_VL3_Library")));
    EXPECT_TRUE(trace.contains("----- Library: Pervasive: Open -----"));
    EXPECT_TRUE(trace.contains("Application closed by the system (" + QByteArray(GetParam().name) + ")"));
    EXPECT_EQ(journauxBase(root.hostPath(QStringLiteral("C/Velmora/Data"))), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal,
                         ::testing::Values(SignalCase{"SIGTERM", SIGTERM}, SignalCase{"SIGINT", SIGINT},
                                           SignalCase{"SIGHUP", SIGHUP}),
                         [](const ::testing::TestParamInfo<SignalCase>& i) {
                             return std::string(i.param.name);
                         });

class FinDeSession : public MainWindowRun {};

// Options changed and not saved would bring a question at a quit; at the session's end
// nobody answers it: the options stay as stored and the end does not wait.
TEST_F(FinDeSession, UnloadsWithoutWaitingForAnyAnswerAndWritesTheTrace)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    main.bModifMusique[1] = true;
    vl::settings::PbBChangeSettings = true;
    PbICoeffLargeur = 3;

    main.FinDeSession(QStringLiteral("SIGTERM"));

    EXPECT_EQ(termination_.codes(), QList<int>{0});
    EXPECT_FALSE(main.IsLoaded());
    EXPECT_FALSE(vl::core::PbBBaseOuverte[0]);
    EXPECT_FALSE(vl::settings::PbBChangeSettings);
    EXPECT_EQ(user_.transcript(), QStringList());
    const QByteArray trace = journaux(vl::paths::toHost(vl::core::PbTBase[0].DossierLogHisto));
    EXPECT_TRUE(trace.contains("----- Init: Duration: "));
    EXPECT_TRUE(trace.contains("Application closed by the system (SIGTERM)"));

    // A second signal while the end runs, or after, changes nothing.
    main.FinDeSession(QStringLiteral("SIGINT"));
    EXPECT_EQ(termination_.codes(), QList<int>{0});
}

// The signal arrives while the window loads: the load stops at its next step, the
// window is never shown, and the end closes what the load had opened.
TEST_F(FinDeSession, DuringTheLoadStopsItAndNeverShowsTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(makeSite());
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    vl::clock::FakeClock horloge;
    vl::clock::ScopedClock c(horloge);
    bool envoye = false;
    horloge.onYield = [&] {
        if (!envoye && main.etapesAnnoncees().contains(QStringLiteral("Library: Pervasive: Settings"))) {
            envoye = true;
            main.FinDeSession(QStringLiteral("SIGHUP"));
        }
    };
    main.Form_Initialize();
    main.Load();
    horloge.onYield = nullptr;

    ASSERT_TRUE(envoye);
    EXPECT_FALSE(main.etapesAnnoncees().contains(QStringLiteral("Library: Init: Fin")));
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(main.IsLoaded());
    EXPECT_FALSE(vl::core::PbBFrmMainCharge);
    EXPECT_EQ(termination_.codes(), QList<int>{0});
    EXPECT_FALSE(vl::core::PbBBaseOuverte[0]);
    EXPECT_FALSE(vl::core::PbBFichierOuvert[0][1][1]);
    const QByteArray trace = journaux(vl::paths::toHost(vl::core::PbTBase[0].DossierLogHisto));
    EXPECT_TRUE(trace.contains("Application closed by the system (SIGHUP)"));
    EXPECT_FALSE(trace.contains("----- Init: Duration: "));
}

} // namespace
