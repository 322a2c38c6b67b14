// The program's start-up on the default site sets the sound engine's outputs up on the
// audio layer (the file sink of the tests), opens the pre-listen window, and plays.
#include "MainWindowTestSupport.h"

#include "core/Lib_Public_Settings.h"
#include "core/forms/Frm_MainBis.h"
#include "platform/audio/AudioEngine.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/preecoute/FrmPlayer.h"
#include "sound/preecoute/Lib_PreEcoute.h"
#include "support/Sounds.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using namespace vl::sound;

class DemarrageSon : public vl::test::MainWindowRun {
protected:
    DemarrageSon() { vl::audio::engine().setSinkFactory(vl::audio::fileSinks(sinks_.path())); }
    ~DemarrageSon() override { vl::audio::engine().setSinkFactory({}); }
    QTemporaryDir sinks_;
};

TEST_F(DemarrageSon, FourDirectXOutputsAndThePreListenWindowThatPlays)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    for (int o = 0; o < 4; ++o) {
        SCOPED_TRACE(o);
        EXPECT_EQ(PbLNaturePipeOut[static_cast<size_t>(o)], kNatureDirectX);
        EXPECT_TRUE(PbDirectXOut[static_cast<size_t>(o)].Init);
    }
    EXPECT_EQ(PbINoSortie, 0);
    EXPECT_EQ(PbINoTrancheConvert, 1);
    FrmPlayer& player = FrmPlayer::instance();
    ASSERT_TRUE(player.IsLoaded());
    EXPECT_TRUE(PbBFrmPlayerOuvert);
    auto& main = vl::mainwindow::Frm_Main_Evenements::instance();
    EXPECT_TRUE(main.Mnu(QStringLiteral("Mnu01Player"))->Checked());

    // A sound selected for pre-listening plays from the window.
    const QString son = QStringLiteral("C:\\Sons\\Chanson.wav");
    ASSERT_TRUE(vl::test::writeSilentSound(son, 3000));
    vl::mainwindow::Frm_MainBis::instance().LabelFichierSonPreEcoute.setCaption(son);
    player.ImagePreEcoute_Click(0);
    vl::audio::engine().advance(0, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(DirectXStatutPlayer(0, 0), kPlayerLecture);
    EXPECT_NEAR(DirectXPositionPlayer(0, 0), 500, 1);

    // The menu closes it and stores the choice.
    main.Mnu01Player_Click();
    EXPECT_FALSE(player.IsLoaded());
    EXPECT_FALSE(Amp3dj1(0).SonCharge(0));
    EXPECT_EQ(readIni(vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"),
                                                   QStringLiteral("VL3_Library")),
                      QStringLiteral("FrmPlayer"), QStringLiteral("Actif")),
              QStringLiteral("0"));
}

} // namespace

#include <QDir>
#include <QPixmap>

namespace {

// A picture of the pre-listen window while it plays, for the eye, when a folder is given.
TEST_F(DemarrageSon, PictureOfThePlayerWhenAsked)
{
    const QString dossier = qEnvironmentVariable("VL_SOUND_SHOTS");
    if (dossier.isEmpty())
        GTEST_SKIP() << "VL_SOUND_SHOTS not set";
    QDir().mkpath(dossier);
    ASSERT_NO_FATAL_FAILURE(startUp());
    const QString son = QStringLiteral("C:\\Sons\\Chanson.wav");
    ASSERT_TRUE(vl::test::writeSilentSound(son, 4000));
    auto& bis = vl::mainwindow::Frm_MainBis::instance();
    bis.LabelFichierSonPreEcoute.setCaption(son);
    FrmPlayer& player = FrmPlayer::instance();
    player.LabelTitrePreEcoute(0).setCaption(QStringLiteral("Les Matinaux - Le jingle du matin"));
    PbLDureePreEcoute = 4000;
    player.ImagePreEcoute_Click(0);
    vl::audio::engine().advance(0, 1500);
    BarresPreEcoute.LargeurIn =
        std::nearbyint(BarresPreEcoute.LargeurOut * DirectXPositionPlayer(0, 0) / 4000.0);
    BarresPreEcoute.InDevant = true;
    AfficherProgressionPreEcoute();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(player.grab().save(dossier + QStringLiteral("/s19-player.png")));
}

} // namespace
