#include "platform/process/SystemInfo.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace vl::process {
namespace {

QString tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10'000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

TEST(SystemInfo, ComputerAndUserNamesMatchTheHostsTools)
{
    const QString host = tool(QStringLiteral("uname"), {QStringLiteral("-n")});
    ASSERT_FALSE(host.isEmpty());
    EXPECT_EQ(computerName(), host.section(QLatin1Char('.'), 0, 0).left(15).toUpper());
    EXPECT_LE(computerName().size(), 15);
    EXPECT_EQ(computerName(), computerName().toUpper());

    const QString user = tool(QStringLiteral("id"), {QStringLiteral("-un")});
    ASSERT_FALSE(user.isEmpty());
    EXPECT_EQ(userName(), user);
}

TEST(SystemInfo, VersionRecordIsWindows10ForAnUnmanifestedProgramOnTheHostsArchitecture)
{
    const OsVersion v = osVersion();
    EXPECT_EQ(v.majorVersion, 6);
    EXPECT_EQ(v.minorVersion, 2);
    EXPECT_EQ(v.buildNumber, 9200);
    EXPECT_EQ(v.platformId, 2);
    EXPECT_EQ(v.productType, 1);
    EXPECT_TRUE(v.servicePack.isEmpty());
    EXPECT_EQ(kWindowsGeneration, 10);
    const QString machine = tool(QStringLiteral("uname"), {QStringLiteral("-m")});
    if (machine == QLatin1String("x86_64")) {
        EXPECT_EQ(v.architecture, arch::X64);
    } else if (machine == QLatin1String("aarch64")) {
        EXPECT_EQ(v.architecture, arch::Arm64);
    }
    EXPECT_TRUE(hostDescription().contains(tool(QStringLiteral("uname"), {QStringLiteral("-r")})));
}

TEST(SystemInfo, SpecialFoldersAreLogicalPathsWithoutTrailingBackslash)
{
    const QString profile = QStringLiteral("C:\\Users\\") + userName();
    struct Case {
        int32_t id;
        QString folder;
    };
    const Case cases[] = {
        {0, profile + QStringLiteral("\\Desktop")},
        {16, profile + QStringLiteral("\\Desktop")},
        {0x8000 | 5, profile + QStringLiteral("\\Documents")},
        {26, profile + QStringLiteral("\\AppData\\Roaming")},
        {28, profile + QStringLiteral("\\AppData\\Local")},
        {35, QStringLiteral("C:\\ProgramData")},
        {36, QStringLiteral("C:\\Windows")},
        {37, QStringLiteral("C:\\Windows\\System32")},
        {38, QStringLiteral("C:\\Program Files")},
        {40, profile},
        {999, QString()},
        {-1, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(specialFolder(c.id), c.folder) << c.id;
    EXPECT_EQ(windowsFolder(), specialFolder(36));
    EXPECT_EQ(systemFolder(), specialFolder(37));
}

} // namespace
} // namespace vl::process
