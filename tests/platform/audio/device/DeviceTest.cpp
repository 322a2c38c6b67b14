// The audio layer on a real sound server: a private PulseAudio started from the test with
// its own runtime folder, an output that plays into nothing and a pipe as its input. The
// layer runs in a second process (tools/vl_audio_driver) that finds that server alone.
#include "platform/audio/AudioFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace vl::test::audio;

class PrivateSoundServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!vl::test::audio::PrivateSoundServer::available())
            GTEST_SKIP() << "PulseAudio is not installed";
        const QString err = server_.start();
        ASSERT_TRUE(err.isEmpty()) << err.toStdString();
        env_ = server_.env();
    }

    ToolRun driver(const QStringList& args, int timeoutMs = 30000)
    {
        return run(driverPath(), args, timeoutMs, env_);
    }

    QString fifo() const { return server_.runtimePath(QStringLiteral("pulse/vl_source.fifo")); }

    vl::test::audio::PrivateSoundServer server_;
    QProcessEnvironment env_;
    SoundFolder sounds;
};

TEST_F(PrivateSoundServer, PlaysASoundOnTheNullOutputAsItIsHeard)
{
    const auto devices = facts(driver({QStringLiteral("devices")}).out);
    EXPECT_GE(devices.value(QStringLiteral("outputs")).toInt(), 2) << "the default, then the null output";

    const QString sine = sounds.wav(QStringLiteral("sine.wav"), 48000, 2, 16, 0.5, 1000, 0.5);
    // What reaches the null output, recorded from its monitor while the layer plays.
    QProcess monitor;
    monitor.setProcessEnvironment(env_);
    monitor.start(QStringLiteral("parec"),
                  {QStringLiteral("-d"), QStringLiteral("vl_null.monitor"), QStringLiteral("--format=s16le"),
                   QStringLiteral("--rate=48000"), QStringLiteral("--channels=2"), QStringLiteral("--raw")});
    ASSERT_TRUE(monitor.waitForStarted(5000));

    const ToolRun r = driver({QStringLiteral("play"), sine, QStringLiteral("5000")});
    ::kill(static_cast<pid_t>(monitor.processId()), SIGTERM);
    monitor.waitForFinished(5000);
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    const auto f = facts(r.out);
    EXPECT_EQ(f.value(QStringLiteral("init")), QStringLiteral("4"));
    EXPECT_EQ(f.value(QStringLiteral("load")), QStringLiteral("0"));
    EXPECT_EQ(f.value(QStringLiteral("events")), QStringLiteral("playing,done"));
    EXPECT_GT(f.value(QStringLiteral("granted")).toInt(), 0) << "the buffer the server granted";
    // The end is announced when it is heard: not before the half second of sound has gone
    // through, nor long after (the null output's own latency is up to two seconds).
    const int elapsed = f.value(QStringLiteral("elapsed")).toInt();
    EXPECT_GE(elapsed, 480);
    EXPECT_LE(elapsed, 3500);
    std::printf("device playback: granted %s ms, %s %% of a core while playing\n",
                qPrintable(f.value(QStringLiteral("granted"))), qPrintable(f.value(QStringLiteral("cpu"))));

    const QString heard = sounds.write(QStringLiteral("heard.raw"), monitor.readAllStandardOutput());
    const SoxStat s =
        soxStat(rawInput(heard),
                {QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("0.01"), QStringLiteral("1%"),
                 QStringLiteral("trim"), QStringLiteral("0.1"), QStringLiteral("0.3")});
    EXPECT_NEAR(s.frequency, 1000, 20);
    EXPECT_NEAR(s.maxAmplitude, 0.5, 0.03);
}

TEST_F(PrivateSoundServer, RecordsTheSineFedIntoThePipeInput)
{
    QProcess rec;
    rec.setProcessEnvironment(env_);
    const QString take = sounds.path(QStringLiteral("take.wav"));
    rec.start(driverPath(), {QStringLiteral("record"), QStringLiteral("1500"), take, QStringLiteral("48000"),
                             QStringLiteral("2")});
    ASSERT_TRUE(rec.waitForStarted(5000));
    QByteArray said;
    while (!said.contains("recording\n") && rec.waitForReadyRead(10000))
        said += rec.readAllStandardOutput();
    ASSERT_TRUE(said.contains("recording\n")) << said.toStdString();

    // Half a second of a 1 kHz sine at half scale, written into the server's pipe.
    const ToolRun feed =
        run(QStringLiteral("sox"),
            {QStringLiteral("-n"), QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"),
             QStringLiteral("48000"), QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
             QStringLiteral("16"), QStringLiteral("-e"), QStringLiteral("signed"), fifo(),
             QStringLiteral("synth"), QStringLiteral("0.5"), QStringLiteral("sine"), QStringLiteral("1000"),
             QStringLiteral("vol"), QStringLiteral("0.5")},
            10000);
    ASSERT_EQ(feed.exitCode, 0) << feed.err.toStdString();
    ASSERT_TRUE(rec.waitForFinished(10000));
    said += rec.readAllStandardOutput();
    const auto f = facts(said);
    EXPECT_EQ(f.value(QStringLiteral("start")), QStringLiteral("0"));
    EXPECT_EQ(f.value(QStringLiteral("stop")), QStringLiteral("0"));
    EXPECT_GT(f.value(QStringLiteral("take")).toInt(), 400);

    // The take as sox reads it: past its leading silence, the sine that was fed in.
    const SoxStat s = soxStat({take}, {QStringLiteral("silence"), QStringLiteral("1"),
                                       QStringLiteral("0.005"), QStringLiteral("1%"), QStringLiteral("trim"),
                                       QStringLiteral("0"), QStringLiteral("0.4")});
    EXPECT_NEAR(s.seconds, 0.4, 0.001);
    EXPECT_NEAR(s.frequency, 1000, 20);
    EXPECT_NEAR(s.maxAmplitude, 0.5, 0.03);
}

} // namespace
