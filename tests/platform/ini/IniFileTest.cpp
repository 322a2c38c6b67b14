#include "platform/profile/Profile.h"

#include "platform/error/VbError.h"
#include "platform/paths/Paths.h"
#include "support/TempRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using vl::test::TempRoot;
namespace ini = vl::ini;

QByteArray fixture(const QString& name)
{
    QFile f(TempRoot::fixturePath("ini/" + name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

class IniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vl::paths::reloadMappings();
        ini::clearCache();
    }
    TempRoot root;
};

TEST_F(IniTest, ReadsWithTheWindowsRules)
{
    root.copyFixture("ini/read_rules.ini", "C/Cfg/rules.ini");
    const QString file = "C:\\Cfg\\rules.ini";
    struct Case {
        const char* section;
        const char* key;
        QString expected;
    };
    const QString def = "<default>";
    const Case cases[] = {
        {"General", "Name", "Velmora"},
        {"GENERAL", "name", "Velmora"},      // names compare without case
        {"General", "Quoted", "  spaced  "}, // one pair of quotes, inside kept
        {"General", "Single", "x"},
        {"General", "Mixed", "\"a'"}, // quotes that do not pair stay
        {"General", "LoneQuote", "\""},
        {"General", "Empty", ""}, // present and empty: not the default
        {"General", "Spaces", "padded value"},
        {"General", "Tabbed", "v"},
        {"General", "Long", QString("0123456789").repeated(30).left(254)},
        {"General", "Dup", "first"}, // first of two wins
        {"General", "Other", def},   // the second [general] is not read
        {"General", "NoEquals line", def},
        {"Trimmed", "Key", "1"},
        {"Accents", "CL\xc3\x89", QString::fromUtf8("\xc3\xa9t\xc3\xa9 \xe2\x82\xac")},
        {"accents", "\xc3\xa9t\xc3\xa9", "upper"},
        {"General", "Missing", def},
        {"Missing", "Name", def},
        {"", "orphan", def}, // lines before any section
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini::getString(file, QString::fromUtf8(c.section), QString::fromUtf8(c.key), def),
                  c.expected);
    }
    EXPECT_EQ(ini::getString(file, "General", "Long", def, -1), QString("0123456789").repeated(30));
    EXPECT_EQ(ini::tryGetString(file, "General", "Missing"), std::nullopt);
    EXPECT_EQ(ini::tryGetString(file, "General", "Empty"), QString(""));

    // The lists give every name, duplicates too, as Windows lists them.
    EXPECT_EQ(ini::sectionNames(file), QStringList({"General", "general", "Trimmed", "Accents"}));
    EXPECT_EQ(ini::sectionKeys(file, "general"),
              QStringList({"Name", "Quoted", "Single", "Mixed", "LoneQuote", "Empty", "Spaces", "Tabbed",
                           "Long", "Dup", "dup"}));
    EXPECT_EQ(ini::sectionKeys(file, "nowhere"), QStringList());
}

TEST_F(IniTest, MissingFilesAndBadNamesGiveTheDefault)
{
    const QString longDefault = QString("d").repeated(300);
    EXPECT_EQ(ini::getString("C:\\Nowhere\\none.ini", "S", "K", "dflt"), "dflt");
    EXPECT_EQ(ini::getString("C:\\Nowhere\\none.ini", "S", "K", longDefault), longDefault.left(254));
    EXPECT_EQ(ini::getString("C:\\a|b.ini", "S", "K", "dflt"), "dflt");
    EXPECT_EQ(ini::getString("Q", "S", "K", "dflt"), "dflt");
    EXPECT_EQ(ini::getString("", "S", "K", "dflt"), "dflt");
    EXPECT_TRUE(ini::sectionNames("C:\\Nowhere\\none.ini").isEmpty());
    // A folder where the file should be is no settings file either.
    QDir().mkpath(root.hostPath("C/Cfg/folder.ini"));
    EXPECT_EQ(ini::getString("C:\\Cfg\\folder.ini", "S", "K", "dflt"), "dflt");
}

struct Golden {
    const char* name;
    const char* input; // fixture, or null for a new file
    std::function<void(const QString& file)> edit;
    const char* expected;
};

void expectOk(const ini::Result& r)
{
    EXPECT_TRUE(r.ok()) << r.error << " " << r.description.toStdString();
}

TEST_F(IniTest, WritesTheExpectedBytes)
{
    const QString utf8Accents = QString::fromUtf8("\xc3\xa9t\xc3\xa9 \xe2\x82\xac");
    const Golden cases[] = {
        {"key updated in place, other lines untouched", "update_in_place.in.ini",
         [](const QString& f) { expectOk(ini::setString(f, "general", "NAME", QString("New name"))); },
         "update_in_place.expected.ini"},
        {"new keys after the section's last key, new section at the end", "append_key.in.ini",
         [](const QString& f) {
             expectOk(ini::setString(f, "General", "Added", QString("yes")));
             expectOk(ini::setString(f, "colors", "Fore", QString("0")));
             expectOk(ini::setString(f, "Empty", "First", QString("1")));
         },
         "append_key.expected.ini"},
        {"a last line without its end, Windows-1252 bytes", "no_final_line_end.in.ini",
         [&](const QString& f) {
             expectOk(ini::setString(f, "A", "k2", QString("2")));
             expectOk(ini::setString(f, "B", "x", utf8Accents));
         },
         "no_final_line_end.expected.ini"},
        {"deletions", "delete.in.ini",
         [](const QString& f) {
             expectOk(ini::deleteKey(f, "keep", "old"));
             expectOk(ini::deleteSection(f, "DROP"));
             expectOk(ini::setString(f, "Tail", "Gone", std::nullopt));
             expectOk(ini::deleteKey(f, "Tail", "never there"));
             expectOk(ini::deleteSection(f, "never there"));
         },
         "delete.expected.ini"},
        {"first of duplicates", "duplicates.in.ini",
         [](const QString& f) {
             expectOk(ini::setString(f, "s", "k", QString("9")));
             expectOk(ini::setString(f, "s", "new", QString("1")));
         },
         "duplicates.expected.ini"},
        {"new file", nullptr,
         [](const QString& f) {
             expectOk(ini::setString(f, "Sec", "Key", QString("Value")));
             expectOk(ini::setString(f, "Sec", "Second", QString("")));
             expectOk(ini::setString(f, "Other", "A", QString(" spaced ")));
         },
         "new_file.expected.ini"},
    };
    int n = 0;
    for (const Golden& c : cases) {
        SCOPED_TRACE(c.name);
        const QString rel = QString("C/Cfg/golden%1.ini").arg(++n);
        if (c.input)
            root.copyFixture(QString("ini/") + c.input, rel);
        else
            QDir().mkpath(root.hostPath("C/Cfg"));
        c.edit(QString("C:\\Cfg\\golden%1.ini").arg(n));
        EXPECT_EQ(root.readFile(rel), fixture(c.expected));
    }
    // What was written reads back, from the disk as well as from the cache.
    for (bool cold : {false, true}) {
        if (cold)
            ini::clearCache();
        EXPECT_EQ(ini::getString("C:\\Cfg\\golden3.ini", "b", "X", {}), utf8Accents);
        EXPECT_EQ(ini::getString("C:\\Cfg\\golden6.ini", "other", "a", {}), "spaced");
        EXPECT_EQ(ini::getString("C:\\Cfg\\golden6.ini", "Sec", "Second", "dflt"), "");
        EXPECT_EQ(ini::getString("C:\\Cfg\\golden4.ini", "Tail", "Gone", "dflt"), "dflt");
        EXPECT_EQ(ini::getString("C:\\Cfg\\golden1.ini", "General", "Name", {}), "New name");
    }
}

// Files the site shares with Windows programs read as the Windows profile functions read
// them: bytes of a file in, the value a read gives out.
TEST_F(IniTest, ReadsFilesAsWindowsReadsThem)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* section;
        const char* key;
        QString defaultValue;
        QString expected;
    };
    const Case cases[] = {
        {"lines ended by CR alone", "[S]\rK=1\rL=2\r", "S", "L", "d", "2"},
        {"CR alone, then CR LF and LF", "[S]\rK=1\r\n[T]\nX=3", "T", "X", "d", "3"},
        {"header missing its bracket", "[S\r\nK=1\r\n", "S", "K", "d", "1"},
        {"header missing its bracket, blanks", "  [ Sec Two \t\r\nK=1\r\n", "sec two", "k", "d", "1"},
        {"text after the bracket", "[S]; note\r\nK=1\r\n", "S", "K", "d", "1"},
        {"default: trailing spaces removed", "[S]\r\n", "S", "K", " d  ", " d"},
        {"default of blanks", "[S]\r\n", "S", "K", "   ", ""},
        {"default: tabs stay", "", "S", "K", "d\t", "d\t"},
        {"default: missing file too", QByteArray(), "S", "K", "d ", "d"},
        {"a stored value keeps nothing of the default rule", "[S]\r\nK=\" v \"\r\n", "S", "K", "d ", " v "},
        {"a comment is no key", "[S]\r\n;K=1\r\n", "S", ";K", "d", "d"},
        {"nor is its name without the semicolon", "[S]\r\n;K=1\r\n", "S", "K", "d", "d"},
        {"a comment after blanks", "[S]\r\n \t;K=1\r\n", "S", ";K", "d", "d"},
        {"the empty key name", "[S]\r\n=v\r\nK=1\r\n", "S", "", "d", "v"},
        {"the empty key name, blanks", "[S]\r\n  = v \r\n", "S", " ", "d", "v"},
        {"a name Windows-1252 cannot hold matches nothing", "[S]\r\n?=1\r\n", "S", "\xc5\x82", "d", "d"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString rel = QString("C/Cfg/read%1.ini").arg(++n);
        if (c.bytes.isNull())
            QDir().mkpath(root.hostPath("C/Cfg"));
        else
            root.writeFile(rel, c.bytes);
        EXPECT_EQ(ini::host::getString(root.hostPath(rel), QString::fromUtf8(c.section),
                                       QString::fromUtf8(c.key), c.defaultValue),
                  c.expected);
    }
    // Lists keep duplicates in file order; comments and empty names are no names.
    root.writeFile("C/Cfg/lists.ini", "[A]\r\nk=1\r\nK=2\r\n;c=3\r\n=4\r\nj=5\r\n[B\r\n[]\r\n[a]\r\nz=6\r\n");
    const QString lists = root.hostPath("C/Cfg/lists.ini");
    EXPECT_EQ(ini::host::sectionNames(lists), QStringList({"A", "B", "a"}));
    EXPECT_EQ(ini::host::sectionKeys(lists, "a"), QStringList({"k", "K", "j"}));
    EXPECT_EQ(ini::host::getString(lists, "A", "z", "d"), "d"); // the second [a] is not read
}

// What a write leaves in a shared file, byte for byte, against what the Windows profile
// functions leave.
TEST_F(IniTest, WritesAsWindowsWrites)
{
    const auto set = [](const char* s, const char* k, const char* v) {
        return [=](const QString& f) { expectOk(ini::host::setString(f, s, k, QString(v))); };
    };
    struct Case {
        const char* name;
        QByteArray in; // null: no file
        std::function<void(const QString& file)> edit;
        QByteArray expected;
    };
    const Case cases[] = {
        {"CR alone: the key updated in place", "[S]\rK=1\rL=2\r", set("S", "K", "9"), "[S]\rK=9\r\nL=2\r"},
        {"CR alone: a new key after the last", "[S]\rK=1\r", set("s", "N", "2"), "[S]\rK=1\rN=2\r\n"},
        {"header missing its bracket: its key updated", "[S\r\nK=1\r\n[T]\r\n", set("S", "K", "2"),
         "[S\r\nK=2\r\n[T]\r\n"},
        {"header missing its bracket: a new key in it", "[S\nK=1\n\n[T]\n", set("S", "N", "2"),
         "[S\nK=1\nN=2\r\n\n[T]\n"},
        {"names written trimmed", QByteArray(), set("  Sec \t", "\t Key  ", " v "), "[Sec]\r\nKey= v \r\n"},
        {"names trimmed find their key", "[Sec]\r\nKey=1\r\n", set(" sec ", " KEY ", "2"),
         "[Sec]\r\nKey=2\r\n"},
        {"a key beginning with a semicolon is written", "[S]\r\nA=1\r\n", set("S", ";note", "x"),
         "[S]\r\nA=1\r\n;note=x\r\n"},
        {"and is a comment: written again, a second line", "[S]\r\n;note=x\r\n", set("S", ";note", "x"),
         "[S]\r\n;note=x\r\n;note=x\r\n"},
        {"a key beginning with a semicolon in a new section", QByteArray(), set("New", " ;c", "1"),
         "[New]\r\n;c=1\r\n"},
        {"the empty key name is a key of its section", "[S]\r\n=v\r\n", set("S", "K", "1"),
         "[S]\r\n=v\r\nK=1\r\n"},
        {"deleting a key of a missing file", QByteArray(),
         [](const QString& f) { expectOk(ini::host::deleteKey(f, "S", "K")); }, ""},
        {"deleting a section of a missing file", QByteArray(),
         [](const QString& f) { expectOk(ini::host::deleteSection(f, "S")); }, ""},
        {"a comment is not deleted as a key", "[S]\r\n;K=1\r\n",
         [](const QString& f) { expectOk(ini::host::deleteKey(f, "S", ";K")); }, "[S]\r\n;K=1\r\n"},
        {"deleting a section missing its bracket", "[A]\r\nX=1\r\n[S\r\nK=1\r\n[T]\r\n",
         [](const QString& f) { expectOk(ini::host::deleteSection(f, "s")); }, "[A]\r\nX=1\r\n[T]\r\n"},
    };
    QDir().mkpath(root.hostPath("C/Cfg"));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString rel = QString("C/Cfg/write%1.ini").arg(++n);
        if (!c.in.isNull())
            root.writeFile(rel, c.in);
        c.edit(root.hostPath(rel));
        ASSERT_TRUE(QFile::exists(root.hostPath(rel)));
        EXPECT_EQ(root.readFile(rel), c.expected);
    }
    // Deleting in a missing folder fails as Windows does, and makes nothing.
    EXPECT_EQ(ini::host::deleteKey(root.hostPath("C/None/a.ini"), "S", "K").error, vl::vberr::PathNotFound);
    EXPECT_FALSE(QFile::exists(root.hostPath("C/None")));
}

TEST_F(IniTest, RefusedWritesSayWhyAndChangeNothing)
{
    root.writeFile("C/Cfg/a.ini", "[S]\r\nK=1\r\n");
    root.writeFile("C/Cfg/ro.ini", "[S]\r\nK=1\r\n");
    QFile::setPermissions(root.hostPath("C/Cfg/ro.ini"), QFile::ReadOwner | QFile::ReadGroup);
    struct Case {
        const char* name;
        QString file, section, key, value;
        int32_t error;
    };
    const Case cases[] = {
        {"folder missing", "C:\\NoSuchFolder\\a.ini", "S", "K", "v", vl::vberr::PathNotFound},
        {"read-only file", "C:\\Cfg\\ro.ini", "S", "K", "2", vl::vberr::PermissionDenied},
        {"bad file name", "C:\\Cfg\\a?.ini", "S", "K", "v", vl::vberr::BadFileNameOrNumber},
        {"relative path", "Cfg\\a.ini", "S", "K", "v", vl::vberr::BadFileNameOrNumber},
        {"line break in a value", "C:\\Cfg\\a.ini", "S", "K", "1\r\n[Other]\r\nX=2",
         vl::vberr::InvalidProcedureCall},
        {"line break in a key", "C:\\Cfg\\a.ini", "S", "K\nY", "1", vl::vberr::InvalidProcedureCall},
        {"equals sign in a key", "C:\\Cfg\\a.ini", "S", "K=Y", "1", vl::vberr::InvalidProcedureCall},
        {"bracket in a section", "C:\\Cfg\\a.ini", "S]", "K", "1", vl::vberr::InvalidProcedureCall},
        {"blank section", "C:\\Cfg\\a.ini", "  ", "K", "1", vl::vberr::InvalidProcedureCall},
        {"blank key", "C:\\Cfg\\a.ini", "S", " ", "1", vl::vberr::InvalidProcedureCall},
        {"bracket at a key's start", "C:\\Cfg\\a.ini", "S", " [K", "1", vl::vberr::InvalidProcedureCall},
        // Written as "?", such a name could never be read back by the name used.
        {"section outside Windows-1252", "C:\\Cfg\\a.ini",
         QString::fromUtf8("\xc5\x81\xc3\xb3"
                           "d\xc5\xba"),
         "K", "1", vl::vberr::InvalidProcedureCall},
        {"key outside Windows-1252", "C:\\Cfg\\a.ini", "S", QString::fromUtf8("K\xce\xa9"), "1",
         vl::vberr::InvalidProcedureCall},
        {"key outside the 16-bit plane", "C:\\Cfg\\a.ini", "S", QString::fromUtf8("K\xf0\x9f\x8e\xb5"), "1",
         vl::vberr::InvalidProcedureCall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ini::Result r = ini::setString(c.file, c.section, c.key, c.value);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error, c.error);
        EXPECT_FALSE(r.description.isEmpty());
    }
    EXPECT_EQ(root.readFile("C/Cfg/a.ini"), "[S]\r\nK=1\r\n");
    EXPECT_EQ(root.readFile("C/Cfg/ro.ini"), "[S]\r\nK=1\r\n");
    EXPECT_FALSE(QFile::exists(root.hostPath("C/NoSuchFolder")));
    EXPECT_EQ(ini::deleteSection("C:\\Cfg\\ro.ini", "S").error, vl::vberr::PermissionDenied);

    // Once the caller's repair has run, the same write goes through.
    QFile::setPermissions(root.hostPath("C/Cfg/ro.ini"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(ini::setString("C:\\Cfg\\ro.ini", "S", "K", QString("2")).ok());
    QDir().mkpath(root.hostPath("C/NoSuchFolder"));
    EXPECT_TRUE(ini::setString("C:\\NoSuchFolder\\a.ini", "S", "K", QString("v")).ok());
    EXPECT_EQ(ini::getString("C:\\Cfg\\ro.ini", "S", "K", {}), "2");
}

TEST_F(IniTest, WritesReplaceTheFileWhole)
{
    root.writeFile("C/Cfg/a.ini", "[S]\r\nK=1\r\n");
    const QString host = root.hostPath("C/Cfg/a.ini");
    QFile::setPermissions(host, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(host).constData(), &before), 0);

    // Kept open across the write, as a reader in another program would: it goes on seeing
    // the whole old file, while the name now leads to the whole new one.
    QFile reader(host);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    ASSERT_TRUE(ini::setString("C:\\Cfg\\a.ini", "S", "K0", QString("0")).ok());
    EXPECT_EQ(reader.readAll(), "[S]\r\nK=1\r\n");
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(host).constData(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);                 // a new file took the name
    EXPECT_EQ(after.st_mode & 0777, before.st_mode & 0777); // with the old one's rights

    for (int i = 1; i < 20; ++i)
        ASSERT_TRUE(ini::setString("C:\\Cfg\\a.ini", "S", QString("K%1").arg(i), QString::number(i)).ok());
    EXPECT_EQ(QDir(root.hostPath("C/Cfg")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"a.ini"})); // no temporary file left
    EXPECT_EQ(ini::sectionKeys("C:\\Cfg\\a.ini", "S").size(), 21);

    // Writing what a reader already gets leaves the file alone.
    ASSERT_EQ(::stat(QFile::encodeName(host).constData(), &before), 0);
    EXPECT_TRUE(ini::setString("C:\\Cfg\\a.ini", "s", "k3", QString("3")).ok());
    EXPECT_TRUE(ini::deleteKey("C:\\Cfg\\a.ini", "S", "not there").ok());
    ASSERT_EQ(::stat(QFile::encodeName(host).constData(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);

    // A link keeps pointing at the file it names.
    ASSERT_TRUE(QFile::link(host, root.hostPath("C/Cfg/link.ini")));
    ASSERT_TRUE(ini::setString("C:\\Cfg\\link.ini", "S", "K", QString("via link")).ok());
    EXPECT_TRUE(QFileInfo(root.hostPath("C/Cfg/link.ini")).isSymLink());
    EXPECT_EQ(ini::getString("C:\\Cfg\\a.ini", "S", "K", {}), "via link");
}

// Another program reading while we write finds the old file or the new one, never a part.
TEST_F(IniTest, ReadersNeverSeeHalfAFile)
{
    root.writeFile("C/Cfg/busy.ini", "[S]\r\n");
    const QString host = root.hostPath("C/Cfg/busy.ini");
    std::atomic<bool> done{false};
    std::atomic<int> reads{0}, torn{0};
    std::thread reader([&] {
        while (!done) {
            QFile f(host);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray b = f.readAll();
            if (!b.startsWith("[S]\r\n") || !b.endsWith("\r\n"))
                ++torn;
            ++reads;
        }
    });
    const QString big = QString("v").repeated(4000);
    for (int i = 0; i < 150; ++i)
        ASSERT_TRUE(ini::host::setString(host, "S", QString("K%1").arg(i), big).ok());
    done = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(ini::host::sectionKeys(host, "S").size(), 150);
}

TEST_F(IniTest, SeesChangesMadeByOtherPrograms)
{
    root.writeFile("C/Cfg/a.ini", "[S]\r\nK=one\r\n");
    EXPECT_EQ(ini::getString("C:\\Cfg\\a.ini", "S", "K", {}), "one");
    // Rewritten in place, same size, at once: the cache must not answer the old value.
    QFile f(root.hostPath("C/Cfg/a.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(7);
    f.write("two");
    f.close();
    EXPECT_EQ(ini::getString("C:\\Cfg\\a.ini", "S", "K", {}), "two");
    QFile::remove(root.hostPath("C/Cfg/a.ini"));
    EXPECT_EQ(ini::getString("C:\\Cfg\\a.ini", "S", "K", "gone"), "gone");
}

// An independent reader of settings files (Python's configparser, told the code page)
// finds in what we wrote the sections, keys and values we meant.
TEST_F(IniTest, AnotherReaderSeesWhatWeWrote)
{
    root.copyFixture("ini/update_in_place.in.ini", "C/Cfg/peer.ini");
    const QString f = "C:\\Cfg\\peer.ini";
    // Lines the engine keeps but another reader may refuse are removed for this test.
    QByteArray bytes = root.readFile("C/Cfg/peer.ini");
    bytes.replace("garbage line without an equals sign\n[unterminated\n", "");
    root.writeFile("C/Cfg/peer.ini", bytes);
    const QString name = QString::fromUtf8("Radio \xc3\x89t\xc3\xa9 \xe2\x82\xac");
    ASSERT_TRUE(ini::setString(f, "General", "Name", name).ok());
    ASSERT_TRUE(ini::setString(f, "Colors", "Fore", QString("0")).ok());
    ASSERT_TRUE(ini::setString(f, "New Section", "Path", QString("C:\\Velmora\\Sons\\")).ok());
    ASSERT_TRUE(ini::setString(f, "New Section", "Empty", QString("")).ok());

    const char* script = R"(import configparser, json, sys
p = configparser.ConfigParser(interpolation=None, strict=True)
p.read(sys.argv[1], encoding="cp1252")
print(json.dumps({s: dict(p[s]) for s in p.sections()}))
)";
    QProcess py;
    py.start("python3", {"-c", script, root.hostPath("C/Cfg/peer.ini")});
    ASSERT_TRUE(py.waitForFinished(30000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QJsonObject got = QJsonDocument::fromJson(py.readAllStandardOutput()).object();
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "General": {"station": "1", "name": "Radio \u00c9t\u00e9 \u20ac"},
        "Colors": {"back": "255", "fore": "0"},
        "New Section": {"path": "C:\\Velmora\\Sons\\", "empty": ""}})")
                                     .object();
    EXPECT_EQ(got, expected) << QJsonDocument(got).toJson().toStdString();
}

// The second program of the tests below, run as a process of its own. "write": waits for
// "<file>.go", then adds 500 keys named after itself to the file's section "Keys".
// "parse": reads a large file and prints how much its peak memory grew doing so.
TEST(IniHelper, SecondProgram)
{
    const QString file = qEnvironmentVariable("VL_INI_HELPER_FILE");
    if (file.isEmpty())
        GTEST_SKIP() << "runs only as the second program of the settings-file tests";
    const QString job = qEnvironmentVariable("VL_INI_HELPER_JOB");
    if (job == "write") {
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(file + ".go") && waited.elapsed() < 30000)
            QThread::msleep(1);
        const QString me = qEnvironmentVariable("VL_INI_HELPER_NAME");
        for (int i = 0; i < 500; ++i)
            ASSERT_TRUE(
                ini::host::setString(file, "Keys", QString("%1_%2").arg(me).arg(i), QString::number(i)).ok());
    } else if (job == "parse") {
        struct rusage before {};
        struct rusage after {};
        ::getrusage(RUSAGE_SELF, &before);
        QElapsedTimer took;
        took.start();
        const QStringList sections = ini::host::sectionNames(file);
        const QString value = ini::host::getString(file, "End", "Key", "missing");
        const qint64 ms = took.elapsed();
        ::getrusage(RUSAGE_SELF, &after);
        std::printf("PARSED sections=%lld value=%s growthKB=%ld ms=%lld\n",
                    static_cast<long long>(sections.size()), value.toUtf8().constData(),
                    after.ru_maxrss - before.ru_maxrss, static_cast<long long>(ms));
        std::fflush(stdout);
    }
}

QProcess* startSecondProgram(QObject* owner, const QString& file, const QString& job,
                             const QString& name = {})
{
    auto* p = new QProcess(owner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VL_INI_HELPER_FILE", file);
    env.insert("VL_INI_HELPER_JOB", job);
    env.insert("VL_INI_HELPER_NAME", name);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=IniHelper.SecondProgram"});
    return p;
}

// Two programs of one workstation adding keys to one file at the same time: each write
// reads the file as the other left it, so no key is lost.
TEST_F(IniTest, TwoProgramsWritingOneFileLoseNothing)
{
    root.writeFile("C/Cfg/shared.ini", "[Keys]\r\n");
    const QString file = root.hostPath("C/Cfg/shared.ini");
    QObject owner;
    QProcess* programs[] = {startSecondProgram(&owner, file, "write", "A"),
                            startSecondProgram(&owner, file, "write", "B")};
    for (QProcess* p : programs)
        ASSERT_TRUE(p->waitForStarted(10000));
    root.writeFile("C/Cfg/shared.ini.go", "");
    for (QProcess* p : programs) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    }
    ini::clearCache();
    const QStringList keys = ini::host::sectionKeys(file, "Keys");
    EXPECT_EQ(keys.size(), 1000);
    for (const char* name : {"A", "B"})
        for (int i = 0; i < 500; i += 7)
            EXPECT_EQ(ini::host::getString(file, "Keys", QString("%1_%2").arg(name).arg(i), "lost"),
                      QString::number(i));
}

// A file of 10 MB of empty lines (with a section at its end) parses in memory of the
// order of its size, not of hundreds of bytes per line.
TEST_F(IniTest, ParsingHoldsMemoryOfTheOrderOfTheFileSize)
{
    constexpr qsizetype kSize = 10 * 1024 * 1024;
    root.writeFile("C/Cfg/large.ini", QByteArray(kSize, '\n') + "[End]\r\nKey=found\r\n");
    QObject owner;
    QProcess* p = startSecondProgram(&owner, root.hostPath("C/Cfg/large.ini"), "parse");
    ASSERT_TRUE(p->waitForFinished(120000));
    const QString out = QString::fromUtf8(p->readAllStandardOutput());
    const auto m =
        QRegularExpression(R"(PARSED sections=(\d+) value=(\S+) growthKB=(\d+) ms=(\d+))").match(out);
    ASSERT_TRUE(m.hasMatch()) << out.toStdString();
    EXPECT_EQ(m.captured(1), "1");
    EXPECT_EQ(m.captured(2), "found");
    EXPECT_LT(m.captured(3).toLongLong() * 1024, 4 * kSize)
        << "peak growth " << m.captured(3).toStdString() << " KB, " << m.captured(4).toStdString() << " ms";
}

TEST_F(IniTest, BareNamesLiveInTheWindowsFolder)
{
    QDir().mkpath(root.hostPath("C/Windows"));
    ASSERT_TRUE(ini::setString("Win.ini", "Velmora", "Nb_Base", QString("2")).ok());
    EXPECT_EQ(root.readFile("C/Windows/Win.ini"), "[Velmora]\r\nNb_Base=2\r\n");
    EXPECT_EQ(ini::getString("WIN.INI", "velmora", "nb_base", {}), "2");
    // Host-path variants reach the same file.
    EXPECT_EQ(ini::host::getString(root.hostPath("C/Windows/Win.ini"), "Velmora", "Nb_Base", {}), "2");
}

} // namespace
