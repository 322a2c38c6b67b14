// The conversion driver on its real path against the same ffmpeg command started directly,
// in the same run: a three-minute stereo song at 44.1 kHz converted to the house format.
// The driver reads its effect settings, writes the command line to the trace, finds the
// converter, runs it through the runner (temporary file renamed over the target, events let
// through) and takes its verdict from the error file; the direct start writes the target
// itself and is waited for with wait4. Each side also runs once alone in a fresh copy of
// this program, so that its peak memory is measured apart.
#include "core/Globals.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Site.h"
#include "platform/converter/Converter.h"
#include "platform/paths/Paths.h"
#include "sound/conversion/Lib_Convert.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

#include "BenchSupport.h"

using vl::bench::measureInChild;
using vl::bench::ratio;
using vl::bench::seconds;

extern char** environ;

namespace {

constexpr int kSeconds = 180;

struct Site {
    QTemporaryDir dir;
    QString source;    // host path
    QString directOut; // host path written by the direct start
    QString ffmpeg;

    Site()
    {
        qputenv("VELMORA_ROOT", dir.path().toLocal8Bit());
        QDir().mkpath(dir.path() + QStringLiteral("/C/Sons"));
        source = dir.path() + QStringLiteral("/C/Sons/song.wav");
        directOut = dir.path() + QStringLiteral("/C/Sons/direct.s48");
        QProcess::execute(QStringLiteral("sox"),
                          {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                           QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                           QStringLiteral("16"), source, QStringLiteral("synth"), QString::number(kSeconds),
                           QStringLiteral("sine"), QStringLiteral("220-880"), QStringLiteral("pinknoise"),
                           QStringLiteral("vol"), QStringLiteral("0.5")});
        ffmpeg = vl::converter::locate().path;
        // The workstation as the driver finds it: a base with its log folder, the settings
        // file's folder, the wait window already up as during a run of the queue.
        vl::core::PbBFrmSetupEnChargement = true;
        vl::core::PbINoBase = 0;
        vl::core::PbTBase[0].DossierLog = QStringLiteral("C:\\Log\\");
        vl::core::PbSDossierSettings = QStringLiteral("C:\\Settings\\");
        QDir().mkpath(vl::paths::toHost(QStringLiteral("C:\\Log\\")));
        QDir().mkpath(vl::paths::toHost(QStringLiteral("C:\\Settings\\")));
        vl::core::AfficherFrmMsg(-1, QStringLiteral("Bench"));
    }
    QStringList directArguments() const
    {
        return vl::converter::conversionArguments(source, directOut, vl::converter::Encoding{});
    }
    static bool driver()
    {
        return vl::sound::ConvertSon(
            QStringLiteral("C:\\Sons\\song.wav"), QStringLiteral("C:\\Sons\\driver.s48"), QStringLiteral("0"),
            QStringLiteral("48000"), QStringLiteral("256"), QStringLiteral("0"), QStringLiteral("0"), true);
    }
};

Site& site()
{
    static Site s;
    return s;
}

long runDirect(const QString& program, const QStringList& arguments)
{
    std::vector<std::string> args{QFile::encodeName(program).toStdString()};
    for (const QString& a : arguments)
        args.push_back(QFile::encodeName(a).toStdString());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0)
        return -1;
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

template <typename F> void timed(benchmark::State& state, const std::string& name, F&& f)
{
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!f()) {
            state.SkipWithError("conversion failed");
            return;
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        seconds()[name].total += s;
        ++seconds()[name].runs;
    }
}

void BM_ConvertSon(benchmark::State& state)
{
    timed(state, "driver", [] { return Site::driver(); });
}

void BM_Ffmpeg(benchmark::State& state)
{
    timed(state, "ffmpeg", [] { return runDirect(site().ffmpeg, site().directArguments()) >= 0; });
}

BENCHMARK(BM_ConvertSon)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(6)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Ffmpeg)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(6)
    ->ReportAggregatesOnly(true);

std::pair<long, long> resident()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    long now = 0, peak = 0;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            now = std::stol(line.substr(6));
        if (line.rfind("VmHWM:", 0) == 0)
            peak = std::stol(line.substr(6));
    }
    return {now, peak};
}

int measureAlone(const std::string& side)
{
    Site& s = site();
    if (side == "driver") {
        vl::converter::locate();
        const long before = resident().first;
        if (!Site::driver())
            return 1;
        struct rusage children {};
        getrusage(RUSAGE_CHILDREN, &children);
        std::printf("%ld\n", children.ru_maxrss + std::max(0L, resident().second - before));
        return 0;
    }
    const long peak = runDirect(s.ffmpeg, s.directArguments());
    std::printf("%ld\n", peak);
    return peak < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--measure=", 0) == 0)
            return measureAlone(a.substr(10));
    }
    if (site().ffmpeg.isEmpty()) {
        std::printf("no usable converter on this machine\n");
        return 1;
    }
    // Both sides start with the source in the page cache and the converter known.
    runDirect(site().ffmpeg, site().directArguments());
    if (!Site::driver()) {
        std::printf("the driver cannot convert: %s\n", qPrintable(vl::sound::PbSConvertErreur));
        return 1;
    }

    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double oursMem = measureInChild(QStringLiteral("driver"));
    const double peerMem = measureInChild(QStringLiteral("ffmpeg"));
    auto& s = seconds();
    const double ours = s["driver"].mean(), peer = s["ffmpeg"].mean();
    std::printf("conversion driver on %d s of sound, mean: ConvertSon %.0f ms, ffmpeg alone %.0f ms "
                "(goal: at most %.0f ms); peak memory: driver %.1f MiB, ffmpeg alone %.1f MiB\n",
                kSeconds, ours * 1000, peer * 1000, (peer * 1.05 + 0.1) * 1000, oursMem / 1024,
                peerMem / 1024);
    std::printf("RATIO converter_run_convertson time=%.3f mem=%.3f ours=%.0fms\n", ratio(ours, peer),
                ratio(oursMem, peerMem), ours * 1000);
    return 0;
}
