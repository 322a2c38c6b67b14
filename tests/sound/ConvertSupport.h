#pragma once
// The conversion tests' library: the fixture library with the conversion output's player
// control started on silent outputs, the base's log folder, the workstation's settings file,
// and sound files made by the real tools; what the converter writes is read back by
// ffprobe, soxi, mpg123 and sox.
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Settings.h"
#include "platform/audio/AudioEngine.h"
#include "platform/converter/Converter.h"
#include "sound/conversion/Lib_Convert.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/preecoute/Lib_PreEcoute.h"
#include "support/Bibliotheque.h"
#include "support/QStringPrinter.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace vl::test {

class Conversion : public Bibliotheque {
protected:
    void SetUp() override
    {
        Bibliotheque::SetUp();
        using namespace vl::core;
        PbTBase[0].DossierLog = QStringLiteral("C:\\Velmora\\Log\\");
        PbSDossierSettings = QStringLiteral("C:\\Velmora\\Settings\\VL3_Library\\");
        PbSDossierProgramme = QStringLiteral("C:\\Velmora\\Programme\\");
        QDir().mkpath(vl::paths::toHost(PbSDossierSettings));
        ListeLogTemp().clear();
        vl::audio::engine().setSinkFactory(vl::audio::nullSinks());
        ASSERT_EQ(vl::sound::Amp3dj1(1).InitDJSystem(4, 0, {0, 0, 0, 0}), 4);
        vl::sound::PbLNaturePipeOut[1] = vl::sound::kNatureDirectX;
        ASSERT_TRUE(vl::converter::locate().ok()) << "ffmpeg with libtwolame must be installed";
    }
    void TearDown() override
    {
        vl::audio::engine().closeAll();
        vl::audio::engine().setSinkFactory({});
        Bibliotheque::TearDown();
    }

    static QString hote(const QString& logique) { return vl::paths::toHost(logique); }

    // Runs a tool, answers what it wrote on both outputs; fails the test on a bad exit.
    static QString outil(const QString& programme, const QStringList& arguments, bool doitReussir = true)
    {
        QProcess p;
        p.start(programme, arguments);
        EXPECT_TRUE(p.waitForFinished(60000)) << programme.toStdString();
        const QString sortie = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
        if (doitReussir) {
            EXPECT_EQ(p.exitCode(), 0) << programme.toStdString() << " " << sortie.toStdString();
        }
        return sortie;
    }

    // A stereo tone of `secondes` at `frequence` Hz, 16 bits, `canaux` channels, at the
    // amplitude given, written by sox.
    void ton(const QString& logique, int frequence, double secondes = 2, int canaux = 2,
             double amplitude = 0.5) const
    {
        QDir().mkpath(QFileInfo(hote(logique)).absolutePath());
        outil(QStringLiteral("sox"),
              {QStringLiteral("-n"), QStringLiteral("-r"), QString::number(frequence), QStringLiteral("-c"),
               QString::number(canaux), QStringLiteral("-b"), QStringLiteral("16"), hote(logique),
               QStringLiteral("synth"), QString::number(secondes), QStringLiteral("sine"),
               QStringLiteral("440"), QStringLiteral("vol"), QString::number(amplitude)});
    }
    // A house-format file written by ffmpeg itself: MPEG-1 Layer II, 48 kHz, `kbits`, stereo.
    void mpeg(const QString& logique, int kbits = 256, double secondes = 2) const
    {
        QDir().mkpath(QFileInfo(hote(logique)).absolutePath());
        outil(QStringLiteral("ffmpeg"),
              {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
               QStringLiteral("lavfi"), QStringLiteral("-i"),
               QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(secondes),
               QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-c:a"),
               QStringLiteral("libtwolame"), QStringLiteral("-b:a"), QStringLiteral("%1k").arg(kbits),
               QStringLiteral("-f"), QStringLiteral("mp2"), hote(logique)});
    }

    // What ffprobe says of the first audio stream: codec_name, sample_rate, channels,
    // bits_per_sample, bit_rate.
    static QMap<QString, QString> sonde(const QString& logique)
    {
        QStringList args{QStringLiteral("-v"),
                         QStringLiteral("error"),
                         QStringLiteral("-select_streams"),
                         QStringLiteral("a:0"),
                         QStringLiteral("-show_entries"),
                         QStringLiteral("stream=codec_name,sample_rate,channels,bits_per_sample,bit_rate"),
                         QStringLiteral("-of"),
                         QStringLiteral("default=nw=1")};
        // The house extension says nothing to ffprobe: it is told the stream is MPEG audio.
        if (logique.endsWith(QLatin1String(".s48"), Qt::CaseInsensitive))
            args << QStringLiteral("-f") << QStringLiteral("mp3");
        args << hote(logique);
        QMap<QString, QString> m;
        for (const QString& l : outil(QStringLiteral("ffprobe"), args).split(QLatin1Char('\n'))) {
            const int egal = l.indexOf(QLatin1Char('='));
            if (egal > 0)
                m[l.left(egal)] = l.mid(egal + 1).trimmed();
        }
        return m;
    }
    // The maximum amplitude that sox measures (0 to 1).
    static double amplitudeMax(const QString& logique)
    {
        QString fichier = hote(logique);
        QTemporaryDir decode;
        // sox reads no MPEG here: mpg123 decodes it first.
        if (!logique.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
            const QString wav = decode.path() + QStringLiteral("/decode.wav");
            outil(QStringLiteral("mpg123"), {QStringLiteral("-q"), QStringLiteral("-w"), wav, fichier});
            fichier = wav;
        }
        const QString s =
            outil(QStringLiteral("sox"), {fichier, QStringLiteral("-n"), QStringLiteral("stat")});
        static const QRegularExpression re(QStringLiteral(R"(Maximum amplitude:\s*([-0-9.]+))"));
        const auto m = re.match(s);
        EXPECT_TRUE(m.hasMatch()) << s.toStdString();
        return m.captured(1).toDouble();
    }
    QByteArray octets(const QString& logique) const
    {
        QFile f(hote(logique));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void reglage(const char* section, const char* cle, const QString& valeur)
    {
        using namespace vl::core;
        ASSERT_TRUE(
            EcritureIni(NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library")),
                        QLatin1String(section), QLatin1String(cle), valeur));
    }
    static bool aLaTrace(const QString& texte)
    {
        const QStringList t = vl::core::ListeLogTemp();
        return std::any_of(t.begin(), t.end(), [&](const QString& l) { return l.contains(texte); });
    }
    static QString trace() { return vl::core::ListeLogTemp().join(QLatin1Char('\n')); }

    // A sound-data record of station 1 with a format code.
    void son(const QString& code, const QString& format)
    {
        vl::core::RecordMagnetophone& r = vl::core::Current<26>();
        r.clear();
        r.soundCode() = code;
        r.formatCode() = format;
        r.durationMs() = 1000;
        inserer(26, 1, code);
    }
    static void typeSon(int coche)
    {
        auto& f = vl::mainwindow::Frm_Main::instance();
        for (int i = 0; i < 4; ++i)
            f.Mnu(QStringLiteral("MnuTypeSon"), i).setChecked(i == coche);
    }

    // Replaces PATH for the test's life.
    class Chemin {
    public:
        explicit Chemin(const QString& dossiers) : ancien_(qgetenv("PATH"))
        {
            qputenv("PATH", dossiers.toLocal8Bit());
        }
        ~Chemin() { qputenv("PATH", ancien_); }

    private:
        QByteArray ancien_;
    };
};

} // namespace vl::test
