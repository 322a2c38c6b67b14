#include "core/Lib_Public_Instance.h"

#include "core/Edition.h"
#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/OutilsSysteme.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/Interaction.h"
#include "platform/paths/Paths.h"
#include "platform/process/Termination.h"
#include "platform/reset/ResetRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <memory>

namespace vl::core {

namespace {

// The one request the sockets understand, and its two answers: "ok", or "refused" and
// the reason on the same line.
const QByteArray kDemandeQuitter = QByteArrayLiteral("quit\n");
const QByteArray kAcceptee = QByteArrayLiteral("ok\n");
const QByteArray kRefusee = QByteArrayLiteral("refused ");
// A later start waits this long for the earlier copy's answer: its user may be answering
// a question about data not saved.
constexpr uint64_t kAttenteReponseMs = 60000;
constexpr qsizetype kLongueurMaxRaison = 500;

struct EtatInstance {
    std::unique_ptr<QLockFile> verrou;
    // The socket of the program's earlier-copy hand-over, under the run root.
    QPointer<QLocalServer> serveur;
    // This copy's socket among the copies of the workstation.
    QPointer<QLocalServer> serveurCopie;
    bool precedenteAuDemarrage = false;
    std::function<void(ReponseFermeture)> quitter;
};

EtatInstance& etat()
{
    static EtatInstance e;
    return e;
}

// A new run holds no instance lock and listens for no "quit" yet.
const vl::reset::Registration kReset("Lib_Public_Instance", vl::reset::Stage::Values, [] {
    LibererMutexProgramme();
    etat().quitter = nullptr;
});

QString dossierRun()
{
    const QString d = vl::paths::runRoot() + QStringLiteral("/run");
    QDir().mkpath(d);
    QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return d;
}

// A reason as one line of bounded length.
QString ligneRaison(const QString& raison)
{
    QString r = raison.left(kLongueurMaxRaison * 2);
    for (QChar& c : r)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    r = r.simplified();
    return r.size() > kLongueurMaxRaison ? r.left(kLongueurMaxRaison) + QStringLiteral("…") : r;
}

void quitterNormalement(const ReponseFermeture& repondre)
{
    EtatInstance& e = etat();
    if (e.quitter) {
        e.quitter(repondre);
        return;
    }
    repondre(true, {});
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Reads what another copy sends; anything but the quit request closes the connection.
void servir(QLocalSocket* client)
{
    QObject::connect(client, &QLocalSocket::readyRead, client, [client] {
        const QByteArray recu = client->peek(kDemandeQuitter.size() + 1);
        if (recu.size() < kDemandeQuitter.size() && kDemandeQuitter.startsWith(recu))
            return; // wait for the rest
        client->readAll();
        if (recu != kDemandeQuitter) {
            client->abort();
            return;
        }
        // Answered once, when the checks have decided; the requester may have gone by then.
        QPointer<QLocalSocket> demandeur(client);
        auto repondu = std::make_shared<bool>(false);
        ReponseFermeture repondre = [demandeur, repondu](bool acceptee, const QString& raison) {
            if (*repondu)
                return;
            *repondu = true;
            if (!demandeur || demandeur->state() != QLocalSocket::ConnectedState)
                return;
            demandeur->write(acceptee ? kAcceptee : kRefusee + ligneRaison(raison).toUtf8() + '\n');
            demandeur->flush();
            demandeur->disconnectFromServer();
        };
        // The checks may show boxes and wait: they run from the event loop, not inside this
        // read, and whether or not the requester stays connected.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [repondre] { quitterNormalement(repondre); }, Qt::QueuedConnection);
    });
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
}

QLocalServer* nouveauServeur()
{
    auto* serveur = new QLocalServer(QCoreApplication::instance());
    serveur->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(serveur, &QLocalServer::newConnection, serveur, [serveur] {
        while (QLocalSocket* c = serveur->nextPendingConnection())
            servir(c);
    });
    return serveur;
}

bool ouvrirServeur()
{
    EtatInstance& e = etat();
    if (e.serveur && e.serveur->isListening())
        return true;
    if (!e.serveur)
        e.serveur = nouveauServeur();
    // The socket of a copy that has gone is a leftover: only the lock holder may clear it.
    QLocalServer::removeServer(cheminSocketProgramme());
    return e.serveur->listen(cheminSocketProgramme());
}

bool ouvrirServeurCopie()
{
    EtatInstance& e = etat();
    if (e.serveurCopie && e.serveurCopie->isListening())
        return true;
    if (dossierCopies().isEmpty())
        return false;
    if (!e.serveurCopie)
        e.serveurCopie = nouveauServeur();
    // Named by the process: a leftover under this name is of a process that has gone.
    QLocalServer::removeServer(cheminSocketCopie());
    return e.serveurCopie->listen(cheminSocketCopie());
}

bool prendreVerrou()
{
    EtatInstance& e = etat();
    if (!e.verrou) {
        e.verrou = std::make_unique<QLockFile>(cheminMutexProgramme());
        e.verrou->setStaleLockTime(0);
    }
    if (e.verrou->isLocked())
        return true;
    return e.verrou->tryLock(0);
}

// Only a lock held by another copy means an earlier copy: a lock that cannot be made at all
// (a run root that cannot be written) says nothing of one.
bool precedenteEnCours()
{
    QLockFile essai(cheminMutexProgramme());
    essai.setStaleLockTime(0);
    if (etat().verrou && etat().verrou->isLocked())
        return false;
    if (essai.tryLock(0)) {
        essai.unlock();
        return false;
    }
    return essai.error() == QLockFile::LockFailedError;
}

} // namespace

QString cheminMutexProgramme()
{
    return dossierRun() + QLatin1Char('/') + vl::programName() + QStringLiteral(".lock");
}

QString cheminSocketProgramme()
{
    return dossierRun() + QLatin1Char('/') + vl::programName() + QStringLiteral(".sock");
}

QString dossierCopies()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    const QString d = runtime + QStringLiteral("/velmora");
    if (!QDir().mkpath(d))
        return {};
    QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return d;
}

QString cheminSocketCopie()
{
    return dossierCopies() + QLatin1Char('/') + vl::programName() + QLatin1Char('-') +
           QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".sock");
}

void DefinirDemandeDeFermeture(std::function<void(ReponseFermeture)> quitter)
{
    etat().quitter = std::move(quitter);
}

bool CreerMutexProgramme()
{
    EtatInstance& e = etat();
    const QString identite = QStringLiteral("Lib_Public:CreerMutexProgramme");
    guard(identite, [&] {
        e.precedenteAuDemarrage = false;
        if (prendreVerrou())
            ouvrirServeur();
        else if (e.verrou->error() == QLockFile::LockFailedError)
            e.precedenteAuDemarrage = true;
        else
            // No lock can be made: no earlier copy can be known, and the program goes on.
            RacineNonEcrivableSignalee();
    });
    guard(identite, [] { ouvrirServeurCopie(); });
    return !e.precedenteAuDemarrage;
}

void LibererMutexProgramme()
{
    EtatInstance& e = etat();
    for (QPointer<QLocalServer>* s : {&e.serveur, &e.serveurCopie}) {
        if (*s) {
            (*s)->close();
            delete s->data();
        }
    }
    if (e.verrou)
        e.verrou->unlock();
    e.verrou.reset();
    e.precedenteAuDemarrage = false;
}

QString& TitreApplication()
{
    static QString titre;
    if (titre.isEmpty())
        titre = vl::programName();
    return titre;
}

bool TesterPrevInstance(int32_t& Attente)
{
    const QString identite = QStringLiteral("Lib_Public:TesterPrevInstance");
    EtatInstance& e = etat();
    try {
        if (!e.precedenteAuDemarrage && !precedenteEnCours())
            return true;
        if (Attente >= 1) {
            vl::clock::waitYielding(static_cast<uint64_t>(Attente), [] { return PbBFermetureEnCours; });
            if (!precedenteEnCours()) {
                if (prendreVerrou())
                    ouvrirServeur();
                return true;
            }
        }
        // This copy's own title steps aside while the earlier one is asked to quit.
        QString& titreProgramme = TitreApplication();
        const QString titre = titreProgramme;
        titreProgramme = QStringLiteral("VL_") + titre;
        vl::clock::doEvents();
        QByteArray reponse;
        bool muette = false;
        guard(identite, [&] {
            QLocalSocket s;
            s.connectToServer(cheminSocketProgramme());
            if (!s.waitForConnected(1000))
                return;
            s.write(kDemandeQuitter);
            s.waitForBytesWritten(1000);
            TraceLog(PbINoBase, -1, -1, QStringLiteral("Previous instance asked to quit"));
            // It runs its quit checks, which may ask its user: events flow meanwhile.
            vl::clock::waitYielding(kAttenteReponseMs, [&] {
                return PbBFermetureEnCours || s.canReadLine() || s.state() != QLocalSocket::ConnectedState;
            });
            if (!s.canReadLine())
                s.waitForReadyRead(0);
            if (s.canReadLine())
                reponse = s.readLine();
            else
                muette = s.state() == QLocalSocket::ConnectedState && !PbBFermetureEnCours;
            s.disconnectFromServer();
        });
        titreProgramme = titre;
        if (muette || reponse.startsWith(kRefusee)) {
            // The earlier copy stays: this start steps aside and says why.
            const QString raison = muette ? QStringLiteral("Il ne répond pas.")
                                          : QString::fromUtf8(reponse.mid(kRefusee.size())).trimmed();
            TraceLog(PbINoBase, -1, -1, QStringLiteral("Previous instance stays: ") + raison);
            guard(identite, [&] {
                vl::interaction::current().msgBox(
                    QStringLiteral("Le programme déjà ouvert sur ce poste ne s'est pas fermé :\r\n\r\n") +
                        ligneRaison(raison) + QStringLiteral("\r\n\r\nCe nouveau lancement s'arrête."),
                    vl::interaction::vbExclamation | vl::interaction::vbOKOnly, outils::captionFrmMain());
            });
            vl::process::requestTermination(0);
            return true;
        }
        // The earlier copy releases the mutex at the end of its quit sequence; this one
        // takes it over when it can, so that a later start finds it.
        for (int i = 0; i < 150 && !prendreVerrou(); ++i)
            vl::clock::waitYielding(20);
        if (e.verrou && e.verrou->isLocked()) {
            e.precedenteAuDemarrage = false;
            ouvrirServeur();
        }
    } catch (const std::exception& ex) {
        trapError(ex, identite);
    }
    return true;
}

int DemanderFermetureAutresCopies()
{
    int demandees = 0;
    guard(QStringLiteral("Lib_Public:DemanderFermetureAutresCopies"), [&] {
        const QString dossier = dossierCopies();
        if (dossier.isEmpty())
            return;
        const QString moi = QFileInfo(cheminSocketCopie()).fileName();
        const QStringList noms =
            QDir(dossier).entryList({QStringLiteral("*.sock")}, QDir::System | QDir::Hidden, QDir::Name);
        for (const QString& nom : noms) {
            if (nom == moi)
                continue;
            QLocalSocket s;
            s.connectToServer(dossier + QLatin1Char('/') + nom);
            // A copy that has gone may have left its socket: nobody answers there.
            if (!s.waitForConnected(500))
                continue;
            s.write(kDemandeQuitter);
            if (s.waitForBytesWritten(500))
                ++demandees;
            s.disconnectFromServer();
        }
        TraceLog(PbINoBase, -1, -1,
                 QStringLiteral("Other copies asked to quit: ") + QString::number(demandees));
    });
    return demandees;
}

} // namespace vl::core
