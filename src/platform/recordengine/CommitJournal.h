#pragma once
#include "platform/recordengine/KeyLayout.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

// How a transaction over several database files is stored as one unit.
//
// Each file is its own SQLite database, and SQLite commits each one alone (with its
// write-ahead log, an attached set of files is atomic per file only). So the files of a
// transaction are committed one after the other, each carrying a hold: a row of its meta
// table naming the transaction, the file whose commit decides it (the anchor, committed
// last) and the other files; each file but the anchor also keeps the images its records
// had before the transaction, in its undo table. Once every file is committed, the holds
// are lifted, the anchor's last.
//
// While a file is held, nobody reads or writes it: a reader that finds the hold in what
// it read waits, a writer's own statement refuses to change a held file. A hold whose
// committer is gone (it holds the folder's commit lock while it commits) is settled by the
// first process that meets it: forward when the anchor holds the transaction (its commit
// passed), else back to the images. So another process sees every file of the transaction
// changed or none, and a crash at any moment leaves all of it or nothing.
namespace vl::recordengine::journal {

// A record as it was before a transaction first changed it (absent when the transaction
// inserted it).
struct Image {
    int64_t id = 0;
    bool present = false;
    int64_t version = 0;
    std::vector<uint8_t> data;
    std::vector<int64_t> seqs; // one per key, schema::kNoSequence for none
};

struct Hold {
    std::string id;
    std::string anchor;              // canonical path
    std::vector<std::string> others; // canonical paths

    std::string text() const;
    static bool parse(const std::string& text, Hold& out);
    static std::string newId();
};

// The image of record `id` through a prepared schema::imageSql statement: SQLITE_OK
// (present or not) or SQLite's error.
int readImage(sqlite3_stmt* imageStatement, const KeyLayout& layout, int64_t id, Image& out);

// The hold of a file as the connection sees it now: SQLITE_ROW with its text, SQLITE_DONE
// when the file is free, or SQLite's error.
int readHold(sqlite3* db, std::string& text);

// Inside the file's open write transaction: the hold, and the images that undo the file's
// part (none for the anchor).
int lay(sqlite3* db, const std::string& holdText, const std::vector<Image>& images);

// In a write transaction of its own: the file is no longer held by transaction `id` (it
// is left alone when another transaction or none holds it); with `undo`, its records go
// back to their images first.
int lift(sqlite3* db, const KeyLayout& layout, const std::string& id, bool undo);

// Finishes a transaction whose committer is gone, as its anchor decides. `bearer` is the
// file where the hold was found: a file that is not where the hold says is looked for in
// the bearer's folder (another machine may see the share under another path). The caller
// holds the commit lock of the anchor's folder.
int settle(const Hold& hold, const std::string& bearer, int busyMs);

// Where a hold's anchor lies as this process sees it.
std::string resolve(const std::string& path, const std::string& bearer);

// The lock a process holds on a folder's commit lock file while it commits a transaction
// over several files or settles one. An open-file-description lock: released by the
// system when the holder dies, and exclusive between two engines of one process too.
class CommitLock {
public:
    CommitLock() = default;
    ~CommitLock();
    CommitLock(const CommitLock&) = delete;
    CommitLock& operator=(const CommitLock&) = delete;

    // True at once when this object already holds the lock of that folder.
    bool tryAcquire(const std::string& folder);
    void release();

private:
    int fd_ = -1;
    std::string folder_;
};

} // namespace vl::recordengine::journal
