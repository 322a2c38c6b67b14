#include "platform/text/Cp1252.h"

#include <array>

namespace vl::text {

namespace {

// Bytes 0x80 to 0x9F; every other byte stands for the character of the same number.
// The five undefined bytes keep their own number (a C1 control character).
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// Reverse lookup of the characters of kHigh that lie above U+00FF, sorted by character.
struct Reverse {
    char16_t ch;
    uint8_t byte;
};
constexpr std::array<Reverse, 27> kReverse = [] {
    std::array<Reverse, 27> r{};
    size_t n = 0;
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] > 0x00FF)
            r[n++] = Reverse{kHigh[i], static_cast<uint8_t>(0x80 + i)};
    for (size_t i = 1; i < n; ++i)
        for (size_t j = i; j > 0 && r[j - 1].ch > r[j].ch; --j) {
            const Reverse t = r[j];
            r[j] = r[j - 1];
            r[j - 1] = t;
        }
    return r;
}();

constexpr bool isUndefined(uint8_t b)
{
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

} // namespace

char16_t cp1252ToUnicode(uint8_t byte) noexcept
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh[byte - 0x80];
    return byte;
}

std::optional<uint8_t> unicodeToCp1252(char16_t ch) noexcept
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<uint8_t>(ch);
    if (ch < 0xA0) // C1 controls: only the five that stand for undefined bytes
        return isUndefined(static_cast<uint8_t>(ch)) ? std::optional<uint8_t>(static_cast<uint8_t>(ch))
                                                     : std::nullopt;
    size_t lo = 0, hi = kReverse.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (kReverse[mid].ch < ch)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < kReverse.size() && kReverse[lo].ch == ch)
        return kReverse[lo].byte;
    return std::nullopt;
}

uint8_t cp1252Code(QChar ch) noexcept
{
    return unicodeToCp1252(ch.unicode()).value_or(static_cast<uint8_t>('?'));
}

QString fromCp1252(const char* data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = QChar(cp1252ToUnicode(static_cast<uint8_t>(data[i])));
    return out;
}

QString fromCp1252(const QByteArray& bytes)
{
    return fromCp1252(bytes.constData(), bytes.size());
}

QByteArray toCp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const QChar* s = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c < 0x80) {
            out.append(static_cast<char>(c));
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode()))
            ++i; // one character, one '?'
        out.append(static_cast<char>(unicodeToCp1252(c).value_or(static_cast<uint8_t>('?'))));
    }
    return out;
}

bool isCp1252(const QString& text) noexcept
{
    for (const QChar c : text)
        if (!unicodeToCp1252(c.unicode()))
            return false;
    return true;
}

namespace {

uint8_t upperByte(uint8_t b) noexcept
{
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return static_cast<uint8_t>(b - 0x20);
    switch (b) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return b;
    }
}

uint8_t lowerByte(uint8_t b) noexcept
{
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
        return static_cast<uint8_t>(b + 0x20);
    switch (b) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return b;
    }
}

QString mapCase(const QString& text, uint8_t (*map)(uint8_t) noexcept)
{
    QString out(text);
    for (QChar& c : out) {
        if (const std::optional<uint8_t> b = unicodeToCp1252(c.unicode()))
            c = QChar(cp1252ToUnicode(map(*b)));
    }
    return out;
}

} // namespace

QString upper1252(const QString& text)
{
    return mapCase(text, &upperByte);
}

QString lower1252(const QString& text)
{
    return mapCase(text, &lowerByte);
}

} // namespace vl::text
