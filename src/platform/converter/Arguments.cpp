#include "platform/converter/Arguments.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vl::converter {

namespace {

// The numeric value of a text as the settings and the conversion orders hold them; a
// text that is not a number counts as 0.
double numberOf(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

int32_t wholeNumberOf(const QString& text)
{
    const double v = std::nearbyint(numberOf(text));
    return static_cast<int32_t>(std::clamp(v, double(std::numeric_limits<int32_t>::min()),
                                           double(std::numeric_limits<int32_t>::max())));
}

// A figure in a filter's options: plain decimal whatever the locale.
QString figure(double v, int decimals = 3)
{
    return QString::number(v, 'f', decimals);
}

void addIfSet(QStringList& args, const char* option, int32_t value, const char* suffix = "")
{
    if (value > 0)
        args << QString::fromLatin1(option) << QString::number(value) + QString::fromLatin1(suffix);
}

// Below one step of a 16-bit sample: only samples that are exactly zero.
constexpr double kDigitalSilenceDb = -91.0;
// A measure of the ends of the source is given to a hundredth of a second.
constexpr double kEndSlackS = 0.03;
// The adaptive mode's frame, and its window in frames (odd, as the filter wants it).
constexpr int kAdaptiveFrameMs = 500;

} // namespace

Parameters Parameters::fromTexts(const QString& formatCode, const QString& frequency, const QString& bitRate,
                                 const QString& channels, const QString& extra)
{
    return {wholeNumberOf(formatCode), wholeNumberOf(frequency), wholeNumberOf(bitRate),
            wholeNumberOf(channels), wholeNumberOf(extra)};
}

std::optional<Format> formatOfCode(int32_t code)
{
    switch (code) {
    case 0:
        return Format::House;
    case 1:
        return Format::Mp2;
    case 2:
        return Format::Mp3;
    case 3:
    case 6:
    case 7:
        return Format::Wav;
    case 4:
        return Format::Aiff;
    case 5:
        return Format::OggVorbis;
    default:
        return std::nullopt;
    }
}

std::optional<Encoding> encodingOf(const Parameters& p)
{
    const std::optional<Format> format = formatOfCode(p.formatCode);
    if (!format)
        return std::nullopt;
    const int32_t channels = p.channels == 0 ? 2 : p.channels;
    switch (*format) {
    case Format::House:
        return Encoding{Format::House, 48000, 256, 2};
    case Format::Mp2:
    case Format::Mp3:
        return Encoding{*format, p.frequency, p.bitRate, channels};
    case Format::Wav:
        // The bit rate is the bits per sample, always 16; the channels stay the source's.
        return Encoding{Format::Wav, p.frequency, 0, 0};
    case Format::Aiff:
        return Encoding{Format::Aiff, p.frequency, 0, channels};
    case Format::OggVorbis:
        // Managed bit rate; rate and channels stay the source's.
        return Encoding{Format::OggVorbis, 0, p.bitRate, 0};
    case Format::Wma:
        break;
    }
    return std::nullopt;
}

QStringList encoderArguments(const Encoding& e)
{
    QStringList a;
    const auto rateAndChannels = [&] {
        addIfSet(a, "-ar", e.frequency);
        addIfSet(a, "-ac", e.channels);
    };
    switch (e.format) {
    case Format::House:
        a << QStringLiteral("-c:a") << QStringLiteral("libtwolame") << QStringLiteral("-b:a")
          << QStringLiteral("256k") << QStringLiteral("-ar") << QStringLiteral("48000")
          << QStringLiteral("-ac") << QStringLiteral("2") << QStringLiteral("-energy_levels")
          << QStringLiteral("1") << QStringLiteral("-f") << QStringLiteral("mp2");
        break;
    case Format::Mp2:
        a << QStringLiteral("-c:a") << QStringLiteral("libtwolame");
        addIfSet(a, "-b:a", e.bitRate, "k");
        rateAndChannels();
        a << QStringLiteral("-energy_levels") << QStringLiteral("1") << QStringLiteral("-f")
          << QStringLiteral("mp2");
        break;
    case Format::Mp3:
        a << QStringLiteral("-c:a") << QStringLiteral("libmp3lame");
        addIfSet(a, "-b:a", e.bitRate, "k");
        rateAndChannels();
        a << QStringLiteral("-f") << QStringLiteral("mp3");
        break;
    case Format::Wav:
        // A plain 44-byte header: no list chunk with the encoder's name or tags.
        a << QStringLiteral("-c:a") << QStringLiteral("pcm_s16le");
        rateAndChannels();
        a << QStringLiteral("-fflags") << QStringLiteral("+bitexact") << QStringLiteral("-map_metadata")
          << QStringLiteral("-1") << QStringLiteral("-f") << QStringLiteral("wav");
        break;
    case Format::Aiff:
        a << QStringLiteral("-c:a") << QStringLiteral("pcm_s16be");
        rateAndChannels();
        a << QStringLiteral("-f") << QStringLiteral("aiff");
        break;
    case Format::OggVorbis:
        a << QStringLiteral("-c:a") << QStringLiteral("libvorbis");
        addIfSet(a, "-b:a", e.bitRate, "k");
        rateAndChannels();
        a << QStringLiteral("-f") << QStringLiteral("ogg");
        break;
    case Format::Wma:
        a << QStringLiteral("-c:a") << QStringLiteral("wmav2");
        addIfSet(a, "-b:a", e.bitRate, "k");
        rateAndChannels();
        a << QStringLiteral("-f") << QStringLiteral("asf");
        break;
    }
    return a;
}

bool isHouseSound(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("s48") || suffix == QLatin1String("aud");
}

QStringList inputArguments(const QString& hostSource)
{
    QStringList a;
    // The file is read where it lies, whatever its extension says.
    if (isHouseSound(hostSource))
        a << QStringLiteral("-f") << QStringLiteral("mp3");
    a << QStringLiteral("-i") << hostSource;
    return a;
}

bool Effects::needsMeasures() const
{
    return trim.active || (normalise.active && (normalise.mode == Normalisation::Peak ||
                                                normalise.mode == Normalisation::Average));
}

QString measuringFilters(const Effects& e)
{
    QStringList f;
    if (e.normalise.active &&
        (e.normalise.mode == Normalisation::Peak || e.normalise.mode == Normalisation::Average))
        f << QStringLiteral("volumedetect");
    if (e.normalise.active && e.normalise.mode == Normalisation::Average)
        f << QStringLiteral("ebur128=framelog=verbose"); // the summary only
    if (e.trim.active) {
        const double level = e.trim.digitalOnly ? kDigitalSilenceDb : numberOf(e.trim.levelDb);
        const double seconds = std::max(0.0, numberOf(e.trim.minimumMs)) / 1000.0;
        f << QStringLiteral("silencedetect=n=%1dB:d=%2").arg(figure(level, 1), figure(seconds));
    }
    return f.join(u',');
}

Measures parseMeasures(const QString& report)
{
    static const QRegularExpression peak(QStringLiteral(R"(max_volume:\s*(-?\d+(?:\.\d+)?)\s*dB)"));
    static const QRegularExpression loudness(QStringLiteral(R"(\bI:\s*(-?\d+(?:\.\d+)?)\s*LUFS)"));
    static const QRegularExpression silence(
        QStringLiteral(R"(silence_(start|end):\s*(-?\d+(?:\.\d+)?(?:e[-+]?\d+)?))"));
    static const QRegularExpression time(QStringLiteral(R"(\btime=(\d+):(\d+):(\d+(?:\.\d+)?))"));
    Measures m;
    if (const auto match = peak.match(report); match.hasMatch())
        m.peakDb = match.captured(1).toDouble();
    // The summary comes last, after any line of a frame.
    for (auto it = loudness.globalMatch(report); it.hasNext();)
        m.loudnessLufs = it.next().captured(1).toDouble();
    for (auto it = silence.globalMatch(report); it.hasNext();) {
        const auto match = it.next();
        const double at = match.captured(2).toDouble();
        if (match.captured(1) == QLatin1String("start"))
            m.silences.push_back({std::max(0.0, at), std::nullopt});
        else if (!m.silences.empty() && !m.silences.back().end)
            m.silences.back().end = at;
    }
    for (auto it = time.globalMatch(report); it.hasNext();) {
        const auto match = it.next();
        m.durationS = match.captured(1).toDouble() * 3600 + match.captured(2).toDouble() * 60 +
                      match.captured(3).toDouble();
    }
    return m;
}

QString effectFilters(const Effects& e, const Measures& m)
{
    QStringList f;
    if (e.trim.active && !m.silences.empty() && m.durationS) {
        const double length = *m.durationS;
        double from = 0;
        double to = length;
        const Measures::Silence& first = m.silences.front();
        if (e.trim.atStart && first.start <= kEndSlackS && first.end)
            from = *first.end;
        const Measures::Silence& last = m.silences.back();
        if (e.trim.atEnd && (!last.end || *last.end >= length - kEndSlackS))
            to = last.start;
        // A source that is silence from end to end is left whole: never an empty file.
        if (to - from > 0.001 && (from > 0 || to < length)) {
            QString trim = QStringLiteral("atrim=start=") + figure(from);
            if (to < length)
                trim += QStringLiteral(":end=") + figure(to);
            f << trim << QStringLiteral("asetpts=PTS-STARTPTS");
        }
    }
    if (e.normalise.active) {
        const double desired = e.normalise.desiredDb;
        const double maximum = numberOf(e.normalise.maximumGainDb);
        // A gain towards the desired level, never above the maximum, never into clipping.
        const auto towards = [&](std::optional<double> level) -> std::optional<double> {
            if (!level)
                return std::nullopt;
            double gain = std::min(desired - *level, maximum);
            if (m.peakDb)
                gain = std::min(gain, -*m.peakDb);
            return gain;
        };
        std::optional<double> gain;
        switch (e.normalise.mode) {
        case Normalisation::Peak:
            gain = towards(m.peakDb);
            break;
        case Normalisation::Average:
            gain = towards(m.loudnessLufs);
            break;
        case Normalisation::Fixed:
            gain = e.normalise.fixedDb;
            break;
        case Normalisation::Adaptive: {
            const double peak = std::clamp(std::pow(10.0, desired / 20.0), 0.0, 1.0);
            const double most = std::clamp(std::pow(10.0, maximum / 20.0), 1.0, 100.0);
            int frames = kAdaptiveWindowMs / kAdaptiveFrameMs;
            if (frames % 2 == 0)
                ++frames;
            f << QStringLiteral("dynaudnorm=f=%1:g=%2:p=%3:m=%4")
                     .arg(kAdaptiveFrameMs)
                     .arg(frames)
                     .arg(figure(peak), figure(most));
            break;
        }
        case Normalisation::None:
            break;
        }
        if (gain && std::abs(*gain) >= 0.005)
            f << QStringLiteral("volume=%1dB").arg(figure(*gain, 2));
    }
    return f.join(u',');
}

} // namespace vl::converter
