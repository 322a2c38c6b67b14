#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>

// File operations on logical Windows paths ("C:\Sons\A.wav"), mapped to the host
// through the path layer. They act on single regular files: a copy, move or deletion
// never takes a folder or a tree, and a wildcard ("*", "?", with the Windows rules,
// without regard to case) is accepted in the last component only. Every operation
// answers the run-time error number the program reacts to (0 on success, 52 bad name,
// 53 file not found, 55 in use, 58 already exists, 61 disk full, 70 permission denied,
// 75 path/file access error, 76 path not found) and a text for the trace line.
namespace vl::fs {

struct Result {
    int32_t error = 0;     // run-time error number, 0 on success
    QString text;          // what failed and on which path; empty on success
    QString path;          // the logical path the failure concerns
    int files = 0;         // files acted on (a wildcard may name several)
    bool onTarget = false; // a copy or move failed at its target, not at its source
    // For a copy, move or deletion: what the Windows shell's file operation would have
    // answered (0; 2 or 1026 not found, 3 path not found, 5 access denied, 32 in use,
    // 53 network path not found, 112 disk full, 113 same file, 123 bad name, 183
    // already exists), the figure the program's trace lines name.
    int32_t shellCode = 0;
    bool ok() const { return error == 0; }
};

struct CopyOptions {
    bool overwrite = false;         // replace an existing target file
    bool makeTargetFolders = false; // create the missing folders of the target
};

// Copies one file, or every file matching a wildcard into the target folder. The data
// goes to a hidden temporary name beside the target that is renamed over it once
// complete, so no reader ever sees half a file. The copy keeps the
// source's modification date and read-only attribute. A target that ends with a
// backslash, or any target of a wildcard, is the folder that receives the files.
Result copyFile(const QString& source, const QString& target, const CopyOptions& options = {});

// Renames or moves one file (or every match of a wildcard into a folder); across
// file systems it copies as above, flushed to the disk, then removes the source. A change of letter case
// alone is a rename, as on Windows.
Result moveFile(const QString& source, const QString& target, const CopyOptions& options = {});

// Deletes one file, or every file matching a wildcard; never a folder. An empty name
// deletes nothing (52); a missing file is 53. A read-only file is deleted, as the
// shell's deletion without confirmation does.
Result deleteFile(const QString& path);

// Creates a folder with every missing level of its path. An existing folder is a
// success; an existing file in the way is 75.
Result makeFolder(const QString& path);

// Existence. With a wildcard: whether any entry of that kind matches. A malformed or
// unmapped path does not exist.
bool fileExists(const QString& path);
bool folderExists(const QString& path);
bool exists(const QString& path); // a file or a folder

// The attribute bits of the Windows file system that the program reads and writes.
namespace attr {
inline constexpr uint32_t ReadOnly = 1;
inline constexpr uint32_t Hidden = 2;
inline constexpr uint32_t System = 4;
inline constexpr uint32_t Directory = 16;
inline constexpr uint32_t Archive = 32;
} // namespace attr

enum class Kind { None, File, Folder, Other };

struct Info : Result {
    Kind kind = Kind::None;
    int64_t size = 0;        // bytes, 64 bits: a 4 GiB file is not empty
    QDateTime modified;      // local time
    QDateTime created;       // local time; the earliest date the host keeps when it has no birth date
    uint32_t attributes = 0; // attr:: bits
};

// What the file system says of one entry (no wildcard). A missing entry is 53 (76
// when its folder is missing too), with kind None.
Info info(const QString& path);

// The size of a file that can be opened for reading: 53 missing, 75 a folder, 70 when
// it cannot be read.
struct SizeResult : Result {
    int64_t size = -1;
};
SizeResult fileSize(const QString& path);

// Sets the attributes of a file. Only the read-only bit has a meaning here: set, it
// takes every write permission away; cleared, it gives the owner the right to write.
// The other bits are accepted and ignored.
Result setAttributes(const QString& path, uint32_t attributes);
Result setReadOnly(const QString& path, bool readOnly);

struct Entry {
    QString name;
    Kind kind = Kind::File;
    int64_t size = 0;
    QDateTime modified;
};

struct ListOptions {
    bool files = true;
    bool folders = false;
    bool hidden = false; // entries the host hides (a leading dot)
};

struct Listing : Result {
    QList<Entry> entries; // sorted by name without regard to case
};

// The entries of one folder matching a pattern ("*" or empty for all); no recursion.
// A missing folder is 76.
Listing listFolder(const QString& folder, const QString& pattern = QStringLiteral("*"),
                   const ListOptions& options = {});

// Bytes free for the user on the volume that holds `path` (its nearest existing
// folder); 0 with an error when the volume cannot be asked.
struct SpaceResult : Result {
    int64_t freeBytes = 0;
};
SpaceResult freeSpace(const QString& path);

// Whether a name matches a pattern under the Windows rules: "*" any run, "?" one
// character (or none before a dot or at the end), "*.*" everything, "*." names
// without an extension; letter case does not count.
bool matchesPattern(const QString& name, const QString& pattern);

} // namespace vl::fs
