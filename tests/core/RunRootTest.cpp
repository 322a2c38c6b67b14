// A run root that cannot be written: the user is told once, by the folder's name, and the
// program goes on.
#include "core/Globals.h"
#include "core/Lib_Public_Instance.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/paths/Paths.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace vl::core;
namespace ia = vl::interaction;

namespace {

class RunRoot : public ::testing::Test {
protected:
    RunRoot()
    {
        user_.onFailure = [](const QString& p) { ADD_FAILURE() << p.toStdString(); };
        resetRacineSignalee();
        resetTraceLog();
        resetSite();
        ListeLog().clear();
        PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Velmora\\Logs\\");
        PbBFrmSetupCharge = true;
    }
    ~RunRoot() override
    {
        LibererMutexProgramme();
        PbBFrmSetupCharge = false;
        ListeLog().clear();
        resetTraceLog();
        resetSite();
        resetRacineSignalee();
        qputenv("VELMORA_ROOT", root_.path().toLocal8Bit());
        vl::paths::reloadMappings();
    }
    // The root is a folder that cannot be made, whoever runs the test: its parent is a file.
    QString racineImpossible()
    {
        root_.writeFile(QStringLiteral("fichier"), "x");
        const QString racine = root_.hostPath(QStringLiteral("fichier/racine"));
        qputenv("VELMORA_ROOT", racine.toLocal8Bit());
        vl::paths::reloadMappings();
        return racine;
    }

    vl::test::TempRoot root_;
    ia::ScriptedInteraction user_;
    ia::ScopedInteraction scoped_{user_};
};

TEST_F(RunRoot, ToldOnceByItsNameThenTheLogAndTheInstanceGoOnSilently)
{
    const QString racine = racineImpossible();
    EXPECT_FALSE(RacineEcrivable());
    user_.expectMsgBox(QStringLiteral("Le dossier de travail du programme ne peut pas être écrit :\r\n\r\n") +
                           racine + QStringLiteral("\r\n\r\nLe programme continue"),
                       ia::vbOK, {}, ia::vbExclamation | ia::vbOKOnly);

    // The program's lock cannot be made: no earlier copy is taken for granted, and
    // nothing is waited for.
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(CreerMutexProgramme());
    int32_t attente = 5000;
    EXPECT_TRUE(TesterPrevInstance(attente));
    EXPECT_LT(t.elapsed(), 1000);

    // The day's log cannot be written: no box of its own, and its lines stay kept.
    TraceLog(-1, -1, -1, QStringLiteral("first line"));
    TraceLogForce(QStringLiteral("Test:RunRoot"));
    TraceLog(-1, -1, -1, QStringLiteral("second line"));
    TraceLogForce(QStringLiteral("Test:RunRoot"));
    EXPECT_TRUE(RacineNonEcrivableSignalee());
    EXPECT_TRUE(user_.allAnswered());
    EXPECT_EQ(user_.transcript().size(), 1);
    EXPECT_EQ(ListeLog().filter(QStringLiteral(" line")).size(), 2);
}

// With a root that can be written, a log that cannot be is the log's own failure, and it
// says so as before.
TEST_F(RunRoot, AWritableRootLeavesTheLogsOwnReport)
{
    EXPECT_TRUE(RacineEcrivable());
    root_.writeFile(QStringLiteral("C/Velmora/Logs"), "not a folder");
    user_.expectMsgBox(QStringLiteral("TraceLogForce"), ia::vbOK);
    TraceLog(-1, -1, -1, QStringLiteral("a line"));
    TraceLogForce(QStringLiteral("Test:RunRoot"));
    EXPECT_FALSE(RacineNonEcrivableSignalee());
    EXPECT_TRUE(user_.allAnswered());
}

} // namespace
