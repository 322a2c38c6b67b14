#include "platform/fs/FileSystem.h"

#include "platform/durability/Durability.h"
#include "platform/error/VbError.h"
#include "platform/paths/Paths.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace vl::fs {

namespace {

// ---- results -----------------------------------------------------------------------

template <typename R = Result> R fail(int32_t number, const QString& what, const QString& path)
{
    R r;
    r.error = number;
    r.path = path;
    r.text = vbErrorDescription(number) + QStringLiteral(": ") + path;
    if (!what.isEmpty())
        r.text += QStringLiteral(" (") + what + QLatin1Char(')');
    return r;
}

QString osText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// The shell file operation's answers that the program's trace lines name.
constexpr int32_t kShellFileNotFound = 2;
constexpr int32_t kShellPathNotFound = 3;
constexpr int32_t kShellAccessDenied = 5;
constexpr int32_t kShellOutOfMemory = 14;
constexpr int32_t kShellInUse = 32;
constexpr int32_t kShellNetPathNotFound = 53;
constexpr int32_t kShellDiskFull = 112;
constexpr int32_t kShellSameFile = 113;
constexpr int32_t kShellBadName = 123;
constexpr int32_t kShellAlreadyExists = 183;
constexpr int32_t kShellSourceMissing = 1026;

enum class Op { Transfer, Delete };

Result withShellCode(Result r, Op op)
{
    if (r.ok() || r.shellCode != 0)
        return r;
    const bool network = r.path.startsWith(QStringLiteral("\\\\")) || r.path.startsWith(QStringLiteral("//"));
    const bool source = op == Op::Transfer && !r.onTarget;
    switch (r.error) {
    case vberr::FileNotFound:
        r.shellCode = source ? kShellSourceMissing : kShellFileNotFound;
        break;
    case vberr::PathNotFound:
        r.shellCode = source ? kShellSourceMissing : network ? kShellNetPathNotFound : kShellPathNotFound;
        break;
    case vberr::FileAlreadyOpen:
        r.shellCode = kShellInUse;
        break;
    case vberr::FileAlreadyExists:
        r.shellCode = kShellAlreadyExists;
        break;
    case vberr::DiskFull:
        r.shellCode = kShellDiskFull;
        break;
    case vberr::OutOfMemory:
        r.shellCode = kShellOutOfMemory;
        break;
    case vberr::BadFileNameOrNumber:
    case vberr::BadFileName:
        r.shellCode = kShellBadName;
        break;
    case vberr::PathFileAccessError:
        r.shellCode = source ? kShellSourceMissing : kShellAccessDenied;
        break;
    default:
        r.shellCode = kShellAccessDenied;
        break;
    }
    return r;
}

Result atTarget(Result r)
{
    r.onTarget = !r.ok();
    return r;
}

// Marks a failure of one file's transfer as the target's when it names the target.
Result marked(Result r, const QString& ldst)
{
    r.onTarget = !r.ok() && r.path == ldst;
    return r;
}

// ---- paths -------------------------------------------------------------------------

QByteArray enc(const QString& host)
{
    return QFile::encodeName(host);
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

bool hasWildcard(const QString& s)
{
    return s.contains(QLatin1Char('*')) || s.contains(QLatin1Char('?'));
}

// The folder part (with its separator) and the last component of a logical path.
struct Split {
    QString folder;
    QString name;
};

Split split(const QString& logical)
{
    qsizetype i = logical.size() - 1;
    while (i >= 0 && !isSeparator(logical.at(i)))
        --i;
    return {logical.left(i + 1), logical.mid(i + 1)};
}

struct Mapped {
    QString host;
    int32_t error = 0;
    QString text;
};

Mapped map(const QString& logical)
{
    Mapped m;
    if (logical.trimmed().isEmpty()) {
        m.error = vberr::BadFileNameOrNumber;
        m.text = vbErrorDescription(m.error) + QStringLiteral(": \"") + logical + QLatin1Char('"');
        return m;
    }
    try {
        m.host = paths::toHost(logical);
    } catch (const VbError& e) {
        m.error = e.number();
        m.text = e.description();
    }
    return m;
}

QString hostJoin(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString hostParent(const QString& host)
{
    QString h = host;
    while (h.size() > 1 && h.endsWith(QLatin1Char('/')))
        h.chop(1);
    const qsizetype slash = h.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : h.left(slash);
}

QString hostName(const QString& host)
{
    QString h = host;
    while (h.size() > 1 && h.endsWith(QLatin1Char('/')))
        h.chop(1);
    return h.mid(h.lastIndexOf(QLatin1Char('/')) + 1);
}

std::optional<struct stat> statOf(const QString& host)
{
    struct stat st {};
    if (::stat(enc(host).constData(), &st) != 0)
        return std::nullopt;
    return st;
}

bool isDir(const QString& host)
{
    const auto st = statOf(host);
    return st && S_ISDIR(st->st_mode);
}

// Not found: the file (53), or already its folder (76).
int32_t missingNumber(const QString& host)
{
    return isDir(hostParent(host)) ? vberr::FileNotFound : vberr::PathNotFound;
}

QDateTime fromTimespec(int64_t sec, int64_t nsec)
{
    return QDateTime::fromMSecsSinceEpoch(sec * 1000 + nsec / 1'000'000);
}

bool hiddenName(const QString& name)
{
    return name.startsWith(QLatin1Char('.'));
}

// ---- pattern matching ----------------------------------------------------------------

// The file system's own forms of the wildcards: "<" any run up to the last dot, ">" one
// character or none before a dot or at the end, "\"" a dot or the end of the name.
constexpr char16_t kDosStar = u'<';
constexpr char16_t kDosQm = u'>';
constexpr char16_t kDosDot = u'"';

QString dosForm(const QString& pattern)
{
    QString p = pattern;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar next = i + 1 < p.size() ? p.at(i + 1) : QChar();
        if (p.at(i) == QLatin1Char('?'))
            p[i] = QChar(kDosQm);
        else if (p.at(i) == QLatin1Char('.') &&
                 (next.isNull() || next == QLatin1Char('?') || next == QLatin1Char('*')))
            p[i] = QChar(kDosDot);
        else if (p.at(i) == QLatin1Char('*') && next == QLatin1Char('.'))
            p[i] = QChar(kDosStar);
    }
    return p;
}

bool sameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

bool matchFrom(const QString& p, qsizetype pi, const QString& n, qsizetype ni, qsizetype lastDot)
{
    while (pi < p.size()) {
        const char16_t c = p.at(pi).unicode();
        if (c == u'*') {
            for (qsizetype k = ni; k <= n.size(); ++k)
                if (matchFrom(p, pi + 1, n, k, lastDot))
                    return true;
            return false;
        }
        if (c == kDosStar) {
            // May not swallow the last dot of the name.
            const qsizetype limit = lastDot >= ni ? lastDot : n.size();
            for (qsizetype k = ni; k <= limit; ++k)
                if (matchFrom(p, pi + 1, n, k, lastDot))
                    return true;
            return false;
        }
        if (c == kDosQm) {
            if (ni >= n.size() || n.at(ni) == QLatin1Char('.')) {
                ++pi; // matches nothing at a dot or at the end
                continue;
            }
            ++pi;
            ++ni;
            continue;
        }
        if (c == kDosDot) {
            if (ni >= n.size()) {
                ++pi;
                continue;
            }
            if (n.at(ni) != QLatin1Char('.'))
                return false;
            ++pi;
            ++ni;
            continue;
        }
        if (ni >= n.size() || !sameLetter(p.at(pi), n.at(ni)))
            return false;
        ++pi;
        ++ni;
    }
    return ni == n.size();
}

// ---- listing -------------------------------------------------------------------------

struct HostEntry {
    QString name;
    Kind kind;
    struct stat st;
};

Kind kindOf(const struct stat& st)
{
    if (S_ISREG(st.st_mode))
        return Kind::File;
    if (S_ISDIR(st.st_mode))
        return Kind::Folder;
    return Kind::Other;
}

// The visible entries of a host folder matching a pattern, sorted as Windows lists them.
std::vector<HostEntry> matching(const QString& hostFolder, const QString& pattern, bool hidden)
{
    std::vector<HostEntry> out;
    const QStringList names =
        QDir(hostFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!hidden && hiddenName(name))
            continue;
        if (!pattern.isEmpty() && !matchesPattern(name, pattern))
            continue;
        const auto st = statOf(hostJoin(hostFolder, name));
        if (!st)
            continue; // a dangling link, or gone meanwhile
        out.push_back({name, kindOf(*st), *st});
    }
    std::sort(out.begin(), out.end(), [](const HostEntry& a, const HostEntry& b) {
        const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.name < b.name;
    });
    return out;
}

// ---- single-file work ----------------------------------------------------------------

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release()
    {
        const int f = fd_;
        fd_ = -1;
        return f;
    }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

bool copyBytes(int from, int to)
{
    // In-kernel copy first; a plain loop where the kernel cannot (other file systems).
    for (;;) {
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
        if (n > 0)
            continue;
        if (n == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return false;
        break;
    }
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buffer.data() + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            done += w;
        }
    }
}

// Puts `from` at `to` in one step: replacing what is there, or failing with EEXIST.
int renameInto(const QString& from, const QString& to, bool replace)
{
    if (replace)
        return ::rename(enc(from).constData(), enc(to).constData()) == 0 ? 0 : errno;
    if (::renameat2(AT_FDCWD, enc(from).constData(), AT_FDCWD, enc(to).constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the no-replace rename: a hard link fails on an existing name.
    if (::link(enc(from).constData(), enc(to).constData()) != 0)
        return errno;
    ::unlink(enc(from).constData());
    return 0;
}

// Makes the target's folder when asked; otherwise a missing folder is 76.
template <typename R>
std::optional<R> prepareTargetFolder(const QString& hostTarget, const QString& logicalTarget, bool make)
{
    const QString parent = hostParent(hostTarget);
    if (isDir(parent))
        return std::nullopt;
    if (!make || !QDir().mkpath(parent))
        return fail<R>(vberr::PathNotFound, make ? QStringLiteral("cannot create its folder") : QString(),
                       logicalTarget);
    return std::nullopt;
}

// `durable`: the data reaches the disk before the copy is put in place. A move that
// removes its source afterwards needs it; a plain copy leaves the source as the safe
// version and skips the cost (the rename alone already keeps readers from half a file).
Result copyData(const QString& src, const QString& dst, const QString& lsrc, const QString& ldst,
                const CopyOptions& options, bool durable)
{
    const auto sst = statOf(src);
    if (!sst)
        return fail(missingNumber(src), {}, lsrc);
    if (!S_ISREG(sst->st_mode))
        return fail(vberr::PathFileAccessError, QStringLiteral("not a file"), lsrc);
    if (const auto dst_st = statOf(dst)) {
        if (S_ISDIR(dst_st->st_mode))
            return fail(vberr::PathFileAccessError, QStringLiteral("a folder has this name"), ldst);
        if (dst_st->st_dev == sst->st_dev && dst_st->st_ino == sst->st_ino) {
            Result same =
                fail(vberr::PathFileAccessError, QStringLiteral("source and target are the same file"), ldst);
            same.shellCode = kShellSameFile;
            return same;
        }
        if (!options.overwrite)
            return fail(vberr::FileAlreadyExists, {}, ldst);
    }
    if (auto r = prepareTargetFolder<Result>(dst, ldst, options.makeTargetFolders))
        return *r;

    Fd in(::open(enc(src).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        return fail(vbNumberFromErrno(errno), osText(errno), lsrc);
    // Hidden beside the target: same volume, so the final rename is one atomic step.
    QByteArray temp = enc(hostJoin(hostParent(dst), QStringLiteral(".") + hostName(dst).left(100) +
                                                        QStringLiteral(".vlcopy-XXXXXX")));
    Fd out(::mkostemp(temp.data(), O_CLOEXEC));
    if (out.get() < 0)
        return fail(vbNumberFromErrno(errno), osText(errno), ldst);
    auto abandon = [&](int err) {
        out.reset();
        ::unlink(temp.constData());
        return fail(vbNumberFromErrno(err), osText(err), ldst);
    };
    if (!copyBytes(in.get(), out.get()))
        return abandon(errno);
    const timespec times[2] = {sst->st_atim, sst->st_mtim};
    if (::fchmod(out.get(), sst->st_mode & 07777) != 0 || ::futimens(out.get(), times) != 0 ||
        (durable && vl::durability::syncWrites() && ::fsync(out.get()) != 0))
        return abandon(errno);
    if (::close(out.release()) != 0)
        return abandon(errno);
    if (const int err = renameInto(QFile::decodeName(temp), dst, options.overwrite); err != 0) {
        ::unlink(temp.constData());
        return fail(vbNumberFromErrno(err), err == EEXIST ? QString() : osText(err), ldst);
    }
    Result ok;
    ok.files = 1;
    return ok;
}

Result copyOne(const QString& src, const QString& dst, const QString& lsrc, const QString& ldst,
               const CopyOptions& options)
{
    return copyData(src, dst, lsrc, ldst, options, false);
}

Result moveOne(const QString& src, const QString& dstIn, const QString& lsrc, const QString& ldst,
               const CopyOptions& options)
{
    QString dst = dstIn;
    struct stat sst {};
    if (::lstat(enc(src).constData(), &sst) != 0)
        return fail(missingNumber(src), {}, lsrc);
    if (S_ISDIR(sst.st_mode) || (S_ISLNK(sst.st_mode) && isDir(src)))
        return fail(vberr::PathFileAccessError, QStringLiteral("not a file"), lsrc);
    if (const auto dst_st = statOf(dst)) {
        if (S_ISDIR(dst_st->st_mode))
            return fail(vberr::PathFileAccessError, QStringLiteral("a folder has this name"), ldst);
        const auto src_st = statOf(src);
        if (src_st && dst_st->st_dev == src_st->st_dev && dst_st->st_ino == src_st->st_ino) {
            // The target resolved to the source itself: a change of letter case, or nothing.
            const QString wanted = split(ldst).name;
            if (wanted == hostName(dst) || wanted.isEmpty()) {
                Result same;
                same.files = 1;
                return same;
            }
            dst = hostJoin(hostParent(dst), wanted);
        } else if (!options.overwrite) {
            return fail(vberr::FileAlreadyExists, {}, ldst);
        }
    }
    if (auto r = prepareTargetFolder<Result>(dst, ldst, options.makeTargetFolders))
        return *r;
    int err = renameInto(src, dst, options.overwrite || dst != dstIn);
    if (err == EXDEV) {
        Result copied = copyData(src, dst, lsrc, ldst, options, true);
        if (!copied.ok())
            return copied;
        if (::unlink(enc(src).constData()) != 0)
            return fail(vbNumberFromErrno(errno),
                        QStringLiteral("copied, but the source stays: ") + osText(errno), lsrc);
        return copied;
    }
    if (err != 0)
        return fail(vbNumberFromErrno(err), err == EEXIST ? QString() : osText(err),
                    err == EEXIST ? ldst : lsrc);
    Result ok;
    ok.files = 1;
    return ok;
}

Result deleteOne(const QString& host, const QString& logical)
{
    struct stat st {};
    if (::lstat(enc(host).constData(), &st) != 0)
        return fail(missingNumber(host), {}, logical);
    if (S_ISDIR(st.st_mode))
        return fail(vberr::PathFileAccessError, QStringLiteral("a folder is never deleted here"), logical);
    if (::unlink(enc(host).constData()) != 0)
        return fail(vbNumberFromErrno(errno), osText(errno), logical);
    Result ok;
    ok.files = 1;
    return ok;
}

// Runs `one` on the source, or on every visible file matching its wildcard, with the
// target taken as a folder when the source has a wildcard or the target ends with a
// separator. Stops at the first failure, as the shell does.
template <typename One>
Result transfer(const QString& source, const QString& target, const CopyOptions& options, One one)
{
    const Split s = split(source);
    const Mapped tgt = map(target);
    if (tgt.error != 0)
        return atTarget(fail(tgt.error, {}, target));
    const bool targetIsFolder = hasWildcard(s.name) || (!target.isEmpty() && isSeparator(target.back()));
    if (!hasWildcard(s.name)) {
        const Mapped src = map(source);
        if (src.error != 0)
            return fail(src.error, {}, source);
        if (s.name.isEmpty())
            return fail(vberr::BadFileNameOrNumber, QStringLiteral("no file name"), source);
        if (!targetIsFolder)
            return marked(one(src.host, tgt.host, source, target, options), target);
        return marked(one(src.host, hostJoin(tgt.host, hostName(src.host)), source, target + s.name, options),
                      target + s.name);
    }
    const Mapped folder = map(s.folder.isEmpty() ? source : s.folder);
    if (folder.error != 0)
        return fail(folder.error, {}, source);
    if (!isDir(folder.host))
        return fail(vberr::PathNotFound, {}, source);
    if (!isDir(tgt.host)) {
        if (!options.makeTargetFolders || !QDir().mkpath(tgt.host))
            return atTarget(fail(vberr::PathNotFound, {}, target));
    }
    Result total;
    const QString targetFolder = isSeparator(target.back()) ? target : target + QLatin1Char('\\');
    for (const HostEntry& e : matching(folder.host, s.name, false)) {
        if (e.kind != Kind::File)
            continue;
        Result r = marked(one(hostJoin(folder.host, e.name), hostJoin(tgt.host, e.name), s.folder + e.name,
                              targetFolder + e.name, options),
                          targetFolder + e.name);
        if (!r.ok()) {
            r.files = total.files;
            return r;
        }
        ++total.files;
    }
    if (total.files == 0)
        return fail(vberr::FileNotFound, QStringLiteral("no file matches"), source);
    return total;
}

uint32_t attributesOf(const QString& name, const struct stat& st)
{
    uint32_t a = 0;
    if (S_ISDIR(st.st_mode))
        a |= attr::Directory;
    else
        a |= attr::Archive;
    if (!S_ISDIR(st.st_mode) && (st.st_mode & 0222) == 0)
        a |= attr::ReadOnly;
    if (hiddenName(name))
        a |= attr::Hidden;
    return a;
}

bool existsOfKind(const QString& path, bool wantFile, bool wantFolder)
{
    const Split s = split(path);
    if (!hasWildcard(s.name)) {
        const Mapped m = map(path);
        if (m.error != 0)
            return false;
        const auto st = statOf(m.host);
        if (!st)
            return false;
        return (wantFile && S_ISREG(st->st_mode)) || (wantFolder && S_ISDIR(st->st_mode));
    }
    const Mapped folder = map(s.folder);
    if (folder.error != 0 || !isDir(folder.host))
        return false;
    for (const HostEntry& e : matching(folder.host, s.name, false))
        if ((wantFile && e.kind == Kind::File) || (wantFolder && e.kind == Kind::Folder))
            return true;
    return false;
}

} // namespace

bool matchesPattern(const QString& name, const QString& pattern)
{
    if (pattern.isEmpty() || pattern == QLatin1String("*") || pattern == QLatin1String("*.*"))
        return !name.isEmpty();
    return matchFrom(dosForm(pattern), 0, name, 0, name.lastIndexOf(QLatin1Char('.')));
}

Result copyFile(const QString& source, const QString& target, const CopyOptions& options)
{
    return withShellCode(transfer(source, target, options, copyOne), Op::Transfer);
}

Result moveFile(const QString& source, const QString& target, const CopyOptions& options)
{
    return withShellCode(transfer(source, target, options, moveOne), Op::Transfer);
}

namespace {

Result deleteMatching(const QString& path);

} // namespace

Result deleteFile(const QString& path)
{
    return withShellCode(deleteMatching(path), Op::Delete);
}

namespace {

Result deleteMatching(const QString& path)
{
    if (path.trimmed().isEmpty())
        return fail(vberr::BadFileNameOrNumber, QStringLiteral("no file named"), path);
    const Split s = split(path);
    if (s.name.isEmpty())
        return fail(vberr::BadFileNameOrNumber, QStringLiteral("no file name"), path);
    if (!hasWildcard(s.name)) {
        const Mapped m = map(path);
        if (m.error != 0)
            return fail(m.error, {}, path);
        return deleteOne(m.host, path);
    }
    const Mapped folder = map(s.folder);
    if (folder.error != 0)
        return fail(folder.error, {}, path);
    if (!isDir(folder.host))
        return fail(vberr::PathNotFound, {}, path);
    Result total;
    for (const HostEntry& e : matching(folder.host, s.name, false)) {
        if (e.kind != Kind::File)
            continue;
        Result r = deleteOne(hostJoin(folder.host, e.name), s.folder + e.name);
        if (!r.ok()) {
            r.files = total.files;
            return r;
        }
        ++total.files;
    }
    if (total.files == 0)
        return fail(vberr::FileNotFound, QStringLiteral("no file matches"), path);
    return total;
}

} // namespace

Result makeFolder(const QString& path)
{
    const Mapped m = map(path);
    if (m.error != 0)
        return fail(m.error, {}, path);
    if (isDir(m.host))
        return {};
    // Find the level in the way, if any, to name it.
    QString probe = m.host;
    while (probe.size() > 1 && probe.endsWith(QLatin1Char('/')))
        probe.chop(1);
    for (QString p = probe; p.size() > 1; p = hostParent(p)) {
        if (const auto st = statOf(p)) {
            if (!S_ISDIR(st->st_mode))
                return fail(vberr::PathFileAccessError, QStringLiteral("a file is in the way"), path);
            break;
        }
    }
    if (!QDir().mkpath(probe)) {
        const int err = errno;
        return fail(err != 0 ? vbNumberFromErrno(err) : vberr::PathFileAccessError, osText(err), path);
    }
    return {};
}

bool fileExists(const QString& path)
{
    return existsOfKind(path, true, false);
}

bool folderExists(const QString& path)
{
    return existsOfKind(path, false, true);
}

bool exists(const QString& path)
{
    return existsOfKind(path, true, true);
}

Info info(const QString& path)
{
    const Mapped m = map(path);
    if (m.error != 0)
        return fail<Info>(m.error, {}, path);
    struct statx sx {};
    if (::statx(AT_FDCWD, enc(m.host).constData(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) {
        const int err = errno;
        return fail<Info>(err == ENOENT ? missingNumber(m.host) : vbNumberFromErrno(err), {}, path);
    }
    struct stat st {};
    st.st_mode = sx.stx_mode;
    Info r;
    r.kind = kindOf(st);
    r.size = static_cast<int64_t>(sx.stx_size);
    r.modified = fromTimespec(sx.stx_mtime.tv_sec, sx.stx_mtime.tv_nsec);
    if (sx.stx_mask & STATX_BTIME) {
        r.created = fromTimespec(sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec);
    } else {
        const QDateTime changed = fromTimespec(sx.stx_ctime.tv_sec, sx.stx_ctime.tv_nsec);
        r.created = std::min(changed, r.modified);
    }
    r.attributes = attributesOf(hostName(m.host), st);
    return r;
}

SizeResult fileSize(const QString& path)
{
    const Mapped m = map(path);
    if (m.error != 0)
        return fail<SizeResult>(m.error, {}, path);
    Fd fd(::open(enc(m.host).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int err = errno;
        return fail<SizeResult>(err == ENOENT ? missingNumber(m.host) : vbNumberFromErrno(err), osText(err),
                                path);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return fail<SizeResult>(vbNumberFromErrno(errno), osText(errno), path);
    if (S_ISDIR(st.st_mode))
        return fail<SizeResult>(vberr::PathFileAccessError, QStringLiteral("a folder"), path);
    SizeResult r;
    r.size = static_cast<int64_t>(st.st_size);
    r.files = 1;
    return r;
}

Result setAttributes(const QString& path, uint32_t attributes)
{
    return setReadOnly(path, (attributes & attr::ReadOnly) != 0);
}

Result setReadOnly(const QString& path, bool readOnly)
{
    const Mapped m = map(path);
    if (m.error != 0)
        return fail(m.error, {}, path);
    const auto st = statOf(m.host);
    if (!st)
        return fail(missingNumber(m.host), {}, path);
    if (S_ISDIR(st->st_mode))
        return {}; // folders carry no read-only attribute that means anything
    const mode_t mode = readOnly ? (st->st_mode & ~mode_t(0222)) : (st->st_mode | S_IWUSR);
    if ((mode & 07777) != (st->st_mode & 07777) && ::chmod(enc(m.host).constData(), mode & 07777) != 0)
        return fail(vbNumberFromErrno(errno), osText(errno), path);
    Result ok;
    ok.files = 1;
    return ok;
}

Listing listFolder(const QString& folder, const QString& pattern, const ListOptions& options)
{
    const Mapped m = map(folder);
    if (m.error != 0)
        return fail<Listing>(m.error, {}, folder);
    if (!isDir(m.host))
        return fail<Listing>(vberr::PathNotFound, {}, folder);
    Listing r;
    for (const HostEntry& e : matching(m.host, pattern, options.hidden)) {
        if ((e.kind == Kind::File && !options.files) || (e.kind == Kind::Folder && !options.folders) ||
            e.kind == Kind::Other)
            continue;
        r.entries.append({e.name, e.kind, e.kind == Kind::File ? static_cast<int64_t>(e.st.st_size) : 0,
                          fromTimespec(e.st.st_mtim.tv_sec, e.st.st_mtim.tv_nsec)});
    }
    r.files = static_cast<int>(r.entries.size());
    return r;
}

SpaceResult freeSpace(const QString& path)
{
    const Mapped m = map(path);
    if (m.error != 0)
        return fail<SpaceResult>(m.error, {}, path);
    QString probe = m.host;
    while (!isDir(probe) && probe.size() > 1)
        probe = hostParent(probe);
    struct statvfs vfs {};
    if (::statvfs(enc(probe).constData(), &vfs) != 0)
        return fail<SpaceResult>(vbNumberFromErrno(errno), osText(errno), path);
    SpaceResult r;
    r.freeBytes = static_cast<int64_t>(vfs.f_bavail) * static_cast<int64_t>(vfs.f_frsize);
    return r;
}

} // namespace vl::fs
