#include "platform/clock/Clock.h"

#include "platform/reset/ResetRegistry.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>
#include <time.h>

namespace vl::clock {

namespace {
Clock* g_current = nullptr;

SystemClock& systemClock()
{
    static SystemClock real;
    return real;
}

// A new run tells the time of the system again.
const vl::reset::Registration kReset("clock", vl::reset::Stage::Services, [] { g_current = nullptr; });

// Longest single idle of a real wait: a stop condition that no event announces (a
// process that is not our child ending) is still noticed this quickly.
constexpr uint64_t kLongestIdleMs = 50;
} // namespace

void Clock::yieldOnce()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

uint64_t SystemClock::tickMs()
{
    // The boot-time clock keeps counting through a suspend, as the system's tick does.
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0)
        return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1'000'000u;
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

QDateTime SystemClock::now()
{
    return QDateTime::currentDateTime();
}

void SystemClock::idle(uint64_t maxMs)
{
    maxMs = std::min(maxMs, kLongestIdleMs);
    if (maxMs == 0)
        return;
    if (QCoreApplication::instance() == nullptr) {
        std::this_thread::sleep_for(std::chrono::milliseconds(maxMs));
        return;
    }
    // Block until something happens or the time is up, so a long wait costs no CPU
    // while timers, painting and input are still handled as they arrive.
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
    wake.start(static_cast<int>(maxMs));
    loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

FakeClock::FakeClock(uint64_t tickMs, QDateTime start)
    : tick_(tickMs), startTick_(tickMs), start_(std::move(start))
{
}

void FakeClock::yieldOnce()
{
    ++yields_;
    Clock::yieldOnce();
    if (onYield)
        onYield();
}

void FakeClock::idle(uint64_t maxMs)
{
    advance(step_ == 0 ? maxMs : std::min(step_, maxMs));
}

void FakeClock::setTick(uint64_t ms)
{
    const QDateTime wall = now();
    tick_ = ms;
    startTick_ = ms;
    start_ = wall;
}

void FakeClock::setNow(const QDateTime& moment)
{
    start_ = moment;
    startTick_ = tick_;
}

Clock& current()
{
    return g_current != nullptr ? *g_current : systemClock();
}

Clock* install(Clock* replacement)
{
    Clock* previous = g_current;
    g_current = replacement;
    return previous;
}

uint64_t GetTickCount64()
{
    return current().tickMs();
}

uint32_t GetTickCount()
{
    return static_cast<uint32_t>(current().tickMs() & 0xFFFFFFFFu);
}

QDateTime Now()
{
    return current().now();
}

void doEvents()
{
    current().yieldOnce();
}

bool waitYielding(uint64_t ms, const std::function<bool()>& stop)
{
    Clock& clock = current();
    const uint64_t start = clock.tickMs();
    for (;;) {
        if (stop && stop())
            return false;
        const uint64_t now = clock.tickMs();
        const uint64_t elapsed = now >= start ? now - start : 0;
        if (elapsed > ms)
            return true;
        clock.yieldOnce();
        // Just past the end, so that the next look finds more than `ms` gone.
        const uint64_t remaining = ms - elapsed;
        clock.idle(remaining < UINT64_MAX ? remaining + 1 : remaining);
    }
}

} // namespace vl::clock
