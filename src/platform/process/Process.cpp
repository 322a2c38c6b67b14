#include "platform/process/Process.h"

#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <map>
#include <signal.h>

namespace vl::process {

namespace {

// Children begun by start(), by process id, until someone has waited for their end.
// Never destroyed: a child nobody waited for keeps running after we end.
std::map<int64_t, QProcess*>& children()
{
    static auto* map = new std::map<int64_t, QProcess*>;
    return *map;
}

// Looks at the program before starting it, so that a failure is named as the shell
// names it (missing file, missing folder, no right to run) instead of the bare
// "failed to start" the process class gives.
StartResult check(const QString& program, const QString& workingFolder, QString& resolved)
{
    if (program.trimmed().isEmpty())
        return StartResult::failure(vberr::FileNotFound, shell::FileNotFound,
                                    QStringLiteral("No program named"));
    if (!workingFolder.isEmpty() && !QFileInfo(workingFolder).isDir())
        return StartResult::failure(vberr::PathNotFound, shell::PathNotFound,
                                    QStringLiteral("Working folder not found: ") + workingFolder);
    if (!program.contains(QLatin1Char('/'))) {
        resolved = QStandardPaths::findExecutable(program);
        if (resolved.isEmpty())
            return StartResult::failure(vberr::FileNotFound, shell::FileNotFound,
                                        QStringLiteral("Program not found: ") + program);
        return {};
    }
    QFileInfo info(program);
    if (info.isRelative() && !workingFolder.isEmpty())
        info = QFileInfo(QDir(workingFolder), program);
    resolved = info.absoluteFilePath();
    if (!info.exists()) {
        if (!info.absoluteDir().exists())
            return StartResult::failure(vberr::PathNotFound, shell::PathNotFound,
                                        QStringLiteral("Path not found: ") + program);
        return StartResult::failure(vberr::FileNotFound, shell::FileNotFound,
                                    QStringLiteral("File not found: ") + program);
    }
    if (info.isDir())
        return StartResult::failure(vberr::PathFileAccessError, shell::AccessDenied,
                                    QStringLiteral("Not a program but a folder: ") + program);
    if (!info.isExecutable())
        return StartResult::failure(vberr::PermissionDenied, shell::AccessDenied,
                                    QStringLiteral("Not allowed to run: ") + program);
    return {};
}

void prepare(QProcess& p, const QString& resolved, const QStringList& arguments, const QString& workingFolder)
{
    p.setProgram(resolved);
    p.setArguments(arguments);
    if (!workingFolder.isEmpty())
        p.setWorkingDirectory(workingFolder);
    // Nobody reads the child's output: a full pipe would block it for ever.
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
}

// The program was there and runnable, yet would not start: the kernel refused its
// format (no interpreter line, a binary for another machine).
StartResult notStarted(const QString& program, const QString& why)
{
    return StartResult::failure(vberr::PathFileAccessError, shell::BadFormat,
                                QStringLiteral("Cannot run ") + program + QStringLiteral(": ") + why);
}

bool foreignExists(int64_t pid)
{
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    // A process that has ended but that its parent has not collected yet is gone for us.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close >= 0 && close + 2 < line.size() && line.at(close + 2) == 'Z')
            return false;
    }
    return true;
}

// Between two looks at a process waited for without a limit.
constexpr uint64_t kPollMs = 50;

bool childEnded(QProcess* p)
{
    return p->state() == QProcess::NotRunning || p->waitForFinished(0);
}

// The common loop: yields, looks, and stops at the limit or on the caller's word.
template <typename Ended>
WaitOutcome waitLoop(Ended ended, uint64_t limitMs, const std::function<bool()>& stop)
{
    if (ended())
        return WaitOutcome::Exited;
    clock::Clock& clock = clock::current();
    const uint64_t start = clock.tickMs();
    for (;;) {
        clock.yieldOnce();
        if (ended())
            return WaitOutcome::Exited;
        if (stop && stop())
            return WaitOutcome::Stopped;
        const uint64_t now = clock.tickMs();
        const uint64_t elapsed = now >= start ? now - start : 0;
        if (limitMs > 0 && elapsed > limitMs)
            return WaitOutcome::TimedOut;
        const uint64_t remaining = limitMs - elapsed;
        clock.idle(limitMs == 0 ? kPollMs : remaining < UINT64_MAX ? remaining + 1 : remaining);
    }
}

} // namespace

StartResult startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    QString resolved;
    StartResult r = check(program, workingFolder, resolved);
    if (!r.ok())
        return r;
    QProcess p;
    prepare(p, resolved, arguments, workingFolder);
    qint64 pid = 0;
    if (!p.startDetached(&pid))
        return notStarted(program, p.errorString());
    r.pid = pid;
    r.shellCode = shell::Started;
    return r;
}

StartResult start(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    QString resolved;
    StartResult r = check(program, workingFolder, resolved);
    if (!r.ok())
        return r;
    auto* p = new QProcess;
    prepare(*p, resolved, arguments, workingFolder);
    p->start();
    if (!p->waitForStarted(-1)) {
        const QString why = p->errorString();
        delete p;
        return notStarted(program, why);
    }
    r.pid = p->processId();
    r.shellCode = shell::Started;
    children()[r.pid] = p;
    return r;
}

WaitResult waitForExit(int64_t pid, uint64_t limitMs, const std::function<bool()>& stop)
{
    WaitResult r;
    if (pid <= 0) {
        r.reason = QStringLiteral("Invalid process id %1").arg(pid);
        return r;
    }
    const auto it = children().find(pid);
    if (it == children().end()) {
        if (!foreignExists(pid)) {
            r.reason = QStringLiteral("No process with id %1").arg(pid);
            return r;
        }
        r.outcome = waitLoop([pid] { return !foreignExists(pid); }, limitMs, stop);
        if (r.outcome == WaitOutcome::Exited)
            r.reason = QStringLiteral("Process %1 was not started by this program: its exit code is unknown")
                           .arg(pid);
        return r;
    }
    QProcess* p = it->second;
    r.outcome = waitLoop([p] { return childEnded(p); }, limitMs, stop);
    if (r.outcome != WaitOutcome::Exited)
        return r;
    if (p->exitStatus() == QProcess::CrashExit) {
        r.outcome = WaitOutcome::Crashed;
        r.exitCode = 128 + p->exitCode();
        r.reason = QStringLiteral("Process %1 ended by signal %2").arg(pid).arg(p->exitCode());
    } else {
        r.exitCode = p->exitCode();
    }
    children().erase(pid);
    delete p;
    return r;
}

WaitResult runAndWait(const QString& program, const QStringList& arguments, uint64_t limitMs,
                      const QString& workingFolder)
{
    const StartResult s = start(program, arguments, workingFolder);
    if (!s.ok()) {
        WaitResult r;
        r.reason = s.text;
        return r;
    }
    return waitForExit(s.pid, limitMs);
}

bool isRunning(int64_t pid)
{
    if (pid <= 0)
        return false;
    const auto it = children().find(pid);
    if (it != children().end())
        return !childEnded(it->second);
    return foreignExists(pid);
}

} // namespace vl::process
