#pragma once
#include "BenchSupport.h"

#include "platform/converter/Converter.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

// What the benchmarks of a conversion against ffmpeg started directly share: the run root with
// the source song, the repetitions, and each side's peak memory measured alone.
namespace vl::bench {

// A run root holding a stereo song of `seconds` at 44.1 kHz, "C:\Sons\song.wav", made once.
struct ConversionSite {
    QTemporaryDir dir;
    QString source;    // host path
    QString directOut; // host path written by the direct start
    QString ffmpeg;

    explicit ConversionSite(int seconds)
    {
        qputenv("VELMORA_ROOT", dir.path().toLocal8Bit());
        QDir().mkpath(dir.path() + QStringLiteral("/C/Sons"));
        source = dir.path() + QStringLiteral("/C/Sons/song.wav");
        directOut = dir.path() + QStringLiteral("/C/Sons/direct.s48");
        // Material that keeps the encoder busy: a sweeping tone on one side, pink noise on the other.
        QProcess::execute(QStringLiteral("sox"),
                          {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                           QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                           QStringLiteral("16"), source, QStringLiteral("synth"), QString::number(seconds),
                           QStringLiteral("sine"), QStringLiteral("220-880"), QStringLiteral("pinknoise"),
                           QStringLiteral("vol"), QStringLiteral("0.5")});
        ffmpeg = vl::converter::locate().path;
    }
    QStringList directArguments() const
    {
        return vl::converter::conversionArguments(source, directOut, vl::converter::Encoding{});
    }
    // ffmpeg started directly on the song; its peak resident size in KiB, or -1.
    long runFfmpeg() const { return runDirect(ffmpeg, directArguments()); }
};

// One conversion per repetition, six repetitions, only their aggregates reported.
inline void sixConversions(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(6)
        ->ReportAggregatesOnly(true);
}

// One conversion alone in this fresh process; prints its peak memory in KiB: for ours, the
// converter's own peak plus what our process grew by around it, for ffmpeg its peak.
template <class F> int measureConversionAlone(bool ours, const ConversionSite& site, F&& convert)
{
    if (ours) {
        vl::converter::locate();
        const long before = residentKb().first;
        if (!convert())
            return 1;
        struct rusage children {};
        getrusage(RUSAGE_CHILDREN, &children);
        std::printf("%ld\n", children.ru_maxrss + std::max(0L, residentKb().second - before));
        return 0;
    }
    const long peak = site.runFfmpeg();
    std::printf("%ld\n", peak);
    return peak < 0 ? 1 : 0;
}

} // namespace vl::bench
