#include "platform/converter/Arguments.h"

#include <gtest/gtest.h>

namespace vl::converter {
namespace {

QString joined(const QStringList& l)
{
    return l.join(u' ');
}

TEST(ConverterArguments, ConversionParametersMapToTheEncoderArguments)
{
    const struct {
        QStringList texts; // format code, frequency, bit rate, channels, extra
        const char* arguments;
    } cases[] = {
        // The house format whatever the other texts say, always with the level words.
        {{"0", "48000", "256", "0", "0"},
         "-c:a libtwolame -b:a 256k -ar 48000 -ac 2 -energy_levels 1 -f mp2"},
        {{"0", "44100", "128", "1", "9"},
         "-c:a libtwolame -b:a 256k -ar 48000 -ac 2 -energy_levels 1 -f mp2"},
        {{"1", "32000", "192", "1", "0"},
         "-c:a libtwolame -b:a 192k -ar 32000 -ac 1 -energy_levels 1 -f mp2"},
        // A channel count of 0 is stereo.
        {{"2", "44100", "192", "0", "3"}, "-c:a libmp3lame -b:a 192k -ar 44100 -ac 2 -f mp3"},
        // WAV: 16-bit, the rate of the frequency text, the source's channels, a bare header.
        {{"6", "48000", "16", "2", "0"},
         "-c:a pcm_s16le -ar 48000 -fflags +bitexact -map_metadata -1 -f wav"},
        {{"3", "44100", "16", "2", "0"},
         "-c:a pcm_s16le -ar 44100 -fflags +bitexact -map_metadata -1 -f wav"},
        {{"7", "22050", "16", "2", "0"},
         "-c:a pcm_s16le -ar 22050 -fflags +bitexact -map_metadata -1 -f wav"},
        {{"4", "44100", "16", "0", "0"}, "-c:a pcm_s16be -ar 44100 -ac 2 -f aiff"},
        {{"5", "44100", "100", "2", "0"}, "-c:a libvorbis -b:a 100k -f ogg"},
        // Texts are read as numbers, rounded half to even; a text that is no number is 0.
        {{" 2 ", "44100.4", "127.5", "abc", ""}, "-c:a libmp3lame -b:a 128k -ar 44100 -ac 2 -f mp3"},
        {{"2", "", "", "1", "0"}, "-c:a libmp3lame -ac 1 -f mp3"},
        {{"zz", "22050", "64", "1", "0"},
         "-c:a libtwolame -b:a 256k -ar 48000 -ac 2 -energy_levels 1 -f mp2"},
    };
    for (const auto& c : cases) {
        const auto p = Parameters::fromTexts(c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4]);
        const auto e = encodingOf(p);
        ASSERT_TRUE(e.has_value()) << joined(c.texts).toStdString();
        EXPECT_EQ(joined(encoderArguments(*e)), QString::fromLatin1(c.arguments))
            << joined(c.texts).toStdString();
    }
    // Codes outside the table name no format: nothing is converted.
    for (const char* code : {"8", "-1", "12"})
        EXPECT_FALSE(encodingOf(Parameters::fromTexts(QString::fromLatin1(code), "48000", "256", "2", "0")))
            << code;
    // Windows Media is asked for by its format, as the exports do.
    EXPECT_EQ(joined(encoderArguments({Format::Wma, 44100, 128, 2})),
              QStringLiteral("-c:a wmav2 -b:a 128k -ar 44100 -ac 2 -f asf"));
}

TEST(ConverterArguments, HouseSoundsAreReadAsMpegWhereTheyLie)
{
    EXPECT_EQ(joined(inputArguments(QStringLiteral("/s/ABC00012.S48"))),
              QStringLiteral("-f mp3 -i /s/ABC00012.S48"));
    EXPECT_EQ(joined(inputArguments(QStringLiteral("/s/pub.aud"))), QStringLiteral("-f mp3 -i /s/pub.aud"));
    EXPECT_EQ(joined(inputArguments(QStringLiteral("/s/a.s48.wav"))), QStringLiteral("-i /s/a.s48.wav"));
    EXPECT_EQ(joined(inputArguments(QStringLiteral("/s/a.mp2"))), QStringLiteral("-i /s/a.mp2"));
}

TEST(ConverterArguments, EffectsBecomeFiltersFromWhatTheMeasuringPassFound)
{
    using S = Measures::Silence;
    Effects trim;
    trim.trim.active = true;
    Effects trimEnd = trim;
    trimEnd.trim.atStart = false;
    auto norm = [](Normalisation mode, int desired, const char* maximum = "8", int fixed = 0) {
        Effects e;
        e.normalise = {true, mode, QString::fromLatin1(maximum), desired, fixed};
        return e;
    };
    Effects both = norm(Normalisation::Peak, -1);
    both.trim.active = true;
    const struct {
        const char* what;
        Effects effects;
        Measures measures;
        const char* filters;
    } cases[] = {
        {"silence at both ends",
         trim,
         {{}, {}, 4.0, {S{0, 0.5}, S{1.2, 1.9}, S{3.5, 4.0}}},
         "atrim=start=0.500:end=3.500,asetpts=PTS-STARTPTS"},
        {"a silence still running at the end",
         trim,
         {{}, {}, 4.0, {S{3.25, {}}}},
         "atrim=start=0.000:end=3.250,asetpts=PTS-STARTPTS"},
        {"the start kept when asked",
         trimEnd,
         {{}, {}, 4.0, {S{0, 0.5}, S{3.5, 4.0}}},
         "atrim=start=0.000:end=3.500,asetpts=PTS-STARTPTS"},
        {"silence only inside", trim, {{}, {}, 4.0, {S{1, 2}}}, ""},
        {"nothing but silence stays whole", trim, {{}, {}, 4.0, {S{0, 4.0}}}, ""},
        {"peak raised to the desired level",
         norm(Normalisation::Peak, -1),
         {-7.5, {}, 4.0, {}},
         "volume=6.50dB"},
        {"peak lowered", norm(Normalisation::Peak, -3), {-0.5, {}, 4.0, {}}, "volume=-2.50dB"},
        {"never above the maximum gain",
         norm(Normalisation::Peak, 0, "4"),
         {-20, {}, 4.0, {}},
         "volume=4.00dB"},
        {"a maximum that is no number allows no gain",
         norm(Normalisation::Peak, 0, "x"),
         {-20, {}, 4, {}},
         ""},
        {"average loudness, held below clipping",
         norm(Normalisation::Average, -9),
         {-2, -23, 4.0, {}},
         "volume=2.00dB"},
        {"average loudness", norm(Normalisation::Average, -16), {-6, -20, 4.0, {}}, "volume=4.00dB"},
        {"fixed gain", norm(Normalisation::Fixed, 0, "8", -6), {}, "volume=-6.00dB"},
        {"adaptive", norm(Normalisation::Adaptive, -6, "12"), {}, "dynaudnorm=f=500:g=13:p=0.501:m=3.981"},
        {"no mode chosen", norm(Normalisation::None, -6), {-20, -30, 4, {}}, ""},
        {"trim first, then the gain",
         both,
         {-7, {}, 2.0, {S{0, 0.25}}},
         "atrim=start=0.250,asetpts=PTS-STARTPTS,volume=6.00dB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(effectFilters(c.effects, c.measures), QString::fromLatin1(c.filters)) << c.what;

    // Only the measures an effect uses are taken.
    EXPECT_EQ(measuringFilters(trim), QStringLiteral("silencedetect=n=-50.0dB:d=0.100"));
    Effects digital = trim;
    digital.trim.digitalOnly = true;
    digital.trim.minimumMs = QStringLiteral("1500");
    EXPECT_EQ(measuringFilters(digital), QStringLiteral("silencedetect=n=-91.0dB:d=1.500"));
    EXPECT_EQ(measuringFilters(norm(Normalisation::Average, 0)),
              QStringLiteral("volumedetect,ebur128=framelog=verbose"));
    EXPECT_FALSE(norm(Normalisation::Adaptive, 0).needsMeasures());
    EXPECT_FALSE(norm(Normalisation::Fixed, 0).needsMeasures());
    EXPECT_TRUE(norm(Normalisation::Peak, 0).needsMeasures());
}

} // namespace
} // namespace vl::converter
