#pragma once
#include "platform/converter/Arguments.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// The outside converter: ffmpeg, run as its own process (a converter that crashes never
// takes the program with it) with an argument list, never a command line a shell reads.
// A conversion writes a temporary file of its own beside the target and renames it over
// the target only once the converter ended well and wrote something: after any failure
// the old target is as it was, and no temporary file stays behind.
//
// The wait lets the events of the program through, as the conversion queue expects: its
// timers and repaints go on while a sound converts.
namespace vl::converter {

inline constexpr uint64_t kDefaultTimeoutMs = 900000;
inline constexpr uint64_t kDefaultGraceMs = 2000;

struct Options {
    // The converter the workstation's settings name (a host path), tried first; empty
    // when none is set.
    QString configuredConverter;
    // Where a converter named "ffmpeg" is looked for after that: the folders of PATH.
    QStringList searchFolders = pathFolders();
    // Longest run of the whole conversion; then the converter is stopped.
    uint64_t timeoutMs = kDefaultTimeoutMs;
    // A converter asked to stop is killed when it has not ended after this.
    uint64_t graceMs = kDefaultGraceMs;
    // Asked while the converter works: true stops it (the program is closing).
    std::function<bool()> quitting;

    static QStringList pathFolders();
};

// A converter found on this workstation, or why none is.
struct Located {
    QString path;    // host path of the program; empty when none is usable
    QString version; // as the converter names itself ("5.1.9-0+deb12u1")
    QString reason;  // in French, when none is usable
    bool ok() const { return !path.isEmpty(); }
};

// The converter of the settings, then "ffmpeg" in the search folders; one is usable only
// when it lists the libtwolame encoder, without which the house format cannot be written.
// What a program answers is kept for the run, as long as its file does not change.
Located locate(const Options& options = {});

// How a conversion ended.
enum class End {
    Converted,   // the target now holds the converted sound
    NoConverter, // no usable converter on this workstation
    BadRequest,  // a path that cannot be mapped, a format the converter is not asked for
    NoSource,    // the source file is missing
    NoFolder,    // no temporary file can be made in the target's folder
    NotStarted,  // the converter could not be started
    Failed,      // the converter ended with a code other than 0
    Crashed,     // the converter was killed by a signal
    TimedOut,    // the converter did not end in time and was stopped
    Quit,        // the program is closing: the converter was stopped
    Empty,       // the converter ended well but wrote nothing
    NotPlaced,   // the converted file could not be renamed over the target
};

struct Outcome {
    End end = End::NoConverter;
    QString reason;        // in French, for the user and the trace; empty on success
    QString errorOutput;   // what the converter wrote on its error output, for the error file
    int exitCode = -1;     // the converter's exit code, -1 when it did not end by itself
    QString converter;     // host path of the converter used
    QStringList arguments; // of the conversion pass, for the trace
    bool ok() const { return end == End::Converted; }
};

struct Request {
    QString source;      // logical path of the sound to convert
    QString destination; // logical path of the file to write
    Encoding encoding;
    Effects effects;
};

// Converts with the converter that locate() finds.
Outcome convert(const Request& request, const Options& options = {});

// Converts with the given converter (a host path), without asking it for its encoders.
Outcome convertWith(const QString& converter, const Request& request, const Options& options = {});

// The converter's arguments for one conversion pass from a host source to a host output:
// what convertWith runs once any measuring pass is done (`filters` from effectFilters).
QStringList conversionArguments(const QString& hostSource, const QString& hostOutput,
                                const Encoding& encoding, const QString& filters = {});

} // namespace vl::converter
