#include "ConfigTestSupport.h"

#include "core/Edition.h"
#include "core/Lib_Public_Config.h"
#include "platform/registry/Registry.h"

using namespace vl::core;

namespace {

const QString kSiteFile = QStringLiteral("C:\\Velmora\\Settings\\VL3_Config.ini");
const QString kTheme = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager");

class ConfigDiscoveryTest : public vl::test::RunTest {
protected:
    static QByteArray fixture(const QString& rel)
    {
        QFile f(vl::test::TempRoot::fixturePath(rel));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing golden file");
    }
    void ancienSysteme() { PbLVersionWindows = 5; }
    void themeXP(bool xp)
    {
        vl::registry::seed::setString(vl::registry::Root::CurrentUser, kTheme, QStringLiteral("ThemeActive"),
                                      xp ? QStringLiteral("1") : QStringLiteral("0"));
    }
};

TEST_F(ConfigDiscoveryTest, RecentSystemNeitherMigratesNorWarns)
{
    root_.copyFixture(QStringLiteral("sites/legacy"), QString());
    EXPECT_EQ(DetermineDossierConfig(), kSiteFile);
    EXPECT_EQ(PbLVersionWindows, 10);
    EXPECT_FALSE(QFileInfo::exists(host(kSiteFile)));
    EXPECT_FALSE(QFileInfo::exists(host(QStringLiteral("C:\\Cfg\\B1\\VL3_Systeme.ini"))));
}

TEST_F(ConfigDiscoveryTest, LegacySiteIsMigratedOnceWithTheWarning)
{
    root_.copyFixture(QStringLiteral("sites/legacy"), QString());
    ancienSysteme();
    themeXP(false);
    user_.expectMsgBox(
        QStringLiteral("Le poste utilise le style 'Windows standard'\r\n\r\nPour une avoir une interface "
                       "optimisée, nous vous conseillons d'utiliser un style 'Windows XP'\r\n\r\nPour faire "
                       "le changement,  cliquez droit sur le bureau de windows et choisissez 'Propriétés'"),
        vl::interaction::vbOK, QString(), vl::interaction::vbInformation);
    EXPECT_EQ(DetermineDossierConfig(), kSiteFile);
    EXPECT_TRUE(user_.allAnswered());

    // Golden files: the site file and the first base's system file, byte for byte.
    EXPECT_EQ(readLogical(kSiteFile), fixture(QStringLiteral("sites/legacy-expected/VL3_Config.ini")));
    EXPECT_EQ(readLogical(QStringLiteral("C:\\Cfg\\B1\\VL3_Systeme.ini")),
              fixture(QStringLiteral("sites/legacy-expected/B1_VL3_Systeme.ini")));
    // A base folder stored without its trailing backslash glues the file name to it.
    EXPECT_EQ(LectureIni(QStringLiteral("C:\\Cfg\\B2VL3_Systeme.ini"), QStringLiteral("Base_02"),
                         QStringLiteral("Lib"), {}),
              QStringLiteral("Base 02"));
    EXPECT_EQ(LectureIni(QStringLiteral("C:\\Cfg\\B2VL3_Systeme.ini"), QStringLiteral("Base_02"),
                         QStringLiteral("Dossier_Log"), {}),
              QStringLiteral("C:\\Quentarel\\"));

    // Once: the site file exists and the warning has been shown.
    EXPECT_TRUE(
        EcritureIni(kSiteFile, QStringLiteral("Site"), QStringLiteral("Lib"), QStringLiteral("Changed")));
    EXPECT_EQ(DetermineDossierConfig(), kSiteFile);
    EXPECT_EQ(LectureIni(kSiteFile, QStringLiteral("Site"), QStringLiteral("Lib"), {}),
              QStringLiteral("Changed"));
    EXPECT_EQ(LectureIni(kSiteFile, QStringLiteral("ThemeWindows"), QStringLiteral("Msg"), {}),
              QStringLiteral("1"));
}

TEST_F(ConfigDiscoveryTest, NoLegacyConfigurationGivesOneDefaultBase)
{
    ancienSysteme();
    themeXP(true); // no warning on a themed desktop
    DetermineDossierConfig();
    EXPECT_EQ(DetermineDossierConfig_Bases_Nombre(kSiteFile), 1);
    EXPECT_EQ(LectureIni(kSiteFile, QStringLiteral("Site"), QStringLiteral("Lib"), {}),
              QStringLiteral("Nom de la radio"));
    EXPECT_EQ(DetermineDossierConfig_Bases_Dossier(kSiteFile, 1, true),
              QStringLiteral("C:\\Velmora\\Config\\"));
    const QString sys = QStringLiteral("C:\\Velmora\\Config\\VL3_Systeme.ini");
    EXPECT_EQ(LectureIni(sys, QStringLiteral("Base_01"), QStringLiteral("Lib"), {}),
              QStringLiteral("Nom de la radio"));
    EXPECT_EQ(LectureIni(sys, QStringLiteral("Base_01"), QStringLiteral("Dossier_Local"), {}),
              QStringLiteral("C:\\Velmora\\"));
    EXPECT_EQ(LectureIni(sys, QStringLiteral("Base_01_Station_01"), QStringLiteral("Lib"), {}),
              QStringLiteral("Station 01"));
    EXPECT_EQ(
        LectureIni(kSiteFile, QStringLiteral("ThemeWindows"), QStringLiteral("Msg"), QStringLiteral("none")),
        QStringLiteral("none"));
}

TEST_F(ConfigDiscoveryTest, BaseFoldersFromTheSiteFile)
{
    traceEnChargement();
    writeLogical(kSiteFile, "[Site]\r\nNbBase=12\r\n[Base_02]\r\nDossier_Config_Global=D:\\Cfg2\r\n"
                            "[Base_03]\r\nDossier_Config_Global=\r\n");
    EXPECT_EQ(DetermineDossierConfig_Bases_Nombre(kSiteFile), 12);
    EXPECT_EQ(DetermineDossierConfig_Bases_Dossier(kSiteFile, 1, true),
              QStringLiteral("C:\\Brenmark\\Velmora\\Config\\"));
    EXPECT_EQ(DetermineDossierConfig_Bases_Dossier(kSiteFile, 2, true), QStringLiteral("D:\\Cfg2\\"));
    EXPECT_EQ(DetermineDossierConfig_Bases_Dossier(kSiteFile, 3, true), QString());
    // Without a global folder the site falls back to the section of base 1.
    EXPECT_EQ(DetermineDossierConfig_Fichier(kSiteFile, 1), QStringLiteral("C:\\Velmora\\Config\\"));
    const auto& l = vl::core::ListeLogTemp();
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].endsWith(QLatin1String(":Dossier_Config_Global:  /A")));
    EXPECT_TRUE(l[1].endsWith(QLatin1String(":Dossier_Config_Global: C:\\Velmora\\Config\\ /B")));

    EcritureIni(kSiteFile, QStringLiteral("Site"), QStringLiteral("Dossier_Config_Global"),
                QStringLiteral("E:\\Global"));
    EXPECT_EQ(DetermineDossierConfig_Fichier(kSiteFile, 1), QStringLiteral("E:\\Global\\"));
    EXPECT_EQ(DetermineDossierConfig_Bases_Dossier(kSiteFile, 3, true), QStringLiteral("E:\\Global\\"));
    EXPECT_EQ(DetermineDossierConfig_Bases_Dossier(kSiteFile, 2, false), QStringLiteral("E:\\Global\\"));
}

} // namespace

namespace {

TEST_F(ConfigDiscoveryTest, SoundEditionMigratesEightNatures)
{
    root_.copyFixture(QStringLiteral("sites/legacy"), QString());
    ancienSysteme();
    themeXP(true);
    vl::setEdition(vl::Edition::Sound);
    DetermineDossierConfig();
    vl::setEdition(vl::Edition::Library);
    const QString sys = QStringLiteral("C:\\Cfg\\B1\\VL3_Systeme.ini");
    EXPECT_EQ(LectureIni(sys, QStringLiteral("Dossiers_Sons_Jin"), QStringLiteral("00"), {}),
              QStringLiteral("C:\\Sons\\Jin\\"));
    // EMI_ is not one of the sound edition's natures; TMP_ is.
    EXPECT_EQ(LectureIni(sys, QStringLiteral("Dossiers_Sons_Tmp"), QStringLiteral("01"), {}),
              QStringLiteral("C:\\Sons\\Tmp\\"));
    EXPECT_EQ(vl::ini::sectionKeys(sys, QStringLiteral("Dossiers_Sons_Tmp")),
              QStringList{QStringLiteral("01")});
    EXPECT_EQ(vl::ini::sectionNames(sys).size(), 6);
}

} // namespace
