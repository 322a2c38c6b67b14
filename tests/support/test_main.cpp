#include "platform/interaction/ScriptedInteraction.h"
#include "platform/reset/ResetRegistry.h"

#include <QApplication>
#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// Every test starts from a new run: each module's values, the windows that live for
// the whole run and the replaceable services back to their state at start-up, whatever
// ran before in this process. Then a scripted user that expects nothing: a prompt a
// test did not script fails that test and is answered at once, instead of a real
// dialog waiting for a person who is not there.
class FreshRun : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        user_ = std::make_unique<vl::interaction::ScriptedInteraction>();
        user_->onFailure = [](const QString& problem) {
            ADD_FAILURE() << "unscripted prompt: " << problem.toStdString();
        };
        // Already there while the windows go back to their design, in case one asks.
        vl::interaction::install(user_.get());
        const QStringList failed = vl::reset::resetAll();
        if (!failed.isEmpty())
            ADD_FAILURE() << "could not start a new run: " << failed.join(u',').toStdString();
        vl::interaction::install(user_.get());
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        vl::interaction::install(nullptr);
        user_.reset();
    }

private:
    std::unique_ptr<vl::interaction::ScriptedInteraction> user_;
};

}  // namespace

// Every test runs headless: the offscreen platform needs no display, the audio layer no
// sound device. Writes do not wait
// for the disk (see platform/durability/Durability.h) unless the run sets VL_TEST_NO_SYNC
// itself; the tests of durability turn the wait back on.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("VL_TEST_NO_SYNC"))
        qputenv("VL_TEST_NO_SYNC", "1");
    // No sound device: the players play into a sink whose clock the tests move, and the
    // recorder has no input unless a test gives it one. A run may choose otherwise.
    if (!qEnvironmentVariableIsSet("VELMORA_AUDIO_SINK"))
        qputenv("VELMORA_AUDIO_SINK", "null");
    if (!qEnvironmentVariableIsSet("VELMORA_AUDIO_SOURCE"))
        qputenv("VELMORA_AUDIO_SOURCE", "null");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelmoraTests"));
    return RUN_ALL_TESTS();
}
