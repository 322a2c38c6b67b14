#pragma once
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <malloc.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

// What every benchmark program measures the same way: memory read from the kernel or the
// allocator, one side measured alone in a fresh copy of the program, and the ratio printed
// on the RATIO lines.
namespace vl::bench {

// A field of /proc/self/status given in kB ("VmRSS:", "VmHWM:"), in bytes; 0 if absent.
inline double procStatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key(field);
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) * 1024.0;
    return 0;
}

// The peak resident size of this process so far, bytes.
inline double peakResident()
{
    return procStatusBytes("VmHWM:");
}

// The bytes the allocator has handed out and not taken back.
inline double heapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    return static_cast<double>(mi.uordblks + mi.hblkhd);
}

// Resident size now and at its peak, KiB.
inline std::pair<long, long> residentKb()
{
    return {static_cast<long>(procStatusBytes("VmRSS:") / 1024), static_cast<long>(peakResident() / 1024)};
}

// Runs this program again with "--measure=<side>" (and `extra` arguments), so that one side
// is measured with no trace of the other, and returns the numbers it printed on its standard
// output (empty if it failed or took longer than `timeoutMs`).
inline std::vector<double> measureInChildAll(const QString& side, const QStringList& extra = {},
                                             int timeoutMs = 600000)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(),
            QStringList{QStringLiteral("--measure=") + side} + extra);
    std::vector<double> out;
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return out;
    const QStringList words =
        QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& w : words)
        out.push_back(w.trimmed().toDouble());
    return out;
}

// The first number the side printed, or 0.
inline double measureInChild(const QString& side)
{
    const std::vector<double> v = measureInChildAll(side);
    return v.empty() ? 0 : v.front();
}

// ours ÷ peer, 0 when the peer gave nothing to compare with.
inline double ratio(double ours, double peer)
{
    return peer > 0 ? ours / peer : 0;
}

// The value of the last "<prefix><value>" argument ("--measure=", "--base="), or "".
inline std::string option(int argc, char** argv, std::string_view prefix)
{
    std::string value;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.starts_with(prefix))
            value = std::string(a.substr(prefix.size()));
    }
    return value;
}

// The side a fresh copy of this program was started to measure alone, or "" in the main run.
inline std::string measuredSide(int argc, char** argv)
{
    return option(argc, argv, "--measure=");
}

// Widgets are made with no display unless the caller chose a platform.
inline void offscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the registered benchmarks; `interleaved` mixes the repetitions of the sides, so that
// the drifting load of a shared machine weighs on both alike.
inline void runBenchmarks(int argc, char** argv, bool interleaved = false)
{
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (interleaved)
        args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// Wall seconds that `f` takes.
template <class F> double secondsOf(F&& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The best of `runs` runs of `f`, seconds: on a shared machine the other loads only ever add time.
template <class F> double bestOf(int runs, F&& f)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, secondsOf(f));
    return best;
}

// Measured values by name (seconds, bytes), for the RATIO lines.
inline std::map<std::string, double>& results()
{
    static std::map<std::string, double> r;
    return r;
}

// Keeps the smallest value noted under `key`.
inline void keepBest(const std::string& key, double value)
{
    auto& r = results();
    const auto it = r.find(key);
    r[key] = it == r.end() ? value : std::min(it->second, value);
}

// Registers the two sides of a case, timed by hand in milliseconds: ours as "Ours/<name>", the
// peer as "<peer>/<name>".
template <class Case>
void registerSides(const char* name, const char* peer, void (*ours)(benchmark::State&, const Case*),
                   void (*theirs)(benchmark::State&, const Case*), const Case* c, int iterations)
{
    benchmark::RegisterBenchmark((std::string("Ours/") + name).c_str(), ours, c)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
    benchmark::RegisterBenchmark((std::string(peer) + "/" + name).c_str(), theirs, c)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
}

// A program run with its output thrown away.
struct Spawned {
    double seconds = 0;   // wall time
    double peakBytes = 0; // peak resident size, as the kernel counts it for the child
    double cpuSeconds = 0;
    bool ok = false; // started and ended with status 0
};

struct SpawnOptions {
    std::string folder;        // working folder of the child, "" for ours
    bool quietStdin = false;   // stdin from /dev/null
    bool quietStderr = true;   // stderr thrown away too
    char** env = environ;
};

inline Spawned spawnQuiet(const std::vector<std::string>& args, const SpawnOptions& o = {})
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (o.quietStdin)
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (o.quietStderr)
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (!o.folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, o.folder.c_str());
    Spawned s;
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), o.env) == 0) {
        int status = 0;
        struct rusage u {};
        if (wait4(pid, &status, 0, &u) == pid) {
            s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            s.peakBytes = static_cast<double>(u.ru_maxrss) * 1024.0;
            s.cpuSeconds = static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
                           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
            s.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return s;
}

// A program started as a shell would, stdin and output on /dev/null; its peak resident size
// in KiB, or -1 when it failed.
inline long runDirect(const QString& program, const QStringList& arguments)
{
    std::vector<std::string> args{QFile::encodeName(program).toStdString()};
    for (const QString& a : arguments)
        args.push_back(QFile::encodeName(a).toStdString());
    SpawnOptions o;
    o.quietStdin = true;
    const Spawned s = spawnQuiet(args, o);
    return s.ok ? static_cast<long>(s.peakBytes / 1024) : -1;
}

// A program run in `folder` with its output thrown away: its wall time and its peak resident
// memory in bytes as GNU time measures it in a process of its own, when it is installed (a
// child spawned from a big process would count that process's pages until it starts the
// program). `note` is the file GNU time writes.
inline Spawned spawnUnderTime(const std::vector<std::string>& programme, const std::string& folder,
                              const std::string& note)
{
    std::vector<std::string> args = programme;
    const bool time = QFileInfo::exists(QStringLiteral("/usr/bin/time"));
    if (time)
        args.insert(args.begin(), {"/usr/bin/time", "-f", "%M", "-o", note});
    SpawnOptions o;
    o.folder = folder;
    o.quietStderr = false;
    Spawned s = spawnQuiet(args, o);
    QFile f(QString::fromStdString(note));
    if (time && f.open(QIODevice::ReadOnly))
        s.peakBytes = f.readAll().trimmed().toDouble() * 1024.0;
    return s;
}

// Seconds of each measured step, summed over its runs, and the number of runs.
struct Timing {
    double total = 0;
    int runs = 0;
    void add(double s)
    {
        total += s;
        ++runs;
    }
    double mean() const { return runs ? total / runs : 0; }
};

inline std::map<std::string, Timing>& seconds()
{
    static std::map<std::string, Timing> s;
    return s;
}

// One run of a step, from `since` to now.
inline void note(const char* step, std::chrono::steady_clock::time_point since)
{
    seconds()[step].add(std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count());
}

// Runs `f` once per iteration of `state`, as one run of `step`; stops the benchmark with an
// error when `f` answers false.
template <typename F> void timedRuns(benchmark::State& state, const std::string& step, F&& f)
{
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!f()) {
            state.SkipWithError("conversion failed");
            return;
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        seconds()[step].add(s);
    }
}

// The RATIO line of a step timed against its peer, ours in milliseconds.
inline void printRatioMs(const char* name, double ours, double peer, double oursMem, double peerMem)
{
    std::printf("RATIO %s time=%.3f mem=%.3f ours=%.0fms\n", name, ratio(ours, peer), ratio(oursMem, peerMem),
                ours * 1000);
}

} // namespace vl::bench
