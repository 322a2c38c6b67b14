// The recorder control over a WAV file played in as the input, on a manual clock: its
// devices and formats, its statuses and codes, and the take as sox reads it.
#include "platform/audio/AudioFixtures.h"

#include "platform/audio/ActiveSoundRecorder.h"
#include "platform/audio/ControlCodes.h"
#include "platform/error/VbError.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace vl::audio;
using namespace vl::test::audio;

class RecorderControl : public ::testing::Test {
protected:
    RecorderControl()
    {
        input = sounds.wav(QStringLiteral("input.wav"), 44100, 1, 16, 2.0, 440, 0.7);
        control.recorder().setSourceFactory(wavFileSources(input));
        QObject::connect(&control, &ActiveSoundRecorder::RecordingStarted, &control,
                         [this] { seen << "started"; });
        QObject::connect(&control, &ActiveSoundRecorder::RecordingPaused, &control,
                         [this] { seen << "paused"; });
        QObject::connect(&control, &ActiveSoundRecorder::RecordingResumed, &control,
                         [this] { seen << "resumed"; });
        QObject::connect(&control, &ActiveSoundRecorder::RecordingStopped, &control,
                         [this](int32_t r) { seen << QStringLiteral("stopped %1").arg(r); });
        QObject::connect(&control, &ActiveSoundRecorder::VUMeterValueChange, &control,
                         [this](int16_t l, int16_t) { peak = std::max<int>(peak, l); });
    }

    SoundFolder sounds;
    QString input;
    ActiveSoundRecorder control;
    QStringList seen;
    int peak = 0;
};

TEST_F(RecorderControl, ListsItsInputsAndTheirFormatsOnceEnumerated)
{
    EXPECT_EQ(control.GetRecorderStatus(), ActiveSoundRecorder::StatusNotReady);
    EXPECT_EQ(control.InputDeviceCount(), code::NotInitialized);
    ASSERT_EQ(control.InitRecordingSystem(1), code::Ok);
    EXPECT_EQ(control.InitRecordingSystem(1), code::Ok) << "a second start keeps the control";
    EXPECT_EQ(control.GetRecorderStatus(), ActiveSoundRecorder::StatusReady);
    ASSERT_EQ(control.InputDeviceCount(), 1);
    EXPECT_EQ(control.InputDeviceName(0), QStringLiteral("Fichier input.wav"));
    EXPECT_EQ(control.InputDeviceName(1), QString());
    EXPECT_EQ(control.InputFormatCount(1), code::InvalidInputDevice);
    EXPECT_LT(control.InputFormatCount(0), 0) << "still enumerating";
    EXPECT_LT(control.InputFormatCount(0), 0);
    EXPECT_EQ(control.InputFormatName(0, 0), QString());
    settle();
    ASSERT_EQ(control.InputFormatCount(0), 1);
    EXPECT_EQ(control.InputFormatName(0, 0), QStringLiteral("44100 Hz, 16 bits, Mono"));

    // An input without formats, and none at all.
    control.recorder().setSourceFactory(nullSources());
    ASSERT_EQ(control.InitRecordingSystem(1), code::Ok);
    EXPECT_EQ(control.InputDeviceCount(), 0);
    EXPECT_EQ(control.InputFormatCount(0), code::InvalidInputDevice);
}

TEST_F(RecorderControl, TheVersionDecidesHowItStarts)
{
    ActiveSoundRecorder::setInstalledVersion(3.9);
    EXPECT_THROW(control.InitRecordingSystem(1), vl::VbError);
    EXPECT_EQ(control.InitRecorder(1, 0, true), code::Ok);
    EXPECT_EQ(control.ControlVersion(), QStringLiteral("3.90"));
    ActiveSoundRecorder::setInstalledVersion(4.0);
    EXPECT_EQ(control.InitRecordingSystem(1), code::Ok);
}

TEST_F(RecorderControl, RecordsATakeWithoutItsPausesAndWritesItAsACanonicalWav)
{
    ASSERT_EQ(control.InitRecordingSystem(1), code::Ok);
    EXPECT_EQ(control.StartFromDirectSoundDevice(0, 0, {}), code::InvalidInputFormat)
        << "48 kHz stereo asked";
    ASSERT_EQ(control.SetEncodingFormat(44100, 1), code::Ok);
    EXPECT_EQ(control.Pause(), code::IncoherentSession);
    EXPECT_EQ(control.Stop(), code::NoTakeInMemory);
    EXPECT_EQ(control.StartFromDirectSoundDevice(3, 0, {}), code::InvalidInputDevice);

    const QString take = sounds.path(QStringLiteral("take.wav"));
    ASSERT_EQ(control.StartFromDirectSoundDevice(0, 0, take), code::Ok);
    EXPECT_EQ(control.GetRecorderStatus(), ActiveSoundRecorder::StatusRecording);
    EXPECT_EQ(control.StartFromDirectSoundDevice(0, 0, take), code::RecorderBusy);
    control.recorder().advance(500);
    ASSERT_EQ(control.Pause(), code::Ok);
    EXPECT_EQ(control.GetRecorderStatus(), ActiveSoundRecorder::StatusPaused);
    control.recorder().advance(300); // said while paused: not in the take
    ASSERT_EQ(control.Resume(), code::Ok);
    control.recorder().advance(200);
    ASSERT_EQ(control.Stop(), code::Ok);
    EXPECT_EQ(control.GetRecorderStatus(), ActiveSoundRecorder::StatusReady);
    EXPECT_EQ(control.RecordedSound.GetDuration(), 700);
    settle();
    EXPECT_EQ(seen, (QStringList{"started", "paused", "resumed", "stopped 0"}));
    EXPECT_NEAR(peak, 0.7 * 32767, 60);

    // The file as sox reads it: the input's first half second, then 800 to 1000 ms.
    QFile f(take);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.size(), 44 + 30870 * 2);
    EXPECT_EQ(bytes.mid(36, 4), QByteArray("data"));
    const auto raw = [](const QString& file) {
        return samples(run(QStringLiteral("sox"),
                           {file, QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-")})
                           .out);
    };
    const std::vector<int16_t> source = raw(input);
    const std::vector<int16_t> got = raw(take);
    ASSERT_EQ(got.size(), 30870u);
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + 22050, source.begin()));
    EXPECT_TRUE(std::equal(got.begin() + 22050, got.end(), source.begin() + 35280));

    // The take stays until it is freed; it can be written again elsewhere.
    EXPECT_EQ(control.RecordedSound.ExportWav(sounds.path(QStringLiteral("again.wav"))), code::Ok);
    EXPECT_EQ(soxStat({sounds.path(QStringLiteral("again.wav"))}).seconds, 0.7);
    EXPECT_EQ(control.RecordedSound.FreeMemory(), code::Ok);
    EXPECT_EQ(control.RecordedSound.FreeMemory(), code::NoTakeInMemory);
    EXPECT_EQ(control.RecordedSound.ExportWav(sounds.path(QStringLiteral("none.wav"))), code::NoTakeInMemory);
}

} // namespace
