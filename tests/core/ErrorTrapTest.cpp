#include "core/Lib_Public_Erreur.h"

#include "core/Globals.h"
#include "core/Lib_Public_Trace.h"
#include "platform/error/VbError.h"

#include <functional>
#include <new>
#include <stdexcept>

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

namespace {

constexpr Module kFrmMain{"Frm_Main"};

class Guard : public ::testing::Test {
protected:
    Guard()
    {
        PbBFermetureEnCours = false;
        etatTraceLog().TraceErreurEnCours = false;
        reportedErrors().clear();
        PbLErrNumber = 0;
        PbSErrDescription.clear();
        PbLErl = 0;
    }
    static QString lastReport() { return reportedErrors().isEmpty() ? QString() : reportedErrors().last(); }
};

} // namespace

TEST_F(Guard, AModuleAndAProcedureMakeTheIdentityTheReportsName)
{
    EXPECT_EQ(kFrmMain("Quitter").text(), QStringLiteral("Frm_Main:Quitter"));
    EXPECT_EQ(kFrmMain(QStringLiteral("Form_Load")).text(), QStringLiteral("Frm_Main:Form_Load"));
    EXPECT_EQ(Identity(QStringLiteral("Lib_Public:N2S (Value: 5)")).text(),
              QStringLiteral("Lib_Public:N2S (Value: 5)"));
}

TEST_F(Guard, AVbErrorIsReportedWithTheIdentityAndItsOwnLine)
{
    int throwLine = 0;
    guard(kFrmMain("Quitter"), [&] {
        throwLine = __LINE__ + 1;
        vl::raiseVbError(vl::vberr::PathNotFound);
    });
    EXPECT_EQ(PbLErrNumber, 76);
    EXPECT_EQ(PbSErrDescription, QStringLiteral("Path not found"));
    EXPECT_EQ(PbLErl, throwLine);
    ASSERT_EQ(reportedErrors().size(), 1);
    EXPECT_EQ(lastReport(),
              QStringLiteral("Err: 76 (Path not found)  Source:Frm_Main:Quitter:%1").arg(throwLine));
}

// Exceptions that carry no line are placed at the guard's call; each kind has its number.
TEST_F(Guard, OtherFailuresAreReportedAtTheGuardsLineNeverSwallowed)
{
    struct Cas {
        const char* kind;
        std::function<void()> fail;
        int32_t number;
        QString description;
    };
    const Cas cases[] = {
        {"std::exception", [] { throw std::runtime_error("disk gone"); }, 1004, "disk gone"},
        {"bad_alloc", [] { throw std::bad_alloc(); }, 7, "Out of memory"},
        {"unknown", [] { throw 42; }, 1004, "Application-defined or object-defined error"},
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.kind);
        reportedErrors().clear();
        const int callLine = __LINE__ + 1;
        guard(kFrmMain("Form_Load"), c.fail);
        EXPECT_EQ(PbLErrNumber, c.number);
        EXPECT_EQ(PbSErrDescription, c.description);
        EXPECT_EQ(PbLErl, callLine);
        EXPECT_EQ(lastReport(), QStringLiteral("Err: %1 (%2)  Source:Frm_Main:Form_Load:%3")
                                    .arg(c.number)
                                    .arg(c.description)
                                    .arg(callLine));
    }
}

TEST_F(Guard, AnswersTheStepsResultOrTheNeutralOneOnFailure)
{
    const Identity id = kFrmMain("Fonction");
    EXPECT_EQ(guard(id, [] { return 5; }), 5);
    EXPECT_EQ(guard(id, []() -> int { throw std::runtime_error("x"); }), 0);
    EXPECT_EQ(guard(
                  id, []() -> int16_t { throw std::runtime_error("x"); }, int16_t(-1)),
              -1);
    EXPECT_EQ(guard(
                  id, []() -> QString { vl::raiseVbError(53); }, QStringLiteral("none")),
              QStringLiteral("none"));
    EXPECT_EQ(reportedErrors().size(), 3);
    // A step that succeeds leaves the last error as it was.
    EXPECT_EQ(PbLErrNumber, 53);
}

namespace {
QStringList g_logged;
void capture(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    g_logged << QString::fromLatin1(context.category) + QStringLiteral(": ") + message;
}
} // namespace

// Passed over: no report, no last error, but the diagnostic log still says what failed.
TEST_F(Guard, APassedOverFailureLeavesTheReportsAndTheLastErrorAloneButIsLogged)
{
    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    PbLErrNumber = 91;
    const int callLine = __LINE__ + 1;
    const bool answer = tolerate(
        kFrmMain("SetFocus"), []() -> bool { throw 1; }, true);
    const int throwLine = __LINE__ + 1;
    tolerate(kFrmMain("SetFocus"), [] { vl::raiseVbError(5, QStringLiteral("no focus")); });
    qInstallMessageHandler(previous);
    EXPECT_TRUE(answer);
    EXPECT_TRUE(reportedErrors().isEmpty());
    EXPECT_EQ(PbLErrNumber, 91);
    EXPECT_EQ(g_logged,
              QStringList({QStringLiteral("vl.errors: Passed over: Err: 1004 (Application-defined or "
                                          "object-defined error)  Source:Frm_Main:SetFocus:%1")
                               .arg(callLine),
                           QStringLiteral("vl.errors: Passed over: Err: 5 (no focus)  "
                                          "Source:Frm_Main:SetFocus:%1")
                               .arg(throwLine)}));
}

TEST_F(Guard, TrapCurrentReportsTheFailureBeingHandled)
{
    const int catchLine = __LINE__ + 4;
    try {
        throw std::logic_error("bad state");
    } catch (...) {
        trapCurrent(kFrmMain("Form_Unload"));
    }
    EXPECT_EQ(lastReport(),
              QStringLiteral("Err: 1004 (bad state)  Source:Frm_Main:Form_Unload:%1").arg(catchLine));
}
