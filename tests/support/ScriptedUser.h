#pragma once
#include "platform/interaction/ScriptedInteraction.h"

#include <gtest/gtest.h>

namespace vl::test {

// A scripted user installed for one test: every unexpected prompt fails the test,
// and an answer left unused at the end fails it too.
class ScriptedUser : public vl::interaction::ScriptedInteraction {
public:
    ScriptedUser() : previous_(vl::interaction::install(this))
    {
        onFailure = [](const QString& problem) { ADD_FAILURE() << problem.toStdString(); };
    }
    ~ScriptedUser() override
    {
        vl::interaction::install(previous_);
        if (checkAtEnd_) {
            EXPECT_EQ(pending(), 0) << "scripted answers left unused";
        }
    }
    void dontCheckAtEnd() { checkAtEnd_ = false; }

private:
    vl::interaction::Interaction* previous_;
    bool checkAtEnd_ = true;
};

}  // namespace vl::test
