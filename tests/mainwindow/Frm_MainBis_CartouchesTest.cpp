// Loading and ejecting the cartridges through their hidden labels, on a base of the real
// record engine; the stored codes are read back from the workstation's settings file.
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "platform/profile/Profile.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/paths/Paths.h"
#include "sound/cartouches/Lib_Cartouches.h"
#include "platform/audio/AudioEngine.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/donnees/Lib_DonneesSon.h"
#include "sound/preecoute/Lib_PreEcoute.h"
#include "support/Sounds.h"
#include "support/TempRoot.h"
#include "support/Templates.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace vl::core;
using namespace vl::sound;
namespace ia = vl::interaction;

namespace {

class Cartouches : public ::testing::Test {
protected:
    void SetUp() override
    {
        PbBFrmSetupEnChargement = true;
        PbTBase[0].DossierData = QStringLiteral("C:\\Velmora\\Data\\");
        PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Velmora\\Log\\");
        PbTBase[0].NbStation = 1;
        // The cartridges play the songs of the station chosen in the search bar: station 1,
        // whatever an earlier test of the main window left chosen there.
        vl::ui::ComboBox& stations = vl::mainwindow::Frm_Main_Evenements::instance().ComboRecherche(2);
        const std::function<void()> clic = std::exchange(stations.Click, {});
        stations.Clear();
        stations.AddItem(QStringLiteral("Station 1"));
        stations.setListIndex(0);
        stations.Click = clic;
        const QString dossier = root_.hostPath(QStringLiteral("C/Velmora/Data"));
        QDir().mkpath(dossier);
        QDir().mkpath(root_.hostPath(QStringLiteral("C/Velmora/Log")));
        script_.onFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
        ASSERT_EQ(vl::test::copyEmptyBase(dossier, 1), QString());
        PervasiveOuvertureFichiers(0, 1, 1);
        ASSERT_TRUE(PbBBaseOuverte[0]);
        RecordMorceau& m = Current<22>();
        m.clear();
        m.code() = "JIN00042";
        m.title() = "Le jingle du matin";
        m.versionLabel() = "Radio Edit";
        m.artistCodes()[0] = "ART01";
        m.artistCodes()[1] = "ZZZ99";
        QString cle = QStringLiteral("JIN00042");
        BTRieve(0, 2, cle, 0, 22, 1, QStringLiteral("Test:Ecrit"));
        ASSERT_EQ(PbIStatus, 0);
        RecordArtiste& a = Current<20>();
        a.clear();
        a.code() = "ART01";
        a.name() = "Les Matinaux";
        cle = QStringLiteral("ART01");
        BTRieve(0, 2, cle, 0, 20, 1, QStringLiteral("Test:Ecrit"));
        ASSERT_EQ(PbIStatus, 0);
        PbSDossierSettings = QStringLiteral("C:\\Velmora\\Settings\\VL3_Library\\");
        ini_ = NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
        QDir().mkpath(QFileInfo(vl::paths::toHost(ini_)).path());
        for (auto& type : PbSDossierSon[0])
            type[0] = QStringLiteral("C:\\Velmora\\Sons\\");
    }
    void TearDown() override { PervasiveFermetureFichiers(0, 1, kNbStationsBTR); }
    static vl::mainwindow::Frm_MainBis_Evenements& bis() { return vl::mainwindow::Frm_MainBis_Evenements::instance(); }
    QString stocke(int i) const
    {
        return vl::ini::getString(ini_, QStringLiteral("Cartouchier"), QStringLiteral("SongId_%1").arg(i),
                                  QStringLiteral("<none>"));
    }
    static vl::mainwindow::ControlesPages& pages() { return vl::mainwindow::ControlesPages::instance(); }
    // Cartridge i shows a song, as after a load.
    void afficher(int i)
    {
        pages().LabelTitreCartouche(i).setCaption(QStringLiteral("Avant"));
        pages().LabelChronoCartouche(i).setCaption(QStringLiteral("3:07"));
        pages().ProgressBarCart(i).setValue(40);
        for (vl::ui::Control* c : std::initializer_list<vl::ui::Control*>{
                 &pages().LabelTitreCartouche(i), &pages().LabelChronoCartouche(i),
                 &pages().ProgressBarCart(i), &pages().PictureBoutonsCartouche(i)})
            c->setVisible(true);
    }

    vl::test::TempRoot root_;
    ia::ScriptedInteraction script_;
    ia::ScopedInteraction scopedInteraction_{script_};
    QString ini_;
};

TEST_F(Cartouches, AFailedLoadStoresAStarEmptiesTheLabelAndLeavesTheDisplay)
{
    struct Cas {
        const char* nom;
        const char* code;
    };
    const Cas cas[] = {
        {"song not in the base", "NOPE0001"},
        {"song without sound data", "JIN00042"},
        {"short code padded: found, no sound data", "JIN0004"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        afficher(5);
        bis().LabelCartSongId(5).setCaption(QString::fromLatin1(c.code));
        EXPECT_EQ(stocke(5), QStringLiteral("*"));
        EXPECT_EQ(bis().LabelCartSongId(5).Caption(), QString());
        EXPECT_EQ(pages().LabelTitreCartouche(5).Caption(), QStringLiteral("Avant"));
        EXPECT_EQ(pages().ProgressBarCart(5).Value(), 40.0);
        EXPECT_TRUE(pages().LabelChronoCartouche(5).Visible());
    }
}

TEST_F(Cartouches, BlanksEjectTheCartridge)
{
    PbLNaturePipeOut[3] = kNatureDirectX;
    PbDirectXOut[3].Init = true;
    ASSERT_GE(Amp3dj1(3).InitDJSystem(4, 1, {0, 0, 0, 0}), 0);
    ASSERT_TRUE(vl::test::writeSilentSound(QStringLiteral("C:\\Sons\\x.wav")));
    ASSERT_EQ(Amp3dj1(3).LoadSound(1, QStringLiteral("C:\\Sons\\x.wav")), 0);
    afficher(5);
    bis().LabelCartSoundFile(5).setCaption(QStringLiteral("C:\\Sons\\x.wav"));
    bis().LabelCartSoundDuration(5).setCaption(QStringLiteral("187000"));
    // The label's own change: a new caption of blanks.
    bis().LabelCartSongId(5).setCaption(QStringLiteral("   "));
    EXPECT_EQ(stocke(5), QStringLiteral("*"));
    EXPECT_FALSE(Amp3dj1(3).SonCharge(1)) << "B2 plays on player 1 of the second cartridge output";
    EXPECT_EQ(pages().LabelChronoCartouche(5).Caption(), QStringLiteral("00:00"));
    EXPECT_EQ(pages().ProgressBarCart(5).Value(), pages().ProgressBarCart(5).Min());
    for (vl::ui::Control* c : std::initializer_list<vl::ui::Control*>{
             &pages().LabelTitreCartouche(5), &pages().LabelChronoCartouche(5), &pages().ProgressBarCart(5),
             &pages().PictureBoutonsCartouche(5)})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    EXPECT_TRUE(pages().LabelTitreCartouche(5).Caption().isEmpty());
    EXPECT_TRUE(bis().LabelCartSoundFile(5).Caption().isEmpty());
    EXPECT_TRUE(bis().LabelCartSoundDuration(5).Caption().isEmpty());
}

TEST_F(Cartouches, ASongWithItsSoundLoadsOnASetUpOutput)
{
    RecordMagnetophone& s = Current<26>();
    s.clear();
    s.soundCode() = "JIN00042";
    s.durationMs() = 45000;
    QString cle = QStringLiteral("JIN00042");
    BTRieve(0, 2, cle, 0, 26, 1, QStringLiteral("Test:Ecrit"));
    ASSERT_EQ(PbIStatus, 0);
    QString fichier;
    int32_t duree = 0;
    ASSERT_TRUE(ChargerDonneesSonMorceau(0, 1, QStringLiteral("JIN00042"), fichier, duree, false,
                                         QStringLiteral("T")));
    EXPECT_EQ(duree, 45000);

    bis().LabelCartSongId(5).setCaption(QStringLiteral(" "));
    // Without a set-up output nothing loads: the cartridge stays empty.
    bis().LabelCartSongId(1).setCaption(QStringLiteral("JIN00042"));
    EXPECT_EQ(stocke(1), QStringLiteral("*"));
    EXPECT_TRUE(bis().LabelCartSongId(1).Caption().isEmpty());

    // With the output set up and the sound file there, it loads.
    ASSERT_TRUE(vl::test::writeSilentSound(fichier));
    PbLNaturePipeOut[2] = kNatureDirectX;
    PbDirectXOut[2].Init = true;
    ASSERT_GE(Amp3dj1(2).InitDJSystem(4, 1, {0, 0, 0, 0}), 0);
    bis().LabelCartSongId(1).setCaption(QStringLiteral("JIN00042"));
    EXPECT_EQ(stocke(1), QStringLiteral("JIN00042"));
    // The settings file as another INI reader sees it.
    QProcess py;
    py.start(QStringLiteral("python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import configparser,sys\n"
                             "c=configparser.ConfigParser(strict=False)\n"
                             "c.read(sys.argv[1],encoding='cp1252')\n"
                             "print(c['Cartouchier']['SongId_1']+'/'+c['Cartouchier']['SongId_5'])"),
              vl::paths::toHost(ini_)});
    ASSERT_TRUE(py.waitForFinished(30000));
    EXPECT_EQ(QString::fromLatin1(py.readAllStandardOutput()).trimmed(), QStringLiteral("JIN00042/*"))
        << py.readAllStandardError().toStdString();
    EXPECT_TRUE(Amp3dj1(2).SonCharge(1));
    EXPECT_EQ(bis().LabelCartSoundFile(1).Caption(), fichier);
    EXPECT_EQ(bis().LabelCartSoundDuration(1).Caption(), QStringLiteral("45000"));
    EXPECT_EQ(pages().LabelChronoCartouche(1).Caption(), QStringLiteral("0:45"));
    EXPECT_EQ(pages().LabelTitreCartouche(1).Caption(),
              QStringLiteral("Le jingle du matin [Radio Edit] - Les Matinaux + Artiste: ZZZ99"));
    EXPECT_EQ(pages().ProgressBarCart(1).Value(), pages().ProgressBarCart(1).Min());
    for (vl::ui::Control* c : std::initializer_list<vl::ui::Control*>{
             &pages().LabelTitreCartouche(1), &pages().LabelChronoCartouche(1), &pages().ProgressBarCart(1),
             &pages().PictureBoutonsCartouche(1)})
        EXPECT_TRUE(c->Visible()) << c->Name().toStdString();

    // The loaded cartridge plays, and its position runs in the sound.
    int32_t debut = 0;
    int32_t fin = 0;
    ASSERT_TRUE(DirectXOutPlaySound(2, 1, debut, fin));
    vl::audio::engine().advance(2, 150);
    EXPECT_EQ(DirectXStatutPlayer(2, 1), kPlayerLecture);
    EXPECT_NEAR(DirectXPositionPlayer(2, 1), 150, 1);
}

} // namespace
