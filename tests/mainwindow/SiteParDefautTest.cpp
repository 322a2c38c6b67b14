#include "MainWindowTestSupport.h"

#include <QDir>

namespace {

using vl::test::TempRoot;

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

TEST(SiteParDefaut, ScriptMakesOneBaseOneStationAndAnEmptyBase)
{
    TempRoot root;
    const QString err = vl::test::makeDefaultSite(root.path());
    ASSERT_TRUE(err.isEmpty()) << err.toStdString();

    const QByteArray site = root.readFile(QStringLiteral("C/Velmora/Settings/VL3_Config.ini"));
    EXPECT_TRUE(site.contains("\r\n"));
    // Both places the program reads the base's configuration folder from agree.
    const QString script =
        QStringLiteral("import configparser,sys\nc=configparser.RawConfigParser()\nc.optionxform=str\n"
                       "c.read(sys.argv[1])\nprint(c['Site']['Dossier_Config_Global'], "
                       "c['Base_01']['Dossier_Config_Global'],"
                       " c['Site']['NbBase'])");
    EXPECT_EQ(
        run(QStringLiteral("python3"), {QStringLiteral("-c"), script,
                                        root.hostPath(QStringLiteral("C/Velmora/Settings/VL3_Config.ini"))}),
        QStringLiteral("C:\\Velmora\\Config\\ C:\\Velmora\\Config\\ 1"));
    const QString systeme =
        QStringLiteral("import configparser,sys\nc=configparser.RawConfigParser()\nc.optionxform=str\n"
                       "c.read(sys.argv[1])\nprint(c['Base_01']['NbStation'], c['Base_01']['Dossier_Data'],"
                       " c['Base_01_Station_01']['Lib'])");
    EXPECT_EQ(
        run(QStringLiteral("python3"), {QStringLiteral("-c"), systeme,
                                        root.hostPath(QStringLiteral("C/Velmora/Config/VL3_Systeme.ini"))}),
        QStringLiteral("1 C:\\Velmora\\Data\\ Station 1"));
    for (const char* d : {"Musique", "Jingles", "Liners", "Rubriques", "Infos", "PreEcoute", "Pub", "Temp"})
        EXPECT_TRUE(QDir(root.hostPath(QStringLiteral("C/Velmora/Sons/") + QLatin1String(d))).exists()) << d;
    // The base's marker file is a database the engine's own library reads.
    const QString tables =
        run(QStringLiteral("sqlite3"),
            {root.hostPath(QStringLiteral("C/Velmora/Data/ZERE000.bt6")),
             QStringLiteral("select name from sqlite_master where type='table' order by name")});
    EXPECT_TRUE(tables.contains(QStringLiteral("meta"))) << tables.toStdString();
    EXPECT_TRUE(tables.contains(QStringLiteral("rec"))) << tables.toStdString();
    EXPECT_EQ(run(QStringLiteral("sqlite3"), {root.hostPath(QStringLiteral("C/Velmora/Data/ZERE000.bt6")),
                                              QStringLiteral("select count(*) from rec")}),
              QStringLiteral("0"));
    EXPECT_TRUE(QFile::exists(root.hostPath(QStringLiteral("C/Velmora/Data/ZEREA30.bt6"))));
}

TEST(SiteParDefaut, AnExistingSiteIsNeverOverwritten)
{
    TempRoot root;
    ASSERT_TRUE(vl::test::makeDefaultSite(root.path()).isEmpty());
    const QByteArray mine = "[Site]\r\nNbBase=1\r\nDossier_Config_Global=C:\\Elsewhere\\\r\n";
    root.writeFile(QStringLiteral("C/Velmora/Settings/VL3_Config.ini"), mine);
    root.writeFile(QStringLiteral("C/Velmora/Config/VL3_Systeme.ini"), "[Base_01]\r\nNbStation=4\r\n");
    ASSERT_TRUE(vl::test::makeDefaultSite(root.path()).isEmpty());
    EXPECT_EQ(root.readFile(QStringLiteral("C/Velmora/Settings/VL3_Config.ini")), mine);
    EXPECT_EQ(root.readFile(QStringLiteral("C/Velmora/Config/VL3_Systeme.ini")),
              "[Base_01]\r\nNbStation=4\r\n");
}

TEST(SiteParDefaut, AHalfMadeSiteIsCompletedAroundWhatIsThere)
{
    TempRoot root;
    // A base's settings written by hand, no site file yet.
    root.writeFile(QStringLiteral("C/Velmora/Config/VL3_Systeme.ini"), "[Base_01]\r\nLib=Ma radio\r\n");
    ASSERT_TRUE(vl::test::makeDefaultSite(root.path()).isEmpty());
    EXPECT_EQ(root.readFile(QStringLiteral("C/Velmora/Config/VL3_Systeme.ini")),
              "[Base_01]\r\nLib=Ma radio\r\n");
    EXPECT_TRUE(QFile::exists(root.hostPath(QStringLiteral("C/Velmora/Settings/VL3_Config.ini"))));
    EXPECT_TRUE(QFile::exists(root.hostPath(QStringLiteral("C/Velmora/Data/ZERE000.bt6"))));
}

} // namespace
