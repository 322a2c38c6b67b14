// The converter driver with the real converter: every norm written from a wave file and
// from the house format and read back by ffprobe, soxi and mpg123; every failure fails,
// says why in the error file and leaves the old target as it was.
#include "ConvertSupport.h"

#include <QElapsedTimer>
#include <QFile>

using namespace vl::sound;

namespace {

class ConversionSon : public vl::test::Conversion {
protected:
    // A converter of our own in a folder that is all of PATH: it lists the house encoder
    // when asked, and does what `corps` says for a conversion.
    QString faux(const QString& corps)
    {
        const QString f = dossier_.path() + QStringLiteral("/ffmpeg");
        QFile s(f);
        EXPECT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
        s.write(("#!/bin/sh\nif [ \"$1\" = -encoders ]; then\n"
                 "  echo ' A..... libtwolame           libtwolame MP2 (MPEG audio layer 2)'; exit 0\nfi\n" +
                 corps + "\n")
                    .toUtf8());
        s.close();
        s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return dossier_.path();
    }
    QTemporaryDir dossier_;
};

TEST_F(ConversionSon, EveryNormIsWrittenFromWaveAndFromTheHouseFormat)
{
    ton(QStringLiteral("C:\\Sons\\Test\\source.wav"), 44100, 1.5);
    mpeg(QStringLiteral("C:\\Sons\\Test\\source.s48"), 256, 1.5);
    const struct {
        ParametresSon p;
        const char* ext;
        const char* codec;
        const char* rate;
    } normes[] = {
        {{"0", "48000", "256", "0", "0"}, ".s48", "mp2", "48000"},
        {{"6", "48000", "16", "2", "0"}, ".wav", "pcm_s16le", "48000"},
        {{"3", "44100", "16", "2", "0"}, ".wav", "pcm_s16le", "44100"},
        {{"7", "32000", "16", "2", "0"}, ".wav", "pcm_s16le", "32000"},
    };
    for (const char* source : {"source.wav", "source.s48"}) {
        for (const auto& n : normes) {
            const QString cible = QStringLiteral("C:\\Sons\\Sortie\\%1_%2%3")
                                      .arg(QLatin1String(source).mid(7, 3), n.p[0], QLatin1String(n.ext));
            QDir().mkpath(QFileInfo(hote(cible)).absolutePath());
            ASSERT_TRUE(ConvertSon(QStringLiteral("C:\\Sons\\Test\\") + QLatin1String(source), cible, n.p[0],
                                   n.p[1], n.p[2], n.p[3], n.p[4], true))
                << source << " " << n.ext << " " << PbSConvertErreur.toStdString();
            const auto s = sonde(cible);
            EXPECT_EQ(s.value(QStringLiteral("codec_name")), QLatin1String(n.codec)) << cible.toStdString();
            EXPECT_EQ(s.value(QStringLiteral("sample_rate")), QLatin1String(n.rate)) << cible.toStdString();
            EXPECT_EQ(s.value(QStringLiteral("channels")), QStringLiteral("2")) << cible.toStdString();
            if (n.p[0] == QLatin1String("0")) {
                EXPECT_EQ(s.value(QStringLiteral("bit_rate")), QStringLiteral("256000"));
                // Fixed 768-byte frames, decoded whole by mpg123.
                EXPECT_EQ(QFileInfo(hote(cible)).size() % 768, 0);
                outil(QStringLiteral("mpg123"), {QStringLiteral("-q"), QStringLiteral("-t"), hote(cible)});
            } else {
                EXPECT_EQ(s.value(QStringLiteral("bits_per_sample")), QStringLiteral("16"));
                EXPECT_EQ(outil(QStringLiteral("soxi"), {QStringLiteral("-r"), hote(cible)}).trimmed(),
                          QLatin1String(n.rate));
            }
            EXPECT_FALSE(QFileInfo::exists(hote(FichierErreurConvert(cible))));
        }
    }
    // Nothing is left beside the sources or the targets but the files asked for.
    EXPECT_EQ(QDir(hote(QStringLiteral("C:\\Sons\\Test"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("source.s48"), QStringLiteral("source.wav")}));
    EXPECT_EQ(QDir(hote(QStringLiteral("C:\\Sons\\Sortie"))).entryList(QDir::Files | QDir::Hidden).size(), 8);
    EXPECT_TRUE(aLaTrace(QStringLiteral("Convert: C:\\Sons\\Test\\source.s48 to C:\\Sons\\Sortie\\")));
    EXPECT_TRUE(aLaTrace(QStringLiteral(" -convert_to=\"mp2\" -s=\"48000\" -b=\"256\" -c=\"2\"")))
        << trace().toStdString();
    EXPECT_FALSE(PbBConvertEnCours);
}

// Each failure answers False, leaves the old target untouched, says why in the error file
// and in PbSConvertErreur, and a later success of the same target is not mistaken for one.
TEST_F(ConversionSon, NoFailureReportsSuccessAndTheOldTargetStays)
{
    ton(QStringLiteral("C:\\Sons\\Test\\bon.wav"), 48000, 0.5);
    ecrire(QStringLiteral("C:\\Sons\\Test\\vide.wav"), QByteArray());
    const QString cible = QStringLiteral("C:\\Sons\\Sortie\\CIBLE001.s48");
    const QByteArray ancien = QByteArray("ancien son ") + QByteArray(2000, 'x');
    const QString erreur = QStringLiteral("C:\\Velmora\\Log\\CIBLE001_Err_Convert.Log");
    const QString maison = QStringLiteral("0");

    struct Cas {
        const char* nom;
        QString source;
        QString format;
        std::function<void()> prepare;
        const char* raison;
    };
    std::unique_ptr<Chemin> chemin;
    const Cas cas[] = {
        {"missing source",
         QStringLiteral("C:\\Sons\\Test\\absent.wav"),
         maison,
         {},
         "Fichier source introuvable"},
        {"unknown format",
         QStringLiteral("C:\\Sons\\Test\\bon.wav"),
         QStringLiteral("9"),
         {},
         "Format de conversion inconnu: 9"},
        {"letters in a threshold", QStringLiteral("C:\\Sons\\Test\\bon.wav"), maison,
         [] {
             reglage("Effet_Cut", "Active", QStringLiteral("1"));
             reglage("Effet_Cut", "SeuildB", QStringLiteral("-5O"));
         },
         "seuil du silence"},
        {"empty source", QStringLiteral("C:\\Sons\\Test\\vide.wav"), maison, {}, "Le convertisseur a échoué"},
        {"converter that fails", QStringLiteral("C:\\Sons\\Test\\bon.wav"), maison,
         [&] {
             chemin = std::make_unique<Chemin>(
                 faux("echo 'Invalid data found when processing input' >&2; exit 1"));
         },
         "Invalid data found when processing input"},
        {"converter that crashes", QStringLiteral("C:\\Sons\\Test\\bon.wav"), maison,
         [&] { chemin = std::make_unique<Chemin>(faux("kill -SEGV $$")); }, "s'est arrêté brutalement"},
        {"converter that writes nothing", QStringLiteral("C:\\Sons\\Test\\bon.wav"), maison,
         [&] { chemin = std::make_unique<Chemin>(faux("exit 0")); }, "n'a rien écrit"},
        {"no converter", QStringLiteral("C:\\Sons\\Test\\bon.wav"), maison,
         [&] {
             QFile::remove(dossier_.path() + QStringLiteral("/ffmpeg"));
             chemin = std::make_unique<Chemin>(dossier_.path());
             user_.expectMsgBox(
                 QStringLiteral("dBPowerAmp n'est pas installé sur ce poste. Le Converter ne peut "
                                "fonctionner."),
                 vl::interaction::vbOK, {}, vl::interaction::vbCritical);
         },
         "dBPowerAmp n'est pas installé sur ce poste"},
        {"program quitting", QStringLiteral("C:\\Sons\\Test\\bon.wav"), maison,
         [] { vl::core::PbBFermetureEnCours = true; }, "le programme se ferme"},
    };
    for (const Cas& c : cas) {
        ecrire(cible, ancien);
        PbSConvertErreur = QStringLiteral("raison d'avant");
        if (c.prepare)
            c.prepare();
        EXPECT_FALSE(ConvertSon(c.source, cible, c.format, QStringLiteral("48000"), QStringLiteral("256"),
                                QStringLiteral("0"), QStringLiteral("0"), true))
            << c.nom;
        EXPECT_EQ(octets(cible), ancien) << c.nom;
        EXPECT_TRUE(PbSConvertErreur.contains(QString::fromUtf8(c.raison)))
            << c.nom << ": " << PbSConvertErreur.toStdString();
        EXPECT_TRUE(vl::text::fromCp1252(octets(erreur)).contains(QString::fromUtf8(c.raison))) << c.nom;
        // The trace is closed while the program quits.
        EXPECT_EQ(aLaTrace(QStringLiteral("Err: Convert: ") + PbSConvertErreur),
                  !vl::core::PbBFermetureEnCours)
            << c.nom;
        EXPECT_FALSE(PbBConvertEnCours) << c.nom;
        EXPECT_EQ(QDir(hote(QStringLiteral("C:\\Sons\\Sortie"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("CIBLE001.s48")})
            << c.nom << ": no working file is left";
        chemin.reset();
        vl::core::PbBFermetureEnCours = false;
        reglage("Effet_Cut", "Active", QStringLiteral("0"));
    }
    EXPECT_TRUE(aLaTrace(QStringLiteral("Err: Convert (V13/V14): Invalid data found when processing input")));

    // The error file of the last failure does not make the next conversion a failure.
    ASSERT_TRUE(QFileInfo::exists(hote(erreur)));
    EXPECT_TRUE(ConvertSon(QStringLiteral("C:\\Sons\\Test\\bon.wav"), cible, maison, QStringLiteral("48000"),
                           QStringLiteral("256"), QStringLiteral("0"), QStringLiteral("0"), true))
        << PbSConvertErreur.toStdString();
    EXPECT_FALSE(QFileInfo::exists(hote(erreur)));
    EXPECT_EQ(sonde(cible).value(QStringLiteral("codec_name")), QStringLiteral("mp2"));

    // An error file that cannot be written does not turn a failure into a success.
    ecrire(QStringLiteral("C:\\Velmora\\Fichier"), QByteArray("pas un dossier"));
    vl::core::PbTBase[0].DossierLog = QStringLiteral("C:\\Velmora\\Fichier\\Log\\");
    EXPECT_FALSE(ConvertSon(QStringLiteral("C:\\Sons\\Test\\absent.wav"), cible, maison,
                            QStringLiteral("48000"), QStringLiteral("256"), QStringLiteral("0"),
                            QStringLiteral("0"), true));
    EXPECT_EQ(PbSConvertErreur, QStringLiteral("Fichier source introuvable: C:\\Sons\\Test\\absent.wav"));
    vl::core::reportedErrors().clear();

    // A folder has no file name: nothing is converted and the folder stays.
    for (const char* dossier : {"C:\\Sons\\Sortie\\", "C:\\Sons\\Sortie"}) {
        PbSConvertErreur.clear();
        EXPECT_FALSE(ConvertSon(QStringLiteral("C:\\Sons\\Test\\bon.wav"), QLatin1String(dossier), maison,
                                QStringLiteral("48000"), QStringLiteral("256"), QStringLiteral("0"),
                                QStringLiteral("0"), true));
        EXPECT_EQ(PbSConvertErreur, QStringLiteral("Pas de nom de fichier cible"));
        EXPECT_TRUE(QFileInfo(hote(QStringLiteral("C:\\Sons\\Sortie"))).isDir());
    }
    EXPECT_FALSE(vl::core::PbBFrmMsgCharge) << "the wait window shown by the call is hidden again";
}

// While the converter works the program's events go on; a quit decided meanwhile stops the
// converter, and the conversion is a failure that says so.
TEST_F(ConversionSon, AConverterCutShortByQuittingIsAFailure)
{
    ton(QStringLiteral("C:\\Sons\\Test\\bon.wav"), 48000, 0.5);
    const QString cible = QStringLiteral("C:\\Sons\\Sortie\\CIBLE002.s48");
    ecrire(cible, QByteArray("ancien son"));
    Chemin chemin(faux("exec /bin/sleep 30"));
    int attentes = 0;
    clock_.onYield = [&] {
        if (++attentes == 5)
            vl::core::PbBFermetureEnCours = true;
    };
    QElapsedTimer duree;
    duree.start();
    EXPECT_FALSE(ConvertSon(QStringLiteral("C:\\Sons\\Test\\bon.wav"), cible, QStringLiteral("0"),
                            QStringLiteral("48000"), QStringLiteral("256"), QStringLiteral("0"),
                            QStringLiteral("0"), true));
    clock_.onYield = nullptr;
    EXPECT_LT(duree.elapsed(), 10000);
    EXPECT_GE(attentes, 5);
    EXPECT_EQ(PbSConvertErreur, QStringLiteral("Conversion interrompue: le programme se ferme"));
    EXPECT_EQ(octets(cible), QByteArray("ancien son"));
    EXPECT_TRUE(vl::text::fromCp1252(octets(QStringLiteral("C:\\Velmora\\Log\\CIBLE002_Err_Convert.Log")))
                    .startsWith(QStringLiteral("Conversion interrompue: le programme se ferme")));
    vl::core::PbBFermetureEnCours = false;
}

// A wave target that exists is no longer deleted before the conversion: players reading it
// keep the old sound until the new one replaces it whole.
TEST_F(ConversionSon, AWaveTargetIsReplacedWholeNotDeletedFirst)
{
    ton(QStringLiteral("C:\\Sons\\Test\\nouveau.wav"), 44100, 0.5);
    ton(QStringLiteral("C:\\Sons\\Musique\\00000901.wav"), 48000, 1);
    QFile ouvert(hote(QStringLiteral("C:\\Sons\\Musique\\00000901.wav")));
    ASSERT_TRUE(ouvert.open(QIODevice::ReadOnly));
    const qint64 taille = ouvert.size();
    const QByteArray lu = ouvert.read(44);
    EXPECT_TRUE(ConvertSon(QStringLiteral("C:\\Sons\\Test\\nouveau.wav"),
                           QStringLiteral("C:\\Sons\\Musique\\00000901.wav"), QStringLiteral("3"),
                           QStringLiteral("44100"), QStringLiteral("16"), QStringLiteral("2"),
                           QStringLiteral("0"), true));
    // The reader that had the old file open still reads the old sound to its end.
    EXPECT_EQ(ouvert.readAll().size(), taille - 44);
    EXPECT_EQ(outil(QStringLiteral("soxi"),
                    {QStringLiteral("-r"), hote(QStringLiteral("C:\\Sons\\Musique\\00000901.wav"))})
                  .trimmed(),
              QStringLiteral("44100"));
    EXPECT_TRUE(aLaTrace(QStringLiteral("Convert: Target file found: C:\\Sons\\Musique\\00000901.wav")));
    EXPECT_EQ(lu.left(4), QByteArray("RIFF"));
}

// A part to paste of the sound's own format is pasted as it is; another one is converted to
// the sound's format under a name of its own.
TEST_F(ConversionSon, APartOfAnotherFormatIsConvertedToTheSoundsFormat)
{
    ton(QStringLiteral("C:\\Sons\\Test\\son22.wav"), 22050, 0.5);
    ton(QStringLiteral("C:\\Sons\\Test\\partie48.wav"), 48000, 0.5);
    ton(QStringLiteral("C:\\Sons\\Test\\partie44.wav"), 44100, 0.5);
    mpeg(QStringLiteral("C:\\Sons\\Test\\maison.s48"), 256, 0.5);
    // A wave sound at 22050 Hz is described as 48000 Hz: a 48000 Hz part matches it.
    EXPECT_EQ(CompareFichiersSon(QStringLiteral("C:\\Sons\\Test\\son22.wav"),
                                 QStringLiteral("C:\\Sons\\Test\\partie48.wav")),
              QStringLiteral("C:\\Sons\\Test\\partie48.wav"));
    const QString a = CompareFichiersSon(QStringLiteral("C:\\Sons\\Test\\maison.s48"),
                                         QStringLiteral("C:\\Sons\\Test\\partie44.wav"));
    const QString b = CompareFichiersSon(QStringLiteral("C:\\Sons\\Test\\maison.s48"),
                                         QStringLiteral("C:\\Sons\\Test\\partie44.wav"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("C:\\Velmora\\Programme\\Local\\VL3_Library\\20261216_090503")))
        << a.toStdString();
    EXPECT_TRUE(a.endsWith(QStringLiteral(".mp2")));
    EXPECT_NE(a, b) << "two pastes in one second get two files";
    for (const QString& f : {a, b}) {
        const auto s = sonde(f);
        EXPECT_EQ(s.value(QStringLiteral("codec_name")), QStringLiteral("mp2"));
        EXPECT_EQ(s.value(QStringLiteral("sample_rate")), QStringLiteral("48000"));
        EXPECT_EQ(s.value(QStringLiteral("bit_rate")), QStringLiteral("256000"));
    }
    const QString c = CompareFichiersSon(QStringLiteral("C:\\Sons\\Test\\son22.wav"),
                                         QStringLiteral("C:\\Sons\\Test\\maison.s48"));
    EXPECT_TRUE(c.endsWith(QStringLiteral(".wav")));
    EXPECT_EQ(sonde(c).value(QStringLiteral("codec_name")), QStringLiteral("pcm_s16le"));
    EXPECT_EQ(sonde(c).value(QStringLiteral("sample_rate")), QStringLiteral("48000"));
}

} // namespace
