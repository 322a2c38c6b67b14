#include "SettingsTestSupport.h"

using namespace vl::settings;
using vl::test::SettingsTest;

namespace {

// The workstation's settings file read, then written back by a save of the general group:
// the exact bytes are those of the expected file beside the fixture. Sections that other
// parts of the program own stay as they were.
TEST_F(SettingsTest, WorkstationFileReadAndWrittenBackByteForByte)
{
    QFile in(vl::test::TempRoot::fixturePath(QStringLiteral("settings/VL3_Library.in.Ini")));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    writeLogical(posteIni(), in.readAll());
    setup().Load();
    PbBChangeSettings = true;
    setup().CommandSave_Click();

    QFile attendu(vl::test::TempRoot::fixturePath(QStringLiteral("settings/VL3_Library.expected.Ini")));
    ASSERT_TRUE(attendu.open(QIODevice::ReadOnly));
    const QByteArray ecrit = readLogical(posteIni());
    EXPECT_EQ(QString::fromLatin1(ecrit).toStdString(), QString::fromLatin1(attendu.readAll()).toStdString());
}

} // namespace

namespace {

// The base's music settings read at start, then written back whole by a save of the
// general group; keys of other sections stay.
TEST_F(SettingsTest, MusicSettingsFileReadAndWrittenBackByteForByte)
{
    QFile in(vl::test::TempRoot::fixturePath(QStringLiteral("settings/QZ_MUS.in.ini")));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    writeLogical(configBase(QStringLiteral("QZ_MUS.ini")), in.readAll());
    setup().Load();
    FrmDetailDonnees::instance().Load();
    EXPECT_EQ((*setup().TexteMusTypeJournee)(15).Text(), QString::fromUtf8("Férié"));
    EXPECT_EQ((*setup().TexteMusStrategie)(8).Text(), QStringLiteral("Nuit"));
    setup().SaveSettings();

    QFile attendu(vl::test::TempRoot::fixturePath(QStringLiteral("settings/QZ_MUS.expected.ini")));
    ASSERT_TRUE(attendu.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(readLogical(configBase(QStringLiteral("QZ_MUS.ini")))).toStdString(),
              QString::fromLatin1(attendu.readAll()).toStdString());
}

} // namespace
