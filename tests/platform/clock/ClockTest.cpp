#include "platform/clock/Clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

namespace vl::clock {
namespace {

// The kernel's own uptime figure is the independent reading of "since the system started".
double hostUptimeMs()
{
    QFile f(QStringLiteral("/proc/uptime"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').value(0).toDouble() * 1000.0;
}

TEST(SystemClock, TickFollowsHostUptimeAndNeverGoesBack)
{
    const double uptime = hostUptimeMs();
    ASSERT_GT(uptime, 0);
    const uint64_t t1 = GetTickCount64();
    EXPECT_NEAR(static_cast<double>(t1), uptime, 2000.0);
    uint64_t previous = t1;
    for (int i = 0; i < 10000; ++i) {
        const uint64_t t = GetTickCount64();
        ASSERT_GE(t, previous);
        previous = t;
    }
    EXPECT_LE(std::llabs(Now().msecsTo(QDateTime::currentDateTime())), 1000);
}

TEST(FakeClock, InstallsForAScopeAndDrivesTickAndWallTogether)
{
    const QDateTime start(QDate(2026, 3, 29), QTime(1, 59, 59, 500));
    FakeClock fake(5000, start);
    {
        ScopedClock scope(fake);
        EXPECT_EQ(&current(), &fake);
        EXPECT_EQ(GetTickCount64(), 5000u);
        EXPECT_EQ(Now(), start);
        fake.advance(1500);
        EXPECT_EQ(GetTickCount64(), 6500u);
        EXPECT_EQ(Now(), start.addMSecs(1500));
        // Moving the tick alone leaves the wall clock where it was.
        fake.setTick(42);
        EXPECT_EQ(GetTickCount64(), 42u);
        EXPECT_EQ(Now(), start.addMSecs(1500));
        fake.setNow(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
        fake.advance(10);
        EXPECT_EQ(Now(), QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0, 10)));
    }
    EXPECT_NE(&current(), &fake);
    EXPECT_EQ(install(nullptr), nullptr);
}

TEST(FakeClock, ThirtyTwoBitTickIsTheLowHalfAndWraps)
{
    struct Case {
        uint64_t tick;
        uint32_t low;
    };
    const Case cases[] = {
        {0, 0},
        {4294967290ull, 4294967290u},
        {4294967295ull, 4294967295u},
        {4294967296ull + 5, 5},
        {3 * 4294967296ull + 7, 7},
    };
    FakeClock fake;
    ScopedClock scope(fake);
    for (const Case& c : cases) {
        fake.setTick(c.tick);
        EXPECT_EQ(GetTickCount(), c.low) << c.tick;
        EXPECT_EQ(GetTickCount64(), c.tick);
    }
}

TEST(FakeClock, WaitsAdvanceTimeInsteadOfSleeping)
{
    struct Case {
        uint64_t ms;
        uint64_t step;
        int yields;
    };
    const Case cases[] = {
        {0, 0, 1},      // returns as soon as the clock has moved
        {500, 0, 1},    // one pass, the time jumps past the end
        {500, 100, 6},  // 0, 100, ..., 500 are not yet "more than 500"
        {900000, 0, 1}, // a quarter of an hour costs nothing
        {3600000, 60000, 61},
    };
    for (const Case& c : cases) {
        FakeClock fake(10'000);
        fake.setIdleStep(c.step);
        ScopedClock scope(fake);
        EXPECT_TRUE(waitYielding(c.ms));
        EXPECT_EQ(GetTickCount64() - 10'000, c.ms + 1) << c.ms << "/" << c.step;
        EXPECT_EQ(fake.yields(), c.yields) << c.ms << "/" << c.step;
    }
}

TEST(FakeClock, TheLongestPossibleWaitStillMovesTime)
{
    FakeClock fake(0);
    fake.setIdleStep(1000);
    ScopedClock scope(fake);
    EXPECT_FALSE(waitYielding(UINT64_MAX, [&] { return fake.yields() == 5; }));
    EXPECT_EQ(GetTickCount64(), 5000u); // five passes of a second each, then the stop
}

TEST(FakeClock, StopConditionEndsTheWaitEarly)
{
    FakeClock fake(0);
    fake.setIdleStep(10);
    ScopedClock scope(fake);
    bool closing = false;
    fake.onYield = [&] {
        if (fake.yields() == 3)
            closing = true; // a handler run inside the wait starts the shutdown
    };
    EXPECT_FALSE(waitYielding(5000, [&] { return closing; }));
    EXPECT_EQ(fake.yields(), 3);
    EXPECT_EQ(GetTickCount64(), 30u);

    // A stop already in force ends the wait before any event is let through.
    FakeClock other(0);
    ScopedClock inner(other);
    EXPECT_FALSE(waitYielding(5000, [] { return true; }));
    EXPECT_EQ(other.yields(), 0);
}

TEST(SystemClock, RealWaitRunsTimersAndLastsMoreThanAsked)
{
    int fired = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    timer.start(5);
    const uint64_t before = GetTickCount64();
    EXPECT_TRUE(waitYielding(60));
    const uint64_t elapsed = GetTickCount64() - before;
    EXPECT_GT(elapsed, 60u);
    EXPECT_LT(elapsed, 2000u);
    EXPECT_GE(fired, 3);
}

TEST(SystemClock, EventSetStopEndsALongWaitPromptly)
{
    bool closing = false;
    QTimer::singleShot(20, [&] { closing = true; });
    const uint64_t before = GetTickCount64();
    EXPECT_FALSE(waitYielding(60'000, [&] { return closing; }));
    EXPECT_LT(GetTickCount64() - before, 2000u);
}

TEST(SystemClock, DoEventsDeliversPostedWork)
{
    bool ran = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { ran = true; }, Qt::QueuedConnection);
    EXPECT_FALSE(ran);
    doEvents();
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace vl::clock
