#pragma once
#include <QString>
#include <gtest/gtest.h>

namespace vl::test {

// Compares a text a test makes (a dump of what the code holds) with its golden file,
// tests/fixtures/<fixtureRel>, and on a difference shows the lines that differ.
//
// After a change that is meant, regenerate the golden files and review them with git diff:
//     VL_UPDATE_GOLDEN=1 ctest -R <test>        (or run the test program with it set)
// With VL_UPDATE_GOLDEN=1 the file is written and the comparison passes.
::testing::AssertionResult matchesGolden(const QString& fixtureRel, const QString& actual);

// The line differences of two texts, in unified diff style ("-" expected, "+" actual),
// with `context` lines around each change and at most `maxLines` lines in all.
QString lineDiff(const QString& expected, const QString& actual, int context = 2, int maxLines = 200);

} // namespace vl::test
