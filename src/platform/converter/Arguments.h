#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// What the outside converter (ffmpeg) is asked to do, as argument lists: the target
// formats of the program's conversion parameters, the reading of a source, and the
// effects (silence trimming, volume normalisation) with the measures they need first.
// Pure functions: nothing here starts a process or touches a file.
namespace vl::converter {

// Target formats. The house format is MPEG-1 Layer II at 48 kHz, 256 kbit/s, stereo,
// with the two level words libtwolame writes at the end of each frame; ffmpeg's own MP2
// encoder does not write them, so only libtwolame is ever used for MP2.
enum class Format { House, Mp2, Mp3, Wav, Aiff, OggVorbis, Wma };

// The five texts that describe every conversion (format code, frequency in Hz, bit rate
// in kbit/s or bits per sample, channels, extra encoder setting), read as whole numbers:
// the text's numeric value, rounded half to even; a text that is not a number is 0.
struct Parameters {
    int32_t formatCode = 0;
    int32_t frequency = 0;
    int32_t bitRate = 0;
    int32_t channels = 0;
    int32_t extra = 0;

    static Parameters fromTexts(const QString& formatCode, const QString& frequency, const QString& bitRate,
                                const QString& channels, const QString& extra);
};

// The format of a format code: 0 house, 1 MP2, 2 MP3, 3, 6 and 7 WAV (the frequency says
// the rate), 4 AIFF, 5 Ogg Vorbis. Nothing for any other code.
std::optional<Format> formatOfCode(int32_t code);

// One output: its format and the values the format takes (0: the source's own).
struct Encoding {
    Format format = Format::House;
    int32_t frequency = 0;
    int32_t bitRate = 0;
    int32_t channels = 0;
};

// The encoding the parameters ask for; nothing when the format code names no format.
// The extra setting has no use here; a channel count of 0 means stereo.
std::optional<Encoding> encodingOf(const Parameters& parameters);

// The encoder and muxer arguments of an encoding, placed just before the output file.
QStringList encoderArguments(const Encoding& encoding);

// A house sound (".s48", ".aud", in any letter case): MPEG frames without a header,
// which the converter reads when told they are MPEG audio.
bool isHouseSound(const QString& path);

// The arguments that open a source (a host path): "-i" and the path, preceded by
// "-f mp3" for a house sound.
QStringList inputArguments(const QString& hostSource);

// Silence trimming: silence is digital silence only, or any level below a number of dB,
// lasting at least a number of milliseconds; the texts are read as the settings page
// stores them.
struct SilenceTrim {
    bool active = false;
    bool atStart = true;
    bool atEnd = true;
    bool digitalOnly = false;
    QString levelDb = QStringLiteral("-50");
    QString minimumMs = QStringLiteral("100");
};

enum class Normalisation {
    None,     // no mode chosen: nothing is changed
    Peak,     // the highest peak brought to the desired level
    Average,  // the integrated loudness brought to the desired level
    Adaptive, // quiet passages raised, loud ones held (dynamic normalisation)
    Fixed,    // a fixed gain
};

struct VolumeNormalise {
    bool active = false;
    Normalisation mode = Normalisation::None;
    QString maximumGainDb = QStringLiteral("8"); // never amplified by more than this
    int32_t desiredDb = 0;
    int32_t fixedDb = 0;
};

struct Effects {
    SilenceTrim trim;
    VolumeNormalise normalise;

    // True when the source must be measured before it is converted.
    bool needsMeasures() const;
};

// The milliseconds over which the adaptive mode evens the level out.
inline constexpr int32_t kAdaptiveWindowMs = 6000;

// The filter chain of the measuring pass (volume, loudness, silences); empty when the
// effects need no measure.
QString measuringFilters(const Effects& effects);

// What the measuring pass found, read from the converter's report.
struct Measures {
    std::optional<double> peakDb;       // highest sample, dBFS
    std::optional<double> loudnessLufs; // integrated loudness
    std::optional<double> durationS;    // length of the decoded source
    struct Silence {
        double start = 0;
        std::optional<double> end; // none: the silence runs to the end
    };
    std::vector<Silence> silences;
};

Measures parseMeasures(const QString& report);

// The filter chain that applies the effects, given the measures; empty when the
// effects change nothing.
QString effectFilters(const Effects& effects, const Measures& measures);

} // namespace vl::converter
