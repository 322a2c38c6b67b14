// The DirectX sound engine on the audio layer's player controls, over the file sink on a
// manual clock: set-up of the outputs, playback, tempo, triggers and the error texts.
#include "core/Globals.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Conversion.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/Frm_Main.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioFixtures.h"
#include "platform/audio/ControlCodes.h"
#include "platform/audio/Sink.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/paths/Paths.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/directx/Lib_Trigger.h"
#include "sound/pointeurs/Lib_Pointeurs.h"
#include "sound/preecoute/Lib_PreEcoute.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vl::sound;
namespace ia = vl::interaction;

namespace {

// A sound card whose driver cannot be opened.
class SinkSansDriver final : public vl::audio::Sink {
public:
    bool manualClock() const override { return true; }
    int32_t open(int, int, vl::audio::RenderFn) override { return vl::audio::code::NoValidDriver; }
    void close() override {}
};

vl::audio::SinkFactory cartes(const QStringList& noms)
{
    return {[](int) { return std::unique_ptr<vl::audio::Sink>(std::make_unique<SinkSansDriver>()); },
            [noms] { return noms; }};
}

class MoteurDirectX : public ::testing::Test {
protected:
    MoteurDirectX()
    {
        script_.onFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
        vl::audio::engine().setSinkFactory(vl::audio::fileSinks(sinks_.path()));
        vl::core::PbSDossierSettings = QStringLiteral("C:\\Velmora\\Settings\\VL3_Library\\");
        ini_ = vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
        QDir().mkpath(QFileInfo(vl::paths::toHost(ini_)).path());
        // The trace keeps its lines in memory, as while the settings load.
        vl::core::PbBFrmSetupEnChargement = true;
        vl::core::ListeLog().clear();
        vl::core::ListeLogTemp().clear();
    }
    ~MoteurDirectX() override
    {
        vl::audio::engine().closeAll();
        vl::audio::engine().setSinkFactory({});
    }

    // The texts of the trace lines written so far, without their stamps.
    static QStringList lignes()
    {
        QStringList t;
        for (const QString& l : vl::core::ListeLogTemp() + vl::core::ListeLog())
            t << l;
        return t;
    }
    static bool contient(const QString& texte)
    {
        const QStringList l = lignes();
        return std::any_of(l.begin(), l.end(), [&](const QString& x) { return x.contains(texte); });
    }
    // Each text appears in this order in the trace.
    static void dansLOrdre(const QStringList& textes)
    {
        const QStringList l = lignes();
        qsizetype i = 0;
        for (const QString& t : textes) {
            while (i < l.size() && !l[i].contains(t))
                ++i;
            ASSERT_LT(i, l.size()) << "missing, or out of order: " << t.toStdString() << "\n"
                                   << l.join(QLatin1Char('\n')).toStdString();
            ++i;
        }
    }
    static void effacerTrace()
    {
        vl::core::ListeLog().clear();
        vl::core::ListeLogTemp().clear();
    }
    // Output 0, the current one, set up as a DirectX output.
    static void sortieCourante()
    {
        PbINoSortie = 0;
        InitDirectXOut(0, QStringLiteral("DirectX_Player_"));
        ASSERT_TRUE(PbDirectXOut[0].Init);
    }
    static double position(int16_t player = 0) { return DirectXPositionPlayer(0, player); }
    static void avancer(int64_t ms)
    {
        vl::audio::engine().advance(0, ms);
        vl::test::audio::settle();
    }

    vl::test::TempRoot root_;
    QTemporaryDir sinks_;
    vl::test::audio::SoundFolder sons_;
    ia::ScriptedInteraction script_;
    ia::ScopedInteraction scopedInteraction_{script_};
    vl::clock::FakeClock clock_;
    vl::clock::ScopedClock scopedClock_{clock_};
    QString ini_;
};

TEST_F(MoteurDirectX, ErrorTextsAreFramedWithTheMethodAndTheCaller)
{
    struct Cas {
        int32_t code;
        bool incident;
        const char* ligne; // nullptr: nothing written
        QChar cadre;
        bool incidentApres;
    };
    const Cas cas[] = {
        {-114, true, "Err: Player is busy |PlaySound |Sub: Lib_DirectX:DirectXOutPlaySound", u'+', true},
        {-20, true,
         "Err: The last operation failed because no sound was loaded |PlaySound |Sub: "
         "Lib_DirectX:DirectXOutPlaySound",
         u'-', false},
        {-95, false, "Err: -95 |PlaySound |Sub: Lib_DirectX:DirectXOutPlaySound", u'-', false},
        {0, true, nullptr, u' ', true},
        {4, true, nullptr, u' ', true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        effacerTrace();
        bool incident = c.incident;
        bool afficher = false;
        AfficherErreurDUVuriri(c.code, 0, 1, QStringLiteral("PlaySound"),
                               QStringLiteral("Lib_DirectX:DirectXOutPlaySound"), incident, afficher);
        EXPECT_EQ(incident, c.incidentApres);
        const QStringList l = lignes();
        if (!c.ligne) {
            EXPECT_TRUE(l.isEmpty());
            continue;
        }
        ASSERT_EQ(l.size(), 3);
        const QString milieu = QString::fromUtf8(c.ligne);
        EXPECT_TRUE(l[1].endsWith(milieu)) << l[1].toStdString();
        EXPECT_TRUE(l[0].endsWith(QString(milieu.size(), c.cadre))) << l[0].toStdString();
        EXPECT_TRUE(l[2].endsWith(QString(milieu.size(), c.cadre)));
    }
    // 146 codes have a text: -1 to -89 and -98 to -154.
    int avecTexte = 0;
    for (int32_t code = -1; code >= -160; --code)
        if (LibErreurDUVuriri(code) != QString::number(code))
            ++avecTexte;
    EXPECT_EQ(avecTexte, 146);
    EXPECT_EQ(LibErreurDUVuriri(-93), QStringLiteral("-93"));
    EXPECT_EQ(LibErreurDUVuriri(-148), QStringLiteral("Invalid BitRate"));

    // Asked to show it: the box (method, colon, empty line, text) comes before the trace.
    effacerTrace();
    vl::mainwindow::Frm_Main::instance().setCaption(QStringLiteral("VL3 Library - Radio"));
    script_.expectMsgBox(QStringLiteral("CloseSound:\r\n\r\nThe recorder is busy"), ia::vbOK,
                         QStringLiteral("VL3 Library - Radio"));
    bool incident = true;
    bool afficher = true;
    AfficherErreurDUVuriri(-64, -1, -1, QStringLiteral("CloseSound"), QStringLiteral("X:Y"), incident,
                           afficher);
    EXPECT_TRUE(script_.allAnswered());
    EXPECT_TRUE(afficher);
    EXPECT_TRUE(contient(QStringLiteral("Err: The recorder is busy |CloseSound |Sub: X:Y")));
}

TEST_F(MoteurDirectX, SetUpListsTheDevicesStartsThePlayersAndKeepsTheCurrentOutputsChoices)
{
    // A device number beyond the list takes the last device.
    vl::core::EcritureIni(ini_, QStringLiteral("DirectX_Player_00"), QStringLiteral("Device"),
                          QStringLiteral("7"));
    vl::core::EcritureIni(ini_, QStringLiteral("DirectX"), QStringLiteral("BufferSize"),
                          QStringLiteral("300"));
    PbNiveauxOut[0].AnalogLeft = PbNiveauxOut[0].AnalogRight = -6;
    sortieCourante();
    auto& setup = vl::settings::FrmSetup::instance();
    EXPECT_EQ(PbLNaturePipeOut[0], kNatureDirectX);
    EXPECT_EQ(PbDirectXOut[0].NbDevices, 1);
    EXPECT_EQ(PbDirectXOut[0].Device, 0);
    EXPECT_FLOAT_EQ(PbSngVersionAmp3dj, 7.0f);
    EXPECT_EQ((*setup.ComboPeripheriqueOut)(0).ListCount(), 1);
    EXPECT_EQ((*setup.ComboPeripheriqueOut)(0).ListIndex(), 0);
    EXPECT_EQ((*setup.SliderAnalogLevelOut)(0).Value(), -6);
    EXPECT_EQ(setup.TexteTailleBuffer->Text(), QStringLiteral("300"));
    EXPECT_DOUBLE_EQ(Amp3dj1(0).BufferLength(), 300.0);
    dansLOrdre({QStringLiteral("File: Amp3dj |ControlVersion: 7"), QStringLiteral("Init DirectX: Out"),
                QStringLiteral("ControlVersion: "), QStringLiteral("EngineVersion: "),
                QStringLiteral("Nb Devices: 1 Selected Device: 0"), QStringLiteral("Device #00: Fichiers"),
                QStringLiteral("Call InitDJSystem: Device: 0"),
                QStringLiteral("InitDJSystem: 4 Selected Device: 0"), QStringLiteral("Device: Fichiers"),
                QStringLiteral("SetPlayerOutputDevice: 0"), QStringLiteral("SetPlayerOutputDevice: 3"),
                QStringLiteral("Analog  Level set to 94"), QStringLiteral("Buffer Length set to 300 ms"),
                QStringLiteral("VuMeter.Create: Ok"), QStringLiteral("VuMeter.Create: Ok"),
                QStringLiteral("VuMeter.Create: Ok"), QStringLiteral("VuMeter.Create: Ok"),
                QString(31, u'=')});

    // Another output takes the current output's device and leaves the page's controls alone.
    effacerTrace();
    PbSngVersionAmp3dj = 5;
    InitDirectXOut(2, QStringLiteral("DirectX_Player_"));
    EXPECT_TRUE(PbDirectXOut[2].Init);
    EXPECT_FLOAT_EQ(PbSngVersionAmp3dj, 5.0f);
    EXPECT_EQ((*setup.ComboPeripheriqueOut)(2).ListCount(), 0);
    EXPECT_FALSE(contient(QStringLiteral("Init DirectX: Out")));
    EXPECT_TRUE(contient(QStringLiteral("SetPlayerOutputDevice: 3")));

    // Setting up an output again stops its players and restarts its sound system.
    const int avant = Amp3dj1(0).NbRedemarrages();
    PbSngVersionAmp3dj = 7;
    InitDirectXOut(0, QStringLiteral("DirectX_Player_"));
    EXPECT_TRUE(PbDirectXOut[0].Init);
    EXPECT_GT(Amp3dj1(0).NbRedemarrages(), avant);
}

TEST_F(MoteurDirectX, WithoutDeviceOrWithADeadOneTheOutputCannotPlay)
{
    // No device at all: the set-up stops before the sound system.
    vl::audio::engine().setSinkFactory(cartes({}));
    PbINoSortie = 0;
    InitDirectXOut(0, QStringLiteral("DirectX_Player_"));
    EXPECT_FALSE(PbDirectXOut[0].Init);
    EXPECT_EQ(PbLNaturePipeOut[0], kNatureAucune);
    EXPECT_FALSE(contient(QStringLiteral("Call InitDJSystem")));

    // A device that cannot be opened: one retry after six seconds, then the incident.
    vl::audio::engine().setSinkFactory(cartes({QStringLiteral("Carte HS")}));
    effacerTrace();
    const int64_t debut = vl::core::GetTickCount64();
    InitDirectXOut(0, QStringLiteral("DirectX_Player_"));
    EXPECT_GE(vl::core::GetTickCount64() - debut, 6000);
    EXPECT_FALSE(PbDirectXOut[0].Init);
    EXPECT_EQ(PbLNaturePipeOut[0], kNatureDirectX);
    EXPECT_TRUE(PbBDeviceIndisponible[0]);
    dansLOrdre({QStringLiteral("Call InitDJSystem: Device: 0"),
                QStringLiteral("Err: Init Sound Card |New try in few seconds: Selected Device: 0 |Carte HS"),
                QStringLiteral("Err: Init Sound Card |New try Now"),
                QStringLiteral("Call InitDJSystem: Device: 0"),
                QStringLiteral("Err: Init Sound Card: Selected Device: 0 |Carte HS"),
                QStringLiteral("Err: The sound card chosen as the output device doesn't have a valid driver "
                               "|InitDJSystem |Sub: Lib_DirectX:InitDirectXOut"),
                QString(31, u'=')});
    // The device stays marked for the run: the next set-up only says so.
    effacerTrace();
    InitDirectXOut(0, QStringLiteral("DirectX_Player_"));
    EXPECT_TRUE(contient(QStringLiteral("Device 0 unavailable")));
    EXPECT_FALSE(contient(QStringLiteral("Call InitDJSystem")));
    // Nothing loads on it.
    script_.expectMsgBox(QString(), ia::vbOK);
    const QString son = sons_.wav(QStringLiteral("a.wav"), 48000, 2, 16, 1);
    EXPECT_FALSE(DirectXOutLoadSound(0, 0, son, 0, 0, 0, 0));
}

TEST_F(MoteurDirectX, LoadPlayPauseAndStopFollowTheirPositions)
{
    sortieCourante();
    const QString son = sons_.wav(QStringLiteral("deux.wav"), 48000, 2, 16, 2);
    ASSERT_TRUE(DirectXOutLoadSound(0, 0, son, 0, 0, 0, 0));
    EXPECT_EQ(PbPipeOut[0].FileName[0], son);
    EXPECT_TRUE(contient(QStringLiteral("Sound loaded: ") + son));
    int32_t debut = 0;
    int32_t fin = 0;
    ASSERT_TRUE(DirectXOutPlaySound(0, 0, debut, fin));
    avancer(500);
    EXPECT_EQ(DirectXStatutPlayer(0, 0), kPlayerLecture);
    EXPECT_NEAR(position(), 500, 1);
    ASSERT_TRUE(DirectXOutPause(0, 0, true));
    avancer(300);
    EXPECT_EQ(DirectXStatutPlayer(0, 0), kPlayerPause);
    EXPECT_NEAR(position(), 500, 1);
    ASSERT_TRUE(DirectXOutPause(0, 0, false));
    avancer(250);
    EXPECT_NEAR(position(), 750, 1);

    // A stop with a fade leaves the sound to fade; without, it is closed at once.
    ASSERT_TRUE(DirectXOutStopSound(0, 0, 200, QStringLiteral("Test:Stop")));
    EXPECT_TRUE(PbPipeOut[0].ClosePending[0]);
    EXPECT_TRUE(Amp3dj1(0).SonCharge(0));
    EXPECT_TRUE(DirectXOutCloseSound(0, 0, QStringLiteral("Test:Close")));
    EXPECT_FALSE(PbPipeOut[0].ClosePending[0]);
    EXPECT_TRUE(PbPipeOut[0].FileName[0].isEmpty());
    ASSERT_TRUE(DirectXOutLoadSound(0, 0, son, 1500, 0, 0, 0));
    EXPECT_TRUE(contient(QStringLiteral("SeekSound: FadeInPosition: 1500 ms")));
    EXPECT_NEAR(position(), 1500, 1);
    ASSERT_TRUE(DirectXOutStopSound(0, 0, 0, QStringLiteral("Test:Stop")));
    EXPECT_FALSE(Amp3dj1(0).SonCharge(0));
    EXPECT_TRUE(contient(QStringLiteral("StopSound |Sub: Test:Stop>Lib_DirectX:DirectXOutStopSound")));
    EXPECT_TRUE(contient(QStringLiteral("Close Sound |Sub: Lib_DirectX:DirectXOutStopSound")));
    // Nothing left to stop: a silent False.
    effacerTrace();
    EXPECT_FALSE(DirectXOutStopSound(0, 0, 0, QStringLiteral("Test:Stop")));
    EXPECT_FALSE(contient(QStringLiteral("Err:")));
    // Nothing to pause: a silent False too.
    EXPECT_FALSE(DirectXOutPause(0, 0, true));
    EXPECT_FALSE(contient(QStringLiteral("Err:")));
}

TEST_F(MoteurDirectX, RangesAndBadInput)
{
    sortieCourante();
    const QString son = sons_.wav(QStringLiteral("deux.wav"), 48000, 2, 16, 2);
    ASSERT_TRUE(DirectXOutLoadSound(0, 0, son, 0, 0, 0, 0));
    // An end before the start plays to the end of the sound.
    int32_t debut = 1500;
    int32_t fin = 1000;
    ASSERT_TRUE(DirectXOutPlaySound(0, 0, debut, fin));
    EXPECT_EQ(fin, 2000);
    EXPECT_TRUE(contient(QStringLiteral("DirectXPlaySound: New EndPos: 2000 ms")));
    avancer(100);
    EXPECT_NEAR(position(), 1600, 1);
    // A start beyond the sound: the user is told.
    script_.expectMsgBox(QStringLiteral("La position de début d'écoute est au-delà de la durée du son\r\n\r\n"
                                        "Veuillez vérifier la durée du son."),
                         ia::vbOK);
    debut = 5000;
    fin = 6000;
    EXPECT_FALSE(DirectXOutPlaySound(0, 0, debut, fin));
    EXPECT_TRUE(script_.allAnswered());

    struct Cas {
        const char* nom;
        QString fichier;
        bool quitter;
        const char* message; // nullptr: none, and nothing traced
    };
    // A file of the system's own paths, that the existence test of the message looks at.
    const QString texte = QStringLiteral("C:\\Sons\\texte.wav");
    {
        QDir().mkpath(QFileInfo(vl::paths::toHost(texte)).path());
        QFile f(vl::paths::toHost(texte));
        f.open(QIODevice::WriteOnly);
        f.write("not a sound at all, only words");
    }
    // An empty file counts as missing.
    const QString vide = QStringLiteral("C:\\Sons\\vide.wav");
    QFile(vl::paths::toHost(vide)).open(QIODevice::WriteOnly);
    const Cas cas[] = {
        {"blank name", QStringLiteral("  "), false, nullptr},
        {"while quitting", son, true, nullptr},
        {"missing file", sons_.path(QStringLiteral("parti.wav")), false, "Fichier son non trouvé:\r\n\r\n"},
        {"not a sound", texte, false, "Fichier son non valide:\r\n\r\n"},
        {"empty file", vide, false, "Fichier son non trouvé:\r\n\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        effacerTrace();
        vl::core::PbBFermetureEnCours = c.quitter;
        if (c.message)
            script_.expectMsgBox(QString::fromUtf8(c.message) + c.fichier, ia::vbOK);
        EXPECT_FALSE(DirectXOutLoadSound(0, 1, c.fichier, 0, 0, 0, 0));
        vl::core::PbBFermetureEnCours = false;
        EXPECT_TRUE(script_.allAnswered());
        if (!c.message) {
            EXPECT_TRUE(lignes().isEmpty());
        }
    }

    // A file that vanished after its load still plays: the player holds it open.
    const QString parti = sons_.wav(QStringLiteral("parti2.wav"), 48000, 2, 16, 1);
    ASSERT_TRUE(DirectXOutLoadSound(0, 2, parti, 0, 0, 0, 0));
    QFile::remove(parti);
    debut = 0;
    fin = 0;
    EXPECT_TRUE(DirectXOutPlaySound(0, 2, debut, fin));
    avancer(200);
    EXPECT_NEAR(position(2), 200, 1);
}

TEST_F(MoteurDirectX, ATempoKeepsForLaterLoadsAndTheStartIsHeardAtItsSample)
{
    sortieCourante();
    const QString son = sons_.wav(QStringLiteral("long.wav"), 48000, 2, 16, 12);
    ASSERT_TRUE(DirectXOutPitch(0, 0, 5, QStringLiteral("Test:Tempo")));
    EXPECT_FLOAT_EQ(PbRatioVitesse, 1.05f);
    EXPECT_TRUE(
        contient(QStringLiteral("Pitch change to 1.05 |Previous value: 0 |Delta Speed: 5 |Sub: Test:Tempo")));
    ASSERT_TRUE(DirectXOutLoadSound(0, 0, son, 10500, 0, 0, 0));
    EXPECT_TRUE(contient(QStringLiteral("SeekSound: FadeInPosition: 10000 ms")));
    // Positions are in the sound's own time: the sound starts at its 10 500 ms point.
    EXPECT_NEAR(position(), 10500, 1);

    // The same tempo again, and one out of range: logged, nothing changes, both True.
    effacerTrace();
    EXPECT_TRUE(DirectXOutPitch(0, 0, 5, QStringLiteral("Test:Tempo")));
    EXPECT_TRUE(contient(QStringLiteral("Pitch stay at 1.05 |Sub: Test:Tempo")));
    EXPECT_TRUE(DirectXOutPitch(0, 0, 95, QStringLiteral("Test:Tempo")));
    EXPECT_TRUE(contient(QStringLiteral("Pitch out of the available range: 95 |Sub: Test:Tempo")));
    EXPECT_FLOAT_EQ(PbPitchActuel, 5.0f);
    // Two changes within 500 ms: both applied, only the first logged.
    effacerTrace();
    clock_.advance(1000);
    EXPECT_TRUE(DirectXOutPitch(0, 0, -3, QStringLiteral("Test:Tempo")));
    EXPECT_TRUE(DirectXOutPitch(0, 0, 0, QStringLiteral("Test:Tempo")));
    EXPECT_FLOAT_EQ(PbRatioVitesse, 1.0f);
    EXPECT_EQ(lignes().filter(QStringLiteral("Pitch change to")).size(), 1);
    // While quitting nothing changes.
    vl::core::PbBFermetureEnCours = true;
    EXPECT_FALSE(DirectXOutPitch(0, 0, 4, QStringLiteral("Test:Tempo")));
    vl::core::PbBFermetureEnCours = false;
}

TEST_F(MoteurDirectX, TriggersArePlacedKeptAndFireOnTheirSample)
{
    sortieCourante();
    struct Cas {
        int16_t kind;
        int32_t position;
        int32_t place; // 0: nothing placed
        const char* ligne;
    };
    const Cas cas[] = {
        {1, 200, 428, "TRIGGER_START_NEXT too close: Change from 200 ms to: 428 ms"},
        {1, 10, 10, "Add: TRIGGER_START_NEXT: 10 ms |"},
        {2, 200, 200, "Add: TRIGGER_FADE_OUT: 200/150 ms |"},
        {5, 300, 428,
         "TRIGGER_START_NEXT_WITH_FADE_IN_ON_SAME_SOUND too close: Change from 300 ms to: 428 ms"},
        {0, 0, 0, nullptr},
        {0, -20, 0, nullptr},
    };
    const QString son = sons_.wav(QStringLiteral("deux.wav"), 48000, 2, 16, 2);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.kind * 1000 + c.position);
        ASSERT_TRUE(DirectXOutLoadSound(0, 0, son, 0, 0, 0, 0));
        // A trigger of the kind placed before is taken off by the new one.
        TriggerAdd(0, 0, c.kind, 900, 0, true);
        ASSERT_TRUE(PbBTriggerActif[0][0][static_cast<size_t>(c.kind)]);
        effacerTrace();
        TriggerAdd(0, 0, c.kind, c.position, 150, true);
        EXPECT_EQ(PbBTriggerActif[0][0][static_cast<size_t>(c.kind)], c.place > 0);
        EXPECT_EQ(PbLTriggerPos[0][0][static_cast<size_t>(c.kind)], c.place);
        if (c.ligne) {
            EXPECT_TRUE(contient(QString::fromUtf8(c.ligne))) << lignes().join(u'\n').toStdString();
        } else {
            EXPECT_TRUE(lignes().isEmpty());
        }
    }

    // A kept trigger fires within one sink period of its sample, and a tempo change places
    // it again 20 ms earlier without forgetting where it was.
    ASSERT_TRUE(DirectXOutLoadSound(0, 0, son, 0, 0, 0, 0));
    TriggerAdd(0, 0, 4, 1000, 0, true);
    double atteint = -1;
    const auto lien =
        QObject::connect(&Amp3dj1(0), &Amp3dj::TriggerReached, [&](int16_t, int16_t, int32_t k) {
            if (k == 4)
                atteint = position();
        });
    int32_t debut = 0;
    int32_t fin = 0;
    ASSERT_TRUE(DirectXOutPlaySound(0, 0, debut, fin));
    for (int i = 0; i < 150 && atteint < 0; ++i)
        avancer(10);
    QObject::disconnect(lien);
    EXPECT_GE(atteint, 1000) << lignes().join(u'\n').toStdString() << position();
    EXPECT_LE(atteint, 1020);

    TriggerRemove(0, 0, 4, 4, false, QStringLiteral("Test:Remove"));
    EXPECT_FALSE(PbBTriggerActif[0][0][4]);
    EXPECT_EQ(PbLTriggerPos[0][0][4], 1000);
    effacerTrace();
    ASSERT_TRUE(DirectXOutPitch(0, 0, 2, QStringLiteral("Test:Tempo")));
    EXPECT_TRUE(PbBTriggerActif[0][0][4]);
    EXPECT_EQ(PbLTriggerPos[0][0][4], 1000);
    EXPECT_TRUE(contient(QStringLiteral("Add: TRIGGER_SEND_ON: 980 ms |")));
    // Cleared positions place nothing after a tempo change.
    TriggerRemove(0, 0, 0, 8, true, QStringLiteral("Test:Remove"));
    effacerTrace();
    ASSERT_TRUE(DirectXOutPitch(0, 0, 0, QStringLiteral("Test:Tempo")));
    EXPECT_TRUE(lignes().filter(QStringLiteral("Add: ")).isEmpty());
    // A PCX output only keeps them, whatever the store flag says.
    PbLNaturePipeOut[1] = kNaturePCX;
    TriggerAdd(1, 0, 2, 5000, 300, false);
    EXPECT_TRUE(PbBTriggerActif[1][0][2]);
    EXPECT_EQ(PbLTriggerPos[1][0][2], 5000);
    EXPECT_EQ(PbLTriggerDuree[1][0][2], 300);
    TriggerRemove(1, 0, 2, 2, false, QStringLiteral("Test:Remove"));
    EXPECT_FALSE(PbBTriggerActif[1][0][2]);
    EXPECT_EQ(PbLTriggerPos[1][0][2], 0);
    EXPECT_EQ(PbLTriggerDuree[1][0][2], 300);
}

TEST_F(MoteurDirectX, StartUpSetsUpTheConversionAndCartridgeOutputs)
{
    struct Cas {
        int32_t natureSortie0;
        bool conversion;
    };
    // The settings page has set the current output up before: its device list is known.
    for (const Cas c : {Cas{kNatureDirectX, true}, Cas{kNatureAucune, false}}) {
        SCOPED_TRACE(c.natureSortie0);
        resetSortiesSon();
        sortieCourante();
        PbLNaturePipeOut[0] = c.natureSortie0;
        PbINoSortie = 4;
        PbINoSortieCartA = 0;
        InitGeneralPointeurs();
        EXPECT_EQ(PbINoSortie, 0);
        EXPECT_EQ(PbINoPlayer, 0);
        EXPECT_EQ(PbINoTrancheConvert, 1);
        EXPECT_EQ(PbINoSortieCartA, 2);
        EXPECT_EQ(PbINoSortieCartB, 3);
        EXPECT_EQ(PbDirectXOut[1].Init, c.conversion);
        EXPECT_TRUE(PbDirectXOut[2].Init);
        EXPECT_TRUE(PbDirectXOut[3].Init);
    }
}

} // namespace

namespace {

class DureesSons : public MoteurDirectX {
protected:
    // A file of `octets` bytes at a path of the system.
    static QString fichier(const QString& logique, int64_t octets)
    {
        const QString hote = vl::paths::toHost(logique);
        QDir().mkpath(QFileInfo(hote).path());
        QFile f(hote);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.resize(octets));
        return logique;
    }
    // A WAV of `secondes` written by sox at a path of the system.
    QString wav(const QString& logique, double secondes)
    {
        const QString hote = vl::paths::toHost(logique);
        QDir().mkpath(QFileInfo(hote).path());
        QFile::remove(hote);
        EXPECT_TRUE(
            QFile::copy(sons_.wav(QStringLiteral("m%1.wav").arg(++n_), 48000, 2, 16, secondes), hote));
        return logique;
    }
    int n_ = 0;
};

TEST_F(DureesSons, HouseFilesByTheirSizeOthersByThePlayer)
{
    struct Cas {
        const char* nom;
        const char* chemin;
        int64_t octets;
        bool forcer;
        int32_t duree;
        int32_t frequence;
    };
    // No output is set up: only the size can measure.
    const Cas cas[] = {
        {"halves to even", "C:\\Sons\\JIN00001.s48", 8000016, false, 250000, 48000},
        {"two more frames", "C:\\Sons\\JIN00002.S48", 8000048, false, 250002, 48000},
        {"an advertisement is not measured by size", "C:\\Sons\\PUB00001.s48", 8000016, false, 0, 0},
        {"lower-case pub is a song", "C:\\Sons\\pub00001.s48", 3200, false, 100, 48000},
        {"forced to the player", "C:\\Sons\\JIN00003.s48", 3200, true, 0, 0},
        {"empty file", "C:\\Sons\\JIN00004.s48", 0, false, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString f = fichier(QString::fromUtf8(c.chemin), c.octets);
        int32_t frequence = -1;
        EXPECT_EQ(VerificationDureeSon(f, frequence, c.forcer), c.duree);
        EXPECT_EQ(frequence, c.frequence);
    }
    // A WAV is measured by the player from its header, without loading it.
    sortieCourante();
    effacerTrace();
    const QString w = wav(QStringLiteral("C:\\Sons\\Jingle.wav"), 1.5);
    int32_t frequence = -1;
    EXPECT_EQ(VerificationDureeSon(w, frequence, false), 1500);
    EXPECT_EQ(frequence, 0);
    EXPECT_FALSE(contient(QStringLiteral("---> Load sound file")));
}

TEST_F(DureesSons, TheLastAnswerServesTheSameUnchangedFileForOneSecond)
{
    sortieCourante();
    // The oldest control has no file-duration call: every measurement loads the file.
    PbSngVersionAmp3dj = 3;
    const QString w = wav(QStringLiteral("C:\\Sons\\Jingle.wav"), 1);
    auto mesurer = [&](const QString& chemin) {
        int32_t frequence = -1;
        return VerificationDureeSon(chemin, frequence, false);
    };
    auto chargements = [] { return lignes().filter(QStringLiteral("---> Load sound file")).size(); };
    effacerTrace();
    EXPECT_EQ(mesurer(w), 1000);
    EXPECT_EQ(chargements(), 1);
    EXPECT_FALSE(Amp3dj1(0).SonCharge(0));
    clock_.advance(999);
    EXPECT_EQ(mesurer(w), 1000);
    EXPECT_EQ(chargements(), 1);
    clock_.advance(1);
    EXPECT_EQ(mesurer(w), 1000);
    EXPECT_EQ(chargements(), 2);
    // Another spelling of the path is measured again.
    EXPECT_EQ(mesurer(QStringLiteral("C:\\SONS\\Jingle.wav")), 1000);
    EXPECT_EQ(chargements(), 3);
    // The file cut within the second: a new file, measured again.
    EXPECT_EQ(mesurer(w), 1000);
    wav(w, 0.5);
    EXPECT_EQ(mesurer(w), 500);
    // A vanished file is unknown.
    QFile::remove(vl::paths::toHost(w));
    EXPECT_EQ(mesurer(w), 0);
}

} // namespace

#include "core/forms/Frm_MainBis.h"
#include "platform/ui/Keys.h"
#include "sound/preecoute/FrmPlayer.h"

namespace {

TEST_F(MoteurDirectX, ThePlayerWindowPlaysPausesStopsAndPlaysFromTheClickedPoint)
{
    sortieCourante();
    const QString son = sons_.wav(QStringLiteral("preecoute.wav"), 48000, 2, 16, 4);
    auto& bis = vl::mainwindow::Frm_MainBis::instance();
    bis.LabelFichierSonPreEcoute.setCaption(son);
    PbLDureePreEcoute = 4000;
    AfficherFrmPlayer(true);
    FrmPlayer& f = FrmPlayer::instance();
    ASSERT_TRUE(f.IsLoaded());
    EXPECT_TRUE(PbBFrmPlayerOuvert);
    EXPECT_EQ(f.ShapeProgressBarIn.Width(), 0);
    EXPECT_EQ(f.ImagePreEcoute(1).ToolTipText(), QStringLiteral("Pause"));

    f.ImagePreEcoute_Click(0);
    avancer(1000);
    EXPECT_EQ(DirectXStatutPlayer(0, 0), kPlayerLecture);
    EXPECT_EQ(f.ImagePreEcoute(0).Tag(), QStringLiteral("ON"));
    f.ImagePreEcoute_Click(1);
    EXPECT_EQ(DirectXStatutPlayer(0, 0), kPlayerPause);
    EXPECT_EQ(f.ImagePreEcoute(1).Tag(), QStringLiteral("ON"));
    f.ImagePreEcoute_Click(1);
    EXPECT_EQ(DirectXStatutPlayer(0, 0), kPlayerLecture);
    f.ImagePreEcoute_Click(2);
    EXPECT_FALSE(Amp3dj1(0).SonCharge(0));
    EXPECT_TRUE(f.ImagePreEcoute(0).Tag().isEmpty());

    // A click on the bar three quarters along plays from there; one beside it does nothing.
    const double gauche = f.ShapeProgressBarOut.Left();
    const double largeur = f.ShapeProgressBarOut.Width();
    const double milieu = f.ShapeProgressBarOut.Top() + f.ShapeProgressBarOut.Height() / 2;
    bis.LabelCodeMorceauPreEcoute.setCaption(QStringLiteral("JIN00001"));
    f.PicturePreEcoute_MouseDown(0, vl::ui::vbLeftButton, 0, gauche + largeur * 0.75, milieu);
    EXPECT_NEAR(position(), 3000, 1);
    EXPECT_EQ(DirectXStatutPlayer(0, 0), kPlayerLecture);
    f.PicturePreEcoute_MouseDown(0, vl::ui::vbLeftButton, 0, gauche + largeur * 0.25, milieu - 1000);
    f.PicturePreEcoute_MouseDown(0, vl::ui::vbRightButton, 0, gauche + largeur * 0.25, milieu);
    EXPECT_NEAR(position(), 3000, 1);
    // The progress bar follows the play.
    BarresPreEcoute.LargeurIn = largeur / 2;
    AfficherProgressionPreEcoute();
    EXPECT_NEAR(f.ShapeProgressBarIn.Width(), largeur / 2, 15);
    // With no sound selected a click only stops.
    bis.LabelCodeMorceauPreEcoute.setCaption(QString());
    f.PicturePreEcoute_MouseDown(0, vl::ui::vbLeftButton, 0, gauche, milieu);
    EXPECT_FALSE(Amp3dj1(0).SonCharge(0));

    // Closed with its own close box: the choice is stored and the menu unchecked.
    f.Unload(vl::ui::vbFormControlMenu);
    EXPECT_FALSE(PbBFrmPlayerOuvert);
    EXPECT_EQ(
        vl::core::LectureIni(ini_, QStringLiteral("FrmPlayer"), QStringLiteral("Actif"), QStringLiteral("1")),
        QStringLiteral("0"));
}

} // namespace

#include <QCoreApplication>

namespace {

TEST_F(MoteurDirectX, TheRecordingInputListsItsDevicesThenItsFormatsOnceEnumerated)
{
    const QString prise = QStringLiteral("C:\\Sons\\Entree.wav");
    const QString hote = vl::paths::toHost(prise);
    QDir().mkpath(QFileInfo(hote).path());
    ASSERT_TRUE(QFile::copy(sons_.wav(QStringLiteral("entree.wav"), 44100, 2, 16, 0.5), hote));
    auto& setup = vl::settings::FrmSetup::instance();
    struct Cas {
        int16_t stocke;
        int16_t choisi;
    };
    for (const Cas c : {Cas{7, 0}, Cas{-1, 0}}) {
        SCOPED_TRACE(c.stocke);
        resetLibDirectX();
        PbLNatureIn = kNatureAucune;
        ActiveSoundRecorder1(0).recorder().setSourceFactory(vl::audio::wavFileSources(hote));
        vl::settings::PbTDirectXRecorder.Device = c.stocke;
        effacerTrace();
        InitDirectXIn(0);
        EXPECT_FLOAT_EQ(PbSngVersionRecorder, 7.0f);
        EXPECT_EQ(PbLNatureIn, kNatureDirectX);
        EXPECT_EQ((*setup.ComboPeripheriqueIn)(0).ListCount(), 1);
        EXPECT_EQ((*setup.ComboPeripheriqueIn)(0).ListIndex(), c.choisi);
        EXPECT_FALSE((*setup.CommandReInitPipeIn)(0).Enabled());
        dansLOrdre({QStringLiteral("File: ActiveSoundRecorder |ControlVersion: 7"),
                    QStringLiteral("Init DirectX: In"), QStringLiteral("ControlVersion: "),
                    QStringLiteral("EngineVersion: "), QString(31, u'=')});
    }

    // While the control enumerates, the list says so and the stored index goes back to 0;
    // once the formats are known, the stored text selects its format again.
    vl::settings::PbTDirectXRecorder.Quality = 3;
    vl::settings::PbTDirectXRecorder.LibQuality.clear();
    DirectXUpdateInputFormats(0);
    EXPECT_FALSE(PbBFormatsEntreeOK);
    EXPECT_EQ(setup.ComboInputQuality->Text(), QStringLiteral("Enumerating..."));
    EXPECT_EQ(vl::settings::PbTDirectXRecorder.Quality, 0);
    QCoreApplication::processEvents();
    DirectXUpdateInputFormats(0);
    EXPECT_TRUE(PbBFormatsEntreeOK);
    ASSERT_EQ(setup.ComboInputQuality->ListCount(), 1);
    EXPECT_EQ(setup.ComboInputQuality->ListIndex(), 0);
}

} // namespace

namespace {

TEST_F(MoteurDirectX, TheAudioPageHandsItsChoicesToTheEngine)
{
    auto& setup = vl::settings::FrmSetup::instance();
    PbINoSortie = 0;
    // The page's handlers work once it has loaded.
    vl::core::PbBFrmSetupEnChargement = false;
    vl::core::PbBFrmSetupCharge = true;
    // Choosing DirectX for the output sets it up.
    (*setup.ComboNatureTrancheOut)(0).setListIndex(1);
    EXPECT_TRUE(PbDirectXOut[0].Init);
    // Moving the analog slider stores the level and applies it.
    effacerTrace();
    (*setup.SliderAnalogLevelOut)(0).setValue(-12);
    (*setup.SliderAnalogLevelOut)(0).Scroll();
    EXPECT_FLOAT_EQ(PbNiveauxOut[0].AnalogLeft, -12.0f);
    EXPECT_FLOAT_EQ(PbNiveauxOut[0].AnalogRight, -12.0f);
    EXPECT_TRUE(contient(QStringLiteral("Analog  Level set to 88")));
    // Picking the device stores it without a new set-up.
    PbDirectXOut[0].Device = 5;
    (*setup.ComboPeripheriqueOut)(0).setListIndex(-1);
    (*setup.ComboPeripheriqueOut)(0).setListIndex(0);
    EXPECT_EQ(PbDirectXOut[0].Device, 0);

    // Choosing DirectX for the input starts the recorder and the format timer.
    const QString hote = sons_.wav(QStringLiteral("entree.wav"), 48000, 2, 16, 0.5);
    ActiveSoundRecorder1(0).recorder().setSourceFactory(vl::audio::wavFileSources(hote));
    (*setup.ComboNatureTrancheIn)(0).setListIndex(1);
    EXPECT_EQ(PbLNatureIn, kNatureDirectX);
    EXPECT_TRUE(vl::mainwindow::Frm_MainBis::instance().TimerFormat.Enabled());
    EXPECT_EQ(setup.ComboInputQuality->Text(), QStringLiteral("Enumerating..."));
    vl::mainwindow::Frm_MainBis::instance().TimerFormat.setEnabled(false);
}

} // namespace

#include <QImage>

namespace {

// The output's VU meters show its players' levels in the background form's picture box.
TEST_F(MoteurDirectX, TheVuMetersOfAnOutputShowItsPlayersLevels)
{
    sortieCourante();
    auto& image = vl::mainwindow::Frm_MainBis::instance().PictureVuMetre(0);
    image.Move(0, 0, 1200, 900);
    auto barre = [&](int b) {
        const QImage i = image.widget()->grab().toImage();
        const int pas = i.width() / 8;
        // The bar's lowest pixel: the background colour when the bar is empty.
        return i.pixelColor(b * pas + pas / 2, i.height() - 2);
    };
    const QColor fond = barre(0);
    const QString son = sons_.wav(QStringLiteral("fort.wav"), 48000, 2, 16, 2, 1000, 0.5);
    ASSERT_TRUE(DirectXOutLoadSound(0, 1, son, 0, 0, 0, 0));
    int32_t debut = 0;
    int32_t fin = 0;
    ASSERT_TRUE(DirectXOutPlaySound(0, 1, debut, fin));
    avancer(300);
    // Player 1's two bars rise; player 0's stay empty.
    EXPECT_NE(barre(2), fond);
    EXPECT_NE(barre(3), fond);
    EXPECT_EQ(barre(0), fond);
    const QString dossier = qEnvironmentVariable("VL_SOUND_SHOTS");
    if (!dossier.isEmpty()) {
        EXPECT_TRUE(image.widget()->grab().save(dossier + QStringLiteral("/s19-vumeters.png")));
    }
}

} // namespace

namespace {

// A recorder that offers two devices: the first with two lines and a format list that
// repeats itself, the second with neither lines nor formats.
vl::audio::SourceFactory deuxMicros()
{
    vl::audio::SourceFactory f = vl::audio::nullSources();
    f.deviceNames = [] { return QStringList{QStringLiteral("Micro A"), QStringLiteral("Micro B")}; };
    f.formats = [](int device) {
        if (device != 0)
            return QList<vl::audio::CaptureFormat>{};
        // The second is the first again; "8000 Hz, 16 bits, Stereo" is part of the first's text.
        return QList<vl::audio::CaptureFormat>{{48000, 2}, {48000, 2}, {8000, 2}, {44100, 1}};
    };
    f.channels = [](int device) {
        return device == 0 ? QStringList{QStringLiteral("Micro"), QStringLiteral("Ligne")} : QStringList{};
    };
    return f;
}

class EntreeDirectX : public MoteurDirectX {
protected:
    EntreeDirectX()
    {
        // The page's handlers work once it has loaded.
        vl::core::PbBFrmSetupEnChargement = false;
        vl::core::PbBFrmSetupCharge = true;
        // An incident is written at once, to the day file of the log folder.
        vl::core::PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Logs\\");
        QDir().mkpath(vl::paths::toHost(vl::core::PbTBase[0].DossierLogHisto));
        ActiveSoundRecorder1(0).recorder().setSourceFactory(deuxMicros());
    }
    ~EntreeDirectX() override { vl::mainwindow::Frm_MainBis::instance().TimerFormat.setEnabled(false); }

    static vl::settings::FrmSetup& setup() { return vl::settings::FrmSetup::instance(); }
    static vl::ui::ComboBox& canaux() { return (*setup().ComboCanalIn)(0); }
    static QStringList elements(const vl::ui::ComboBox& c)
    {
        QStringList l;
        for (int i = 0; i < c.ListCount(); ++i)
            l << c.List(i);
        return l;
    }
};

TEST_F(EntreeDirectX, ChoosingTheDeviceListsItsChannelsAndAppliesTheStoredOne)
{
    // Stored channel -> the channel selected and the one the recorder records from.
    struct Cas {
        int16_t stocke;
        int16_t choisi;
        const char* trace;
    };
    for (const Cas c : {Cas{1, 1, ":E"}, Cas{5, 0, ":A"}, Cas{-1, 0, ":A"}}) {
        SCOPED_TRACE(c.stocke);
        (*setup().ComboNatureTrancheIn)(0).setListIndex(0);
        vl::settings::PbTDirectXRecorder.Device = 0;
        vl::settings::PbTDirectXRecorder.Channel = c.stocke;
        effacerTrace();
        (*setup().ComboNatureTrancheIn)(0).setListIndex(1);
        EXPECT_TRUE(canaux().Enabled());
        EXPECT_EQ(elements(canaux()), (QStringList{QStringLiteral("Micro"), QStringLiteral("Ligne")}));
        EXPECT_EQ(canaux().ListIndex(), c.choisi);
        EXPECT_EQ(vl::settings::PbTDirectXRecorder.Channel, c.choisi);
        EXPECT_EQ(ActiveSoundRecorder1(0).InputChannelDefault(0), c.choisi);
        EXPECT_TRUE(
            contient(QStringLiteral(">>>>>NoChannel In Set to %1 |Sub:FrmSetup:ComboPeripheriqueIn_Click:A>"
                                    "FrmSetup:DirectXUpdateInputCombos%2")
                         .arg(c.choisi)
                         .arg(QLatin1String(c.trace))));
        // The format list comes last, while the recorder still enumerates.
        EXPECT_EQ(setup().ComboInputQuality->Text(), QStringLiteral("Enumerating..."));
    }

    // The user's choice of a channel is stored and applied; the selection the refresh makes
    // in the list it rebuilds is not taken for a second choice.
    effacerTrace();
    canaux().setListIndex(1);
    EXPECT_EQ(vl::settings::PbTDirectXRecorder.Channel, 1);
    EXPECT_EQ(ActiveSoundRecorder1(0).InputChannelDefault(0), 1);
    dansLOrdre({QStringLiteral(">>>>>NoChannel In Set to 1 |Sub:FrmSetup:ComboCanalIn_Click:D"),
                QStringLiteral(">>>>>NoChannel In Set to 1 |Sub:FrmSetup:ComboCanalIn_Click:F: InProcess"),
                QStringLiteral(">>>>>NoChannel In Set to 1 |Sub:FrmSetup:ComboCanalIn_Click>"
                               "FrmSetup:DirectXUpdateInputCombos:E")});

    // A device without lines leaves the list empty and the stored channel at -1.
    (*setup().ComboPeripheriqueIn)(0).setListIndex(1);
    EXPECT_EQ(vl::settings::PbTDirectXRecorder.Device, 1);
    EXPECT_EQ(canaux().ListCount(), 0);
    EXPECT_EQ(vl::settings::PbTDirectXRecorder.Channel, -1);
    EXPECT_TRUE(contient(QStringLiteral("FrmSetup:DirectXUpdateInputCombos:B")));
    EXPECT_EQ(setup().ComboInputQuality->Text(), QStringLiteral("Enumerating..."));

    // Any other kind of input has no channels.
    (*setup().ComboNatureTrancheIn)(0).setListIndex(0);
    EXPECT_FALSE(canaux().Enabled());
    EXPECT_EQ(canaux().ListCount(), 0);
}

TEST_F(EntreeDirectX, AFormatTextAlreadyListedOrPartOfOneIsListedOnce)
{
    vl::settings::PbTDirectXRecorder.Device = 0;
    vl::settings::PbTDirectXRecorder.LibQuality = QStringLiteral("44100 Hz, 16 bits, Mono");
    (*setup().ComboNatureTrancheIn)(0).setListIndex(1);
    QCoreApplication::processEvents();
    DirectXUpdateInputFormats(0);
    EXPECT_TRUE(PbBFormatsEntreeOK);
    EXPECT_EQ(elements(*setup().ComboInputQuality), (QStringList{QStringLiteral("48000 Hz, 16 bits, Stereo"),
                                                                 QStringLiteral("44100 Hz, 16 bits, Mono")}));
    // The stored text finds its format, wherever the shortened list put it.
    EXPECT_EQ(setup().ComboInputQuality->ListIndex(), 1);
}

TEST_F(EntreeDirectX, AnOlderRecorderOpensTheChosenDeviceBeforeItsChannelsAreListed)
{
    vl::settings::PbTDirectXRecorder.Device = 0;
    (*setup().ComboNatureTrancheIn)(0).setListIndex(1);
    PbSngVersionRecorder = 2.5f;
    effacerTrace();
    (*setup().ComboPeripheriqueIn)(0).setListIndex(1);
    EXPECT_EQ(ActiveSoundRecorder1(0).CurrentInputDevice(), 1);
    EXPECT_TRUE(contient(QStringLiteral("|Sub:FrmSetup:ComboPeripheriqueIn_Click:B>")));

    // A device the recorder no longer has: the failure is logged as an incident, the device
    // stays chosen and the lists are left as they were.
    vl::audio::SourceFactory un = deuxMicros();
    un.deviceNames = [] { return QStringList{QStringLiteral("Micro A")}; };
    ActiveSoundRecorder1(0).recorder().setSourceFactory(un);
    (*setup().ComboPeripheriqueIn)(0).setListIndex(0);
    effacerTrace();
    (*setup().ComboPeripheriqueIn)(0).setListIndex(1);
    EXPECT_EQ(vl::settings::PbTDirectXRecorder.Device, 1);
    // The incident goes to the day file at once.
    QByteArray journal;
    const QDir logs(vl::paths::toHost(vl::core::PbTBase[0].DossierLogHisto));
    for (const QString& f : logs.entryList(QDir::Files)) {
        QFile j(logs.filePath(f));
        ASSERT_TRUE(j.open(QIODevice::ReadOnly));
        journal += j.readAll();
    }
    EXPECT_TRUE(
        journal.contains("|RecorderChangeInputDevice |Sub: FrmSetup:ComboPeripheriqueIn_Click Device:1"))
        << journal.toStdString();
    EXPECT_FALSE(contient(QStringLiteral("DirectXUpdateInputCombos")));
}

} // namespace
