#include "support/Templates.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <functional>

namespace vl::test {

namespace {

const QString kTool = QStringLiteral(VL_BINARY_DIR "/tools/vl_create_base");
const QString kSiteScript = QStringLiteral(VL_SOURCE_DIR "/scripts/make-default-site");
const QString kLibraryTool = QStringLiteral(VL_BINARY_DIR "/tools/vl_make_library");

QString templatesRoot()
{
    return QStringLiteral(VL_BINARY_DIR "/tests/templates");
}

// A file as it stands: a rebuilt tool or an edited script names a new template.
QString identity(const QString& path)
{
    const QFileInfo info(path);
    return path + QLatin1Char(':') + QString::number(info.size()) + QLatin1Char(':') +
           QString::number(info.lastModified().toMSecsSinceEpoch());
}

QString runProcess(const QString& program, const QStringList& args, const QProcessEnvironment& env = {})
{
    QProcess p;
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return program + QStringLiteral(": did not finish");
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString::fromLocal8Bit(p.readAll()) + QStringLiteral(" (exit ") +
               QString::number(p.exitCode()) + QLatin1Char(')');
    return {};
}

// The folder of a template: `kind` names what it holds, `sources` the files it is made
// from; `make` fills an empty folder and answers an error text. Made once per build tree:
// in a folder of its own, then renamed into place, so that a reader never sees half of it.
QString templateFolder(const QString& kind, const QStringList& sources,
                       const std::function<QString(const QString&)>& make, QString& error)
{
    static QHash<QString, QString> known;
    QStringList ids;
    for (const QString& s : sources)
        ids << identity(s);
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(ids.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(12));
    const QString name = kind + QLatin1Char('-') + key;
    if (const auto it = known.constFind(name); it != known.constEnd())
        return *it;
    const QString root = templatesRoot();
    const QString folder = root + QLatin1Char('/') + name;
    if (!QFileInfo(folder).isDir()) {
        QDir().mkpath(root);
        QTemporaryDir work(root + QStringLiteral("/.") + name + QStringLiteral("-XXXXXX"));
        if (!work.isValid()) {
            error = QStringLiteral("cannot make a folder under ") + root;
            return {};
        }
        error = make(work.path());
        if (!error.isEmpty())
            return {};
        if (std::rename(QFile::encodeName(work.path()).constData(), QFile::encodeName(folder).constData()) ==
            0) {
            work.setAutoRemove(false);
            // Templates of an older tool or script are of no more use.
            for (const QFileInfo& old : QDir(root).entryInfoList({kind + QStringLiteral("-*")}, QDir::Dirs))
                if (old.fileName() != name)
                    QDir(old.absoluteFilePath()).removeRecursively();
        } else if (errno != EEXIST && errno != ENOTEMPTY) {
            error = QStringLiteral("cannot put the template in place: ") + folder;
            return {};
        }
        // else another process put the same template in place first: it is used.
    }
    known.insert(name, folder);
    return folder;
}

// Copies the files of `from` into `to` where `copy` allows, and makes every folder.
void copyTree(const QString& from, const QString& to, const std::function<bool(const QString&)>& copy,
              QStringList& refused)
{
    QDir().mkpath(to);
    const QDir base(from);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = base.relativeFilePath(src);
        const QString dst = to + QLatin1Char('/') + rel;
        if (it.fileInfo().isDir()) {
            QDir().mkpath(dst);
            continue;
        }
        if (!copy(rel))
            continue;
        const QFileInfo target(dst);
        if (target.exists() && target.size() > 0) {
            refused << dst;
            continue;
        }
        QFile::remove(dst);
        if (!QFile::copy(src, dst))
            refused << dst;
    }
}

} // namespace

QString copyEmptyBase(const QString& hostFolder, int stations, bool optional)
{
    QString error;
    const QString kind = QStringLiteral("empty-base-%1%2").arg(stations).arg(optional ? "-optional" : "");
    const QString folder = templateFolder(
        kind, {kTool},
        [&](const QString& dir) {
            if (!QFileInfo::exists(kTool))
                return QStringLiteral("the empty-base tool (target vl_create_base) must be built");
            QStringList args{dir, QString::number(stations)};
            if (optional)
                args << QStringLiteral("--optional");
            return runProcess(kTool, args);
        },
        error);
    if (folder.isEmpty())
        return error;
    QStringList refused;
    copyTree(
        folder, hostFolder, [](const QString&) { return true; }, refused);
    return refused.isEmpty() ? QString()
                             : QStringLiteral("left as they were: ") + refused.join(QLatin1String(", "));
}

QString copyFixtureLibrary(const QString& hostFolder)
{
    QString error;
    const QString folder = templateFolder(
        QStringLiteral("fixture-library"), {kTool, kLibraryTool},
        [](const QString& dir) {
            if (!QFileInfo::exists(kTool) || !QFileInfo::exists(kLibraryTool))
                return QStringLiteral("the base tools (vl_create_base, vl_make_library) must be built");
            QString e = runProcess(kTool, {dir, QStringLiteral("3")});
            return e.isEmpty() ? runProcess(kLibraryTool, {dir, QStringLiteral("fixture")}) : e;
        },
        error);
    if (folder.isEmpty())
        return error;
    QStringList refused;
    copyTree(
        folder, hostFolder, [](const QString&) { return true; }, refused);
    return refused.isEmpty() ? QString()
                             : QStringLiteral("left as they were: ") + refused.join(QLatin1String(", "));
}

QString copyToolLibrary(const QString& hostFolder, const QString& library, int stations)
{
    QString error;
    const QString folder = templateFolder(
        library + QStringLiteral("-library-") + QString::number(stations), {kTool, kLibraryTool},
        [&](const QString& dir) {
            if (!QFileInfo::exists(kTool) || !QFileInfo::exists(kLibraryTool))
                return QStringLiteral("the base tools (vl_create_base, vl_make_library) must be built");
            QString e = runProcess(kTool, {dir, QString::number(stations)});
            return e.isEmpty() ? runProcess(kLibraryTool, {dir, library}) : e;
        },
        error);
    if (folder.isEmpty())
        return error;
    QStringList refused;
    copyTree(
        folder, hostFolder, [](const QString&) { return true; }, refused);
    return refused.isEmpty() ? QString()
                             : QStringLiteral("left as they were: ") + refused.join(QLatin1String(", "));
}

QString copyDefaultSite(const QString& root)
{
    const QString siteFile = QStringLiteral("C/Velmora/Settings/VL3_Config.ini");
    const QString marker = QStringLiteral("C/Velmora/Data/ZERE000.bt6");
    if (QFileInfo::exists(root + QLatin1Char('/') + siteFile))
        return {};
    QString error;
    const QString folder = templateFolder(
        QStringLiteral("default-site"), {kTool, kSiteScript},
        [](const QString& dir) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("VL_BUILD_DIR"), QStringLiteral(VL_BINARY_DIR));
            return runProcess(kSiteScript, {dir}, env);
        },
        error);
    if (folder.isEmpty())
        return error;
    const QFileInfo markerThere(root + QLatin1Char('/') + marker);
    const bool base = !(markerThere.exists() && markerThere.size() > 0);
    const QString data = QStringLiteral("C/Velmora/Data/");
    QStringList refused;
    // The settings files first, never over one that is there; the site file last, as the
    // script does: its presence says the site is complete.
    copyTree(
        folder, root,
        [&](const QString& rel) {
            if (rel == siteFile)
                return false;
            if (rel.startsWith(data) && rel.endsWith(QLatin1String(".bt6")))
                return base;
            return !QFileInfo::exists(root + QLatin1Char('/') + rel);
        },
        refused);
    if (!refused.isEmpty())
        return QStringLiteral("the base's files are there already: ") + refused.join(QLatin1String(", "));
    if (!QFile::copy(folder + QLatin1Char('/') + siteFile, root + QLatin1Char('/') + siteFile))
        return QStringLiteral("cannot write ") + siteFile;
    return {};
}

} // namespace vl::test
