#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// Starting other programs and waiting for them. A program always gets its arguments as
// a list, handed to it unchanged: no shell ever reads a command line of ours, so a
// file name with blanks, quotes or ";" stays one argument. Paths here are host paths;
// callers map logical paths first. Documents and web addresses open through the
// interaction service, not here.
namespace vl::process {

// The results of the Windows shell's program start that callers react to: above 32 is
// a success, the others name the failure.
namespace shell {
inline constexpr int32_t FileNotFound = 2;
inline constexpr int32_t PathNotFound = 3;
inline constexpr int32_t AccessDenied = 5;
inline constexpr int32_t BadFormat = 11;
inline constexpr int32_t Started = 42;
} // namespace shell

struct StartResult {
    int64_t pid = 0;       // the started process, 0 when nothing started
    int32_t error = 0;     // run-time error number: 0, 53, 76, 70, 75
    int32_t shellCode = 0; // the shell's figure: shell::Started, or the failure's code
    QString text;          // what failed, for the trace line
    bool ok() const { return error == 0; }
    // A start that failed with its run-time error, the shell's code and what failed.
    static StartResult failure(int32_t error, int32_t shellCode, const QString& text)
    {
        StartResult r;
        r.error = error;
        r.shellCode = shellCode;
        r.text = text;
        return r;
    }
};

enum class WaitOutcome {
    Exited,      // ended on its own; exitCode holds its code
    Crashed,     // killed by a signal; exitCode is 128 + the signal
    TimedOut,    // still running when the limit passed; it is left running
    Stopped,     // still running when the caller's stop condition answered true
    NotWaitable, // no such process, or one whose end we cannot learn
};

struct WaitResult {
    WaitOutcome outcome = WaitOutcome::NotWaitable;
    int exitCode = -1; // -1 whenever no exit code could be read
    QString reason;    // why there is no exit code, for the trace line
    bool running() const { return outcome == WaitOutcome::TimedOut || outcome == WaitOutcome::Stopped; }
};

// Starts a program that lives on its own: it is not our child, it outlives us, and its
// exit code cannot be read later.
StartResult startDetached(const QString& program, const QStringList& arguments,
                          const QString& workingFolder = {});

// Starts a program whose end the caller means to wait for with waitForExit. Its
// standard input, output and error are the null device. Whatever has not been waited
// for is left running when the program ends.
StartResult start(const QString& program, const QStringList& arguments, const QString& workingFolder = {});

// Waits, letting events through between looks (doEvents), until the process ends, the
// limit passes (0: no limit) or `stop` answers true. A process that has already ended
// answers at once without letting events through. The exit code is known only for a
// process that start() began; another process is waited for but answers -1.
WaitResult waitForExit(int64_t pid, uint64_t limitMs, const std::function<bool()>& stop = {});

// start() and waitForExit() in one; a failed start answers NotWaitable with its text.
WaitResult runAndWait(const QString& program, const QStringList& arguments, uint64_t limitMs,
                      const QString& workingFolder = {});

// True while the process exists and has not ended.
bool isRunning(int64_t pid);

} // namespace vl::process
