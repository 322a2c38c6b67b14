#include "platform/durability/Durability.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

// The program waits for the disk unless the test switch is set, whatever else it holds.
TEST(Durability, WritesWaitForTheDiskUnlessTheTestSwitchIsOn)
{
    const bool wasSet = qEnvironmentVariableIsSet("VL_TEST_NO_SYNC");
    const QByteArray previous = qgetenv("VL_TEST_NO_SYNC");
    qunsetenv("VL_TEST_NO_SYNC");
    EXPECT_TRUE(vl::durability::syncWrites()) << "unset";
    const struct {
        const char* value;
        bool sync;
    } cases[] = {{"", true}, {"0", true}, {"1", false}, {"yes", false}};
    for (const auto& c : cases) {
        qputenv("VL_TEST_NO_SYNC", c.value);
        EXPECT_EQ(vl::durability::syncWrites(), c.sync) << '"' << c.value << '"';
    }
    if (wasSet)
        qputenv("VL_TEST_NO_SYNC", previous);
    else
        qunsetenv("VL_TEST_NO_SYNC");
}
