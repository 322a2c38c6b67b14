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
#include <string>
#include <sys/resource.h>
#include <vector>

#include "BenchSupport.h"

using vl::bench::measureInChild;
using vl::bench::measuredSide;
using vl::bench::offscreenByDefault;
using vl::bench::ratio;
using vl::bench::residentKb;
using vl::bench::runBenchmarks;
using vl::bench::runDirect;
using vl::bench::timedRuns;
using vl::bench::seconds;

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

void BM_ConvertSon(benchmark::State& state)
{
    timedRuns(state, "driver", [] { return Site::driver(); });
}

void BM_Ffmpeg(benchmark::State& state)
{
    timedRuns(state, "ffmpeg", [] { return runDirect(site().ffmpeg, site().directArguments()) >= 0; });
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

int measureAlone(const std::string& side)
{
    Site& s = site();
    if (side == "driver") {
        vl::converter::locate();
        const long before = residentKb().first;
        if (!Site::driver())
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
    offscreenByDefault();
    QApplication app(argc, argv);
    if (const std::string side = measuredSide(argc, argv); !side.empty())
        return measureAlone(side);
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

    runBenchmarks(argc, argv, true);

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
