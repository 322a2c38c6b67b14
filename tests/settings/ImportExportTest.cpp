#include "SettingsTestSupport.h"

#include <QDir>

using namespace vl::settings;
using vl::test::SettingsTest;

namespace {

class ImportExportTest : public SettingsTest {
protected:
    void SetUp() override
    {
        setup().Load();
        dossierPoste_ = QStringLiteral("C:\\Velmora\\Settings\\VL3_Library\\");
        echange_ = QStringLiteral("C:\\Cfg\\VL3_Library\\");
    }
    QStringList fichiers(const QString& dossier) const
    {
        return QDir(host(dossier)).entryList(QDir::Files, QDir::Name);
    }
    QString dossierPoste_;
    QString echange_;
};

TEST_F(ImportExportTest, ExportCopiesTheSettingsButNotPositionsPasswordsOrSubFolders)
{
    ecrireIni(dossierPoste_ + "VL3_Library.Ini", {"[Zones]", "Actif=1"});
    ecrireIni(dossierPoste_ + "VL3_Library_Positions.Ini", {"[FrmPos]", "FrmSetup_Left=10"});
    ecrireIni(dossierPoste_ + "VL3_Library_FTP.Ini", {"[FTP_00]", "PW=secret"});
    ecrireIni(dossierPoste_ + "Histo\\Ancien.Ini", {"[A]", "B=1"});
    ecrireIni(echange_ + "VL3_Library_Positions.Ini", {"[FrmPos]", "FrmSetup_Left=99"});
    user_.expectMsgBox(QStringLiteral("Voulez-vous exporter vers le serveur le paramétrage local du poste ?"),
                       vl::interaction::vbYes);
    user_.expectMsgBox(QStringLiteral("Export terminé"), vl::interaction::vbOK);
    setup().MnuFileExport->raiseClick();
    // The FTP servers' passwords are in the clear: that file stays on the workstation.
    EXPECT_EQ(fichiers(echange_), QStringList{"VL3_Library.Ini"});
    EXPECT_EQ(readLogical(echange_ + "VL3_Library.Ini"), readLogical(dossierPoste_ + "VL3_Library.Ini"));
    EXPECT_FALSE(QFileInfo(host(echange_ + "Histo")).exists());
    EXPECT_TRUE(user_.allAnswered());
    EXPECT_TRUE(user_.transcript().join('\n').contains(QStringLiteral("serveurs FTP")));
}

TEST_F(ImportExportTest, AnsweringNoCopiesNothingButTheFolderExists)
{
    ecrireIni(dossierPoste_ + "VL3_Library.Ini", {"[Zones]", "Actif=1"});
    user_.expectMsgBox(QStringLiteral("Voulez-vous exporter"), vl::interaction::vbNo);
    setup().MnuFileImportExport_Click(0);
    user_.expectMsgBox(QStringLiteral("Voulez-vous importer"), vl::interaction::vbNo);
    setup().MnuFileImportExport_Click(1);
    EXPECT_TRUE(QFileInfo(host(echange_)).isDir());
    EXPECT_TRUE(fichiers(echange_).isEmpty());
    EXPECT_FALSE(setup().ImportEffectue());
}

TEST_F(ImportExportTest, ImportedFileIsNotOverwrittenByThisRun)
{
    ecrireIni(echange_ + "VL3_Library.Ini", {"[LibelleStation]", "0=Importee"});
    ecrireIni(echange_ + "VL3_Autre.Ini", {"[A]", "B=1"});
    user_.expectMsgBox(
        QStringLiteral("Voulez-vous importer en local le paramétrage exporté sur le serveur ?"),
        vl::interaction::vbYes);
    user_.expectMsgBox(
        QStringLiteral("Import terminé\r\n\r\nVeuillez quitter et relancer le programme pour ce soit "
                       "pris en compte."),
        vl::interaction::vbOK);
    setup().MnuFileImport->raiseClick();
    EXPECT_TRUE(setup().ImportEffectue());
    EXPECT_EQ(lire(posteIni(), "LibelleStation", "0"), QStringLiteral("Importee"));
    EXPECT_TRUE(fichiers(dossierPoste_).contains(QStringLiteral("VL3_Autre.Ini")));

    // A later save of the general group still writes the base's files, not this one, and
    // the conversion group, kept in this file only, is not saved at all.
    bool conversion = false;
    setup().setSauvegarde(4, [&] { conversion = true; });
    PbBChangeConvert = true;
    setup().CommandSave_Click();
    EXPECT_FALSE(conversion);
    (*setup().TexteLibelleStation)(0).setText(QStringLiteral("Locale"));
    (*setup().TexteMusStrategie)(0).setText(QStringLiteral("Jour"));
    setup().SaveSettings();
    EXPECT_EQ(lire(posteIni(), "LibelleStation", "0"), QStringLiteral("Importee"));
    EXPECT_EQ(lire(configBase("QZ_MUS.ini"), "Mus_Strategie", "Strat_01"), QStringLiteral("Jour"));
    EXPECT_FALSE(PbBChangeSettings);
}

TEST_F(ImportExportTest, ImportWithoutTheSettingsFileLeavesThisRunSavingIt)
{
    // An empty exchange folder, then one that holds other files only: the end message
    // shows all the same, and the workstation's file, not replaced, is still saved.
    for (bool autre : {false, true}) {
        if (autre)
            ecrireIni(echange_ + "VL3_Autre.Ini", {"[A]", "B=1"});
        user_.expectMsgBox(QStringLiteral("Voulez-vous importer"), vl::interaction::vbYes);
        user_.expectMsgBox(QStringLiteral("Import terminé"), vl::interaction::vbOK);
        setup().MnuFileImportExport_Click(1);
        EXPECT_TRUE(user_.allAnswered());
        EXPECT_FALSE(setup().ImportEffectue()) << autre;
    }
    EXPECT_TRUE(fichiers(dossierPoste_).contains(QStringLiteral("VL3_Autre.Ini")));
    (*setup().TexteLibelleStation)(0).setText(QStringLiteral("Locale"));
    setup().SaveSettings();
    EXPECT_EQ(lire(posteIni(), "LibelleStation", "0"), QStringLiteral("Locale"));
}

TEST_F(ImportExportTest, SubWindowMenusReachTheirPages)
{
    QList<int> fenetres, looks;
    setup().AfficherSousFenetre = [&](int i) { fenetres << i; };
    setup().AfficherLook = [&](int p) { looks << p; };
    for (auto& m : setup().MnuDivers)
        m->raiseClick();
    for (auto& m : setup().MnuLookListe)
        m->raiseClick();
    setup().MnuDivers_Click(7);
    EXPECT_EQ(fenetres, (QList<int>{0, 1, 2}));
    EXPECT_EQ(looks, (QList<int>{0, 1}));
}

} // namespace
