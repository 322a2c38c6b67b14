#include "platform/converter/Converter.h"

#include "platform/clock/Clock.h"
#include "platform/durability/Durability.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace vl::converter {

namespace {

// What a converter program answered when asked for its encoders, while its file stays
// the same.
struct Probe {
    qint64 size = -1;
    QDateTime modified;
    bool twolame = false;
    QString version;
};

struct ConverterState {
    std::map<QString, Probe> probes;
};

ConverterState state;
const vl::reset::Registration kReset("converter", vl::reset::Stage::Values, [] { vl::reset::renew(state); });

// The converter's error output kept for the caller: its end, where the reason is.
constexpr qsizetype kMaxErrorOutput = 256 * 1024;
// Longest block between two looks at the events and the stop conditions.
constexpr int kSliceMs = 20;
// Longest wait for a converter to say which encoders it has.
constexpr int kProbeMs = 15000;

QString decode(const QByteArray& bytes)
{
    return QString::fromLocal8Bit(bytes);
}

QByteArray encode(const QString& hostPath)
{
    return QFile::encodeName(hostPath);
}

// One run of the converter and how it ended.
struct Run {
    enum Kind { Exited, Crashed, NotStarted, TimedOut, Quit } kind = NotStarted;
    int exitCode = -1;
    QString why; // for a converter that did not start
    QString errorOutput;
};

Run runOnce(const QString& program, const QStringList& arguments, const Options& options,
            const QElapsedTimer& since)
{
    Run r;
    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    QByteArray err;
    const auto drain = [&] {
        err += p.readAllStandardError();
        if (err.size() > kMaxErrorOutput)
            err = err.right(kMaxErrorOutput);
    };
    p.start();
    if (!p.waitForStarted(-1)) {
        r.why = p.errorString();
        return r;
    }
    vl::clock::Clock& clock = vl::clock::current();
    for (;;) {
        // Blocks until the converter ends or the slice passes, reading what it writes.
        if (p.waitForFinished(kSliceMs) || p.state() == QProcess::NotRunning)
            break;
        drain();
        const bool late = uint64_t(since.elapsed()) >= options.timeoutMs;
        const bool quit = options.quitting && options.quitting();
        if (late || quit) {
            p.terminate();
            if (!p.waitForFinished(int(std::min<uint64_t>(options.graceMs, INT32_MAX)))) {
                p.kill();
                p.waitForFinished(-1);
            }
            drain();
            r.kind = late ? Run::TimedOut : Run::Quit;
            r.errorOutput = decode(err);
            return r;
        }
        clock.yieldOnce();
    }
    drain();
    r.errorOutput = decode(err);
    if (p.exitStatus() == QProcess::CrashExit) {
        r.kind = Run::Crashed;
    } else {
        r.kind = Run::Exited;
        r.exitCode = p.exitCode();
    }
    return r;
}

// The failure of a run that did not end with code 0, or nothing.
std::optional<Outcome> failureOf(const Run& run, const QString& converter, const Options& options,
                                 const QString& what)
{
    Outcome o;
    o.converter = converter;
    o.errorOutput = run.errorOutput;
    switch (run.kind) {
    case Run::Exited:
        if (run.exitCode == 0)
            return std::nullopt;
        o.end = End::Failed;
        o.exitCode = run.exitCode;
        o.reason =
            QStringLiteral("Le convertisseur a échoué %1 (code de sortie %2)").arg(what).arg(run.exitCode);
        break;
    case Run::Crashed:
        o.end = End::Crashed;
        o.reason = QStringLiteral("Le convertisseur s'est arrêté brutalement %1").arg(what);
        break;
    case Run::NotStarted:
        o.end = End::NotStarted;
        o.reason = QStringLiteral("Impossible de lancer le convertisseur %1: %2").arg(converter, run.why);
        break;
    case Run::TimedOut:
        o.end = End::TimedOut;
        o.reason = QStringLiteral("Le convertisseur n'a pas terminé en %1 secondes: conversion abandonnée")
                       .arg(double(options.timeoutMs) / 1000.0);
        break;
    case Run::Quit:
        o.end = End::Quit;
        o.reason = QStringLiteral("Conversion interrompue: le programme se ferme");
        break;
    }
    return o;
}

Outcome refusal(End end, const QString& reason, const QString& converter = {})
{
    Outcome o;
    o.end = end;
    o.reason = reason;
    o.converter = converter;
    return o;
}

// The file mode a new file gets in this process.
mode_t freshMode()
{
    static const mode_t mask = [] {
        const mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }();
    return 0666 & ~mask;
}

// The temporary file beside the target: unique, hidden, removed unless put in place.
class Temporary {
public:
    explicit Temporary(const QString& hostTarget)
    {
        const QFileInfo t(hostTarget);
        QByteArray name = encode(t.absolutePath() + QStringLiteral("/.") + t.fileName().left(100) +
                                 QStringLiteral(".vlconv-XXXXXX"));
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            error_ = errno;
            return;
        }
        ::close(fd);
        path_ = name;
    }
    ~Temporary()
    {
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    bool made() const { return !path_.isEmpty(); }
    int error() const { return error_; }
    QString hostPath() const { return QFile::decodeName(path_); }

    qint64 size() const
    {
        struct stat st {};
        return ::stat(path_.constData(), &st) == 0 ? qint64(st.st_size) : -1;
    }

    // Renames the file over the target, with the target's mode when there was one;
    // answers 0 or the system's error number.
    int placeOver(const QString& hostTarget)
    {
        const QByteArray target = encode(hostTarget);
        struct stat old {};
        const mode_t mode = ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : freshMode();
        const int fd = ::open(path_.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return errno;
        int err = 0;
        if (::fchmod(fd, mode) != 0 || (vl::durability::syncWrites() && ::fsync(fd) != 0))
            err = errno;
        ::close(fd);
        if (err == 0 && ::rename(path_.constData(), target.constData()) != 0)
            err = errno;
        if (err == 0)
            path_.clear();
        return err;
    }

private:
    QByteArray path_;
    int error_ = 0;
};

const QStringList kQuietly{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                           QStringLiteral("-nostats")};

// Asks a program for its encoders, once while its file stays the same.
const Probe& probe(const QString& program)
{
    const QFileInfo info(program);
    Probe& p = state.probes[program];
    if (p.size == info.size() && p.modified == info.lastModified())
        return p;
    p = Probe{};
    p.size = info.size();
    p.modified = info.lastModified();
    QProcess q;
    q.setStandardInputFile(QProcess::nullDevice());
    q.start(program, {QStringLiteral("-encoders")});
    if (!q.waitForStarted(-1))
        return p;
    if (!q.waitForFinished(kProbeMs)) {
        q.kill();
        q.waitForFinished(-1);
        return p;
    }
    static const QRegularExpression twolame(QStringLiteral(R"(^\s*A\S*\s+libtwolame\s)"),
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression version(QStringLiteral(R"(version\s+(\S+))"));
    const QString listing = decode(q.readAllStandardOutput());
    const QString banner = decode(q.readAllStandardError());
    p.twolame =
        q.exitStatus() == QProcess::NormalExit && q.exitCode() == 0 && twolame.match(listing).hasMatch();
    if (const auto m = version.match(banner + listing); m.hasMatch())
        p.version = m.captured(1);
    return p;
}

bool runnable(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QStringList Options::pathFolders()
{
    QStringList folders;
    for (const QString& f : QString::fromLocal8Bit(qgetenv("PATH")).split(u':', Qt::SkipEmptyParts))
        folders << f;
    return folders;
}

Located locate(const Options& options)
{
    QStringList candidates;
    if (!options.configuredConverter.isEmpty())
        candidates << options.configuredConverter;
    for (const QString& folder : options.searchFolders) {
        const QString path = QDir(folder).absoluteFilePath(QStringLiteral("ffmpeg"));
        if (runnable(path)) {
            candidates << path;
            break;
        }
    }
    Located found;
    found.reason = QStringLiteral("Le convertisseur ffmpeg est introuvable sur ce poste");
    for (const QString& c : candidates) {
        if (!runnable(c))
            continue;
        const Probe& p = probe(c);
        if (p.twolame) {
            found.path = c;
            found.version = p.version;
            found.reason.clear();
            return found;
        }
        found.reason = QStringLiteral("Le convertisseur %1 ne sait pas écrire le format maison "
                                      "(encodeur libtwolame absent)")
                           .arg(c);
    }
    return found;
}

QStringList conversionArguments(const QString& hostSource, const QString& hostOutput,
                                const Encoding& encoding, const QString& filters)
{
    QStringList a = kQuietly;
    a << QStringLiteral("-loglevel") << QStringLiteral("error") << QStringLiteral("-y");
    a << inputArguments(hostSource);
    // The first sound stream only: no picture of a tag, no second language.
    a << QStringLiteral("-map") << QStringLiteral("0:a:0");
    if (!filters.isEmpty())
        a << QStringLiteral("-af") << filters;
    a << encoderArguments(encoding) << hostOutput;
    return a;
}

Outcome convert(const Request& request, const Options& options)
{
    const Located c = locate(options);
    if (!c.ok())
        return refusal(End::NoConverter, c.reason);
    return convertWith(c.path, request, options);
}

Outcome convertWith(const QString& converter, const Request& request, const Options& options)
{
    if (options.quitting && options.quitting())
        return refusal(End::Quit, QStringLiteral("Conversion interrompue: le programme se ferme"), converter);
    const std::optional<QString> source = vl::paths::tryToHost(request.source);
    const std::optional<QString> target = vl::paths::tryToHost(request.destination);
    if (!source)
        return refusal(End::BadRequest, QStringLiteral("Chemin de fichier non valide: ") + request.source,
                       converter);
    if (!target)
        return refusal(End::BadRequest,
                       QStringLiteral("Chemin de fichier non valide: ") + request.destination, converter);
    if (QFileInfo(*target).fileName().trimmed().isEmpty() || QFileInfo(*target).isDir())
        return refusal(End::BadRequest, QStringLiteral("Pas de nom de fichier cible"), converter);
    if (!QFileInfo(*source).isFile())
        return refusal(End::NoSource, QStringLiteral("Fichier source introuvable: ") + request.source,
                       converter);
    if (!runnable(converter))
        return refusal(End::NoConverter,
                       (QFileInfo::exists(converter)
                            ? QStringLiteral("Le convertisseur ne peut pas être lancé: ")
                            : QStringLiteral("Le convertisseur est introuvable: ")) +
                           converter,
                       converter);

    Temporary temporary(*target);
    if (!temporary.made())
        return refusal(
            End::NoFolder,
            QStringLiteral("Impossible de créer un fichier dans le dossier de %1 (%2)")
                .arg(request.destination, QString::fromLocal8Bit(std::strerror(temporary.error()))),
            converter);
    // The converter works in real time, whatever clock the program's own waits follow.
    QElapsedTimer since;
    since.start();

    Measures measures;
    if (request.effects.needsMeasures()) {
        QStringList a = kQuietly;
        a << inputArguments(*source) << QStringLiteral("-map") << QStringLiteral("0:a:0")
          << QStringLiteral("-af") << measuringFilters(request.effects) << QStringLiteral("-f")
          << QStringLiteral("null") << QStringLiteral("-");
        const Run m = runOnce(converter, a, options, since);
        if (auto failed = failureOf(m, converter, options, QStringLiteral("en mesurant le son"))) {
            failed->arguments = a;
            return *failed;
        }
        measures = parseMeasures(m.errorOutput);
    }

    Outcome o;
    o.converter = converter;
    o.arguments = conversionArguments(*source, temporary.hostPath(), request.encoding,
                                      effectFilters(request.effects, measures));
    const Run run = runOnce(converter, o.arguments, options, since);
    if (auto failed = failureOf(run, converter, options, QStringLiteral("en convertissant le son"))) {
        failed->arguments = o.arguments;
        return *failed;
    }
    o.exitCode = run.exitCode;
    o.errorOutput = run.errorOutput;
    if (temporary.size() <= 0) {
        o.end = End::Empty;
        o.reason = QStringLiteral("Le convertisseur n'a rien écrit pour ") + request.destination;
        return o;
    }
    if (const int err = temporary.placeOver(*target); err != 0) {
        o.end = End::NotPlaced;
        o.reason = QStringLiteral("Impossible de remplacer le fichier: %1 (%2)")
                       .arg(request.destination, QString::fromLocal8Bit(std::strerror(err)));
        return o;
    }
    o.end = End::Converted;
    return o;
}

} // namespace vl::converter
