#include "platform/propertygrid/EditMask.h"

namespace vl::propertygrid {

namespace {

bool isClass(QChar c)
{
    switch (c.unicode()) {
    case u'0':
    case u'9':
    case u'#':
    case u'L':
    case u'?':
    case u'A':
    case u'a':
    case u'C':
    case u'&':
        return true;
    default:
        return false;
    }
}

} // namespace

EditMask::EditMask(const QString& mask, const QString& literal) : mask_(mask), literal_(literal)
{
    for (int i = 0; i < mask.size(); ++i) {
        QChar c = mask.at(i);
        bool literalChar = !isClass(c);
        if (c == u'\\' && i + 1 < mask.size()) {
            c = mask.at(++i);
            literalChar = true;
        }
        const int position = int(slots_.size());
        slots_.append(literalChar ? QChar() : c);
        shown_.append(literalChar ? c : QChar(u' '));
        QChar p = position < literal.size() ? literal.at(position) : QChar(u'_');
        if (!literalChar && p == QChar(u' '))
            p = QChar(u'_');
        prompts_.append(literalChar ? c : p);
    }
}

bool EditMask::isLiteral(int position) const
{
    return slots_.at(position).isNull();
}

bool EditMask::accepts(int position, QChar c) const
{
    if (isLiteral(position) || c.isNull())
        return false;
    switch (slots_.at(position).unicode()) {
    case u'0':
        return c.isDigit();
    case u'9':
        return c.isDigit() || c == u' ';
    case u'#':
        return c.isDigit() || c == u' ' || c == u'+' || c == u'-';
    case u'L':
        return c.isLetter();
    case u'?':
        return c.isLetter() || c == u' ';
    case u'A':
        return c.isLetterOrNumber();
    case u'a':
        return c.isLetterOrNumber() || c == u' ';
    default:
        return c.isPrint();
    }
}

QString EditMask::fill(const QString& value) const
{
    QString out(length(), QChar());
    int j = 0;
    for (int p = 0; p < length(); ++p) {
        if (isLiteral(p)) {
            if (j < value.size() && value.at(j) == shown_.at(p))
                ++j;
            continue;
        }
        // Skip what can stand nowhere here; leave a literal of a later position to it.
        while (j < value.size() && !accepts(p, value.at(j))) {
            bool laterLiteral = false;
            for (int q = p + 1; q < length() && !laterLiteral; ++q)
                laterLiteral = isLiteral(q) && shown_.at(q) == value.at(j);
            if (laterLiteral)
                break;
            ++j;
        }
        if (j < value.size() && accepts(p, value.at(j))) {
            // A blank typed where blanks are allowed is an empty position.
            if (value.at(j) != u' ')
                out[p] = value.at(j);
            ++j;
        }
    }
    return out;
}

QString EditMask::display(const QString& value) const
{
    const QString f = fill(value);
    QString out(length(), QChar());
    for (int p = 0; p < length(); ++p)
        out[p] = isLiteral(p) ? shown_.at(p) : (f.at(p).isNull() ? prompts_.at(p) : f.at(p));
    return out;
}

QString EditMask::read(const QString& filled) const
{
    bool any = false;
    QString out(length(), QChar(u' '));
    for (int p = 0; p < length(); ++p) {
        if (isLiteral(p)) {
            out[p] = shown_.at(p);
        } else if (p < filled.size() && !filled.at(p).isNull()) {
            out[p] = filled.at(p);
            any = true;
        }
    }
    return any ? out : QString();
}

QString EditMask::readShown(const QString& shown) const
{
    QString filled(length(), QChar());
    for (int p = 0; p < length() && p < shown.size(); ++p)
        if (!isLiteral(p) && shown.at(p) != prompts_.at(p) && accepts(p, shown.at(p)) && shown.at(p) != u' ')
            filled[p] = shown.at(p);
    return read(filled);
}

} // namespace vl::propertygrid
