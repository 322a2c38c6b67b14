// The change notices: queue rules, send rules, the bytes on the wire (read by our own
// socket and by an independent receiver) and the quit that waits for the queue.
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Info.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Frm_MainBis_CiblesUDP.h"
#include "mainwindow/Lib_Main.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "sound/pointeurs/Lib_Pointeurs.h"
#include "support/TempRoot.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUdpSocket>
#include <gtest/gtest.h>

namespace {

using vl::mainwindow::CiblesUDP;
using vl::mainwindow::Frm_MainBis;
using vl::mainwindow::Frm_MainBis_Evenements;

struct Envoi {
    int16_t index;
    QString adresse;
    int32_t port;
    QString message;
};

class ChangeNotices : public ::testing::Test {
protected:
    ChangeNotices() : previousUser_(vl::interaction::install(&user_))
    {
        user_.onFailure = [](const QString& p) { ADD_FAILURE() << p.toStdString(); };
        vl::clock::install(&clock_);
        clock_.setNow(QDateTime(QDate(2026, 1, 5), QTime(10, 0, 0)));
        reset();
        bis().envoiDatagramme = [this](int16_t i, const QString& a, int32_t p, const QString& m) {
            if (pendantEnvoi)
                pendantEnvoi();
            envois.push_back({i, a, p, m});
        };
    }
    ~ChangeNotices() override
    {
        vl::clock::install(nullptr);
        vl::interaction::install(previousUser_);
    }
    static Frm_MainBis_Evenements& bis() { return Frm_MainBis_Evenements::instance(); }
    void reset()
    {
        vl::mainwindow::PbBQuitter = false;
        vl::mainwindow::PbBEnvoiUDPImmediat = false;
        vl::mainwindow::PbBPosteVPN = false;
        vl::core::PbLVersionWindows = 0;
        vl::core::resetTraceLog();
        // Lines collect in the form's list while the settings are loading.
        vl::core::PbBFrmSetupCharge = false;
        vl::core::PbBFrmSetupEnChargement = true;
        vl::mainwindow::resetCiblesUDP();
        vl::sound::resetLibPointeurs();
        bis().reinitialiser();
        bis().ListeLogTemp.clear();
        Frm_MainBis_Evenements* f = &bis();
        bis().envoiDatagramme = [f](int16_t i, const QString& a, int32_t p, const QString& m) {
            if (vl::core::PbLVersionWindows == 10)
                f->SendDataUDPSocketWrench(i, a, p, m);
            else
                f->SendDataUDPSocket(i, a, p, m);
        };
    }
    int traced(const QString& text) const
    {
        int n = 0;
        for (const QString& l : bis().ListeLogTemp)
            n += l.contains(text) ? 1 : 0;
        return n;
    }
    QStringList queue() const
    {
        QStringList l;
        for (int i = 0; i < bis().ListeUDP.ListCount(); ++i)
            l << bis().ListeUDP.List(i);
        return l;
    }
    void cible(int i, const QString& adresse, const QString& p1, const QString& p2 = QStringLiteral("0"),
               const QString& p3 = QStringLiteral("0"), const QString& p4 = QStringLiteral("0"))
    {
        auto& c = CiblesUDP()[static_cast<size_t>(i)];
        c.Port = p1;
        c.PortB = p2;
        c.PortC = p3;
        c.PortD = p4;
        vl::mainwindow::setAdresseCibleUDP(i, adresse);
    }

    vl::test::TempRoot root_;
    vl::clock::FakeClock clock_;
    vl::interaction::ScriptedInteraction user_;
    vl::interaction::Interaction* previousUser_;
    std::vector<Envoi> envois;
    std::function<void()> pendantEnvoi;
};

TEST_F(ChangeNotices, NothingIsQueuedWithoutATarget)
{
    vl::mainwindow::PbBEnvoiUDPImmediat = true;
    bis().UDPAddSonEtMAJTimingSurVersion(QStringLiteral("JIN00017"), QString(), QStringLiteral("T:T"));
    EXPECT_TRUE(queue().isEmpty());
    EXPECT_TRUE(vl::mainwindow::PbBEnvoiUDPImmediat);
    EXPECT_FALSE(vl::mainwindow::PbBCibleUDP);
}

TEST_F(ChangeNotices, QueueKeepsOneLinePerSongDueTwentySecondsLaterInDueOrder)
{
    cible(0, QStringLiteral("10.0.0.5"), QStringLiteral("96"));
    vl::mainwindow::PbBEnvoiUDPImmediat = true;
    bis().UDPAddSonEtMAJTimingSurVersion(QStringLiteral("00100042"), QString(), QStringLiteral("Caller:A"));
    EXPECT_FALSE(vl::mainwindow::PbBEnvoiUDPImmediat);
    clock_.advance(1000);
    bis().UDPAddSonEtMAJTimingSurVersion(QStringLiteral("JIN00017"), QString(), QStringLiteral("Caller:B"));
    clock_.advance(14000);
    // Queued again before its notice left: the notice is postponed, never doubled.
    bis().UDPAddSonEtMAJTimingSurVersion(QStringLiteral("00100042"), QString(), QStringLiteral("Caller:C"));

    EXPECT_EQ(queue(), QStringList({QStringLiteral("20260105100021JIN00017"), QStringLiteral("20260105100035"
                                                                                             "00100042")}));
    EXPECT_EQ(traced(QStringLiteral("JIN00017: Send UDP TO do after: 10:00:21 |Sub: Caller:B")), 1);
    EXPECT_EQ(traced(QStringLiteral("00100042: Send UDP TO do after: 10:00:35 |Sub: Caller:C")), 1);
}

TEST_F(ChangeNotices, VersionStampNormalisesTheCalendar)
{
    struct Cas {
        const char* date;
        const char* heure;
        const char* timbre;
    };
    const Cas cas[] = {
        {"        ", "      ", "30/11/1999 00:00:00"}, // every part 0
        {"20240315", "143005", "15/03/2024 14:30:05"},
        {"20240300", "000000", "29/02/2024 00:00:00"}, // day 0: last day of the month before
        {"20241301", "250000", "02/01/2025 01:00:00"}, // month 13 and hour 25 roll over
        {"00190704", "080000", "04/07/2019 08:00:00"}, // two-digit year below 30: 20xx
    };
    for (const Cas& c : cas)
        EXPECT_EQ(vl::mainwindow::TimbreVersion(QString::fromLatin1(c.date), QString::fromLatin1(c.heure)),
                  QString::fromLatin1(c.timbre))
            << c.date << " " << c.heure;
}

TEST_F(ChangeNotices, DueLineGoesToEveryUsablePortOfEveryTargetWithOneNumber)
{
    cible(0, QStringLiteral("10.0.0.5"), QStringLiteral("96"), QStringLiteral("100"), QStringLiteral("0"),
          QStringLiteral("100"));
    cible(1, QStringLiteral("10.0.0.6"), QStringLiteral(""), QStringLiteral("101")); // first port blank
    cible(2, QStringLiteral("   "), QStringLiteral("97"));                           // no address
    cible(3, QStringLiteral("studio-b"), QStringLiteral("98"), QStringLiteral("-4"));
    bis().UDPAddSonEtMAJTimingSurVersion(QStringLiteral("JIN00017"), QString(), QStringLiteral("T:T"));

    clock_.advance(17000);
    bis().TimerUDP_Timer();
    EXPECT_TRUE(envois.empty()) << "due in 3 s: the tick waits";
    clock_.advance(5000);
    bis().TimerUDP_Timer();

    ASSERT_EQ(envois.size(), 4u);
    const std::vector<std::pair<QString, int>> attendu = {{QStringLiteral("10.0.0.5"), 96},
                                                          {QStringLiteral("10.0.0.5"), 100},
                                                          {QStringLiteral("10.0.0.5"), 100},
                                                          {QStringLiteral("studio-b"), 98}};
    const QRegularExpression forme(
        QStringLiteral("^<Info:Changed><Song:JIN00017><Rnd:([1-9][0-9]{0,4})><Computer:") +
        QRegularExpression::escape(vl::core::ComputerName()) + QStringLiteral(">$"));
    const QRegularExpressionMatch m = forme.match(envois[0].message);
    ASSERT_TRUE(m.hasMatch()) << envois[0].message.toStdString();
    EXPECT_LE(m.captured(1).toInt(), 10001);
    for (size_t i = 0; i < envois.size(); ++i) {
        EXPECT_EQ(envois[i].index, 0);
        EXPECT_EQ(envois[i].adresse, attendu[i].first);
        EXPECT_EQ(envois[i].port, attendu[i].second);
        EXPECT_EQ(envois[i].message, envois[0].message) << "one number for the whole tick";
    }
    EXPECT_TRUE(queue().isEmpty());
    EXPECT_EQ(traced(QStringLiteral("JIN00017: Update Before Send UDP")), 1);
    EXPECT_EQ(traced(QStringLiteral("JIN00017: Update After Send UDP")), 1);
    EXPECT_EQ(traced(QStringLiteral("|Sub: Frm_MainBis:TimerUDP_Timer")), 2) << "first port of each target";
}

TEST_F(ChangeNotices, OneNoticePerTickAndTheSentLineIsTheOneRemoved)
{
    cible(0, QStringLiteral("10.0.0.5"), QStringLiteral("96"));
    bis().ListeUDP.AddItem(QStringLiteral("20260105095959SPE00002"));
    bis().ListeUDP.AddItem(QStringLiteral("20260105095959SPE00001"));
    // During the first send a newer change of another song, already due, takes the head.
    pendantEnvoi = [this] {
        pendantEnvoi = nullptr;
        bis().ListeUDP.AddItem(QStringLiteral("20260105095000JIN00003"));
        bis().TimerUDP_Timer(); // a tick that arrives in the middle of the send
    };
    bis().TimerUDP_Timer();
    ASSERT_EQ(envois.size(), 1u);
    EXPECT_TRUE(envois[0].message.contains(QStringLiteral("<Song:SPE00001>")));
    EXPECT_EQ(queue(), QStringList({QStringLiteral("20260105095000JIN00003"),
                                    QStringLiteral("20260105095959SPE00002")}));

    bis().TimerUDP_Timer();
    bis().TimerUDP_Timer();
    ASSERT_EQ(envois.size(), 3u);
    EXPECT_TRUE(envois[1].message.contains(QStringLiteral("<Song:JIN00003>")));
    EXPECT_TRUE(envois[2].message.contains(QStringLiteral("<Song:SPE00002>")));
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(ChangeNotices, TicksThatMustNotSend)
{
    struct Cas {
        const char* nom;
        std::function<void()> etat;
        const char* trace;
        bool timerReste;
    };
    const Cas cas[] = {
        {"SoundFileCopy", [] { vl::sound::PbBInModeCopyFichierSon = true; },
         "ListeUDP.ListCount > 0 but PbBInModeCopyFichierSon = True", true},
        {"CutCopyPaste", [] { vl::sound::PbBInModeMnuCopyCutPaste = true; },
         "ListeUDP.ListCount > 0 but PbBInModeMnuCopyCutPaste = True", true},
        {"ImmediateOnVpn",
         [] {
             vl::mainwindow::PbBEnvoiUDPImmediat = true;
             vl::mainwindow::PbBPosteVPN = true;
         },
         nullptr, true},
        {"Quitting", [] { vl::mainwindow::PbBQuitter = true; }, nullptr, false},
    };
    for (const Cas& c : cas) {
        reset();
        envois.clear();
        bis().TimerUDP.setEnabled(true);
        cible(0, QStringLiteral("10.0.0.5"), QStringLiteral("96"));
        bis().ListeUDP.AddItem(QStringLiteral("20260105100010JIN00017"));
        c.etat();
        bis().TimerUDP_Timer();
        EXPECT_TRUE(envois.empty()) << c.nom;
        EXPECT_EQ(queue().size(), 1) << c.nom;
        if (c.trace) {
            EXPECT_EQ(traced(QString::fromLatin1(c.trace)), 1) << c.nom;
        }
        EXPECT_EQ(bis().TimerUDP.Enabled(), c.timerReste) << c.nom;
    }
    vl::mainwindow::PbBQuitter = false;
    bis().TimerUDP.setEnabled(true);
}

TEST_F(ChangeNotices, ImmediateSendAfterARefusedQuitDoesNotWaitForTheDueTime)
{
    cible(0, QStringLiteral("10.0.0.5"), QStringLiteral("96"));
    bis().ListeUDP.AddItem(QStringLiteral("20260105100015JIN00017"));
    bis().TimerUDP_Timer();
    EXPECT_TRUE(envois.empty());
    vl::mainwindow::PbBEnvoiUDPImmediat = true;
    bis().TimerUDP_Timer();
    EXPECT_EQ(envois.size(), 1u);
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(ChangeNotices, SongOpenInTheEditorHoldsOnlyItsOwnNotice)
{
    cible(0, QStringLiteral("10.0.0.5"), QStringLiteral("96"));
    bis().ListeUDP.AddItem(QStringLiteral("20260105095900JIN00017"));
    bis().ListeUDP.AddItem(QStringLiteral("20260105095930SPE00001"));
    vl::sound::SonEnEdition.Code = QStringLiteral("JIN00017");

    bis().TimerUDP_Timer();
    ASSERT_EQ(envois.size(), 1u);
    EXPECT_TRUE(envois[0].message.contains(QStringLiteral("<Song:SPE00001>")));
    EXPECT_EQ(traced(QStringLiteral("Already selected: JIN00017: No Send UDP Data:B")), 1);
    bis().TimerUDP_Timer();
    EXPECT_EQ(envois.size(), 1u);
    EXPECT_EQ(queue(), QStringList({QStringLiteral("20260105095900JIN00017")}));

    // On a VPN workstation a refused quit does not hurry the due times, but it does not
    // hold the editor's song either.
    vl::mainwindow::PbBPosteVPN = true;
    vl::mainwindow::PbBEnvoiUDPImmediat = true;
    bis().ListeUDP.AddItem(QStringLiteral("20260105100500SPE00003"));
    bis().TimerUDP_Timer();
    ASSERT_EQ(envois.size(), 2u);
    EXPECT_TRUE(envois[1].message.contains(QStringLiteral("<Song:JIN00017>")));
    bis().TimerUDP_Timer();
    EXPECT_EQ(envois.size(), 2u) << "not due yet";
    vl::mainwindow::PbBPosteVPN = false;
    vl::mainwindow::PbBEnvoiUDPImmediat = false;
    envois.pop_back();
    bis().ListeUDP.Clear();
    bis().ListeUDP.AddItem(QStringLiteral("20260105095900JIN00017"));

    // The song leaves the editor: its notice goes on the next tick.
    vl::sound::SonEnEdition.Code = QStringLiteral("SPE00009");
    bis().TimerUDP_Timer();
    ASSERT_EQ(envois.size(), 2u);
    EXPECT_TRUE(envois[1].message.contains(QStringLiteral("<Song:JIN00017>")));
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(ChangeNotices, QuitIsRefusedWhileNoticesWaitThenGoesOnOnceTheHeldOneLeft)
{
    cible(0, QStringLiteral("10.0.0.5"), QStringLiteral("96"));
    vl::sound::SonEnEdition.Code = QStringLiteral("JIN00017");
    bis().UDPAddSonEtMAJTimingSurVersion(QStringLiteral("JIN00017"), QString(), QStringLiteral("T:T"));
    user_.expectMsgBox(
        QStringLiteral("il reste 1 traitement(s) pour le(s)quel(s) il faut envoyer l'information"),
        vl::interaction::vbOK);
    vl::mainwindow::Frm_Main_Evenements::instance().Quitter();
    EXPECT_FALSE(vl::mainwindow::PbBFermetureLancee);
    EXPECT_TRUE(vl::mainwindow::PbBEnvoiUDPImmediat);
    EXPECT_EQ(bis().TimerUDP.Interval(), 100);

    // A quit waits for the queue: even the notice of the song open in the editor leaves.
    bis().TimerUDP_Timer();
    ASSERT_EQ(envois.size(), 1u);
    EXPECT_TRUE(queue().isEmpty());
    user_.expectMsgBox(QStringLiteral("Voulez-vous quitter le programme ?"), vl::interaction::vbNo);
    vl::mainwindow::Frm_Main_Evenements::instance().Quitter();
    EXPECT_TRUE(user_.allAnswered());
}

TEST_F(ChangeNotices, OnlyError126IsTriedAgainAtMostThreeTimesPerCall)
{
    cible(0, QStringLiteral("10.0.0.5"), QStringLiteral("96"), QStringLiteral("97"), QStringLiteral("98"));
    int echecs = 1;
    int appels = 0;
    bis().envoiDatagramme = [&](int16_t, const QString&, int32_t, const QString&) {
        ++appels;
        if (echecs-- > 0)
            throw vl::VbError(126, QStringLiteral("module not found"));
    };
    const uint64_t t0 = clock_.tickMs();
    vl::mainwindow::SendMessageUDP(0, QStringLiteral("x"), QStringLiteral("T:T"));
    EXPECT_EQ(appels, 4) << "one retry, then the two other ports";
    EXPECT_EQ(traced(QStringLiteral("Err: 126: Try # 1/3 |Waiting... |Source: FrmSetup:SendMessageUDP:")), 1);
    EXPECT_GE(clock_.tickMs() - t0, 1000u);
    EXPECT_EQ(traced(QStringLiteral("UDP: Send: x |Address:10.0.0.5:")), 3);

    bis().ListeLogTemp.clear();
    appels = 0;
    echecs = 100;
    vl::mainwindow::SendMessageUDP(0, QStringLiteral("x"), QStringLiteral("T:T"));
    EXPECT_EQ(appels, 6) << "four tries on the first port, then one per port: three retries per call";
    EXPECT_EQ(traced(QStringLiteral("Err: 126: Try # 3/3")), 1);
    EXPECT_EQ(traced(QStringLiteral("Err: 126: Too many tries: Send data canceled")), 3);
    EXPECT_EQ(traced(QStringLiteral("UDP: Send:")), 0);

    bis().ListeLogTemp.clear();
    appels = 0;
    bis().envoiDatagramme = [&](int16_t, const QString&, int32_t, const QString&) {
        ++appels;
        throw vl::VbError(10065, QStringLiteral("unreachable"));
    };
    vl::mainwindow::SendMessageUDP(0, QStringLiteral("x"), QStringLiteral("T:T"));
    EXPECT_EQ(appels, 3) << "other errors are never tried again";
    EXPECT_EQ(traced(QStringLiteral("Err: 10065: The server is unreachable")), 3);
}

// ---- On the wire -------------------------------------------------------------------------------

class NoticesOnTheWire : public ChangeNotices {
protected:
    NoticesOnTheWire()
    {
        reset(); // the real senders
        vl::core::PbLVersionWindows = 10;
    }
    static QByteArray recevoir(QUdpSocket& s, int attente = 2000)
    {
        if (!s.hasPendingDatagrams())
            s.waitForReadyRead(attente);
        if (!s.hasPendingDatagrams())
            return {};
        QByteArray d(static_cast<int>(s.pendingDatagramSize()), '\0');
        s.readDatagram(d.data(), d.size());
        return d;
    }
};

TEST_F(NoticesOnTheWire, DatagramBytesAreTheNoticeInWindows1252WithoutTerminator)
{
    QUdpSocket recepteur;
    ASSERT_TRUE(recepteur.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    cible(0, QStringLiteral("127.0.0.2"), QString::number(recepteur.localPort()));
    bis().UDPAddSonEtMAJTimingSurVersion(QStringLiteral("JIN00017"), QString(), QStringLiteral("T:T"));
    clock_.advance(20000);
    bis().TimerUDP_Timer();

    const QByteArray d = recevoir(recepteur);
    const QRegularExpression forme(QStringLiteral("^<Info:Changed><Song:JIN00017><Rnd:([0-9]+)><Computer:") +
                                   QRegularExpression::escape(vl::core::ComputerName()) +
                                   QStringLiteral(">$"));
    EXPECT_TRUE(forme.match(QString::fromLatin1(d)).hasMatch()) << d.toStdString();
    EXPECT_FALSE(d.endsWith('\0'));
    EXPECT_FALSE(d.endsWith('\n'));
    EXPECT_TRUE(queue().isEmpty());
}

TEST_F(NoticesOnTheWire, ConnectedSenderReusesItsPeerRefusesLoopbackAndCutsAt1024)
{
    QUdpSocket a, b, boucle;
    ASSERT_TRUE(a.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    ASSERT_TRUE(b.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    ASSERT_TRUE(boucle.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    const QString longue = QStringLiteral("   ") + QString(1497, QChar(0xE9)); // "é" is one byte, 0xE9

    bis().SendDataUDPSocketWrench(0, QStringLiteral("127.0.0.2"), a.localPort(), QStringLiteral("un"));
    EXPECT_EQ(traced(QStringLiteral("UDP: SocketWrenchUDP.Connected to: 127.0.0.2:")), 1);
    bis().ListeLogTemp.clear();
    // The same peer again: no new connection.
    bis().SendDataUDPSocketWrench(0, QStringLiteral("127.0.0.2"), a.localPort(), QStringLiteral("deux"));
    EXPECT_EQ(traced(QStringLiteral("UDP: SocketWrenchUDP.Connected to:")), 0);
    bis().SendDataUDPSocketWrench(0, QStringLiteral("127.0.0.2"), b.localPort(), longue);
    bis().SendDataUDPSocketWrench(0, QStringLiteral("127.0.0.1"), boucle.localPort(), QStringLiteral("non"));
    bis().SendDataUDPSocketWrench(0, QStringLiteral("  "), b.localPort(), QStringLiteral("vide"));

    EXPECT_EQ(recevoir(a), QByteArray("un"));
    EXPECT_EQ(recevoir(a), QByteArray("deux"));
    EXPECT_EQ(recevoir(b), QByteArray(1024, '\xE9'));
    EXPECT_TRUE(recevoir(boucle, 300).isEmpty());
    EXPECT_TRUE(recevoir(b, 100).isEmpty());
    EXPECT_EQ(traced(QStringLiteral("UDP: SocketWrenchUDP.Connected to: 127.0.0.2:")), 1);
    EXPECT_EQ(traced(QStringLiteral("UDP: SocketWrenchUDP.Disconnected")), 1);
    EXPECT_EQ(traced(QStringLiteral("UDP: SocketWrenchUDP.Write: Data Sent to: 127.0.0.2:")), 2);

    // The unconnected sender sends everything as it is, to this workstation too.
    bis().SendDataUDPSocket(0, QStringLiteral("127.0.0.1"), boucle.localPort(), longue);
    const QByteArray tout = recevoir(boucle);
    EXPECT_EQ(tout.size(), 1500);
    EXPECT_TRUE(tout.startsWith("   \xE9"));
}

TEST_F(NoticesOnTheWire, HostNameIsResolvedAndThisWorkstationStillRefused)
{
    QUdpSocket boucle;
    ASSERT_TRUE(boucle.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    bis().SendDataUDPSocketWrench(1, QStringLiteral("localhost"), boucle.localPort(), QStringLiteral("non"));
    EXPECT_EQ(
        traced(QStringLiteral("UDP: SocketWrenchUDP.Resolve: HostName changed to HostAddress: localhost to "
                              "127.0.0.1")),
        1);
    EXPECT_EQ(traced(QStringLiteral("SocketWrenchUDP.Write")), 0);
    EXPECT_TRUE(recevoir(boucle, 300).isEmpty());
}

// An independent receiver, written with Python's own socket module, reads the datagram.
TEST_F(NoticesOnTheWire, IndependentReceiverReadsTheExactBytes)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    ASSERT_FALSE(python.isEmpty()) << "python3 is needed for the independent receiver";
    QProcess recepteur;
    recepteur.start(
        python, {QStringLiteral("-c"), QStringLiteral("import socket,sys\n"
                                                      "s=socket.socket(socket.AF_INET,socket.SOCK_DGRAM)\n"
                                                      "s.bind(('127.0.0.2',0))\n"
                                                      "print(s.getsockname()[1],flush=True)\n"
                                                      "s.settimeout(10)\n"
                                                      "d,a=s.recvfrom(65535)\n"
                                                      "print(d.hex(),flush=True)\n")});
    ASSERT_TRUE(recepteur.waitForStarted(5000));
    ASSERT_TRUE(recepteur.waitForReadyRead(10000));
    const int port = recepteur.readLine().trimmed().toInt();
    ASSERT_GT(port, 1024);

    cible(0, QStringLiteral("127.0.0.2"), QString::number(port));
    bis().ListeUDP.AddItem(QStringLiteral("20260105095959JIN00017"));
    std::srand(7);
    bis().TimerUDP_Timer();
    std::srand(7);
    const double r = std::rand() / (static_cast<double>(RAND_MAX) + 1.0);
    const int n = static_cast<int>(std::nearbyint(static_cast<float>(r) * 10000.0f + 1.0f));

    ASSERT_TRUE(recepteur.waitForFinished(10000));
    const QByteArray recu = QByteArray::fromHex(recepteur.readAllStandardOutput().trimmed());
    const QByteArray attendu = "<Info:Changed><Song:JIN00017><Rnd:" + QByteArray::number(n) +
                               "><Computer:" + vl::core::ComputerName().toLatin1() + ">";
    EXPECT_EQ(recu, attendu);
}

} // namespace
