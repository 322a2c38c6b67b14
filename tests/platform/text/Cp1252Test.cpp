#include "platform/text/Cp1252.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using namespace vl::text;

bool undefinedByte(int b)
{
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

QByteArray runIconv(const QStringList& args, const QByteArray& input)
{
    QProcess p;
    p.start(QStringLiteral("iconv"), args);
    if (!p.waitForStarted(10000))
        return {};
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(10000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

QByteArray definedBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        if (!undefinedByte(b))
            bytes.append(static_cast<char>(b));
    return bytes;
}

// The reference is the C library's own converter, which users' tools rely on.
TEST(Cp1252, DecodesEveryDefinedByteAsIconvDoes)
{
    const QByteArray bytes = definedBytes();
    ASSERT_EQ(bytes.size(), 251);
    const QByteArray utf8 = runIconv({"-f", "CP1252", "-t", "UTF-8"}, bytes);
    const QString expected = QString::fromUtf8(utf8);
    ASSERT_EQ(expected.size(), 251);

    const QString ours = fromCp1252(bytes);
    ASSERT_EQ(ours.size(), 251);
    for (int i = 0; i < 251; ++i) {
        const auto b = static_cast<uint8_t>(bytes[i]);
        EXPECT_EQ(ours[i].unicode(), expected[i].unicode()) << "byte " << int(b);
        EXPECT_EQ(cp1252ToUnicode(b), expected[i].unicode()) << "byte " << int(b);
    }
}

TEST(Cp1252, EncodesEveryDefinedCharacterAsIconvDoes)
{
    const QByteArray bytes = definedBytes();
    const QString chars = QString::fromUtf8(runIconv({"-f", "CP1252", "-t", "UTF-8"}, bytes));
    ASSERT_EQ(chars.size(), 251);
    // Back through iconv the other way, and through ours.
    const QByteArray theirs = runIconv({"-f", "UTF-8", "-t", "CP1252"}, chars.toUtf8());
    EXPECT_EQ(theirs, bytes);
    EXPECT_EQ(toCp1252(chars), bytes);
    for (const QChar c : chars) {
        const auto b = unicodeToCp1252(c.unicode());
        ASSERT_TRUE(b.has_value()) << "U+" << std::hex << int(c.unicode());
        EXPECT_EQ(cp1252ToUnicode(*b), c.unicode());
    }
}

TEST(Cp1252, EveryByteRoundTripsIncludingTheUndefinedOnes)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = fromCp1252(all);
    EXPECT_EQ(toCp1252(text), all);
    EXPECT_TRUE(isCp1252(text));
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(cp1252ToUnicode(static_cast<uint8_t>(b)), char16_t(b));
        EXPECT_EQ(unicodeToCp1252(char16_t(b)), std::optional<uint8_t>(static_cast<uint8_t>(b)));
    }
}

TEST(Cp1252, CharactersWithoutAByteBecomeAQuestionMark)
{
    struct Case {
        const char* name;
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"latin extended", QString::fromUtf8("\xC4\x81"), "?"},           // a macron
        {"C1 control that is a defined byte", QString(QChar(0x80)), "?"}, // not the euro
        {"euro and oe ligature", QString::fromUtf8("\xE2\x82\xAC\xC5\x93"), "\x80\x9C"},
        {"greek in a word",
         QString::fromUtf8("ab\xCE\xA9"
                           "c"),
         "ab?c"},
        {"emoji is one character", QString::fromUtf8("x\xF0\x9F\x8E\xB5y"), "x?y"},
        {"lone surrogate", QString(QChar(0xD800)) + QLatin1Char('z'), "?z"},
        {"empty", QString(), QByteArray()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toCp1252(c.text), c.bytes) << c.name;
    }
    EXPECT_EQ(cp1252Code(QChar(0x0101)), uint8_t('?'));
    EXPECT_EQ(cp1252Code(QChar(0x2019)), uint8_t(0x92));
    EXPECT_EQ(cp1252Code(QChar(u'\u00FB')), uint8_t(251));
    EXPECT_FALSE(isCp1252(QString::fromUtf8("\xC4\x81")));
    EXPECT_FALSE(unicodeToCp1252(0x0085).has_value());
}

} // namespace

namespace {

// Python's own case mapping, kept where it gives one character of the code page: what the
// code page's upper and lower case are.
QByteArray pythonCase(const char* method)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys\n"
                            "out=bytearray()\n"
                            "for b in range(256):\n"
                            "  try: c=bytes([b]).decode('cp1252')\n"
                            "  except UnicodeDecodeError: out.append(b); continue\n"
                            "  m=c.%1()\n"
                            "  try: e=m.encode('cp1252')\n"
                            "  except UnicodeEncodeError: e=b''\n"
                            "  out += e if len(e)==1 else bytes([b])\n"
                            "sys.stdout.buffer.write(bytes(out))")
                 .arg(QLatin1String(method))});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

TEST(Cp1252, CaseMappingIsThePythonOneCharacterForOne)
{
    const QByteArray upper = pythonCase("upper");
    const QByteArray lower = pythonCase("lower");
    ASSERT_EQ(upper.size(), 256);
    ASSERT_EQ(lower.size(), 256);
    for (int b = 0; b < 256; ++b) {
        if (undefinedByte(b))
            continue;
        const QString c = fromCp1252(QByteArray(1, static_cast<char>(b)));
        EXPECT_EQ(toCp1252(upper1252(c)), upper.mid(b, 1)) << "byte " << b;
        EXPECT_EQ(toCp1252(lower1252(c)), lower.mid(b, 1)) << "byte " << b;
    }
    // Length is kept where Unicode's own mapping would change it, and characters the code
    // page cannot hold stay as they are.
    EXPECT_EQ(upper1252(QStringLiteral("straße µ ÿ œ ✓")), QStringLiteral("STRAßE µ Ÿ Œ ✓"));
    EXPECT_EQ(lower1252(QStringLiteral("ÉTÉ Ÿ Š")), QStringLiteral("été ÿ š"));
}

} // namespace
