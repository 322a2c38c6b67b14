#include "platform/recordengine/RecordEngine.h"

#include "platform/durability/Durability.h"
#include "platform/recordengine/CommitJournal.h"
#include "platform/recordengine/KeyLayout.h"
#include "platform/recordengine/Schema.h"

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
#include <functional>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vl::recordengine {

namespace {

using schema::folderOf;
using schema::nameOf;

using schema::ReadKind;
using schema::Resetter;

constexpr char kBlockMagic[4] = {'V', 'L', 'R', 'E'};
constexpr char kSqliteHeader[16] = "SQLite format 3"; // with its terminating zero
constexpr int kDefaultBusyTimeoutMs = 1000;

std::atomic<uint64_t> g_nextHandleId{1};
std::atomic<uint64_t> g_nextTempId{1};

// Outcomes of a step of a write, beside SQLite's own codes.
constexpr int kConflict = -1; // the record changed or went since the handle read it
constexpr int kHeld = -2;     // a transaction over several files holds the file for now
constexpr int kDamaged = -3;  // the file lacks what the engine keeps in it

// No record ever has this version: a handle whose position a transaction's abort undid.
constexpr int64_t kUndoneVersion = -1;

int16_t fromSqlite(int rc)
{
    switch (rc) {
    case kConflict:
        return status::Conflict;
    case kHeld:
        return status::Busy;
    case kDamaged:
        return status::NotOurFile;
    default:
        break;
    }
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

std::string pathFromKey(const void* keyBuffer, int16_t keyLength)
{
    if (keyBuffer == nullptr || keyLength <= 0)
        return {};
    const char* p = static_cast<const char*>(keyBuffer);
    const std::size_t n = static_cast<std::size_t>(keyLength);
    const void* zero = std::memchr(p, 0, n);
    return std::string(p, zero != nullptr ? static_cast<const char*>(zero) - p : n);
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

// One database file as this process holds it: one connection, shared by every handle
// opened on the same file (each station opens its own handle on a shared file).
struct Store {
    std::string path;
    std::string canonical;
    sqlite3* db = nullptr;
    KeyLayout layout;
    int handles = 0;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* beginRead = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* savepoint = nullptr;
    sqlite3_stmt* release = nullptr;
    sqlite3_stmt* rollbackTo = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* update = nullptr;
    sqlite3_stmt* updateData = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* nextSeq = nullptr;
    sqlite3_stmt* held = nullptr;
    sqlite3_stmt* stillThere = nullptr;
    sqlite3_stmt* image = nullptr;
    std::vector<std::array<sqlite3_stmt*, schema::kReadKinds>> reads;
    // Scratch: the stored keys of the record being written, and of the record it replaces;
    // the stored key of a record read; the sequences of a record inserted.
    std::vector<std::vector<uint8_t>> newKeys;
    std::vector<uint8_t> oldKey;
    std::vector<uint8_t> readKey;
    std::vector<int64_t> seqs;
    // Counts the writes made through this connection, so that records read ahead before a
    // write are not served after it.
    uint64_t generation = 0;
    // The level of safety of a commit outside transactions (see applyJournalMode).
    const char* normalSync = "PRAGMA synchronous=NORMAL";
    // A transaction of this process has written to the file: its write transaction stays
    // open until the end or the abort, with the records' images from before their first
    // change in it.
    bool inTransaction = false;
    std::unordered_map<int64_t, journal::Image> before;
    // The file was free of holds when its content was at this data version.
    bool freeKnown = false;
    unsigned freeVersion = 0;
    // A file of a local folder (its log lets other processes write while this one reads).
    bool local = false;
    // The read transaction that a batch of reads shares, and when it began.
    bool readBatch = false;
    std::chrono::steady_clock::time_point readSince;

    ~Store()
    {
        for (sqlite3_stmt* s : {begin, beginRead, commit, rollback, savepoint, release, rollbackTo, insert, update,
                                updateData, remove, nextSeq, held, stillThere, image})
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
        if (s == nullptr &&
            prepare(schema::readSql(key, layout.keys[key].duplicates, kind), &s) != SQLITE_OK) {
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

    // The engine's status for a failed SQLite call. A write refused for want of room (disk
    // full, quota, file size limit) is a full disk; SQLite reports some of them as plain
    // write errors, so the room left is looked at when a write fails.
    int16_t statusOf(int rc) const
    {
        if (rc < 0)
            return fromSqlite(rc);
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

    int run(sqlite3_stmt* s)
    {
        const int rc = exec(s);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // A write of one call: its own write transaction, or within the open transaction a
    // savepoint, so that a failed call leaves nothing of itself behind either way.
    int beginWrite() { return run(inTransaction ? savepoint : begin); }
    int commitWrite() { return run(inTransaction ? release : commit); }
    void abandonWrite()
    {
        if (inTransaction) {
            exec(rollbackTo);
            exec(release);
        } else if (!sqlite3_get_autocommit(db)) {
            exec(rollback);
        }
    }

    // kHeld while a transaction over several files holds the file, SQLITE_OK when it is
    // free, as this connection sees the file now.
    int holdNow()
    {
        const int rc = exec(held);
        return rc == SQLITE_ROW ? kHeld : rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    unsigned dataVersion() const
    {
        unsigned version = 0;
        sqlite3_file_control(db, nullptr, SQLITE_FCNTL_DATA_VERSION, &version);
        return version;
    }

    // Checks what a read has just seen: a read whose statement found the file held may
    // show part of a transaction, and is made again once the hold is gone. The hold is
    // looked for only when the file changed since it was last seen free.
    int clearOfHolds()
    {
        if (inTransaction)
            return SQLITE_OK; // a file this process holds for writing cannot be held by another
        if (freeKnown && dataVersion() == freeVersion)
            return SQLITE_OK;
        const int rc = holdNow();
        if (rc == SQLITE_OK)
            noteFree();
        return rc;
    }

    // The file as it is now holds no hold: seen so, or just written by a statement that
    // refuses a held file.
    void noteFree()
    {
        freeKnown = true;
        freeVersion = dataVersion();
    }

    // A write of this process went through.
    void written()
    {
        ++generation;
        if (!inTransaction)
            noteFree();
    }

    // Why a write by id and version changed nothing: the record is gone or changed (a
    // conflict), or it is still there and the file was held.
    int whyUnchanged(int64_t id, int64_t version)
    {
        Resetter r(stillThere);
        sqlite3_bind_int64(stillThere, 1, id);
        sqlite3_bind_int64(stillThere, 2, version);
        const int rc = sqlite3_step(stillThere);
        if (rc != SQLITE_ROW)
            return rc;
        return sqlite3_column_int(stillThere, 0) != 0 ? kHeld : kConflict;
    }

    // Draws the next insertion sequence inside the open write: beyond every sequence and
    // every record id the file ever gave, so it also serves as the id of a new record
    // (ids are never given twice, so a position kept on a deleted record never designates
    // another one).
    int drawSequence(int64_t& out)
    {
        Resetter r(nextSeq);
        const int rc = sqlite3_step(nextSeq);
        if (rc == SQLITE_ROW) {
            out = sqlite3_column_int64(nextSeq, 0);
            return SQLITE_OK;
        }
        if (rc != SQLITE_DONE)
            return rc;
        const int hold = holdNow();
        return hold == SQLITE_OK ? kDamaged : hold; // no sequence row: not a file the engine can write
    }

    // Within a transaction, the image of a record before the transaction first changes it.
    int remember(int64_t id)
    {
        if (!inTransaction || before.count(id) != 0)
            return SQLITE_OK;
        journal::Image img;
        const int rc = journal::readImage(image, layout, id, img);
        if (rc == SQLITE_OK)
            before.emplace(id, std::move(img));
        return rc;
    }

    void setSync(const char* pragma) { sqlite3_exec(db, pragma, nullptr, nullptr, nullptr); }
};

// How long records read ahead stand for what another process may have written since.
constexpr auto kReadAheadLife = std::chrono::milliseconds(20);

// Records that a run of next (or previous) calls will ask for, read in one statement: a
// scan then pays SQLite's read transaction once per batch instead of once per record.
// A batch serves only while nothing was written through this process's connection to the
// file and for a short while; any other call on the handle drops it.
struct ReadAhead {
    ReadKind kind = schema::kReadKinds;
    int keyNumber = -1;
    uint64_t generation = 0;
    std::chrono::steady_clock::time_point filled;
    int count = 0;
    int next = 0;
    std::array<int64_t, schema::kReadAheadRecords> ids{};
    std::array<int64_t, schema::kReadAheadRecords> versions{};
    std::array<int64_t, schema::kReadAheadRecords> seqs{};
    std::vector<uint8_t> records;
    std::vector<uint8_t> keys; // stored form of each record's key

    void clear()
    {
        count = 0;
        next = 0;
    }
};

struct Handle {
    Store* store = nullptr;
    bool positioned = false;    // next and previous have a place to continue from
    bool current = false;       // a record to update or delete
    bool inTransaction = false; // positioned while a transaction was open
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
    // The files written in the open transaction, in the order of their first write.
    std::vector<Store*> participants;
    std::function<void(int)> commitStep;
    // Batches of reads open (they nest), and the files whose read transaction they share.
    int readBatches = 0;
    std::vector<Store*> batchStores;

    // A read of a file while a batch is open runs in the file's shared read transaction,
    // begun by the batch's first read of the file and renewed once it is as old as records
    // read ahead may be: one transaction per file and period instead of one per read. Only
    // for local files outside transactions of this process.
    void joinReadBatch(Store& store)
    {
        if (readBatches == 0 || !store.local || store.inTransaction)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (store.readBatch) {
            if (now - store.readSince < kReadAheadLife)
                return;
            leaveReadBatch(store);
        }
        if (!sqlite3_get_autocommit(store.db) || store.exec(store.beginRead) != SQLITE_DONE)
            return;
        store.readBatch = true;
        store.readSince = now;
        batchStores.push_back(&store);
    }

    // The file's shared read transaction ends: what others wrote meanwhile shows from the next
    // read on.
    void leaveReadBatch(Store& store)
    {
        if (!store.readBatch)
            return;
        store.readBatch = false;
        if (!sqlite3_get_autocommit(store.db))
            store.exec(store.commit);
        std::erase(batchStores, &store);
    }

    // Every shared read transaction ends, before any call that is not a read.
    void leaveReadBatches()
    {
        while (!batchStores.empty())
            leaveReadBatch(*batchStores.back());
    }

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
        leaveReadBatches();
        if (transaction)
            abortTransaction();
        handles.clear();
        stores.clear();
        transaction = false;
    }

    std::chrono::steady_clock::time_point deadline() const
    {
        return std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(busyMs, 0));
    }

    // ---- Transactions ------------------------------------------------------------------

    int16_t beginTransaction()
    {
        if (transaction)
            return status::TransactionActive;
        transaction = true;
        return status::Ok;
    }

    // Waits until no transaction over several files holds the file, and answers with the
    // commit lock of the hold's folder in `lock`: while the caller makes its read or write
    // again under it, no commit in that folder can lay a new hold (a steady run of
    // transactions does not keep a reader out). A hold still there under the lock was left
    // by a committer that is gone: it is settled here. Busy when a live committer keeps the
    // lock beyond the busy timeout.
    int16_t awaitHold(Store& store, journal::CommitLock& lock)
    {
        const auto until = deadline();
        std::string settled;
        for (;;) {
            std::string text;
            int rc = journal::readHold(store.db, text);
            if (rc == SQLITE_DONE)
                return status::Ok;
            if (rc != SQLITE_ROW)
                return store.statusOf(rc);
            journal::Hold hold;
            if (!journal::Hold::parse(text, hold))
                return status::NotOurFile;
            if (!lock.tryAcquire(folderOf(journal::resolve(hold.anchor, store.path)))) {
                if (std::chrono::steady_clock::now() >= until)
                    return status::Busy;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            rc = journal::readHold(store.db, text);
            if (rc == SQLITE_DONE)
                return status::Ok;
            if (rc != SQLITE_ROW)
                return store.statusOf(rc);
            if (!journal::Hold::parse(text, hold) || text == settled)
                return status::NotOurFile; // a hold that settling does not lift: the file is damaged
            rc = journal::settle(hold, store.path, busyMs);
            settled = text;
            ++store.generation;
            store.freeKnown = false;
            if (rc != SQLITE_OK) {
                const int16_t st = store.statusOf(rc);
                return st == status::Busy ? st : status::NotOurFile;
            }
        }
    }

    // The file's first write in the transaction opens its write transaction, which stays
    // open (other writers wait) until the end or the abort.
    int16_t join(Store& store)
    {
        if (store.inTransaction)
            return status::Ok;
        journal::CommitLock lock;
        for (;;) {
            // Every commit of a transaction reaches the disk before the next one starts.
            store.setSync("PRAGMA synchronous=FULL");
            int rc = store.exec(store.begin);
            if (rc != SQLITE_DONE) {
                store.setSync(store.normalSync);
                return store.statusOf(rc);
            }
            rc = store.holdNow();
            if (rc == SQLITE_OK) {
                store.inTransaction = true;
                participants.push_back(&store);
                return status::Ok;
            }
            store.exec(store.rollback);
            store.setSync(store.normalSync);
            if (rc != kHeld)
                return store.statusOf(rc);
            const int16_t st = awaitHold(store, lock);
            if (st != status::Ok)
                return st;
        }
    }

    // The transaction is over: kept, or undone (then a handle positioned in it on a record
    // it changed no longer designates that record).
    void finishTransaction(bool kept)
    {
        std::unordered_map<const Store*, bool> written;
        for (Store* s : participants)
            written.emplace(s, true);
        for (auto& [id, h] : handles) {
            if (!h->inTransaction)
                continue;
            h->inTransaction = false;
            if (!kept && written.count(h->store) != 0 && h->store->before.count(h->rowId) != 0)
                h->version = kUndoneVersion;
        }
        for (Store* s : participants) {
            s->inTransaction = false;
            s->before.clear();
            ++s->generation;
            s->freeKnown = false;
            s->setSync(s->normalSync);
        }
        participants.clear();
        transaction = false;
    }

    int16_t abortTransaction()
    {
        if (!transaction)
            return status::NoTransaction;
        for (Store* s : participants)
            if (!sqlite3_get_autocommit(s->db))
                s->exec(s->rollback);
        finishTransaction(false);
        return status::Ok;
    }

    int commitOne(Store& s)
    {
        const auto until = deadline();
        for (;;) {
            const int rc = s.exec(s.commit);
            if (rc == SQLITE_DONE)
                return SQLITE_OK;
            if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= until)
                return rc;
        }
    }

    int16_t endTransaction()
    {
        if (!transaction)
            return status::NoTransaction;
        if (participants.empty()) {
            finishTransaction(true);
            return status::Ok;
        }
        if (participants.size() > 1)
            return commitAll();
        Store& s = *participants.front();
        const int rc = commitOne(s);
        if (rc == SQLITE_OK) {
            finishTransaction(true);
            return status::Ok;
        }
        if ((rc & 0xff) == SQLITE_BUSY)
            return status::Busy; // still open: the end can be asked again
        const int16_t st = s.statusOf(rc);
        abortTransaction();
        return st == status::Ok ? status::IoError : st;
    }

    void step(int n)
    {
        if (commitStep)
            commitStep(n);
    }

    // The end of a transaction over several files (see CommitJournal.h): every file but the
    // anchor stored with its hold and images, then the anchor with its hold (from there on
    // the transaction is stored), then the holds lifted, the anchor's last.
    int16_t commitAll()
    {
        Store& anchor = *participants.back();
        journal::CommitLock lock;
        const auto until = deadline();
        while (!lock.tryAcquire(folderOf(anchor.canonical))) {
            if (std::chrono::steady_clock::now() >= until)
                return status::Busy; // still open: the end can be asked again
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        journal::Hold hold;
        hold.id = journal::Hold::newId();
        hold.anchor = anchor.canonical;
        for (std::size_t i = 0; i + 1 < participants.size(); ++i)
            hold.others.push_back(participants[i]->canonical);
        const std::string text = hold.text();
        std::size_t stored = 0;
        int rc = SQLITE_OK;
        for (; stored + 1 < participants.size(); ++stored) {
            Store& s = *participants[stored];
            std::vector<journal::Image> images;
            images.reserve(s.before.size());
            for (const auto& [id, img] : s.before)
                images.push_back(img);
            rc = journal::lay(s.db, text, images);
            if (rc == SQLITE_OK)
                rc = commitOne(s);
            if (rc != SQLITE_OK)
                break;
            step(1);
        }
        if (rc == SQLITE_OK) {
            rc = journal::lay(anchor.db, text, {});
            if (rc == SQLITE_OK)
                rc = commitOne(anchor);
        }
        if (rc != SQLITE_OK) {
            // The anchor is not stored: the transaction did not happen. What the files
            // already stored goes back to its images.
            const int16_t st = participants[stored]->statusOf(rc);
            for (std::size_t i = stored; i < participants.size(); ++i)
                if (!sqlite3_get_autocommit(participants[i]->db))
                    participants[i]->exec(participants[i]->rollback);
            for (std::size_t i = 0; i < stored; ++i)
                journal::lift(participants[i]->db, participants[i]->layout, hold.id, true);
            finishTransaction(false);
            return st == status::Ok ? status::IoError : st;
        }
        step(2);
        // Stored. A hold that cannot be lifted now is lifted by the next process that
        // meets it (the anchor's, the decisive one, last).
        bool lifted = true;
        for (std::size_t i = 0; lifted && i + 1 < participants.size(); ++i)
            lifted = journal::lift(participants[i]->db, participants[i]->layout, hold.id, false) == SQLITE_OK;
        if (lifted)
            journal::lift(anchor.db, anchor.layout, hold.id, false);
        finishTransaction(true);
        return status::Ok;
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
        // On a local folder the file's pages are read through a memory map: a walk of a big
        // file and the lookups it makes take them from the system's cache without a read
        // call each, and no page is held twice. A share keeps plain reads.
        if (!network)
            sqlite3_exec(db, "PRAGMA mmap_size=268435456", nullptr, nullptr, nullptr);
        return !network || journalMode(db) != "wal";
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
        if (!schema::readLayout(store->db, store->layout, rc)) {
            if (rc == SQLITE_OK)
                return status::NotOurFile;
            const int e = sqlite3_system_errno(store->db);
            if (e == EMFILE || e == ENFILE)
                return status::FileTableFull;
            const int16_t st = fromSqlite(rc);
            return st == status::Busy || st == status::AccessDenied ? st : status::NotOurFile;
        }
        const bool network = isOnNetworkFileSystem(folderOf(path));
        if (!applyJournalMode(store->db, folderOf(path)))
            return status::Busy;
        store->normalSync = network ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
        store->local = !network;
        const KeyLayout& layout = store->layout;
        const auto notHeld = [](const char* sql, const char* tail = "") {
            std::string text(sql);
            text.append(" AND ").append(schema::kNotHeld).append(tail);
            return text;
        };
        if (store->prepare("BEGIN IMMEDIATE", &store->begin) != SQLITE_OK ||
            store->prepare("BEGIN DEFERRED", &store->beginRead) != SQLITE_OK ||
            store->prepare("COMMIT", &store->commit) != SQLITE_OK ||
            store->prepare("ROLLBACK", &store->rollback) != SQLITE_OK ||
            store->prepare("SAVEPOINT w", &store->savepoint) != SQLITE_OK ||
            store->prepare("RELEASE w", &store->release) != SQLITE_OK ||
            store->prepare("ROLLBACK TO w", &store->rollbackTo) != SQLITE_OK ||
            store->prepare(schema::insertSql(layout), &store->insert) != SQLITE_OK ||
            store->prepare(schema::updateSql(layout), &store->update) != SQLITE_OK ||
            store->prepare(notHeld("UPDATE rec SET ver = ver + 1, data = ?1 WHERE id = ?2 AND ver = ?3"),
                           &store->updateData) != SQLITE_OK ||
            store->prepare(notHeld("DELETE FROM rec WHERE id = ?1 AND ver = ?2"), &store->remove) !=
                SQLITE_OK ||
            store->prepare(
                notHeld("UPDATE meta SET v = max(v + 1, (SELECT coalesce(max(id), 0) + 1 FROM rec)) "
                        "WHERE k = 'seq'",
                        " RETURNING v"),
                &store->nextSeq) != SQLITE_OK ||
            store->prepare("SELECT 1 FROM meta WHERE k = 'hold'", &store->held) != SQLITE_OK ||
            store->prepare("SELECT EXISTS (SELECT 1 FROM rec WHERE id = ?1 AND ver = ?2)",
                           &store->stillThere) != SQLITE_OK ||
            store->prepare(schema::imageSql(layout), &store->image) != SQLITE_OK)
            return status::NotOurFile;
        store->reads.assign(layout.keys.size(), {});
        store->newKeys.assign(layout.keys.size(), {});
        store->seqs.assign(layout.keys.size(), schema::kNoSequence);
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
        char resolved[PATH_MAX];
        const std::string canonical = ::realpath(path.c_str(), resolved) != nullptr ? resolved : path;
        Store* store = nullptr;
        if (const auto it = stores.find(canonical); it != stores.end()) {
            store = it->second.get();
        } else {
            // Only a file that no connection of this process has open is looked at directly:
            // closing a descriptor of a file drops every lock the process holds on it,
            // SQLite's included.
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
            if (const int16_t s = openStore(path, canonical, store); s != status::Ok)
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
            rc = sqlite3_exec(db, ("BEGIN;" + schema::createSql(layout)).c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return fail(rc);
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v2(db, "INSERT INTO meta(k, v) VALUES(?1, ?2)", -1, &s, nullptr);
        const std::pair<const char*, std::string> rows[] = {
            {"format", std::to_string(schema::kFormatVersion)},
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

    // `storedKey`: the key's stored form for the record, as the file holds it.
    void positionOn(Handle& h, int keyNumber, int64_t rowId, int64_t version, int64_t seq,
                    const uint8_t* record, const uint8_t* storedKey)
    {
        const KeyLayout& layout = h.store->layout;
        h.positioned = true;
        h.current = true;
        h.inTransaction = transaction;
        h.keyNumber = keyNumber;
        h.rowId = rowId;
        h.version = version;
        h.seq = seq;
        h.record.assign(record, record + layout.recordLength);
        const auto length = static_cast<std::size_t>(layout.keys[static_cast<std::size_t>(keyNumber)].length);
        h.keyValue.assign(storedKey, storedKey + length);
    }

    // A record as a read statement returns it (id, ver, data, sequence, key): false when the
    // file is damaged there (a record of another length, or a key column that is not the
    // key of its record, which would send a walk round in circles).
    static bool wholeRow(Store& store, sqlite3_stmt* s, int keyNumber, uint8_t* storedKey)
    {
        const KeyLayout& layout = store.layout;
        const auto* record = static_cast<const uint8_t*>(sqlite3_column_blob(s, 2));
        if (record == nullptr || sqlite3_column_bytes(s, 2) != layout.recordLength)
            return false;
        const int length = layout.keys[static_cast<std::size_t>(keyNumber)].length;
        layout.storedKey(keyNumber, record, storedKey);
        const void* column = sqlite3_column_blob(s, 4);
        return sqlite3_column_bytes(s, 4) == length &&
               (length == 0 || (column != nullptr && std::memcmp(column, storedKey, length) == 0));
    }

    int16_t get(Handle& h, int16_t operation, uint8_t* data, int32_t* dataLength, uint8_t* key, int keyNumber)
    {
        Store& store = *h.store;
        const KeyLayout& layout = store.layout;
        const Key& keyDef = layout.keys[static_cast<std::size_t>(keyNumber)];
        ReadKind kind = schema::kEqual;
        switch (operation) {
        case op::GetEqual:
            kind = schema::kEqual;
            break;
        case op::GetGreaterOrEqual:
            kind = schema::kGreaterOrEqual;
            break;
        case op::GetLess:
            kind = schema::kLess;
            break;
        case op::GetLessOrEqual:
            kind = schema::kLessOrEqual;
            break;
        case op::GetNext:
            kind = schema::kNext;
            break;
        default:
            kind = schema::kPrevious;
            break;
        }
        const bool fromPosition = kind == schema::kNext || kind == schema::kPrevious;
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
        store.oldKey.resize(static_cast<std::size_t>(keyDef.length));
        layout.foldKeyValue(keyNumber, key, store.oldKey.data());
        store.readKey.resize(static_cast<std::size_t>(keyDef.length));
        joinReadBatch(store);
        journal::CommitLock lock;
        for (;;) {
            {
                Resetter reset(s);
                sqlite3_bind_blob(s, 1, store.oldKey.data(), keyDef.length, SQLITE_STATIC);
                const int rc = sqlite3_step(s);
                if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                    return store.statusOf(rc);
                const int free = store.clearOfHolds();
                if (free == SQLITE_OK) {
                    if (rc == SQLITE_DONE) {
                        h.positioned = false;
                        h.current = false;
                        return kind == schema::kEqual ? status::KeyNotFound : status::EndOfFile;
                    }
                    if (!wholeRow(store, s, keyNumber, store.readKey.data()))
                        return status::NotOurFile;
                    const auto* record = static_cast<const uint8_t*>(sqlite3_column_blob(s, 2));
                    positionOn(h, keyNumber, sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1),
                               sqlite3_column_int64(s, 3), record, store.readKey.data());
                    std::memcpy(data, record, static_cast<std::size_t>(layout.recordLength));
                    *dataLength = layout.recordLength;
                    layout.rawKey(keyNumber, record, key);
                    return status::Ok;
                }
                if (free != kHeld)
                    return store.statusOf(free);
            }
            // The hold can only be seen to go outside the shared read transaction.
            leaveReadBatch(store);
            if (const int16_t st = awaitHold(store, lock); st != status::Ok)
                return st;
        }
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
        const auto keyLength =
            static_cast<std::size_t>(layout.keys[static_cast<std::size_t>(keyNumber)].length);
        positionOn(h, keyNumber, ahead.ids[i], ahead.versions[i], ahead.seqs[i], record,
                   ahead.keys.data() + i * keyLength);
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
        sqlite3_stmt* s = store.read(static_cast<std::size_t>(keyNumber), kind);
        if (s == nullptr)
            return status::NotOurFile;
        const auto length = static_cast<std::size_t>(layout.recordLength);
        const auto keyLength =
            static_cast<std::size_t>(layout.keys[static_cast<std::size_t>(keyNumber)].length);
        ahead.records.resize(length * schema::kReadAheadRecords);
        ahead.keys.resize(keyLength * schema::kReadAheadRecords);
        joinReadBatch(store);
        journal::CommitLock lock;
        for (;;) {
            ahead.clear();
            int rc = SQLITE_ROW;
            bool damaged = false;
            int free = SQLITE_OK;
            {
                Resetter reset(s);
                sqlite3_bind_blob(s, 1, h.keyValue.data(), static_cast<int>(h.keyValue.size()),
                                  SQLITE_STATIC);
                if (layout.keys[static_cast<std::size_t>(keyNumber)].duplicates)
                    sqlite3_bind_int64(s, 2, h.seq);
                while (ahead.count < schema::kReadAheadRecords && (rc = sqlite3_step(s)) == SQLITE_ROW) {
                    const auto i = static_cast<std::size_t>(ahead.count);
                    if (!wholeRow(store, s, keyNumber, ahead.keys.data() + i * keyLength)) {
                        damaged = true; // served up to the damage, which the next batch meets first
                        break;
                    }
                    ++ahead.count;
                    ahead.ids[i] = sqlite3_column_int64(s, 0);
                    ahead.versions[i] = sqlite3_column_int64(s, 1);
                    ahead.seqs[i] = sqlite3_column_int64(s, 3);
                    std::memcpy(ahead.records.data() + i * length, sqlite3_column_blob(s, 2), length);
                }
                if (rc == SQLITE_ROW || rc == SQLITE_DONE)
                    free = store.clearOfHolds();
            }
            if (free == kHeld) {
                leaveReadBatch(store);
                if (const int16_t st = awaitHold(store, lock); st != status::Ok) {
                    ahead.clear();
                    return st;
                }
                continue;
            }
            if (ahead.count == 0) {
                // The position stays where it was: a later call may find what is added meanwhile.
                if (damaged)
                    return status::NotOurFile;
                if (free != SQLITE_OK)
                    return store.statusOf(free);
                if (rc == SQLITE_DONE)
                    return status::EndOfFile;
                return store.statusOf(rc);
            }
            if (free != SQLITE_OK) {
                ahead.clear();
                return store.statusOf(free);
            }
            break;
        }
        ahead.kind = kind;
        ahead.keyNumber = keyNumber;
        ahead.generation = store.generation;
        ahead.filled = now;
        return status::Ok;
    }

    // Ends a write that failed, answering the status of the failure: never 0, since the
    // write is not stored.
    static int16_t abandon(Store& store, int rc)
    {
        const int16_t st = store.statusOf(rc);
        store.abandonWrite();
        return st == status::Ok ? status::NotOurFile : st;
    }

    int16_t insert(Handle& h, const uint8_t* data, int32_t* dataLength, uint8_t* key, int keyNumber)
    {
        Store& store = *h.store;
        const KeyLayout& layout = store.layout;
        if (transaction)
            if (const int16_t st = join(store); st != status::Ok)
                return st;
        store.computeKeys(data);
        int64_t id = 0;
        journal::CommitLock lock;
        for (;;) {
            int rc = store.beginWrite();
            if (rc != SQLITE_OK)
                return abandon(store, rc);
            rc = store.drawSequence(id);
            if (rc == kHeld) {
                store.abandonWrite();
                if (const int16_t st = awaitHold(store, lock); st != status::Ok)
                    return st;
                continue;
            }
            if (rc != SQLITE_OK)
                return abandon(store, rc);
            for (std::size_t i = 0; i < layout.keys.size(); ++i)
                store.seqs[i] = layout.keys[i].duplicates ? id : schema::kNoSequence;
            {
                Resetter reset(store.insert);
                schema::bindRow(store.insert, layout, id, 1, data, store.newKeys, store.seqs);
                rc = sqlite3_step(store.insert);
            }
            if (rc != SQLITE_DONE)
                return abandon(store, rc);
            rc = store.commitWrite();
            if (rc != SQLITE_OK)
                return abandon(store, rc);
            break;
        }
        if (store.inTransaction)
            store.before.try_emplace(id, journal::Image{id, false, 0, {}, {}});
        store.written();
        const auto kn = static_cast<std::size_t>(keyNumber);
        positionOn(h, keyNumber, id, 1, layout.keys[kn].duplicates ? id : 0, data, store.newKeys[kn].data());
        *dataLength = layout.recordLength;
        layout.rawKey(keyNumber, data, key);
        return status::Ok;
    }

    // The common update: the keys stay, so the record keeps its place in every key and a
    // single statement is its own transaction.
    static int updateDataOnly(Store& store, const Handle& h, const uint8_t* data)
    {
        sqlite3_stmt* s = store.updateData;
        int rc = SQLITE_OK;
        {
            Resetter reset(s);
            sqlite3_bind_blob(s, 1, data, store.layout.recordLength, SQLITE_STATIC);
            sqlite3_bind_int64(s, 2, h.rowId);
            sqlite3_bind_int64(s, 3, h.version);
            rc = sqlite3_step(s);
        }
        if (rc != SQLITE_DONE)
            return rc;
        return sqlite3_changes(store.db) == 0 ? store.whyUnchanged(h.rowId, h.version) : SQLITE_OK;
    }

    static int updateWithKeys(Store& store, const Handle& h, const uint8_t* data,
                              const std::vector<bool>& changed, bool moves, int64_t& seq)
    {
        const KeyLayout& layout = store.layout;
        int rc = store.beginWrite();
        if (rc != SQLITE_OK)
            return rc;
        if (moves && (rc = store.drawSequence(seq)) != SQLITE_OK) {
            store.abandonWrite();
            return rc;
        }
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
        if (rc != SQLITE_DONE) {
            store.abandonWrite();
            return rc;
        }
        if (sqlite3_changes(store.db) == 0) {
            rc = store.whyUnchanged(h.rowId, h.version);
            store.abandonWrite();
            return rc;
        }
        rc = store.commitWrite();
        if (rc != SQLITE_OK)
            store.abandonWrite();
        return rc;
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
        if (transaction) {
            if (const int16_t st = join(store); st != status::Ok)
                return st;
            if (const int rc = store.remember(h.rowId); rc != SQLITE_OK)
                return abandon(store, rc);
        }
        int64_t seq = 0;
        journal::CommitLock lock;
        for (;;) {
            const int rc = anyChanged ? updateWithKeys(store, h, data, changed, moves, seq)
                                      : updateDataOnly(store, h, data);
            if (rc == kHeld) {
                if (const int16_t st = awaitHold(store, lock); st != status::Ok)
                    return st;
                continue;
            }
            if (rc != SQLITE_OK)
                return abandon(store, rc);
            break;
        }
        store.written();
        const auto kn = static_cast<std::size_t>(keyNumber);
        const int64_t newSeq = changed[kn] && layout.keys[kn].duplicates ? seq : h.seq;
        positionOn(h, keyNumber, h.rowId, h.version + 1, newSeq, data, store.newKeys[kn].data());
        *dataLength = layout.recordLength;
        layout.rawKey(keyNumber, data, key);
        return status::Ok;
    }

    int16_t remove(Handle& h)
    {
        if (!h.current)
            return status::InvalidPositioning;
        Store& store = *h.store;
        if (transaction) {
            if (const int16_t st = join(store); st != status::Ok)
                return st;
            if (const int rc = store.remember(h.rowId); rc != SQLITE_OK)
                return abandon(store, rc);
        }
        sqlite3_stmt* s = store.remove;
        journal::CommitLock lock;
        for (;;) {
            int rc = SQLITE_OK;
            {
                Resetter reset(s);
                sqlite3_bind_int64(s, 1, h.rowId);
                sqlite3_bind_int64(s, 2, h.version);
                rc = sqlite3_step(s);
            }
            if (rc != SQLITE_DONE)
                return store.statusOf(rc);
            if (sqlite3_changes(store.db) != 0)
                break;
            rc = store.whyUnchanged(h.rowId, h.version);
            if (rc != kHeld)
                return rc == kConflict ? status::Conflict : store.statusOf(rc);
            if (const int16_t st = awaitHold(store, lock); st != status::Ok)
                return st;
        }
        store.written();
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

RecordEngine::~RecordEngine()
{
    std::lock_guard lock(d_->mutex);
    d_->stop();
}

int16_t RecordEngine::call(int16_t operation, void* positionBlock, void* dataBuffer, int32_t* dataLength,
                           void* keyBuffer, int16_t keyLength, int16_t keyNumber)
{
    std::lock_guard lock(d_->mutex);
    const bool read = operation == op::GetEqual || operation == op::GetNext || operation == op::GetPrevious ||
                      operation == op::GetGreaterOrEqual || operation == op::GetLess ||
                      operation == op::GetLessOrEqual;
    if (!read)
        d_->leaveReadBatches();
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
        return d_->beginTransaction();
    case op::EndTransaction:
        return d_->endTransaction();
    case op::AbortTransaction:
        return d_->abortTransaction();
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

void RecordEngine::beginReadBatch()
{
    std::lock_guard lock(d_->mutex);
    ++d_->readBatches;
}

void RecordEngine::endReadBatch()
{
    std::lock_guard lock(d_->mutex);
    if (d_->readBatches > 0 && --d_->readBatches == 0)
        d_->leaveReadBatches();
}

void RecordEngine::setBusyTimeoutMs(int ms)
{
    std::lock_guard lock(d_->mutex);
    d_->busyMs = ms;
    for (auto& [path, store] : d_->stores)
        sqlite3_busy_timeout(store->db, ms);
}

void RecordEngine::setCommitStepHook(std::function<void(int)> hook)
{
    std::lock_guard lock(d_->mutex);
    d_->commitStep = std::move(hook);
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
