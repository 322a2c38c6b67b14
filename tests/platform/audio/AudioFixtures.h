#pragma once
// Sounds made for the tests by the real tools (ffmpeg with libtwolame for house files, sox
// for WAV files), and what the real tools say of what the audio layer wrote.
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
#include <QtEndian>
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

} // namespace vl::test::audio

// QStrings in GoogleTest's messages as text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
