#include "platform/error/VbError.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

TEST(VbError, CarriesNumberDescriptionAndFailingLine)
{
    const int expectedLine = __LINE__ + 2;
    try {
        vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
    } catch (const vl::VbError& e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_EQ(e.description(), QStringLiteral("Subscript out of range"));
        EXPECT_EQ(e.line(), expectedLine);
        EXPECT_STREQ(e.what(), "Err 9 (Subscript out of range)");
        return;
    }
    FAIL() << "no VbError thrown";
}

TEST(VbError, OwnDescriptionWins)
{
    vl::VbError e(380, QStringLiteral("Largeur négative"));
    EXPECT_EQ(e.description(), QStringLiteral("Largeur négative"));
}

TEST(VbError, OsFailuresMapToTheNumbersTheSystemTests)
{
    struct Case { int err; int32_t vb; };
    const Case cases[] = {
        {ENOENT, 53}, {ENOTDIR, 76}, {EACCES, 70}, {EPERM, 70}, {EROFS, 70},
        {EBUSY, 55},  {EEXIST, 58},  {ENOSPC, 61}, {EXDEV, 74}, {EIO, 57},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vl::vbNumberFromErrno(c.err), c.vb) << "errno " << c.err;
    EXPECT_EQ(vl::vbNumberFromErrorCode(std::error_code()), 0);
    EXPECT_EQ(vl::vbNumberFromErrorCode(std::make_error_code(std::errc::no_such_file_or_directory)), 53);
}

}  // namespace
