#pragma once
#include <QString>
#include <optional>

#include "core/Lib_Public_Chemin.h"

// Small helpers of the configuration and trace modules: quiet checks on logical files
// (no trace line, unlike File_Exist), the leading whole number and the main window's
// caption that boxes are titled with.
namespace vl::core::outils {

// Kept for callers written before the path routines landed: CheckRep.
inline QString checkRep(const QString& path)
{
    return vl::core::CheckRep(path);
}

// The leading whole number, rounded half to even, clamped to 32 bits.
int32_t valInt(const QString& text);

// The host path of a logical path, or nothing when it cannot be mapped.
std::optional<QString> host(const QString& logical);
// A regular file exists (and, with nonEmpty, holds at least one byte).
bool fileExists(const QString& logical, bool nonEmpty = false);
bool folderExists(const QString& logical);

// The Windows generation the platform reports.
int32_t windowsGeneration();
// The main window's caption: the title of the program's boxes.
QString captionFrmMain();

} // namespace vl::core::outils
