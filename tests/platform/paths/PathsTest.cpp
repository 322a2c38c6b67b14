#include "platform/paths/Paths.h"

#include "platform/error/VbError.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using vl::test::TempRoot;
namespace paths = vl::paths;

// Restores an environment variable when the test ends.
class EnvGuard {
public:
    explicit EnvGuard(const char* name)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
    }
    ~EnvGuard()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.writeFile("C/Sons/ABC.s48", "x");
        root.writeFile("C/Program Files/Velmora/VL3_Library.exe", "x");
        root.writeFile("UNC/Server1/Share/x.txt", "x");
        paths::reloadMappings();
    }
    QString r(const QString& rel) const { return root.path() + '/' + rel; }

    TempRoot root;
};

TEST_F(PathsTest, MapsLogicalPathsUnderTheRoot)
{
    struct Case {
        const char* logical;
        const char* host; // relative to the root
    };
    const Case cases[] = {
        {"C:\\Sons\\ABC.s48", "C/Sons/ABC.s48"},
        {"c:/sons/abc.S48", "C/Sons/ABC.s48"},   // letters and case as Windows
        {"C:\\SONS\\new.txt", "C/Sons/new.txt"}, // new file in an existing folder
        {"C:\\program files\\VELMORA\\", "C/Program Files/Velmora/"},
        {"C:\\Sons\\", "C/Sons/"},
        {"C:\\", "C/"},
        {"C:", "C"},
        {"e:\\Missing\\Deeper\\f.txt", "E/Missing/Deeper/f.txt"},
        {"C:\\Sons\\.\\..\\Sons\\\\ABC.s48", "C/Sons/ABC.s48"},
        {"C:\\..\\..\\etc\\passwd", "C/etc/passwd"}, // ".." stops at the drive's root
        {"C:\\Sons\\ABC.s48. ", "C/Sons/ABC.s48"},   // trailing dot and blank ignored
        {"C:\\Sons\\*.s48", "C/Sons/*.s48"},         // a search pattern
        {"\\\\server1\\share\\X.TXT", "UNC/Server1/Share/x.txt"},
        {"//Server1/Share/../../x.txt", "UNC/Server1/Share/x.txt"}, // ".." stops at the share
        {"\\\\new\\share\\a", "UNC/new/share/a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logical);
        EXPECT_EQ(paths::toHost(QString::fromUtf8(c.logical)), r(QString::fromUtf8(c.host)));
        EXPECT_EQ(paths::tryToHost(QString::fromUtf8(c.logical)), r(QString::fromUtf8(c.host)));
    }
    EXPECT_EQ(paths::toHost("Z:\\etc\\hostname"), "/etc/hostname");
    EXPECT_EQ(paths::toHost("Z:\\"), "/");
}

// Files come and go between two lookups, several in the same instant.
TEST_F(PathsTest, CaseInsensitiveLookupsFollowTheDisk)
{
    EXPECT_EQ(paths::toHost("C:\\Sons\\new.TXT"), r("C/Sons/new.TXT"));
    root.writeFile("C/Sons/NEW.txt", "x");
    EXPECT_EQ(paths::toHost("C:\\Sons\\new.TXT"), r("C/Sons/NEW.txt"));
    ASSERT_TRUE(QDir().rename(r("C/Sons"), r("C/SONS2")));
    EXPECT_EQ(paths::toHost("C:\\sons2\\new.TXT"), r("C/SONS2/NEW.txt"));
    EXPECT_EQ(paths::toHost("C:\\Sons\\new.TXT"), r("C/Sons/new.TXT"));
}

TEST_F(PathsTest, RefusesMalformedPathsAndUnknownDrives)
{
    root.writeFile("drives.ini", "[Drives]\r\nD=\r\n");
    paths::reloadMappings();
    struct Case {
        QString logical;
        int32_t error;
    };
    const Case cases[] = {
        {"", vl::vberr::BadFileNameOrNumber},
        {"Sons\\ABC.s48", vl::vberr::BadFileNameOrNumber},   // relative
        {"\\Sons\\ABC.s48", vl::vberr::BadFileNameOrNumber}, // no drive
        {"C:Sons", vl::vberr::BadFileNameOrNumber},          // relative to a drive
        {"1:\\x", vl::vberr::BadFileNameOrNumber},
        {"C:\\a|b", vl::vberr::BadFileNameOrNumber},
        {"C:\\a\\b:stream", vl::vberr::BadFileNameOrNumber},
        {"C:\\*\\x", vl::vberr::BadFileNameOrNumber}, // wildcard before the end
        {QString("C:\\a") + QChar(0) + "b", vl::vberr::BadFileNameOrNumber},
        {"\\\\server", vl::vberr::BadFileNameOrNumber}, // a server without share
        {"\\\\..\\share\\x", vl::vberr::BadFileNameOrNumber},
        {"\\\\server\\..\\x", vl::vberr::BadFileNameOrNumber},
        {"D:\\x", vl::vberr::PathNotFound}, // drive taken away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logical.toStdString());
        try {
            paths::toHost(c.logical);
            ADD_FAILURE() << "no error";
        } catch (const vl::VbError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
        EXPECT_FALSE(paths::tryToHost(c.logical).has_value());
    }
}

// Whatever a settings file holds, a drive of the root never leads out of the root.
TEST_F(PathsTest, NoPathOfARootDriveLeavesTheRoot)
{
    const QStringList pieces = {"..", ".", "...", ".. ", " ..", "a", "Sons", "..\\..", "/", "\\", "~"};
    int checked = 0;
    for (const QString& a : pieces)
        for (const QString& b : pieces)
            for (const QString& c : pieces)
                for (const QString& head : {QString("C:\\"), QString("\\\\Server1\\Share\\")}) {
                    const QString logical = head + a + "\\" + b + "\\" + c;
                    const auto host = paths::tryToHost(logical);
                    if (!host)
                        continue;
                    ++checked;
                    const QString clean = QDir::cleanPath(*host);
                    EXPECT_TRUE(clean.startsWith(root.path() + '/'))
                        << logical.toStdString() << " -> " << host->toStdString();
                }
    EXPECT_GT(checked, 2000);
}

TEST_F(PathsTest, DrivesFileOverridesTheDefaults)
{
    QTemporaryDir outside;
    root.writeFile("drives.ini", QString("; site mounts\r\n[Drives]\r\nS=mnt/s\r\nt=%1\r\nD=\r\n"
                                         "[UNC]\r\nSrv\\Pub=pub\r\n\\\\Big=big\r\n")
                                     .arg(outside.path())
                                     .toUtf8());
    paths::reloadMappings();
    EXPECT_EQ(paths::toHost("S:\\a\\b.txt"), r("mnt/s/a/b.txt"));
    EXPECT_EQ(paths::toHost("T:\\x"), outside.path() + "/x");
    EXPECT_EQ(paths::toHost("\\\\SRV\\pub\\a"), r("pub/a"));
    EXPECT_EQ(paths::toHost("\\\\srv\\other\\a"), r("UNC/srv/other/a"));
    EXPECT_EQ(paths::toHost("\\\\big\\any\\a"), r("big/any/a"));
    EXPECT_FALSE(paths::tryToHost("D:\\x"));
    EXPECT_EQ(paths::toHost("C:\\Sons"), r("C/Sons"));

    EXPECT_EQ(paths::toLogical(r("mnt/s/a")), "S:\\a");
    EXPECT_EQ(paths::toLogical(outside.path() + "/x"), "T:\\x");
    EXPECT_EQ(paths::toLogical(r("pub/a")), "\\\\Srv\\Pub\\a");
    EXPECT_EQ(paths::toLogical(r("big/any/a")), "\\\\Big\\any\\a");
}

// A relative folder of drives.ini stays under the run root: one that climbs out of it names
// no folder, and its drive or share stays unmapped instead of reaching the host outside.
TEST_F(PathsTest, RelativeFoldersOfTheDrivesFileStayUnderTheRoot)
{
    root.writeFile("drives.ini", "[Drives]\r\nS=../dehors\r\nT=a/../../dehors\r\nU=a/../b\r\n"
                                 "[UNC]\r\nSrv\\Pub=../pub\r\n");
    paths::reloadMappings();
    EXPECT_FALSE(paths::tryToHost("S:\\x"));
    EXPECT_FALSE(paths::tryToHost("T:\\x"));
    EXPECT_EQ(paths::toHost("U:\\x"), r("b/x"));
    EXPECT_EQ(paths::toHost("\\\\srv\\pub\\a"), r("UNC/srv/pub/a"));
}

TEST_F(PathsTest, HostPathsGetTheirLogicalPath)
{
    struct Case {
        QString host;
        QString logical;
    };
    const QString rootAsZ = "Z:" + QString(root.path()).replace('/', '\\');
    root.writeFile("c/lower", "x"); // a folder "c" of its own beside the drive folder "C"
    const Case cases[] = {
        {r("C/Sons/ABC.s48"), "C:\\Sons\\ABC.s48"},
        {r("C/Sons/"), "C:\\Sons\\"},
        {r("C"), "C:\\"},
        {r("C/Sons/../Sons/ABC.s48"), "C:\\Sons\\ABC.s48"},
        {r("UNC/Server1/Share/x.txt"), "\\\\Server1\\Share\\x.txt"},
        {r("UNC/Server1/Share"), "\\\\Server1\\Share"},
        {r("UNC/Server1"), rootAsZ + "\\UNC\\Server1"}, // not a share yet
        {r("c/lower"), rootAsZ + "\\c\\lower"},         // drive folders are upper case
        {"/srv/music/a.mp3", "Z:\\srv\\music\\a.mp3"},
        {"/", "Z:\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        EXPECT_EQ(paths::toLogical(c.host), c.logical);
        // And back, to the same place.
        EXPECT_EQ(QDir::cleanPath(paths::toHost(c.logical)), QDir::cleanPath(c.host));
    }
    EXPECT_EQ(paths::toLogical(QString()), QString());
}

TEST(PathsRoot, FollowsTheEnvironmentAndReloadsWithIt)
{
    EnvGuard g1("VELMORA_ROOT"), g2("XDG_DATA_HOME");
    qunsetenv("VELMORA_ROOT");
    qputenv("XDG_DATA_HOME", "/data/xdg/");
    EXPECT_EQ(paths::runRoot(), "/data/xdg/velmora");
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(paths::runRoot(), QDir::homePath() + "/.local/share/velmora");
    qputenv("VELMORA_ROOT", "/srv/velmora//");
    EXPECT_EQ(paths::runRoot(), "/srv/velmora");

    QString firstPath;
    {
        TempRoot first;
        first.writeFile("drives.ini", "[Drives]\r\nC=elsewhere\r\n");
        firstPath = first.path();
        EXPECT_EQ(paths::toHost("C:\\x"), first.path() + "/elsewhere/x");
        // Edited while running: seen after an explicit reload.
        first.writeFile("drives.ini", "[Drives]\r\nC=moved\r\n");
        EXPECT_EQ(paths::toHost("C:\\x"), first.path() + "/elsewhere/x");
        paths::reloadMappings();
        EXPECT_EQ(paths::toHost("C:\\x"), first.path() + "/moved/x");
    }
    TempRoot second; // a new root brings its own mappings without a reload
    EXPECT_EQ(paths::toHost("C:\\x"), second.path() + "/C/x");
    EXPECT_EQ(paths::runRoot(), second.path());
}

} // namespace
