#pragma once
#include <QString>
#include <optional>

// The program works on Windows paths ("C:\Sons\", "\\server\share\..."), as they are
// stored in the settings files that other programs of the site share. This layer maps
// them to host paths at the operating-system boundary, and back.
//
// Default mapping, under the run root R:
//   "X:\a\b"                  -> R/X/a/b            (drive letters are case-insensitive)
//   "\\server\share\a"        -> R/UNC/server/share/a
//   "Z:\srv\music\a.mp3"      -> /srv/music/a.mp3   (Z: is the host's own root folder)
//
// Overrides live in R/drives.ini, read with our settings-file engine:
//
//   [Drives]
//   S=/mnt/nas/sons         ; absolute host folder
//   T=sites/t               ; relative: under the run root
//   D=                      ; empty: the drive does not exist (path not found)
//   [UNC]
//   server\share=/mnt/share ; one share of a server
//   server=/mnt/server      ; every share of a server (share is the first folder below)
//
// Logical paths accept "\" and "/" as separators; "." is dropped and ".." never climbs
// above a drive's (or a share's) root, as on Windows. A component that does not exist
// with its exact case is looked up case-insensitively in its parent folder; a component
// that does not exist at all is kept as given (a file about to be created). A trailing
// separator is kept ("C:\Sons\" -> "R/C/Sons/"). Wildcards "*" and "?" are accepted in
// the last component only, for file searches, and are not resolved.
namespace vl::paths {

// Host path of the run root, no trailing slash: $VELMORA_ROOT, else
// $XDG_DATA_HOME/velmora, else ~/.local/share/velmora.
QString runRoot();

// Host path of a logical path. Throws vl::VbError 52 (bad file name or number) for an
// empty, relative or malformed path, and 76 (path not found) for a drive that drives.ini
// takes away. The answer lies under the run root unless drives.ini or the Z: drive maps
// the drive elsewhere: ".." cannot climb out of a drive or a share.
QString toHost(const QString& logical);

// Same, nothing instead of an error.
std::optional<QString> tryToHost(const QString& logical);

// Logical path of a host path (a file picked in a dialog or dropped on a window): the
// mapping with the longest matching host folder wins, Z: catches the rest. Backslashes
// separate the components of the answer. The empty text when no mapping holds the path
// (only possible when drives.ini takes Z: away).
QString toLogical(const QString& hostPath);

// Re-reads R/drives.ini. Done automatically the first time and whenever the run root
// changes; call it after editing the file while the program runs.
void reloadMappings();

} // namespace vl::paths
