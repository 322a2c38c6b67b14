// The normalisation of the sounds of a list: each sound goes once more through the converter
// into its own path and format with the level effect of the settings, loses its level cue
// point on every station and is opened in the editor. Levels are measured by sox before
// and after; the formats are read back by ffprobe.
#include "ConvertSupport.h"

#include "core/FrmMsg.h"
#include "core/Lib_Public_Pointeur.h"
#include "core/forms/Grilles.h"
#include "platform/spread/Spread.h"

using namespace vl::sound;

namespace {

class Normalisation : public vl::test::Conversion {
protected:
    void SetUp() override
    {
        Conversion::SetUp();
        // Peaks brought to -1 dB, never raised by more than 24 dB.
        reglage("Effet_Normalisation", "Active", QStringLiteral("1"));
        reglage("Effet_Normalisation", "Nature", QStringLiteral("0"));
        reglage("Effet_Normalisation", "ValeurDesiree", QStringLiteral("-1"));
        reglage("Effet_Normalisation", "ValeurMax", QStringLiteral("24"));
    }
    // The song list's second sheet: code in column 1, sound file in column 8.
    static void liste(const QList<std::pair<QString, QString>>& lignes)
    {
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(0);
        if (g.SheetCount() < 2)
            g.setSheetCount(2);
        g.setSheet(2);
        g.setMaxCols(8);
        g.setMaxRows(int(lignes.size()));
        for (int r = 1; r <= lignes.size(); ++r) {
            g.SetText(1, r, lignes[r - 1].first);
            g.SetText(8, r, lignes[r - 1].second);
        }
        g.setSheet(1);
    }
    static float level(int16_t station, const QString& code)
    {
        float l = 0;
        vl::core::PtxChargerPointeurLevel(0, station, code, l);
        return l;
    }
};

TEST_F(Normalisation, TheSoundsOfTheSongListAreRaisedToTheDesiredPeakAndLoseTheirLevelCue)
{
    const QString s1 = QStringLiteral("C:\\Sons\\Musique\\00000911.wav");
    const QString s2 = QStringLiteral("C:\\Sons\\Musique\\00000912.wav");
    const QString s3 = QStringLiteral("C:\\Sons\\Musique\\00000913.s48");
    ton(s1, 22050, 1, 2, 0.1);
    mpeg(s3, 256, 1); // a tone at an eighth of full scale
    EXPECT_NEAR(amplitudeMax(s1), 0.1, 0.01);
    const double avant3 = amplitudeMax(s3);
    EXPECT_LT(avant3, 0.15);
    ecrire(QStringLiteral("C:\\Sons\\Musique\\00000911.gpx"), QByteArray(4096, '0'));
    for (const char* code : {"00000911", "00000913"})
        for (int16_t station = 1; station <= 3; ++station)
            vl::core::PtxSauvegarderPointeurLevel(0, station, QLatin1String(code), -6.0f);
    vl::core::PtxSauvegarderPointeur(0, 1, QStringLiteral("00000911"), 1, 1500, 0, 0, 0, 0);
    ASSERT_FLOAT_EQ(level(2, QStringLiteral("00000911")), -6.0f);
    liste({{QStringLiteral("00000911"), s1},
           {QStringLiteral("00000912"), s2},
           {QStringLiteral("00000913"), s3}});
    user_.expectMsgBox(QStringLiteral("Normalisation terminée."), vl::interaction::vbOK, {},
                       vl::interaction::vbInformation);

    NormalisationEnMasse(0, 0);

    // -1 dB is an amplitude of 0.891.
    EXPECT_NEAR(amplitudeMax(s1), 0.891, 0.02);
    EXPECT_NEAR(amplitudeMax(s3), 0.891, 0.05);
    // Each keeps its family: a 22050 Hz wave becomes 48000 Hz 16-bit stereo under its own name,
    // the house file stays MPEG at 48000 Hz and 256 kbit/s.
    const auto w = sonde(s1);
    EXPECT_EQ(w.value(QStringLiteral("codec_name")), QStringLiteral("pcm_s16le"));
    EXPECT_EQ(w.value(QStringLiteral("sample_rate")), QStringLiteral("48000"));
    EXPECT_EQ(w.value(QStringLiteral("channels")), QStringLiteral("2"));
    const auto m = sonde(s3);
    EXPECT_EQ(m.value(QStringLiteral("codec_name")), QStringLiteral("mp2"));
    EXPECT_EQ(m.value(QStringLiteral("bit_rate")), QStringLiteral("256000"));
    for (int16_t station = 1; station <= 3; ++station) {
        EXPECT_EQ(level(station, QStringLiteral("00000911")), 0.0f) << station;
        EXPECT_EQ(level(station, QStringLiteral("00000913")), 0.0f) << station;
    }
    int32_t debut = 0;
    int32_t rien = 0;
    vl::core::PtxChargerPointeur(0, 1, QStringLiteral("00000911"), 1, debut, rien);
    EXPECT_EQ(debut, 1500) << "cue points of other kinds stay";
    EXPECT_FALSE(QFileInfo::exists(hote(QStringLiteral("C:\\Sons\\Musique\\00000911.gpx"))));
    EXPECT_EQ(vl::core::FrmMsg::instance().LabelMsgInit().Caption(), QStringLiteral("00000913: 3/3"));
    EXPECT_EQ(libConvertState.FichierSonEditeur, s3) << "the editor shows the last sound normalised";
    EXPECT_EQ(QDir(hote(QStringLiteral("C:\\Sons\\Musique"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("00000911.wav"), QStringLiteral("00000913.s48")}))
        << "no working file stays beside the sounds";
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

// A sound whose conversion fails keeps its bytes and its level cue; the batch goes on.
TEST_F(Normalisation, ASoundThatCannotBeConvertedStaysAsItWas)
{
    const QString s1 = QStringLiteral("C:\\Sons\\Musique\\00000921.wav");
    const QString s2 = QStringLiteral("C:\\Sons\\Musique\\00000922.wav");
    ton(s1, 44100, 0.5, 2, 0.1);
    ton(s2, 44100, 0.5, 2, 0.1);
    vl::core::PtxSauvegarderPointeurLevel(0, 1, QStringLiteral("00000921"), -3.0f);
    // The first file is no wave at all; the second one converts.
    ecrire(s1, QByteArray("RIFF but nothing else"));
    liste({{QStringLiteral("00000921"), s1}, {QStringLiteral("00000922"), s2}});
    user_.expectMsgBox(QStringLiteral("Normalisation terminée."), vl::interaction::vbOK);
    NormalisationEnMasse(0, 0);
    EXPECT_EQ(octets(s1), QByteArray("RIFF but nothing else"));
    EXPECT_EQ(level(1, QStringLiteral("00000921")), -3.0f);
    EXPECT_TRUE(aLaTrace(QStringLiteral("Normalization: Unable to convert ") + s1)) << trace().toStdString();
    EXPECT_NEAR(amplitudeMax(s2), 0.891, 0.02);
    EXPECT_EQ(sonde(s2).value(QStringLiteral("sample_rate")), QStringLiteral("44100"));
}

// The campaigns' list: every rotation of every message of each listed campaign that has a
// sound; a message of no rotation counts as one.
TEST_F(Normalisation, TheMessagesOfTheListedCampaignsAreNormalisedRotationByRotation)
{
    using namespace vl::core;
    const struct {
        const char* numero;
        int16_t rotations;
    } messages[] = {{"05", 0}, {"06", 2}, {"07", 1}};
    for (const auto& m : messages) {
        RecordEnteteSpot& e = Current<6>();
        e.clear();
        e.campaignId() = QStringLiteral("777001");
        e.messageNumber() = QLatin1String(m.numero);
        e.rotationCount() = m.rotations;
        inserer(6, 1, QStringLiteral("777001") + QLatin1String(m.numero));
    }
    // Message 05 rotation 1, message 06 rotation 2; message 07's sound file is missing.
    const struct {
        const char* code;
        const char* cle;
    } sons[] = {{"PUB00051", "7770015111"}, {"PUB00062", "7770016211"}, {"PUB00071", "7770017111"}};
    for (const auto& s : sons) {
        RecordMagnetophone& r = Current<26>();
        r.clear();
        r.soundCode() = QLatin1String(s.code);
        r.natureLetter() = QStringLiteral("U");
        r.artistOrClientCode() = QLatin1String(s.cle);
        r.soundCode2() = QLatin1String(s.code);
        r.formatCode() = QStringLiteral("s48");
        r.durationMs() = 1000;
        inserer(26, 1, QLatin1String(s.code));
    }
    const QString s51 = QStringLiteral("C:\\Sons\\Pub\\PUB00051.s48");
    const QString s62 = QStringLiteral("C:\\Sons\\Pub\\PUB00062.s48");
    mpeg(s51, 256, 1);
    mpeg(s62, 256, 1);
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadPublicite(0);
    g.setMaxCols(1);
    g.setMaxRows(2);
    g.SetText(1, 1, QStringLiteral("777001"));
    g.SetText(1, 2, QStringLiteral("  "));
    user_.expectMsgBox(QStringLiteral("Normalisation terminée."), vl::interaction::vbOK);

    NormalisationEnMasse(1, 0);

    EXPECT_NEAR(amplitudeMax(s51), 0.891, 0.05);
    EXPECT_NEAR(amplitudeMax(s62), 0.891, 0.05);
    EXPECT_EQ(vl::core::FrmMsg::instance().LabelMsgInit().Caption(), QStringLiteral("777001: 1/2"));
    EXPECT_EQ(libConvertState.FichierSonEditeur, s62);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

// Only the songs' list and the campaigns' list are normalised; any other list ends at once,
// with the same closing message.
TEST_F(Normalisation, AnotherListNormalisesNothingButStillSaysItIsDone)
{
    const QString s1 = QStringLiteral("C:\\Sons\\Musique\\00000931.wav");
    ton(s1, 44100, 0.5, 2, 0.1);
    const QByteArray avant = octets(s1);
    liste({{QStringLiteral("00000931"), s1}});
    for (const auto& [type, onglet] : {std::pair{0, 2}, std::pair{1, 3}, std::pair{2, 0}}) {
        user_.expectMsgBox(QStringLiteral("Normalisation terminée."), vl::interaction::vbOK);
        NormalisationEnMasse(int16_t(type), int16_t(onglet));
        EXPECT_EQ(octets(s1), avant) << type << "/" << onglet;
    }
}

} // namespace
