#include "platform/registry/Registry.h"

#include "platform/error/VbError.h"
#include "platform/ini/IniFile.h"
#include "platform/paths/Paths.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using vl::test::TempRoot;
using namespace vl::registry;

const QString kLook = "Software\\Brenmark\\Velmora\\Look";
const QString kTheme = "Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager";

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { vl::ini::clearCache(); }
    TempRoot root;
};

TEST_F(RegistryTest, ReadsEachTypeAsStored)
{
    ASSERT_TRUE(seed::setString(Root::LocalMachine, kLook, "Style", "Office 2007"));
    ASSERT_TRUE(
        seed::setString(Root::LocalMachine, kLook, "Path", "%ProgramFiles%\\Conv", ValueType::ExpandString));
    ASSERT_TRUE(seed::setDword(Root::LocalMachine, kLook, "Count", -2));
    ASSERT_TRUE(seed::setBinary(Root::LocalMachine, kLook, "Blob", QByteArray("\x01\xff", 2)));
    ASSERT_TRUE(seed::setString(Root::LocalMachine, kLook, "", "default value"));

    struct Case {
        const char* name;
        std::optional<ValueType> type;
        std::optional<QString> text;
        std::optional<int32_t> number;
    };
    const Case cases[] = {
        {"Style", ValueType::String, QString("Office 2007"), std::nullopt},
        {"style", ValueType::String, QString("Office 2007"), std::nullopt}, // names without case
        {"Path", ValueType::ExpandString, QString("%ProgramFiles%\\Conv"), std::nullopt}, // not expanded
        {"Count", ValueType::Dword, std::nullopt, -2},
        {"Blob", ValueType::Binary, std::nullopt, std::nullopt},
        {"", ValueType::String, QString("default value"), std::nullopt},
        {"Missing", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(valueType(Root::LocalMachine, kLook, c.name), c.type);
        EXPECT_EQ(getString(Root::LocalMachine, kLook, c.name), c.text);
        EXPECT_EQ(getDword(Root::LocalMachine, kLook, c.name), c.number);
        // The other root is another store.
        EXPECT_EQ(valueType(Root::CurrentUser, kLook, c.name), std::nullopt);
    }
    EXPECT_EQ(getString(Root::LocalMachine, "software\\BRENMARK\\\\Velmora\\Look\\", "Style"),
              QString("Office 2007"));
}

TEST_F(RegistryTest, ReadsCreateNothing)
{
    EXPECT_EQ(getString(Root::CurrentUser, kTheme, "ThemeActive"), std::nullopt);
    EXPECT_EQ(getDword(Root::LocalMachine, kLook, "Style"), std::nullopt);
    EXPECT_FALSE(QDir(root.hostPath("registry")).exists());

    ASSERT_TRUE(setString(Root::CurrentUser, kTheme, "ThemeActive", "1"));
    const QByteArray before = root.readFile("registry/user.ini");
    EXPECT_EQ(getString(Root::CurrentUser, "Software\\Other", "X"), std::nullopt);
    EXPECT_EQ(getString(Root::CurrentUser, kTheme, "Other"), std::nullopt);
    EXPECT_EQ(root.readFile("registry/user.ini"), before);
    EXPECT_FALSE(QFile::exists(root.hostPath("registry/machine.ini")));
}

TEST_F(RegistryTest, TheProgramWritesOnlyItsUsersValues)
{
    ASSERT_TRUE(seed::setString(Root::LocalMachine, kLook, "Style", "Seeded"));
    const QByteArray machine = root.readFile("registry/machine.ini");

    EXPECT_FALSE(setString(Root::LocalMachine, kLook, "Style", "Mine"));
    EXPECT_EQ(lastError(), vl::vberr::PermissionDenied);
    EXPECT_FALSE(setDword(Root::LocalMachine, kLook, "N", 1));
    EXPECT_FALSE(deleteValue(Root::LocalMachine, kLook, "Style"));
    EXPECT_EQ(lastError(), vl::vberr::PermissionDenied);
    EXPECT_EQ(root.readFile("registry/machine.ini"), machine);

    EXPECT_FALSE(setString(Root::CurrentUser, "", "X", "1"));
    EXPECT_EQ(lastError(), vl::vberr::InvalidProcedureCall);
    EXPECT_FALSE(setString(Root::CurrentUser, "\\\\", "X", "1"));

    EXPECT_TRUE(setString(Root::CurrentUser, kTheme, "ThemeActive", "1"));
    EXPECT_EQ(lastError(), 0);
    EXPECT_TRUE(setDword(Root::CurrentUser, kTheme, "ThemeActive", 7)); // the type changes with it
    EXPECT_EQ(getDword(Root::CurrentUser, kTheme, "themeactive"), 7);
    EXPECT_EQ(getString(Root::CurrentUser, kTheme, "ThemeActive"), std::nullopt);
    EXPECT_TRUE(deleteValue(Root::CurrentUser, kTheme, "ThemeActive"));
    EXPECT_EQ(valueType(Root::CurrentUser, kTheme, "ThemeActive"), std::nullopt);
    EXPECT_TRUE(deleteValue(Root::CurrentUser, kTheme, "ThemeActive")); // already gone

    // A store that cannot be written says so.
    QFile::setPermissions(root.hostPath("registry/user.ini"), QFile::ReadOwner);
    EXPECT_FALSE(setString(Root::CurrentUser, kTheme, "X", "1"));
    EXPECT_EQ(lastError(), vl::vberr::PermissionDenied);
}

TEST_F(RegistryTest, AwkwardNamesAndTextsComeBackUnchanged)
{
    struct Case {
        const char* what;
        QString key, name, value;
    };
    const Case cases[] = {
        {"line breaks", "Software\\A", "Multi", "one\r\ntwo\tthree"},
        {"percent signs", "Software\\A", "100%", "%41 stays %41"},
        {"blanks at the edges", "Software\\A", " padded ", "  both  "},
        {"only blanks", "Software\\A", "Blanks", "   "},
        {"quotes", "Software\\A", "Quoted", "\"quoted\""},
        {"equals in a name", "Software\\A", "a=b", "x=y"},
        {"a name that reads like a comment or a section", "Software\\A", ";[x]", "1"},
        {"a value named @", "Software\\A", "@", "not the default"},
        {"brackets in a key", "Software\\[Odd] Key", "V", "v"},
        {"empty text", "Software\\A", "Empty", ""},
        {"Windows-1252 letters", "Software\\A", QString::fromUtf8("\xc3\xa9t\xc3\xa9"),
         QString::fromUtf8("No\xc3\xabl \xe2\x82\xac")},
        {"long text", "Software\\A", "Long", QString("x").repeated(1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(setString(Root::CurrentUser, c.key, c.name, c.value));
    }
    for (bool cold : {false, true}) {
        if (cold)
            vl::ini::clearCache();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(getString(Root::CurrentUser, c.key, c.name), c.value);
        }
    }
    EXPECT_EQ(getString(Root::CurrentUser, "Software\\A", ""), std::nullopt);
}

// The store's format, byte for byte: readable, and the same on every machine.
TEST_F(RegistryTest, StoreFileFormat)
{
    ASSERT_TRUE(setString(Root::CurrentUser, kTheme, "ThemeActive", "1"));
    ASSERT_TRUE(setDword(Root::CurrentUser, "Software\\Brenmark\\Velmora", "Instance", 42));
    ASSERT_TRUE(setDword(Root::CurrentUser, "Software\\Brenmark\\Velmora", "Negative", -1));
    ASSERT_TRUE(setString(Root::CurrentUser, "Software\\Brenmark\\Velmora", "", "C:\\Velmora\\"));
    ASSERT_TRUE(setString(Root::CurrentUser, "Software\\Brenmark\\Velmora", "Note", "a\r\nb "));
    ASSERT_TRUE(seed::setBinary(Root::CurrentUser, "Software\\Brenmark\\Velmora", "Bytes",
                                QByteArray("\x00\x7f\x80", 3)));
    ASSERT_TRUE(seed::setString(Root::CurrentUser, "Software\\Brenmark\\Velmora", "Path", "%TEMP%\\x",
                                ValueType::ExpandString));
    QFile expected(TempRoot::fixturePath("registry/user.expected.ini"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(root.readFile("registry/user.ini"), expected.readAll());
    EXPECT_EQ(storeFile(Root::CurrentUser), root.path() + "/registry/user.ini");
    EXPECT_EQ(storeFile(Root::LocalMachine), root.path() + "/registry/machine.ini");
}

} // namespace
