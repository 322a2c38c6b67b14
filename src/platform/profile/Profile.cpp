#include "platform/profile/Profile.h"

#include "platform/error/VbError.h"
#include "platform/paths/Paths.h"

namespace vl::ini {

namespace {

Result failure(int32_t number, const QString& what)
{
    return failureResult(number, what);
}

bool hasBadNameCharacter(const QString& file)
{
    for (const QChar c : file)
        if (c == u'*' || c == u'?' || c == u'"' || c == u'|' || c == u'<' || c == u'>')
            return true;
    return false;
}

// Host path of a logical settings file; a bare name lives in the Windows folder.
std::optional<QString> hostOf(const QString& logical, Result* why = nullptr)
{
    if (logical.isEmpty() || hasBadNameCharacter(logical)) {
        if (why)
            *why = failure(vberr::BadFileNameOrNumber, logical);
        return std::nullopt;
    }
    QString path = logical;
    if (!path.contains(u'\\') && !path.contains(u'/') && !path.contains(u':'))
        path = QStringLiteral("C:\\Windows\\") + path;
    try {
        return paths::toHost(path);
    } catch (const VbError& e) {
        if (why)
            *why = failure(e.number(), logical);
        return std::nullopt;
    }
}

} // namespace

QString getString(const QString& file, const QString& section, const QString& key,
                  const QString& defaultValue, int maxLength)
{
    if (const auto h = hostOf(file))
        return host::getString(*h, section, key, defaultValue, maxLength);
    return ini::defaultValue(defaultValue, maxLength);
}

std::optional<QString> tryGetString(const QString& file, const QString& section, const QString& key,
                                    int maxLength)
{
    if (const auto h = hostOf(file))
        return host::tryGetString(*h, section, key, maxLength);
    return std::nullopt;
}

QStringList sectionNames(const QString& file)
{
    if (const auto h = hostOf(file))
        return host::sectionNames(*h);
    return {};
}

QStringList sectionKeys(const QString& file, const QString& section)
{
    if (const auto h = hostOf(file))
        return host::sectionKeys(*h, section);
    return {};
}

Result setString(const QString& file, const QString& section, const QString& key,
                 const std::optional<QString>& value)
{
    Result why;
    if (const auto h = hostOf(file, &why))
        return host::setString(*h, section, key, value);
    return why;
}

Result deleteKey(const QString& file, const QString& section, const QString& key)
{
    Result why;
    if (const auto h = hostOf(file, &why))
        return host::deleteKey(*h, section, key);
    return why;
}

Result deleteSection(const QString& file, const QString& section)
{
    Result why;
    if (const auto h = hostOf(file, &why))
        return host::deleteSection(*h, section);
    return why;
}

} // namespace vl::ini
