#include "core/Lib_Data_Records.h"

#include <algorithm>
#include <cstring>

#include "core/Lib_Public_Conversion.h"
#include "platform/text/Cp1252.h"

namespace vl::core::rec {

QString fromAnsi(const uint8_t* p, int n)
{
    QString s(n, Qt::Uninitialized);
    QChar* out = s.data();
    for (int i = 0; i < n; ++i) {
        out[i] = QChar(vl::text::cp1252ToUnicode(p[i]));
    }
    return s;
}

QByteArray toAnsi(const QString& s)
{
    QByteArray b(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        b[i] = static_cast<char>(vl::text::cp1252Code(s[i]));
    return b;
}

TextRef& TextRef::operator=(const QString& s)
{
    const int n = std::min<int>(width_, static_cast<int>(s.size()));
    for (int i = 0; i < n; ++i)
        p_[i] = vl::text::cp1252Code(s[i]);
    std::memset(p_ + n, ' ', width_ - n);
    return *this;
}

void TextRef::setDigits(int64_t value)
{
    const QString t = QString::number(value);
    *this = t.size() >= width_ ? t
                               : vl::core::N2S(static_cast<double>(value), static_cast<int16_t>(width_), 0,
                                               QStringLiteral("0"));
}

int64_t TextRef::digits() const
{
    return static_cast<int64_t>(vl::core::vbVal(str()));
}

void TextRef::setBytes(const QByteArray& b)
{
    const int n = std::min<int>(width_, static_cast<int>(b.size()));
    std::memcpy(p_, b.constData(), n);
    std::memset(p_ + n, ' ', width_ - n);
}

void RecordBuffer::clear()
{
    uint8_t* p = data();
    std::memset(p, 0, length());
    for (const Field& f : fields())
        if (f.kind == Kind::Text || f.kind == Kind::Texts)
            std::memset(p + f.offset, ' ', f.width);
}

void RecordBuffer::writeStored(uint8_t* out, std::size_t size) const
{
    std::memset(out, 0, size);
    const uint8_t* p = data();
    for (const Run& r : runs()) {
        if (r.offset >= size)
            break;
        std::memcpy(out + r.offset, p + r.offset, std::min<std::size_t>(r.length, size - r.offset));
    }
}

void RecordBuffer::readStored(const uint8_t* in, std::size_t size)
{
    uint8_t* p = data();
    for (const Run& r : runs()) {
        if (r.offset >= size)
            break;
        std::memcpy(p + r.offset, in + r.offset, std::min<std::size_t>(r.length, size - r.offset));
    }
}

QByteArray RecordBuffer::stored(std::size_t size) const
{
    QByteArray b(static_cast<qsizetype>(size), '\0');
    writeStored(reinterpret_cast<uint8_t*>(b.data()), size);
    return b;
}

const Field* RecordBuffer::field(const char* name) const
{
    for (const Field& f : fields())
        if (std::strcmp(f.name, name) == 0)
            return &f;
    return nullptr;
}

} // namespace vl::core::rec
