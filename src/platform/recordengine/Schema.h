#pragma once
#include "platform/recordengine/KeyLayout.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The SQL of a database file: its tables, the fixed text of every statement the engine
// runs on them (values are always bound, never written into the text), and the layout
// that its meta table describes.
namespace vl::recordengine::schema {

// The version of the layout below, kept in every file's meta table.
inline constexpr int kFormatVersion = 1;

enum ReadKind { kEqual, kGreaterOrEqual, kLess, kLessOrEqual, kNext, kPrevious, kReadKinds };

// Next and previous read this many records ahead in one statement.
inline constexpr int kReadAheadRecords = 64;

// A write refuses to go on while a transaction of several files holds the file (see
// CommitJournal.h); the condition is part of the write's own statement.
inline constexpr char kNotHeld[] = "NOT EXISTS (SELECT 1 FROM meta WHERE k = 'hold')";

// Columns of a read: id, ver, data, insertion sequence (0 for a unique key), key.
std::string readSql(std::size_t key, bool duplicates, ReadKind kind);
std::string createSql(const KeyLayout& layout);
// ?1 id, ?2 version, ?3 data, then per key i: ?(4+2i) the stored key, ?(5+2i) its sequence.
std::string insertSql(const KeyLayout& layout);
// ?1 data, per key i: ?(2+2i) the stored key, ?(3+2i) its new sequence or NULL to keep it;
// then the id and the version read.
std::string updateSql(const KeyLayout& layout);
// ?1 id: ver, data, then the sequence of every key.
std::string imageSql(const KeyLayout& layout);

// Reads the layout that a file's meta table holds; false when the file is not one of the
// engine's files of this format (or the meta table cannot be read: rc says why).
bool readLayout(sqlite3* db, KeyLayout& out, int& rc);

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

// Binds a whole record row to a statement of insertSql's form; `keys` are the stored keys
// (as KeyLayout::storedKey makes them), `seqs` one per key (kNoSequence for NULL).
inline constexpr int64_t kNoSequence = INT64_MIN;
void bindRow(sqlite3_stmt* s, const KeyLayout& layout, int64_t id, int64_t version, const uint8_t* data,
             const std::vector<std::vector<uint8_t>>& keys, const std::vector<int64_t>& seqs);

// The folder of a host path ("." for a bare name) and its last component.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

} // namespace vl::recordengine::schema
