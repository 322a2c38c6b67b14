#pragma once
#include <QFile>
#include <QString>
#include <cstdint>
#include <vector>

// WAV files as the players, the simple editor and the recorder meet them: 8- and 16-bit
// PCM in up to eight channels, in a RIFF file whose chunks are walked one by one. Files from the
// field are not always tidy: an odd-sized chunk without its pad byte, a data chunk that
// claims more than the file holds (a recording cut short), a "fmt " chunk in the
// extensible form, chunks in any order. All of these read.
namespace vl::audio {

struct WavFormat {
    int formatTag = 0; // 1 PCM, 3 float...; for the extensible form, the tag of its sub-format
    bool extensible = false;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0; // bytes from one frame to the next
    int bitsPerSample = 0;
};

class WavReader {
public:
    enum class Status {
        Ok,
        NotFound,    // no such file, or it cannot be opened
        Empty,       // zero bytes
        NotWav,      // not a RIFF/WAVE file
        Unsupported, // a WAV file, but not 8/16-bit PCM in one or two channels
        Damaged,     // a RIFF/WAVE file without a usable "fmt " or "data" chunk
    };

    Status open(const QString& hostPath);
    void close();

    const WavFormat& format() const { return format_; }
    // Whole frames in the data chunk, as far as the file really holds them.
    int64_t frameCount() const { return frames_; }
    int64_t position() const { return position_; }
    bool seek(int64_t frame);
    // Up to `frames` frames as interleaved 16-bit samples, format().channels per frame;
    // 8-bit samples are centred and scaled to 16 bits. Answers the frames read.
    int64_t read(int16_t* out, int64_t frames);

private:
    QFile file_;
    WavFormat format_;
    int64_t dataOffset_ = 0;
    int64_t frames_ = 0;
    int64_t position_ = 0;
    std::vector<char> bytes_;
};

// Writes 16-bit PCM as a canonical WAV file: the 44-byte header ("RIFF", "WAVE", a
// 16-byte "fmt " chunk, "data") and the samples. The file is replaced whole or not at all.
bool writeWav(const QString& hostPath, const int16_t* samples, int64_t frames, int channels, int sampleRate);

} // namespace vl::audio
