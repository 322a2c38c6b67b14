// The background form's slow timers, its incident box and its sound-loading label,
// driven with the fake clock by calling their handlers.
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Frm_MainBis_CiblesUDP.h"
#include "mainwindow/Lib_Main.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/paths/Paths.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/pointeurs/Lib_Pointeurs.h"
#include "support/Sounds.h"
#include "support/TempRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using vl::mainwindow::Frm_MainBis;
using vl::mainwindow::Frm_MainBis_Evenements;

class BackgroundTimers : public ::testing::Test {
protected:
    BackgroundTimers() : previousUser_(vl::interaction::install(&user_))
    {
        user_.onFailure = [](const QString& p) { ADD_FAILURE() << p.toStdString(); };
        vl::clock::install(&clock_);
        clock_.setNow(QDateTime(QDate(2019, 6, 15), QTime(9, 0, 0)));
        reset();
    }
    ~BackgroundTimers() override
    {
        vl::clock::install(nullptr);
        vl::interaction::install(previousUser_);
    }
    static Frm_MainBis_Evenements& bis() { return Frm_MainBis_Evenements::instance(); }
    void reset()
    {
        vl::mainwindow::PbBQuitter = false;
        vl::mainwindow::PbBPosteVPN = false;
        vl::core::PbBPosteVPN = false;
        vl::core::PbCDerniereActivite = 0;
        vl::core::resetTraceLog();
        vl::core::PbBFrmSetupCharge = false;
        vl::core::PbBFrmSetupEnChargement = true;
        vl::core::PbSDossierProgramme = QStringLiteral("C:\\Velmora\\");
        vl::mainwindow::resetCiblesUDP();
        vl::sound::resetLibPointeurs();
        vl::sound::resetLibDirectX();
        bis().reinitialiser();
        bis().ListeLogTemp.clear();
        bis().positionCurseur = [this] { return curseur; };
        bis().MAJDureesPiles = [this] { ++refreshs; };
        bis().TimerFormat.setEnabled(false);
        bis().TimerActivite.setEnabled(true);
    }
    int traced(const QString& text) const
    {
        int n = 0;
        for (const QString& l : bis().ListeLogTemp)
            n += l.contains(text) ? 1 : 0;
        return n;
    }
    QString hote(const QString& rel) const { return root_.hostPath(QStringLiteral("C/Velmora/") + rel); }
    void fichier(const QString& rel) const
    {
        QDir().mkpath(QFileInfo(hote(rel)).absolutePath());
        QFile f(hote(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
    }

    vl::test::TempRoot root_;
    vl::clock::FakeClock clock_;
    vl::interaction::ScriptedInteraction user_;
    vl::interaction::Interaction* previousUser_;
    QPoint curseur{10, 10};
    int refreshs = 0;
};

TEST_F(BackgroundTimers, DailyPurgeDeletesOnlyRecordingsNamedAfterADateOlderThan45Days)
{
    vl::core::PbBFrmMainCharge = true;
    const QString local = QStringLiteral("Local/VL3_Library/");
    struct Cas {
        QString nom;
        bool reste;
    };
    const std::vector<Cas> cas = {
        {local + QStringLiteral("2019-05-01-10-00-00.wav"), true},  // 45 days old
        {local + QStringLiteral("2019-04-30-23-59-59.wav"), false}, // 46 days old
        {local + QStringLiteral("Jingle.wav"), true},
        {local + QStringLiteral("1.wav"), true},                   // no date: the user's file
        {local + QStringLiteral("2019-02-31-00-00-00.wav"), true}, // no such day
        {local + QStringLiteral("2019-01-01-00-00-00.mp3"), true}, // not a recording
        {local + QStringLiteral("Autre/2019-01-01-00-00-00.wav"), true},
        {local + QStringLiteral("Library/Sons/2018-12-24-08-00-00.wav"), false},
        {local + QStringLiteral("Library/Sons/2019-06-14-08-00-00.wav"), true},
    };
    for (const Cas& c : cas)
        fichier(c.nom);

    bis().Timer30s_Timer();
    for (const Cas& c : cas)
        EXPECT_EQ(QFile::exists(hote(c.nom)), c.reste) << c.nom.toStdString();
    EXPECT_EQ(traced(QStringLiteral("Record: Try to Delete old recorded Files: Start")), 1);
    EXPECT_EQ(traced(QStringLiteral("Record: Try to Delete old recorded Files: End")), 1);
    EXPECT_EQ(bis().Timer30s.Interval(), 30000);
    EXPECT_EQ(bis().ListeDeleteFiles.ListCount(), 0);

    // Once a day: the same day's next ticks leave a new old recording alone.
    fichier(local + QStringLiteral("2019-01-01-00-00-00.wav"));
    bis().Timer30s_Timer();
    EXPECT_TRUE(QFile::exists(hote(local + QStringLiteral("2019-01-01-00-00-00.wav"))));
    clock_.advance(24ull * 3600 * 1000);
    bis().Timer30s_Timer();
    EXPECT_FALSE(QFile::exists(hote(local + QStringLiteral("2019-01-01-00-00-00.wav"))));
}

TEST_F(BackgroundTimers, KeepAliveAndPurgeWaitForTheEndOfStartUp)
{
    vl::core::PbBFrmMainCharge = false;
    fichier(QStringLiteral("Local/VL3_Library/2019-01-01-00-00-00.wav"));
    bis().Timer30s_Timer();
    EXPECT_TRUE(QFile::exists(hote(QStringLiteral("Local/VL3_Library/2019-01-01-00-00-00.wav"))));
    EXPECT_EQ(bis().Timer30s.Interval(), 1000);

    // Without the VPN option, and with a recent database call, no keep-alive read.
    vl::core::PbBFrmMainCharge = true;
    vl::core::PbDDernierAppelBase = clock_.now().addSecs(-5000);
    bis().Timer30s_Timer();
    vl::mainwindow::PbBPosteVPN = true;
    vl::core::PbBPosteVPN = true;
    vl::core::PbDDernierAppelBase = clock_.now().addSecs(-600);
    bis().Timer30s_Timer();
    EXPECT_EQ(traced(QStringLiteral("VPN: Pervasive")), 0);
}

TEST_F(BackgroundTimers, AwayUserGetsTheTwoDailyJobsOnTwoSuccessiveTicks)
{
    bis().TimerActivite_Timer(); // the cursor is seen where it is
    const int64_t vu = vl::core::PbCDerniereActivite;
    EXPECT_EQ(vu, static_cast<int64_t>(clock_.tickMs()));

    // A mouse that moves every few minutes starts nothing.
    for (int i = 0; i < 10; ++i) {
        clock_.advance(240000);
        curseur.rx() += 1;
        bis().TimerActivite_Timer();
    }
    EXPECT_EQ(traced(QStringLiteral("Purge temporary sounds")), 0);
    EXPECT_EQ(refreshs, 0);

    clock_.advance(300001);
    bis().TimerActivite_Timer();
    EXPECT_EQ(traced(QStringLiteral("Purge temporary sounds: Start")), 1);
    EXPECT_EQ(refreshs, 0);
    clock_.advance(10000);
    bis().TimerActivite_Timer();
    EXPECT_EQ(refreshs, 1);
    clock_.advance(10000);
    bis().TimerActivite_Timer();
    EXPECT_EQ(traced(QStringLiteral("Purge temporary sounds: Start")), 1);
    EXPECT_EQ(refreshs, 1);

    vl::mainwindow::PbBQuitter = true;
    bis().TimerActivite_Timer();
    EXPECT_FALSE(bis().TimerActivite.Enabled());
}

TEST_F(BackgroundTimers, RecordingFormatsAreTriedSixTimesAtMost)
{
    // The recorder control lists a device's formats in the background: set up before the
    // second tick, it is still enumerating then and has them at the third.
    struct Cas {
        const char* nom;
        bool dejaOk;
        int reussiAu; // try that finds the formats, 0 never
        int essais;
        int faux;
        bool erreur;
    };
    const Cas cas[] = {
        {"AlreadyAvailable", true, 0, 0, 0, false},
        {"ThirdTry", false, 3, 3, 2, false},
        {"Never", false, 0, 6, 6, true},
    };
    // The capture device: a WAV file.
    const QString prise = QStringLiteral("C:\\Sons\\Entree.wav");
    ASSERT_TRUE(vl::test::writeSilentSound(prise, 500));
    for (const Cas& c : cas) {
        reset();
        vl::sound::ActiveSoundRecorder1(0).recorder().setSourceFactory(
            vl::audio::wavFileSources(vl::paths::toHost(prise)));
        vl::sound::PbBFormatsEntreeOK = c.dejaOk;
        bis().TimerFormat.setEnabled(true);
        for (int tick = 1; tick <= 10 && bis().TimerFormat.Enabled(); ++tick) {
            if (tick == c.reussiAu - 1)
                vl::sound::InitDirectXIn(0);
            bis().TimerFormat_Timer();
            QCoreApplication::processEvents();
            clock_.advance(4000);
        }
        EXPECT_FALSE(bis().TimerFormat.Enabled()) << c.nom;
        EXPECT_EQ(traced(QStringLiteral("----- Library: Trying to init available input formats")), c.essais)
            << c.nom;
        EXPECT_EQ(traced(QStringLiteral("----- Library: Available input formats: False")), c.faux) << c.nom;
        EXPECT_EQ(traced(QStringLiteral("Err: Unable to init inputs formats after more than 5 tries")),
                  c.erreur ? 1 : 0)
            << c.nom;
        EXPECT_EQ(vl::mainwindow::PbINbEssaisFormatsEntree, c.erreur ? 6 : 0) << c.nom;
        if (c.reussiAu > 0) {
            const vl::ui::ComboBox& qualite = *vl::settings::FrmSetup::instance().ComboInputQuality;
            EXPECT_GT(qualite.ListCount(), 0);
            EXPECT_NE(qualite.List(0), QStringLiteral("Enumerating..."));
        }
    }
}

TEST_F(BackgroundTimers, IncidentBeforeTheMainWindowIsFoldedIntoOnePendingMark)
{
    vl::core::PbBFrmMainCharge = false;
    auto& main = vl::mainwindow::Frm_Main_Evenements::instance();
    main.setCaption(vl::mainwindow::Frm_Main_Evenements::CaptionSansErreur());
    bis().TimerFlash.setEnabled(false);

    bis().CocherCheckIncidents(0);
    EXPECT_EQ(bis().CheckIncidents(0), 0);
    EXPECT_EQ(bis().CheckIncidentsFeuilleNonChargee, 1);
    EXPECT_TRUE(bis().TimerFlash.Enabled());
    EXPECT_TRUE(main.Caption().startsWith(QStringLiteral("Err: Velmora: Library - ")));

    // While quitting an incident changes nothing and its box stays ticked; a second tick
    // of a ticked box raises nothing.
    bis().TimerFlash.setEnabled(false);
    bis().CheckIncidentsFeuilleNonChargee = 0;
    vl::mainwindow::PbBQuitter = true;
    bis().CocherCheckIncidents(1);
    bis().CocherCheckIncidents(1);
    EXPECT_EQ(bis().CheckIncidents(1), 1);
    EXPECT_EQ(bis().CheckIncidentsFeuilleNonChargee, 0);
    EXPECT_FALSE(bis().TimerFlash.Enabled());
    bis().TimerFlash_Timer();
    EXPECT_FALSE(bis().TimerFlash.Enabled());
    vl::mainwindow::PbBQuitter = false;
    main.AcquitterIncident();
    main.setCaption(vl::mainwindow::Frm_Main_Evenements::CaptionSansErreur());
}

TEST_F(BackgroundTimers, FocusReturnsOnceAfterTheMouseUp)
{
    bis().TimerFocus.setEnabled(true);
    bis().TimerFocus_Timer();
    EXPECT_FALSE(bis().TimerFocus.Enabled());
    vl::mainwindow::PbBQuitter = true;
    bis().TimerFocus.setEnabled(true);
    bis().TimerFocus_Timer();
    EXPECT_FALSE(bis().TimerFocus.Enabled());
}

TEST_F(BackgroundTimers, LeavingAnEditedSongWritesItsLogAndQueuesItsNotice)
{
    vl::mainwindow::setAdresseCibleUDP(0, QStringLiteral("10.0.0.5"));
    auto charger = [](const QString& code, const QString& log) {
        vl::sound::SonEnEdition.Code = code;
        vl::sound::SonEnEdition.Categorie = QStringLiteral("CAT01");
        vl::sound::SonEnEdition.FichierLog = log;
        Frm_MainBis_Evenements::instance().LabelCodeMorceau.setCaption(code);
    };
    const QString logA = QStringLiteral("C:\\Velmora\\Logs\\JIN00001.log");
    charger(QStringLiteral("JIN00001"), logA);
    // Song A only played: loading B sends nothing for A.
    charger(QStringLiteral("JIN00002"), QStringLiteral("C:\\Velmora\\Logs\\JIN00002.log"));
    EXPECT_EQ(bis().ListeUDP.ListCount(), 0);

    // A cut in B (a logged edit): loading C writes B's log and queues B's notice.
    bis().ListeLogPointeurs.AddItem(QStringLiteral("Cut: 1000 - 2000 ms: é"));
    charger(QStringLiteral("JIN00003"), QStringLiteral("C:\\Velmora\\Logs\\JIN00003.log"));
    ASSERT_EQ(bis().ListeUDP.ListCount(), 1);
    EXPECT_TRUE(bis().ListeUDP.List(0).endsWith(QStringLiteral("JIN00002")));
    EXPECT_EQ(bis().ListeLogPointeurs.ListCount(), 0);
    EXPECT_EQ(bis().ListeLogPointeurs.Tag(), QStringLiteral("C:\\Velmora\\Logs\\JIN00003.log"));
    EXPECT_EQ(vl::sound::DernierSonEditeur.Code, QStringLiteral("JIN00003"));
    EXPECT_EQ(traced(QStringLiteral("|Sub: Frm_MainBis:LabelCodeMorceau_Change")), 1);

    // The log file is Windows-1252 with CRLF, as iconv reads it back.
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"),
                {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"),
                 QStringLiteral("UTF-8"), hote(QStringLiteral("Logs/JIN00002.log"))});
    ASSERT_TRUE(iconv.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(iconv.readAllStandardOutput()), QStringLiteral("Cut: 1000 - 2000 ms: é\r\n"));
}

TEST_F(BackgroundTimers, SharedQuestionDialogAnswers)
{
    bool fermer = false;
    bis().TaskDialog_ButtonClicked(102, fermer);
    EXPECT_TRUE(fermer);
    EXPECT_EQ(vl::mainwindow::PbLTaskDialogBouton, 102);
    bis().TaskDialog_RadioButtonClicked(7);
    EXPECT_EQ(vl::mainwindow::PbLTaskDialogRadio, 7);
    EXPECT_EQ(vl::mainwindow::PbLTaskDialogRadioExport, 7);
}

} // namespace

namespace {

TEST_F(BackgroundTimers, UnloadSwitchesEveryTimerOffAndLoadStartsThemAsDesigned)
{
    auto& f = Frm_MainBis_Evenements::instance();
    f.Load();
    f.TimerFlash.setEnabled(true);
    f.TimerCart(5).setEnabled(true);
    vl::core::PbLVersionWindows = 10;
    f.Unload();
    vl::core::PbLVersionWindows = 0;
    for (vl::ui::Timer* t : {&f.TimerMain, &f.TimerPtx, &f.TimerConvert, &f.Timer30s, &f.TimerActivite,
                             &f.TimerUDP, &f.TimerFlash, &f.TimerFocus, &f.TimerFormat, &f.TimerCart(5)})
        EXPECT_FALSE(t->isRunning()) << t->Name().toStdString();
    EXPECT_EQ(f.Caption(), QStringLiteral("Blind Main Form"));
    EXPECT_EQ(f.LabelPipeStatus.Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.LabelStreamStatus.Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.TimerUDP.Interval(), 5000);
    EXPECT_EQ(f.TimerActivite.Interval(), 10000);
    EXPECT_EQ(f.TimerCart(7).Interval(), 200);
    EXPECT_EQ(f.TimerFormat.Interval(), 4000);
    EXPECT_TRUE(f.ListeUDP.Sorted());
    EXPECT_TRUE(f.ListeSteps(3).Sorted());
    EXPECT_FALSE(f.ListeSteps(2).Sorted());
}

TEST_F(BackgroundTimers, PicturesAndImageListsOtherWindowsBorrowAreThere)
{
    auto& f = Frm_MainBis_Evenements::instance();
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(f.PictureVuMetre(i).Index(), i);
    EXPECT_THROW(f.PictureVuMetre(4), vl::VbError);
    for (auto* a :
         {&f.PictureButtonStop, &f.PictureButtonPlay, &f.PictureButtonPause, &f.PictureButtonEject}) {
        EXPECT_TRUE(a->exists(4)) << a->Name().toStdString();
        EXPECT_FALSE(a->exists(0)) << a->Name().toStdString();
    }
    EXPECT_EQ(f.ImageDragAndDrop.Name(), QStringLiteral("ImageDragAndDrop"));
    EXPECT_EQ(f.PicturePrint.TypeName(), QStringLiteral("PictureBox"));

    // Pictures are borrowed by index from 1 or by key; a missing one is error 35600.
    vl::ui::ImageList& icones = f.ImageListIcones(0);
    EXPECT_THROW(f.ImageListIcones(1), vl::VbError);
    QPixmap rouge(16, 16);
    rouge.fill(Qt::red);
    QPixmap vert(16, 16);
    vert.fill(Qt::green);
    EXPECT_EQ(icones.Add(rouge, QStringLiteral("Ligne")), 1);
    EXPECT_EQ(icones.Add(vert), 2);
    EXPECT_EQ(icones.Picture(2).toImage().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(icones.Picture(QStringLiteral("LIGNE")).toImage().pixelColor(0, 0), QColor(Qt::red));
    for (int absent : {0, 3})
        EXPECT_THROW(icones.Picture(absent), vl::VbError) << absent;
    EXPECT_THROW(icones.Picture(QStringLiteral("Horloge")), vl::VbError);
    icones.Clear();
    EXPECT_EQ(icones.Count(), 0);
}

} // namespace
