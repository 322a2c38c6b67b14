#pragma once
#include "platform/process/Process.h"

#include <QString>
#include <QStringList>

// What the Windows shell's "open" did for the program: a program starts on its own, a
// folder, a document or a web address goes to the desktop's handler (through the
// interaction service, so tests script it). Failures come back with the shell's codes
// (2 file not found, 3 path not found, 31 no application for the document).
namespace vl::process {

namespace shell {
inline constexpr int32_t NoAssociation = 31;
} // namespace shell

// Opens `target`: a host path, or an address with a scheme ("https://...",
// "mailto:..."). Only a program gets `arguments` and `workingFolder`.
StartResult shellOpen(const QString& target, const QStringList& arguments = {},
                      const QString& workingFolder = {});

// Splits a Windows command line into the program and its arguments by the rules
// Windows programs read their own command line with: blanks separate, double quotes
// group, a backslash escapes a quote only when it stands before one. The program (the
// first item) takes no escapes. Nothing is expanded: no variables, no wildcards.
QStringList splitCommandLine(const QString& commandLine);

} // namespace vl::process
