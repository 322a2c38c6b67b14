// The audio layer on a real sound server: a private PulseAudio started from the test with
// its own runtime folder, an output that plays into nothing and a pipe as its input. The
// layer runs in a second process (tools/vl_audio_driver) that finds that server alone.
#include "platform/audio/AudioFixtures.h"

#include <QFile>
#include <QFileDevice>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using namespace vl::test::audio;

class PrivateSoundServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!haveTool(QStringLiteral("pulseaudio")) || !haveTool(QStringLiteral("pactl")))
            GTEST_SKIP() << "PulseAudio is not installed";
        ASSERT_TRUE(runtime_.isValid());
        QFile::setPermissions(runtime_.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The server and its clients share this folder and nothing else: the socket and
        // the pipe under pulse/, the cookie under the home. As root or not, the same.
        env_ = QProcessEnvironment::systemEnvironment();
        for (const char* v :
             {"PULSE_SERVER", "PULSE_SINK", "PULSE_SOURCE", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH",
              "PULSE_CLIENTCONFIG", "VELMORA_AUDIO_SINK", "VELMORA_AUDIO_SOURCE", "DBUS_SESSION_BUS_ADDRESS"})
            env_.remove(QString::fromLatin1(v));
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env_.insert(QStringLiteral("HOME"), runtime_.path());

        server_.setProcessEnvironment(env_);
        server_.setWorkingDirectory(runtime_.path());
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("-F"),
                       QStringLiteral(VL_SOURCE_DIR "/tests/fixtures/audio/null.pa"),
                       QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                       QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error")});
        ASSERT_TRUE(server_.waitForStarted(10000));
        for (int i = 0; i < 200; ++i) {
            if (run(QStringLiteral("pactl"), {QStringLiteral("info")}, 5000, env_).exitCode == 0)
                return;
            ASSERT_EQ(server_.state(), QProcess::Running) << "the server ended before it was ready";
            QThread::msleep(50);
        }
        FAIL() << "the private sound server did not answer pactl info";
    }

    void TearDown() override
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(server_.processId()), SIGTERM);
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(2000);
        }
    }

    ToolRun driver(const QStringList& args, int timeoutMs = 30000)
    {
        return run(driverPath(), args, timeoutMs, env_);
    }

    QString fifo() const { return runtime_.filePath(QStringLiteral("pulse/vl_source.fifo")); }

    QTemporaryDir runtime_;
    QProcessEnvironment env_;
    QProcess server_;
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
