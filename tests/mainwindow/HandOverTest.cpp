// Another copy asks the running one to quit through its socket: the running copy runs the
// quit command's checks and answers.
#include "MainWindowTestSupport.h"

#include <QElapsedTimer>
#include <QLocalSocket>

using namespace vl::mainwindow;
using vl::interaction::vbNo;
using vl::interaction::vbOK;
using vl::interaction::vbYes;
using vl::test::MainWindowRun;

namespace {

using vl::test::Prompt;

struct HandOverCase {
    const char* name;
    std::function<void(Frm_Main_Evenements&, Frm_MainBis_Evenements&)> setup;
    std::vector<Prompt> prompts;
    // The start of the answer the requesting copy reads.
    const char* answer;
    bool closes;
};

void PrintTo(const HandOverCase& c, std::ostream* os)
{
    *os << c.name;
}

const HandOverCase kCases[] = {
    // The new start is the user's wish to quit: no question is asked.
    {"NothingPendingClosesWithoutAQuestion",
     [](Frm_Main_Evenements&, Frm_MainBis_Evenements&) {},
     {},
     "ok\n",
     true},
    {"QueuedNoticeIsSentFirst",
     [](Frm_Main_Evenements&, Frm_MainBis_Evenements& bis) {
         bis.ListeUDP.AddItem(QStringLiteral("20260105093000SONG0001"));
     },
     {},
     "ok\n",
     true},
    {"NoticeThatCannotLeaveRefuses",
     [](Frm_Main_Evenements&, Frm_MainBis_Evenements& bis) {
         PbBPosteVPN = true;
         // The VPN keep-alive of the 30 s timer is not what this case is about: on the
         // test site its database check would show its own message, whenever it ticks.
         bis.Timer30s.setEnabled(false);
         bis.ListeUDP.AddItem(QStringLiteral("20260105093000SONG0001"));
     },
     {{"il reste 1 traitement(s)", vbOK}},
     "refused Vous ne pouvez pas quitter l'application car il reste 1 traitement(s) pour le(s)quel(s) il "
     "faut envoyer l'information au Player ou au Diffuseur Patientez quelques secondes encore.\n",
     false},
    {"RecordingRefuses",
     [](Frm_Main_Evenements& f, Frm_MainBis_Evenements&) { f.SftButtonMagneto(10).setValue(true); },
     {{"en enregistrement", vbOK}},
     "refused Vous ne pouvez-pas quitter l'application tant que vous êtes en enregistrement.\n",
     false},
    {"UnsavedRecordsKeptByTheUser",
     [](Frm_Main_Evenements& f, Frm_MainBis_Evenements&) { f.bModifMusique[0] = true; },
     {{"Voulez-vous quitter le programme quand même ?", vbNo}},
     "refused Fermeture refusée par l'utilisateur : Données modifiées et non enregistrées: Morceau\n",
     false},
    {"UnsavedRecordsLetGo",
     [](Frm_Main_Evenements& f, Frm_MainBis_Evenements&) { f.bModifMusique[0] = true; },
     {{"Voulez-vous quitter le programme quand même ?", vbYes}},
     "ok\n",
     true},
};

class HandOver : public MainWindowRun, public ::testing::WithParamInterface<HandOverCase> {
protected:
    // Sends the request as a later start does and answers what comes back; the events
    // flow meanwhile, so that this copy serves it.
    QByteArray demander()
    {
        QLocalSocket s;
        s.connectToServer(vl::core::cheminSocketProgramme());
        if (!s.waitForConnected(2000))
            return "not connected";
        s.write("quit\n");
        s.flush();
        QElapsedTimer t;
        t.start();
        while (!s.canReadLine() && t.elapsed() < 20000 && s.state() == QLocalSocket::ConnectedState)
            vl::clock::doEvents();
        return s.canReadLine() ? s.readLine() : QByteArray("no answer");
    }
};

TEST_P(HandOver, RunsTheQuitChecksAndAnswers)
{
    const HandOverCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startUp());
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    Frm_MainBis_Evenements& bis = Frm_MainBis_Evenements::instance();
    // A due notice leaves at the UDP timer's next tick.
    bis.envoiDatagramme = [](int16_t, const QString&, int32_t, const QString&) {};
    c.setup(main, bis);
    expectPrompts(c.prompts);

    const QByteArray reponse = demander();

    EXPECT_EQ(QString::fromUtf8(reponse), QString::fromUtf8(c.answer));
    EXPECT_TRUE(user_.allAnswered());
    EXPECT_EQ(termination_.asked(), c.closes);
    EXPECT_EQ(main.IsLoaded(), !c.closes);
    if (c.closes) {
        EXPECT_EQ(bis.ListeUDP.ListCount(), 0);
        const QString dossier = vl::paths::toHost(vl::core::PbTBase[0].DossierLogHisto);
        QByteArray trace;
        for (const QFileInfo& fi : QDir(dossier).entryInfoList({QStringLiteral("*.Log")}, QDir::Files)) {
            QFile f(fi.absoluteFilePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            trace += f.readAll();
        }
        EXPECT_TRUE(trace.contains("Application closed at the request of another copy"));
    } else {
        // The copy that stays goes on: a later quit asks as usual.
        EXPECT_TRUE(vl::core::PbBFrmMainCharge);
        EXPECT_FALSE(PbBFermetureLancee);
    }
    bis.envoiDatagramme = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOver, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HandOverCase>& i) {
                             return std::string(i.param.name);
                         });

} // namespace
