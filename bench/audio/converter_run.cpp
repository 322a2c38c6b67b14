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

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ConversionSupport.h"

using vl::bench::seconds;
using vl::bench::measureInChild;
using vl::bench::measuredSide;
using vl::bench::ratio;
using vl::bench::runBenchmarks;
using vl::bench::timedRuns;

namespace {

using vl::converter::Encoding;

constexpr int kSeconds = 180;

// The run root with the source song, made once per process.
struct Site : vl::bench::ConversionSite {
    QString runnerOut = QStringLiteral("C:\\Sons\\runner.s48"); // logical path written by the runner

    Site() : ConversionSite(kSeconds) {}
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
    timedRuns(state, "ffmpeg", [] { return site().runFfmpeg() >= 0; });
}

// One conversion per repetition, the repetitions of both sides interleaved (see main): the
// load of a shared machine drifts, and should weigh on both alike.
BENCHMARK(BM_Converter_Runner)->Apply(vl::bench::sixConversions);
BENCHMARK(BM_Converter_Ffmpeg)->Apply(vl::bench::sixConversions);

// One conversion alone in this fresh process; prints its peak memory in KiB.
int measureAlone(const std::string& side)
{
    return vl::bench::measureConversionAlone(side == "runner", site(),
                                             [] { return vl::converter::convert(site().request()).ok(); });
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
    site().runFfmpeg();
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
