// The converter runner against the same ffmpeg command started directly, in the same
// run: a three-minute stereo song at 44.1 kHz converted to the house format. The runner
// finds the converter (its answer kept after the first time), writes a temporary file
// beside the target, waits while letting events through, and renames the file over the
// target; the direct start writes the target itself and is waited for with waitpid.
// Each side also runs once alone in a fresh copy of this program, so that its peak memory
// is measured apart: the converter's own peak resident size, plus what our process grew
// by around it for the runner.
#include "platform/converter/Converter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "BenchSupport.h"

using vl::bench::Timing;
using vl::bench::seconds;
using vl::bench::measureInChild;
using vl::bench::measuredSide;
using vl::bench::ratio;
using vl::bench::residentKb;
using vl::bench::runBenchmarks;
using vl::bench::runDirect;
using vl::bench::timedRuns;

namespace {

using vl::converter::Encoding;

constexpr int kSeconds = 180;

// The run root with the source song, made once per process.
struct Site {
    QTemporaryDir dir;
    QString source;    // host path
    QString directOut; // host path written by the direct start
    QString runnerOut; // logical path written by the runner
    QString ffmpeg;

    Site()
    {
        qputenv("VELMORA_ROOT", dir.path().toLocal8Bit());
        QDir().mkpath(dir.path() + QStringLiteral("/C/Sons"));
        source = dir.path() + QStringLiteral("/C/Sons/song.wav");
        directOut = dir.path() + QStringLiteral("/C/Sons/direct.s48");
        runnerOut = QStringLiteral("C:\\Sons\\runner.s48");
        // Material that keeps the encoder busy: a sweeping tone on one side, pink noise on the other.
        QProcess::execute(QStringLiteral("sox"),
                          {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                           QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                           QStringLiteral("16"), source, QStringLiteral("synth"), QString::number(kSeconds),
                           QStringLiteral("sine"), QStringLiteral("220-880"), QStringLiteral("pinknoise"),
                           QStringLiteral("vol"), QStringLiteral("0.5")});
        ffmpeg = vl::converter::locate().path;
    }
    QStringList directArguments() const
    {
        return vl::converter::conversionArguments(source, directOut, Encoding{});
    }
    vl::converter::Request request() const
    {
        return {QStringLiteral("C:\\Sons\\song.wav"), runnerOut, Encoding{}, {}};
    }
};

Site& site()
{
    static Site s;
    return s;
}

void BM_Converter_Runner(benchmark::State& state)
{
    timedRuns(state, "runner", [] { return vl::converter::convert(site().request()).ok(); });
}

void BM_Converter_Ffmpeg(benchmark::State& state)
{
    timedRuns(state, "ffmpeg", [] { return runDirect(site().ffmpeg, site().directArguments()) >= 0; });
}

// One conversion per repetition, the repetitions of both sides interleaved (see main): the
// load of a shared machine drifts, and should weigh on both alike.
BENCHMARK(BM_Converter_Runner)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(6)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Converter_Ffmpeg)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(6)
    ->ReportAggregatesOnly(true);

// One conversion alone in this fresh process; prints its peak memory in KiB.
int measureAlone(const std::string& side)
{
    Site& s = site();
    if (side == "runner") {
        vl::converter::locate();
        const long before = residentKb().first;
        if (!vl::converter::convert(s.request()).ok())
            return 1;
        struct rusage children {};
        getrusage(RUSAGE_CHILDREN, &children);
        std::printf("%ld\n", children.ru_maxrss + std::max(0L, residentKb().second - before));
        return 0;
    }
    const long peak = runDirect(s.ffmpeg, s.directArguments());
    std::printf("%ld\n", peak);
    return peak < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (const std::string side = measuredSide(argc, argv); !side.empty())
        return measureAlone(side);
    if (site().ffmpeg.isEmpty()) {
        std::printf("no usable converter on this machine\n");
        return 1;
    }
    // Both sides start with the source in the page cache and the converter known.
    runDirect(site().ffmpeg, site().directArguments());
    vl::converter::convert(site().request());

    runBenchmarks(argc, argv, true);

    const double oursMem = measureInChild(QStringLiteral("runner"));
    const double peerMem = measureInChild(QStringLiteral("ffmpeg"));
    auto& s = seconds();
    const double ours = s["runner"].mean(), peer = s["ffmpeg"].mean();
    std::printf(
        "converter on %d s of sound, mean: runner %.0f ms, ffmpeg alone %.0f ms (goal: at most %.0f ms); "
        "peak memory: runner %.1f MiB, ffmpeg alone %.1f MiB\n",
        kSeconds, ours * 1000, peer * 1000, (peer * 1.05 + 0.1) * 1000, oursMem / 1024, peerMem / 1024);
    std::printf("RATIO converter_run time=%.3f mem=%.3f ours=%.0fms\n", ratio(ours, peer),
                ratio(oursMem, peerMem), ours * 1000);
    return 0;
}
