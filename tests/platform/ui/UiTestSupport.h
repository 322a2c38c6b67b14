#pragma once
#include "platform/error/VbError.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <functional>
#include <string>

namespace vl::ui::test {

// Every ui test runs on a fixed 1920 x 1080 screen at 96 dpi (15 twips a pixel) and
// with a scripted interaction that fails the test on any prompt it did not expect.
class UiTest : public ::testing::Test {
protected:
    UiTest() : screen_(QSize(1920, 1080), 15), scope_(script)
    {
        script.onFailure = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    }
    ~UiTest() override { EXPECT_TRUE(script.allAnswered()) << "prompts left: " << script.pending(); }

    vl::interaction::ScriptedInteraction script;

private:
    ScopedScreen screen_;
    vl::interaction::ScopedInteraction scope_;
};

// The VB error number `f` raises, 0 when it raises nothing.
inline int vbErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vl::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace vl::ui::test
