// The player control as the system calls it: its result codes, the forms of its calls by
// version, its queries and its events, over the file sink.
#include "platform/audio/AudioFixtures.h"

#include "platform/audio/Amp3dj.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/ControlCodes.h"
#include "platform/error/VbError.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace vl::audio;
using namespace vl::test::audio;

class PlayerControl : public ::testing::Test {
protected:
    PlayerControl()
    {
        engine().setSinkFactory(fileSinks(out.path()));
        QObject::connect(&control, &Amp3dj::SoundLoaded, &control, [this](int16_t i, int16_t p, int32_t) {
            seen << QStringLiteral("loaded %1/%2").arg(i).arg(p);
        });
        QObject::connect(&control, &Amp3dj::SoundPlaying, &control, [this](int16_t i, int16_t p) {
            seen << QStringLiteral("playing %1/%2").arg(i).arg(p);
        });
        QObject::connect(&control, &Amp3dj::SoundPaused, &control, [this](int16_t i, int16_t p) {
            seen << QStringLiteral("paused %1/%2").arg(i).arg(p);
        });
        QObject::connect(&control, &Amp3dj::SoundStopped, &control, [this](int16_t i, int16_t p) {
            seen << QStringLiteral("stopped %1/%2").arg(i).arg(p);
        });
        QObject::connect(&control, &Amp3dj::SoundDone, &control, [this](int16_t i, int16_t p) {
            seen << QStringLiteral("done %1/%2").arg(i).arg(p);
        });
        QObject::connect(&control, &Amp3dj::SoundClosed, &control, [this](int16_t i, int16_t p) {
            seen << QStringLiteral("closed %1/%2").arg(i).arg(p);
        });
        QObject::connect(&control, &Amp3dj::TriggerReached, &control,
                         [this](int16_t i, int16_t p, int32_t k) {
                             seen << QStringLiteral("trigger %1/%2 %3").arg(i).arg(p).arg(k);
                         });
        QObject::connect(&control, &Amp3dj::VUMeterValueChange, &control,
                         [this](int16_t, int16_t, int16_t l, int16_t) { lastLeft = l; });
    }

    void start() { ASSERT_EQ(control.InitDJSystem(4, 1, {0, 0, 0, 0}), 4); }

    vl::test::TempRoot root;
    QTemporaryDir out;
    SoundFolder sounds;
    Amp3dj control{2};
    QStringList seen;
    int lastLeft = -1;
};

TEST_F(PlayerControl, AnswersTheControlsCodes)
{
    const QString house = sounds.house(QStringLiteral("a.s48"), 1.008);
    // A house file whose last frame was cut: it plays its whole frames.
    QFile full(house);
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    const QString cut = sounds.write(QStringLiteral("cut.s48"), full.readAll().chopped(100));
    QDir().mkpath(sounds.path(QStringLiteral("folder.s48")));
    const struct {
        const char* name;
        QString file;
        int32_t load;
    } loads[] = {
        {"house file", house, code::Ok},
        {"house file with a truncated last frame", cut, code::Ok},
        {"MP3",
         sounds.encoded(QStringLiteral("a.mp3"), {QStringLiteral("-c:a"), QStringLiteral("libmp3lame")}),
         code::Ok},
        {"8-bit WAV", sounds.wav(QStringLiteral("a.wav"), 22050, 1, 8, 0.5), code::Ok},
        {"5.1 WAV: convert it", sounds.wav(QStringLiteral("c.wav"), 48000, 6, 16, 0.5), code::CannotLoad},
        {"24-bit WAV: convert it", sounds.wav(QStringLiteral("b.wav"), 48000, 2, 24, 0.5), code::CannotLoad},
        {"Ogg: convert it",
         sounds.encoded(QStringLiteral("a.ogg"), {QStringLiteral("-c:a"), QStringLiteral("libvorbis")}),
         code::CannotLoad},
        {"FLAC: convert it", sounds.encoded(QStringLiteral("a.flac"), {}), code::CannotLoad},
        {"AIFF: convert it", sounds.wav(QStringLiteral("a.aiff"), 44100, 2, 16, 0.5), code::CannotLoad},
        {"empty file", sounds.write(QStringLiteral("empty.s48"), {}), code::InvalidSoundFile},
        {"not a sound", sounds.write(QStringLiteral("text.s48"), QByteArray(5000, 'x')),
         code::InvalidSoundFile},
        {"a WAV without its data",
         sounds.write(QStringLiteral("nodata.wav"), QByteArray("RIFF\x04\0\0\0WAVE", 12)),
         code::InvalidSoundFile},
        {"missing file", sounds.path(QStringLiteral("absent.s48")), code::FileNotFound},
        {"a folder", sounds.path(QStringLiteral("folder.s48")), code::FileNotFound},
        {"blank path", QStringLiteral("  "), code::FileNotFound},
    };

    EXPECT_EQ(control.LoadSoundFast(0, house), code::InvalidPlayer) << "the sound system is not started";
    EXPECT_EQ(control.StopSound(0), code::NothingToStop);
    EXPECT_EQ(control.InitDJSystem(0, 1, {0, 0, 0, 0}), code::OutOfRange);
    EXPECT_EQ(control.InitDJSystem(5, 1, {0, 0, 0, 0}), code::OutOfRange);
    start();
    for (const auto& l : loads) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(control.LoadSoundFast(1, l.file), l.load);
        if (l.load < 0) {
            EXPECT_EQ(control.LastErrorCode(), l.load);
        }
    }
    ASSERT_EQ(control.LoadSoundFast(1, cut), code::Ok);
    EXPECT_EQ(control.GetSoundDuration(1), 1008 - 24) << "the cut frame does not count";

    EXPECT_EQ(control.PlaySound(0), code::NoSoundLoaded);
    EXPECT_EQ(control.PauseSound(0), code::NoSoundLoaded);
    EXPECT_EQ(control.ResumeSound(0), code::NoSoundLoaded);
    EXPECT_EQ(control.CloseSound(0), code::NoSoundLoaded);
    EXPECT_EQ(control.StopSound(0), code::NothingToStop);
    EXPECT_EQ(control.GetSoundDuration(0), code::NoSoundLoaded);
    EXPECT_EQ(control.PlaySound(4), code::InvalidPlayer);
    EXPECT_EQ(control.VuMeter.Create(4, 1), code::InvalidPlayer);
    EXPECT_EQ(control.VuMeter.Create(3, 1), code::Ok);

    ASSERT_EQ(control.LoadSoundFast(0, house), code::Ok);
    EXPECT_EQ(control.SeekSound(0, 1009), code::OutOfRange);
    EXPECT_EQ(control.PlaySoundRange(0, 1500, 2000), code::OutOfRange);
    EXPECT_EQ(control.AddTrigger(0, 2, 500), code::Ok);
    EXPECT_EQ(control.AddTrigger(0, 2, 600), code::TriggerExists);
    EXPECT_EQ(control.AddTrigger(0, 9, 600), code::OutOfRange);
    EXPECT_EQ(control.RemoveTrigger(0, 2), code::Ok);
    EXPECT_EQ(control.RemoveTrigger(0, 2), code::TriggerMissing);
    EXPECT_EQ(control.SetTempoPerc(0, -100), code::OutOfRange);
    EXPECT_EQ(control.PlaySoundRange(0, 0, -1), code::Ok);
    EXPECT_EQ(control.StopSound(0), code::Ok);
    EXPECT_EQ(control.CloseSound(0), code::Ok);
    EXPECT_EQ(control.CloseSound(0), code::NoSoundLoaded);
}

TEST_F(PlayerControl, TheVersionDecidesWhichFormsOfTheCallsExist)
{
    const QString house = sounds.house(QStringLiteral("a.s48"), 0.5);
    const auto forms = [&](double version) {
        Amp3dj::setInstalledVersion(version);
        QStringList present;
        const auto probe = [&](const char* name, const std::function<int32_t()>& call) {
            try {
                EXPECT_GE(call(), 0) << name;
                present << QLatin1String(name);
            } catch (const vl::VbError& e) {
                EXPECT_EQ(e.number(), 438) << name;
            }
        };
        double d = 0;
        probe("SetPlayerOutputDevice", [&] { return control.SetPlayerOutputDevice(0, 0); });
        probe("SetPlayerOutputDeviceLegacy", [&] { return control.SetPlayerOutputDeviceLegacy(0, 0); });
        probe("StreamVolumeLevelSet", [&] { return control.StreamVolumeLevelSet(0, 100, 0); });
        probe("StreamVolumeSet", [&] { return control.StreamVolumeSet(0, 100, 0); });
        probe("SetPlayerVolumeEx", [&] { return control.SetPlayerVolumeEx(0, 100, 0); });
        probe("StreamVolumeSmoothingSet", [&] { return control.StreamVolumeSmoothingSet(0, 1, 10, 1, 1); });
        probe("SetSmoothingTimeLength", [&] { return control.SetSmoothingTimeLength(0, 10, 0); });
        probe("GetSoundDurationEx", [&] { return control.GetSoundDurationEx(0, d, 0); });
        probe("GetPlayerPositionEx", [&] { return control.GetPlayerPositionEx(0, d, 0); });
        probe("GetSoundFileDuration", [&] { return control.GetSoundFileDuration(house); });
        probe("AddTrigger", [&] { return control.AddTrigger(0, 1, 100); });
        probe("RemoveTrigger", [&] { return control.RemoveTrigger(0, 1); });
        probe("AddTriggerLegacy", [&] { return control.AddTriggerLegacy(0, 1, 100); });
        probe("RemoveTriggerLegacy", [&] { return control.RemoveTriggerLegacy(0, 1); });
        return present;
    };
    start();
    ASSERT_EQ(control.LoadSoundFast(0, house), code::Ok);
    EXPECT_EQ(Amp3dj::InstalledVersion(), 7.0);
    EXPECT_EQ(control.ControlVersion(), QStringLiteral("7.00"));
    const QStringList always{QStringLiteral("SetPlayerOutputDeviceLegacy"),
                             QStringLiteral("SetPlayerVolumeEx"), QStringLiteral("SetSmoothingTimeLength"),
                             QStringLiteral("AddTriggerLegacy"), QStringLiteral("RemoveTriggerLegacy")};
    const QStringList from4{QStringLiteral("GetSoundFileDuration"), QStringLiteral("AddTrigger"),
                            QStringLiteral("RemoveTrigger")};
    const QStringList from5{QStringLiteral("SetPlayerOutputDevice"), QStringLiteral("StreamVolumeSet")};
    const QStringList from7{QStringLiteral("StreamVolumeLevelSet"),
                            QStringLiteral("StreamVolumeSmoothingSet"), QStringLiteral("GetSoundDurationEx"),
                            QStringLiteral("GetPlayerPositionEx")};
    const auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    EXPECT_EQ(sorted(forms(3.9)), sorted(always));
    EXPECT_EQ(sorted(forms(4.9)), sorted(always + from4));
    EXPECT_EQ(sorted(forms(5.0)), sorted(always + from4 + from5));
    EXPECT_EQ(sorted(forms(6.99)), sorted(always + from4 + from5));
    EXPECT_EQ(sorted(forms(7.0)), sorted(always + from4 + from5 + from7));
}

TEST_F(PlayerControl, TellsItsSoundAndPositionAndRaisesItsEventsAfterTheCall)
{
    QDir().mkpath(root.hostPath(QStringLiteral("C/Sons")));
    sounds.house(QStringLiteral("x.s48"), 2.016);
    ASSERT_TRUE(
        QFile::copy(sounds.path(QStringLiteral("x.s48")), root.hostPath(QStringLiteral("C/Sons/X.s48"))));
    start();
    // The system's own path, in another letter case, as Windows would find it.
    ASSERT_EQ(control.LoadSoundFast(1, QStringLiteral("C:\\Sons\\x.s48")), code::Ok);
    EXPECT_TRUE(seen.isEmpty()) << "events come after the call";
    settle();
    EXPECT_EQ(seen, QStringList{QStringLiteral("loaded 2/1")});
    EXPECT_EQ(control.GetSoundFormat(1), 2);
    EXPECT_EQ(control.GetSoundSampleRate(1), 48000);
    EXPECT_EQ(control.GetSoundChannels(1), 2);
    EXPECT_EQ(control.GetSoundBitsPerSample(1), 16);
    EXPECT_EQ(control.GetSoundDuration(1), 2016);
    double d = 0;
    EXPECT_EQ(control.GetSoundDurationEx(1, d, 0), code::Ok);
    EXPECT_EQ(d, 2016.0);
    EXPECT_EQ(control.GetSoundFileDuration(QStringLiteral("C:\\Sons\\X.s48")), 2016);

    ASSERT_EQ(control.AddTrigger(1, 7, 1500), code::Ok);
    ASSERT_EQ(control.StreamVolumeLevelSet(1, 94, 0), code::Ok);
    ASSERT_EQ(control.SeekSound(1, 1000), code::Ok);
    ASSERT_EQ(control.PlaySound(1), code::Ok);
    EXPECT_EQ(control.GetPlayerStatus(1), 1);
    EXPECT_TRUE(control.EnLecture(1));
    engine().advance(2, 300);
    EXPECT_EQ(control.GetPlayerPosition(1), 1300);
    EXPECT_EQ(control.GetPlayerPositionEx(1, d, 0), code::Ok);
    EXPECT_EQ(d, 1300.0);
    ASSERT_EQ(control.PauseSound(1), code::Ok);
    EXPECT_EQ(control.GetPlayerStatus(1), 2);
    ASSERT_EQ(control.ResumeSound(1), code::Ok);
    engine().advance(2, 800);
    settle();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("loaded 2/1"), QStringLiteral("playing 2/1"),
                                 QStringLiteral("paused 2/1"), QStringLiteral("playing 2/1"),
                                 QStringLiteral("trigger 2/1 7"), QStringLiteral("done 2/1")}));
    EXPECT_EQ(control.GetPlayerStatus(1), 0);
    EXPECT_EQ(lastLeft, 0) << "the meter falls back when the sound ends";
    EXPECT_TRUE(control.SonCharge(1));
    ASSERT_EQ(control.CloseSound(1), code::Ok);
    settle();
    EXPECT_EQ(seen.last(), QStringLiteral("closed 2/1"));
    EXPECT_FALSE(control.SonCharge(1));
}

TEST_F(PlayerControl, AHouseFileIsReadyWithoutAScan)
{
    // Half an hour of house frames: the first is real, the rest copies of it.
    const QString one = sounds.house(QStringLiteral("one.s48"), 0.024);
    QFile f(one);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray frame = f.read(768);
    ASSERT_EQ(frame.size(), 768);
    const QString big = sounds.write(QStringLiteral("big.s48"), frame.repeated(75000));
    start();
    QElapsedTimer t;
    t.start();
    ASSERT_EQ(control.LoadSoundFast(0, big), code::Ok);
    ASSERT_EQ(control.PlaySound(0), code::Ok);
    engine().advance(2, 24);
    const qint64 firstFrameMs = t.elapsed();
    EXPECT_LT(firstFrameMs, 15);
    EXPECT_EQ(control.GetSoundDuration(0), 1800000);
    t.restart();
    ASSERT_EQ(control.SeekSound(0, 1700000), code::Ok);
    engine().advance(2, 24);
    EXPECT_LT(t.elapsed(), 15) << "a seek jumps to its frame";
    EXPECT_EQ(control.GetPlayerPosition(0), 1700024);
}

TEST_F(PlayerControl, ADeviceOfTheFileSinkIsAnyNumberAndTheBufferLengthIsKept)
{
    EXPECT_EQ(control.OutputDeviceCount(), 1);
    EXPECT_TRUE(control.OutputDeviceName(0).startsWith(QStringLiteral("Fichiers ")));
    EXPECT_EQ(control.OutputDeviceName(1), QString());
    start();
    control.setBufferLength(250);
    EXPECT_EQ(control.BufferLength(), 250.0);
    EXPECT_EQ(control.SetPlayerOutputDevice(0, 3), code::Ok);
    EXPECT_EQ(control.Devices()[0], 3);
    control.ReleaseDJSystem();
    EXPECT_FALSE(control.SystemeDemarre());
    EXPECT_EQ(control.PlaySound(0), code::InvalidPlayer);
    EXPECT_FALSE(control.EngineVersion().isEmpty());
}

TEST_F(PlayerControl, TheEnvironmentChoosesTheSink)
{
    const QByteArray before = qgetenv("VELMORA_AUDIO_SINK");
    const QString house = sounds.house(QStringLiteral("a.s48"), 0.096);
    QTemporaryDir folder;
    const struct {
        QByteArray value;
        QString device;
        bool written;
    } cases[] = {
        {"file:" + QFile::encodeName(folder.path()),
         QStringLiteral("Fichiers ") + QDir::toNativeSeparators(folder.path()), true},
        {"null", QStringLiteral("Sortie muette"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        qputenv("VELMORA_AUDIO_SINK", c.value);
        engine().setSinkFactory({});
        EXPECT_EQ(control.OutputDeviceName(0), c.device);
        start();
        ASSERT_EQ(control.LoadSoundFast(0, house), code::Ok);
        ASSERT_EQ(control.PlaySound(0), code::Ok);
        engine().advance(2, 200);
        control.ReleaseDJSystem();
        EXPECT_EQ(QFileInfo(folder.filePath(QStringLiteral("output2.raw"))).size() == 200 * 48 * 4,
                  c.written);
        QFile::remove(folder.filePath(QStringLiteral("output2.raw")));
    }
    qputenv("VELMORA_AUDIO_SINK", before);
}

} // namespace
