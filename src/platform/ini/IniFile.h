#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// Settings files of the Windows private-profile kind, with the rules the programs of the
// site rely on (other programs, Windows ones among them, share these files):
//   - a line ends with CR LF, LF or CR alone;
//   - "[name]" opens a section; text after the "]" is ignored, and a header missing its
//     "]" names its section up to the line's end; lines before the first section belong
//     to none and are never read;
//   - "name=value" is a key; "=value" is the key of empty name; a line whose first
//     character is ";" is a comment, even when it holds "=";
//   - section and key names compare case-insensitively and are read with their
//     surrounding blanks removed; values are read with their surrounding blanks removed,
//     then one pair of surrounding quotes (double or single) is stripped;
//   - the first of two sections, or of two keys of a section, with one name is the one
//     read; the lists of sections and keys give every one, duplicates included, in file
//     order;
//   - a value comes back with at most 254 characters; a missing file, section or key gives
//     the default, cut to the same length and without its trailing spaces (tabs stay); a
//     key present with an empty value gives the empty text;
//   - a write updates the key in place, appends a new key after the last key line of its
//     section, appends a new section at the end of the file, creates a missing file (a
//     deletion too: it leaves an empty file); names are written without their surrounding
//     blanks; a key whose name begins with ";" is written as such and is a comment;
//   - a write refuses what it could not read back by the same names (error 5): a line
//     break or NUL anywhere, a character Windows-1252 cannot hold in a name, "[" or "]" in
//     a section, "=" in a key or "[" at its start, a blank name;
//   - written lines end with CR LF; the file is Windows-1252; every line the engine does
//     not touch is kept byte for byte (comments, lines it does not understand, line ends);
//   - a write holds a lock on the file's folder from its read to its rename, so that two
//     writers on one workstation never lose each other's keys; readers never wait; the
//     write goes to a temporary file in the same folder, renamed over the old one, so a
//     reader never sees half a file, and never changes the file's permissions.
// A parsed file holds its bytes once, plus a small record for each section and key line
// (blank lines and comments cost nothing). Parsed files are cached by host path,
// identity, size and modification time, so repeated reads of one file parse it once.
namespace vl::ini {

inline constexpr int kMaxValueLength = 254;

// Outcome of a write: error 0 on success, else the VB error number the system reacts to
// (52 bad name, 70 permission denied, 76 path not found, 75 other access error, 5 a
// name or value that cannot be stored in a settings file).
struct Result {
    int32_t error = 0;
    QString description;
    bool ok() const noexcept { return error == 0; }
    explicit operator bool() const noexcept { return ok(); }
};

// One parsed settings file; what the profile functions below work on. Kept public for
// tools and tests that build or inspect a file in memory.
class IniFile {
public:
    IniFile() = default;
    static IniFile parse(const QByteArray& bytes);
    const QByteArray& serialize() const noexcept { return bytes_; }

    // The value as stored, blanks and one pair of quotes removed, not cut to length.
    std::optional<QString> value(const QString& section, const QString& key) const;
    QStringList sectionNames() const;               // file order, duplicates included
    QStringList keys(const QString& section) const; // file order, duplicates included
    bool hasSection(const QString& section) const;

    // Edits: return false (and change nothing) when the names or the value cannot be
    // stored, as listed above.
    bool setValue(const QString& section, const QString& key, const QString& value);
    bool removeKey(const QString& section, const QString& key); // true: was there
    bool removeSection(const QString& section);                 // true: was there

private:
    enum class Kind : uint8_t { Section, Key };
    // A section header or a key line; other lines are bytes of the file and nothing more.
    // Offsets other than start are relative to it.
    struct Line {
        qsizetype start = 0;
        uint32_t length = 0;     // the line without its end
        uint32_t nameAt = 0;     // the name, trimmed
        uint32_t nameLength = 0; // Key: the value follows the first "=" after the name
        uint32_t section = 0;    // Key: index of its header in lines_
        uint32_t hash = 0;       // of the folded name (and, for a key, of its section)
        uint8_t endLength = 0;   // 0 (the last line, unterminated), 1 (LF or CR), 2 (CR LF)
        Kind kind = Kind::Key;
    };
    static_assert(sizeof(Line) <= 32, "a file of short keys holds a few times its size, no more");
    static constexpr uint32_t kNoSection = UINT32_MAX;

    static uint32_t nameHash(const char* name, qsizetype length, Kind kind, uint32_t section);
    static qsizetype nextLine(const Line& l); // offset of the line after l
    void classify(qsizetype start, qsizetype length, uint8_t endLength, uint32_t& section);
    void buildIndex();
    bool sameName(const Line& a, const Line& b) const;
    std::optional<uint32_t> find(const QByteArray& name, Kind kind, uint32_t section) const;
    std::optional<uint32_t> findSection(const QString& section) const;
    std::optional<uint32_t> findKey(uint32_t header, const QString& key) const;
    uint32_t keysEnd(uint32_t header) const; // index after the section's last key in lines_
    QString nameOf(const Line& l) const;
    void replace(qsizetype at, qsizetype length, const QByteArray& with);

    QByteArray bytes_;
    std::vector<Line> lines_;
    // Open addressing over lines_ (index + 1; 0 is free): the first section of each name,
    // and the first key of each name of those sections.
    std::vector<uint32_t> slots_;
};

// The profile functions on host paths. Those on the program's logical (Windows) paths,
// which map through the paths layer, are in platform/profile.
namespace host {
QString getString(const QString& hostFile, const QString& section, const QString& key,
                  const QString& defaultValue, int maxLength = kMaxValueLength);
std::optional<QString> tryGetString(const QString& hostFile, const QString& section, const QString& key,
                                    int maxLength = kMaxValueLength);
QStringList sectionNames(const QString& hostFile);
QStringList sectionKeys(const QString& hostFile, const QString& section);
Result setString(const QString& hostFile, const QString& section, const QString& key,
                 const std::optional<QString>& value);
Result deleteKey(const QString& hostFile, const QString& section, const QString& key);
Result deleteSection(const QString& hostFile, const QString& section);
} // namespace host

// The default as a read returns it: cut to maxLength characters (none below 0), then its
// trailing spaces removed.
QString defaultValue(QString value, int maxLength);
// The outcome of a failed write: the error number and its description naming the file.
Result failureResult(int32_t number, const QString& what);

// Forgets every cached file (the next read parses from disk).
void clearCache();

} // namespace vl::ini
