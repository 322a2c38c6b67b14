#include "platform/converter/Converter.h"

#include "support/TempRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace vl::converter {
namespace {

using vl::test::TempRoot;

// Runs a tool of this machine and answers its standard output, empty when it failed.
QByteArray tool(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(u' ').toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// What ffprobe tells of the first sound stream of a file: codec_name, sample_rate,
// channels, bit_rate, duration.
std::map<QString, QString> probe(const QString& hostFile)
{
    std::map<QString, QString> fields;
    const QByteArray out =
        tool(QStringLiteral("ffprobe"),
             {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
              QStringLiteral("a:0"), QStringLiteral("-show_entries"),
              QStringLiteral("stream=codec_name,sample_rate,channels,bit_rate,duration"),
              QStringLiteral("-of"), QStringLiteral("default=nw=1"), hostFile});
    for (const QByteArray& line : out.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            fields[QString::fromLatin1(line.left(eq))] = QString::fromLatin1(line.mid(eq + 1));
    }
    return fields;
}

class Converter : public ::testing::Test {
protected:
    Converter() { QDir().mkpath(root.hostPath(QStringLiteral("C/Sons"))); }

    static QString logical(const QString& name) { return QStringLiteral("C:\\Sons\\") + name; }
    QString host(const QString& name) const { return root.hostPath(QStringLiteral("C/Sons/") + name); }

    // A stereo sine of `seconds` at `amplitude` of full scale, made by sox, with
    // silences of `before` and `after` seconds around it.
    void sine(const QString& name, double seconds, double amplitude, int rate = 44100, double before = 0,
              double after = 0) const
    {
        QStringList a{
            QStringLiteral("-n"),    QStringLiteral("-r"),      QString::number(rate),  QStringLiteral("-c"),
            QStringLiteral("2"),     QStringLiteral("-b"),      QStringLiteral("16"),   host(name),
            QStringLiteral("synth"), QString::number(seconds),  QStringLiteral("sine"), QStringLiteral("440"),
            QStringLiteral("vol"),   QString::number(amplitude)};
        if (before > 0 || after > 0)
            a << QStringLiteral("pad") << QString::number(before) << QString::number(after);
        tool(QStringLiteral("sox"), a);
        ASSERT_TRUE(QFileInfo(host(name)).size() > 0);
    }

    // The names in the sounds' folder, hidden ones too: a temporary file left behind shows.
    QStringList folder() const
    {
        QStringList names = QDir(host({})).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.sort();
        return names;
    }

    static Request request(const QString& source, const QString& target, Encoding e = {})
    {
        return {logical(source), logical(target), e, {}};
    }

    TempRoot root;
};

TEST_F(Converter, HouseFileIsReadByFfprobeWithWholeFramesAndLevelWordsFollowingTheSource)
{
    const struct {
        double amplitude;
    } cases[] = {{0.9}, {0.05}};
    std::vector<double> levels;
    for (const auto& c : cases) {
        const QString wav = QStringLiteral("sine%1.wav").arg(c.amplitude);
        const QString s48 = QStringLiteral("sine%1.s48").arg(c.amplitude);
        sine(wav, 1.0, c.amplitude);
        const Outcome o = convert(request(wav, s48));
        ASSERT_TRUE(o.ok()) << o.reason.toStdString() << o.errorOutput.toStdString();
        EXPECT_EQ(o.exitCode, 0);

        const auto f = probe(host(s48));
        EXPECT_EQ(f.at(QStringLiteral("codec_name")), QStringLiteral("mp2"));
        EXPECT_EQ(f.at(QStringLiteral("sample_rate")), QStringLiteral("48000"));
        EXPECT_EQ(f.at(QStringLiteral("channels")), QStringLiteral("2"));
        EXPECT_EQ(f.at(QStringLiteral("bit_rate")), QStringLiteral("256000"));

        QFile file(host(s48));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_EQ(bytes.size() % 768, 0) << bytes.size();
        ASSERT_GE(bytes.size() / 768, 40);
        // The two big-endian words at bytes 763-764 and 766-767 of each frame, over the
        // frames well inside the sine (the encoder's first and last frames ramp).
        std::vector<int> words;
        for (qsizetype n = 4; n < bytes.size() / 768 - 4; ++n) {
            const auto* frame = reinterpret_cast<const uchar*>(bytes.constData() + n * 768);
            EXPECT_EQ(frame[0], 0xFF) << "frame " << n; // each frame starts on its sync word
            words.push_back(qFromBigEndian<quint16>(frame + 763));
            words.push_back(qFromBigEndian<quint16>(frame + 766));
        }
        std::nth_element(words.begin(), words.begin() + long(words.size() / 2), words.end());
        const double median = words[words.size() / 2];
        // The encoder's words peak at 32767 for a full-scale sample.
        EXPECT_NEAR(median / 32767.0, c.amplitude, c.amplitude * 0.05) << c.amplitude;
        levels.push_back(median);
    }
    EXPECT_GT(levels[0], levels[1] * 15);
}

TEST_F(Converter, EveryTargetFormatIsReadBackByFfprobeAndHouseSourcesAreNotCopied)
{
    sine(QStringLiteral("a.wav"), 0.5, 0.5);
    ASSERT_TRUE(convert(request(QStringLiteral("a.wav"), QStringLiteral("HOUSE.S48"))).ok());
    const QStringList before = folder();
    const struct {
        QString target;
        Encoding encoding;
        const char* codec;
        const char* rate;
        const char* channels;
    } cases[] = {
        {"b.mp2", *encodingOf(Parameters::fromTexts("1", "32000", "192", "1", "0")), "mp2", "32000", "1"},
        {"b.mp3", *encodingOf(Parameters::fromTexts("2", "44100", "128", "0", "0")), "mp3", "44100", "2"},
        {"b.wav", *encodingOf(Parameters::fromTexts("7", "32000", "16", "2", "0")), "pcm_s16le", "32000",
         "2"},
        {"b.aif", *encodingOf(Parameters::fromTexts("4", "44100", "16", "0", "0")), "pcm_s16be", "44100",
         "2"},
        {"b.ogg", *encodingOf(Parameters::fromTexts("5", "44100", "128", "2", "0")), "vorbis", "48000", "2"},
        {"b.wma", {Format::Wma, 44100, 128, 2}, "wmav2", "44100", "2"},
    };
    for (const auto& c : cases) {
        const Outcome o = convert(request(QStringLiteral("HOUSE.S48"), c.target, c.encoding));
        ASSERT_TRUE(o.ok()) << c.target.toStdString() << ": " << o.reason.toStdString()
                            << o.errorOutput.toStdString();
        const qsizetype input = o.arguments.indexOf(QStringLiteral("-i"));
        ASSERT_GT(input, 1);
        EXPECT_EQ(o.arguments.mid(input - 2, 4), (QStringList{QStringLiteral("-f"), QStringLiteral("mp3"),
                                                              QStringLiteral("-i"), host("HOUSE.S48")}));
        const auto f = probe(host(c.target));
        EXPECT_EQ(f.at(QStringLiteral("codec_name")), QString::fromLatin1(c.codec)) << c.target.toStdString();
        EXPECT_EQ(f.at(QStringLiteral("sample_rate")), QString::fromLatin1(c.rate)) << c.target.toStdString();
        EXPECT_EQ(f.at(QStringLiteral("channels")), QString::fromLatin1(c.channels))
            << c.target.toStdString();
    }
    // The WAV is a plain 44-byte header followed by the samples.
    const QByteArray wav = root.readFile(QStringLiteral("C/Sons/b.wav"));
    ASSERT_GT(wav.size(), 44);
    EXPECT_EQ(wav.mid(36, 4), QByteArray("data"));
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(wav.size() - 44));
    // Nothing but the targets appeared beside the house source.
    QStringList after = before;
    for (const auto& c : cases)
        after << c.target;
    after.sort();
    EXPECT_EQ(folder(), after);
}

TEST_F(Converter, EffectsTrimTheSilencesAndBringThePeakToTheDesiredLevel)
{
    sine(QStringLiteral("padded.wav"), 1.0, 0.25, 48000, 0.5, 0.75);
    Request r = request(QStringLiteral("padded.wav"), QStringLiteral("trimmed.wav"),
                        *encodingOf(Parameters::fromTexts("6", "48000", "16", "2", "0")));
    r.effects.trim.active = true;
    r.effects.normalise = {true, Normalisation::Peak, QStringLiteral("20"), -1, 0};
    const Outcome o = convert(r);
    ASSERT_TRUE(o.ok()) << o.reason.toStdString() << o.errorOutput.toStdString();

    EXPECT_NEAR(probe(host(QStringLiteral("trimmed.wav"))).at(QStringLiteral("duration")).toDouble(), 1.0,
                0.02);
    // The peak as sox reads it: 0.25 of full scale raised to -1 dBFS.
    QProcess stat;
    stat.start(QStringLiteral("sox"),
               {host(QStringLiteral("trimmed.wav")), QStringLiteral("-n"), QStringLiteral("stat")});
    ASSERT_TRUE(stat.waitForFinished(60000));
    const QString report = QString::fromLatin1(stat.readAllStandardError());
    const qsizetype at = report.indexOf(QStringLiteral("Maximum amplitude:"));
    ASSERT_GE(at, 0) << report.toStdString();
    const double peak = report.mid(at + 18).section(u'\n', 0, 0).trimmed().toDouble();
    EXPECT_NEAR(peak, 0.891, 0.01) << report.toStdString();
}

TEST_F(Converter, EveryFailureLeavesTheOldTargetAsItWasAndNoTemporaryFile)
{
    sine(QStringLiteral("src.wav"), 0.2, 0.5);
    root.writeFile(QStringLiteral("C/Sons/old.s48"), QByteArray("the old sound"));
    const QString bin = root.hostPath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    const auto script = [&](const QString& name, const QByteArray& body) {
        const QString path = bin + u'/' + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body + "\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    };
    // The output is the last argument.
    const QByteArray last = "for a; do out=\"$a\"; done\n";
    const QString emptyFolder = root.hostPath(QStringLiteral("nothing"));
    QDir().mkpath(emptyFolder);
    const QString notRunnable = bin + QStringLiteral("/plain");
    root.writeFile(QStringLiteral("bin/plain"), "#!/bin/sh\nexit 0\n");

    // A program whose interpreter does not exist is found, runnable, yet cannot start.
    const QString badInterpreter = bin + QStringLiteral("/badinterpreter");
    root.writeFile(QStringLiteral("bin/badinterpreter"), "#!/nonexistent/interpreter\n");
    QFile::setPermissions(badInterpreter, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    QElapsedTimer clock;
    clock.start();
    const struct {
        const char* what;
        QString converter; // empty: looked for, with a settings path that leads nowhere
        End end;
        Options options;
        const char* errorOutput;
        int exitCode;
    } cases[] = {
        {"no converter anywhere",
         {},
         End::NoConverter,
         Options{bin + QStringLiteral("/none"), {emptyFolder}, kDefaultTimeoutMs, kDefaultGraceMs, {}},
         "",
         -1},
        {"a converter that does not start", badInterpreter, End::NotStarted, {}, "", -1},
        {"a file that may not run", notRunnable, End::NoConverter, {}, "", -1},
        {"exit code 3 after half a file",
         script("fails", last + "printf 'half' > \"$out\"\n"
                                "echo 'Invalid data found when processing input' >&2\n"
                                "exit 3"),
         End::Failed,
         {},
         "Invalid data found",
         3},
        {"killed by a signal",
         script("crashes", last + "printf 'half' > \"$out\"; kill -KILL $$"),
         End::Crashed,
         {},
         "",
         -1},
        {"ends well but writes nothing",
         script("silent", "echo 'nothing to say' >&2; exit 0"),
         End::Empty,
         {},
         "nothing to say",
         0},
        {"too slow: stopped", script("slow", last + "printf 'half' > \"$out\"; exec sleep 30"), End::TimedOut,
         Options{{}, {}, 300, kDefaultGraceMs, {}}, "", -1},
        {"too slow and deaf to the stop: killed", script("deaf", "trap '' TERM\nexec sleep 30"),
         End::TimedOut, Options{{}, {}, 300, 300, {}}, "", -1},
        {"the program closes", script("closing", "exec sleep 30"), End::Quit,
         Options{{}, {}, kDefaultTimeoutMs, kDefaultGraceMs, [&] { return clock.elapsed() > 200; }}, "", -1},
    };
    for (const auto& c : cases) {
        clock.restart();
        const Request r = request(QStringLiteral("src.wav"), QStringLiteral("old.s48"));
        const Outcome o =
            c.converter.isEmpty() ? convert(r, c.options) : convertWith(c.converter, r, c.options);
        EXPECT_EQ(o.end, c.end) << c.what << ": " << o.reason.toStdString();
        EXPECT_FALSE(o.reason.isEmpty()) << c.what;
        EXPECT_TRUE(o.errorOutput.contains(QString::fromLatin1(c.errorOutput))) << c.what;
        EXPECT_EQ(o.exitCode, c.exitCode) << c.what;
        EXPECT_LT(clock.elapsed(), 5000) << c.what;
        EXPECT_EQ(root.readFile(QStringLiteral("C/Sons/old.s48")), QByteArray("the old sound")) << c.what;
        EXPECT_EQ(folder(), (QStringList{QStringLiteral("old.s48"), QStringLiteral("src.wav")})) << c.what;
    }
}

TEST_F(Converter, ASuccessfulConversionReplacesTheTargetAndKeepsItsMode)
{
    sine(QStringLiteral("src.wav"), 0.2, 0.5);
    root.writeFile(QStringLiteral("C/Sons/old.s48"), QByteArray("the old sound"));
    QFile::setPermissions(host(QStringLiteral("old.s48")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const Outcome o = convert(request(QStringLiteral("src.wav"), QStringLiteral("old.s48")));
    ASSERT_TRUE(o.ok()) << o.reason.toStdString();
    EXPECT_TRUE(o.reason.isEmpty());
    const QFileInfo info(host(QStringLiteral("old.s48")));
    EXPECT_EQ(info.size() % 768, 0);
    EXPECT_GT(info.size(), 0);
    EXPECT_EQ(info.permissions() &
                  (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                   QFileDevice::ReadOther | QFileDevice::WriteGroup),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(folder(), (QStringList{QStringLiteral("old.s48"), QStringLiteral("src.wav")}));

    // Requests that never reach the converter.
    EXPECT_EQ(convert(request(QStringLiteral("missing.wav"), QStringLiteral("x.s48"))).end, End::NoSource);
    EXPECT_EQ(convert({logical(QStringLiteral("src.wav")), QStringLiteral("relative\\x.s48"), {}, {}}).end,
              End::BadRequest);
    EXPECT_EQ(convert({logical(QStringLiteral("src.wav")), QStringLiteral("C:\\Sons\\"), {}, {}}).end,
              End::BadRequest);
    EXPECT_EQ(convert({logical(QStringLiteral("src.wav")), QStringLiteral("C:\\Nowhere\\x.s48"), {}, {}}).end,
              End::NoFolder);
    EXPECT_EQ(folder(), (QStringList{QStringLiteral("old.s48"), QStringLiteral("src.wav")}));
}

TEST_F(Converter, TheSettingsConverterComesFirstAndMustWriteTheHouseFormat)
{
    const QString bin = root.hostPath(QStringLiteral("bin"));
    const QString other = root.hostPath(QStringLiteral("other"));
    QDir().mkpath(bin);
    QDir().mkpath(other);
    const QString asked = root.hostPath(QStringLiteral("asked.log"));
    // A converter that lists its encoders, with or without libtwolame, and notes each time it is asked.
    const auto converter = [&](const QString& path, bool twolame) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\necho asked >> '" + asked.toLocal8Bit() +
                "'\necho 'ffmpeg version 9.9-test Copyright' >&2\n"
                "echo ' A..... mp2                  MP2 (MPEG audio layer 2)'\n");
        if (twolame)
            f.write("echo ' A..... libtwolame           libtwolame MP2 (MPEG audio layer 2) (codec mp2)'\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    const auto timesAsked = [&] { return root.readFile(QStringLiteral("asked.log")).count("asked"); };
    converter(bin + QStringLiteral("/ffmpeg"), true);
    converter(other + QStringLiteral("/mine"), true);

    Options o;
    o.searchFolders = {root.hostPath(QStringLiteral("nothing")), bin};
    Located l = locate(o);
    EXPECT_EQ(l.path, bin + QStringLiteral("/ffmpeg"));
    EXPECT_EQ(l.version, QStringLiteral("9.9-test"));
    o.configuredConverter = other + QStringLiteral("/mine");
    EXPECT_EQ(locate(o).path, other + QStringLiteral("/mine"));
    EXPECT_EQ(timesAsked(), 2);
    // Asked once while the program stays the same.
    EXPECT_EQ(locate(o).path, other + QStringLiteral("/mine"));
    EXPECT_EQ(timesAsked(), 2);
    // Changed into one without libtwolame, it is asked again, passed over, then refused.
    converter(other + QStringLiteral("/mine"), false);
    EXPECT_EQ(locate(o).path, bin + QStringLiteral("/ffmpeg"));
    o.searchFolders = {};
    l = locate(o);
    EXPECT_FALSE(l.ok());
    EXPECT_TRUE(l.reason.contains(QStringLiteral("libtwolame"))) << l.reason.toStdString();
    // The real converter of this machine writes the house format.
    EXPECT_TRUE(locate().ok()) << locate().reason.toStdString();
}

} // namespace
} // namespace vl::converter
