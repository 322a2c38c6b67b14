#pragma once
// Sounds made for the tests by the real tools (ffmpeg with libtwolame for house files, sox
// for WAV files), and what the real tools say of what the audio layer wrote.
#include "support/QStringPrinter.h"
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <csignal>

#include <gtest/gtest.h>
#include <vector>

namespace vl::test::audio {

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolRun run(const QString& program, const QStringList& args, int timeoutMs = 60000,
                   const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    ToolRun r;
    if (!p.waitForStarted(10000) || !p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        r.err = "did not run: " + program.toUtf8();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

inline bool haveTool(const QString& name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

// Lets the events posted to this thread (the players' and the recorder's) arrive.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

inline std::vector<int16_t> samples(const QByteArray& raw)
{
    std::vector<int16_t> s(static_cast<size_t>(raw.size() / 2));
    qFromLittleEndian<qint16>(raw.constData(), static_cast<qsizetype>(s.size()), s.data());
    return s;
}

// What `sox <file> -n remix 1 [effects] stat` says of a sound: of its first channel, since
// sox measures the frequency over the samples as they are interleaved.
struct SoxStat {
    double seconds = -1;
    double maxAmplitude = -1;
    double rms = -1;
    double frequency = -1;
};

inline SoxStat soxStat(const QStringList& input, const QStringList& effects = {})
{
    const ToolRun r =
        run(QStringLiteral("sox"),
            input + QStringList{QStringLiteral("-n"), QStringLiteral("remix"), QStringLiteral("1")} +
                effects + QStringList{QStringLiteral("stat")});
    SoxStat s;
    for (const QByteArray& line : r.err.split('\n')) {
        const QList<QByteArray> kv = line.split(':');
        if (kv.size() != 2)
            continue;
        const QByteArray k = kv[0].simplified();
        const double v = kv[1].trimmed().toDouble();
        if (k == "Length (seconds)")
            s.seconds = v;
        else if (k == "Maximum amplitude")
            s.maxAmplitude = v;
        else if (k == "RMS amplitude")
            s.rms = v;
        else if (k == "Rough frequency")
            s.frequency = v;
    }
    return s;
}

// Raw 16-bit stereo at 48 kHz, as the file sink writes it.
inline QStringList rawInput(const QString& path)
{
    return {QStringLiteral("-t"),
            QStringLiteral("raw"),
            QStringLiteral("-r"),
            QStringLiteral("48000"),
            QStringLiteral("-e"),
            QStringLiteral("signed"),
            QStringLiteral("-b"),
            QStringLiteral("16"),
            QStringLiteral("-c"),
            QStringLiteral("2"),
            path};
}

// A temporary folder of sounds made by the real tools.
class SoundFolder {
public:
    QString path(const QString& name) const { return dir_.filePath(name); }

    // A house-format sound: a sine on both channels through libtwolame at 256 kbit/s, 48 kHz.
    // Its length is a whole number of 24 ms frames: the encoder pads the last one.
    QString house(const QString& name, double seconds, int frequency = 1000, double volume = 0.5) const
    {
        const QString p = path(name);
        const QString sine = QStringLiteral("%1*sin(2*PI*%2*t)").arg(volume).arg(frequency);
        const ToolRun r = run(QStringLiteral("ffmpeg"),
                              {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                               QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("aevalsrc=exprs=%1|%1:s=48000:d=%2").arg(sine).arg(seconds),
                               QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-c:a"),
                               QStringLiteral("libtwolame"), QStringLiteral("-b:a"), QStringLiteral("256k"),
                               QStringLiteral("-ar"), QStringLiteral("48000"), QStringLiteral("-f"),
                               QStringLiteral("mp2"), p});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return p;
    }

    // Any sound ffmpeg makes from a sine: MP3, Ogg, FLAC... by the file's extension.
    QString encoded(const QString& name, const QStringList& codec, double seconds = 1) const
    {
        const QString p = path(name);
        const ToolRun r = run(
            QStringLiteral("ffmpeg"),
            QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=1000:duration=%1:sample_rate=48000").arg(seconds)} +
                codec + QStringList{p});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return p;
    }

    // A sine as a WAV file written by sox.
    QString wav(const QString& name, int rate, int channels, int bits, double seconds, int frequency = 1000,
                double volume = 0.5) const
    {
        const QString p = path(name);
        const ToolRun r =
            run(QStringLiteral("sox"),
                {QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate), QStringLiteral("-c"),
                 QString::number(channels), QStringLiteral("-b"), QString::number(bits), p,
                 QStringLiteral("synth"), QString::number(seconds), QStringLiteral("sine"),
                 QString::number(frequency), QStringLiteral("vol"), QString::number(volume)});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return p;
    }

    // A stereo WAV of `frames` frames all of `left` and `right`, written by sox from raw samples.
    QString constant(const QString& name, int16_t left, int16_t right, int frames, int rate = 48000) const
    {
        const QString raw = path(name + QStringLiteral(".raw"));
        std::vector<int16_t> s(static_cast<size_t>(frames) * 2, left);
        for (size_t i = 1; i < s.size(); i += 2)
            s[i] = right;
        QByteArray bytes(static_cast<qsizetype>(s.size() * 2), '\0');
        qToLittleEndian<qint16>(s.data(), static_cast<qsizetype>(s.size()), bytes.data());
        QFile f(raw);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const QString p = path(name);
        const ToolRun r =
            run(QStringLiteral("sox"),
                {QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"), QString::number(rate),
                 QStringLiteral("-e"), QStringLiteral("signed"), QStringLiteral("-b"), QStringLiteral("16"),
                 QStringLiteral("-c"), QStringLiteral("2"), raw, p});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return p;
    }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }

private:
    QTemporaryDir dir_;
};

// The PCM that mpg123 itself decodes from a file, 16-bit little-endian.
inline QByteArray mpg123Pcm(const QString& file)
{
    const ToolRun r = run(QStringLiteral("mpg123"), {QStringLiteral("-q"), QStringLiteral("-s"), file});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.out;
}

// The audio layer's second process (tools/vl_audio_driver), its lines by their first word.
inline QString driverPath()
{
    return QStringLiteral(VL_BINARY_DIR "/tools/vl_audio_driver");
}

inline QMap<QString, QString> facts(const QByteArray& out)
{
    QMap<QString, QString> m;
    for (const QByteArray& line : out.split('\n')) {
        const QString l = QString::fromUtf8(line).trimmed();
        if (!l.isEmpty())
            m.insert(l.section(u' ', 0, 0), l.section(u' ', 1));
    }
    return m;
}

// A private PulseAudio server (tests/fixtures/audio/null.pa: a null output and a pipe
// input) with its own runtime folder; its clients get env() and find that server alone.
class PrivateSoundServer {
public:
    PrivateSoundServer() = default;
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;
    ~PrivateSoundServer() { stop(); }

    static bool available()
    {
        return haveTool(QStringLiteral("pulseaudio")) && haveTool(QStringLiteral("pactl"));
    }

    // Empty once the server answers; otherwise what went wrong.
    QString start()
    {
        if (!runtime_.isValid())
            return QStringLiteral("no runtime folder");
        QFile::setPermissions(runtime_.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The server and its clients share this folder and nothing else: the socket and
        // the pipe under pulse/, the cookie under the home. As root or not, the same.
        env_ = QProcessEnvironment::systemEnvironment();
        for (const char* v :
             {"PULSE_SERVER", "PULSE_SINK", "PULSE_SOURCE", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH",
              "PULSE_CLIENTCONFIG", "VELMORA_AUDIO_SINK", "VELMORA_AUDIO_SOURCE", "DBUS_SESSION_BUS_ADDRESS"})
            env_.remove(QString::fromLatin1(v));
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env_.insert(QStringLiteral("HOME"), runtime_.path());

        server_.setProcessEnvironment(env_);
        server_.setWorkingDirectory(runtime_.path());
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("-F"),
                       QStringLiteral(VL_SOURCE_DIR "/tests/fixtures/audio/null.pa"),
                       QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                       QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error")});
        if (!server_.waitForStarted(10000))
            return QStringLiteral("the private sound server did not start");
        for (int i = 0; i < 200; ++i) {
            if (run(QStringLiteral("pactl"), {QStringLiteral("info")}, 5000, env_).exitCode == 0)
                return {};
            if (server_.state() != QProcess::Running)
                return QStringLiteral("the server ended before it was ready");
            QThread::msleep(50);
        }
        return QStringLiteral("the private sound server did not answer pactl info");
    }

    void stop()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(server_.processId()), SIGTERM);
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(2000);
        }
    }

    const QProcessEnvironment& env() const { return env_; }
    QString runtimePath(const QString& name) const { return runtime_.filePath(name); }

private:
    QTemporaryDir runtime_;
    QProcessEnvironment env_;
    QProcess server_;
};

} // namespace vl::test::audio
