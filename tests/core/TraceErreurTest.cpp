#include "ConfigTestSupport.h"

#include "core/Lib_Public_Erreur.h"
#include "platform/error/VbError.h"

using namespace vl::core;

namespace {

class TraceErreurTest : public vl::test::RunTest {
protected:
    TraceErreurTest() { traceEnChargement(); }
    QStringList& listeLog() { return vl::core::ListeLogTemp(); }
    QStringList& incidents() { return vl::mainwindow::Frm_Main::instance().ListeIncidents(0); }
    // The trace lines without their prefix (time, numbers and gap: 25 characters).
    QStringList textes()
    {
        QStringList t;
        for (const QString& l : listeLog())
            t << l.mid(25);
        return t;
    }
    void signaler(int32_t numero, const QString& description, const QString& source, int32_t ligne,
                  const QString& identite)
    {
        PbLErrNumber = numero;
        PbSErrSource = source;
        PbSErrDescription = description;
        PbLErl = ligne;
        TraceErreur(identite);
    }
};

TEST_F(TraceErreurTest, ReportTextAndFrame)
{
    const QString cent = QString(96, QLatin1Char('a')) + QStringLiteral(". b."); // 100 characters
    const QString centUn = QString(97, QLatin1Char('a')) + QStringLiteral(". b.");
    struct Cas {
        int32_t numero;
        QString description, source, identite;
        QString attendu;
    };
    const Cas cas[] = {
        {91, "Object variable not set", "VBA", "Frm_Main:Form_Load",
         "Err: 91 (Object variable not set)  Source:Frm_Main:Form_Load:370"},
        // A user-defined error is brought back to its own number and names its source.
        {-2147221504 + 5, "Bad call", "Cls_Jpeg", "Lib_Public:X",
         "Err: 5 (Bad call)  Source:Lib_Public:X:370 (Source: Cls_Jpeg)"},
        // The bounds themselves are not user-defined.
        {-2147221504, "Low", "Comp", "Lib_Public:X", "Err: -2147221504 (Low)  Source:Lib_Public:X:370"},
        {-2147221504 + 65535, "High", "Comp", "Lib_Public:X",
         "Err: -2147155969 (High)  Source:Lib_Public:X:370"},
        {6, cent, "", "M:P", "Err: 6 (" + cent + ")  Source:M:P:370"},
        {6, centUn, "", "M:P", "Err: 6 (" + QString(97, QLatin1Char('a')) + "  b.)  Source:M:P:370"},
        {53, "File not found", "", "   ", "Err: 53 (File not found)"},
    };
    for (const Cas& c : cas) {
        resetAll();
        traceEnChargement();
        signaler(c.numero, c.description, c.source, 370, c.identite);
        const QString cadre(c.attendu.size(), QLatin1Char('='));
        EXPECT_EQ(textes(), (QStringList{cadre, c.attendu, cadre})) << c.attendu.toStdString();
        ASSERT_EQ(incidents().size(), 1);
        EXPECT_TRUE(incidents().at(0).endsWith(c.attendu));
        // A report line carries no numbers.
        ASSERT_EQ(listeLog().size(), 3);
        EXPECT_EQ(listeLog().at(1).mid(12, 8), QStringLiteral(" : : : :"));
    }
}

TEST_F(TraceErreurTest, ModalWindowErrorIsTracedButNotAnIncident)
{
    vl::mainwindow::Frm_Main::instance().AcquitterIncident();
    PbBFrmMainCharge = true;
    signaler(402, "Modal", "", 10, "Frm_Main:Form_Activate");
    EXPECT_EQ(textes().size(), 3);
    EXPECT_TRUE(incidents().isEmpty());
    EXPECT_FALSE(vl::mainwindow::Frm_Main::instance().alarmeEnCours());
}

TEST_F(TraceErreurTest, LostAutomationServerAlsoWarnsTheUser)
{
    user_.expectMsgBox(QStringLiteral("Automation Error !!!\r\n\r\nSub: Lib_Son:Play:40"),
                       vl::interaction::vbOK);
    signaler(-2147417848, "Disconnected", "", 40, "Lib_Son:Play");
    EXPECT_TRUE(user_.allAnswered());
    const QStringList t = textes();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[3], QStringLiteral("Automation Error |Sub: Lib_Son:Play:40"));
    EXPECT_EQ(incidents().size(), 2);
}

TEST_F(TraceErreurTest, NothingForZeroDuringShutdownOrWhileAnotherReportRuns)
{
    signaler(0, "none", "", 10, "M:P");
    EXPECT_TRUE(listeLog().isEmpty());

    etatTraceLog().TraceErreurEnCours = true;
    signaler(5, "nested", "", 10, "M:P");
    EXPECT_TRUE(listeLog().isEmpty());
    etatTraceLog().TraceErreurEnCours = false;

    PbBFermetureEnCours = true;
    signaler(5, "late", "", 10, "M:P");
    EXPECT_TRUE(listeLog().isEmpty());
    PbBFermetureEnCours = false;

    // The guard is cleared after each report.
    signaler(5, "once", "", 10, "M:P");
    signaler(5, "twice", "", 10, "M:P");
    EXPECT_EQ(listeLog().size(), 6);
}

TEST_F(TraceErreurTest, TrappedStepIsReportedAndTheNextStepRuns)
{
    // A procedure whose first step fails goes on with its second.
    auto procedure = []() -> QString {
        QString r;
        try {
            vl::raiseVbError(vl::vberr::PathNotFound);
        } catch (const std::exception& e) {
            trapError(e, QStringLiteral("Lib_Test:Procedure"));
        }
        r += QStringLiteral("second step");
        return r;
    };
    EXPECT_EQ(procedure(), QStringLiteral("second step"));
    ASSERT_EQ(textes().size(), 3);
    EXPECT_TRUE(
        textes()[1].startsWith(QLatin1String("Err: 76 (Path not found)  Source:Lib_Test:Procedure:")));
}

} // namespace
