#include "platform/recordengine/Schema.h"

#include <cstdlib>

namespace vl::recordengine::schema {

namespace {

std::string col(const char* prefix, std::size_t key)
{
    return prefix + std::to_string(key);
}

std::string param(std::size_t n)
{
    return "?" + std::to_string(n);
}

bool metaValue(sqlite3_stmt* s, const char* key, std::string& out)
{
    Resetter r(s);
    sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(s) != SQLITE_ROW)
        return false;
    const unsigned char* t = sqlite3_column_text(s, 0);
    out = t != nullptr ? reinterpret_cast<const char*>(t) : "";
    return true;
}

bool metaInt(sqlite3_stmt* s, const char* key, int& out)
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

} // namespace

std::string readSql(std::size_t key, bool duplicates, ReadKind kind)
{
    const std::string k = col("k", key);
    const std::string s = col("s", key);
    // A read by equal key hands back the key it looked for: it is the record's key column.
    const std::string keyColumn = kind == kEqual ? std::string("?1") : k;
    std::string sql = "SELECT id, ver, data, " + (duplicates ? s : std::string("0")) + ", " + keyColumn +
                      " FROM rec WHERE ";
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
    // Next and previous read a few records ahead; a read by key wants one.
    return sql + (kind == kNext || kind == kPrevious ? " LIMIT " + std::to_string(kReadAheadRecords)
                                                     : std::string(" LIMIT 1"));
}

std::string createSql(const KeyLayout& layout)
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
    std::string cols = "id, ver, data";
    std::string vals = "?1, ?2, ?3";
    for (std::size_t i = 0; i < layout.keys.size(); ++i) {
        cols += ", " + col("k", i) + ", " + col("s", i);
        vals += ", " + param(4 + 2 * i) + ", " + param(5 + 2 * i);
    }
    return "INSERT INTO rec(" + cols + ") VALUES(" + vals + ")";
}

std::string updateSql(const KeyLayout& layout)
{
    std::string sql = "UPDATE rec SET ver = ver + 1, data = ?1";
    for (std::size_t i = 0; i < layout.keys.size(); ++i) {
        const std::string s = col("s", i);
        sql += ", " + col("k", i) + " = " + param(2 + 2 * i) + ", " + s + " = coalesce(" + param(3 + 2 * i) +
               ", " + s + ")";
    }
    const std::size_t n = 2 + 2 * layout.keys.size();
    return sql + " WHERE id = " + param(n) + " AND ver = " + param(n + 1) + " AND " + kNotHeld;
}

std::string imageSql(const KeyLayout& layout)
{
    std::string sql = "SELECT ver, data";
    for (std::size_t i = 0; i < layout.keys.size(); ++i)
        sql += ", " + col("s", i);
    return sql + " FROM rec WHERE id = ?1";
}

bool readLayout(sqlite3* db, KeyLayout& out, int& rc)
{
    sqlite3_stmt* meta = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT v FROM meta WHERE k = ?1", -1, &meta, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(meta);
        return false;
    }
    int format = 0;
    int recordLength = 0;
    int pageSize = 0;
    std::string keys;
    const bool ok = metaInt(meta, "format", format) && metaInt(meta, "recordLength", recordLength) &&
                    metaInt(meta, "pageSize", pageSize) && metaValue(meta, "keys", keys);
    sqlite3_finalize(meta);
    return ok && format == kFormatVersion && KeyLayout::fromText(keys, recordLength, pageSize, out);
}

void bindRow(sqlite3_stmt* s, const KeyLayout& layout, int64_t id, int64_t version, const uint8_t* data,
             const std::vector<std::vector<uint8_t>>& keys, const std::vector<int64_t>& seqs)
{
    sqlite3_bind_int64(s, 1, id);
    sqlite3_bind_int64(s, 2, version);
    sqlite3_bind_blob(s, 3, data, layout.recordLength, SQLITE_STATIC);
    for (std::size_t i = 0; i < layout.keys.size(); ++i) {
        const int at = static_cast<int>(4 + 2 * i);
        sqlite3_bind_blob(s, at, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
        if (seqs[i] == kNoSequence)
            sqlite3_bind_null(s, at + 1);
        else
            sqlite3_bind_int64(s, at + 1, seqs[i]);
    }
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

} // namespace vl::recordengine::schema
