#include "platform/paths/Paths.h"

#include "platform/error/VbError.h"
#include "platform/ini/IniFile.h"
#include "platform/reset/ResetRegistry.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <array>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unordered_map>

namespace vl::paths {

namespace {

struct Mappings {
    QString root;
    std::array<std::optional<QString>, 26> drives; // host folder, no trailing slash
    struct Target {
        QString folder;   // host folder, "" for the host root
        QString spelling; // the name as drives.ini writes it
    };
    QHash<QString, Target> shares;  // "server\share" folded
    QHash<QString, Target> servers; // "server" folded
    QString uncDefault;             // root/UNC
};

std::mutex& stateMutex()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<const Mappings>& state()
{
    static std::shared_ptr<const Mappings> m;
    return m;
}

// A new run reads drives.ini again, from the run root it has then.
const vl::reset::Registration kReset("paths", vl::reset::Stage::Services, [] {
    std::lock_guard lock(stateMutex());
    state().reset();
});

QString cleanHost(const QString& p)
{
    QString c = QDir::cleanPath(p);
    while (c.size() > 1 && c.endsWith(u'/'))
        c.chop(1);
    return c;
}

// A folder named in drives.ini: absolute, or relative to the run root and then under it
// ("../elsewhere" names no folder, so that drive stays unmapped).
std::optional<QString> mappedFolder(const QString& root, const QString& value)
{
    const QString v = value.trimmed();
    if (v.startsWith(u'/'))
        return cleanHost(v);
    const QString folder = cleanHost(root + u'/' + v);
    const QString base = cleanHost(root);
    if (folder != base && !folder.startsWith(base + u'/'))
        return std::nullopt;
    return folder;
}

std::shared_ptr<const Mappings> load(const QString& root)
{
    auto made = std::make_shared<Mappings>();
    Mappings& m = *made;
    m.root = root;
    m.uncDefault = root + QStringLiteral("/UNC");
    for (int i = 0; i < 26; ++i)
        m.drives[i] = root + u'/' + QChar(u'A' + i);
    m.drives[25] = QString(); // Z: is the host's own root: "" + "/rest"

    const QString file = root + QStringLiteral("/drives.ini");
    if (QFile::exists(file)) {
        for (const QString& key : ini::host::sectionKeys(file, QStringLiteral("Drives"))) {
            const QString k = key.trimmed();
            if (k.size() != 1 || !k[0].isLetter() || k[0].unicode() > 'z')
                continue;
            const int index = k[0].toUpper().unicode() - 'A';
            const QString value = ini::host::getString(file, QStringLiteral("Drives"), key, {}, -1);
            if (value.trimmed().isEmpty())
                m.drives[index].reset();
            else
                m.drives[index] = mappedFolder(root, value);
            if (m.drives[index] && *m.drives[index] == u'/')
                m.drives[index] = QString();
        }
        for (const QString& key : ini::host::sectionKeys(file, QStringLiteral("UNC"))) {
            QString k = key.trimmed();
            k.replace(u'/', u'\\');
            while (k.startsWith(u'\\'))
                k.remove(0, 1);
            while (k.endsWith(u'\\'))
                k.chop(1);
            const QString value = ini::host::getString(file, QStringLiteral("UNC"), key, {}, -1);
            if (k.isEmpty() || value.trimmed().isEmpty())
                continue;
            const std::optional<QString> mapped = mappedFolder(root, value);
            if (!mapped)
                continue;
            QString folder = *mapped;
            if (folder == u'/')
                folder = QString();
            const QStringList parts = k.split(u'\\', Qt::SkipEmptyParts);
            const QString spelling = parts.join(u'\\');
            if (parts.size() == 1)
                m.servers.insert(spelling.toLower(), {folder, spelling});
            else if (parts.size() == 2)
                m.shares.insert(spelling.toLower(), {folder, spelling});
        }
    }
    return made;
}

// The current mappings, re-read when the run root changed.
std::shared_ptr<const Mappings> current()
{
    const QString root = runRoot();
    std::lock_guard lock(stateMutex());
    auto& m = state();
    if (!m || m->root != root)
        m = load(root);
    return m;
}

[[noreturn]] void bad(const QString& logical)
{
    raiseVbError(vberr::BadFileNameOrNumber,
                 vbErrorDescription(vberr::BadFileNameOrNumber) + QStringLiteral(": ") + logical);
}

bool hasWildcard(const QString& s)
{
    return s.contains(u'*') || s.contains(u'?');
}

// Splits, drops ".", lets ".." climb no higher than the first component, and removes the
// trailing dots and blanks that Windows ignores in a name.
QStringList components(const QString& logical, const QList<QStringView>& parts, qsizetype from)
{
    QStringList out;
    for (qsizetype i = from; i < parts.size(); ++i) {
        QString p = parts[i].toString();
        if (p == u'.')
            continue;
        if (p == QStringLiteral("..")) {
            if (!out.isEmpty())
                out.removeLast();
            continue;
        }
        while (!p.isEmpty() && (p.back() == u'.' || p.back() == u' '))
            p.chop(1);
        if (p.isEmpty())
            continue;
        if (p.contains(u':'))
            bad(logical);
        if (hasWildcard(p) && i != parts.size() - 1)
            bad(logical);
        out.append(p);
    }
    return out;
}

bool existsNoFollow(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Directory listings used for case-insensitive lookups, refreshed when the folder changes.
struct Listing {
    int64_t mtimeNs = 0;
    // Listed so soon after a change that a second change could carry the same stamp:
    // listed again next time.
    bool racy = false;
    struct Hash {
        size_t operator()(const QString& s) const noexcept { return qHash(s, 0); }
    };
    // folded name -> name on disk (first in sorted order)
    std::unordered_map<QString, QString, Hash> byFolded;
};

std::optional<QString> caseInsensitiveMatch(const QString& dir, const QString& name)
{
    struct stat st {};
    if (::stat(QFile::encodeName(dir.isEmpty() ? QStringLiteral("/") : dir).constData(), &st) != 0 ||
        !S_ISDIR(st.st_mode))
        return std::nullopt;
    const int64_t mtime = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;

    static std::mutex mutex;
    static QHash<QString, Listing> listings;
    std::lock_guard lock(mutex);
    auto it = listings.find(dir);
    if (it == listings.end() || it->mtimeNs != mtime || it->racy) {
        if (listings.size() > 512)
            listings.clear();
        Listing l;
        l.mtimeNs = mtime;
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        l.racy = int64_t(now.tv_sec) * 1000000000 + now.tv_nsec - mtime < 100'000'000;
        const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        const QDir folder(dir.isEmpty() ? QStringLiteral("/") : dir);
        const QStringList names = folder.entryList(filter, QDir::Name);
        l.byFolded.reserve(static_cast<size_t>(names.size()));
        for (const QString& n : names)
            l.byFolded.try_emplace(n.toLower(), n);
        it = listings.insert(dir, std::move(l));
    }
    const auto hit = it->byFolded.find(name.toLower());
    if (hit == it->byFolded.end())
        return std::nullopt;
    return hit->second;
}

// base (host folder, "" for the host root) + components, each found as Windows would.
QString resolve(const QString& base, const QStringList& comps, bool trailing)
{
    QString exact = base;
    for (const QString& c : comps)
        exact += u'/' + c;
    // The common case costs one look at the disk: the path exists as written.
    const bool asWritten = !comps.isEmpty() && !hasWildcard(comps.back()) && existsNoFollow(exact);
    if (!asWritten) {
        QString path = base;
        bool parentExists = true;
        for (const QString& c : comps) {
            const QString candidate = path + u'/' + c;
            if (!parentExists || hasWildcard(c) || existsNoFollow(candidate)) {
                path = candidate;
                continue;
            }
            if (const auto m = caseInsensitiveMatch(path, c)) {
                path += u'/' + *m;
            } else {
                path = candidate;
                parentExists = false; // nothing below a missing folder can exist
            }
        }
        exact = path;
    }
    if (exact.isEmpty() || (trailing && !exact.endsWith(u'/')))
        exact += u'/';
    return exact;
}

} // namespace

QString runRoot()
{
    // Asked on every path conversion: answered from the last computation while the
    // environment it came from is unchanged.
    static std::mutex mutex;
    static std::string lastEnv;
    static QString lastRoot;
    std::string env;
    for (const char* name : {"VELMORA_ROOT", "XDG_DATA_HOME", "HOME"}) {
        const char* v = std::getenv(name);
        env += v ? v : "";
        env += '\0';
    }
    std::lock_guard lock(mutex);
    if (!lastRoot.isEmpty() && env == lastEnv)
        return lastRoot;
    QString root = qEnvironmentVariable("VELMORA_ROOT");
    if (root.isEmpty()) {
        const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
        root = (xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : xdg) +
               QStringLiteral("/velmora");
    }
    lastEnv = env;
    lastRoot = cleanHost(QDir::isAbsolutePath(root) ? root : QDir::current().absoluteFilePath(root));
    return lastRoot;
}

void reloadMappings()
{
    const QString root = runRoot();
    std::lock_guard lock(stateMutex());
    state() = load(root);
}

QString toHost(const QString& logicalIn)
{
    if (logicalIn.isEmpty())
        bad(logicalIn);
    for (const QChar c : logicalIn)
        if (c.unicode() < 0x20 || c == u'<' || c == u'>' || c == u'"' || c == u'|')
            bad(logicalIn);
    QString logical = logicalIn;
    logical.replace(u'/', u'\\');
    const bool trailing = logical.endsWith(u'\\');
    const auto mappings = current();
    const Mappings& m = *mappings;

    if (logical.startsWith(QStringLiteral("\\\\"))) {
        const QStringView rest = QStringView(logical).mid(2);
        const auto parts = rest.split(u'\\', Qt::SkipEmptyParts);
        if (parts.size() < 2)
            bad(logicalIn);
        const QString server = parts[0].toString();
        const QString share = parts[1].toString();
        for (const QString& p : {server, share})
            if (p == u'.' || p == QStringLiteral("..") || p.contains(u':') || hasWildcard(p) ||
                p.trimmed().isEmpty())
                bad(logicalIn);
        const QStringList below = components(logicalIn, parts, 2);
        const QString shareKey = (server + u'\\' + share).toLower();
        if (const auto it = m.shares.constFind(shareKey); it != m.shares.constEnd())
            return resolve(it->folder, below, trailing);
        if (const auto it = m.servers.constFind(server.toLower()); it != m.servers.constEnd())
            return resolve(it->folder, QStringList{share} + below, trailing);
        return resolve(m.uncDefault, QStringList{server, share} + below, trailing);
    }

    if (logical.size() >= 2 && logical[1] == u':' && logical[0].unicode() < 0x80 && logical[0].isLetter()) {
        if (logical.size() > 2 && logical[2] != u'\\')
            bad(logicalIn); // "C:name" is relative to a current folder we do not have
        const int index = logical[0].toUpper().unicode() - 'A';
        const QStringList comps =
            components(logicalIn, QStringView(logical).mid(2).split(u'\\', Qt::SkipEmptyParts), 0);
        if (!m.drives[index])
            raiseVbError(vberr::PathNotFound,
                         vbErrorDescription(vberr::PathNotFound) + QStringLiteral(": ") + logicalIn);
        return resolve(*m.drives[index], comps, trailing);
    }
    bad(logicalIn);
}

std::optional<QString> tryToHost(const QString& logical)
{
    try {
        return toHost(logical);
    } catch (const VbError&) {
        return std::nullopt;
    }
}

QString toLogical(const QString& hostPathIn)
{
    if (hostPathIn.isEmpty())
        return {};
    const QString abs =
        QDir::isAbsolutePath(hostPathIn) ? hostPathIn : QDir::current().absoluteFilePath(hostPathIn);
    const bool trailing = abs.endsWith(u'/') && abs.size() > 1;
    const QString path = cleanHost(abs);
    const auto mappings = current();
    const Mappings& m = *mappings;

    // Does base hold path? rest gets the part below it, without a leading slash.
    auto under = [&](const QString& base, QString& rest) {
        if (base.isEmpty()) {
            rest = path.mid(1);
            return true;
        }
        if (path == base) {
            rest.clear();
            return true;
        }
        if (path.startsWith(base) && path.size() > base.size() && path[base.size()] == u'/') {
            rest = path.mid(base.size() + 1);
            return true;
        }
        return false;
    };

    QString best;
    qsizetype bestLength = -1;
    auto offer = [&](qsizetype baseLength, const QString& logical) {
        if (baseLength > bestLength) {
            bestLength = baseLength;
            best = logical;
        }
    };
    auto withRest = [&](QString head, const QString& rest) {
        if (!rest.isEmpty()) {
            head += QString(rest).replace(u'/', u'\\');
            if (trailing)
                head += u'\\';
        }
        return head;
    };

    QString rest;
    for (int i = 0; i < 26; ++i)
        if (m.drives[i] && under(*m.drives[i], rest))
            offer(m.drives[i]->size(), withRest(QString(QChar(u'A' + i)) + QStringLiteral(":\\"), rest));
    for (const auto& t : m.shares)
        if (under(t.folder, rest))
            offer(t.folder.size(), withRest(QStringLiteral("\\\\") + t.spelling + u'\\', rest));
    for (const auto& t : m.servers)
        if (under(t.folder, rest) && !rest.isEmpty())
            offer(t.folder.size(), withRest(QStringLiteral("\\\\") + t.spelling + u'\\', rest));
    if (under(m.uncDefault, rest) && rest.count(u'/') >= 1)
        offer(m.uncDefault.size(), withRest(QStringLiteral("\\\\"), rest));
    return best;
}

} // namespace vl::paths
