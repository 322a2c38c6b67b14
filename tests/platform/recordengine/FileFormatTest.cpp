#include "EngineFixture.h"

#include "support/TempRoot.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace vl::recordengine;
using namespace vl::recordengine::test;

namespace {

constexpr int kLength = 980;

// The coded-lists file: key 0 the kind and code, key 1 the kind and the label, both parts
// case-insensitive, with duplicates.
QByteArray codeDefinition()
{
    return createDefinition(kLength, 1024, {{1, 10, 2}, {1, 5, 1043}, {11, 10, 1027}});
}

const char* const kRecords[][2] = {{"CATEGPOP01", "Pop       "}, {"CATEGrock1", "rock      "},
                                   {"categJAZZ1", "Jazz      "}, {"THEMEPOP01", "pop       "},
                                   {"CATEGPOP02", "POP       "}, {"GROUPA0001", "\xC9t\xE9       "}};

QByteArray codeRecord(const char* code, const char* label)
{
    QByteArray r(kLength, ' ');
    r.replace(0, 10, code);
    r.replace(10, 10, QByteArray(label, 10));
    for (int i = 20; i < kLength; ++i)
        r[i] = static_cast<char>('a' + i % 26);
    return r;
}

QString golden()
{
    QFile f(vl::test::TempRoot::fixturePath(QStringLiteral("recordengine/ZEREA21.schema.txt")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

QString schemaOf(const QString& path)
{
    return sqliteAnswer(path, QStringLiteral(".schema")) + QLatin1Char('\n') +
           sqliteAnswer(path, QStringLiteral("SELECT k || '=' || v FROM meta ORDER BY k"));
}

} // namespace

// What a new file holds, as the sqlite3 tool shows it, is the layout kept in the fixtures.
TEST(RecordEngineFileFormat, NewFileMatchesTheGoldenLayout)
{
    QTemporaryDir dir;
    RecordEngine engine;
    const QString path = dir.filePath(QStringLiteral("ZEREA21.bt6"));
    ASSERT_EQ(createFile(engine, path, codeDefinition()), status::Ok);
    EngineFile file{engine, kLength};
    ASSERT_EQ(file.open(path), status::Ok);
    for (const auto& r : kRecords)
        ASSERT_EQ(file.insert(codeRecord(r[0], r[1])), status::Ok);
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(schemaOf(path), golden());
}

// A file written by an earlier build of the engine still reads, in the same orders, and
// takes new writes.
TEST(RecordEngineFileFormat, FixtureFileReadsInKeyOrder)
{
    vl::test::TempRoot root;
    root.copyFixture(QStringLiteral("recordengine/ZEREA21.bt6"), QStringLiteral("data/ZEREA21.bt6"));
    const QString path = root.hostPath(QStringLiteral("data/ZEREA21.bt6"));
    RecordEngine engine;
    EngineFile file{engine, kLength};
    ASSERT_EQ(file.open(path), status::Ok);
    struct Walk {
        int key;
        std::vector<QByteArray> codes;
    };
    const Walk walks[] = {
        {0, {"CATEGPOP01", "CATEGPOP02", "CATEGrock1", "GROUPA0001", "THEMEPOP01", "categJAZZ1"}},
        {1, {"categJAZZ1", "CATEGPOP01", "CATEGPOP02", "CATEGrock1", "GROUPA0001", "THEMEPOP01"}},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.key);
        std::vector<QByteArray> codes;
        QByteArray r;
        int16_t st = file.read(op::GetGreaterOrEqual, QByteArray(), w.key, r);
        while (st == status::Ok) {
            codes.push_back(r.left(10));
            st = file.read(op::GetNext, QByteArray(), w.key, r);
        }
        EXPECT_EQ(st, status::EndOfFile);
        EXPECT_EQ(codes, w.codes);
    }
    QByteArray r;
    ASSERT_EQ(file.read(op::GetEqual, "theme", 1, r), status::KeyNotFound);
    ASSERT_EQ(file.read(op::GetGreaterOrEqual, "theme", 1, r), status::Ok);
    EXPECT_EQ(r, codeRecord("THEMEPOP01", "pop       "));
    EXPECT_EQ(file.insert(codeRecord("CATEGPOP03", "pop       ")), status::Ok);
    ASSERT_EQ(file.read(op::GetLessOrEqual, QByteArray("CATEGPOP       "), 1, r), status::Ok);
    EXPECT_EQ(r.left(10), "CATEGPOP03");
    engine.call(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(sqliteAnswer(path, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}
