#include "core/Lib_Public_Erreur.h"

#include "platform/error/VbError.h"

#include <gtest/gtest.h>

using namespace vl::core;

TEST(ErrorTrap, VbErrorFillsTheFieldsInOrderAndReports)
{
    const int failingLine = __LINE__ + 2;
    try {
        vl::raiseVbError(vl::vberr::FileNotFound);
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:File_Copy"));
    }
    EXPECT_EQ(PbLErrNumber, 53);
    EXPECT_EQ(PbSErrDescription, QStringLiteral("File not found"));
    EXPECT_EQ(PbLErl, failingLine);
    EXPECT_FALSE(PbSErrSource.isEmpty());
}

TEST(ErrorTrap, OtherExceptionsAreApplicationDefined)
{
    trapError(std::runtime_error("boom"), QStringLiteral("Frm_Main:Form_Load"));
    EXPECT_EQ(PbLErrNumber, 1004);
    EXPECT_EQ(PbSErrDescription, QStringLiteral("boom"));
    EXPECT_EQ(PbLErl, 0);
}
