#include "support/TempRoot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace vl::test {

TempRoot::TempRoot()
{
    hadPrevious_ = qEnvironmentVariableIsSet("VELMORA_ROOT");
    previous_ = qgetenv("VELMORA_ROOT");
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary run root");
    qputenv("VELMORA_ROOT", dir_.path().toLocal8Bit());
    hadPreviousRuntime_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    previousRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    const QString runtime = dir_.path() + QStringLiteral("/.runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
}

TempRoot::~TempRoot()
{
    if (hadPrevious_)
        qputenv("VELMORA_ROOT", previous_);
    else
        qunsetenv("VELMORA_ROOT");
    if (hadPreviousRuntime_)
        qputenv("XDG_RUNTIME_DIR", previousRuntime_);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

QString TempRoot::path() const { return dir_.path(); }

QString TempRoot::hostPath(const QString& rel) const { return dir_.path() + QLatin1Char('/') + rel; }

void TempRoot::writeFile(const QString& rel, const QByteArray& bytes) const
{
    const QString p = hostPath(rel);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + p.toStdString());
    f.write(bytes);
}

QByteArray TempRoot::readFile(const QString& rel) const
{
    QFile f(hostPath(rel));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString TempRoot::fixturePath(const QString& rel)
{
    return QStringLiteral(VL_SOURCE_DIR) + QStringLiteral("/tests/fixtures/") + rel;
}

void TempRoot::copyFixture(const QString& fixtureRel, const QString& destRel) const
{
    const QString src = fixturePath(fixtureRel);
    const QString dst = hostPath(destRel);
    QFileInfo info(src);
    if (info.isFile()) {
        QDir().mkpath(QFileInfo(dst).absolutePath());
        QFile::remove(dst);
        QFile::copy(src, dst);
        QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return;
    }
    QDirIterator it(src, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = dst + QLatin1Char('/') + QDir(src).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        QFile::copy(file, target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

}  // namespace vl::test
