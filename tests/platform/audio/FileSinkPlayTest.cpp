// The engine playing into the file sink on its manual clock: what it writes is compared
// sample by sample with what mpg123 decodes, and measured by sox.
#include "platform/audio/AudioFixtures.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/ControlCodes.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace vl::audio;
using namespace vl::test::audio;

class FileSinkPlay : public ::testing::Test {
protected:
    FileSinkPlay()
    {
        engine.setSinkFactory(fileSinks(out.path()));
        QObject::connect(&engine, &AudioEngine::playerEvent, &engine,
                         [this](const PlayerEvent& e) { events.push_back(e); });
        reopen();
    }

    // A fresh output 0: empty files, no sound, no event.
    void reopen()
    {
        engine.closeOutput(0);
        EXPECT_EQ(engine.openOutput(0, 0, 500), code::Ok);
        settle();
        events.clear();
    }

    // Everything the output wrote; the output is closed to have it whole.
    std::vector<int16_t> written()
    {
        engine.closeOutput(0);
        QFile f(out.filePath(QStringLiteral("output0.raw")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return samples(f.readAll());
    }

    // The output frame of the first event of a kind (-1 when none came).
    int64_t frameOf(PlayerEventKind kind, int player = 0, int32_t a = -1)
    {
        settle();
        for (const PlayerEvent& e : events)
            if (e.kind == kind && e.player == player && (a < 0 || e.a == a))
                return e.frame;
        return -1;
    }

    QTemporaryDir out;
    SoundFolder sounds;
    AudioEngine engine;
    std::vector<PlayerEvent> events;
};

std::vector<int16_t> slice(const std::vector<int16_t>& s, int64_t fromFrame, int64_t toFrame)
{
    return {s.begin() + fromFrame * 2, s.begin() + toFrame * 2};
}

bool silent(const std::vector<int16_t>& s, int64_t fromFrame)
{
    return std::all_of(s.begin() + fromFrame * 2, s.end(), [](int16_t v) { return v == 0; });
}

TEST_F(FileSinkPlay, AHouseFilePlaysExactlyAsMpg123DecodesIt)
{
    const QString f = sounds.house(QStringLiteral("a.s48"), 3.0);
    const std::vector<int16_t> reference = samples(mpg123Pcm(f));
    ASSERT_EQ(reference.size(), 144000u * 2);

    ASSERT_EQ(engine.load(0, 0, f), code::Ok);
    EXPECT_EQ(engine.info(0, 0).durationMs, 3000.0) << "the length comes from the size";
    ASSERT_EQ(engine.play(0, 0), code::Ok);
    engine.advance(0, 3500);
    EXPECT_EQ(frameOf(PlayerEventKind::SoundDone), 144000);
    EXPECT_EQ(engine.info(0, 0).status, 0);

    const std::vector<int16_t> got = written();
    ASSERT_EQ(got.size(), 3500u * 48 * 2);
    EXPECT_TRUE(slice(got, 0, 144000) == reference);
    EXPECT_TRUE(silent(got, 144000));
}

TEST_F(FileSinkPlay, RangesAndSeeksStartAndEndOnTheirSample)
{
    const QString f = sounds.house(QStringLiteral("a.s48"), 3.0);
    const std::vector<int16_t> reference = samples(mpg123Pcm(f));
    const struct {
        const char* name;
        int64_t seekMs; // -1: no seek, a range
        int64_t startMs, endMs;
        int64_t from, to; // the source frames heard
    } cases[] = {
        {"range", -1, 1000, 2000, 48000, 96000},
        {"range to the end", -1, 2500, -1, 120000, 144000},
        {"an end before the start plays to the end", -1, 2000, 1000, 96000, 144000},
        {"an end beyond the sound plays to the end", -1, 2900, 9000, 139200, 144000},
        {"seek then play", 1500, 0, 0, 72000, 144000},
        {"seek to the last frame boundary", 2976, 0, 0, 142848, 144000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        ASSERT_EQ(engine.load(0, 0, f), code::Ok);
        if (c.seekMs >= 0) {
            ASSERT_EQ(engine.seek(0, 0, c.seekMs), code::Ok);
            ASSERT_EQ(engine.play(0, 0), code::Ok);
        } else {
            ASSERT_EQ(engine.playRange(0, 0, c.startMs, c.endMs), code::Ok);
        }
        engine.advance(0, 3000);
        EXPECT_EQ(frameOf(PlayerEventKind::SoundDone), c.to - c.from);
        const std::vector<int16_t> got = written();
        EXPECT_TRUE(slice(got, 0, c.to - c.from) == slice(reference, c.from, c.to));
        EXPECT_TRUE(silent(got, c.to - c.from));
    }
}

TEST_F(FileSinkPlay, PauseHoldsThePositionAndResumeGoesOnFromIt)
{
    const QString f = sounds.house(QStringLiteral("a.s48"), 2.0);
    const std::vector<int16_t> reference = samples(mpg123Pcm(f));
    ASSERT_EQ(engine.load(0, 0, f), code::Ok);
    ASSERT_EQ(engine.play(0, 0), code::Ok);
    engine.advance(0, 500);
    ASSERT_EQ(engine.pause(0, 0), code::Ok);
    EXPECT_EQ(engine.info(0, 0).status, 2);
    engine.advance(0, 300);
    EXPECT_EQ(engine.info(0, 0).positionMs, 500.0);
    ASSERT_EQ(engine.resume(0, 0), code::Ok);
    EXPECT_EQ(engine.info(0, 0).status, 1);
    engine.advance(0, 500);
    EXPECT_EQ(engine.info(0, 0).positionMs, 1000.0);
    const std::vector<int16_t> got = written();
    EXPECT_TRUE(slice(got, 0, 24000) == slice(reference, 0, 24000));
    EXPECT_TRUE(std::all_of(got.begin() + 48000, got.begin() + 76800, [](int16_t v) { return v == 0; }));
    EXPECT_TRUE(slice(got, 38400, 62400) == slice(reference, 24000, 48000));
}

TEST_F(FileSinkPlay, TheGainFollowsTenToTheVolumeLessOneHundredOverTwenty)
{
    const QString f = sounds.constant(QStringLiteral("dc.wav"), 16000, -8000, 4800);
    const struct {
        double volume;
        int left, right;
    } cases[] = {
        {100, 16000, -8000},  // the sound's own level, untouched
        {94, 8019, -4009},    // -6 dB
        {80, 1600, -800},     // -20 dB
        {106, 31924, -15962}, // +6 dB
        {120, 32767, -32768}, // clipped at full scale
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        reopen();
        ASSERT_EQ(engine.load(0, 0, f), code::Ok);
        ASSERT_EQ(engine.setVolume(0, 0, c.volume), code::Ok);
        ASSERT_EQ(engine.play(0, 0), code::Ok);
        engine.advance(0, 50);
        const std::vector<int16_t> got = written();
        EXPECT_NEAR(got[1000], c.left, 1);
        EXPECT_NEAR(got[1001], c.right, 1);
    }
}

TEST_F(FileSinkPlay, FadesAreLinearRampsAndAFadedStopEndsWithTheRamp)
{
    const QString f = sounds.constant(QStringLiteral("dc.wav"), 16000, 16000, 96000);
    ASSERT_EQ(engine.load(0, 0, f), code::Ok);
    ASSERT_EQ(engine.setFadeIn(0, 0, 100), code::Ok);
    ASSERT_EQ(engine.setFadeOut(0, 0, 50), code::Ok);
    ASSERT_EQ(engine.play(0, 0), code::Ok);
    engine.advance(0, 500);
    ASSERT_EQ(engine.stop(0, 0), code::Ok);
    EXPECT_EQ(frameOf(PlayerEventKind::SoundStopped), -1) << "the sound fades out first";
    engine.advance(0, 200);
    EXPECT_EQ(frameOf(PlayerEventKind::SoundStopped), 24000 + 2400);

    const std::vector<int16_t> got = written();
    for (int i : {0, 1, 1200, 2400, 4799})
        EXPECT_NEAR(got[static_cast<size_t>(i) * 2], 16000.0 * i / 4800, 1) << i;
    EXPECT_EQ(got[4800 * 2], 16000);
    EXPECT_EQ(got[23999 * 2], 16000);
    for (int j : {0, 600, 1200, 2399})
        EXPECT_NEAR(got[static_cast<size_t>(24000 + j) * 2], 16000.0 * (2400 - j) / 2400, 1) << j;
    EXPECT_TRUE(silent(got, 24000 + 2400));
}

TEST_F(FileSinkPlay, AStopWithoutFadeCutsAtOnce)
{
    const QString f = sounds.constant(QStringLiteral("dc.wav"), 16000, 16000, 48000);
    ASSERT_EQ(engine.load(0, 0, f), code::Ok);
    ASSERT_EQ(engine.play(0, 0), code::Ok);
    engine.advance(0, 100);
    ASSERT_EQ(engine.stop(0, 0), code::Ok);
    EXPECT_EQ(frameOf(PlayerEventKind::SoundStopped), 4800);
    engine.advance(0, 100);
    const std::vector<int16_t> got = written();
    EXPECT_EQ(got[4799 * 2], 16000);
    EXPECT_TRUE(silent(got, 4800));
}

TEST_F(FileSinkPlay, TempoChangesTheLengthAndKeepsThePitch)
{
    const QString f = sounds.house(QStringLiteral("a.s48"), 4.008, 1000);
    for (double tempo : {5.0, -10.0}) {
        SCOPED_TRACE(tempo);
        reopen();
        ASSERT_EQ(engine.load(0, 0, f), code::Ok);
        ASSERT_EQ(engine.setTempo(0, 0, tempo), code::Ok);
        ASSERT_EQ(engine.play(0, 0), code::Ok);
        engine.advance(0, 5000);
        const double expected = 192384 / (1 + tempo / 100);
        EXPECT_NEAR(static_cast<double>(frameOf(PlayerEventKind::SoundDone)), expected, expected * 0.005);
        engine.closeOutput(0);
        const SoxStat s = soxStat(rawInput(out.filePath(QStringLiteral("output0.raw"))),
                                  {QStringLiteral("trim"), QStringLiteral("0.5"), QStringLiteral("2.5")});
        EXPECT_NEAR(s.frequency, 1000, 20);
        EXPECT_NEAR(s.maxAmplitude, 0.5, 0.05);
    }
}

TEST_F(FileSinkPlay, ATempoBackToZeroPlaysTheSoundUntouched)
{
    const QString f = sounds.house(QStringLiteral("a.s48"), 1.008);
    const std::vector<int16_t> reference = samples(mpg123Pcm(f));
    ASSERT_EQ(reference.size(), 48384u * 2);
    ASSERT_EQ(engine.load(0, 0, f), code::Ok);
    ASSERT_EQ(engine.setTempo(0, 0, 5), code::Ok);
    ASSERT_EQ(engine.play(0, 0), code::Ok);
    engine.advance(0, 100);
    ASSERT_EQ(engine.setTempo(0, 0, 0), code::Ok);
    ASSERT_EQ(engine.seek(0, 0, 0), code::Ok);
    engine.advance(0, 1100);
    const std::vector<int16_t> got = written();
    EXPECT_TRUE(slice(got, 4800, 4800 + 48384) == reference);
    EXPECT_TRUE(silent(got, 4800 + 48384));
}

TEST_F(FileSinkPlay, TriggersFireOnTheOutputFrameOfTheirSourceSample)
{
    const QString f = sounds.house(QStringLiteral("a.s48"), 3.0);
    const struct {
        const char* name;
        int64_t startMs;
        double tempo;
        int64_t intro, stop, step; // expected output frames of kinds 0, 7 and 8; -1 when not reached
    } cases[] = {
        {"from the start", 0, 0, 12000, 48000, 143952},
        {"from 500 ms: an earlier trigger is not reached", 500, 0, -1, 24000, 119952},
        {"at +5 %", 0, 5, 11428, 45714, 137097},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        ASSERT_EQ(engine.load(0, 0, f), code::Ok);
        ASSERT_EQ(engine.addTrigger(0, 0, 0, 250), code::Ok);
        ASSERT_EQ(engine.addTrigger(0, 0, 7, 1000), code::Ok);
        ASSERT_EQ(engine.addTrigger(0, 0, 8, 2999), code::Ok);
        ASSERT_EQ(engine.setTempo(0, 0, c.tempo), code::Ok);
        ASSERT_EQ(engine.playRange(0, 0, c.startMs, -1), code::Ok);
        engine.advance(0, 3100);
        const int64_t tolerance = c.tempo == 0 ? 0 : 2;
        for (const auto& [kind, frame] : {std::pair{0, c.intro}, {7, c.stop}, {8, c.step}}) {
            if (frame < 0) {
                EXPECT_EQ(frameOf(PlayerEventKind::TriggerReached, 0, kind), -1) << kind;
            } else {
                EXPECT_NEAR(frameOf(PlayerEventKind::TriggerReached, 0, kind), frame, tolerance) << kind;
            }
        }
    }
    // The file sink's log carries them too, on their frame.
    QFile log(out.filePath(QStringLiteral("output0.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("TriggerReached 0 7\n"));
}

TEST_F(FileSinkPlay, AWavAtAnotherRateKeepsItsLengthAndPitch)
{
    const QString f = sounds.wav(QStringLiteral("b.wav"), 44100, 1, 16, 1.0, 1000);
    ASSERT_EQ(engine.load(0, 0, f), code::Ok);
    ASSERT_EQ(engine.play(0, 0), code::Ok);
    engine.advance(0, 1200);
    EXPECT_NEAR(static_cast<double>(frameOf(PlayerEventKind::SoundDone)), 48000, 100);
    engine.closeOutput(0);
    const SoxStat s = soxStat(rawInput(out.filePath(QStringLiteral("output0.raw"))),
                              {QStringLiteral("trim"), QStringLiteral("0.1"), QStringLiteral("0.8")});
    EXPECT_NEAR(s.frequency, 1000, 20);
    EXPECT_NEAR(s.maxAmplitude, 0.5, 0.05);
}

TEST_F(FileSinkPlay, ThePlayersOfAnOutputAreMixedAndMeteredPerChannel)
{
    ASSERT_EQ(engine.load(0, 0, sounds.constant(QStringLiteral("a.wav"), 8000, 2000, 9600)), code::Ok);
    ASSERT_EQ(engine.load(0, 1, sounds.constant(QStringLiteral("b.wav"), 9000, 30000, 9600)), code::Ok);
    ASSERT_EQ(engine.play(0, 0), code::Ok);
    ASSERT_EQ(engine.play(0, 1), code::Ok);
    engine.advance(0, 100);
    settle();
    bool metered = false;
    for (const PlayerEvent& e : events)
        if (e.kind == PlayerEventKind::VuMeter && e.player == 0 && e.a > 0) {
            EXPECT_EQ(e.a, 8000);
            EXPECT_EQ(e.b, 2000);
            metered = true;
        }
    EXPECT_TRUE(metered);
    const std::vector<int16_t> got = written();
    EXPECT_EQ(got[200], 17000);
    EXPECT_EQ(got[201], 32000);
    EXPECT_EQ(engine.info(0, 1).loaded, false) << "closing the output closes its sounds";
}

} // namespace
