// Building the energy file of a sound, against a per-frame level pass of the same sound by the
// tools a station would otherwise use, in the same run:
// - an hour of house-format sound (a minute of tones over noise encoded by libtwolame with its
//   level words, its frames repeated to an hour), against
//   `ffmpeg -i <file> -af astats=metadata=1:reset=1 -f null -`;
// - ten minutes of 48 kHz 16-bit stereo WAV made by ffmpeg, against `sox <file> -n stat`.
// Each build starts without an energy file, as when a sound is first opened. Our peak memory
// comes from a fresh copy of this program doing one build alone, the tools' from the
// kernel's account of their process.
#include "BenchSupport.h"

#include "platform/audio/AudioEngine.h"
#include "sound/diffuseur/Lib_Diffuseur.h"
#include "sound/directx/Lib_DirectX_Liberation.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using vl::bench::Spawned;
using vl::bench::spawnQuiet;

using Clock = std::chrono::steady_clock;

QString racine()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sound-energy-root");
}
QString hote(const char* nom)
{
    return racine() + QStringLiteral("/C/Bench/") + QLatin1String(nom);
}
QString logique(const char* nom)
{
    return QStringLiteral("C:\\Bench\\") + QLatin1String(nom);
}

bool ffmpeg(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-v"), QStringLiteral("error"),
                                                  QStringLiteral("-y"), QStringLiteral("-nostdin")} +
                                          args);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

const QStringList kSon{QStringLiteral("-f"),
                       QStringLiteral("lavfi"),
                       QStringLiteral("-i"),
                       QStringLiteral("aevalsrc=exprs=0.3*sin(2*PI*220*t)*(1+sin(2*PI*0.3*t))/2+"
                                      "0.1*sin(2*PI*1760*t)|0.3*sin(2*PI*277*t):s=48000:d=%1"),
                       QStringLiteral("-ac"),
                       QStringLiteral("2")};

QStringList son(int secondes)
{
    QStringList s = kSon;
    s[3] = s[3].arg(secondes);
    return s;
}

// The two sounds, made by ffmpeg in this run.
void fabriquer()
{
    QDir().mkpath(racine() + QStringLiteral("/C/Bench"));
    const bool minute = ffmpeg(
        son(60) + QStringList{QStringLiteral("-c:a"), QStringLiteral("libtwolame"), QStringLiteral("-b:a"),
                              QStringLiteral("256k"), QStringLiteral("-ar"), QStringLiteral("48000"),
                              QStringLiteral("-energy_levels"), QStringLiteral("1"), QStringLiteral("-f"),
                              QStringLiteral("mp2"), hote("minute.s48")});
    const bool wav = ffmpeg(son(600) + QStringList{QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                                                   QStringLiteral("-ar"), QStringLiteral("48000"),
                                                   hote("ten-minutes.wav")});
    if (!minute || !wav) {
        std::fprintf(stderr, "cannot make the benchmark's sounds with ffmpeg\n");
        std::exit(1);
    }
    // House frames stand alone: the minute's frames repeated make a valid hour.
    QFile m(hote("minute.s48"));
    m.open(QIODevice::ReadOnly);
    const QByteArray frames = m.read(2500 * 768);
    QFile h(hote("hour.s48"));
    h.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int i = 0; i < 60; ++i)
        h.write(frames);
}

// The editor's player, as in the program (its sounds go nowhere).
void lecteur()
{
    vl::audio::engine().setSinkFactory(vl::audio::nullSinks());
    vl::sound::Amp3dj1(0).InitDJSystem(4, vl::sound::HandleFenetrePrincipale(), {0, 0, 0, 0});
}

// One build from no energy file; the number of values.
int32_t construire(const char* nom, const char* gpx, int32_t duree)
{
    QFile::remove(hote(gpx));
    int32_t n = 0;
    std::vector<uint8_t> valeurs;
    vl::sound::EnergieLit(n, logique(nom), duree, valeurs);
    return n;
}

constexpr int32_t kHeure = 3600000;
constexpr int32_t kDixMinutes = 600000;

Spawned& pairS48()
{
    static Spawned l;
    return l;
}
Spawned& pairWav()
{
    static Spawned l;
    return l;
}

std::string str(const QString& s)
{
    return s.toStdString();
}

// The mean of a step's runs.
double meilleur(const char* etape)
{
    return vl::bench::seconds()[etape].mean();
}

void BM_EnergieMaison(benchmark::State& state)
{
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(construire("hour.s48", "hour.gpx", kHeure));
        vl::bench::note("s48_ours", t0);
    }
    // The peer takes a minute or more for the hour: one run gives its time and its memory.
    pairS48() = spawnQuiet({"ffmpeg", "-v", "error", "-nostdin", "-i", str(hote("hour.s48")), "-af",
                            "astats=metadata=1:reset=1", "-f", "null", "-"});
    if (pairS48().ok)
        vl::bench::seconds()["s48_peer"].add(pairS48().seconds);
}

void BM_EnergieWav(benchmark::State& state)
{
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(construire("ten-minutes.wav", "ten-minutes.gpx", kDixMinutes));
        vl::bench::note("wav_ours", t0);
    }
    for (int i = 0; i < 5; ++i) {
        pairWav() = spawnQuiet({"sox", str(hote("ten-minutes.wav")), "-n", "stat"});
        if (pairWav().ok)
            vl::bench::seconds()["wav_peer"].add(pairWav().seconds);
    }
}

BENCHMARK(BM_EnergieMaison)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EnergieWav)->Unit(benchmark::kMillisecond)->Iterations(5);

// One build alone in this fresh process; prints its peak resident size.
int seul(const std::string& quoi)
{
    lecteur();
    const int32_t n = quoi == "s48" ? construire("hour.s48", "hour.gpx", kHeure)
                                    : construire("ten-minutes.wav", "ten-minutes.gpx", kDixMinutes);
    std::printf("%.0f %d\n", vl::bench::peakResident(), n);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qputenv("VELMORA_ROOT", racine().toUtf8());
    if (const std::string quoi = vl::bench::measuredSide(argc, argv); !quoi.empty())
        return seul(quoi);
    fabriquer();
    lecteur();
    vl::bench::runBenchmarks(argc, argv);
    const std::vector<double> s48 = vl::bench::measureInChildAll(QStringLiteral("s48"));
    const std::vector<double> wav = vl::bench::measureInChildAll(QStringLiteral("wav"));
    const Spawned& picS48 = pairS48();
    const Spawned& picWav = pairWav();
    std::printf("energy of an hour of house sound: ours %.3f s (%.0f values), ffmpeg astats %.3f s\n",
                meilleur("s48_ours"), s48.size() > 1 ? s48[1] : 0, meilleur("s48_peer"));
    std::printf("energy of ten minutes of WAV: ours %.3f s (%.0f values), sox stat %.3f s\n",
                meilleur("wav_ours"), wav.size() > 1 ? wav[1] : 0, meilleur("wav_peer"));
    std::printf("peak memory: ours %.1f MB and %.1f MB; ffmpeg %.1f MB, sox %.1f MB\n",
                (s48.empty() ? 0 : s48[0]) / 1e6, (wav.empty() ? 0 : wav[0]) / 1e6, picS48.peakBytes / 1e6,
                picWav.peakBytes / 1e6);
    std::printf("RATIO energy_build_s48 time=%.3f mem=%.3f ours=%.3fs/hour\n",
                vl::bench::ratio(meilleur("s48_ours"), meilleur("s48_peer")),
                vl::bench::ratio(s48.empty() ? 0 : s48[0], picS48.peakBytes), meilleur("s48_ours"));
    std::printf("RATIO energy_build_wav time=%.3f mem=%.3f ours=%.3fs/10min\n",
                vl::bench::ratio(meilleur("wav_ours"), meilleur("wav_peer")),
                vl::bench::ratio(wav.empty() ? 0 : wav[0], picWav.peakBytes), meilleur("wav_ours"));
    return 0;
}
