#include "platform/process/Shell.h"

#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace vl::process {

namespace {

// A file the kernel can run itself: a compiled program or a script with its interpreter
// line. A document that merely carries the execute bit (as on a shared drive) is not one.
bool runnable(const QFileInfo& info)
{
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile f(info.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(4);
    return head == QByteArray("\x7f"
                              "ELF",
                              4) ||
           head.startsWith("#!");
}

StartResult handOver(const QString& what)
{
    if (interaction::current().openUrl(what)) {
        StartResult ok;
        ok.shellCode = shell::Started;
        return ok;
    }
    return StartResult::failure(vberr::PathFileAccessError, shell::NoAssociation,
                                QStringLiteral("No application opens ") + what);
}

} // namespace

StartResult shellOpen(const QString& target, const QStringList& arguments, const QString& workingFolder)
{
    if (target.trimmed().isEmpty())
        return StartResult::failure(vberr::FileNotFound, shell::FileNotFound,
                                    QStringLiteral("Nothing to open"));
    if (!target.startsWith(QLatin1Char('/'))) {
        const QUrl url(target, QUrl::StrictMode);
        if (url.isValid() && url.scheme().size() > 1)
            return handOver(target);
    }
    const QFileInfo info(target);
    if (!info.exists()) {
        if (!info.absoluteDir().exists())
            return StartResult::failure(vberr::PathNotFound, shell::PathNotFound,
                                        QStringLiteral("Path not found: ") + target);
        return StartResult::failure(vberr::FileNotFound, shell::FileNotFound,
                                    QStringLiteral("File not found: ") + target);
    }
    if (runnable(info))
        return startDetached(info.absoluteFilePath(), arguments, workingFolder);
    return handOver(info.absoluteFilePath());
}

QStringList splitCommandLine(const QString& commandLine)
{
    QStringList out;
    const QString s = commandLine;
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto blank = [&](qsizetype k) { return s.at(k) == QLatin1Char(' ') || s.at(k) == QLatin1Char('\t'); };
    while (i < n && blank(i))
        ++i;
    if (i >= n)
        return out;

    // The program: quoted up to the next quote, else up to the next blank; no escapes.
    QString program;
    if (s.at(i) == QLatin1Char('"')) {
        ++i;
        while (i < n && s.at(i) != QLatin1Char('"'))
            program += s.at(i++);
        if (i < n)
            ++i;
    } else {
        while (i < n && !blank(i))
            program += s.at(i++);
    }
    out.append(program);

    while (true) {
        while (i < n && blank(i))
            ++i;
        if (i >= n)
            break;
        QString arg;
        bool quoted = false;
        while (i < n && (quoted || !blank(i))) {
            if (s.at(i) == QLatin1Char('\\')) {
                qsizetype slashes = 0;
                while (i < n && s.at(i) == QLatin1Char('\\')) {
                    ++slashes;
                    ++i;
                }
                if (i < n && s.at(i) == QLatin1Char('"')) {
                    arg += QString(slashes / 2, QLatin1Char('\\'));
                    if (slashes % 2 == 1) {
                        arg += QLatin1Char('"');
                        ++i;
                    }
                } else {
                    arg += QString(slashes, QLatin1Char('\\'));
                }
                continue;
            }
            if (s.at(i) == QLatin1Char('"')) {
                if (quoted && i + 1 < n && s.at(i + 1) == QLatin1Char('"')) {
                    arg += QLatin1Char('"'); // "" inside quotes is one quote
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            arg += s.at(i++);
        }
        out.append(arg);
    }
    return out;
}

} // namespace vl::process
