#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

// Settings files of the Windows private-profile kind, with the rules the programs of the
// site rely on:
//   - section and key names compare case-insensitively; the first of two duplicates wins;
//   - names and values are read with their surrounding blanks removed, then one pair of
//     surrounding quotes (double or single) is stripped;
//   - a value comes back with at most 254 characters (the default too);
//   - a missing file, section or key gives the default; a key present with an empty value
//     gives the empty text;
//   - a write updates the key in place, appends a new key after the last key line of its
//     section, appends a new section at the end of the file, creates a missing file;
//   - written lines end with CR LF; the file is Windows-1252; every line the engine does
//     not touch is kept byte for byte (comments, lines it does not understand, LF ends);
//   - a write goes to a temporary file in the same folder, renamed over the old one, so a
//     reader never sees half a file.
// Parsed files are cached by host path, identity, size and modification time, so
// repeated reads of one file parse it once.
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
    QByteArray serialize() const;

    // The value as stored, blanks and one pair of quotes removed, not cut to length.
    std::optional<QString> value(const QString& section, const QString& key) const;
    QStringList sectionNames() const;               // file order, first of duplicates
    QStringList keys(const QString& section) const; // file order, first of duplicates
    bool hasSection(const QString& section) const;

    // Edits: return false (and change nothing) when the name or value cannot be stored:
    // a line break or NUL anywhere, "]" in a section, "=" in a key, a blank name.
    bool setValue(const QString& section, const QString& key, const QString& value);
    bool removeKey(const QString& section, const QString& key); // true: was there
    bool removeSection(const QString& section);                 // true: was there

private:
    enum class Kind : uint8_t { Other, Blank, Section, Key };
    struct Line {
        QByteArray raw; // the line's bytes, without its end
        QByteArray end; // "\r\n", "\n" or nothing (last line)
        Kind kind = Kind::Other;
        qsizetype valueAt = 0; // Key: offset of the value text in raw
        QString name;          // Section, Key: the name as written, trimmed
        QString folded;        // the name folded for comparisons
    };
    struct NameHash {
        size_t operator()(const QString& s) const noexcept { return qHash(s, 0); }
    };
    struct SectionIndex {
        qsizetype header = -1;
        QString name;                                          // as written, trimmed
        std::unordered_map<QString, qsizetype, NameHash> keys; // folded name -> line, first wins
        QStringList keyOrder;                                  // as written, first of duplicates
    };
    static Line classify(QByteArray raw, QByteArray end);
    static void nameOf(Line& line, qsizetype from, qsizetype to);
    void reindex();
    const SectionIndex* find(const QString& section) const;
    qsizetype sectionEnd(qsizetype header) const; // index after the section's last line
    void insertLine(qsizetype at, const QByteArray& raw);

    std::vector<Line> lines_;
    std::unordered_map<QString, SectionIndex, NameHash> sections_; // folded -> first of the name
    QStringList sectionOrder_;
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

// A value cut to maxLength characters (none below 0), as a read returns it.
QString cutValue(QString value, int maxLength);
// The outcome of a failed write: the error number and its description naming the file.
Result failureResult(int32_t number, const QString& what);

// Forgets every cached file (the next read parses from disk).
void clearCache();

} // namespace vl::ini
