#include "platform/process/Termination.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vl::process {
namespace {

TEST(ShutdownHooks, RunOnceInOrderEvenWhenOneFails)
{
    QStringList ran;
    addShutdownHook(QStringLiteral("first"), [&] { ran << QStringLiteral("first"); });
    const int removed = addShutdownHook(QStringLiteral("removed"), [&] { ran << QStringLiteral("removed"); });
    addShutdownHook(QStringLiteral("database"), [&] {
        ran << QStringLiteral("database");
        throw std::runtime_error("disk gone");
    });
    addShutdownHook(QStringLiteral("last"), [&] {
        ran << QStringLiteral("last");
        // Registered while the hooks run: kept for a later pass, not run in this one.
        addShutdownHook(QStringLiteral("late"), [&] { ran << QStringLiteral("late"); });
    });
    removeShutdownHook(removed);

    const QStringList failed = runShutdownHooks();
    EXPECT_EQ(ran,
              (QStringList{QStringLiteral("first"), QStringLiteral("database"), QStringLiteral("last")}));
    EXPECT_EQ(failed, QStringList{QStringLiteral("database: disk gone")});

    ran.clear();
    EXPECT_TRUE(runShutdownHooks().isEmpty());
    EXPECT_EQ(ran, QStringList{QStringLiteral("late")});
    ran.clear();
    runShutdownHooks();
    EXPECT_TRUE(ran.isEmpty());
}

QStringList g_warnings;
void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

// The request for the end does not read the failures: each one is written to the log.
TEST(ShutdownHooks, AFailureOfAnyKindIsLogged)
{
    g_warnings.clear();
    addShutdownHook(QStringLiteral("files"), [] { throw std::runtime_error("disk gone"); });
    addShutdownHook(QStringLiteral("device"), [] { throw 42; });
    const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
    const QStringList failed = runShutdownHooks();
    qInstallMessageHandler(previous);
    EXPECT_EQ(failed, (QStringList{QStringLiteral("files: disk gone"), QStringLiteral("device: unknown error")}));
    EXPECT_EQ(g_warnings, (QStringList{QStringLiteral("Shutdown hook failed: files: disk gone"),
                                       QStringLiteral("Shutdown hook failed: device: unknown error")}));
}

TEST(Termination, ARecordingReplacementIsAskedInsteadOfTheRealService)
{
    RecordingTermination recording;
    bool hookRan = false;
    const int id = addShutdownHook(QStringLiteral("probe"), [&] { hookRan = true; });
    {
        ScopedTermination scope(recording);
        requestTermination(3);
        requestTermination(0);
    }
    EXPECT_TRUE(recording.asked());
    EXPECT_EQ(recording.codes(), (QList<int>{3, 0}));
    EXPECT_FALSE(hookRan);
    EXPECT_NE(&currentTermination(), &recording);
    removeShutdownHook(id);
}

// The real service ends the whole program, so it runs in a child copy of this test
// program: the child prints what happened, and its exit code is the loop's answer.
enum class Moment { InTheLoop, BeforeTheLoop, DuringStartUpWaits };

int runMainLoopThenLeave(Moment moment)
{
    addShutdownHook(QStringLiteral("close files"), [] { std::fprintf(stderr, "[hook close files]"); });
    addShutdownHook(QStringLiteral("release devices"),
                    [] { std::fprintf(stderr, "[hook release devices]"); });
    if (moment == Moment::InTheLoop) {
        QTimer::singleShot(0, [] {
            requestTermination(7);
            requestTermination(9); // a second request changes nothing
            std::fprintf(stderr, "[handler returned]");
        });
    } else {
        // Asked while the main window loads, before the loop runs.
        requestTermination(7);
        if (moment == Moment::DuringStartUpWaits) {
            // The start-up's waits let events through: the posted request to leave is
            // taken then, while no loop runs.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            std::fprintf(stderr, "[start-up went on]");
        }
    }
    const int code = runEventLoop();
    std::fprintf(stderr, "[loop left with %d]", code);
    std::fflush(stderr);
    std::exit(code);
}

TEST(TerminationDeathTest, RealServiceRunsHooksThenLeavesThroughTheEventLoop)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runMainLoopThenLeave(Moment::InTheLoop), ::testing::ExitedWithCode(7),
                R"(\[hook close files\]\[hook release devices\]\[handler returned\]\[loop left with 7\])");
    EXPECT_EXIT(runMainLoopThenLeave(Moment::BeforeTheLoop), ::testing::ExitedWithCode(7),
                R"(\[hook close files\]\[hook release devices\]\[loop left with 7\])");
    EXPECT_EXIT(runMainLoopThenLeave(Moment::DuringStartUpWaits), ::testing::ExitedWithCode(7),
                R"(\[hook close files\]\[hook release devices\]\[start-up went on\]\[loop left with 7\])");
}

TEST(Termination, TheServiceInForceTellsWhetherTheEndWasAsked)
{
    RecordingTermination recording;
    ScopedTermination scope(recording);
    EXPECT_FALSE(terminationRequested());
    requestTermination(1);
    EXPECT_TRUE(terminationRequested());
}

} // namespace
} // namespace vl::process
