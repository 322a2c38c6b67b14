// Without a sound server the layer lists no device, and a player control started on one
// answers "no valid driver". ToolRun in a second process, with no server to be found.
#include "platform/audio/AudioFixtures.h"

#include "platform/audio/ControlCodes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace vl::test::audio;

TEST(NoSoundServer, ListsNoDeviceAndAnswersNoValidDriver)
{
    QTemporaryDir empty;
    QFile conf(empty.filePath(QStringLiteral("client.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("autospawn = no\n");
    conf.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), empty.path());
    env.insert(QStringLiteral("HOME"), empty.path());
    env.insert(QStringLiteral("PULSE_SERVER"),
               QStringLiteral("unix:") + empty.filePath(QStringLiteral("none")));
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), conf.fileName());
    env.remove(QStringLiteral("VELMORA_AUDIO_SINK"));
    env.remove(QStringLiteral("VELMORA_AUDIO_SOURCE"));
    for (const char* device : {"0", "1"}) {
        SCOPED_TRACE(device);
        const ToolRun r =
            run(driverPath(), {QStringLiteral("init"), QString::fromLatin1(device)}, 30000, env);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const auto f = facts(r.out);
        EXPECT_EQ(f.value(QStringLiteral("outputs")), QStringLiteral("0"));
        const QString noDriver = QString::number(vl::audio::code::NoValidDriver);
        EXPECT_EQ(f.value(QStringLiteral("init")), noDriver + u' ' + noDriver);
    }
}

} // namespace
