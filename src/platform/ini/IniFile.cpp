#include "platform/ini/IniFile.h"

#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vl::ini {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString trimBlanks(const QString& s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && isBlank(s[from]))
        ++from;
    while (to > from && isBlank(s[to - 1]))
        --to;
    return s.mid(from, to - from);
}

bool hasLineBreakOrNul(const QString& s)
{
    for (const QChar c : s)
        if (c == u'\r' || c == u'\n' || c == u'\0')
            return true;
    return false;
}

// Names compare without case: each byte of the code page folded to the byte of its lower
// case, so the file's bytes are compared and hashed as they lie.
struct FoldTable {
    std::array<uint8_t, 256> byte{};
    FoldTable()
    {
        for (int b = 0; b < 256; ++b) {
            const QChar lower = QChar(text::cp1252ToUnicode(static_cast<uint8_t>(b))).toLower();
            byte[b] = text::unicodeToCp1252(lower.unicode()).value_or(static_cast<uint8_t>(b));
        }
    }
};

uint8_t folded(char c)
{
    static const FoldTable table;
    return table.byte[static_cast<uint8_t>(c)];
}

bool sameFolded(const char* a, const char* b, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (folded(a[i]) != folded(b[i]))
            return false;
    return true;
}

// A name asked for, trimmed and folded as the file would hold it; nothing when the code
// page cannot hold it (no name of the file can be that one).
std::optional<QByteArray> foldedName(const QString& name)
{
    qsizetype from = 0, to = name.size();
    while (from < to && isBlank(name[from]))
        ++from;
    while (to > from && isBlank(name[to - 1]))
        --to;
    QByteArray out(to - from, Qt::Uninitialized);
    for (qsizetype i = from; i < to; ++i) {
        const auto b = text::unicodeToCp1252(name[i].unicode());
        if (!b)
            return std::nullopt;
        out[i - from] = static_cast<char>(folded(static_cast<char>(*b)));
    }
    return out;
}

// What a write may use as a section or key name: read back by that name, and never able
// to open another section or key.
bool storableSection(const QString& section)
{
    return !hasLineBreakOrNul(section) && text::isCp1252(section) && !trimBlanks(section).isEmpty() &&
           !section.contains(u'[') && !section.contains(u']');
}

bool storableKey(const QString& key)
{
    const QString k = trimBlanks(key);
    return !hasLineBreakOrNul(key) && text::isCp1252(key) && !k.isEmpty() && !k.contains(u'=') &&
           !k.startsWith(u'[');
}

const QByteArray kCrLf("\r\n");

// A line longer than this is no section or key of ours: its offsets would not fit.
constexpr qsizetype kLongestLine = UINT32_MAX;

} // namespace

// ---------------------------------------------------------------------------------------
// The parsed file

uint32_t IniFile::nameHash(const char* name, qsizetype length, Kind kind, uint32_t section)
{
    uint32_t h = kind == Kind::Section ? 2166136261u : (2166136261u ^ ((section + 1) * 0x9E3779B1u));
    for (qsizetype i = 0; i < length; ++i)
        h = (h ^ folded(name[i])) * 16777619u;
    // Spread every bit into the low ones, which pick the slot.
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

void IniFile::classify(qsizetype start, qsizetype length, uint8_t endLength, uint32_t& section)
{
    const char* p = bytes_.constData() + start;
    qsizetype first = 0;
    while (first < length && isBlank(p[first]))
        ++first;
    if (first == length || p[first] == ';' || length > kLongestLine)
        return;
    Line l;
    l.start = start;
    l.length = static_cast<uint32_t>(length);
    l.endLength = endLength;
    qsizetype from = first, to = length;
    if (p[first] == '[') {
        // Windows reads the name up to the first "]", or to the line's end without one.
        l.kind = Kind::Section;
        from = first + 1;
        if (const void* close = std::memchr(p + from, ']', static_cast<size_t>(length - from)))
            to = static_cast<const char*>(close) - p;
    } else {
        const void* eq = std::memchr(p + first, '=', static_cast<size_t>(length - first));
        if (!eq || section == kNoSection) // not a key, or a key no read can reach
            return;
        l.kind = Kind::Key;
        l.section = section;
        to = static_cast<const char*>(eq) - p;
    }
    while (from < to && isBlank(p[from]))
        ++from;
    while (to > from && isBlank(p[to - 1]))
        --to;
    l.nameAt = static_cast<uint32_t>(from);
    l.nameLength = static_cast<uint32_t>(to - from);
    l.hash = nameHash(p + from, to - from, l.kind, l.section);
    if (l.kind == Kind::Section)
        section = static_cast<uint32_t>(lines_.size());
    lines_.push_back(l);
}

IniFile IniFile::parse(const QByteArray& bytes)
{
    IniFile f;
    f.bytes_ = bytes;
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    uint32_t section = kNoSection;
    qsizetype at = 0;
    while (at < n) {
        qsizetype end = at;
        while (end < n && p[end] != '\n' && p[end] != '\r')
            ++end;
        // Windows ends a line at CR LF, at LF, and at CR alone.
        uint8_t endLength = 0;
        if (end < n)
            endLength = (p[end] == '\r' && end + 1 < n && p[end + 1] == '\n') ? 2 : 1;
        if (end > at)
            f.classify(at, end - at, endLength, section);
        at = end + endLength;
    }
    f.lines_.shrink_to_fit();
    f.buildIndex();
    return f;
}

bool IniFile::sameName(const Line& a, const Line& b) const
{
    return a.hash == b.hash && a.kind == b.kind && (a.kind == Kind::Section || a.section == b.section) &&
           a.nameLength == b.nameLength &&
           sameFolded(bytes_.constData() + a.start + a.nameAt, bytes_.constData() + b.start + b.nameAt,
                      a.nameLength);
}

void IniFile::buildIndex()
{
    size_t capacity = 16;
    while (capacity < lines_.size() * 2)
        capacity <<= 1;
    slots_.assign(capacity, 0);
    const size_t mask = capacity - 1;
    // Only the first of two sections of one name is read, and only its keys; of two keys
    // of one name in it, only the first.
    const auto insert = [&](uint32_t i) {
        const Line& l = lines_[i];
        size_t slot = l.hash & mask;
        for (; slots_[slot] != 0; slot = (slot + 1) & mask)
            if (sameName(lines_[slots_[slot] - 1], l))
                return false;
        slots_[slot] = i + 1;
        return true;
    };
    bool readable = false;
    for (uint32_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section)
            readable = insert(i);
        else if (readable)
            insert(i);
    }
}

std::optional<uint32_t> IniFile::find(const QByteArray& name, Kind kind, uint32_t section) const
{
    if (slots_.empty())
        return std::nullopt;
    const uint32_t h = nameHash(name.constData(), name.size(), kind, section);
    const size_t mask = slots_.size() - 1;
    for (size_t slot = h & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const uint32_t i = slots_[slot] - 1;
        const Line& l = lines_[i];
        if (l.hash == h && l.kind == kind && (kind == Kind::Section || l.section == section) &&
            l.nameLength == name.size() &&
            sameFolded(bytes_.constData() + l.start + l.nameAt, name.constData(), name.size()))
            return i;
    }
    return std::nullopt;
}

std::optional<uint32_t> IniFile::findSection(const QString& section) const
{
    const auto name = foldedName(section);
    return name ? find(*name, Kind::Section, 0) : std::nullopt;
}

std::optional<uint32_t> IniFile::findKey(uint32_t header, const QString& key) const
{
    const auto name = foldedName(key);
    return name ? find(*name, Kind::Key, header) : std::nullopt;
}

uint32_t IniFile::keysEnd(uint32_t header) const
{
    uint32_t i = header + 1;
    while (i < lines_.size() && lines_[i].kind == Kind::Key)
        ++i;
    return i;
}

QString IniFile::nameOf(const Line& l) const
{
    return text::fromCp1252(bytes_.constData() + l.start + l.nameAt, l.nameLength);
}

qsizetype IniFile::nextLine(const Line& l)
{
    return l.start + l.length + l.endLength;
}

void IniFile::replace(qsizetype at, qsizetype length, const QByteArray& with)
{
    // Every edit is followed by a write of the whole file: parsing it again costs no more
    // than that, and the records never disagree with the bytes.
    QByteArray bytes = bytes_;
    bytes.replace(at, length, with);
    *this = parse(bytes);
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const auto header = findSection(section);
    const auto at = header ? findKey(*header, key) : std::nullopt;
    if (!at)
        return std::nullopt;
    const Line& l = lines_[*at];
    const char* p = bytes_.constData() + l.start;
    const qsizetype nameEnd = l.nameAt + l.nameLength;
    const void* eq = std::memchr(p + nameEnd, '=', static_cast<size_t>(l.length - nameEnd));
    qsizetype from = static_cast<const char*>(eq) - p + 1, to = l.length;
    while (from < to && isBlank(p[from]))
        ++from;
    while (to > from && isBlank(p[to - 1]))
        --to;
    if (to - from >= 2 && (p[from] == '"' || p[from] == '\'') && p[to - 1] == p[from]) {
        ++from;
        --to;
    }
    return text::fromCp1252(p + from, to - from);
}

QStringList IniFile::sectionNames() const
{
    // An empty name would end the list a Windows program gets: it is left out.
    QStringList names;
    for (const Line& l : lines_)
        if (l.kind == Kind::Section && l.nameLength > 0)
            names.append(nameOf(l));
    return names;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList names;
    if (const auto header = findSection(section)) {
        const uint32_t end = keysEnd(*header);
        for (uint32_t i = *header + 1; i < end; ++i)
            if (lines_[i].nameLength > 0)
                names.append(nameOf(lines_[i]));
    }
    return names;
}

bool IniFile::hasSection(const QString& section) const
{
    return findSection(section).has_value();
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    // What cannot come back the same from a read is refused rather than written: a line
    // break would split the line and plant other keys or sections in the file; a name the
    // code page cannot hold would be written as "?" and never found again.
    if (!storableSection(section) || !storableKey(key) || hasLineBreakOrNul(value))
        return false;
    const QByteArray rest = '=' + text::toCp1252(value) + kCrLf;
    const QByteArray line = text::toCp1252(trimBlanks(key)) + rest;
    const auto header = findSection(section);
    if (!header) {
        // The last line of the file gets an end of its own when it has none.
        const bool open = !bytes_.isEmpty() && bytes_.back() != '\n' && bytes_.back() != '\r';
        replace(bytes_.size(), 0,
                (open ? kCrLf : QByteArray()) + '[' + text::toCp1252(trimBlanks(section)) + ']' + kCrLf +
                    line);
        return true;
    }
    if (const auto at = findKey(*header, key)) {
        // The key keeps its own spelling; the line gets our line end.
        const Line& l = lines_[*at];
        replace(l.start, nextLine(l) - l.start, bytes_.mid(l.start + l.nameAt, l.nameLength) + rest);
        return true;
    }
    const Line& last = lines_[keysEnd(*header) - 1]; // the section's last key, or its header
    replace(nextLine(last), 0, (last.endLength == 0 ? kCrLf : QByteArray()) + line);
    return true;
}

bool IniFile::removeKey(const QString& section, const QString& key)
{
    const auto header = findSection(section);
    const auto at = header ? findKey(*header, key) : std::nullopt;
    if (!at)
        return false;
    const Line& l = lines_[*at];
    qsizetype from = l.start;
    const qsizetype to = nextLine(l);
    // Keep an unterminated file unterminated: the line before gives up its end.
    if (l.endLength == 0 && from > 0)
        from -= (from >= 2 && bytes_[from - 1] == '\n' && bytes_[from - 2] == '\r') ? 2 : 1;
    replace(from, to - from, {});
    return true;
}

bool IniFile::removeSection(const QString& section)
{
    const auto header = findSection(section);
    if (!header)
        return false;
    // The section goes with every line up to the next section: its comments and blanks.
    qsizetype to = bytes_.size();
    for (size_t i = *header + 1; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section) {
            to = lines_[i].start;
            break;
        }
    const qsizetype from = lines_[*header].start;
    replace(from, to - from, {});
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

void remember(const QString& hostFile, const Identity& id, std::shared_ptr<IniFile> file)
{
    std::lock_guard lock(cacheMutex());
    auto& c = cache();
    if (c.size() >= kCacheLimit && !c.contains(hostFile))
        c.clear();
    c.insert(hostFile, CacheEntry{id, std::move(file), nowNs() - id.mtimeNs < kRacyWindowNs});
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
    {
        // One stat answers the common case: the file is as we last parsed it.
        struct stat st {};
        std::lock_guard lock(cacheMutex());
        const auto it = cache().constFind(hostFile);
        if (it != cache().constEnd()) {
            if (::stat(native.constData(), &st) == 0 && it->id == identityOf(st) && !it->racy)
                return it->file;
            known = it->file;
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
    auto file =
        (known && bytes == known->serialize()) ? known : std::make_shared<IniFile>(IniFile::parse(bytes));
    remember(hostFile, identityOf(st), file);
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

// Held by a write from the moment it reads the file to the rename of the new one: two
// writers (two programs of the workstation, or two threads of one) each edit the other's
// result instead of both editing one old copy and the later rename dropping the other's
// keys. The lock is on the folder, which stays when the file is replaced by another; it is
// advisory, so readers never wait. A folder that cannot be locked (a file system without
// the call) is written unlocked; one held by a writer that does not let go fails the
// write after a while rather than freezing the program.
class FolderLock {
public:
    explicit FolderLock(const QByteArray& folder)
        : fd_(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_.get() < 0)
            return;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        useconds_t pause = 100;
        while (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            if (err == EINTR)
                continue;
            if (err != EWOULDBLOCK)
                return;
            if (std::chrono::steady_clock::now() > giveUp) {
                busy_ = true;
                return;
            }
            ::usleep(pause);
            pause = std::min<useconds_t>(pause * 2, 5000);
        }
    }
    bool busy() const { return busy_; }

private:
    Fd fd_; // closing the folder lets go of the lock
    bool busy_ = false;
};

// Applies an edit and writes the file, creating it when missing. unchanged tells, before
// anything is touched, that the edit would leave an existing file as it is; edit answers
// whether it changed anything, or nothing when it refuses.
template <typename Unchanged, typename Edit>
Result modify(const QString& hostFileIn, Unchanged unchanged, Edit edit)
{
    const QString hostFile = writeTarget(hostFileIn);
    const QByteArray native = QFile::encodeName(hostFile);
    const QByteArray folder = QFile::encodeName(QFileInfo(hostFile).absolutePath());
    struct stat dst {};
    if (::stat(folder.constData(), &dst) != 0 || !S_ISDIR(dst.st_mode))
        return failure(vberr::PathNotFound, hostFile);
    const FolderLock lock(folder);
    if (lock.busy())
        return failure(vberr::PathFileAccessError, hostFile);

    struct stat st {};
    const bool exists = ::stat(native.constData(), &st) == 0;
    if (!exists && errno != ENOENT)
        return failureFromErrno(errno, hostFile);
    if (exists) {
        if (!S_ISREG(st.st_mode))
            return failure(vberr::PathFileAccessError, hostFile);
        // The read-only attribute: no write permission for its owner, whoever we run as.
        if ((st.st_mode & S_IWUSR) == 0 || ::access(native.constData(), W_OK) != 0)
            return failure(vberr::PermissionDenied, hostFile);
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
            std::lock_guard cacheLock(cacheMutex());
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
    // A deletion in a missing file still leaves the file, empty, as Windows does.
    if (!*changed && exists)
        return {};

    Result r = replaceFile(hostFile, file.serialize(), exists ? &st : nullptr);
    if (!r)
        return r;
    struct stat after {};
    if (::stat(native.constData(), &after) == 0)
        remember(hostFile, identityOf(after), std::make_shared<IniFile>(std::move(file)));
    return r;
}

} // namespace

QString defaultValue(QString value, int maxLength)
{
    value = cut(std::move(value), maxLength);
    qsizetype n = value.size();
    while (n > 0 && value[n - 1] == u' ')
        --n;
    value.truncate(n);
    return value;
}

Result failureResult(int32_t number, const QString& what)
{
    return failure(number, what);
}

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
    return ini::defaultValue(defaultValue, maxLength);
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
    return modify(hostFile, same, [&](IniFile& f) -> std::optional<bool> {
        if (!f.setValue(section, key, *value))
            return std::nullopt;
        return true;
    });
}

Result deleteKey(const QString& hostFile, const QString& section, const QString& key)
{
    const auto absent = [&](const IniFile& f) { return !f.value(section, key); };
    return modify(hostFile, absent,
                  [&](IniFile& f) -> std::optional<bool> { return f.removeKey(section, key); });
}

Result deleteSection(const QString& hostFile, const QString& section)
{
    const auto absent = [&](const IniFile& f) { return !f.hasSection(section); };
    return modify(hostFile, absent,
                  [&](IniFile& f) -> std::optional<bool> { return f.removeSection(section); });
}

} // namespace host

} // namespace vl::ini
