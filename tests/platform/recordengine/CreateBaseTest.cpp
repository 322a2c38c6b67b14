#include "EngineFixture.h"

#include "core/Lib_Data_BTRieve_Catalogue.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace vl::recordengine;
using namespace vl::recordengine::test;

namespace {

QString toolPath()
{
    return QStringLiteral(VL_BINARY_DIR "/tools/vl_create_base");
}

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runTool(const QStringList& args)
{
    QProcess p;
    p.start(toolPath(), args);
    ToolRun r;
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// The meta text the engine keeps for a catalogue row's keys.
QString keysText(const vl::core::CatalogueLigne& row)
{
    QString text;
    for (const auto& s : row.segments) {
        if (s.longueur == 0)
            break;
        text += QStringLiteral("%1/%2/%3").arg(s.position).arg(s.longueur).arg(s.drapeaux);
        text += (s.drapeaux & keyflag::Segmented) ? QStringLiteral(";") : QStringLiteral("|");
    }
    text.chop(1);
    return text;
}

bool optional(int number)
{
    return number == 51 || number == 52 || number == 53 || number == 54 || number == 60;
}

} // namespace

TEST(CreateBase, EveryCatalogueFileForEveryStation)
{
    ASSERT_TRUE(QFile::exists(toolPath())) << "build the target vl_create_base";
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("C/Velmora/Data"));
    const ToolRun run = runTool({data, QStringLiteral("3")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    QStringList expected;
    for (const auto& row : vl::core::kCatalogueBTR) {
        if (optional(row.fichier))
            continue;
        for (int s = 0; s < (row.parStation == 'O' ? 3 : 1); ++s) {
            QString name = QString::fromLatin1(row.nom) + QStringLiteral(".bt6");
            if (row.parStation == 'O')
                name[4] = QLatin1Char(static_cast<char>('A' + s));
            expected << name;
            const QString p = data + QLatin1Char('/') + name;
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(sqliteAnswer(p, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
            EXPECT_EQ(sqliteAnswer(p, QStringLiteral("SELECT v FROM meta WHERE k = 'keys'")), keysText(row));
            EXPECT_EQ(sqliteAnswer(p, QStringLiteral("SELECT v FROM meta WHERE k = 'recordLength'")),
                      QString::number(row.longueurEnreg));
            EXPECT_EQ(sqliteAnswer(p, QStringLiteral("SELECT count(*) FROM rec")), QStringLiteral("0"));
        }
    }
    expected.sort();
    QStringList found = QDir(data).entryList(QDir::Files | QDir::Hidden);
    found.sort();
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(expected.contains(QStringLiteral("ZEREA22.bt6")));
    EXPECT_TRUE(expected.contains(QStringLiteral("ZEREC22.bt6")));
    EXPECT_TRUE(expected.contains(QStringLiteral("ZERE037.bt6")));

    // The songs file opens in the engine and takes a record of its catalogue length.
    RecordEngine engine;
    EngineFile songs{engine, 900};
    ASSERT_EQ(songs.open(data + QStringLiteral("/ZEREB22.bt6")), status::Ok);
    EXPECT_EQ(songs.insert(record(900, {{1, "00000001"}})), status::Ok);
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);

    // A second run refuses to touch the file that now holds a record, says so, and leaves
    // it as it is; the empty files are made again.
    const ToolRun again = runTool({data, QStringLiteral("3")});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("ZEREB22.bt6 exists and is not empty")))
        << again.err.toStdString();
    EXPECT_EQ(sqliteAnswer(data + QStringLiteral("/ZEREB22.bt6"), QStringLiteral("SELECT count(*) FROM rec")),
              QStringLiteral("1"));
}

TEST(CreateBase, OptionalFilesAndBadArguments)
{
    ASSERT_TRUE(QFile::exists(toolPath()));
    QTemporaryDir dir;
    const ToolRun run = runTool({dir.path(), QStringLiteral("1"), QStringLiteral("--optional")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const char* name : {"ZERE060.bt6", "ZEREA53.bt6", "ZEREA54.bt6"})
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromLatin1(name)))) << name;
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("ZEREB22.bt6"))));
    for (const QStringList& args :
         {QStringList{dir.path(), QStringLiteral("0")}, QStringList{dir.path(), QStringLiteral("11")},
          QStringList{dir.path(), QStringLiteral("x")}, QStringList{dir.path()}})
        EXPECT_EQ(runTool(args).exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
}

// The handles of a whole base of ten stations, each station opening every file, in a
// process whose soft limit of open files (900) is below the descriptors a base needs.
TEST(CreateBase, TenStationsOpenUnderALowFileLimit)
{
    ASSERT_TRUE(QFile::exists(toolPath()));
    QTemporaryDir dir;
    const ToolRun run = runTool({dir.path(), QStringLiteral("10")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const int files = QDir(dir.path()).entryList(QDir::Files).size();
    ASSERT_GT(files, 300);
    QProcess driver;
    driver.start(driverPath(), {QStringLiteral("100"), QStringLiteral("--files-limit=900")});
    ASSERT_TRUE(driver.waitForStarted());
    driver.write(QStringLiteral("openall %1 10\nquit\n").arg(dir.path()).toLocal8Bit());
    ASSERT_TRUE(driver.waitForFinished(120000));
    EXPECT_EQ(QString::fromUtf8(driver.readAllStandardOutput()).trimmed(),
              QStringLiteral("%1 0").arg(files * 10));
}

// Where the system allows no more descriptors, the engine says its file table is full
// (86) instead of claiming that the file is missing or not one of ours.
TEST(CreateBase, NoDescriptorLeftAnswers86)
{
    QTemporaryDir dir;
    const ToolRun run = runTool({dir.path(), QStringLiteral("10")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QProcess driver;
    driver.start(QStringLiteral("prlimit"),
                 {QStringLiteral("--nofile=200:200"), driverPath(), QStringLiteral("100")});
    ASSERT_TRUE(driver.waitForStarted());
    driver.write(QStringLiteral("openall %1 1\nquit\n").arg(dir.path()).toLocal8Bit());
    ASSERT_TRUE(driver.waitForFinished(120000));
    const QStringList answer =
        QString::fromUtf8(driver.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    ASSERT_EQ(answer.size(), 2);
    EXPECT_GT(answer[0].toInt(), 30);
    EXPECT_EQ(answer[1], QStringLiteral("86"));
}
