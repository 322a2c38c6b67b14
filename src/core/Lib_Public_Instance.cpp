#include "core/Lib_Public_Instance.h"

#include "core/Edition.h"
#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/clock/Clock.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"

#include <QApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <memory>

namespace vl::core {

namespace {

// The one request the socket understands.
const QByteArray kDemandeQuitter = QByteArrayLiteral("quit\n");

struct EtatInstance {
    std::unique_ptr<QLockFile> verrou;
    QPointer<QLocalServer> serveur;
    bool precedenteAuDemarrage = false;
    std::function<void()> quitter;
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

void quitterNormalement()
{
    EtatInstance& e = etat();
    if (e.quitter) {
        e.quitter();
        return;
    }
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Reads what a later copy sends; anything but the quit request closes the connection.
void servir(QLocalSocket* client)
{
    QObject::connect(client, &QLocalSocket::readyRead, client, [client] {
        const QByteArray recu = client->peek(kDemandeQuitter.size() + 1);
        if (recu.size() < kDemandeQuitter.size() && kDemandeQuitter.startsWith(recu))
            return; // wait for the rest
        client->readAll();
        if (recu == kDemandeQuitter) {
            client->write("ok\n");
            client->flush();
            client->disconnectFromServer();
            quitterNormalement();
        } else {
            client->abort();
        }
    });
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
}

bool ouvrirServeur()
{
    EtatInstance& e = etat();
    if (e.serveur && e.serveur->isListening())
        return true;
    if (!e.serveur) {
        e.serveur = new QLocalServer(QCoreApplication::instance());
        e.serveur->setSocketOptions(QLocalServer::UserAccessOption);
        QObject::connect(e.serveur, &QLocalServer::newConnection, e.serveur, [] {
            EtatInstance& s = etat();
            while (QLocalSocket* c = s.serveur->nextPendingConnection())
                servir(c);
        });
    }
    // The socket of a copy that has gone is a leftover: only the lock holder may clear it.
    QLocalServer::removeServer(cheminSocketProgramme());
    return e.serveur->listen(cheminSocketProgramme());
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
    return true;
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

void DefinirDemandeDeFermeture(std::function<void()> quitter)
{
    etat().quitter = std::move(quitter);
}

bool CreerMutexProgramme()
{
    EtatInstance& e = etat();
    try {
        e.precedenteAuDemarrage = !prendreVerrou();
        if (!e.precedenteAuDemarrage)
            ouvrirServeur();
    } catch (const std::exception& ex) {
        trapError(ex, QStringLiteral("Lib_Public:CreerMutexProgramme"));
    }
    return !e.precedenteAuDemarrage;
}

void LibererMutexProgramme()
{
    EtatInstance& e = etat();
    if (e.serveur) {
        e.serveur->close();
        delete e.serveur;
    }
    if (e.verrou)
        e.verrou->unlock();
    e.verrou.reset();
    e.precedenteAuDemarrage = false;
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
        const QString titre = QGuiApplication::applicationDisplayName();
        QGuiApplication::setApplicationDisplayName(QStringLiteral("VL_") + titre);
        vl::clock::doEvents();
        try {
            QLocalSocket s;
            s.connectToServer(cheminSocketProgramme());
            if (s.waitForConnected(1000)) {
                s.write(kDemandeQuitter);
                s.waitForBytesWritten(1000);
                s.waitForReadyRead(1000);
                s.disconnectFromServer();
                TraceLog(PbINoBase, -1, -1, QStringLiteral("Previous instance asked to quit"));
            }
        } catch (const std::exception& ex) {
            trapError(ex, identite);
        }
        QGuiApplication::setApplicationDisplayName(titre);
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

} // namespace vl::core
