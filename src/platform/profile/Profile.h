#pragma once
#include "platform/ini/IniFile.h"

#include <QString>
#include <QStringList>
#include <optional>

// The profile functions on the program's logical (Windows) paths: each maps its file
// through the paths layer, then reads or writes it with the settings-file engine.
namespace vl::ini {

// Reading. A maxLength below 0 reads the whole value. Files are addressed by their
// logical (Windows) path; a name without a folder designates a file of the Windows
// folder "C:\Windows\", as the platform's rule has it.
QString getString(const QString& file, const QString& section, const QString& key,
                  const QString& defaultValue, int maxLength = kMaxValueLength);
// Nothing when the file, the section or the key is missing.
std::optional<QString> tryGetString(const QString& file, const QString& section, const QString& key,
                                    int maxLength = kMaxValueLength);
QStringList sectionNames(const QString& file);
QStringList sectionKeys(const QString& file, const QString& section);

// Writing. A null value (std::nullopt) deletes the key.
Result setString(const QString& file, const QString& section, const QString& key,
                 const std::optional<QString>& value);
Result deleteKey(const QString& file, const QString& section, const QString& key);
Result deleteSection(const QString& file, const QString& section);

} // namespace vl::ini
