#include <gtest/gtest.h>

#include <QDir>

#include "core/Edition.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/forms/Frm_MainBis.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/process/Termination.h"
#include "support/TempRoot.h"

using namespace vl::core;
namespace ia = vl::interaction;

namespace {

class DatabaseErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PbBFrmSetupEnChargement = true;
        PbTBase[1].DossierLogHisto = QStringLiteral("C:\\Velmora\\Log\\");
        PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Velmora\\Log\\");
        QDir().mkpath(root_.hostPath(QStringLiteral("C/Velmora/Log")));
        script_.onFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
    }
    static QStringList& lignes() { return vl::core::ListeLogTemp(); }

    vl::test::TempRoot root_;
    vl::clock::FakeClock horloge_{10'000'000, QDateTime(QDate(2026, 4, 7), QTime(14, 5, 9))};
    vl::clock::ScopedClock scopedClock_{horloge_};
    ia::ScriptedInteraction script_;
    ia::ScopedInteraction scopedInteraction_{script_};
    vl::process::RecordingTermination termination_;
    vl::process::ScopedTermination scopedTermination_{termination_};
    const bool non_ = false;
};

} // namespace

TEST_F(DatabaseErrorReportTest, StatusTexts)
{
    const std::pair<int16_t, const char*> cas[] = {
        {1, "Err: 1: The operation parameter is invalid\n"},
        {4, "Err: 4: The application cannot find the key value\n"},
        {7, "Err: 7: The key number has changed\n"},
        {11, "Err: 11: The specified filename is invalid (C:\\x.bt6)\n"},
        {12, "Err: 12: The MicroKernel cannot find the specified file (C:\\x.bt6)\n"},
        {46, "Err: 46: Access to the requested file is denied (File locked ?)\n"},
        {161, "Err: 161: The maximum number of user count licenses has been reached\n"},
        {2007, "Err: 2007: A pointer parameter is invalid\n"},
        {3102, "Err: 3102\n"},
        {3103, "Err: 3103: Network error\n"},
        {3105, "Err: 3105: Network error\n"},
        {3132, "Err: 3132: Network error\n"},
        {3133, "Err: 3133\n"},
        {80, "Err: 80\n"},
        {-4, "Err: -4\n"},
    };
    for (const auto& [status, texte] : cas)
        EXPECT_EQ(ErreurBTrieveLibelle(status, QStringLiteral("C:\\x.bt6")), QString::fromUtf8(texte))
            << status;
}

TEST_F(DatabaseErrorReportTest, ReportTextListsTheLastOperationsAndAdvisesARestore)
{
    PbSDernieresOperations[1][0] = QStringLiteral("File:22 Station:1 OP:04 K:00 [00000042] [Mod:Sup]");
    PbSDernieresOperations[1][1] =
        QStringLiteral("S:00000 File:22 Station:1 OP:05 K:00 [00000042] [Mod:Lit]");
    PbIStatus = 4;
    PbIOP = 4;
    const QString attendu = QStringLiteral("Fichier: Zerex22  (") + vl::programName() +
                            QStringLiteral(")  (07/04/2026 14:05:09)\n"
                                           "Err: 4: The application cannot find the key value\n\n"
                                           " 0>S:00004 File:22 Station:1 OP:04 K:00 [00000042] [Mod:Sup]\n"
                                           " 1>S:00000 File:22 Station:1 OP:05 K:00 [00000042] [Mod:Lit]\n"
                                           "\nFaîtes une restauration de ce fichier\n");
    script_.expectMsgBox(attendu, ia::vbRetry, {}, ia::vbAbortRetryIgnore | ia::vbCritical);
    ErreurBTrieve(1, 22, QStringLiteral("00000042"), QStringLiteral("Mod:Sup"), non_, non_);
    EXPECT_TRUE(script_.allAnswered());
    EXPECT_EQ(PbSLibelleFichier[1][22], QStringLiteral("Zerex22"));
    EXPECT_FALSE(termination_.asked());
    ASSERT_FALSE(lignes().isEmpty());
    EXPECT_TRUE(lignes().join('\n').contains(QStringLiteral("Err: Fichier: Zerex22")));

    // The same status on a read gives no advice; without a file the text starts with the time.
    PbIOP = 5;
    script_.expectMsgBox(
        QStringLiteral("07/04/2026 14:05:09\nErr: 4: The application cannot find the key value\n\n"
                       " 0>S:00004"),
        ia::vbIgnore);
    ErreurBTrieve(1, -1, QStringLiteral("x"), QStringLiteral("Mod:Lit"), non_, non_);
    EXPECT_TRUE(script_.allAnswered());
}

TEST_F(DatabaseErrorReportTest, SilentCasesAndLicenceStatus)
{
    PbIStatus = 0;
    ErreurBTrieve(0, 22, QString(), QString(), non_, non_);
    PbIStatus = 80;
    ErreurBTrieve(0, 22, QString(), QString(), non_, non_);
    PbIStatus = 5;
    PbBQuitter = true;
    ErreurBTrieve(0, 22, QString(), QString(), non_, non_);
    PbBQuitter = false;
    EXPECT_TRUE(lignes().isEmpty());
    EXPECT_EQ(script_.transcript().size(), 0);

    PbSDernieresOperations[0][0] = QStringLiteral("File:01 Station:1 OP:02 K:00 [x] [Mod:Ins]");
    PbIStatus = 161;
    script_.expectMsgBox(QStringLiteral("licenses has been reached\n\n"), ia::vbIgnore);
    ErreurBTrieve(0, 1, QString(), QString(), non_, non_);
    EXPECT_FALSE(script_.transcript().join(' ').contains(QStringLiteral("0>")));
    EXPECT_FALSE(PbSDernieresOperations[0][0].startsWith(QLatin1String("S:")));
}

// Option A leaves out the list of last operations and the restore advice; option B shows
// an information box and the program goes on, also after a network status with nobody at
// the workstation.
TEST_F(DatabaseErrorReportTest, OptionsLeaveOutTheListAndShowAnInformationBox)
{
    const bool oui = true;
    PbSDernieresOperations[0][0] = QStringLiteral("File:22 Station:1 OP:04 K:00 [00000042] [Mod:Sup]");
    PbIStatus = 2;
    PbIOP = 4;
    script_.expectMsgBox(QStringLiteral("Fichier: Zerex22  (") + vl::programName() +
                             QStringLiteral(")  (07/04/2026 14:05:09)\n"
                                            "Err: 2: The application encountered an I/O error\n\n"),
                         ia::vbIgnore, {}, ia::vbAbortRetryIgnore | ia::vbCritical);
    ErreurBTrieve(0, 22, QString(), QString(), oui, non_);
    ASSERT_EQ(script_.transcript().size(), 1);
    EXPECT_FALSE(script_.transcript()[0].contains(QStringLiteral("0>")));
    EXPECT_FALSE(script_.transcript()[0].contains(QStringLiteral("restauration")));
    EXPECT_FALSE(PbSDernieresOperations[0][0].startsWith(QLatin1String("S:")));

    PbCDerniereActivite = static_cast<int64_t>(vl::clock::GetTickCount64()) - 360000;
    PbIStatus = 3111;
    script_.expectMsgBox(QStringLiteral("Err: 3111: Network error"), ia::vbOK, {}, ia::vbInformation);
    ErreurBTrieve(0, 22, QString(), QString(), non_, oui);
    EXPECT_TRUE(PbSDernieresOperations[0][0].startsWith(QLatin1String("S:03111 ")));
    EXPECT_FALSE(termination_.asked());
    EXPECT_TRUE(script_.allAnswered());
}

TEST_F(DatabaseErrorReportTest, AbortAndNetworkStatusesEndTheProgram)
{
    PbIStatus = 2;
    script_.expectMsgBox(QStringLiteral("Err: 2: The application encountered an I/O error"), ia::vbAbort);
    ErreurBTrieve(0, 3, QString(), QString(), non_, non_);
    EXPECT_TRUE(termination_.asked());

    // A network status while the mouse moved two minutes ago: framed incident, box, the
    // program goes on after Retry.
    vl::process::RecordingTermination deuxieme;
    vl::process::ScopedTermination scoped(deuxieme);
    PbCDerniereActivite = static_cast<int64_t>(vl::clock::GetTickCount64()) - 120000;
    PbIStatus = 3111;
    lignes().clear();
    script_.expectMsgBox(QStringLiteral("Err: 3111"), ia::vbRetry);
    ErreurBTrieve(0, 22, QString(), QString(), non_, non_);
    EXPECT_TRUE(lignes().join('\n').contains(QStringLiteral("Err: Network Pervasive errors: 3111")));
    EXPECT_FALSE(deuxieme.asked());
    // Six minutes without a movement: no framed entry, and the program ends after the box.
    horloge_.advance(360000);
    lignes().clear();
    script_.expectMsgBox(QStringLiteral("Err: 3111"), ia::vbIgnore);
    ErreurBTrieve(0, 22, QString(), QString(), non_, non_);
    EXPECT_FALSE(lignes().join('\n').contains(QStringLiteral("Network Pervasive")));
    EXPECT_TRUE(deuxieme.asked());
}
