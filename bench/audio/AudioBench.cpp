// The audio layer against the tools a station would otherwise use, in the same run:
// - decoding an hour of house-format sound to 16-bit PCM, against `mpg123 -s` with its
//   output thrown away;
// - playing ten minutes at +5 % tempo with the pitch kept (decode, SoundTouch, mix), as fast
//   as it renders, against `ffmpeg -af atempo=1.05 -f null -`;
// - from loading a house file to its first frame of sound, against `mpg123 -n 1`, on the
//   hour-long file (a load that scanned the file would show here) and on a one-second one;
// - with a sound server at hand (a private PulseAudio on a null output), the processor time
//   of a stream playing in real time, against `mpg123 -o pulse`.
// The sounds are made once under the build folder: a minute of tones and noise encoded by
// libtwolame, its frames repeated to an hour (house frames stand alone, so the hour is a
// valid house file). Our peak memory comes from a fresh copy of this program doing the
// one task alone, the tools' from the kernel's account of their process.
#include "Summary.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/ControlCodes.h"
#include "platform/audio/Decoder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "BenchSupport.h"

using vl::bench::peakResident;
using vl::bench::measureInChild;
using vl::bench::ratio;
using vl::bench::Spawned;
using vl::bench::spawnQuiet;

namespace {

using Clock = std::chrono::steady_clock;

// ---- the sounds ------------------------------------------------------------------------

QString fixtureDir()
{
    const QString d = QStringLiteral(VL_BINARY_DIR "/bench/audio-fixtures");
    QDir().mkpath(d);
    return d;
}

bool runQuiet(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A minute of a chord over pink noise, in house frames (2500 of them).
QString minuteFile()
{
    const QString f = fixtureDir() + QStringLiteral("/minute.s48");
    if (QFileInfo(f).size() == 2500 * 768)
        return f;
    const bool ok =
        runQuiet(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"),
                  QStringLiteral("error"),
                  QStringLiteral("-y"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("aevalsrc=exprs=0.3*sin(2*PI*220*t)+0.2*sin(2*PI*330*t+0.2*sin(2*PI*0.5*t))+"
                                 "0.1*sin(2*PI*1760*t)|0.3*sin(2*PI*277*t)+0.2*sin(2*PI*440*t):s=48000:d=60"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("anoisesrc=c=pink:r=48000:a=0.05:d=60"),
                  QStringLiteral("-filter_complex"),
                  QStringLiteral("[1]aformat=channel_layouts=stereo[n];[0][n]amix=inputs=2:normalize=0"),
                  QStringLiteral("-c:a"),
                  QStringLiteral("libtwolame"),
                  QStringLiteral("-b:a"),
                  QStringLiteral("256k"),
                  QStringLiteral("-ar"),
                  QStringLiteral("48000"),
                  QStringLiteral("-ac"),
                  QStringLiteral("2"),
                  QStringLiteral("-f"),
                  QStringLiteral("mp2"),
                  f});
    if (!ok || QFileInfo(f).size() < 2500 * 768) {
        std::fprintf(stderr, "cannot make the benchmark's sound with ffmpeg and libtwolame\n");
        std::exit(1);
    }
    QFile::resize(f, 2500 * 768);
    return f;
}

// The first `frames` frames of the minute, repeated `times` times.
QString framesFile(const QString& name, int frames, int times)
{
    const QString f = fixtureDir() + u'/' + name;
    if (QFileInfo(f).size() == qint64(frames) * 768 * times)
        return f;
    QFile m(minuteFile());
    m.open(QIODevice::ReadOnly);
    const QByteArray part = m.read(qint64(frames) * 768);
    QFile out(f);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int i = 0; i < times; ++i)
        out.write(part);
    return f;
}

QString hourFile()
{
    return framesFile(QStringLiteral("hour.s48"), 2500, 60);
}
QString tenMinutesFile()
{
    return framesFile(QStringLiteral("ten-minutes.s48"), 2500, 10);
}
QString tenSecondsFile()
{
    return framesFile(QStringLiteral("ten-seconds.s48"), 417, 1);
}
QString oneSecondFile()
{
    return framesFile(QStringLiteral("one-second.s48"), 42, 1);
}

// ---- measuring -------------------------------------------------------------------------

struct Timing {
    std::vector<double> runs;
    double best() const { return runs.empty() ? 0 : *std::min_element(runs.begin(), runs.end()); }
};

std::map<std::string, Timing>& seconds()
{
    static std::map<std::string, Timing> s;
    return s;
}

void note(const char* what, Clock::time_point since)
{
    seconds()[what].runs.push_back(std::chrono::duration<double>(Clock::now() - since).count());
}

std::string str(const QString& s)
{
    return QFile::encodeName(s).toStdString();
}

// ---- our tasks -------------------------------------------------------------------------

int64_t decodeAll(const QString& file)
{
    vl::audio::OpenedSound s = vl::audio::openSound(file);
    if (!s.decoder)
        return -1;
    std::vector<int16_t> pcm(1152 * 16 * 2);
    int64_t frames = 0;
    for (int64_t n; (n = s.decoder->read(pcm.data(), 1152 * 16)) > 0;)
        frames += n;
    benchmark::DoNotOptimize(pcm.data());
    return frames;
}

// Plays a file at +5 % on a sink that hears it all at once, to its end.
int64_t renderAtTempo(const QString& file)
{
    vl::audio::AudioEngine engine;
    engine.setSinkFactory(vl::audio::nullSinks());
    engine.openOutput(0, 0, 500);
    engine.load(0, 0, file);
    engine.setTempo(0, 0, 5);
    engine.play(0, 0);
    while (engine.info(0, 0).status == 1) {
        engine.advance(0, 10000);
        QCoreApplication::processEvents(); // the players' events, not to let them pile up
    }
    return engine.renderedFrames(0);
}

double firstFrameOnce(vl::audio::AudioEngine& engine, const QString& file)
{
    engine.close(0, 0);
    const auto t0 = Clock::now();
    engine.load(0, 0, file);
    engine.play(0, 0);
    engine.advance(0, 24);
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// ---- the benchmarks --------------------------------------------------------------------

// Ours and the tool take turns, so that what else the machine does weighs on both alike;
// the comparison takes the best run of each.
void BM_Decode_OursThenMpg123(benchmark::State& state)
{
    const QString f = hourFile();
    const std::string tool = str(f);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(decodeAll(f));
        note("decode_ours", t0);
        seconds()["decode_peer"].runs.push_back(spawnQuiet({"mpg123", "-q", "-s", tool}).seconds);
    }
}

void BM_Tempo_OursThenFfmpeg(benchmark::State& state)
{
    const QString f = tenMinutesFile();
    const std::string tool = str(f);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(renderAtTempo(f));
        note("tempo_ours", t0);
        seconds()["tempo_peer"].runs.push_back(spawnQuiet({"ffmpeg", "-v", "error", "-nostdin", "-i", tool,
                                                          "-af", "atempo=1.05", "-f", "null", "-"})
                                                   .seconds);
    }
}

void BM_FirstFrame_OursThenMpg123(benchmark::State& state)
{
    const QString hour = hourFile();
    const QString second = oneSecondFile();
    const std::string tool = str(hour);
    vl::audio::AudioEngine engine;
    engine.setSinkFactory(vl::audio::nullSinks());
    engine.openOutput(0, 0, 500);
    for (auto _ : state) {
        seconds()["first_ours"].runs.push_back(firstFrameOnce(engine, hour));
        seconds()["first_ours_short"].runs.push_back(firstFrameOnce(engine, second));
        seconds()["first_peer"].runs.push_back(spawnQuiet({"mpg123", "-q", "-n", "1", "-s", tool}).seconds);
    }
}

BENCHMARK(BM_Decode_OursThenMpg123)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Tempo_OursThenFfmpeg)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstFrame_OursThenMpg123)->Unit(benchmark::kMillisecond)->Iterations(30);

// ---- memory, in a fresh copy of this program -------------------------------------------

int measureAlone(const std::string& task)
{
    if (task == "decode")
        decodeAll(hourFile());
    else if (task == "tempo")
        renderAtTempo(tenMinutesFile());
    else if (task == "first") {
        vl::audio::AudioEngine engine;
        engine.setSinkFactory(vl::audio::nullSinks());
        engine.openOutput(0, 0, 500);
        firstFrameOnce(engine, hourFile());
    }
    std::printf("%.0f\n", peakResident());
    return 0;
}

// ---- a stream playing in real time, on a private sound server ---------------------------

void streamCpu()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        std::printf("RATIO audio_stream_cpu time=- mem=- ours=- (no PulseAudio here)\n");
        return;
    }
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"PULSE_SERVER", "PULSE_SINK", "PULSE_RUNTIME_PATH", "VELMORA_AUDIO_SINK"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("HOME"), runtime.path());
    QProcess server;
    server.setProcessEnvironment(env);
    server.setWorkingDirectory(runtime.path());
    server.start(QStringLiteral("pulseaudio"),
                 {QStringLiteral("-n"), QStringLiteral("-F"),
                  QStringLiteral(VL_SOURCE_DIR "/tests/fixtures/audio/null.pa"),
                  QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                  QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                  QStringLiteral("--log-level=error")});
    bool ready = false;
    for (int i = 0; i < 200 && !ready; ++i) {
        QProcess info;
        info.setProcessEnvironment(env);
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        ready = info.waitForFinished(5000) && info.exitCode() == 0;
        if (!ready)
            QThread::msleep(50);
    }
    if (!ready) {
        std::printf("RATIO audio_stream_cpu time=- mem=- ours=- (the sound server did not start)\n");
        return;
    }
    const QString file = tenSecondsFile();
    QProcess ours;
    ours.setProcessEnvironment(env);
    ours.start(QStringLiteral(VL_BINARY_DIR "/tools/vl_audio_driver"),
               {QStringLiteral("play"), file, QStringLiteral("30000")});
    ours.waitForFinished(60000);
    double oursPercent = -1;
    for (const QByteArray& line : ours.readAllStandardOutput().split('\n'))
        if (line.startsWith("cpu "))
            oursPercent = line.mid(4).toDouble();

    std::vector<std::string> peerEnv;
    for (const QString& kv : env.toStringList())
        peerEnv.push_back(kv.toStdString());
    std::vector<char*> envp;
    for (std::string& kv : peerEnv)
        envp.push_back(kv.data());
    envp.push_back(nullptr);
    vl::bench::SpawnOptions options;
    options.env = envp.data();
    const Spawned peer = spawnQuiet({"mpg123", "-q", "-o", "pulse", str(file)}, options);
    const double peerPercent = peer.seconds > 0 ? peer.cpuSeconds * 100.0 / peer.seconds : 0;
    ::kill(static_cast<pid_t>(server.processId()), SIGTERM);
    server.waitForFinished(5000);
    std::printf("stream playing 10 s on a null output: ours %.2f %% of a core, mpg123 -o pulse %.2f %%\n",
                oursPercent, peerPercent);
    if (oursPercent < 0 || peerPercent <= 0)
        std::printf("RATIO audio_stream_cpu time=- mem=- ours=%.2f%%core\n", oursPercent);
    else
        std::printf("RATIO audio_stream_cpu time=%.3f mem=- ours=%.2f%%core\n", oursPercent / peerPercent,
                    oursPercent);
}

const vl::bench::Summary kAudioLines([] {
    auto& s = seconds();
    const double oursDecodeMem = measureInChild(QStringLiteral("decode"));
    const double oursTempoMem = measureInChild(QStringLiteral("tempo"));
    const double oursFirstMem = measureInChild(QStringLiteral("first"));
    const std::string hour = str(hourFile());
    const Spawned decodePeer = spawnQuiet({"mpg123", "-q", "-s", hour});
    const Spawned tempoPeer = spawnQuiet({"ffmpeg", "-v", "error", "-nostdin", "-i", str(tenMinutesFile()),
                                         "-af", "atempo=1.05", "-f", "null", "-"});
    const Spawned firstPeer = spawnQuiet({"mpg123", "-q", "-n", "1", "-s", hour});

    std::printf("decode of an hour: ours %.3f s, mpg123 %.3f s (best of 5)\n", s["decode_ours"].best(),
                s["decode_peer"].best());
    std::printf("ten minutes at +5 %%: ours %.3f s, ffmpeg atempo %.3f s\n", s["tempo_ours"].best(),
                s["tempo_peer"].best());
    std::printf("load to first frame: ours %.3f ms on an hour, %.3f ms on a second; mpg123 -n 1 %.3f ms\n",
                s["first_ours"].best() * 1e3, s["first_ours_short"].best() * 1e3,
                s["first_peer"].best() * 1e3);
    std::printf("RATIO audio_decode time=%.3f mem=%.3f ours=%.3fs/hour\n",
                ratio(s["decode_ours"].best(), s["decode_peer"].best()),
                ratio(oursDecodeMem, decodePeer.peakBytes), s["decode_ours"].best());
    std::printf("RATIO audio_tempo time=%.3f mem=%.3f ours=%.3fs/10min\n",
                ratio(s["tempo_ours"].best(), s["tempo_peer"].best()),
                ratio(oursTempoMem, tempoPeer.peakBytes), s["tempo_ours"].best());
    std::printf("RATIO audio_first_frame time=%.3f mem=%.3f ours=%.2fms\n",
                ratio(s["first_ours"].best(), s["first_peer"].best()),
                ratio(oursFirstMem, firstPeer.peakBytes), s["first_ours"].best() * 1e3);
    streamCpu();
});

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (const std::string task = vl::bench::measuredSide(argc, argv); !task.empty())
        return measureAlone(task);
    vl::bench::runBenchmarks(argc, argv);
    for (const auto& print : vl::bench::summaries())
        print();
    return 0;
}
