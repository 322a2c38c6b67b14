#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Ending the program on purpose. Code never calls exit(): it asks the termination
// service, which closes what must be closed (the database files register a hook) and
// then leaves through the event loop, so every window unloads in order. Tests install
// a RecordingTermination and check that the end was asked for.
namespace vl::process {

class Termination {
public:
    virtual ~Termination() = default;
    virtual void requestTermination(int exitCode) = 0;
    // Whether the end was asked for: work still under way (the start-up) stops there.
    virtual bool requested() const = 0;
};

// The real service: the first request runs the shutdown hooks, then asks the event
// loop to end with the code, now if it runs, else as soon as it starts. Later requests
// change nothing.
class EventLoopTermination : public Termination {
public:
    void requestTermination(int exitCode) override;
    bool requested() const override { return requested_; }
    int exitCode() const { return exitCode_; }

private:
    bool requested_ = false;
    int exitCode_ = 0;
};

// The test double: remembers every request and ends nothing.
class RecordingTermination : public Termination {
public:
    void requestTermination(int exitCode) override { codes_.append(exitCode); }
    bool asked() const { return !codes_.isEmpty(); }
    bool requested() const override { return asked(); }
    const QList<int>& codes() const { return codes_; }

private:
    QList<int> codes_;
};

// The service in force; the real one unless a replacement is installed.
Termination& currentTermination();
// Installs `replacement` (not owned) and answers the previous one; nullptr restores the real one.
Termination* installTermination(Termination* replacement);

class ScopedTermination {
public:
    explicit ScopedTermination(Termination& t) : previous_(installTermination(&t)) {}
    ~ScopedTermination() { installTermination(previous_); }
    ScopedTermination(const ScopedTermination&) = delete;
    ScopedTermination& operator=(const ScopedTermination&) = delete;

private:
    Termination* previous_;
};

// Asks the service in force to end the program with `exitCode`.
void requestTermination(int exitCode);
// Whether the service in force was asked to end the program.
bool terminationRequested();

// Runs the program's event loop and answers its exit code. An end asked for before the
// loop ran (during the start-up, whose waits let events through and so take the posted
// request to leave while no loop is there to leave) answers its code without running it.
int runEventLoop();

// Registers work to do before the program ends; hooks run in the order they were
// added. Answers an id for removeShutdownHook.
int addShutdownHook(const QString& name, std::function<void()> hook);
void removeShutdownHook(int id);
// Runs every registered hook once, in order, and forgets them. A hook that throws does
// not keep the others from running; the answer names each failed hook and its error.
QStringList runShutdownHooks();

} // namespace vl::process
