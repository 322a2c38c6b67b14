#pragma once
#include <QString>
#include <cstdint>
#include <memory>

// A sound file opened for playing: its samples as 16-bit frames, its exact length and
// exact seeking. MPEG audio (the house format, MP2 and MP3) goes through libmpg123,
// PCM WAV through our own reader; any other format is refused with the control's
// "cannot load" code, so that the caller sends it to conversion.
namespace vl::audio {

enum class SoundKind { PcmWave = 1, Mpeg = 2 };

class Decoder {
public:
    virtual ~Decoder() = default;
    virtual SoundKind kind() const = 0;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0; // 1 or 2
    virtual int bitsPerSample() const = 0;
    // Length in frames; a house file's comes from its size, without reading it.
    virtual int64_t frames() const = 0;
    // Sets the next frame read; false beyond the end.
    virtual bool seek(int64_t frame) = 0;
    // Up to `frames` interleaved frames of channels() samples; 0 at the end.
    virtual int64_t read(int16_t* out, int64_t frames) = 0;
};

struct OpenedSound {
    std::unique_ptr<Decoder> decoder;
    int32_t code = 0; // 0, or the control's code: file not found, invalid file, cannot load
};

// Opens a host file by its content, whatever its extension.
OpenedSound openSound(const QString& hostPath);

// A house-format sound: MPEG-1 Layer II, 48 kHz, 256 kbit/s, fixed 768-byte frames of
// 1152 samples laid end to end from the first byte.
inline constexpr int kHouseFrameBytes = 768;
inline constexpr int kHouseFrameSamples = 1152;
inline constexpr int kHouseRate = 48000;
// True when the four bytes open a house-format frame.
bool isHouseFrameHeader(const unsigned char* h);

} // namespace vl::audio
