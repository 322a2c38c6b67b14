#include "platform/process/Shell.h"
#include "platform/error/VbError.h"
#include "platform/interaction/ScriptedInteraction.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace vl::process {
namespace {

TEST(SplitCommandLine, ReadsAWindowsCommandLineAsItsProgramWould)
{
    struct Case {
        QString line;
        QStringList args;
    };
    const Case cases[] = {
        {QStringLiteral(R"("C:\Program Files\Conv\Core.exe" -infile="C:\Sons\a b.wav" -outfile="C:\o.mp3")"),
         {QStringLiteral(R"(C:\Program Files\Conv\Core.exe)"), QStringLiteral(R"(-infile=C:\Sons\a b.wav)"),
          QStringLiteral(R"(-outfile=C:\o.mp3)")}},
        {QStringLiteral(R"(p "abc" d e)"),
         {QStringLiteral("p"), QStringLiteral("abc"), QStringLiteral("d"), QStringLiteral("e")}},
        {QStringLiteral(R"(p a\\\b d"e f"g h)"),
         {QStringLiteral("p"), QStringLiteral(R"(a\\\b)"), QStringLiteral("de fg"), QStringLiteral("h")}},
        {QStringLiteral(R"(p a\\\"b c d)"),
         {QStringLiteral("p"), QStringLiteral(R"(a\"b)"), QStringLiteral("c"), QStringLiteral("d")}},
        {QStringLiteral(R"(p a\\\\"b c" d e)"),
         {QStringLiteral("p"), QStringLiteral(R"(a\\b c)"), QStringLiteral("d"), QStringLiteral("e")}},
        {QStringLiteral(R"(p "say ""hi""" x)"),
         {QStringLiteral("p"), QStringLiteral(R"(say "hi")"), QStringLiteral("x")}},
        {QStringLiteral("p  \"\"\t x"), {QStringLiteral("p"), QString(), QStringLiteral("x")}},
        {QStringLiteral(R"(C:\Tools\run.exe\ %PATH% *.wav & del x)"),
         {QStringLiteral(R"(C:\Tools\run.exe\)"), QStringLiteral("%PATH%"), QStringLiteral("*.wav"),
          QStringLiteral("&"), QStringLiteral("del"), QStringLiteral("x")}},
        {QStringLiteral("   "), {}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitCommandLine(c.line), c.args) << c.line.toStdString();
}

class ShellOpenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        user.onFailure = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    }
    void TearDown() override { EXPECT_TRUE(user.allAnswered()); }

    QString make(const QString& name, const QByteArray& bytes, bool executable)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    QTemporaryDir dir;
    interaction::ScriptedInteraction user;
    interaction::ScopedInteraction scope{user};
};

TEST_F(ShellOpenTest, MissingTargetsAreNamedWithTheShellsCodes)
{
    struct Case {
        QString target;
        int32_t shellCode;
        int32_t error;
    };
    const Case cases[] = {
        {QString(), shell::FileNotFound, vberr::FileNotFound},
        {dir.filePath(QStringLiteral("missing.pdf")), shell::FileNotFound, vberr::FileNotFound},
        {dir.filePath(QStringLiteral("no/dir/missing.pdf")), shell::PathNotFound, vberr::PathNotFound},
    };
    for (const Case& c : cases) {
        const StartResult r = shellOpen(c.target);
        EXPECT_EQ(r.shellCode, c.shellCode) << c.target.toStdString();
        EXPECT_EQ(r.error, c.error) << c.target.toStdString();
    }
    EXPECT_TRUE(user.transcript().isEmpty());
}

TEST_F(ShellOpenTest, DocumentsFoldersAndAddressesGoToTheDesktopsHandler)
{
    const QString doc = make(QStringLiteral("export.xls"), "data", false);
    // The execute bit alone (a shared drive sets it everywhere) does not make a program.
    const QString flagged = make(QStringLiteral("report.pdf"), "%PDF-1.4", true);
    user.expectOpenUrl(doc, true)
        .expectOpenUrl(flagged, true)
        .expectOpenUrl(dir.path(), true)
        .expectOpenUrl(QStringLiteral("https://example.org/song?id=1"), true)
        .expectOpenUrl(doc, false);
    for (const QString& t : {doc, flagged, dir.path(), QStringLiteral("https://example.org/song?id=1")}) {
        const StartResult r = shellOpen(t);
        EXPECT_TRUE(r.ok()) << t.toStdString();
        EXPECT_EQ(r.shellCode, shell::Started) << t.toStdString();
    }
    const StartResult none = shellOpen(doc);
    EXPECT_EQ(none.shellCode, shell::NoAssociation);
    EXPECT_FALSE(none.ok());
}

TEST_F(ShellOpenTest, AProgramStartsOnItsOwnWithItsArguments)
{
    const QString marker = dir.filePath(QStringLiteral("marker"));
    const QString script =
        make(QStringLiteral("tool"),
             "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$2\" > marker.tmp && mv marker.tmp marker\n", true);
    const StartResult r =
        shellOpen(script, {QStringLiteral("a b"), QStringLiteral("$(rm -rf /)")}, dir.path());
    ASSERT_TRUE(r.ok()) << r.text.toStdString();
    EXPECT_GT(r.pid, 0);
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(marker) && t.elapsed() < 10'000)
        QThread::msleep(10);
    QFile f(marker);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "a b|$(rm -rf /)");
    EXPECT_TRUE(user.transcript().isEmpty());
}

} // namespace
} // namespace vl::process
