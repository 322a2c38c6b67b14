// The change notices: their queue, their sending timer and the two UDP senders.
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Info.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Frm_MainBis_CiblesUDP.h"
#include "mainwindow/Lib_Main.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/text/Cp1252.h"
#include "sound/pointeurs/Lib_Pointeurs.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QUdpSocket>
#include <cmath>
#include <cstdlib>

namespace vl::mainwindow {

namespace {

QString identite(const char* procedure)
{
    return QStringLiteral("Frm_MainBis:") + QLatin1String(procedure);
}

void trace(const QString& texte)
{
    vl::core::TraceLog(-1, -1, -1, texte);
}

bool commenceParUnChiffre(const QString& s)
{
    return !s.isEmpty() && s.at(0) >= QLatin1Char('0') && s.at(0) <= QLatin1Char('9');
}

bool natureAvecVersion(const QString& prefixe)
{
    static const QStringList natures = {QStringLiteral("JIN"), QStringLiteral("LIN"), QStringLiteral("RUB"),
                                        QStringLiteral("INF"), QStringLiteral("EMI"), QStringLiteral("ANN"),
                                        QStringLiteral("CHR"), QStringLiteral("SPE")};
    return (prefixe >= QLatin1String("000") && prefixe <= QLatin1String("999")) || natures.contains(prefixe);
}

// The part of a fixed-width date or time text read as a number, blanks giving 0.
int partie(const QString& texte, int debut, int longueur)
{
    return static_cast<int>(vl::core::vbVal(texte.mid(debut, longueur)));
}

// The first IPv4 address of a host name, or of any family when it has none.
QString resoudre(const QString& nom, QHostInfo& info)
{
    info = QHostInfo::fromName(nom);
    QString autre;
    for (const QHostAddress& a : info.addresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
        if (autre.isEmpty())
            autre = a.toString();
    }
    return autre;
}

} // namespace

QString TimbreVersion(const QString& DateModifSon, const QString& HeureModifSon)
{
    int annee = partie(DateModifSon, 0, 4);
    // Two-digit years as the calendar routines read them.
    if (annee >= 0 && annee < 30)
        annee += 2000;
    else if (annee >= 30 && annee < 100)
        annee += 1900;
    const QDate date =
        QDate(annee, 1, 1).addMonths(partie(DateModifSon, 4, 2) - 1).addDays(partie(DateModifSon, 6, 2) - 1);
    const qint64 secondes = qint64(partie(HeureModifSon, 0, 2)) * 3600 +
                            qint64(partie(HeureModifSon, 2, 2)) * 60 + partie(HeureModifSon, 4, 2);
    const QDateTime moment = QDateTime(date, QTime(0, 0)).addSecs(secondes);
    return moment.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// ---- The queue -----------------------------------------------------------------------------

void Frm_MainBis_Evenements::UDPAddSonEtMAJTimingSurVersion(QString SongId, QString CategorieId, QString SubAppelant)
{
    using namespace vl::core;
    const QString id = identite("UDPAddSonEtMAJTimingSurVersion");

    // Version stamping, for the songs whose category takes the last sound change as version.
    try {
        if (!CategorieId.trimmed().isEmpty() && natureAvecVersion(SongId.left(3))) {
            const int16_t base = PbINoBase;
            const int nbStations = PbTBase.at(static_cast<size_t>(base)).NbStation;
            for (int n = 1; n <= nbStations; ++n) {
                try {
                    if (!PbSCategoriesTimingVersion.contains(CategorieId + QLatin1Char(',')))
                        continue;
                    QString cle = SongId;
                    BTRieve(base, 5, cle, 0, 22, n, id);
                    if (PbIStatus != 0)
                        continue;
                    RecordMorceau& morceau = Current<22>();
                    morceau.versionLabel() =
                        TimbreVersion(morceau.soundChangeDate(), morceau.soundChangeTime());
                    const QString version = morceau.versionLabel();
                    cle = SongId;
                    BTRieve(base, 3, cle, 0, 22, n, id);
                    if (PbIStatus != 0) {
                        ErreurBTrieve(base, 22, SongId, id, false, false);
                        continue;
                    }
                    const Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
                    if (n == main.ComboRecherche(2).ListIndex() + 1 && SongId == vl::sound::SonEnEdition.Code)
                        vl::sound::SonEnEdition.Version = version;
                } catch (const std::exception& e) {
                    trapError(e, id);
                }
            }
        }
    } catch (const std::exception& e) {
        trapError(e, id);
    }

    // Queueing.
    try {
        if (!PbBCibleUDP)
            return;
        for (int i = ListeUDP.ListCount() - 1; i >= 0; --i)
            if (ListeUDP.List(i).mid(14, 8) == SongId)
                ListeUDP.RemoveItem(i);
        const QDateTime du = vl::clock::Now().addSecs(20);
        TraceLog(-1, -1, -1,
                 SongId + QStringLiteral(": Send UDP TO do after: ") +
                     du.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" |Sub: ") + SubAppelant);
        ListeUDP.AddItem(Date2StringEx(du, QStringLiteral("YYYYMMDDhhmmss")) + SongId);
        PbBEnvoiUDPImmediat = false;
    } catch (const std::exception& e) {
        trapError(e, id);
    }
}

// ---- The sending timer ---------------------------------------------------------------------

void Frm_MainBis_Evenements::TimerUDP_Timer()
{
    using namespace vl::core;
    const QString id = identite("TimerUDP_Timer");
    if (PbBQuitter) {
        TimerUDP.setEnabled(false);
        return;
    }
    // The senders yield to the message loop: a tick that comes in the middle of a send
    // leaves the queue to the tick that is sending.
    if (envoiEnCours_)
        return;
    try {
        if (vl::sound::PbBInModeCopyFichierSon) {
            if (ListeUDP.ListCount() > 0)
                trace(QStringLiteral("ListeUDP.ListCount > 0 but PbBInModeCopyFichierSon = True"));
            return;
        }
        if (vl::sound::PbBInModeMnuCopyCutPaste) {
            if (ListeUDP.ListCount() > 0)
                trace(QStringLiteral("ListeUDP.ListCount > 0 but PbBInModeMnuCopyCutPaste = True"));
            return;
        }
        if (ListeUDP.ListCount() == 0)
            return;

        const QString maintenant = Date2StringEx(vl::clock::Now(), QStringLiteral("YYYYMMDDhhmmss"));
        const bool immediat = PbBEnvoiUDPImmediat && !PbBPosteVPN;
        // A refused quit waits for the queue, on a VPN workstation too.
        const bool quitEnAttente = PbBEnvoiUDPImmediat;
        // The first due line whose song is not open in the cue-point editor. A held line
        // lets the lines behind it go, and leaves itself once the editor shows another
        // sound, or at once when a quit waits for the queue.
        QString ligne;
        for (int i = 0; i < ListeUDP.ListCount(); ++i) {
            const QString l = ListeUDP.List(i);
            if (!(maintenant >= l.left(14) || immediat))
                break; // sorted by due time: nothing further is due either
            const QString code = l.mid(14, 8);
            if (!quitEnAttente && !vl::sound::SonEnEdition.Code.isEmpty() &&
                code == vl::sound::SonEnEdition.Code) {
                trace(QStringLiteral("Already selected: ") + code + QStringLiteral(": No Send UDP Data:B"));
                continue;
            }
            ligne = l;
            break;
        }
        if (ligne.isEmpty())
            return;

        const QString code = ligne.mid(14, 8);
        trace(code + QStringLiteral(": Update Before Send UDP"));
        const double r = std::rand() / (static_cast<double>(RAND_MAX) + 1.0);
        const int n = static_cast<int>(std::nearbyint(static_cast<float>(r) * 10000.0f + 1.0f));
        const QString texte = QStringLiteral("<Info:Changed><Song:") + code + QStringLiteral("><Rnd:") +
                              QString::number(n) + QStringLiteral("><Computer:") + ComputerName() +
                              QStringLiteral(">");
        trace(QStringLiteral("UDP: ") + texte);

        envoiEnCours_ = true;
        for (int i = 0; i < kNbCiblesUDP; ++i) {
            try {
                const CibleUDP& cible = CiblesUDP()[static_cast<size_t>(i)];
                if (!cible.Adresse.trimmed().isEmpty() && vbVal(cible.Port) != 0)
                    SendMessageUDP(static_cast<int16_t>(i), texte, id);
            } catch (const std::exception& e) {
                trapError(e, id);
            }
        }
        envoiEnCours_ = false;
        trace(code + QStringLiteral(": Update After Send UDP"));

        // The line just sent, wherever the queue has moved it meanwhile; a notice queued
        // again for the song during the send is a newer change and stays.
        const int place = ListeUDP.find(ligne, Qt::CaseSensitive);
        if (place >= 0)
            ListeUDP.RemoveItem(place);
    } catch (const std::exception& e) {
        envoiEnCours_ = false;
        trapError(e, id);
    }
}

// ---- The senders ---------------------------------------------------------------------------

void Frm_MainBis_Evenements::SendDataUDPSocketWrench(int16_t Index, QString AdresseIP, int32_t NoPort, QString Message)
{
    using vl::core::TraceLog;
    const QString id = identite("SendDataUDPSocketWrench");
    auto tracer = [Index](const QString& texte, bool incident = false) {
        TraceLog(Index, -1, -1, texte, incident);
    };
    try {
        if (Index < 0 || static_cast<size_t>(Index) >= socketWrenchUDP_.size())
            vl::raiseVbError(vl::vberr::ControlArrayElementMissing);
        if (AdresseIP.trimmed().isEmpty())
            return;
        QUdpSocket*& socket = socketWrenchUDP_[static_cast<size_t>(Index)];
        if (!socket)
            socket = new QUdpSocket(this);
        int32_t r = 0;

        if (!commenceParUnChiffre(AdresseIP)) {
            QHostInfo info;
            const QString adresse = resoudre(AdresseIP.trimmed(), info);
            if (!adresse.isEmpty()) {
                r = 0;
                tracer(QStringLiteral("UDP: SocketWrenchUDP.Resolve: HostName changed to HostAddress: ") +
                       AdresseIP + QStringLiteral(" to ") + adresse);
                AdresseIP = adresse;
            } else {
                // The resolver's own number for a name it does not know.
                r = 11001;
                tracer(QStringLiteral("Warning: UDP: SocketWrenchUDP.Resolve: ") + QString::number(r) +
                       QStringLiteral(": ") + info.errorString() + QStringLiteral(" |Sub: ") + id);
            }
        }
        // Never to this workstation itself: the on-air programs listen elsewhere.
        if (AdresseIP == QLatin1String("127.0.0.1"))
            return;

        const size_t k = static_cast<size_t>(Index);
        if (socket->state() == QAbstractSocket::ConnectedState &&
            (AdresseIP != SocketWrenchAdresse[k] || NoPort != SocketWrenchPort[k])) {
            socket->disconnectFromHost();
            if (socket->state() != QAbstractSocket::UnconnectedState)
                socket->waitForDisconnected(1000);
            r = socket->state() == QAbstractSocket::UnconnectedState ? 0 : -1;
            if (r == 0)
                tracer(QStringLiteral("UDP: SocketWrenchUDP.Disconnected"));
            else
                tracer(QStringLiteral("Err: UDP: SocketWrenchUDP.Disconnect: ") +
                       QString::number(static_cast<int>(socket->error())) + QStringLiteral(": ") +
                       socket->errorString() + QStringLiteral(" |Sub") + id);
            vl::clock::doEvents();
        }
        if (socket->state() != QAbstractSocket::ConnectedState) {
            socket->connectToHost(AdresseIP, static_cast<quint16>(NoPort));
            const bool ok =
                socket->state() == QAbstractSocket::ConnectedState || socket->waitForConnected(3000);
            r = ok ? 0 : -1;
            if (ok)
                tracer(QStringLiteral("UDP: SocketWrenchUDP.Connected to: ") + AdresseIP + QLatin1Char(':') +
                       QString::number(NoPort));
            else
                tracer(QStringLiteral("Err: UDP: SocketWrenchUDP.Connect: ") +
                       QString::number(static_cast<int>(socket->error())) + QStringLiteral(": ") +
                       socket->errorString() + QStringLiteral(" |Sub") + id);
            vl::clock::doEvents();
        }
        if (r != 0)
            return;

        const QByteArray data = vl::text::toCp1252(Message.trimmed().left(1024));
        if (socket->write(data) == -1) {
            tracer(QStringLiteral("Err: UDP: SocketWrenchUDP.Write: ") +
                       QString::number(static_cast<int>(socket->error())) + QStringLiteral(": ") +
                       socket->errorString(),
                   true);
            vl::clock::doEvents();
            return;
        }
        tracer(QStringLiteral("UDP: SocketWrenchUDP.Write: Data Sent to: ") + AdresseIP + QLatin1Char(':') +
               QString::number(NoPort) + QStringLiteral(" |Data: ") + Message);
        SocketWrenchAdresse[k] = AdresseIP;
        SocketWrenchPort[k] = NoPort;
        vl::clock::waitYielding(200);
        vl::clock::doEvents();
    } catch (const std::exception& e) {
        vl::core::trapError(e, id);
    }
}

void Frm_MainBis_Evenements::SendDataUDPSocket(int16_t Index, QString AdresseIP, int32_t NoPort, QString Message)
{
    const QString id = identite("SendDataUDPSocket");
    try {
        trace(QStringLiteral("UDP: SendTo: ") + AdresseIP + QLatin1Char(':') + QString::number(NoPort) +
              QStringLiteral(" |Data: ") + Message);
        if (Index < 0 || static_cast<size_t>(Index) >= socketUDP_.size())
            vl::raiseVbError(vl::vberr::ControlArrayElementMissing);
        QUdpSocket*& socket = socketUDP_[static_cast<size_t>(Index)];
        if (!socket)
            socket = new QUdpSocket(this);
        if (socket->state() != QAbstractSocket::BoundState)
            socket->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
        QHostAddress cible(AdresseIP.trimmed());
        if (cible.isNull()) {
            QHostInfo info;
            cible = QHostAddress(resoudre(AdresseIP.trimmed(), info));
        }
        int32_t erreur = 0;
        if (cible.isNull())
            erreur = 11001;
        else if (socket->writeDatagram(vl::text::toCp1252(Message), cible, static_cast<quint16>(NoPort)) ==
                 -1)
            erreur = socket->error() == QAbstractSocket::NetworkError ? 10065 : 10049;
        if (erreur == 10065)
            trace(QStringLiteral("Err: 10065 (Aucun accès vers le système hôte) |Sub: ") + id);
        else if (erreur != 0 && erreur != 10014 && erreur != 10049 && erreur != 11370)
            vl::core::trapError(erreur, QStringLiteral("Host not found: ") + AdresseIP, 0, id);
        vl::clock::doEvents();
    } catch (const std::exception& e) {
        vl::core::trapError(e, id);
    }
}

} // namespace vl::mainwindow
