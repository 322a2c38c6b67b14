#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryFile>
#include <cstring>

#include "core/Lib_Data_Layouts.h"

using namespace vl::core;

namespace {

QByteArray at(const QByteArray& image, int offset, int width)
{
    return image.mid(offset, width);
}

bool allZero(const QByteArray& b)
{
    return b.count('\0') == b.size();
}

} // namespace

// Golden images: a few members of each layout file set, the stored bytes read at their
// offsets, gaps and fillers zero.
TEST(RecordLayoutTest, AdvertisingRecordsStoreMembersAtTheirOffsets)
{
    RecordClient c;
    c.code() = "00000120";
    c.name() = "Boulangerie Durand";
    c.zone740() = 0x01020304;
    c.webSyncState() = "O";
    c.telephones2to5()[2] = "0102030405";
    c.reserve() = QString(153, QLatin1Char('R')); // only 150 of the 153 characters are stored
    const QByteArray img = c.stored(900);
    EXPECT_EQ(at(img, 0, 8), "00000120");
    EXPECT_EQ(at(img, 8, 30), QByteArray("Boulangerie Durand").leftJustified(30, ' '));
    EXPECT_EQ(at(img, 706, 15), QByteArray("0102030405     "));
    EXPECT_TRUE(allZero(at(img, 737, 3)));
    EXPECT_EQ(at(img, 740, 4), QByteArray("\x04\x03\x02\x01", 4));
    EXPECT_EQ(at(img, 744, 1), "O");
    EXPECT_EQ(at(img, 750, 150), QByteArray(150, 'R'));

    RecordEnteteSpot s;
    s.soundDurationSeconds() = 30.0f;
    s.rotationCount() = -2;
    s.messageNumber() = "07";
    const QByteArray sp = s.stored(400);
    EXPECT_EQ(at(sp, 324, 4), QByteArray("\x00\x00\xF0\x41", 4));
    EXPECT_EQ(at(sp, 296, 2), QByteArray("\xFE\xFF", 2));
    EXPECT_EQ(at(sp, 6, 2), "07");
    EXPECT_TRUE(allZero(at(sp, 93, 1)) && allZero(at(sp, 333, 3)));

    RecordEnteteContrat h;
    h.label() = "Soldes d'été";
    const QByteArray hd = h.stored(150);
    EXPECT_EQ(at(hd, 39, 13), QByteArray("Soldes d'\xE9t\xE9 "));
    EXPECT_TRUE(allZero(at(hd, 146, 4)));

    RecordJournalKWS j;
    j.kind() = "P";
    j.webId() = 57;
    const QByteArray jd = j.stored(1000);
    EXPECT_EQ(jd.size(), 1000);
    EXPECT_EQ(at(jd, 32, 4), QByteArray("\x39\x00\x00\x00", 4));
    EXPECT_TRUE(allZero(at(jd, 100, 900)));
}

TEST(RecordLayoutTest, MusicRecordsStoreMembersAtTheirOffsets)
{
    RecordMorceau m;
    m.code() = "JIN00042";
    m.title() = "Jingle matin";
    m.durationLow() = "0125";
    m.durationHigh() = "00";
    m.subjects()[14] = "THEMA";
    m.maxSoundBroadcasts() = "12"; // one digit: the first one stays
    m.broadcastCount() = 300;
    const QByteArray img = m.stored(900);
    EXPECT_EQ(at(img, 0, 8), "JIN00042");
    EXPECT_EQ(at(img, 23, 12), "Jingle matin");
    EXPECT_EQ(at(img, 103, 4), "0125");
    EXPECT_EQ(at(img, 465, 2), "00");
    EXPECT_EQ(at(img, 183, 5), "THEMA");
    EXPECT_EQ(at(img, 468, 1), "1");
    EXPECT_EQ(at(img, 854, 2), QByteArray("\x2C\x01", 2));
    EXPECT_EQ(img.size(), 900);

    RecordMagnetophone t;
    t.durationMs() = 1500;
    t.natureLetter() = "U";
    const QByteArray td = t.stored(150);
    EXPECT_TRUE(allZero(at(td, 113, 3)));
    EXPECT_EQ(at(td, 116, 4), QByteArray("\xDC\x05\x00\x00", 4));
    EXPECT_EQ(at(td, 8, 1), "U");

    RecordInfoSon i;
    i.reserve() = QString(357, QLatin1Char('x'));
    EXPECT_EQ(i.reserve().width(), 249);
    EXPECT_EQ(at(i.stored(500), 251, 249), QByteArray(249, 'x'));
}

TEST(RecordLayoutTest, OtherRecordsStoreMembersAtTheirOffsets)
{
    RecordHistoDiffusion h;
    h.kind() = "M";
    h.stampCount() = 672;
    h.history() = QString(4032, QLatin1Char('s'));
    const QByteArray hd = h.stored(4082);
    EXPECT_EQ(at(hd, 14, 2), QByteArray("\xA0\x02", 2));
    EXPECT_TRUE(allZero(at(hd, 13, 1)));
    EXPECT_EQ(at(hd, 16, 4032), QByteArray(4032, 's'));
    EXPECT_EQ(at(hd, 4048, 34), QByteArray(34, ' ')); // 34 of its 37 characters are stored

    RecordPodcastImage p;
    p.zone2892() = -1;
    const QByteArray pd = p.stored(4000);
    EXPECT_EQ(at(pd, 2892, 4), QByteArray("\xFF\xFF\xFF\xFF", 4));
    EXPECT_TRUE(allZero(at(pd, 3994, 6)));

    RecordEquivalence e;
    e.songCodes()[25] = "00012345";
    const QByteArray ed = e.stored(512);
    EXPECT_EQ(at(ed, 335, 8), "00012345");
    EXPECT_TRUE(allZero(at(ed, 498, 14)));

    RecordPodcastArticle a;
    EXPECT_EQ(a.reserve().width(), 65);
    a.sampleRate() = 48000;
    EXPECT_EQ(at(a.stored(4000), 3024, 4), QByteArray("\x80\xBB\x00\x00", 4));
}

TEST(RecordLayoutTest, ReadingAnImageTakesMembersAndIgnoresGapsAndFiller)
{
    QByteArray image(1000, '\x5A');
    std::memcpy(image.data(), "M22", 3);
    RecordJournalKWS j;
    j.readStored(reinterpret_cast<const uint8_t*>(image.constData()), 1000);
    EXPECT_EQ(j.kind(), QStringLiteral("M"));
    EXPECT_EQ(j.fileNumber(), QStringLiteral("22"));
    // Only the members come back: written again, the filler is zero.
    EXPECT_TRUE(allZero(j.stored(1000).mid(100)));

    RecordClient c;
    QByteArray ci(900, 'Q');
    c.readStored(reinterpret_cast<const uint8_t*>(ci.constData()), 900);
    EXPECT_TRUE(allZero(c.stored(900).mid(737, 3)));
    EXPECT_EQ(c.code(), QStringLiteral("QQQQQQQQ"));
}

TEST(RecordLayoutTest, NewRecordsAreBlankTextAndZeroNumbers)
{
    RecordProduit p;
    const QByteArray img = p.stored(100);
    EXPECT_EQ(at(img, 0, 41), QByteArray(41, ' '));
    EXPECT_TRUE(allZero(at(img, 41, 3)));
    EXPECT_EQ(at(img, 44, 33), QByteArray(33, ' '));
    EXPECT_TRUE(allZero(at(img, 77, 7)));
    EXPECT_EQ(at(img, 84, 16), QByteArray(16, ' '));
}

TEST(RecordLayoutTest, CurrentRecordsExistForTheFilesThatHaveOne)
{
    for (int f = -1; f <= 61; ++f) {
        const bool sans = f < 0 || f > 60 || f == 0 || f == 9 || f == 11 || f == 38 || f == 39 || f == 49 ||
                          f == 50 || f == 51 || (f >= 55 && f <= 59);
        rec::RecordBuffer* r = CurrentRecordBuffer(f);
        EXPECT_EQ(r == nullptr, sans) << f;
        if (r) {
            EXPECT_EQ(r->length(), catalogueLongueurEnreg(f)) << f;
        }
    }
    EXPECT_NE(CurrentRecordBuffer(23), CurrentRecordBuffer(24));
    Current<22>().code() = "00000001";
    EXPECT_EQ(static_cast<RecordMorceau*>(CurrentRecordBuffer(22))->code(), QStringLiteral("00000001"));
    ResetCurrentRecords();
    EXPECT_EQ(Current<22>().code(), QStringLiteral("        "));
}

// The bytes written for a text member are Windows-1252, as iconv reads them.
TEST(RecordLayoutTest, TextMembersAreWindows1252ForIconv)
{
    RecordArtiste a;
    a.name() = QStringLiteral("Édith Piaf – « Hymne » œuvre");
    QTemporaryFile f;
    ASSERT_TRUE(f.open());
    f.write(a.stored(300).mid(15, 30));
    f.close();
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP1252"),
                                          QStringLiteral("-t"), QStringLiteral("UTF-8"), f.fileName()});
    ASSERT_TRUE(iconv.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(iconv.readAllStandardOutput()),
              QStringLiteral("Édith Piaf – « Hymne » œuvre").leftJustified(30, QLatin1Char(' ')));
}

TEST(RecordLayoutTest, DigitMembersAreZeroFilledAndKeepTheirLeadingDigits)
{
    RecordMorceau m;
    const std::tuple<int64_t, const char*, int64_t> cas[] = {
        {125, "0125", 125},
        {0, "0000", 0},
        {9999, "9999", 9999},
        {123456, "1234", 1234},
    };
    for (const auto& [valeur, texte, relu] : cas) {
        m.durationLow().setDigits(valeur);
        EXPECT_EQ(m.durationLow(), QLatin1String(texte));
        EXPECT_EQ(m.durationLow().digits(), relu);
    }
    m.maxSoundBroadcasts().setDigits(12); // one digit: the first one stays
    EXPECT_EQ(m.maxSoundBroadcasts(), QStringLiteral("1"));
    m.durationHigh() = "  ";
    EXPECT_EQ(m.durationHigh().digits(), 0);
}
