#include "platform/ini/IniFile.h"

#include "platform/error/VbError.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace vl::ini {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimmedBytes(const QByteArray& b)
{
    qsizetype from = 0, to = b.size();
    while (from < to && isBlank(b[from]))
        ++from;
    while (to > from && isBlank(b[to - 1]))
        --to;
    return b.mid(from, to - from);
}

QString trimBlanks(const QString& s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && (s[from] == u' ' || s[from] == u'\t'))
        ++from;
    while (to > from && (s[to - 1] == u' ' || s[to - 1] == u'\t'))
        --to;
    return s.mid(from, to - from);
}

// Names compare without case; one character for one, so positions never shift.
QString foldName(QString s)
{
    for (QChar& c : s)
        c = c.unicode() < 0x80 ? QChar(static_cast<char16_t>(std::tolower(c.unicode()))) : c.toLower();
    return s;
}

QString fold(const QString& name)
{
    return foldName(trimBlanks(name));
}

bool hasLineBreakOrNul(const QString& s)
{
    for (const QChar c : s)
        if (c == u'\r' || c == u'\n' || c == u'\0')
            return true;
    return false;
}

const QByteArray kCrLf("\r\n");

} // namespace

// ---------------------------------------------------------------------------------------
// The parsed file

// The name between from and to, trimmed, as written and folded.
void IniFile::nameOf(Line& line, qsizetype from, qsizetype to)
{
    const char* p = line.raw.constData();
    while (from < to && isBlank(p[from]))
        ++from;
    while (to > from && isBlank(p[to - 1]))
        --to;
    line.name = text::fromCp1252(p + from, to - from);
    line.folded = foldName(line.name);
}

IniFile::Line IniFile::classify(QByteArray raw, QByteArray end)
{
    Line line{std::move(raw), std::move(end), Kind::Other, 0, {}, {}};
    const char* p = line.raw.constData();
    const qsizetype n = line.raw.size();
    qsizetype first = 0;
    while (first < n && isBlank(p[first]))
        ++first;
    if (first == n) {
        line.kind = Kind::Blank;
    } else if (p[first] == '[') {
        const qsizetype close = line.raw.indexOf(']', first + 1);
        if (close > first) {
            line.kind = Kind::Section;
            nameOf(line, first + 1, close);
        }
    } else if (p[first] != ';') {
        const qsizetype eq = line.raw.indexOf('=', first);
        if (eq > first) {
            line.kind = Kind::Key;
            line.valueAt = eq + 1;
            nameOf(line, first, eq);
            if (line.name.isEmpty())
                line = Line{std::move(line.raw), std::move(line.end), Kind::Other, 0, {}, {}};
        }
    }
    return line;
}

IniFile IniFile::parse(const QByteArray& bytes)
{
    IniFile f;
    qsizetype at = 0;
    const qsizetype n = bytes.size();
    while (at < n) {
        qsizetype nl = bytes.indexOf('\n', at);
        if (nl < 0) {
            f.lines_.push_back(classify(bytes.mid(at), {}));
            break;
        }
        qsizetype stop = nl;
        if (stop > at && bytes[stop - 1] == '\r')
            --stop;
        f.lines_.push_back(classify(bytes.mid(at, stop - at), bytes.mid(stop, nl + 1 - stop)));
        at = nl + 1;
    }
    f.reindex();
    return f;
}

QByteArray IniFile::serialize() const
{
    qsizetype size = 0;
    for (const Line& l : lines_)
        size += l.raw.size() + l.end.size();
    QByteArray out;
    out.reserve(size);
    for (const Line& l : lines_) {
        out += l.raw;
        out += l.end;
    }
    return out;
}

void IniFile::reindex()
{
    sections_.clear();
    sectionOrder_.clear();
    SectionIndex* current = nullptr; // null outside a section, or inside a later duplicate
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines_.size()); ++i) {
        const Line& l = lines_[i];
        if (l.kind == Kind::Section) {
            const auto [it, added] = sections_.try_emplace(l.folded);
            current = added ? &it->second : nullptr; // a later duplicate is not read
            if (!current)
                continue;
            current->header = i;
            current->name = l.name;
            sectionOrder_.append(l.name);
        } else if (l.kind == Kind::Key && current) {
            if (current->keys.try_emplace(l.folded, i).second)
                current->keyOrder.append(l.name);
        }
    }
}

const IniFile::SectionIndex* IniFile::find(const QString& section) const
{
    const auto it = sections_.find(fold(section));
    return it == sections_.end() ? nullptr : &it->second;
}

qsizetype IniFile::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < static_cast<qsizetype>(lines_.size()) && lines_[i].kind != Kind::Section)
        ++i;
    return i;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const SectionIndex* s = find(section);
    if (!s)
        return std::nullopt;
    const auto it = s->keys.find(fold(key));
    if (it == s->keys.end())
        return std::nullopt;
    const Line& l = lines_[it->second];
    QByteArray v = trimmedBytes(l.raw.mid(l.valueAt));
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
        v = v.mid(1, v.size() - 2);
    return text::fromCp1252(v);
}

QStringList IniFile::sectionNames() const
{
    return sectionOrder_;
}

QStringList IniFile::keys(const QString& section) const
{
    const SectionIndex* s = find(section);
    return s ? s->keyOrder : QStringList();
}

bool IniFile::hasSection(const QString& section) const
{
    return find(section) != nullptr;
}

void IniFile::insertLine(qsizetype at, const QByteArray& raw)
{
    // The line before gets an end of its own when it was the file's unterminated last line.
    if (at > 0 && lines_[at - 1].end.isEmpty())
        lines_[at - 1].end = kCrLf;
    lines_.insert(lines_.begin() + at, classify(raw, kCrLf));
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    // What cannot come back the same from a read is refused rather than written: a line
    // break would split the line and plant other keys or sections in the file.
    if (hasLineBreakOrNul(section) || hasLineBreakOrNul(key) || hasLineBreakOrNul(value))
        return false;
    if (fold(section).isEmpty() || section.contains(u']') || section.contains(u'['))
        return false;
    const QString k = trimBlanks(key);
    if (k.isEmpty() || key.contains(u'=') || k.startsWith(u'[') || k.startsWith(u';'))
        return false;

    // The index is kept up to date here rather than rebuilt: a settings window saves its
    // values one by one into files of a thousand lines.
    const QByteArray v = text::toCp1252(value);
    const auto found = sections_.find(fold(section));
    if (found != sections_.end()) {
        SectionIndex& s = found->second;
        const auto it = s.keys.find(fold(key));
        if (it != s.keys.end()) {
            Line& l = lines_[it->second];
            // The key keeps its own spelling; the line gets our line end.
            l = classify(text::toCp1252(l.name) + '=' + v, kCrLf);
            return true;
        }
        qsizetype at = s.header + 1;
        const qsizetype end = sectionEnd(s.header);
        for (qsizetype i = s.header + 1; i < end; ++i)
            if (lines_[i].kind == Kind::Key)
                at = i + 1;
        insertLine(at, text::toCp1252(key) + '=' + v);
        for (auto& [name, other] : sections_) {
            if (other.header >= at)
                ++other.header;
            for (auto& [k, line] : other.keys)
                if (line >= at)
                    ++line;
        }
        s.keys.try_emplace(lines_[at].folded, at);
        s.keyOrder.append(lines_[at].name);
        return true;
    }
    const qsizetype n = static_cast<qsizetype>(lines_.size());
    insertLine(n, '[' + text::toCp1252(section) + ']');
    insertLine(n + 1, text::toCp1252(key) + '=' + v);
    SectionIndex& s = sections_[lines_[n].folded];
    s.header = n;
    s.name = lines_[n].name;
    s.keys.try_emplace(lines_[n + 1].folded, n + 1);
    s.keyOrder.append(lines_[n + 1].name);
    sectionOrder_.append(s.name);
    return true;
}

bool IniFile::removeKey(const QString& section, const QString& key)
{
    const SectionIndex* s = find(section);
    if (!s)
        return false;
    const auto it = s->keys.find(fold(key));
    if (it == s->keys.end())
        return false;
    const qsizetype at = it->second;
    const bool wasLast = lines_[at].end.isEmpty();
    lines_.erase(lines_.begin() + at);
    if (wasLast && at > 0)
        lines_[at - 1].end.clear(); // keep an unterminated file unterminated
    reindex();
    return true;
}

bool IniFile::removeSection(const QString& section)
{
    const SectionIndex* s = find(section);
    if (!s)
        return false;
    const qsizetype from = s->header;
    const qsizetype to = sectionEnd(from);
    lines_.erase(lines_.begin() + from, lines_.begin() + to);
    reindex();
    return true;
}

// ---------------------------------------------------------------------------------------
// Files on disk, with the read cache

namespace {

struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    int64_t mtimeNs = 0;
    bool operator==(const Identity&) const = default;
};

Identity identityOf(const struct stat& st)
{
    return Identity{st.st_dev, st.st_ino, st.st_size,
                    int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

struct CacheEntry {
    Identity id;
    QByteArray bytes;              // what was parsed
    std::shared_ptr<IniFile> file; // handed out as const; only a write takes it back
    // Changed so recently that a second change could carry the same time stamp (file
    // systems stamp with a coarse clock): such an entry is checked against the disk.
    bool racy = false;
};

constexpr int64_t kRacyWindowNs = 100'000'000;

int64_t nowNs()
{
    struct timespec ts {};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Settings files of a site are a few dozen; the bound only guards against a caller that
// walks many files.
constexpr qsizetype kCacheLimit = 256;

std::mutex& cacheMutex()
{
    static std::mutex m;
    return m;
}

QHash<QString, CacheEntry>& cache()
{
    static QHash<QString, CacheEntry> c;
    return c;
}

void remember(const QString& hostFile, const Identity& id, const QByteArray& bytes,
              std::shared_ptr<IniFile> file)
{
    std::lock_guard lock(cacheMutex());
    auto& c = cache();
    if (c.size() >= kCacheLimit && !c.contains(hostFile))
        c.clear();
    c.insert(hostFile, CacheEntry{id, bytes, std::move(file), nowNs() - id.mtimeNs < kRacyWindowNs});
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool readAll(int fd, QByteArray& out, off_t hint)
{
    out.clear();
    out.reserve(static_cast<qsizetype>(hint));
    char buf[65536];
    for (;;) {
        const ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (r == 0)
            return true;
        out.append(buf, r);
    }
}

// The parsed file, or null when it does not exist or cannot be read; errnoOut tells why.
std::shared_ptr<IniFile> load(const QString& hostFile, int* errnoOut = nullptr)
{
    const QByteArray native = QFile::encodeName(hostFile);
    std::shared_ptr<IniFile> known;
    QByteArray knownBytes;
    {
        // One stat answers the common case: the file is as we last parsed it.
        struct stat st {};
        std::lock_guard lock(cacheMutex());
        const auto it = cache().constFind(hostFile);
        if (it != cache().constEnd()) {
            if (::stat(native.constData(), &st) == 0 && it->id == identityOf(st) && !it->racy)
                return it->file;
            known = it->file;
            knownBytes = it->bytes;
        }
    }
    Fd fd(::open(native.constData(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (errnoOut)
            *errnoOut = fd.get() < 0 ? errno : EISDIR;
        return nullptr;
    }
    QByteArray bytes;
    if (!readAll(fd.get(), bytes, st.st_size)) {
        if (errnoOut)
            *errnoOut = errno;
        return nullptr;
    }
    // A file that changed its stamp but not its bytes keeps its parse.
    auto file = (known && bytes == knownBytes) ? known : std::make_shared<IniFile>(IniFile::parse(bytes));
    remember(hostFile, identityOf(st), bytes, file);
    return file;
}

QString cut(QString s, int maxLength)
{
    if (maxLength >= 0 && s.size() > maxLength)
        s.truncate(maxLength);
    return s;
}

Result failure(int32_t number, const QString& what)
{
    return Result{number, vbErrorDescription(number) + QStringLiteral(": ") + what};
}

Result failureFromErrno(int err, const QString& what)
{
    const int32_t number = (err == ENOENT || err == ENOTDIR) ? vberr::PathNotFound : vbNumberFromErrno(err);
    return failure(number, what);
}

// The file a write replaces: a link is followed, so that the link itself stays.
QString writeTarget(const QString& hostFile)
{
    const QFileInfo info(hostFile);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
    return hostFile;
}

std::atomic<unsigned> tempCounter{0};

// Writes bytes next to the file and renames them over it.
Result replaceFile(const QString& hostFile, const QByteArray& bytes, const struct stat* old)
{
    const QFileInfo info(hostFile);
    const QString dir = info.absolutePath();
    const QString temp = dir + QStringLiteral("/.") + info.fileName() +
                         QStringLiteral(".%1-%2.tmp").arg(::getpid()).arg(tempCounter++);
    const QByteArray nativeTemp = QFile::encodeName(temp);
    const int fd = ::open(nativeTemp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return failureFromErrno(errno, hostFile);
    bool ok = true;
    int err = 0;
    qsizetype done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            err = errno;
        } else {
            done += w;
        }
    }
    if (ok && old && ::fchmod(fd, old->st_mode & 07777) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(nativeTemp.constData(), QFile::encodeName(hostFile).constData()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(nativeTemp.constData());
        return failureFromErrno(err, hostFile);
    }
    return {};
}

// Applies an edit and writes the file. unchanged tells, before anything is touched, that
// the edit would leave the file as it is; edit answers whether it changed anything, or
// nothing when it refuses.
template <typename Unchanged, typename Edit>
Result modify(const QString& hostFileIn, bool createWhenMissing, Unchanged unchanged, Edit edit)
{
    const QString hostFile = writeTarget(hostFileIn);
    const QByteArray native = QFile::encodeName(hostFile);
    struct stat st {};
    const bool exists = ::stat(native.constData(), &st) == 0;
    if (!exists && errno != ENOENT)
        return failureFromErrno(errno, hostFile);
    if (!exists && !createWhenMissing)
        return {}; // nothing to delete
    if (exists) {
        if (!S_ISREG(st.st_mode))
            return failure(vberr::PathFileAccessError, hostFile);
        // The read-only attribute: no write permission for its owner, whoever we run as.
        if ((st.st_mode & S_IWUSR) == 0 || ::access(native.constData(), W_OK) != 0)
            return failure(vberr::PermissionDenied, hostFile);
    } else {
        struct stat dst {};
        const QByteArray dir = QFile::encodeName(QFileInfo(hostFile).absolutePath());
        if (::stat(dir.constData(), &dst) != 0 || !S_ISDIR(dst.st_mode))
            return failure(vberr::PathNotFound, hostFile);
    }

    IniFile file;
    if (exists) {
        int err = 0;
        auto loaded = load(hostFile, &err);
        if (!loaded)
            return failureFromErrno(err, hostFile);
        if (unchanged(*loaded))
            return {};
        {
            std::lock_guard lock(cacheMutex());
            cache().remove(hostFile);
        }
        // Nobody else holds it once out of the cache: edited where it lies, not copied.
        if (loaded.use_count() == 1)
            file = std::move(*loaded);
        else
            file = *loaded;
    }
    const std::optional<bool> changed = edit(file);
    if (!changed)
        return failure(vberr::InvalidProcedureCall, hostFile);
    if (!*changed)
        return {};

    const QByteArray bytes = file.serialize();
    Result r = replaceFile(hostFile, bytes, exists ? &st : nullptr);
    if (!r)
        return r;
    struct stat after {};
    if (::stat(native.constData(), &after) == 0)
        remember(hostFile, identityOf(after), bytes, std::make_shared<IniFile>(std::move(file)));
    return r;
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

void clearCache()
{
    std::lock_guard lock(cacheMutex());
    cache().clear();
}

namespace {
// A new run reads every settings file from the disk again.
const vl::reset::Registration kReset("ini", vl::reset::Stage::Services, [] { clearCache(); });
} // namespace

namespace host {

std::optional<QString> tryGetString(const QString& hostFile, const QString& section, const QString& key,
                                    int maxLength)
{
    const auto file = load(hostFile);
    if (!file)
        return std::nullopt;
    auto v = file->value(section, key);
    if (!v)
        return std::nullopt;
    return cut(std::move(*v), maxLength);
}

QString getString(const QString& hostFile, const QString& section, const QString& key,
                  const QString& defaultValue, int maxLength)
{
    if (auto v = tryGetString(hostFile, section, key, maxLength))
        return *v;
    return cut(defaultValue, maxLength);
}

QStringList sectionNames(const QString& hostFile)
{
    const auto file = load(hostFile);
    return file ? file->sectionNames() : QStringList();
}

QStringList sectionKeys(const QString& hostFile, const QString& section)
{
    const auto file = load(hostFile);
    return file ? file->keys(section) : QStringList();
}

Result setString(const QString& hostFile, const QString& section, const QString& key,
                 const std::optional<QString>& value)
{
    if (!value)
        return deleteKey(hostFile, section, key);
    // A reader already getting this value leaves the file alone.
    const auto same = [&](const IniFile& f) { return f.value(section, key) == value; };
    return modify(hostFile, true, same, [&](IniFile& f) -> std::optional<bool> {
        if (!f.setValue(section, key, *value))
            return std::nullopt;
        return true;
    });
}

Result deleteKey(const QString& hostFile, const QString& section, const QString& key)
{
    const auto absent = [&](const IniFile& f) { return !f.value(section, key); };
    return modify(hostFile, false, absent,
                  [&](IniFile& f) -> std::optional<bool> { return f.removeKey(section, key); });
}

Result deleteSection(const QString& hostFile, const QString& section)
{
    const auto absent = [&](const IniFile& f) { return !f.hasSection(section); };
    return modify(hostFile, false, absent,
                  [&](IniFile& f) -> std::optional<bool> { return f.removeSection(section); });
}

} // namespace host

QString getString(const QString& file, const QString& section, const QString& key,
                  const QString& defaultValue, int maxLength)
{
    if (const auto h = hostOf(file))
        return host::getString(*h, section, key, defaultValue, maxLength);
    return cut(defaultValue, maxLength);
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
