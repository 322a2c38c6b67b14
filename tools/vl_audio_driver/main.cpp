// A second process for the audio layer's device tests and benchmark: the sound system
// (PulseAudio through Qt Multimedia) is met once per process, with the environment of
// that process, so each device scenario runs in a fresh one.
//
//   vl_audio_driver devices                 the outputs and inputs the layer lists
//   vl_audio_driver init <device>           starts a player control on a device
//   vl_audio_driver play <file> <max ms>    plays a file on the default output to its end
//   vl_audio_driver record <ms> <wav> <rate> <channels>
//                                           records from the default input into a WAV file
//
// It prints one "key value..." line per fact, and "recording" as soon as a recording runs.
#include "platform/audio/ActiveSoundRecorder.h"
#include "platform/audio/Amp3dj.h"
#include "platform/audio/AudioEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of each thread of this process, by name.
QString threadTimes()
{
    QStringList parts;
    const long tick = sysconf(_SC_CLK_TCK);
    for (const QString& tid :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        const QList<QByteArray> f = line.mid(close + 2).split(' ');
        const double s = static_cast<double>(f.value(11).toLongLong() + f.value(12).toLongLong()) / tick;
        parts << QStringLiteral("%1=%2")
                     .arg(QString::fromUtf8(line.mid(open + 1, close - open - 1)).replace(u' ', u'_'))
                     .arg(s);
    }
    return parts.join(u' ');
}

int devices()
{
    vl::audio::Amp3dj player(0);
    say(QStringLiteral("outputs %1").arg(player.OutputDeviceCount()));
    for (int i = 0; i < player.OutputDeviceCount(); ++i)
        say(QStringLiteral("output %1 %2").arg(i).arg(player.OutputDeviceName(static_cast<int16_t>(i))));
    vl::audio::ActiveSoundRecorder recorder;
    recorder.InitRecordingSystem(0);
    say(QStringLiteral("inputs %1").arg(recorder.InputDeviceCount()));
    return 0;
}

int init(int16_t device)
{
    vl::audio::Amp3dj player(0);
    say(QStringLiteral("outputs %1").arg(player.OutputDeviceCount()));
    const int32_t r = player.InitDJSystem(4, 0, {device, device, device, device});
    say(QStringLiteral("init %1 %2").arg(r).arg(player.LastErrorCode()));
    return 0;
}

int play(const QString& file, int maxMs)
{
    vl::audio::Amp3dj player(0);
    QStringList events;
    QElapsedTimer clock;
    double cpu0 = 0;
    QObject::connect(&player, &vl::audio::Amp3dj::SoundPlaying,
                     [&](int16_t, int16_t) { events << "playing"; });
    QObject::connect(&player, &vl::audio::Amp3dj::SoundDone, [&](int16_t, int16_t) {
        events << "done";
        say(QStringLiteral("elapsed %1").arg(clock.elapsed()));
        say(QStringLiteral("cpu %1").arg((cpuSeconds() - cpu0) * 100.0 /
                                         (static_cast<double>(clock.elapsed()) / 1000.0)));
        say(QStringLiteral("threads %1").arg(threadTimes()));
        QCoreApplication::exit(0);
    });
    const int32_t r = player.InitDJSystem(4, 0, {0, 0, 0, 0});
    say(QStringLiteral("init %1").arg(r));
    if (r <= 0)
        return 1;
    say(QStringLiteral("granted %1").arg(vl::audio::engine().grantedBufferMs(0)));
    say(QStringLiteral("load %1").arg(player.LoadSoundFast(0, file)));
    clock.start();
    cpu0 = cpuSeconds();
    say(QStringLiteral("play %1").arg(player.PlaySound(0)));
    QTimer::singleShot(maxMs, [] { QCoreApplication::exit(2); });
    const int rc = QCoreApplication::exec();
    say(QStringLiteral("events %1").arg(events.join(u',')));
    player.ReleaseDJSystem();
    return rc;
}

int record(int ms, const QString& wav, int rate, int channels)
{
    vl::audio::ActiveSoundRecorder recorder;
    say(QStringLiteral("init %1").arg(recorder.InitRecordingSystem(0)));
    say(QStringLiteral("inputs %1").arg(recorder.InputDeviceCount()));
    say(QStringLiteral("format %1").arg(recorder.SetEncodingFormat(rate, static_cast<int16_t>(channels))));
    QObject::connect(&recorder, &vl::audio::ActiveSoundRecorder::RecordingStarted, [] { say("recording"); });
    const int32_t r = recorder.StartFromDirectSoundDevice(0, 0, wav);
    say(QStringLiteral("start %1").arg(r));
    if (r != 0)
        return 1;
    QTimer::singleShot(ms, [&] {
        say(QStringLiteral("stop %1").arg(recorder.Stop()));
        say(QStringLiteral("take %1").arg(recorder.RecordedSound.GetDuration()));
        QCoreApplication::exit(0);
    });
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() >= 2 && a[1] == u"devices")
        return devices();
    if (a.size() >= 3 && a[1] == u"init")
        return init(static_cast<int16_t>(a[2].toInt()));
    if (a.size() >= 4 && a[1] == u"play")
        return play(a[2], a[3].toInt());
    if (a.size() >= 6 && a[1] == u"record")
        return record(a[2].toInt(), a[3], a[4].toInt(), a[5].toInt());
    std::fprintf(stderr, "usage: vl_audio_driver devices | init <device> | play <file> <max ms> | "
                         "record <ms> <wav> <rate> <channels>\n");
    return 64;
}
