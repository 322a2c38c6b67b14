#include "platform/process/Process.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>

namespace vl::process {
namespace {

const QString kSh = QStringLiteral("/bin/sh");

TEST(Process, StartAndWaitAnswersTheExitCodeAndKeepsEveryArgumentWhole)
{
    struct Case {
        const char* script;
        QStringList extra;
        int code;
    };
    const Case cases[] = {
        {"exit 3", {}, 3},
        {"exit 0", {}, 0},
        {"exit 255", {}, 255},
        // Blanks, quotes, ";" and "$" reach the program as they are: no shell parses them.
        {R"(test "$#" = 2 && test "$1" = 'a b; rm -rf x' && test "$2" = "\"q\" \$HOME" && exit 7)",
         {QStringLiteral("a b; rm -rf x"), QStringLiteral("\"q\" $HOME")},
         7},
        // Output nobody reads must not block the child.
        {"yes | head -c 2000000; yes | head -c 2000000 >&2; exit 4", {}, 4},
    };
    for (const Case& c : cases) {
        QStringList args{QStringLiteral("-c"), QString::fromUtf8(c.script), QStringLiteral("sh")};
        args += c.extra;
        const WaitResult r = runAndWait(kSh, args, 60'000);
        EXPECT_EQ(r.outcome, WaitOutcome::Exited) << c.script << " " << r.reason.toStdString();
        EXPECT_EQ(r.exitCode, c.code) << c.script;
        EXPECT_FALSE(r.running());
    }
}

TEST(Process, RunsInTheWorkingFolderAndFindsProgramsOnThePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile marker(dir.filePath(QStringLiteral("marker")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // "sh" without a folder is found on the PATH, as the shell finds a program.
    const WaitResult r = runAndWait(
        QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("test -f marker")}, 60'000, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.reason.toStdString();
    // A program named relative to the working folder.
    QFile script(dir.filePath(QStringLiteral("tool.sh")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 9\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    EXPECT_EQ(runAndWait(QStringLiteral("./tool.sh"), {}, 60'000, dir.path()).exitCode, 9);
}

TEST(Process, StartFailuresAreNamedAsTheShellNamesThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath(QStringLiteral("notes.txt"));
    const QString garbage = dir.filePath(QStringLiteral("broken.exe"));
    for (const QString& f : {plain, garbage}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x01\x02\x03 not a program\n"));
    }
    QFile(garbage).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    struct Case {
        QString program;
        QString folder;
        int32_t error;
        int32_t shellCode;
    };
    const Case cases[] = {
        {QString(), {}, vberr::FileNotFound, shell::FileNotFound},
        {QStringLiteral("   "), {}, vberr::FileNotFound, shell::FileNotFound},
        {dir.filePath(QStringLiteral("missing")), {}, vberr::FileNotFound, shell::FileNotFound},
        {dir.filePath(QStringLiteral("no/such/dir/tool")), {}, vberr::PathNotFound, shell::PathNotFound},
        {QStringLiteral("vl-no-such-program-anywhere"), {}, vberr::FileNotFound, shell::FileNotFound},
        {dir.path(), {}, vberr::PathFileAccessError, shell::AccessDenied},
        {plain, {}, vberr::PermissionDenied, shell::AccessDenied},
        {garbage, {}, vberr::PathFileAccessError, shell::BadFormat},
        {kSh, dir.filePath(QStringLiteral("gone")), vberr::PathNotFound, shell::PathNotFound},
    };
    for (const Case& c : cases) {
        for (bool detached : {false, true}) {
            const StartResult r =
                detached ? startDetached(c.program, {}, c.folder) : start(c.program, {}, c.folder);
            EXPECT_FALSE(r.ok()) << c.program.toStdString();
            EXPECT_EQ(r.pid, 0);
            EXPECT_EQ(r.error, c.error) << c.program.toStdString() << " detached=" << detached;
            EXPECT_EQ(r.shellCode, c.shellCode) << c.program.toStdString() << " detached=" << detached;
            EXPECT_FALSE(r.text.isEmpty());
        }
    }
    const WaitResult w = runAndWait(plain, {}, 1000);
    EXPECT_EQ(w.outcome, WaitOutcome::NotWaitable);
    EXPECT_EQ(w.exitCode, -1);
    EXPECT_TRUE(w.reason.contains(plain));
}

TEST(Process, LimitStopsTheWaitAndLeavesTheProgramRunning)
{
    const StartResult s = start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(s.ok()) << s.text.toStdString();
    EXPECT_EQ(s.shellCode, shell::Started);
    {
        clock::FakeClock fake(0);
        fake.setIdleStep(60'000);
        clock::ScopedClock scope(fake);
        QElapsedTimer real;
        real.start();
        const WaitResult r = waitForExit(s.pid, 900'000);
        EXPECT_EQ(r.outcome, WaitOutcome::TimedOut);
        EXPECT_TRUE(r.running());
        EXPECT_EQ(r.exitCode, -1);
        EXPECT_GT(clock::GetTickCount64(), 900'000u);
        EXPECT_LE(clock::GetTickCount64(), 960'001u);
        EXPECT_EQ(fake.yields(), 17);
        EXPECT_LT(real.elapsed(), 5000);
    }
    EXPECT_TRUE(isRunning(s.pid));

    // The caller's stop condition ends a wait without a limit, the program still runs.
    int looks = 0;
    WaitResult stopped = waitForExit(s.pid, 0, [&] { return ++looks == 3; });
    EXPECT_EQ(stopped.outcome, WaitOutcome::Stopped);
    EXPECT_TRUE(isRunning(s.pid));

    // Still ours to wait for: ended by a signal, it reports how.
    ASSERT_EQ(::kill(static_cast<pid_t>(s.pid), SIGTERM), 0);
    const WaitResult end = waitForExit(s.pid, 60'000);
    EXPECT_EQ(end.outcome, WaitOutcome::Crashed);
    EXPECT_EQ(end.exitCode, 128 + SIGTERM);
    EXPECT_FALSE(isRunning(s.pid));
}

TEST(Process, AnEndedProcessAnswersAtOnceWithoutYielding)
{
    const StartResult s = start(kSh, {QStringLiteral("-c"), QStringLiteral("exit 5")});
    ASSERT_TRUE(s.ok());
    QElapsedTimer t;
    t.start();
    while (isRunning(s.pid) && t.elapsed() < 10'000)
        QThread::msleep(5);
    clock::FakeClock fake;
    clock::ScopedClock scope(fake);
    const WaitResult r = waitForExit(s.pid, 1000);
    EXPECT_EQ(r.outcome, WaitOutcome::Exited);
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_EQ(fake.yields(), 0);
    // Once collected, the id is nobody's any more.
    const WaitResult again = waitForExit(s.pid, 1000);
    EXPECT_EQ(again.outcome, WaitOutcome::NotWaitable);
    EXPECT_EQ(again.exitCode, -1);
}

TEST(Process, DetachedOrForeignProcessesAreWaitedForWithoutAnExitCode)
{
    const StartResult s = startDetached(kSh, {QStringLiteral("-c"), QStringLiteral("sleep 0.3; exit 6")});
    ASSERT_TRUE(s.ok()) << s.text.toStdString();
    ASSERT_GT(s.pid, 0);
    EXPECT_TRUE(isRunning(s.pid));
    QElapsedTimer t;
    t.start();
    const WaitResult r = waitForExit(s.pid, 30'000);
    EXPECT_EQ(r.outcome, WaitOutcome::Exited);
    EXPECT_EQ(r.exitCode, -1);
    EXPECT_TRUE(r.reason.contains(QStringLiteral("unknown")));
    EXPECT_GE(t.elapsed(), 200);
    EXPECT_LT(t.elapsed(), 10'000);
    EXPECT_FALSE(isRunning(s.pid));

    for (int64_t pid : {int64_t{0}, int64_t{-4}}) {
        const WaitResult bad = waitForExit(pid, 0);
        EXPECT_EQ(bad.outcome, WaitOutcome::NotWaitable);
        EXPECT_FALSE(bad.reason.isEmpty());
        EXPECT_FALSE(isRunning(pid));
    }
}

} // namespace
} // namespace vl::process
