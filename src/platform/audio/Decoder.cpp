#include "platform/audio/Decoder.h"

#include "platform/audio/ControlCodes.h"
#include "platform/audio/WavFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <mpg123.h>
#include <mutex>
#include <vector>

namespace vl::audio {

namespace {

class WavDecoder : public Decoder {
public:
    explicit WavDecoder(std::unique_ptr<WavReader> r) : reader_(std::move(r)) {}
    SoundKind kind() const override { return SoundKind::PcmWave; }
    int sampleRate() const override { return reader_->format().sampleRate; }
    int channels() const override { return reader_->format().channels; }
    int bitsPerSample() const override { return reader_->format().bitsPerSample; }
    int64_t frames() const override { return reader_->frameCount(); }
    bool seek(int64_t frame) override { return reader_->seek(frame); }
    int64_t read(int16_t* out, int64_t frames) override { return reader_->read(out, frames); }

private:
    std::unique_ptr<WavReader> reader_;
};

class Mpg123Decoder : public Decoder {
public:
    ~Mpg123Decoder() override
    {
        if (mh_) {
            mpg123_close(mh_);
            mpg123_delete(mh_);
        }
    }

    // 0, or the control's code for a file that is not MPEG audio after all.
    int32_t open(const QString& hostPath, int64_t fileSize, bool house)
    {
        static std::once_flag once;
        std::call_once(once, [] { mpg123_init(); });
        int err = MPG123_OK;
        mh_ = mpg123_new(nullptr, &err);
        if (!mh_)
            return code::InvalidSoundFile;
        mpg123_param(mh_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        // Every rate the library knows, always as 16-bit samples in the file's own channels.
        mpg123_format_none(mh_);
        const long* rates = nullptr;
        size_t nrates = 0;
        mpg123_rates(&rates, &nrates);
        for (size_t i = 0; i < nrates; ++i)
            mpg123_format(mh_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        if (mpg123_open(mh_, QFile::encodeName(hostPath).constData()) != MPG123_OK)
            return code::InvalidSoundFile;
        if (house) {
            // Fixed frames: their positions are known without reading them, which makes
            // a seek anywhere in an hour-long file a jump to the frame, not a walk.
            const int64_t count = fileSize / kHouseFrameBytes;
            constexpr off_t kStep = 16;
            std::vector<off_t> index;
            index.reserve(static_cast<size_t>(count / kStep + 1));
            for (int64_t f = 0; f < count; f += kStep)
                index.push_back(static_cast<off_t>(f * kHouseFrameBytes));
            mpg123_set_index(mh_, index.data(), kStep, index.size());
            frames_ = count * kHouseFrameSamples;
        }
        long rate = 0;
        int encoding = 0;
        if (mpg123_getformat(mh_, &rate, &channels_, &encoding) != MPG123_OK || rate <= 0 ||
            (channels_ != 1 && channels_ != 2))
            return code::InvalidSoundFile;
        rate_ = static_cast<int>(rate);
        if (!house) {
            // Other MPEG files may have any frame sizes: their exact length takes a pass
            // over the frame headers (no decoding).
            if (mpg123_scan(mh_) != MPG123_OK)
                return code::InvalidSoundFile;
            frames_ = std::max<int64_t>(0, mpg123_length(mh_));
            if (frames_ == 0)
                return code::InvalidSoundFile;
        }
        return code::Ok;
    }

    SoundKind kind() const override { return SoundKind::Mpeg; }
    int sampleRate() const override { return rate_; }
    int channels() const override { return channels_; }
    int bitsPerSample() const override { return 16; }
    int64_t frames() const override { return frames_; }

    bool seek(int64_t frame) override
    {
        if (frame < 0 || frame > frames_)
            return false;
        ended_ = false;
        return mpg123_seek(mh_, static_cast<off_t>(frame), SEEK_SET) >= 0;
    }

    int64_t read(int16_t* out, int64_t frames) override
    {
        const size_t frameBytes = static_cast<size_t>(channels_) * sizeof(int16_t);
        unsigned char* p = reinterpret_cast<unsigned char*>(out);
        size_t want = static_cast<size_t>(frames) * frameBytes;
        size_t got = 0;
        while (got < want && !ended_) {
            size_t done = 0;
            const int r = mpg123_read(mh_, p + got, want - got, &done);
            got += done;
            if (r == MPG123_DONE || r == MPG123_ERR || r == MPG123_NEW_FORMAT ||
                (r == MPG123_OK && done == 0))
                ended_ = true;
        }
        return static_cast<int64_t>(got / frameBytes);
    }

private:
    mpg123_handle* mh_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    int64_t frames_ = 0;
    bool ended_ = false;
};

bool startsWith(const QByteArray& head, int at, const char* sig, int n)
{
    return head.size() >= at + n && std::memcmp(head.constData() + at, sig, static_cast<size_t>(n)) == 0;
}

// Sound formats that the players do not read but the converter does.
bool otherSoundFormat(const QByteArray& h)
{
    static const char kAsf[] = "\x30\x26\xB2\x75\x8E\x66\xCF\x11";
    const auto* u = reinterpret_cast<const unsigned char*>(h.constData());
    const bool adts = h.size() >= 2 && u[0] == 0xFF && (u[1] & 0xF6) == 0xF0; // AAC: layer bits 00
    return startsWith(h, 0, "OggS", 4) || startsWith(h, 0, "fLaC", 4) ||
           (startsWith(h, 0, "FORM", 4) && (startsWith(h, 8, "AIFF", 4) || startsWith(h, 8, "AIFC", 4))) ||
           startsWith(h, 0, kAsf, 8) || startsWith(h, 4, "ftyp", 4) || startsWith(h, 0, "MAC ", 4) ||
           startsWith(h, 0, "wvpk", 4) || startsWith(h, 0, ".snd", 4) || startsWith(h, 0, "#!AMR", 5) ||
           startsWith(h, 0, "caff", 4) || (startsWith(h, 0, "RIFF", 4) && !startsWith(h, 8, "WAVE", 4)) ||
           adts;
}

} // namespace

bool isHouseFrameHeader(const unsigned char* h)
{
    // Sync, MPEG-1, Layer II (with or without CRC), 256 kbit/s, 48 kHz, no padding.
    return h[0] == 0xFF && (h[1] == 0xFD || h[1] == 0xFC) && (h[2] & 0xFE) == 0xC4;
}

OpenedSound openSound(const QString& hostPath)
{
    OpenedSound r;
    const QFileInfo info(hostPath);
    if (hostPath.isEmpty() || !info.isFile()) {
        r.code = code::FileNotFound;
        return r;
    }
    QFile f(hostPath);
    if (!f.open(QIODevice::ReadOnly)) {
        r.code = code::FileNotFound;
        return r;
    }
    const int64_t size = f.size();
    if (size == 0) {
        r.code = code::InvalidSoundFile;
        return r;
    }
    const QByteArray head = f.read(16);
    f.close();

    if (startsWith(head, 0, "RIFF", 4) && startsWith(head, 8, "WAVE", 4)) {
        auto reader = std::make_unique<WavReader>();
        switch (reader->open(hostPath)) {
        case WavReader::Status::Ok:
            // The players mix mono and stereo; more channels go to conversion.
            if (reader->format().channels > 2)
                r.code = code::CannotLoad;
            else
                r.decoder = std::make_unique<WavDecoder>(std::move(reader));
            return r;
        case WavReader::Status::NotFound:
            r.code = code::FileNotFound;
            return r;
        case WavReader::Status::Unsupported:
            r.code = code::CannotLoad;
            return r;
        default:
            r.code = code::InvalidSoundFile;
            return r;
        }
    }
    if (otherSoundFormat(head)) {
        r.code = code::CannotLoad;
        return r;
    }
    const bool house = size >= kHouseFrameBytes && head.size() >= 4 &&
                       isHouseFrameHeader(reinterpret_cast<const unsigned char*>(head.constData()));
    auto mpeg = std::make_unique<Mpg123Decoder>();
    r.code = mpeg->open(hostPath, size, house);
    if (r.code == code::InvalidSoundFile && startsWith(head, 0, "ID3", 3))
        r.code = code::CannotLoad; // a tagged file of another sound format
    if (r.code == code::Ok)
        r.decoder = std::move(mpeg);
    return r;
}

} // namespace vl::audio
