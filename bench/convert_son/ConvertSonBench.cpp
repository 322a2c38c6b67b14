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

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ConversionSupport.h"

using vl::bench::measureInChild;
using vl::bench::measuredSide;
using vl::bench::offscreenByDefault;
using vl::bench::ratio;
using vl::bench::runBenchmarks;
using vl::bench::timedRuns;
using vl::bench::seconds;

namespace {

constexpr int kSeconds = 180;

struct Site : vl::bench::ConversionSite {
    Site() : ConversionSite(kSeconds)
    {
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
    timedRuns(state, "ffmpeg", [] { return site().runFfmpeg() >= 0; });
}

BENCHMARK(BM_ConvertSon)->Apply(vl::bench::sixConversions);
BENCHMARK(BM_Ffmpeg)->Apply(vl::bench::sixConversions);

int measureAlone(const std::string& side)
{
    return vl::bench::measureConversionAlone(side == "driver", site(), [] { return Site::driver(); });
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
    site().runFfmpeg();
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
