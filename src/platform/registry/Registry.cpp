#include "platform/registry/Registry.h"

#include "platform/error/VbError.h"
#include "platform/ini/IniFile.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"

#include <QDir>
#include <QFileInfo>

namespace vl::registry {

namespace {

thread_local int32_t tLastError = 0;
// A new run has no last error yet.
const vl::reset::Registration kReset("registry", vl::reset::Stage::Services, [] { tLastError = 0; });

const QString kString = QStringLiteral("sz:");
const QString kExpand = QStringLiteral("expand_sz:");
const QString kDword = QStringLiteral("dword:");
const QString kHex = QStringLiteral("hex:");

QString percent(QChar c)
{
    return QStringLiteral("%%1").arg(text::cp1252Code(c), 2, 16, QLatin1Char('0')).toUpper();
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Escapes what a settings line cannot carry as it is: line breaks and other control
// characters, "%" itself, the given specials, and blanks at the edges (which a read trims).
QString escape(const QString& s, QStringView specials, bool edges)
{
    qsizetype lead = 0, trail = s.size();
    if (edges) {
        while (lead < s.size() && isBlank(s[lead]))
            ++lead;
        while (trail > lead && isBlank(s[trail - 1]))
            --trail;
    } else {
        while (trail > 0 && isBlank(s[trail - 1]))
            --trail;
    }
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.unicode() < 0x20 || c == u'%' || specials.contains(c) || (edges && i < lead) || i >= trail)
            out += percent(c);
        else
            out += c;
    }
    return out;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

QString unescape(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'%' && i + 2 < s.size()) {
            const int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += QChar(text::cp1252ToUnicode(static_cast<uint8_t>(hi * 16 + lo)));
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// "Software\\X\\" and "\Software\X" name the same key as "Software\X".
std::optional<QString> section(const QString& keyPath)
{
    const QStringList parts = keyPath.split(u'\\', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    return escape(parts.join(u'\\'), u"[]", true);
}

QString valueKey(const QString& valueName)
{
    if (valueName.isEmpty())
        return QStringLiteral("@");
    QString k = escape(valueName, u"=", true);
    if (k.startsWith(u'@') || k.startsWith(u'[') || k.startsWith(u';'))
        k = percent(k[0]) + k.mid(1);
    return k;
}

std::optional<QString> readRaw(Root root, const QString& keyPath, const QString& valueName)
{
    const auto s = section(keyPath);
    if (!s)
        return std::nullopt;
    return ini::host::tryGetString(storeFile(root), *s, valueKey(valueName), -1);
}

bool fail(int32_t number)
{
    tLastError = number;
    return false;
}

bool writeRaw(Root root, const QString& keyPath, const QString& valueName, const std::optional<QString>& raw)
{
    const auto s = section(keyPath);
    if (!s)
        return fail(vberr::InvalidProcedureCall);
    const QString file = storeFile(root);
    if (raw && !QDir().mkpath(QFileInfo(file).absolutePath()))
        return fail(vberr::PathNotFound);
    const ini::Result r = ini::host::setString(file, *s, valueKey(valueName), raw);
    if (!r)
        return fail(r.error);
    tLastError = 0;
    return true;
}

QString encodeString(const QString& value, ValueType type)
{
    return (type == ValueType::ExpandString ? kExpand : kString) + escape(value, {}, false);
}

QString encodeDword(int32_t value)
{
    return kDword + QStringLiteral("%1").arg(static_cast<uint32_t>(value), 8, 16, QLatin1Char('0'));
}

} // namespace

QString storeFile(Root root)
{
    return paths::runRoot() + (root == Root::LocalMachine ? QStringLiteral("/registry/machine.ini")
                                                          : QStringLiteral("/registry/user.ini"));
}

std::optional<ValueType> valueType(Root root, const QString& keyPath, const QString& valueName)
{
    const auto raw = readRaw(root, keyPath, valueName);
    if (!raw)
        return std::nullopt;
    if (raw->startsWith(kString))
        return ValueType::String;
    if (raw->startsWith(kExpand))
        return ValueType::ExpandString;
    if (raw->startsWith(kDword))
        return ValueType::Dword;
    if (raw->startsWith(kHex))
        return ValueType::Binary;
    return std::nullopt; // a line we did not write: as good as absent
}

std::optional<QString> getString(Root root, const QString& keyPath, const QString& valueName)
{
    const auto raw = readRaw(root, keyPath, valueName);
    if (!raw)
        return std::nullopt;
    if (raw->startsWith(kString))
        return unescape(QStringView(*raw).mid(kString.size()));
    if (raw->startsWith(kExpand))
        return unescape(QStringView(*raw).mid(kExpand.size()));
    return std::nullopt;
}

std::optional<int32_t> getDword(Root root, const QString& keyPath, const QString& valueName)
{
    const auto raw = readRaw(root, keyPath, valueName);
    if (!raw || !raw->startsWith(kDword))
        return std::nullopt;
    bool ok = false;
    const uint v = raw->mid(kDword.size()).trimmed().toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return static_cast<int32_t>(v);
}

bool setString(Root root, const QString& keyPath, const QString& valueName, const QString& value)
{
    if (root == Root::LocalMachine)
        return fail(vberr::PermissionDenied);
    return writeRaw(root, keyPath, valueName, encodeString(value, ValueType::String));
}

bool setDword(Root root, const QString& keyPath, const QString& valueName, int32_t value)
{
    if (root == Root::LocalMachine)
        return fail(vberr::PermissionDenied);
    return writeRaw(root, keyPath, valueName, encodeDword(value));
}

bool deleteValue(Root root, const QString& keyPath, const QString& valueName)
{
    if (root == Root::LocalMachine)
        return fail(vberr::PermissionDenied);
    return writeRaw(root, keyPath, valueName, std::nullopt);
}

int32_t lastError()
{
    return tLastError;
}

namespace seed {

bool setString(Root root, const QString& keyPath, const QString& valueName, const QString& value,
               ValueType type)
{
    if (type != ValueType::String && type != ValueType::ExpandString)
        return fail(vberr::InvalidProcedureCall);
    return writeRaw(root, keyPath, valueName, encodeString(value, type));
}

bool setDword(Root root, const QString& keyPath, const QString& valueName, int32_t value)
{
    return writeRaw(root, keyPath, valueName, encodeDword(value));
}

bool setBinary(Root root, const QString& keyPath, const QString& valueName, const QByteArray& bytes)
{
    QStringList hex;
    for (const char b : bytes)
        hex.append(QStringLiteral("%1").arg(static_cast<uint8_t>(b), 2, 16, QLatin1Char('0')));
    return writeRaw(root, keyPath, valueName, kHex + hex.join(u','));
}

} // namespace seed

} // namespace vl::registry
