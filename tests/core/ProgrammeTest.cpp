#include "UtilitairesTest.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Systeme_Programme.h"
#include "platform/paths/Paths.h"
#include "platform/process/Process.h"
#include "support/TempRoot.h"

#include <QFile>

#include <csignal>

#include <gtest/gtest.h>

using namespace vl::core;

namespace {

int32_t ouvre(const QString& fichier)
{
    return ExecuterProgrammeExterne(nullptr, QStringLiteral("Open"), fichier, QString(), QString(), 1);
}

} // namespace

TEST(Programme, ShellFailureCodesAndTheirMessages)
{
    const struct {
        int32_t code;
        int32_t numero;
        const char* debut;
    } cases[] = {
        {0, 7, "Dépassement de mémoire"},
        {8, 7, "Dépassement de mémoire"},
        {2, 53, "Fichier non trouvé"},
        {3, 76, "Chemin d'accès non trouvé"},
        {5, 75, "Violation de partage"},
        {26, 75, "Violation de partage"},
        {11, -2147220445, "Cet exécutable"},
        {27, -2147220429, "Il n'y a aucune application"},
        {31, -2147220425, "Il n'y a aucune application associée à ce type de fichier"},
        {28, 286, "Le fichier ne peut être ouvert car le délai"},
        {29, 285, "Le fichier ne peut être ouvert car la "},
        {30, 285, "Le fichier ne peut être ouvert car l'application est occupée"},
        {32, 48, "Le fichier dll ne peut être trouvé"},
        {15, -2147220441, "Erreur à l'ouverture ou l'impression du fichier sélectionné"},
    };
    for (const auto& c : cases) {
        const ErreurShell e = ErreurExecuterProgrammeExterne(c.code);
        EXPECT_EQ(e.Numero, c.numero) << c.code;
        EXPECT_TRUE(e.Message.startsWith(QString::fromUtf8(c.debut))) << c.code;
    }
}

TEST(Programme, OpensPagesAndDocumentsOnlyThroughTheDesktop)
{
    vl::test::TempRoot root;
    vl::test::TraceCapture trace;
    root.writeFile(QStringLiteral("C/Export/Liste.xls"), "x");
    root.writeFile(QStringLiteral("C/Export/outil.exe"), "MZ");
    trace.user().expectOpenUrl(QStringLiteral("https://www.example.org/page?a=1"));
    trace.user().expectOpenUrl(root.hostPath(QStringLiteral("C/Export/Liste.xls")));

    EXPECT_GT(ouvre(QStringLiteral("https://www.example.org/page?a=1")), 32);
    EXPECT_GT(ouvre(QStringLiteral("C:\\Export\\Liste.xls")), 32);
    EXPECT_TRUE(trace.user().allAnswered());

    PbLErrNumber = 0;
    EXPECT_EQ(ouvre(QStringLiteral("C:\\Export\\Absent.xls")), 2);
    EXPECT_EQ(PbLErrNumber, 53);
    EXPECT_EQ(PbSErrDescription, QStringLiteral("Fichier non trouvé"));
    EXPECT_TRUE(PbSErrSource.endsWith(QStringLiteral(".ExecuterProgrammeExterne")));
    EXPECT_TRUE(reportedErrors().last().contains(QStringLiteral("Lib_Systeme:ExecuterProgrammeExterne")));
    EXPECT_EQ(ouvre(QStringLiteral("C:\\Manque\\Absent.xls")), 3);
    EXPECT_EQ(PbLErrNumber, 76);

    // Programs and addresses of other kinds are refused, whatever the data says.
    for (const char* refuse : {"C:\\Export\\outil.exe", "ftp://example.org/x", "file:///etc/passwd",
                               "javascript:alert(1)", "mailto:a@b.c"}) {
        PbLErrNumber = 0;
        EXPECT_EQ(ouvre(QString::fromLatin1(refuse)), 31) << refuse;
        EXPECT_EQ(PbLErrNumber, -2147220425) << refuse;
    }
    EXPECT_TRUE(trace.user().failures().isEmpty());
}

TEST(Programme, AttenteFinProcessusExterne)
{
    vl::test::TempRoot root;
    vl::test::TraceCapture trace;
    const auto fini =
        vl::process::start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")});
    ASSERT_TRUE(fini.ok()) << fini.text.toStdString();
    const int32_t sansLimite = 0;
    EXPECT_EQ(AttenteFinProcessusExterne(fini.pid, sansLimite), 3);

    const auto long_ = vl::process::start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(long_.ok());
    const int32_t limite = 300;
    EXPECT_EQ(AttenteFinProcessusExterne(long_.pid, limite), 259);
    EXPECT_TRUE(
        trace.hasIncident(QStringLiteral("Err: AttenteFinProcessusExterne: Too long waiting |Max: 300 ms")));
    EXPECT_TRUE(vl::process::isRunning(long_.pid)) << "left running at the limit";
    ::kill(static_cast<pid_t>(long_.pid), SIGKILL);
    EXPECT_EQ(AttenteFinProcessusExterne(long_.pid, sansLimite), 128 + SIGKILL);

    // A process that cannot be waited for is a failure, with its line.
    EXPECT_EQ(AttenteFinProcessusExterne(999999999, sansLimite), -1);
    EXPECT_TRUE(trace.hasIncident(QStringLiteral("Err: AttenteFinProcessusExterne: Process 999999999")));
}
