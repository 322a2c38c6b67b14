#include "platform/process/EndSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vl::process {
namespace {

TEST(EndSignals, EachSignalReachesTheCallbackFromTheEventLoopThenDefaultsComeBack)
{
    QList<int> recus;
    ASSERT_TRUE(watchEndSignals([&](int s) { recus << s; }));
    ::raise(SIGTERM);
    ::kill(::getpid(), SIGHUP);
    ::raise(SIGINT);
    // The handler only wrote to the pipe: nothing ran yet.
    EXPECT_TRUE(recus.isEmpty());
    QElapsedTimer t;
    t.start();
    while (recus.size() < 3 && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(recus, (QList<int>{SIGTERM, SIGHUP, SIGINT}));
    EXPECT_EQ(endSignalName(SIGHUP), QStringLiteral("SIGHUP"));

    stopWatchingEndSignals();
    for (int s : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction sa = {};
        ASSERT_EQ(::sigaction(s, nullptr, &sa), 0);
        EXPECT_EQ(sa.sa_handler, SIG_DFL) << s;
    }
}

} // namespace
} // namespace vl::process
