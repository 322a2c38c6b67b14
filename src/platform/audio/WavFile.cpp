#include "platform/audio/WavFile.h"

#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>

namespace vl::audio {

namespace {

constexpr int kTagPcm = 1;
constexpr int kTagExtensible = 0xFFFE;
// The bytes that follow the two-byte tag in the sub-format GUID of an extensible header.
constexpr std::array<unsigned char, 14> kGuidTail{0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                  0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

bool readAt(QFile& f, int64_t pos, char* out, int64_t n)
{
    return f.seek(pos) && f.read(out, n) == n;
}

// Four printable characters, as every chunk id is.
bool looksLikeChunkId(QFile& f, int64_t pos, int64_t size)
{
    char id[4];
    if (pos + 8 > size || !readAt(f, pos, id, 4))
        return false;
    return std::all_of(id, id + 4, [](char c) { return c >= 0x20 && c <= 0x7E; });
}

bool parseFmt(QFile& f, int64_t body, int64_t size, WavFormat& fmt)
{
    if (size < 16)
        return false;
    char b[40] = {};
    if (!readAt(f, body, b, std::min<int64_t>(size, 40)))
        return false;
    fmt.formatTag = qFromLittleEndian<quint16>(b);
    fmt.channels = qFromLittleEndian<quint16>(b + 2);
    fmt.sampleRate = static_cast<int>(qFromLittleEndian<quint32>(b + 4));
    fmt.blockAlign = qFromLittleEndian<quint16>(b + 12);
    fmt.bitsPerSample = qFromLittleEndian<quint16>(b + 14);
    fmt.extensible = false;
    if (fmt.formatTag == kTagExtensible) {
        fmt.extensible = true;
        if (size < 40 || std::memcmp(b + 26, kGuidTail.data(), kGuidTail.size()) != 0)
            fmt.formatTag = 0;
        else
            fmt.formatTag = qFromLittleEndian<quint16>(b + 24);
    }
    return true;
}

} // namespace

WavReader::Status WavReader::open(const QString& hostPath)
{
    close();
    file_.setFileName(hostPath);
    if (!file_.open(QIODevice::ReadOnly))
        return Status::NotFound;
    const int64_t size = file_.size();
    if (size == 0)
        return Status::Empty;
    char head[12];
    if (!readAt(file_, 0, head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return Status::NotWav;

    bool haveFmt = false, haveData = false;
    int64_t dataSize = 0;
    int64_t pos = 12;
    while (pos + 8 <= size) {
        char h[8];
        if (!readAt(file_, pos, h, 8))
            break;
        const int64_t chunk = qFromLittleEndian<quint32>(h + 4);
        const int64_t body = pos + 8;
        if (std::memcmp(h, "fmt ", 4) == 0) {
            haveFmt = parseFmt(file_, body, std::min(chunk, size - body), format_);
        } else if (std::memcmp(h, "data", 4) == 0) {
            haveData = true;
            dataOffset_ = body;
            // A recording cut short, or a writer that never came back to set the size,
            // leaves a size beyond the end: the data is what the file holds.
            dataSize = std::min(chunk, size - body);
            if (body + chunk >= size)
                break;
        }
        int64_t next = body + chunk;
        // Chunks are padded to an even size, but some writers leave the pad byte out.
        if (chunk & 1) {
            const bool padMissing =
                !looksLikeChunkId(file_, next + 1, size) && looksLikeChunkId(file_, next, size);
            if (!padMissing)
                ++next;
        }
        pos = next;
    }
    if (!haveFmt || !haveData)
        return Status::Damaged;
    const int bytes = format_.bitsPerSample / 8;
    if (format_.formatTag != kTagPcm || (format_.bitsPerSample != 8 && format_.bitsPerSample != 16) ||
        format_.channels < 1 || format_.channels > 8 || format_.sampleRate < 1)
        return Status::Unsupported;
    // The block may be wider than its samples (padded containers), never narrower.
    format_.blockAlign = std::max(format_.blockAlign, bytes * format_.channels);
    frames_ = dataSize / format_.blockAlign;
    position_ = 0;
    return file_.seek(dataOffset_) ? Status::Ok : Status::Damaged;
}

void WavReader::close()
{
    file_.close();
    format_ = {};
    dataOffset_ = frames_ = position_ = 0;
}

bool WavReader::seek(int64_t frame)
{
    if (!file_.isOpen() || frame < 0 || frame > frames_)
        return false;
    if (!file_.seek(dataOffset_ + frame * format_.blockAlign))
        return false;
    position_ = frame;
    return true;
}

int64_t WavReader::read(int16_t* out, int64_t frames)
{
    frames = std::min(frames, frames_ - position_);
    if (frames <= 0 || !file_.isOpen())
        return 0;
    const int block = format_.blockAlign;
    bytes_.resize(static_cast<size_t>(frames * block));
    const int64_t got = file_.read(bytes_.data(), frames * block) / block;
    const int channels = format_.channels;
    const int bytes = format_.bitsPerSample / 8;
    for (int64_t i = 0; i < got; ++i) {
        const char* frame = bytes_.data() + i * block;
        for (int c = 0; c < channels; ++c) {
            const char* s = frame + c * bytes;
            out[i * channels + c] = bytes == 2
                                        ? qFromLittleEndian<qint16>(s)
                                        : static_cast<int16_t>((static_cast<unsigned char>(*s) - 128) * 256);
        }
    }
    position_ += got;
    return got;
}

bool writeWav(const QString& hostPath, const int16_t* samples, int64_t frames, int channels, int sampleRate)
{
    const int64_t dataBytes = frames * channels * 2;
    if (channels < 1 || sampleRate < 1 || dataBytes > 0xFFFFFFFFLL - 36)
        return false;
    QByteArray h(44, '\0');
    char* p = h.data();
    std::memcpy(p, "RIFF", 4);
    qToLittleEndian<quint32>(static_cast<quint32>(36 + dataBytes), p + 4);
    std::memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(kTagPcm, p + 20);
    qToLittleEndian<quint16>(static_cast<quint16>(channels), p + 22);
    qToLittleEndian<quint32>(static_cast<quint32>(sampleRate), p + 24);
    qToLittleEndian<quint32>(static_cast<quint32>(sampleRate * channels * 2), p + 28);
    qToLittleEndian<quint16>(static_cast<quint16>(channels * 2), p + 32);
    qToLittleEndian<quint16>(16, p + 34);
    std::memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(static_cast<quint32>(dataBytes), p + 40);

    QSaveFile f(hostPath);
    if (!f.open(QIODevice::WriteOnly) || f.write(h) != h.size())
        return false;
    std::vector<char> le(static_cast<size_t>(std::min<int64_t>(dataBytes, 1 << 20)));
    for (int64_t done = 0; done < dataBytes;) {
        const int64_t n = std::min<int64_t>(static_cast<int64_t>(le.size()), dataBytes - done);
        qToLittleEndian<qint16>(samples + done / 2, n / 2, le.data());
        if (f.write(le.data(), n) != n)
            return false;
        done += n;
    }
    return f.commit();
}

} // namespace vl::audio
