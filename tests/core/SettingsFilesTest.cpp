#include "ConfigTestSupport.h"

#include "core/Lib_Public_Settings.h"
#include "core/Lib_Systeme_Settings.h"
#include "platform/process/SystemInfo.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"

#include <QProcess>
#include <QStandardPaths>
#include <sys/stat.h>

using namespace vl::core;

namespace {

class SettingsFilesTest : public vl::test::RunTest {};

TEST_F(SettingsFilesTest, ReadingGivesTheDefaultOrTheStoredValue)
{
    const QString f = QStringLiteral("C:\\Cfg\\Test.ini");
    writeLogical(f, QByteArray("[Sec]\r\nVide=\r\nLong=") + QByteArray(300, 'x') +
                        "\r\nCle=  \"valeur\"  \r\n"
                        "garbage line without equals\r\n\x01\x02 noise\r\n[Autre]\r\nCle=2\r\n");
    struct Cas {
        QString fichier, section, cle, defaut, attendu;
    };
    const Cas cas[] = {
        {QStringLiteral("C:\\Cfg\\Missing.ini"), "Sec", "Cle", "def", "def"},
        {f, "Nope", "Cle", "def", "def"},
        {f, "Sec", "Nope", "def", "def"},
        {f, "Sec", "Vide", "def", ""},
        {f, "sec", "CLE", "def", "valeur"},
        {f, "Sec", "Long", "def", QString(254, QLatin1Char('x'))},
        {f, "Autre", "Cle", "def", "2"},
        // A name holding "|" is never read, even when such a file could be.
        {QStringLiteral("C:\\Cfg\\Test.ini|"), "Sec", "Cle", "def", "def"},
        {QStringLiteral("C:\\Cfg\\*.ini"), "Sec", "Cle", "def", "def"},
        {f, "Sec", "Nope", QString(300, QLatin1Char('d')), QString(254, QLatin1Char('d'))},
        // The default comes back without its trailing spaces, whatever the reason it is used.
        {f, "Sec", "Nope", "  ", ""},
        {QStringLiteral("C:\\Cfg\\*.ini"), "Sec", "Cle", "def \t ", "def \t"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LectureIni(c.fichier, c.section, c.cle, c.defaut), c.attendu)
            << c.fichier.toStdString() << " " << c.section.toStdString() << "/" << c.cle.toStdString();
}

TEST_F(SettingsFilesTest, WritingCreatesFoldersKeepsOtherLinesAndWritesWindows1252)
{
    const QString f = QStringLiteral("C:\\Neuf\\Sous\\VL3_Test.ini");
    EXPECT_FALSE(EcritureIni(f, QStringLiteral("   "), QStringLiteral("Cle"), QStringLiteral("v")));
    EXPECT_FALSE(EcritureIni(f, QStringLiteral("Sec"), QString(), QStringLiteral("v")));
    EXPECT_FALSE(EcritureIni(QStringLiteral("C:\\Neuf\\a?.ini"), QStringLiteral("Sec"), QStringLiteral("Cle"),
                             QStringLiteral("v")));
    EXPECT_FALSE(QFileInfo::exists(host(QStringLiteral("C:\\Neuf"))));

    // Both missing folder levels are made.
    EXPECT_TRUE(
        EcritureIni(f, QStringLiteral("Station"), QStringLiteral("Lib"), QStringLiteral("Fréquence Été")));
    EXPECT_TRUE(EcritureIni(f, QStringLiteral("Station"), QStringLiteral("Vide"), QString()));
    EXPECT_TRUE(EcritureIni(f, QStringLiteral("Autre"), QStringLiteral("N"), QStringLiteral("1")));
    EXPECT_TRUE(EcritureIni(f, QStringLiteral("station"), QStringLiteral("LIB"), QStringLiteral("Radio €")));
    EXPECT_EQ(readLogical(f), QByteArray("[Station]\r\nLib=Radio \x80\r\nVide=\r\n[Autre]\r\nN=1\r\n"));
    EXPECT_EQ(LectureIni(f, QStringLiteral("Station"), QStringLiteral("Vide"), QStringLiteral("d")),
              QString());

    // A real reader of the code page agrees.
    const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
    if (!iconv.isEmpty()) {
        QProcess p;
        p.start(iconv, {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"),
                        QStringLiteral("UTF-8"), host(f)});
        ASSERT_TRUE(p.waitForFinished());
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Lib=Radio €\r\n")));
    }
}

// A write refused for whatever reason leaves the file as it was, its rights included: a
// read-only file stays read-only.
TEST_F(SettingsFilesTest, ARefusedWriteNeverChangesTheFileOrItsRights)
{
    const QString f = QStringLiteral("C:\\Cfg\\Lecture.ini");
    const QByteArray avant("[Sec]\r\nCle=1\r\n");
    writeLogical(f, avant);
    const QByteArray natif = QFile::encodeName(host(f));
    ASSERT_EQ(::chmod(natif.constData(), 0444), 0);
    struct Cas {
        const char* quoi;
        QString section, cle, valeur;
    };
    const Cas cas[] = {
        {"read-only file", "Sec", "Cle", "2"},
        {"a name the file cannot hold", "Sec", QString::fromUtf8("Cl\xc3\xa9 \xce\xa9"), "2"},
        {"a line break", "Sec", "Cle", "2\r\n[Autre]"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_FALSE(EcritureIni(f, c.section, c.cle, c.valeur));
        struct stat st {};
        ASSERT_EQ(::stat(natif.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u);
        EXPECT_EQ(readLogical(f), avant);
    }
    EXPECT_EQ(LectureIni(f, QStringLiteral("Sec"), QStringLiteral("Cle"), {}), QStringLiteral("1"));
}

TEST_F(SettingsFilesTest, RegistryValues)
{
    using vl::registry::Root;
    const QString theme = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager");
    QString t = QStringLiteral("junk");
    EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, theme, QStringLiteral("ThemeActive"), t), 0);
    EXPECT_EQ(t, QString());
    EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, QString(), QStringLiteral("X"), t), ERROR_BADKEY);

    ASSERT_TRUE(vl::registry::seed::setDword(Root::CurrentUser, theme, QStringLiteral("Num"), -42));
    ASSERT_TRUE(vl::registry::seed::setBinary(Root::CurrentUser, theme, QStringLiteral("Raw"),
                                              QByteArray("\x01\x02")));
    ASSERT_TRUE(vl::registry::seed::setString(
        Root::LocalMachine, QStringLiteral("Software\\Brenmark\\Velmora\\Look"), QStringLiteral("Style"),
        QStringLiteral("%SystemRoot%\\x"), vl::registry::ValueType::ExpandString));
    EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, theme, QStringLiteral("Num"), t), 0);
    EXPECT_EQ(t, QStringLiteral("-42"));
    EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, theme, QStringLiteral("Raw"), t), ERROR_MORE_DATA);
    EXPECT_EQ(t, QString());
    EXPECT_EQ(Reg_GetValue(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Brenmark\\Velmora\\Look"),
                           QStringLiteral("Style"), t),
              0);
    EXPECT_EQ(t, QStringLiteral("%SystemRoot%\\x"));

    EXPECT_EQ(Reg_SetValue(HKEY_CURRENT_USER, theme, QString(), QStringLiteral("1"), REG_SZ), ERROR_BADKEY);
    EXPECT_EQ(
        Reg_SetValue(HKEY_CURRENT_USER, theme, QStringLiteral("ThemeActive"), QStringLiteral("1"), REG_SZ),
        0);
    EXPECT_EQ(Reg_SetValue(HKEY_CURRENT_USER, theme, QStringLiteral("N"), QStringLiteral("17"), REG_DWORD),
              0);
    EXPECT_EQ(vl::registry::getDword(Root::CurrentUser, theme, QStringLiteral("N")),
              std::optional<int32_t>(17));
    EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, theme, QStringLiteral("ThemeActive"), t), 0);
    EXPECT_EQ(t, QStringLiteral("1"));
    // The program writes only its user's values.
    EXPECT_NE(Reg_SetValue(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Brenmark\\Velmora\\Look"),
                           QStringLiteral("Style"), QStringLiteral("3"), REG_SZ),
              0);
}

TEST_F(SettingsFilesTest, FoldersAreMadeOnceAndMissingLevelsLoggedOnce)
{
    traceEnChargement();
    auto& lignes = vl::core::ListeLogTemp();
    VerificationEtCreationRepertoire(QStringLiteral("C:\\Un\\Deux,/Trois\\"), true);
    // The comma and the slash are cleaned away before the folder is made.
    EXPECT_TRUE(QFileInfo(host(QStringLiteral("C:\\Un\\Deux  Trois"))).isDir());

    // A drive that does not exist: logged once, not tried again.
    vl::test::TempRoot* r = &root_;
    r->writeFile(QStringLiteral("drives.ini"), "[Drives]\r\nQ=\r\n");
    vl::paths::reloadMappings();
    VerificationEtCreationRepertoire(QStringLiteral("Q:\\Sons\\Jingles\\"), true);
    VerificationEtCreationRepertoire(QStringLiteral("Q:\\Sons\\Jingles\\"), true);
    VerificationEtCreationRepertoire(QStringLiteral("Q:\\Sons\\Autre\\"), true);
    int messages = 0;
    for (const QString& l : lignes)
        if (l.contains(QLatin1String("Folder 'Q:\\Sons\\' not found")))
            ++messages;
    EXPECT_EQ(messages, 1) << lignes.join(QLatin1Char('\n')).toStdString();
    const int avant = static_cast<int>(lignes.size());
    VerificationEtCreationRepertoire(QStringLiteral("Q:\\Sons\\Jingles\\"), true);
    EXPECT_EQ(lignes.size(), avant);

    // FolderFound of an unmapped drive answers False with an incident line.
    EXPECT_FALSE(FolderFound(QStringLiteral("Q:\\Pub\\")));
    EXPECT_TRUE(lignes.last().contains(
        QLatin1String("Err: Folder not found: Q:\\Pub\\ |Source: Lib_Systeme:FolderFound:")));
    r->writeFile(QStringLiteral("drives.ini"), "");
    vl::paths::reloadMappings();
    // A folder that could not be made stays not found for the run, even once it could be.
    writeLogical(QStringLiteral("C:\\Bloque"), "a file");
    EXPECT_FALSE(FolderFound(QStringLiteral("C:\\Bloque\\Sous\\")));
    QFile::remove(host(QStringLiteral("C:\\Bloque")));
    EXPECT_FALSE(FolderFound(QStringLiteral("C:\\Bloque\\Sous\\")));
    EXPECT_FALSE(QFileInfo::exists(host(QStringLiteral("C:\\Bloque"))));
    EXPECT_TRUE(FolderFound(QStringLiteral("C:\\Neuf\\Dossier\\")));
    EXPECT_TRUE(QFileInfo(host(QStringLiteral("C:\\Neuf\\Dossier"))).isDir());
    EXPECT_FALSE(FolderFound(QString()));
}

TEST_F(SettingsFilesTest, SettingsFileNames)
{
    EXPECT_EQ(NomFichierSettings(QStringLiteral("_Positions"), QStringLiteral(".Ini"),
                                 QStringLiteral("VL3_Library")),
              QStringLiteral("C:\\Velmora\\Settings\\VL3_Library\\VL3_Library_Positions.Ini"));
    EXPECT_TRUE(QFileInfo(host(QStringLiteral("C:\\Velmora\\Settings\\VL3_Library\\Histo"))).isDir());
    // The settings folder's first run fills the version record from the platform's query.
    const vl::process::OsVersion os = vl::process::osVersion();
    EXPECT_EQ(PbVersionOS.dwOSVersionInfoSize, 148);
    EXPECT_EQ(PbVersionOS.dwMajorVersion, os.majorVersion);
    EXPECT_EQ(PbVersionOS.dwMinorVersion, os.minorVersion);
    EXPECT_EQ(PbVersionOS.dwBuildNumber, os.buildNumber);
    EXPECT_EQ(PbVersionOS.dwPlatformId, 2);
    EXPECT_EQ(NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Tressil")),
              QStringLiteral("C:\\Velmora\\Settings\\VL3_Tressil\\VL3_Tressil.Ini"));
    // The program folder's own name is replaced too, in any case.
    resetAll();
    PbSDossierProgramme = QStringLiteral("C:\\vl3_library\\");
    EXPECT_EQ(
        NomFichierSettings(QStringLiteral("_FluxWeb"), QStringLiteral(".Ini"), QStringLiteral("VL3_Tressil")),
        QStringLiteral("C:\\VL3_Tressil\\Settings\\VL3_Tressil\\VL3_Tressil_FluxWeb.Ini"));
}

TEST_F(SettingsFilesTest, InstanceSettingsFileIsCopiedOnceAndNeverOverwritten)
{
    PbIInstance = 2;
    writeLogical(QStringLiteral("C:\\Windows\\VL3_Library_2.Ini"), "[Old]\r\nA=1\r\n");
    NomDossierSettings();
    const QString neuf = QStringLiteral("C:\\Velmora\\Settings\\VL3_Library\\VL3_Library_2.Ini");
    EXPECT_EQ(readLogical(neuf), QByteArray("[Old]\r\nA=1\r\n"));
    // Without "VL3_Library.Ini" in the settings folder, the old file stays.
    EXPECT_TRUE(QFileInfo::exists(host(QStringLiteral("C:\\Windows\\VL3_Library_2.Ini"))));

    // The instance's own settings change; a later start never copies the old file over them.
    EXPECT_TRUE(EcritureIni(neuf, QStringLiteral("Old"), QStringLiteral("A"), QStringLiteral("changed")));
    NomDossierSettings();
    EXPECT_EQ(LectureIni(neuf, QStringLiteral("Old"), QStringLiteral("A"), {}), QStringLiteral("changed"));

    // The main settings file moves once, and the old one goes.
    resetAll();
    PbSDossierProgramme = QStringLiteral("C:\\Velmora\\");
    writeLogical(QStringLiteral("C:\\Windows\\VL3_Library.Ini"), "[Main]\r\nB=2\r\n");
    NomDossierSettings();
    EXPECT_EQ(readLogical(QStringLiteral("C:\\Velmora\\Settings\\VL3_Library\\VL3_Library.Ini")),
              QByteArray("[Main]\r\nB=2\r\n"));
    EXPECT_FALSE(QFileInfo::exists(host(QStringLiteral("C:\\Windows\\VL3_Library.Ini"))));
}

class FenetreTest : public vl::ui::Form {
public:
    FenetreTest() : vl::ui::Form(QStringLiteral("FrmEssai")) { Move(0, 0, 3000, 2000); }
};

TEST_F(SettingsFilesTest, WindowPositions)
{
    vl::ui::ScopedScreen ecran(QSize(1024, 768)); // 15360 x 11520 twips
    FenetreTest f;
    const QString pos = QStringLiteral("C:\\Velmora\\Settings\\VL3_Library\\VL3_Library_Positions.Ini");
    QString suffixe;
    // No file: the top-left corner.
    f.Move(500, 500);
    PositionFeuille(f, suffixe);
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), 0);

    f.Move(1200, 2400);
    PositionFeuilleSauvegarde(f, suffixe);
    EXPECT_EQ(LectureIni(pos, QStringLiteral("FrmPos"), QStringLiteral("FrmEssai_Left"), {}),
              QStringLiteral("1200"));
    EXPECT_EQ(LectureIni(pos, QStringLiteral("FrmPos"), QStringLiteral("FrmEssai_Top"), {}),
              QStringLiteral("2400"));

    struct Cas {
        const char* gauche;
        const char* haut;
        double attenduGauche, attenduHaut;
    };
    const Cas cas[] = {
        {"1200", "2400", 1200, 2400},     {"-32000", "20000", 0, 5760}, // beyond the screen: half its height
        {"-20000", "-1950", -20000, 0},                                 // top + height below 100 twips
        {"40000", "-1900", 40000, -1900}, {"abc", "", 0, 0},
    };
    for (const Cas& c : cas) {
        EcritureIni(pos, QStringLiteral("FrmPos"), QStringLiteral("FrmEssai_Left"),
                    QString::fromLatin1(c.gauche));
        EcritureIni(pos, QStringLiteral("FrmPos"), QStringLiteral("FrmEssai_Top"),
                    QString::fromLatin1(c.haut));
        PositionFeuille(f, suffixe);
        EXPECT_EQ(f.Left(), c.attenduGauche) << c.gauche;
        EXPECT_EQ(f.Top(), c.attenduHaut) << c.haut;
    }

    // A maximised window keeps its saved position.
    f.Move(100, 100);
    f.setWindowState(vl::ui::vbMaximized);
    PositionFeuilleSauvegarde(f, suffixe);
    EXPECT_EQ(LectureIni(pos, QStringLiteral("FrmPos"), QStringLiteral("FrmEssai_Left"), {}),
              QStringLiteral("abc"));

    // A suffix is prefixed with "_" in the caller's variable.
    f.setWindowState(vl::ui::vbNormal);
    f.Move(300, 400);
    QString s2 = QStringLiteral("Bis");
    PositionFeuilleSauvegarde(f, s2);
    EXPECT_EQ(s2, QStringLiteral("_Bis"));
    EXPECT_EQ(LectureIni(pos, QStringLiteral("FrmPos"), QStringLiteral("FrmEssai_Top_Bis"), {}),
              QStringLiteral("400"));
}

} // namespace
