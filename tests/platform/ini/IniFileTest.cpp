#include "platform/profile/Profile.h"

#include "platform/error/VbError.h"
#include "platform/paths/Paths.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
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

    EXPECT_EQ(ini::sectionNames(file), QStringList({"General", "Trimmed", "Accents"}));
    EXPECT_EQ(ini::sectionKeys(file, "general"),
              QStringList({"Name", "Quoted", "Single", "Mixed", "LoneQuote", "Empty", "Spaces", "Tabbed",
                           "Long", "Dup"}));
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
    // Deleting from a file that does not exist creates nothing.
    expectOk(ini::deleteKey("C:\\Cfg\\none.ini", "S", "K"));
    EXPECT_FALSE(QFile::exists(root.hostPath("C/Cfg/none.ini")));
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
