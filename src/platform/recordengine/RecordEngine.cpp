#include "platform/recordengine/RecordEngine.h"

#include "platform/durability/Durability.h"
#include "platform/recordengine/KeyLayout.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace vl::recordengine {

namespace {

constexpr int kFormatVersion = 1;
constexpr char kBlockMagic[4] = {'V', 'L', 'R', 'E'};
constexpr char kSqliteHeader[16] = "SQLite format 3"; // with its terminating zero
constexpr int kDefaultBusyTimeoutMs = 1000;

std::atomic<uint64_t> g_nextHandleId{1};
std::atomic<uint64_t> g_nextTempId{1};

int16_t fromSqlite(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return status::Ok;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return status::Busy;
    case SQLITE_FULL:
        return status::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return status::AccessDenied;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_SCHEMA:
    case SQLITE_ERROR:
        return status::NotOurFile;
    case SQLITE_CONSTRAINT:
        return status::DuplicateKey;
    case SQLITE_CANTOPEN:
        return status::FileNotFound;
    default:
        return status::IoError;
    }
}

// Resets a statement when a call is done with it, so that no call leaves a read or write
// transaction open behind it.
class Resetter {
public:
    explicit Resetter(sqlite3_stmt* s) : s_(s) {}
    ~Resetter()
    {
        if (s_ != nullptr)
            sqlite3_reset(s_);
    }
    Resetter(const Resetter&) = delete;
    Resetter& operator=(const Resetter&) = delete;

private:
    sqlite3_stmt* s_;
};

std::string pathFromKey(const void* keyBuffer, int16_t keyLength)
{
    if (keyBuffer == nullptr || keyLength <= 0)
        return {};
    const char* p = static_cast<const char*>(keyBuffer);
    const std::size_t n = static_cast<std::size_t>(keyLength);
    const void* zero = std::memchr(p, 0, n);
    return std::string(p, zero != nullptr ? static_cast<const char*>(zero) - p : n);
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void syncPath(const std::string& path, bool directory)
{
    if (!vl::durability::syncWrites())
        return;
    const int fd = ::open(path.c_str(), (directory ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string col(const char* prefix, std::size_t key)
{
    return prefix + std::to_string(key);
}

enum ReadKind { kEqual, kGreaterOrEqual, kLess, kLessOrEqual, kNext, kPrevious, kReadKinds };

// The SQL of one read by one key. The text depends on the key's number and on whether
// it allows duplicates, never on a key value: values are always bound.
std::string readSql(std::size_t key, bool duplicates, ReadKind kind)
{
    const std::string k = col("k", key);
    const std::string s = col("s", key);
    std::string sql = "SELECT id, ver, data, " + (duplicates ? s : std::string("0")) + " FROM rec WHERE ";
    const std::string asc = duplicates ? k + ", " + s : k;
    const std::string desc = duplicates ? k + " DESC, " + s + " DESC" : k + " DESC";
    switch (kind) {
    case kEqual:
        sql += k + " = ?1 ORDER BY " + asc;
        break;
    case kGreaterOrEqual:
        sql += k + " >= ?1 ORDER BY " + asc;
        break;
    case kLess:
        sql += k + " < ?1 ORDER BY " + desc;
        break;
    case kLessOrEqual:
        sql += k + " <= ?1 ORDER BY " + desc;
        break;
    case kNext:
        sql += (duplicates ? "(" + k + ", " + s + ") > (?1, ?2)" : k + " > ?1") + " ORDER BY " + asc;
        break;
    case kPrevious:
        sql += (duplicates ? "(" + k + ", " + s + ") < (?1, ?2)" : k + " < ?1") + " ORDER BY " + desc;
        break;
    case kReadKinds:
        break;
    }
    // Next and previous read a few records ahead (see ReadAhead); a read by key wants one.
    return sql + (kind == kNext || kind == kPrevious ? " LIMIT 64" : " LIMIT 1");
}

std::string schemaSql(const KeyLayout& layout)
{
    std::string sql = "CREATE TABLE meta(k TEXT PRIMARY KEY NOT NULL, v NOT NULL) WITHOUT ROWID;"
                      "CREATE TABLE rec(id INTEGER PRIMARY KEY, ver INTEGER NOT NULL, data BLOB NOT NULL";
    for (std::size_t i = 0; i < layout.keys.size(); ++i)
        sql += ", " + col("k", i) + " BLOB NOT NULL, " + col("s", i) + " INTEGER";
    sql += ");";
    for (std::size_t i = 0; i < layout.keys.size(); ++i) {
        if (layout.keys[i].duplicates)
            sql += "CREATE INDEX " + col("i", i) + " ON rec(" + col("k", i) + ", " + col("s", i) + ");";
        else
            sql += "CREATE UNIQUE INDEX " + col("i", i) + " ON rec(" + col("k", i) + ");";
    }
    return sql;
}

std::string insertSql(const KeyLayout& layout)
{
    std::string cols = "ver, data";
    std::string vals = "1, ?1";
    for (std::size_t i = 0; i < layout.keys.size(); ++i) {
        cols += ", " + col("k", i) + ", " + col("s", i);
        vals += ", ?" + std::to_string(2 + 2 * i) + ", ?" + std::to_string(3 + 2 * i);
    }
    return "INSERT INTO rec(" + cols + ") VALUES(" + vals + ")";
}

std::string updateSql(const KeyLayout& layout)
{
    std::string sql = "UPDATE rec SET ver = ver + 1, data = ?1";
    for (std::size_t i = 0; i < layout.keys.size(); ++i) {
        const std::string s = col("s", i);
        sql += ", " + col("k", i) + " = ?" + std::to_string(2 + 2 * i) + ", " + s + " = coalesce(?" +
               std::to_string(3 + 2 * i) + ", " + s + ")";
    }
    const std::size_t n = 2 + 2 * layout.keys.size();
    return sql + " WHERE id = ?" + std::to_string(n) + " AND ver = ?" + std::to_string(n + 1);
}

// One database file as this process holds it: one connection, shared by every handle
// opened on the same file (each station opens its own handle on a shared file).
struct Store {
    std::string path;
    std::string canonical;
    sqlite3* db = nullptr;
    KeyLayout layout;
    int handles = 0;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_stmt* updateData = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* nextSeq = nullptr;
    std::vector<std::array<sqlite3_stmt*, kReadKinds>> reads;
    // Scratch: the stored keys of the record being written, and of the record it replaces.
    std::vector<std::vector<uint8_t>> newKeys;
    std::vector<uint8_t> oldKey;
    // Counts the writes made through this connection, so that records read ahead before a
    // write are not served after it.
    uint64_t generation = 0;

    ~Store()
    {
        for (sqlite3_stmt* s : {begin, commit, rollback, insert, update, updateData, remove, nextSeq})
            sqlite3_finalize(s);
        for (auto& row : reads)
            for (sqlite3_stmt* s : row)
                sqlite3_finalize(s);
        if (db != nullptr)
            sqlite3_close_v2(db);
    }

    int prepare(const std::string& sql, sqlite3_stmt** out)
    {
        return sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                  out, nullptr);
    }

    sqlite3_stmt* read(std::size_t key, ReadKind kind)
    {
        sqlite3_stmt*& s = reads[key][kind];
        if (s == nullptr && prepare(readSql(key, layout.keys[key].duplicates, kind), &s) != SQLITE_OK) {
            sqlite3_finalize(s);
            s = nullptr;
        }
        return s;
    }

    void computeKeys(const uint8_t* record)
    {
        for (std::size_t i = 0; i < layout.keys.size(); ++i) {
            newKeys[i].resize(static_cast<std::size_t>(layout.keys[i].length));
            layout.storedKey(static_cast<int>(i), record, newKeys[i].data());
        }
    }

    bool anyDuplicates() const
    {
        for (const Key& k : layout.keys)
            if (k.duplicates)
                return true;
        return false;
    }

    // The engine's status for a failed SQLite call. A write refused for want of room (disk
    // full, quota, file size limit) is a full disk; SQLite reports some of them as plain
    // write errors, so the room left is looked at when a write fails.
    int16_t statusOf(int rc) const
    {
        const int primary = rc & 0xff;
        if (primary == SQLITE_FULL)
            return status::DiskFull;
        if (primary == SQLITE_IOERR && noRoomLeft())
            return status::DiskFull;
        if (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) {
            const int e = sqlite3_system_errno(db);
            if (e == EMFILE || e == ENFILE)
                return status::FileTableFull;
        }
        return fromSqlite(rc);
    }

    bool noRoomLeft() const
    {
        constexpr unsigned long long kMargin = 64 * 1024;
        struct statvfs fs {};
        if (::statvfs(folderOf(path).c_str(), &fs) == 0 &&
            static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < kMargin)
            return true;
        rlimit limit{};
        if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
            return false;
        for (const std::string& file : {path, path + "-wal", path + "-journal"}) {
            struct stat st {};
            if (::stat(file.c_str(), &st) == 0 &&
                static_cast<unsigned long long>(st.st_size) + kMargin > limit.rlim_cur)
                return true;
        }
        return false;
    }

    int exec(sqlite3_stmt* s)
    {
        Resetter r(s);
        return sqlite3_step(s);
    }

    // Draws the next insertion sequence inside the open write transaction.
    int drawSequence(int64_t& out)
    {
        Resetter r(nextSeq);
        const int rc = sqlite3_step(nextSeq);
        if (rc != SQLITE_ROW)
            return rc;
        out = sqlite3_column_int64(nextSeq, 0);
        return SQLITE_OK;
    }
};

constexpr int kReadAheadRecords = 64; // as in the LIMIT of the next and previous reads
// How long records read ahead stand for what another process may have written since.
constexpr auto kReadAheadLife = std::chrono::milliseconds(20);

// Records that a run of next (or previous) calls will ask for, read in one statement: a
// scan then pays SQLite's read transaction once per batch instead of once per record.
// A batch serves only while nothing was written through this process's connection to the
// file and for a short while; any other call on the handle drops it.
struct ReadAhead {
    ReadKind kind = kReadKinds;
    int keyNumber = -1;
    uint64_t generation = 0;
    std::chrono::steady_clock::time_point filled;
    int count = 0;
    int next = 0;
    std::array<int64_t, kReadAheadRecords> ids{};
    std::array<int64_t, kReadAheadRecords> versions{};
    std::array<int64_t, kReadAheadRecords> seqs{};
    std::vector<uint8_t> records;

    void clear()
    {
        count = 0;
        next = 0;
    }
};

struct Handle {
    Store* store = nullptr;
    bool positioned = false; // next and previous have a place to continue from
    bool current = false;    // a record to update or delete
    int keyNumber = 0;
    std::vector<uint8_t> keyValue; // stored form of the positioning key
    int64_t seq = 0;
    int64_t rowId = 0;
    int64_t version = 0;
    std::vector<uint8_t> record; // the record as last read or written by this handle
    ReadAhead readAhead;
};

} // namespace

bool isNetworkFileSystemType(long magic)
{
    switch (static_cast<unsigned long>(magic) & 0xffffffffUL) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x564CUL:     // NCP
    case 0x01021997UL: // 9P
    case 0x00C36400UL: // Ceph
    case 0x73757245UL: // Coda
    case 0x5346414FUL: // AFS
    case 0x6B414653UL: // kAFS
    case 0x65735546UL: // FUSE (sshfs and the like: no shared memory for the log index)
        return true;
    default:
        return false;
    }
}

bool isOnNetworkFileSystem(const std::string& folder)
{
    struct statfs fs {};
    if (::statfs(folder.c_str(), &fs) != 0)
        return false;
    return isNetworkFileSystemType(static_cast<long>(fs.f_type));
}

struct RecordEngine::Impl {
    mutable std::mutex mutex;
    std::unordered_map<uint64_t, std::unique_ptr<Handle>> handles;
    std::unordered_map<std::string, std::unique_ptr<Store>> stores;
    int busyMs = kDefaultBusyTimeoutMs;
    bool transaction = false;

    Handle* find(const void* block)
    {
        if (block == nullptr)
            return nullptr;
        const auto* p = static_cast<const uint8_t*>(block);
        if (std::memcmp(p, kBlockMagic, sizeof kBlockMagic) != 0)
            return nullptr;
        uint64_t id = 0;
        std::memcpy(&id, p + sizeof kBlockMagic, sizeof id);
        const auto it = handles.find(id);
        return it == handles.end() ? nullptr : it->second.get();
    }

    void stop()
    {
        handles.clear();
        stores.clear();
        transaction = false;
    }

    static std::string journalMode(sqlite3* db)
    {
        sqlite3_stmt* s = nullptr;
        std::string mode;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(s, 0);
            mode = t != nullptr ? reinterpret_cast<const char*>(t) : "";
        }
        sqlite3_finalize(s);
        return mode;
    }

    // Write-ahead log on a local folder; rollback journal on a network share, where the
    // log's shared-memory index cannot be shared between machines. Answers false when the
    // file is on a share and held in write-ahead mode by a program on the machine that
    // serves it: working on it from here could damage it.
    static bool applyJournalMode(sqlite3* db, const std::string& folder)
    {
        const bool network = isOnNetworkFileSystem(folder);
        const char* wanted = network ? "delete" : "wal";
        // Another process holding the file may keep the current mode; on a local folder
        // both modes are safe.
        if (journalMode(db) != wanted)
            sqlite3_exec(db, network ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL", nullptr,
                         nullptr, nullptr);
        const char* synchronous = !vl::durability::syncWrites() ? "PRAGMA synchronous=OFF"
                                  : network                        ? "PRAGMA synchronous=FULL"
                                                                   : "PRAGMA synchronous=NORMAL";
        sqlite3_exec(db, synchronous, nullptr, nullptr, nullptr);
        return !network || journalMode(db) != "wal";
    }

    static bool metaValue(sqlite3_stmt* s, const char* key, std::string& out)
    {
        Resetter r(s);
        sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(s) != SQLITE_ROW)
            return false;
        const unsigned char* t = sqlite3_column_text(s, 0);
        out = t != nullptr ? reinterpret_cast<const char*>(t) : "";
        return true;
    }

    static bool metaInt(sqlite3_stmt* s, const char* key, int& out)
    {
        std::string text;
        if (!metaValue(s, key, text) || text.empty() || text.size() > 9)
            return false;
        char* end = nullptr;
        const long v = std::strtol(text.c_str(), &end, 10);
        if (*end != '\0')
            return false;
        out = static_cast<int>(v);
        return true;
    }

    int16_t openStore(const std::string& path, const std::string& canonical, Store*& out)
    {
        auto store = std::make_unique<Store>();
        store->path = path;
        store->canonical = canonical;
        int rc =
            sqlite3_open_v2(path.c_str(), &store->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            const int e = sqlite3_system_errno(store->db);
            if (e == EMFILE || e == ENFILE)
                return status::FileTableFull;
            return ::access(path.c_str(), R_OK | W_OK) != 0 ? status::AccessDenied : fromSqlite(rc);
        }
        sqlite3_extended_result_codes(store->db, 1);
        sqlite3_busy_timeout(store->db, busyMs);
        sqlite3_stmt* meta = nullptr;
        rc = sqlite3_prepare_v2(store->db, "SELECT v FROM meta WHERE k = ?1", -1, &meta, nullptr);
        if (rc != SQLITE_OK) {
            const int e = sqlite3_system_errno(store->db);
            if (e == EMFILE || e == ENFILE)
                return status::FileTableFull;
            const int16_t st = fromSqlite(rc);
            return st == status::Busy || st == status::AccessDenied ? st : status::NotOurFile;
        }
        int format = 0;
        int recordLength = 0;
        int pageSize = 0;
        std::string keys;
        const bool ok = metaInt(meta, "format", format) && metaInt(meta, "recordLength", recordLength) &&
                        metaInt(meta, "pageSize", pageSize) && metaValue(meta, "keys", keys);
        sqlite3_finalize(meta);
        if (!ok || format != kFormatVersion ||
            !KeyLayout::fromText(keys, recordLength, pageSize, store->layout))
            return status::NotOurFile;
        if (!applyJournalMode(store->db, folderOf(path)))
            return status::Busy;
        const KeyLayout& layout = store->layout;
        if (store->prepare("BEGIN IMMEDIATE", &store->begin) != SQLITE_OK ||
            store->prepare("COMMIT", &store->commit) != SQLITE_OK ||
            store->prepare("ROLLBACK", &store->rollback) != SQLITE_OK ||
            store->prepare(insertSql(layout), &store->insert) != SQLITE_OK ||
            store->prepare(updateSql(layout), &store->update) != SQLITE_OK ||
            store->prepare("UPDATE rec SET ver = ver + 1, data = ?1 WHERE id = ?2 AND ver = ?3",
                           &store->updateData) != SQLITE_OK ||
            store->prepare("DELETE FROM rec WHERE id = ?1 AND ver = ?2", &store->remove) != SQLITE_OK ||
            store->prepare("UPDATE meta SET v = v + 1 WHERE k = 'seq' RETURNING v", &store->nextSeq) !=
                SQLITE_OK)
            return status::NotOurFile;
        store->reads.assign(layout.keys.size(), {});
        store->newKeys.assign(layout.keys.size(), {});
        out = store.get();
        stores.emplace(canonical, std::move(store));
        return status::Ok;
    }

    int16_t open(void* block, void* keyBuffer, int16_t keyLength)
    {
        if (block == nullptr)
            return status::FileNotOpen;
        const std::string path = pathFromKey(keyBuffer, keyLength);
        if (path.empty())
            return status::FileNotFound;
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0)
            return errno == EACCES ? status::AccessDenied : status::FileNotFound;
        if (S_ISDIR(st.st_mode))
            return status::FileNotFound;
        if (!S_ISREG(st.st_mode))
            return status::NotOurFile;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return errno == EACCES                      ? status::AccessDenied
                   : errno == EMFILE || errno == ENFILE ? status::FileTableFull
                                                        : status::FileNotFound;
        char header[sizeof kSqliteHeader] = {};
        const ssize_t got = ::read(fd, header, sizeof header);
        ::close(fd);
        if (got != static_cast<ssize_t>(sizeof header) ||
            std::memcmp(header, kSqliteHeader, sizeof header) != 0)
            return status::NotOurFile;
        char resolved[PATH_MAX];
        const std::string canonical = ::realpath(path.c_str(), resolved) != nullptr ? resolved : path;
        Store* store = nullptr;
        if (const auto it = stores.find(canonical); it != stores.end()) {
            store = it->second.get();
        } else if (const int16_t s = openStore(path, canonical, store); s != status::Ok) {
            return s;
        }
        auto handle = std::make_unique<Handle>();
        handle->store = store;
        ++store->handles;
        const uint64_t id = g_nextHandleId.fetch_add(1);
        auto* p = static_cast<uint8_t*>(block);
        std::memset(p, 0, kPositionBlockSize);
        std::memcpy(p, kBlockMagic, sizeof kBlockMagic);
        std::memcpy(p + sizeof kBlockMagic, &id, sizeof id);
        handles.emplace(id, std::move(handle));
        return status::Ok;
    }

    static void removeTemp(const std::string& temp)
    {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            ::unlink((temp + suffix).c_str());
    }

    int16_t create(void* dataBuffer, int32_t* dataLength, void* keyBuffer, int16_t keyLength)
    {
        const std::string path = pathFromKey(keyBuffer, keyLength);
        if (path.empty())
            return status::FileNotFound;
        if (dataBuffer == nullptr || dataLength == nullptr || *dataLength < 0)
            return status::DataBufferTooShort;
        KeyLayout layout;
        const int16_t definitionStatus = KeyLayout::fromCreateDefinition(
            static_cast<const uint8_t*>(dataBuffer), static_cast<std::size_t>(*dataLength), layout);
        if (definitionStatus != status::Ok)
            return definitionStatus;
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size > 0))
            return status::FileAlreadyExists;
        const std::string folder = folderOf(path);
        struct stat fst {};
        if (::stat(folder.c_str(), &fst) != 0 || !S_ISDIR(fst.st_mode))
            return status::FileNotFound;
        if (::access(folder.c_str(), W_OK) != 0)
            return status::AccessDenied;
        const std::string temp = folder + "/." + nameOf(path) + ".tmp." + std::to_string(::getpid()) + "." +
                                 std::to_string(g_nextTempId.fetch_add(1));
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(temp.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        auto fail = [&](int code) {
            sqlite3_close_v2(db);
            removeTemp(temp);
            const int16_t s = fromSqlite(code);
            return s == status::DiskFull || s == status::AccessDenied ? s : status::CreateIoError;
        };
        if (rc != SQLITE_OK)
            return fail(rc);
        const bool network = isOnNetworkFileSystem(folder);
        rc = sqlite3_exec(db, network ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL", nullptr,
                          nullptr, nullptr);
        if (rc == SQLITE_OK && !vl::durability::syncWrites())
            rc = sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, ("BEGIN;" + schemaSql(layout)).c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return fail(rc);
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v2(db, "INSERT INTO meta(k, v) VALUES(?1, ?2)", -1, &s, nullptr);
        const std::pair<const char*, std::string> rows[] = {
            {"format", std::to_string(kFormatVersion)},
            {"recordLength", std::to_string(layout.recordLength)},
            {"pageSize", std::to_string(layout.pageSize)},
            {"fileFlags", std::to_string(layout.fileFlags)},
            {"keys", layout.toText()},
        };
        for (const auto& [k, v] : rows) {
            if (rc != SQLITE_OK)
                break;
            sqlite3_bind_text(s, 1, k, -1, SQLITE_STATIC);
            sqlite3_bind_text(s, 2, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(s);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
            sqlite3_reset(s);
        }
        if (rc == SQLITE_OK) {
            sqlite3_reset(s);
            sqlite3_bind_text(s, 1, "seq", -1, SQLITE_STATIC);
            sqlite3_bind_int64(s, 2, 0);
            rc = sqlite3_step(s);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
        sqlite3_finalize(s);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return fail(rc);
        rc = sqlite3_close(db);
        db = nullptr;
        if (rc != SQLITE_OK)
            return fail(rc);
        syncPath(temp, false);
        // The file appears whole or not at all.
        if (::rename(temp.c_str(), path.c_str()) != 0) {
            const int e = errno;
            removeTemp(temp);
            return e == ENOSPC   ? status::DiskFull
                   : e == EACCES ? status::AccessDenied
                                 : status::CreateIoError;
        }
        syncPath(folder, true);
        return status::Ok;
    }

    void positionOn(Handle& h, int keyNumber, int64_t rowId, int64_t version, int64_t seq,
                    const uint8_t* record)
    {
        const KeyLayout& layout = h.store->layout;
        h.positioned = true;
        h.current = true;
        h.keyNumber = keyNumber;
        h.rowId = rowId;
        h.version = version;
        h.seq = seq;
        h.record.assign(record, record + layout.recordLength);
        h.keyValue.resize(static_cast<std::size_t>(layout.keys[static_cast<std::size_t>(keyNumber)].length));
        layout.storedKey(keyNumber, record, h.keyValue.data());
    }

    int16_t get(Handle& h, int16_t operation, uint8_t* data, int32_t* dataLength, uint8_t* key, int keyNumber)
    {
        Store& store = *h.store;
        const KeyLayout& layout = store.layout;
        const Key& keyDef = layout.keys[static_cast<std::size_t>(keyNumber)];
        ReadKind kind = kEqual;
        switch (operation) {
        case op::GetEqual:
            kind = kEqual;
            break;
        case op::GetGreaterOrEqual:
            kind = kGreaterOrEqual;
            break;
        case op::GetLess:
            kind = kLess;
            break;
        case op::GetLessOrEqual:
            kind = kLessOrEqual;
            break;
        case op::GetNext:
            kind = kNext;
            break;
        default:
            kind = kPrevious;
            break;
        }
        const bool fromPosition = kind == kNext || kind == kPrevious;
        if (fromPosition) {
            if (!h.positioned)
                return status::InvalidPositioning;
            if (h.keyNumber != keyNumber)
                return status::DifferentKeyNumber;
            return readOn(h, kind, data, dataLength, key, keyNumber);
        }
        sqlite3_stmt* s = store.read(static_cast<std::size_t>(keyNumber), kind);
        if (s == nullptr)
            return status::NotOurFile;
        Resetter reset(s);
        store.oldKey.resize(static_cast<std::size_t>(keyDef.length));
        layout.foldKeyValue(keyNumber, key, store.oldKey.data());
        sqlite3_bind_blob(s, 1, store.oldKey.data(), keyDef.length, SQLITE_STATIC);
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE) {
            h.positioned = false;
            h.current = false;
            return kind == kEqual ? status::KeyNotFound : status::EndOfFile;
        }
        if (rc != SQLITE_ROW)
            return store.statusOf(rc);
        const auto* record = static_cast<const uint8_t*>(sqlite3_column_blob(s, 2));
        if (record == nullptr || sqlite3_column_bytes(s, 2) != layout.recordLength)
            return status::NotOurFile;
        positionOn(h, keyNumber, sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1),
                   sqlite3_column_int64(s, 3), record);
        std::memcpy(data, record, static_cast<std::size_t>(layout.recordLength));
        *dataLength = layout.recordLength;
        layout.rawKey(keyNumber, record, key);
        return status::Ok;
    }

    // Next or previous from the handle's position: from the records read ahead while they
    // stand, else from a new batch.
    int16_t readOn(Handle& h, ReadKind kind, uint8_t* data, int32_t* dataLength, uint8_t* key, int keyNumber)
    {
        Store& store = *h.store;
        const KeyLayout& layout = store.layout;
        ReadAhead& ahead = h.readAhead;
        const auto now = std::chrono::steady_clock::now();
        const bool stands = ahead.next < ahead.count && ahead.kind == kind && ahead.keyNumber == keyNumber &&
                            ahead.generation == store.generation && now - ahead.filled < kReadAheadLife;
        if (!stands) {
            const int16_t st = readAhead(h, kind, keyNumber, now);
            if (st != status::Ok)
                return st;
        }
        const auto i = static_cast<std::size_t>(ahead.next++);
        const uint8_t* record = ahead.records.data() + i * static_cast<std::size_t>(layout.recordLength);
        positionOn(h, keyNumber, ahead.ids[i], ahead.versions[i], ahead.seqs[i], record);
        std::memcpy(data, record, static_cast<std::size_t>(layout.recordLength));
        *dataLength = layout.recordLength;
        layout.rawKey(keyNumber, record, key);
        return status::Ok;
    }

    int16_t readAhead(Handle& h, ReadKind kind, int keyNumber, std::chrono::steady_clock::time_point now)
    {
        Store& store = *h.store;
        const KeyLayout& layout = store.layout;
        ReadAhead& ahead = h.readAhead;
        ahead.clear();
        sqlite3_stmt* s = store.read(static_cast<std::size_t>(keyNumber), kind);
        if (s == nullptr)
            return status::NotOurFile;
        Resetter reset(s);
        sqlite3_bind_blob(s, 1, h.keyValue.data(), static_cast<int>(h.keyValue.size()), SQLITE_STATIC);
        if (layout.keys[static_cast<std::size_t>(keyNumber)].duplicates)
            sqlite3_bind_int64(s, 2, h.seq);
        const auto length = static_cast<std::size_t>(layout.recordLength);
        ahead.records.resize(length * kReadAheadRecords);
        int rc = SQLITE_ROW;
        while (ahead.count < kReadAheadRecords && (rc = sqlite3_step(s)) == SQLITE_ROW) {
            const auto* record = static_cast<const uint8_t*>(sqlite3_column_blob(s, 2));
            if (record == nullptr || sqlite3_column_bytes(s, 2) != layout.recordLength) {
                rc = SQLITE_CORRUPT;
                break;
            }
            const auto i = static_cast<std::size_t>(ahead.count++);
            ahead.ids[i] = sqlite3_column_int64(s, 0);
            ahead.versions[i] = sqlite3_column_int64(s, 1);
            ahead.seqs[i] = sqlite3_column_int64(s, 3);
            std::memcpy(ahead.records.data() + i * length, record, length);
        }
        if (ahead.count == 0) {
            // The position stays where it was: a later call may find what is added meanwhile.
            if (rc == SQLITE_DONE)
                return status::EndOfFile;
            return rc == SQLITE_CORRUPT ? status::NotOurFile : store.statusOf(rc);
        }
        ahead.kind = kind;
        ahead.keyNumber = keyNumber;
        ahead.generation = store.generation;
        ahead.filled = now;
        return status::Ok;
    }

    // Ends a write transaction that failed, answering the status of the failure.
    static int16_t abandon(Store& store, int rc)
    {
        const int16_t st = store.statusOf(rc);
        if (!sqlite3_get_autocommit(store.db))
            store.exec(store.rollback);
        return st;
    }

    int16_t insert(Handle& h, const uint8_t* data, int32_t* dataLength, uint8_t* key, int keyNumber)
    {
        Store& store = *h.store;
        const KeyLayout& layout = store.layout;
        store.computeKeys(data);
        int rc = store.exec(store.begin);
        if (rc != SQLITE_DONE)
            return abandon(store, rc);
        int64_t seq = 0;
        if (store.anyDuplicates() && (rc = store.drawSequence(seq)) != SQLITE_OK)
            return abandon(store, rc);
        sqlite3_stmt* s = store.insert;
        {
            Resetter reset(s);
            sqlite3_bind_blob(s, 1, data, layout.recordLength, SQLITE_STATIC);
            for (std::size_t i = 0; i < layout.keys.size(); ++i) {
                const int at = static_cast<int>(2 + 2 * i);
                sqlite3_bind_blob(s, at, store.newKeys[i].data(), static_cast<int>(store.newKeys[i].size()),
                                  SQLITE_STATIC);
                if (layout.keys[i].duplicates)
                    sqlite3_bind_int64(s, at + 1, seq);
                else
                    sqlite3_bind_null(s, at + 1);
            }
            rc = sqlite3_step(s);
        }
        if (rc != SQLITE_DONE)
            return abandon(store, rc);
        const int64_t rowId = sqlite3_last_insert_rowid(store.db);
        rc = store.exec(store.commit);
        if (rc != SQLITE_DONE)
            return abandon(store, rc);
        ++store.generation;
        positionOn(h, keyNumber, rowId, 1,
                   layout.keys[static_cast<std::size_t>(keyNumber)].duplicates ? seq : 0, data);
        *dataLength = layout.recordLength;
        layout.rawKey(keyNumber, data, key);
        return status::Ok;
    }

    // Marks a write that found the record changed or gone since the handle read it.
    static constexpr int kConflict = -1;

    // The common update: the keys stay, so the record keeps its place in every key and a
    // single statement is its own transaction.
    static int updateDataOnly(Store& store, const Handle& h, const uint8_t* data)
    {
        sqlite3_stmt* s = store.updateData;
        Resetter reset(s);
        sqlite3_bind_blob(s, 1, data, store.layout.recordLength, SQLITE_STATIC);
        sqlite3_bind_int64(s, 2, h.rowId);
        sqlite3_bind_int64(s, 3, h.version);
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE)
            return rc;
        return sqlite3_changes(store.db) == 0 ? kConflict : SQLITE_OK;
    }

    static int updateWithKeys(Store& store, const Handle& h, const uint8_t* data,
                              const std::vector<bool>& changed, bool moves, int64_t& seq)
    {
        const KeyLayout& layout = store.layout;
        int rc = store.exec(store.begin);
        if (rc != SQLITE_DONE)
            return rc;
        if (moves && (rc = store.drawSequence(seq)) != SQLITE_OK)
            return rc;
        sqlite3_stmt* s = store.update;
        {
            Resetter reset(s);
            sqlite3_bind_blob(s, 1, data, layout.recordLength, SQLITE_STATIC);
            for (std::size_t i = 0; i < layout.keys.size(); ++i) {
                const int at = static_cast<int>(2 + 2 * i);
                sqlite3_bind_blob(s, at, store.newKeys[i].data(), static_cast<int>(store.newKeys[i].size()),
                                  SQLITE_STATIC);
                // A record whose key changes goes to the end of its new group of duplicates.
                if (changed[i] && layout.keys[i].duplicates)
                    sqlite3_bind_int64(s, at + 1, seq);
                else
                    sqlite3_bind_null(s, at + 1);
            }
            const int at = static_cast<int>(2 + 2 * layout.keys.size());
            sqlite3_bind_int64(s, at, h.rowId);
            sqlite3_bind_int64(s, at + 1, h.version);
            rc = sqlite3_step(s);
        }
        if (rc != SQLITE_DONE)
            return rc;
        if (sqlite3_changes(store.db) == 0) {
            store.exec(store.rollback);
            return kConflict;
        }
        rc = store.exec(store.commit);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    int16_t update(Handle& h, const uint8_t* data, int32_t* dataLength, uint8_t* key, int keyNumber)
    {
        if (!h.current)
            return status::InvalidPositioning;
        if (h.keyNumber != keyNumber)
            return status::DifferentKeyNumber;
        Store& store = *h.store;
        const KeyLayout& layout = store.layout;
        store.computeKeys(data);
        bool moves = false;
        bool anyChanged = false;
        std::vector<bool> changed(layout.keys.size(), false);
        for (std::size_t i = 0; i < layout.keys.size(); ++i) {
            store.oldKey.resize(static_cast<std::size_t>(layout.keys[i].length));
            layout.storedKey(static_cast<int>(i), h.record.data(), store.oldKey.data());
            changed[i] = store.oldKey != store.newKeys[i];
            if (changed[i] && !layout.keys[i].modifiable)
                return status::KeyNotModifiable;
            anyChanged = anyChanged || changed[i];
            moves = moves || (changed[i] && layout.keys[i].duplicates);
        }
        int64_t seq = 0;
        const int rc =
            anyChanged ? updateWithKeys(store, h, data, changed, moves, seq) : updateDataOnly(store, h, data);
        if (rc == kConflict)
            return status::Conflict;
        if (rc != SQLITE_OK)
            return abandon(store, rc);
        ++store.generation;
        const auto kn = static_cast<std::size_t>(keyNumber);
        const int64_t newSeq = changed[kn] && layout.keys[kn].duplicates ? seq : h.seq;
        positionOn(h, keyNumber, h.rowId, h.version + 1, newSeq, data);
        *dataLength = layout.recordLength;
        layout.rawKey(keyNumber, data, key);
        return status::Ok;
    }

    int16_t remove(Handle& h)
    {
        if (!h.current)
            return status::InvalidPositioning;
        Store& store = *h.store;
        sqlite3_stmt* s = store.remove;
        int rc = SQLITE_OK;
        {
            Resetter reset(s);
            sqlite3_bind_int64(s, 1, h.rowId);
            sqlite3_bind_int64(s, 2, h.version);
            rc = sqlite3_step(s);
        }
        if (rc != SQLITE_DONE)
            return store.statusOf(rc);
        if (sqlite3_changes(store.db) == 0)
            return status::Conflict;
        ++store.generation;
        // Next and previous go on from the deleted record's place.
        h.current = false;
        return status::Ok;
    }

    int16_t recordCall(int16_t operation, void* block, void* dataBuffer, int32_t* dataLength, void* keyBuffer,
                       int16_t keyLength, int16_t keyNumber)
    {
        Handle* h = find(block);
        if (h == nullptr)
            return status::FileNotOpen;
        if (operation != op::GetNext && operation != op::GetPrevious)
            h->readAhead.clear();
        if (operation == op::Delete)
            return remove(*h);
        const KeyLayout& layout = h->store->layout;
        if (keyNumber < 0 || static_cast<std::size_t>(keyNumber) >= layout.keys.size())
            return status::InvalidKeyNumber;
        if (keyBuffer == nullptr || keyLength < layout.keys[static_cast<std::size_t>(keyNumber)].length)
            return status::KeyBufferTooShort;
        if (dataBuffer == nullptr || dataLength == nullptr || *dataLength < layout.recordLength)
            return status::DataBufferTooShort;
        auto* data = static_cast<uint8_t*>(dataBuffer);
        auto* key = static_cast<uint8_t*>(keyBuffer);
        switch (operation) {
        case op::Insert:
            return insert(*h, data, dataLength, key, keyNumber);
        case op::Update:
            return update(*h, data, dataLength, key, keyNumber);
        default:
            return get(*h, operation, data, dataLength, key, keyNumber);
        }
    }
};

namespace {

// A base of ten stations is some 320 files, and SQLite keeps up to three descriptors on
// each (the file, its log and the log's index): more than the usual soft limit of 1024.
void raiseOpenFileLimit()
{
    rlimit limit{};
    constexpr rlim_t kEnough = 65536;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= kEnough)
        return;
    const rlim_t wanted = limit.rlim_max == RLIM_INFINITY ? kEnough : std::min(limit.rlim_max, kEnough);
    if (wanted > limit.rlim_cur) {
        limit.rlim_cur = wanted;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

RecordEngine::RecordEngine() : d_(std::make_unique<Impl>())
{
    static std::once_flag raised;
    std::call_once(raised, raiseOpenFileLimit);
}

RecordEngine::~RecordEngine() = default;

int16_t RecordEngine::call(int16_t operation, void* positionBlock, void* dataBuffer, int32_t* dataLength,
                           void* keyBuffer, int16_t keyLength, int16_t keyNumber)
{
    std::lock_guard lock(d_->mutex);
    switch (operation) {
    case op::Open:
        return d_->open(positionBlock, keyBuffer, keyLength);
    case op::Create:
        return d_->create(dataBuffer, dataLength, keyBuffer, keyLength);
    case op::Stop:
        d_->stop();
        return status::Ok;
    case op::BeginTransaction:
    case op::BeginTransactionBiased:
        if (d_->transaction)
            return status::TransactionActive;
        d_->transaction = true;
        return status::Ok;
    case op::EndTransaction:
    case op::AbortTransaction:
        if (!d_->transaction)
            return status::NoTransaction;
        d_->transaction = false;
        return status::Ok;
    case op::Insert:
    case op::Update:
    case op::Delete:
    case op::GetEqual:
    case op::GetNext:
    case op::GetPrevious:
    case op::GetGreaterOrEqual:
    case op::GetLess:
    case op::GetLessOrEqual:
        return d_->recordCall(operation, positionBlock, dataBuffer, dataLength, keyBuffer, keyLength,
                              keyNumber);
    default:
        return status::InvalidOperation;
    }
}

void RecordEngine::setBusyTimeoutMs(int ms)
{
    std::lock_guard lock(d_->mutex);
    d_->busyMs = ms;
    for (auto& [path, store] : d_->stores)
        sqlite3_busy_timeout(store->db, ms);
}

bool RecordEngine::transactionOpen() const
{
    std::lock_guard lock(d_->mutex);
    return d_->transaction;
}

int RecordEngine::openHandleCount() const
{
    std::lock_guard lock(d_->mutex);
    return static_cast<int>(d_->handles.size());
}

RecordEngine& RecordEngine::process()
{
    static RecordEngine engine;
    return engine;
}

int16_t BTRCALL(int16_t operation, void* positionBlock, void* dataBuffer, int32_t* dataLength,
                void* keyBuffer, int16_t keyLength, int16_t keyNumber)
{
    return RecordEngine::process().call(operation, positionBlock, dataBuffer, dataLength, keyBuffer,
                                        keyLength, keyNumber);
}

} // namespace vl::recordengine
