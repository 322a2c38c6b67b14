#include "ConfigTestSupport.h"

#include "core/FrmSelectBase.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Info.h"

using namespace vl::core;

namespace {

class SiteTest : public vl::test::RunTest {
protected:
    void demarrer()
    {
        PbINoBase = 0;
        InitGeneralPath(-1);
        InitGeneralSite(-1);
    }
    bool dossier(const QString& logical) const { return QFileInfo(host(logical)).isDir(); }
    QStringList traces() const
    {
        QStringList t;
        for (const QString& l : vl::core::ListeLogTemp())
            t << l.mid(12);
        return t;
    }
};

TEST_F(SiteTest, OneBaseFillsSlotZeroAndMakesEveryFolder)
{
    root_.copyFixture(QStringLiteral("sites/one-base"), QString());
    traceEnChargement();
    demarrer();
    EXPECT_FALSE(termination_.asked());
    EXPECT_EQ(PbINbBaseSite, 1);
    EXPECT_EQ(PbINoBase, 0);
    EXPECT_EQ(DetermineFichierSysteme(0), QStringLiteral("C:\\Cfg\\VL3_Systeme.ini"));

    const StructureBase& b = PbTBase[0];
    EXPECT_EQ(b.Lib, QStringLiteral("Base 1"));
    EXPECT_EQ(b.NbStation, 3);
    EXPECT_EQ(b.DossierConfig, QStringLiteral("C:\\Cfg\\"));
    EXPECT_EQ(b.DossierLog, QStringLiteral("C:\\Logs\\"));
    EXPECT_EQ(b.DossierLogHisto, QStringLiteral("C:\\Logs\\Histo_VL3_Library\\"));
    EXPECT_EQ(b.DossierLogPub, QStringLiteral("C:\\Quentarel\\Pub\\"));
    EXPECT_EQ(b.DossierLocalIni, QStringLiteral("C:\\Local\\Serveur_Ini\\Library\\00\\"));
    EXPECT_EQ(b.DossierImage, QStringLiteral("C:\\Shared\\Image\\"));
    EXPECT_EQ(b.DossierData, QStringLiteral("C:\\Data\\"));
    EXPECT_EQ(b.DossierBackup, QStringLiteral("C:\\VL_Data\\_Bkp\\"));
    EXPECT_EQ(b.DossierNotes, QStringLiteral("C:\\Brenmark\\Velmora\\Notes\\"));
    EXPECT_EQ(b.DossierNotesSchedule, QStringLiteral("C:\\Brenmark\\Velmora\\Notes\\Conducteur\\"));
    const QStringList stations = {b.Station[0].Lib, b.Station[1].Lib, b.Station[2].Lib, b.Station[3].Lib};
    EXPECT_EQ(stations, (QStringList{"Matin", "Station 2", "Station 3", ""}));

    for (const char* d :
         {"C:\\Logs\\Histo_VL3_Library", "C:\\Quentarel\\Pub", "C:\\Local\\Serveur_Ini\\Library\\00",
          "C:\\Shared\\Image\\Artiste", "C:\\Shared\\Image\\Message", "C:\\Data\\Podcast\\Resume",
          "C:\\Data\\Podcast\\Description", "C:\\VL_Data\\_Bkp", "C:\\Brenmark\\Velmora\\Notes\\Disque",
          "C:\\Brenmark\\Velmora\\Notes\\Conducteur", "C:\\Brenmark\\Velmora\\Settings\\_Local", "D:\\Sons",
          "C:\\Jingles", "C:\\VL_Sons\\Musique", "C:\\VL_Sons\\Autre"})
        EXPECT_TRUE(dossier(QString::fromLatin1(d))) << d;

    // The notes folders taken from their defaults are written back.
    const QString s = QStringLiteral("C:\\Cfg\\VL3_Systeme.ini");
    EXPECT_EQ(LectureIni(s, QStringLiteral("Base_01"), QStringLiteral("Dossier_Notes"), {}),
              QStringLiteral("C:\\Brenmark\\Velmora\\Notes\\"));
    EXPECT_EQ(LectureIni(s, QStringLiteral("Base_01"), QStringLiteral("Dossier_Notes_Schedule"), {}),
              QStringLiteral("C:\\Brenmark\\Velmora\\Notes\\Conducteur\\"));

    // Sound folders: "0:" and "1:" give the flag; a value without it counts as missing.
    struct Cas {
        int serie, type, indicateur;
        const char* dossier;
    };
    for (const Cas& c : {Cas{0, 0, 0, "C:\\VL_Sons\\Musique\\"}, Cas{1, 0, -1, "D:\\Sons\\"},
                         Cas{2, 0, 0, "C:\\VL_Sons\\Musique\\"}, Cas{0, 1, 0, "C:\\Jingles\\"},
                         Cas{1, 1, -1, "c:\\jingles\\"}, Cas{0, 2, 0, "C:\\VL_Sons\\Autre\\"},
                         Cas{9, 7, 0, "C:\\VL_Sons\\Autre\\"}}) {
        const StructureDossierSon& cell = b.DossierSonBase[c.serie][c.type];
        EXPECT_EQ(cell.Indicateur, c.indicateur) << c.serie << "/" << c.type;
        EXPECT_EQ(cell.Dossier, QString::fromLatin1(c.dossier)) << c.serie << "/" << c.type;
    }

    const QStringList t = traces();
    for (const char* attendu : {" :0: : :    :Local_Folder: C:\\Local\\",
                                " :0: : :    :Local_INI_Folder: C:\\Local\\Serveur_Ini\\Library\\00\\",
                                " :0: : :    :Data_Folder: C:\\Data\\", " :0: : :    :Dossier_Redist: ",
                                " :0: : :    :Notes_Folder: C:\\Brenmark\\Velmora\\Notes\\"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(attendu))) << attendu << "\n"
                                                              << t.join('\n').toStdString();
}

TEST_F(SiteTest, ProgramCopyIsPlacedOnceUnderTheRedistributionFolder)
{
    root_.copyFixture(QStringLiteral("sites/one-base"), QString());
    traceEnChargement();
    ASSERT_TRUE(EcritureIni(QStringLiteral("C:\\Cfg\\VL3_Systeme.ini"), QStringLiteral("Base_01"),
                            QStringLiteral("Dossier_Redist"), QStringLiteral("C:\\Redist")));
    writeLogical(QStringLiteral("C:\\Velmora\\VL3_Library.exe"), "first build");
    demarrer();
    const QString copie = QStringLiteral("C:\\Redist\\VL\\Backup\\Programmes\\VL3_Library ") +
                          VersionApplication() + QStringLiteral(".exe");
    EXPECT_EQ(readLogical(copie), QByteArray("first build"));
    EXPECT_TRUE(traces().contains(
        QStringLiteral(" :0: : :    :Dossier_Redist: C:\\Redist\\VL\\Backup\\Programmes\\")))
        << traces().join('\n').toStdString();

    // A copy already there and not empty is left as it is.
    writeLogical(QStringLiteral("C:\\Velmora\\VL3_Library.exe"), "second build");
    InitGeneralSite(-1);
    EXPECT_EQ(readLogical(copie), QByteArray("first build"));
}

TEST_F(SiteTest, ThreeBasesTheUserChoosesTheThird)
{
    root_.copyFixture(QStringLiteral("sites/three-bases"), QString());
    traceEnChargement();
    QStringList libelles;
    QList<int32_t> bases;
    int preselection = -2;
    user_.expectModal(QStringLiteral("FrmSelectBase"), [&](QWidget*) {
        FrmSelectBase& f = FrmSelectBase::instance();
        preselection = f.ComboBase.ListIndex();
        for (int i = 0; i < f.ComboBase.ListCount(); ++i) {
            libelles << f.ComboBase.List(i);
            bases << f.ComboBase.ItemData(i);
        }
        f.ComboBase.setListIndex(1);
        f.ComboBase_Click();
        f.CommandFermer(0).raiseClick();
        return 1;
    });
    demarrer();
    EXPECT_TRUE(user_.allAnswered());
    EXPECT_FALSE(termination_.asked());
    // The base without configuration folder has no entry; list positions keep their base numbers.
    EXPECT_EQ(libelles, (QStringList{"Paris", "Lyon"}));
    EXPECT_EQ(bases, (QList<int32_t>{0, 2}));
    EXPECT_EQ(preselection, 0);

    const QString site = QStringLiteral("C:\\Velmora\\Settings\\VL3_Config.ini");
    EXPECT_EQ(LectureIni(site, QStringLiteral("Site"), QStringLiteral("NoBase"), {}), QStringLiteral("3"));
    EXPECT_EQ(LectureIni(site, QStringLiteral("Site"), QStringLiteral("Dossier_Config_Global"), {}),
              QStringLiteral("C:\\Cfg\\B3\\"));
    EXPECT_EQ(PbINoBase, 0);
    EXPECT_EQ(PbINbBaseSite, 1);
    EXPECT_EQ(DetermineFichierSysteme(0), QStringLiteral("C:\\Cfg\\B3\\VL3_Systeme.ini"));
    EXPECT_EQ(PbTBase[0].Lib, QStringLiteral("Lyon"));
    EXPECT_EQ(PbTBase[0].DossierConfig, QStringLiteral("C:\\Cfg\\B3\\"));
    EXPECT_EQ(PbTBase[0].DossierData, QStringLiteral("C:\\Data3\\"));
    // Twelve stations are more than a base holds: ten are kept, with one warning line.
    EXPECT_EQ(PbTBase[0].NbStation, 10);
    EXPECT_EQ(traces().filter(QStringLiteral("Warning: 12 stations declared, 10 kept")).size(), 1);
    EXPECT_EQ(PbTBase[0].Station[9].Lib, QStringLiteral("Station 10"));

    // A second start preselects the base chosen last.
    resetSite();
    user_.expectModal(QStringLiteral("FrmSelectBase"), [&](QWidget*) {
        preselection = FrmSelectBase::instance().ComboBase.ListIndex();
        FrmSelectBase::instance().CommandFermer(0).raiseClick();
        return 1;
    });
    demarrer();
    EXPECT_EQ(preselection, 1);
    EXPECT_EQ(PbTBase[0].Lib, QStringLiteral("Lyon"));
}

TEST_F(SiteTest, RefusedBaseChoiceEndsTheProgram)
{
    root_.copyFixture(QStringLiteral("sites/three-bases"), QString());
    const QByteArray avant = readLogical(QStringLiteral("C:\\Velmora\\Settings\\VL3_Config.ini"));
    user_.expectModal(QStringLiteral("FrmSelectBase"), [&](QWidget*) {
        FrmSelectBase::instance().CommandFermer(1).raiseClick();
        return 2;
    });
    demarrer();
    EXPECT_TRUE(termination_.asked());
    EXPECT_EQ(readLogical(QStringLiteral("C:\\Velmora\\Settings\\VL3_Config.ini")), avant);
    EXPECT_TRUE(PbTBase[0].DossierData.isEmpty());

    // Closing the picker with its control box refuses the choice too.
    resetSite();
    vl::process::RecordingTermination fin;
    vl::process::ScopedTermination finEnPlace(fin);
    user_.expectModal(QStringLiteral("FrmSelectBase"), [&](QWidget*) {
        FrmSelectBase::instance().Unload(vl::ui::vbFormControlMenu);
        return 0;
    });
    demarrer();
    EXPECT_TRUE(fin.asked());
    EXPECT_EQ(readLogical(QStringLiteral("C:\\Velmora\\Settings\\VL3_Config.ini")), avant);
}

TEST_F(SiteTest, MissingDatabaseIsSearchedOrCancelled)
{
    root_.copyFixture(QStringLiteral("sites/one-base"), QString());
    QFile::remove(host(QStringLiteral("C:\\Data\\ZERE000.bt6")));
    writeLogical(QStringLiteral("C:\\Vide\\ZERE000.bt6"), QByteArray()); // empty: counts as missing
    writeLogical(QStringLiteral("C:\\Ailleurs\\ZERE000.bt6"), "BTRV");
    const QString question =
        QStringLiteral("Impossible de trouver la base de données pour la base: Base 1\r\n\r\n"
                       "Fichier 'C:\\Data\\ZERE000.bt6' non trouvé\r\n\r\nVoulez-vous rechercher "
                       "manuellement la localisation de la base de données Velmora ?");
    user_.expectMsgBox(question, vl::interaction::vbYes, QString(),
                       vl::interaction::vbYesNoCancel | vl::interaction::vbQuestion);
    user_.expectFolder(QString(), QString()); // cancelled picker: the question comes again
    user_.expectMsgBox(question, vl::interaction::vbYes);
    user_.expectFolder(QString(), host(QStringLiteral("C:\\Vide")));
    user_.expectMsgBox(QStringLiteral("Fichier 'C:\\Vide\\ZERE000.bt6' non trouvé"), vl::interaction::vbYes);
    user_.expectFolder(QString(), host(QStringLiteral("C:\\Ailleurs")));
    demarrer();
    EXPECT_TRUE(user_.allAnswered());
    EXPECT_EQ(user_.lastFolderStart, QStringLiteral("C:\\Vide"));
    EXPECT_EQ(PbTBase[0].DossierData, QStringLiteral("C:\\Ailleurs\\"));
    EXPECT_EQ(LectureIni(QStringLiteral("C:\\Cfg\\VL3_Systeme.ini"), QStringLiteral("Base_01"),
                         QStringLiteral("Dossier_Data"), {}),
              QStringLiteral("C:\\Ailleurs\\"));
    EXPECT_FALSE(termination_.asked());

    // No goes on with the folder as configured; Cancel ends the program.
    resetAll();
    PbSDossierProgramme = QStringLiteral("C:\\Velmora\\");
    QFile::remove(host(QStringLiteral("C:\\Ailleurs\\ZERE000.bt6")));
    user_.expectMsgBox(QStringLiteral("Fichier 'C:\\Ailleurs\\ZERE000.bt6' non trouvé"),
                       vl::interaction::vbNo);
    demarrer();
    EXPECT_EQ(PbTBase[0].DossierData, QStringLiteral("C:\\Ailleurs\\"));
    EXPECT_TRUE(dossier(QStringLiteral("C:\\Ailleurs\\Podcast\\Resume")));
    EXPECT_FALSE(termination_.asked());

    resetAll();
    PbSDossierProgramme = QStringLiteral("C:\\Velmora\\");
    user_.expectMsgBox(QStringLiteral("non trouvé"), vl::interaction::vbCancel);
    demarrer();
    EXPECT_TRUE(termination_.asked());
    EXPECT_TRUE(PbTBase[0].DossierBackup.isEmpty());
}

TEST_F(SiteTest, AdvertisingExchangeIsReadOncePerBase)
{
    PbTBase[0].DossierConfig = QStringLiteral("C:\\Cfg\\");
    PbTBase[1].DossierConfig = QStringLiteral("C:\\Cfg1\\");
    PbTBase[2].DossierConfig = QStringLiteral("C:\\Cfg2\\");
    writeLogical(QStringLiteral("C:\\Cfg\\QZ_PRG.ini"), "[Pub_GIE]\r\nPubImport_Gestion=O\r\n");
    writeLogical(QStringLiteral("C:\\Cfg1\\QZ_PRG.ini"), "[Pub_GIE]\r\nPubImport_Gestion=o\r\n");
    writeLogical(QStringLiteral("C:\\Cfg2\\QZ_PRG.ini"), "[Pub_GIE]\r\nPubImport_Gestion=\"O \"\r\n");
    EXPECT_TRUE(GIEGereParLaRadio(0));
    EXPECT_FALSE(GIEGereParLaRadio(1));
    EXPECT_FALSE(GIEGereParLaRadio(2));
    EXPECT_FALSE(GIEGereParLaRadio(3)); // no file: "N"
    // A change of the file during the run is not seen.
    EcritureIni(QStringLiteral("C:\\Cfg\\QZ_PRG.ini"), QStringLiteral("Pub_GIE"),
                QStringLiteral("PubImport_Gestion"), QStringLiteral("N"));
    EXPECT_TRUE(GIEGereParLaRadio(0));
}

} // namespace

namespace {

TEST_F(SiteTest, MissingSiteFileAndFoldersThatCannotBeMade)
{
    traceEnChargement();
    // No site file at all, and a log folder on a drive that does not exist.
    root_.writeFile(QStringLiteral("drives.ini"), "[Drives]\r\nQ=\r\n");
    vl::paths::reloadMappings();
    writeLogical(QStringLiteral("C:\\Brenmark\\Velmora\\Config\\VL3_Systeme.ini"),
                 "[Base_01]\r\nDossier_Log=Q:\\Logs\\\r\n");
    user_.expectMsgBox(QStringLiteral("Fichier 'C:\\VL_Data\\ZERE000.bt6' non trouvé"),
                       vl::interaction::vbNo);
    demarrer();
    EXPECT_TRUE(user_.allAnswered());
    EXPECT_FALSE(termination_.asked());
    EXPECT_EQ(PbINbBaseSite, 1);
    EXPECT_EQ(DetermineFichierSysteme(0), QStringLiteral("C:\\Brenmark\\Velmora\\Config\\VL3_Systeme.ini"));
    EXPECT_EQ(PbTBase[0].DossierLogHisto, QStringLiteral("Q:\\Logs\\Histo_VL3_Library\\"));
    EXPECT_EQ(PbTBase[0].DossierData, QStringLiteral("C:\\VL_Data\\"));
    EXPECT_TRUE(dossier(QStringLiteral("C:\\VL_Data\\Podcast\\Description")));
    // The folder that cannot be made is named once in the trace; start-up went on.
    EXPECT_EQ(traces().filter(QStringLiteral("Folder 'Q:\\Logs\\' not found")).size(), 1);
    EXPECT_EQ(PbTBase[0].Station[0].Lib, QStringLiteral("Station 1"));
    // Nothing was made outside the run root.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/C")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Q")));
}

} // namespace

namespace {

TEST_F(SiteTest, MoreBasesThanTheTablesHoldAreClampedWithOneWarning)
{
    root_.copyFixture(QStringLiteral("sites/three-bases"), QString());
    traceEnChargement();
    EcritureIni(QStringLiteral("C:\\Velmora\\Settings\\VL3_Config.ini"), QStringLiteral("Site"),
                QStringLiteral("NbBase"), QStringLiteral("7"));
    int entrees = -1;
    user_.expectModal(QStringLiteral("FrmSelectBase"), [&](QWidget*) {
        FrmSelectBase& f = FrmSelectBase::instance();
        entrees = f.ComboBase.ListCount();
        f.ComboBase.setListIndex(entrees - 1);
        f.CommandFermer(0).raiseClick();
        return 1;
    });
    user_.expectMsgBox(QStringLiteral("Fichier 'C:\\VL_Data\\ZERE000.bt6' non trouvé"),
                       vl::interaction::vbNo);
    demarrer();
    EXPECT_TRUE(user_.allAnswered());
    EXPECT_EQ(traces().filter(QStringLiteral("Warning: 7 bases declared, 5 kept")).size(), 1);
    // Bases 4 and 5 have no section: they take the default configuration folder.
    EXPECT_EQ(entrees, 4);
    EXPECT_EQ(LectureIni(QStringLiteral("C:\\Velmora\\Settings\\VL3_Config.ini"), QStringLiteral("Site"),
                         QStringLiteral("NoBase"), {}),
              QStringLiteral("5"));
    EXPECT_EQ(PbTBase[0].DossierConfig, QStringLiteral("C:\\Brenmark\\Velmora\\Config\\"));
}

} // namespace
