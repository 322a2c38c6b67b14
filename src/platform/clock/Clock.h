#pragma once
#include <QDateTime>
#include <cstdint>
#include <functional>

// Time for the whole program: the millisecond tick that intervals are measured with,
// the wall-clock moment, and the waits that keep the user interface alive. Everything
// asks the clock in force, so a test installs a FakeClock and drives time itself.
namespace vl::clock {

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since the system started; never goes back.
    virtual uint64_t tickMs() = 0;
    // The local date and time.
    virtual QDateTime now() = 0;
    // Lets pending events run once. The default processes the Qt events of this thread.
    virtual void yieldOnce();
    // Idles for at most `maxMs` while a wait is in progress, handling events that
    // arrive meanwhile; it may return sooner. The system clock blocks on the event
    // loop for a short slice at most; a fake one moves its time instead.
    virtual void idle(uint64_t maxMs) = 0;
};

// The real clock: the boot-time tick of the kernel and the local time of the host.
class SystemClock : public Clock {
public:
    uint64_t tickMs() override;
    QDateTime now() override;
    void idle(uint64_t maxMs) override;
};

// A clock that only moves when told. Waits on it advance its time in steps instead of
// sleeping, so a test of an hour's wait takes no time at all.
class FakeClock : public Clock {
public:
    explicit FakeClock(uint64_t tickMs = 1'000'000,
                       QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0)));

    uint64_t tickMs() override { return tick_; }
    QDateTime now() override { return start_.addMSecs(static_cast<qint64>(tick_ - startTick_)); }
    void yieldOnce() override;
    void idle(uint64_t maxMs) override;

    // Moves the tick and the wall clock forward together.
    void advance(uint64_t ms) { tick_ += ms; }
    // Sets the tick alone (a reading near a wrap, a reboot-time figure...).
    void setTick(uint64_t ms);
    // Sets the wall clock to `moment` at the current tick.
    void setNow(const QDateTime& moment);
    // Largest step a wait advances the time by; 0 (the default) jumps straight to
    // the end of the wait.
    void setIdleStep(uint64_t ms) { step_ = ms; }

    // How many times events were let through, and a hook that runs at each of them
    // (a test plays a timer's or a user's part there).
    int yields() const { return yields_; }
    std::function<void()> onYield;

private:
    uint64_t tick_;
    uint64_t startTick_;
    QDateTime start_;
    uint64_t step_ = 0;
    int yields_ = 0;
};

// The clock in force; the system clock unless a replacement is installed.
Clock& current();
// Installs `replacement` (not owned) and answers the previous one; nullptr restores
// the system clock.
Clock* install(Clock* replacement);

// Installs a clock for the lifetime of the object.
class ScopedClock {
public:
    explicit ScopedClock(Clock& c) : previous_(install(&c)) {}
    ~ScopedClock() { install(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

// Milliseconds since the system started, 64 bits wide, from the clock in force.
uint64_t GetTickCount64();
// The 32-bit tick the system's own counter gives: the low half of the 64-bit one, so
// it wraps after 4294967295 like the original.
uint32_t GetTickCount();
// The local date and time from the clock in force.
QDateTime Now();

// Processes the pending events once. Does nothing when no application object exists.
void doEvents();

// Waits more than `ms` milliseconds while events keep being handled, or until `stop`
// answers true (it is asked before every pass). Answers true when the time ran out,
// false when stopped. A wait of 0 returns as soon as the clock has moved.
bool waitYielding(uint64_t ms, const std::function<bool()>& stop = {});

} // namespace vl::clock
