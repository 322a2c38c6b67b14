#include "platform/recordengine/CommitJournal.h"

#include "platform/recordengine/Schema.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace vl::recordengine::journal {

namespace {

using schema::folderOf;
using schema::nameOf;

constexpr char kHoldVersion[] = "vl-hold 1";
constexpr char kLockName[] = ".velmora-commit.lock";

using schema::Resetter;

int step(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::vector<uint8_t> packSeqs(const std::vector<int64_t>& seqs)
{
    std::vector<uint8_t> out(seqs.size() * 8);
    for (std::size_t i = 0; i < seqs.size(); ++i)
        for (int b = 0; b < 8; ++b)
            out[i * 8 + static_cast<std::size_t>(b)] =
                static_cast<uint8_t>(static_cast<uint64_t>(seqs[i]) >> (8 * b));
    return out;
}

bool unpackSeqs(const void* blob, int bytes, std::size_t keys, std::vector<int64_t>& out)
{
    if (blob == nullptr || bytes < 0 || static_cast<std::size_t>(bytes) != keys * 8)
        return false;
    const auto* p = static_cast<const uint8_t*>(blob);
    out.assign(keys, 0);
    for (std::size_t i = 0; i < keys; ++i) {
        uint64_t v = 0;
        for (int b = 7; b >= 0; --b)
            v = (v << 8) | p[i * 8 + static_cast<std::size_t>(b)];
        out[i] = static_cast<int64_t>(v);
    }
    return true;
}

bool hasUndoTable(sqlite3* db, int& rc)
{
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'undo'", -1, &s,
                            nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        return false;
    }
    const int r = sqlite3_step(s);
    sqlite3_finalize(s);
    rc = r == SQLITE_ROW || r == SQLITE_DONE ? SQLITE_OK : r;
    return r == SQLITE_ROW;
}

// Puts every record of the undo table back as it was: first away what the transaction left
// under those ids, then the images (a record it deleted may share a unique key with one
// it inserted).
int putBack(sqlite3* db, const KeyLayout& layout)
{
    sqlite3_stmt* images = nullptr;
    sqlite3_stmt* insert = nullptr;
    int rc = step(db, "DELETE FROM rec WHERE id IN (SELECT id FROM undo)");
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "SELECT id, ver, data, seqs FROM undo WHERE ver IS NOT NULL", -1, &images,
                                nullptr);
    const std::string insertText = schema::insertSql(layout);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, insertText.c_str(), -1, &insert, nullptr);
    std::vector<std::vector<uint8_t>> keys(layout.keys.size());
    std::vector<int64_t> seqs;
    int r = SQLITE_ROW;
    while (rc == SQLITE_OK && (r = sqlite3_step(images)) == SQLITE_ROW) {
        const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(images, 2));
        if (data == nullptr || sqlite3_column_bytes(images, 2) != layout.recordLength ||
            !unpackSeqs(sqlite3_column_blob(images, 3), sqlite3_column_bytes(images, 3), layout.keys.size(),
                        seqs)) {
            rc = SQLITE_CORRUPT;
            break;
        }
        for (std::size_t i = 0; i < layout.keys.size(); ++i) {
            keys[i].resize(static_cast<std::size_t>(layout.keys[i].length));
            layout.storedKey(static_cast<int>(i), data, keys[i].data());
        }
        schema::bindRow(insert, layout, sqlite3_column_int64(images, 0), sqlite3_column_int64(images, 1),
                        data, keys, seqs);
        rc = sqlite3_step(insert);
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        sqlite3_reset(insert);
    }
    if (rc == SQLITE_OK && r != SQLITE_DONE)
        rc = r;
    sqlite3_finalize(images);
    sqlite3_finalize(insert);
    return rc;
}

// A file of a transaction, opened on a connection of its own to settle it.
struct OwnConnection {
    sqlite3* db = nullptr;
    KeyLayout layout;
    ~OwnConnection() { sqlite3_close_v2(db); }

    int open(const std::string& path, int busyMs)
    {
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK)
            return rc;
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, busyMs);
        if (!schema::readLayout(db, layout, rc))
            return rc != SQLITE_OK ? rc : SQLITE_NOTADB;
        return step(db, "PRAGMA synchronous=FULL");
    }
};

} // namespace

std::string Hold::text() const
{
    std::string t = std::string(kHoldVersion) + "\n" + id + "\n" + anchor;
    for (const std::string& o : others)
        t += "\n" + o;
    return t;
}

bool Hold::parse(const std::string& text, Hold& out)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    if (lines.size() < 3 || lines[0] != kHoldVersion || lines[1].empty() || lines[2].empty())
        return false;
    out.id = lines[1];
    out.anchor = lines[2];
    out.others.assign(lines.begin() + 3, lines.end());
    return true;
}

std::string Hold::newId()
{
    static std::mt19937_64 rng(
        std::random_device{}() ^
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    char text[48];
    std::snprintf(text, sizeof text, "%ld-%016llx", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(rng()));
    return text;
}

int readImage(sqlite3_stmt* s, const KeyLayout& layout, int64_t id, Image& out)
{
    Resetter reset(s);
    sqlite3_bind_int64(s, 1, id);
    out = Image{};
    out.id = id;
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE)
        return SQLITE_OK;
    if (rc != SQLITE_ROW)
        return rc;
    const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(s, 1));
    if (data == nullptr || sqlite3_column_bytes(s, 1) != layout.recordLength)
        return SQLITE_CORRUPT;
    out.present = true;
    out.version = sqlite3_column_int64(s, 0);
    out.data.assign(data, data + layout.recordLength);
    out.seqs.resize(layout.keys.size());
    for (std::size_t i = 0; i < layout.keys.size(); ++i)
        out.seqs[i] = sqlite3_column_type(s, static_cast<int>(2 + i)) == SQLITE_NULL
                          ? schema::kNoSequence
                          : sqlite3_column_int64(s, static_cast<int>(2 + i));
    return SQLITE_OK;
}

int readHold(sqlite3* db, std::string& text)
{
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT v FROM meta WHERE k = 'hold'", -1, &s, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(s, 0);
            text = t != nullptr ? reinterpret_cast<const char*>(t) : "";
        }
    }
    sqlite3_finalize(s);
    return rc;
}

int lay(sqlite3* db, const std::string& holdText, const std::vector<Image>& images)
{
    int rc = step(db, "CREATE TABLE IF NOT EXISTS undo(id INTEGER PRIMARY KEY, ver INTEGER, data BLOB, "
                      "seqs BLOB)");
    sqlite3_stmt* s = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO undo(id, ver, data, seqs) VALUES(?1, ?2, ?3, ?4)",
                                -1, &s, nullptr);
    for (const Image& image : images) {
        if (rc != SQLITE_OK)
            break;
        const std::vector<uint8_t> seqs = packSeqs(image.seqs);
        sqlite3_bind_int64(s, 1, image.id);
        if (image.present) {
            sqlite3_bind_int64(s, 2, image.version);
            sqlite3_bind_blob(s, 3, image.data.data(), static_cast<int>(image.data.size()), SQLITE_STATIC);
            sqlite3_bind_blob(s, 4, seqs.data(), static_cast<int>(seqs.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_null(s, 2);
            sqlite3_bind_null(s, 3);
            sqlite3_bind_null(s, 4);
        }
        rc = sqlite3_step(s);
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    s = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO meta(k, v) VALUES('hold', ?1)", -1, &s, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(s, 1, holdText.c_str(), static_cast<int>(holdText.size()), SQLITE_STATIC);
        rc = sqlite3_step(s);
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    sqlite3_finalize(s);
    return rc;
}

int lift(sqlite3* db, const KeyLayout& layout, const std::string& id, bool undo)
{
    int rc = step(db, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK)
        return rc;
    std::string text;
    Hold hold;
    rc = readHold(db, text);
    if (rc == SQLITE_ROW && Hold::parse(text, hold) && hold.id == id) {
        rc = SQLITE_OK;
        const bool undoTable = hasUndoTable(db, rc);
        if (rc == SQLITE_OK && undoTable && undo)
            rc = putBack(db, layout);
        if (rc == SQLITE_OK && undoTable)
            rc = step(db, "DELETE FROM undo");
        if (rc == SQLITE_OK)
            rc = step(db, "DELETE FROM meta WHERE k = 'hold'");
    } else if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
        rc = SQLITE_OK; // another transaction's hold, or none: nothing of this one is left here
    }
    if (rc == SQLITE_OK)
        rc = step(db, "COMMIT");
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db))
        step(db, "ROLLBACK");
    return rc;
}

std::string resolve(const std::string& path, const std::string& bearer)
{
    if (::access(path.c_str(), F_OK) == 0)
        return path;
    const std::string beside = folderOf(bearer) + "/" + nameOf(path);
    return ::access(beside.c_str(), F_OK) == 0 ? beside : path;
}

int settle(const Hold& hold, const std::string& bearer, int busyMs)
{
    OwnConnection anchor;
    int rc = anchor.open(resolve(hold.anchor, bearer), busyMs);
    if (rc != SQLITE_OK)
        return rc;
    std::string text;
    Hold anchorHold;
    rc = readHold(anchor.db, text);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return rc;
    // The anchor holds the transaction once its own commit is stored: from then on the
    // transaction counts as done and every file keeps its part.
    const bool forward = rc == SQLITE_ROW && Hold::parse(text, anchorHold) && anchorHold.id == hold.id;
    // The bearer last but one: a file that names the transaction without being named by it
    // (copied from elsewhere) is settled all the same.
    std::vector<std::string> files = hold.others;
    files.push_back(bearer);
    for (const std::string& other : files) {
        const std::string path = resolve(other, bearer);
        if (::access(path.c_str(), F_OK) != 0)
            continue; // gone: nothing of the transaction is left in it
        OwnConnection file;
        rc = file.open(path, busyMs);
        if (rc == SQLITE_OK)
            rc = lift(file.db, file.layout, hold.id, !forward);
        if (rc != SQLITE_OK)
            return rc;
    }
    return forward ? lift(anchor.db, anchor.layout, hold.id, false) : SQLITE_OK;
}

CommitLock::~CommitLock()
{
    release();
}

bool CommitLock::tryAcquire(const std::string& folder)
{
    if (fd_ >= 0 && folder == folder_)
        return true;
    release();
    const std::string path = folder + "/" + kLockName;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0)
        return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    if (::fcntl(fd_, F_OFD_SETLK, &lock) != 0) {
        release();
        return false;
    }
    folder_ = folder;
    return true;
}

void CommitLock::release()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    folder_.clear();
}

} // namespace vl::recordengine::journal
