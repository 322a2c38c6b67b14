// The WAV reader on files as the field makes them, and the writer read back by sox.
#include "platform/audio/AudioFixtures.h"

#include "platform/audio/WavFile.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace vl::audio;
using namespace vl::test::audio;

QByteArray u16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(static_cast<quint16>(v), b.data());
    return b;
}

QByteArray u32(int64_t v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(v), b.data());
    return b;
}

// A chunk as it is written: id, size, body and, for an odd size, the pad byte when asked.
QByteArray chunk(const char* id, const QByteArray& body, bool pad = true, int64_t claimed = -1)
{
    QByteArray c = QByteArray(id, 4) + u32(claimed < 0 ? body.size() : claimed) + body;
    if (pad && (body.size() & 1))
        c += '\0';
    return c;
}

QByteArray fmtPcm(int tag, int channels, int rate, int bits, int blockAlign = 0)
{
    const int align = blockAlign ? blockAlign : channels * bits / 8;
    return u16(tag) + u16(channels) + u32(rate) + u32(rate * align) + u16(align) + u16(bits);
}

QByteArray fmtExtensible(int subTag, int channels, int rate, int bits)
{
    static const char tail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
    return fmtPcm(0xFFFE, channels, rate, bits) + u16(22) + u16(bits) + u32(3) + u16(subTag) +
           QByteArray(tail, 14);
}

QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + u32(4 + chunks.size()) + "WAVE" + chunks;
}

QByteArray pcm16(std::initializer_list<int16_t> v)
{
    QByteArray b;
    for (int16_t s : v)
        b += u16(static_cast<uint16_t>(s));
    return b;
}

TEST(WavReader, ReadsTheFilesOfTheFieldAndRefusesWhatIsNotPcm)
{
    const QByteArray stereo = pcm16({100, -100, 200, -200, 300, -300});
    const QByteArray fmt = fmtPcm(1, 2, 48000, 16);
    using S = WavReader::Status;
    const struct {
        const char* name;
        QByteArray file;
        S status;
        std::vector<int16_t> expected; // every sample read
    } cases[] = {
        {"canonical",
         riff(chunk("fmt ", fmt) + chunk("data", stereo)),
         S::Ok,
         {100, -100, 200, -200, 300, -300}},
        {"odd chunk with its pad byte",
         riff(chunk("fmt ", fmt) + chunk("junk", "abc") + chunk("data", stereo)),
         S::Ok,
         {100, -100, 200, -200, 300, -300}},
        {"odd chunk without its pad byte",
         riff(chunk("fmt ", fmt) + chunk("junk", "abc", false) + chunk("data", stereo)),
         S::Ok,
         {100, -100, 200, -200, 300, -300}},
        {"list and fact chunks first",
         riff(chunk("LIST", "INFOISFT\x05\0\0\0Velm") + chunk("fmt ", fmt) + chunk("fact", u32(3)) +
              chunk("data", stereo)),
         S::Ok,
         {100, -100, 200, -200, 300, -300}},
        {"data before fmt",
         riff(chunk("data", stereo) + chunk("fmt ", fmt)),
         S::Ok,
         {100, -100, 200, -200, 300, -300}},
        {"extensible header",
         riff(chunk("fmt ", fmtExtensible(1, 2, 48000, 16)) + chunk("data", stereo)),
         S::Ok,
         {100, -100, 200, -200, 300, -300}},
        {"data longer than the file: cut short",
         riff(chunk("fmt ", fmt) + chunk("data", stereo, true, 4000)),
         S::Ok,
         {100, -100, 200, -200, 300, -300}},
        {"a half frame at the end is left out",
         riff(chunk("fmt ", fmt) + chunk("data", stereo + u16(7))),
         S::Ok,
         {100, -100, 200, -200, 300, -300}},
        {"8-bit mono",
         riff(chunk("fmt ", fmtPcm(1, 1, 8000, 8)) + chunk("data", QByteArray("\x80\xFF\x00", 3))),
         S::Ok,
         {0, 127 * 256, -128 * 256}},
        {"block wider than its samples",
         riff(chunk("fmt ", fmtPcm(1, 1, 48000, 16, 4)) + chunk("data", pcm16({11, 0, 22, 0}))),
         S::Ok,
         {11, 22}},
        {"extensible float",
         riff(chunk("fmt ", fmtExtensible(3, 2, 48000, 32)) + chunk("data", stereo)),
         S::Unsupported,
         {}},
        {"24-bit", riff(chunk("fmt ", fmtPcm(1, 2, 48000, 24)) + chunk("data", stereo)), S::Unsupported, {}},
        {"three channels",
         riff(chunk("fmt ", fmtPcm(1, 3, 48000, 16)) + chunk("data", stereo)),
         S::Ok,
         {100, -100, 200, -200, 300, -300}},
        {"nine channels",
         riff(chunk("fmt ", fmtPcm(1, 9, 48000, 16)) + chunk("data", stereo)),
         S::Unsupported,
         {}},
        {"ADPCM", riff(chunk("fmt ", fmtPcm(2, 2, 48000, 4)) + chunk("data", stereo)), S::Unsupported, {}},
        {"no data chunk", riff(chunk("fmt ", fmt)), S::Damaged, {}},
        {"no fmt chunk", riff(chunk("data", stereo)), S::Damaged, {}},
        {"a RIFF file of another kind", "RIFF" + u32(4) + "AVI ", S::NotWav, {}},
        {"not RIFF at all", "ID3\x03 and then some", S::NotWav, {}},
        {"empty", QByteArray(), S::Empty, {}},
    };
    SoundFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WavReader r;
        ASSERT_EQ(r.open(folder.write(QStringLiteral("t.wav"), c.file)), c.status);
        if (c.status != S::Ok)
            continue;
        std::vector<int16_t> got(c.expected.size() + 8, 99);
        const int64_t frames = r.read(got.data(), 100);
        got.resize(static_cast<size_t>(frames * r.format().channels));
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(r.frameCount(), frames);
    }
    WavReader r;
    EXPECT_EQ(r.open(folder.path(QStringLiteral("absent.wav"))), S::NotFound);
}

TEST(WavReader, SeeksToAFrameAndReadsEightBitAsSoxWidensIt)
{
    SoundFolder folder;
    const QString f = folder.wav(QStringLiteral("u8.wav"), 22050, 2, 8, 0.5, 440);
    const std::vector<int16_t> bySox =
        samples(run(QStringLiteral("sox"), {f, QStringLiteral("-b"), QStringLiteral("16"),
                                            QStringLiteral("-e"), QStringLiteral("signed"),
                                            QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-")})
                    .out);
    WavReader r;
    ASSERT_EQ(r.open(f), WavReader::Status::Ok);
    EXPECT_EQ(r.format().bitsPerSample, 8);
    ASSERT_EQ(r.frameCount(), 11025);
    std::vector<int16_t> all(11025 * 2);
    ASSERT_EQ(r.read(all.data(), 11025), 11025);
    EXPECT_EQ(all, bySox);
    ASSERT_TRUE(r.seek(10000));
    int16_t two[4];
    ASSERT_EQ(r.read(two, 2), 2);
    EXPECT_EQ(std::vector<int16_t>(two, two + 4),
              std::vector<int16_t>(bySox.begin() + 20000, bySox.begin() + 20004));
    EXPECT_EQ(r.read(two, 2), 2);
    EXPECT_FALSE(r.seek(11026));
}

TEST(WavWriter, WritesTheCanonicalHeaderThatSoxReads)
{
    SoundFolder folder;
    std::vector<int16_t> ramp(44100 * 2);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<int16_t>((static_cast<int>(i) % 2000) - 1000);
    const QString f = folder.path(QStringLiteral("w.wav"));
    ASSERT_TRUE(writeWav(f, ramp.data(), 44100, 2, 44100));
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray header =
        "RIFF" + u32(36 + 176400) + "WAVEfmt " + u32(16) + fmtPcm(1, 2, 44100, 16) + "data" + u32(176400);
    EXPECT_EQ(bytes.left(44), header);
    EXPECT_EQ(bytes.size(), 44 + 176400);
    const SoxStat s = soxStat({f});
    EXPECT_DOUBLE_EQ(s.seconds, 1.0);
    const std::vector<int16_t> bySox = samples(
        run(QStringLiteral("sox"), {f, QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-")})
            .out);
    EXPECT_EQ(bySox, ramp);
}

} // namespace
