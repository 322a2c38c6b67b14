// The latest-version check against a local HTTP server with canned answers.
#include "core/Lib_Systeme_Info.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/ScriptedInteraction.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using vl::mainwindow::Frm_MainBis;
using vl::mainwindow::Frm_MainBis_Evenements;
using namespace vl::interaction;

// Answers every request with one canned reply, or keeps silent.
class ServeurFactice : public QObject {
public:
    explicit ServeurFactice(QByteArray reponse) : reponse_(std::move(reponse))
    {
        serveur_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&serveur_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = serveur_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    recu_ += s->readAll();
                    if (!recu_.contains("\r\n\r\n") || reponse_.isEmpty())
                        return;
                    s->write(reponse_);
                    s->flush();
                    s->disconnectFromHost();
                });
            }
        });
    }
    quint16 port() const { return serveur_.serverPort(); }
    QByteArray ligneRequete() const { return recu_.left(recu_.indexOf("\r\n")); }

private:
    QTcpServer serveur_;
    QByteArray reponse_;
    QByteArray recu_;
};

// Answers each request by its request line ("GET /path?query HTTP/1.1"), and counts them.
class ServeurParChemin : public QObject {
public:
    explicit ServeurParChemin(std::function<QByteArray(const QByteArray&)> repondre,
                              const QHostAddress& adresse = QHostAddress::LocalHost)
        : repondre_(std::move(repondre))
    {
        serveur_.listen(adresse, 0);
        QObject::connect(&serveur_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = serveur_.nextPendingConnection()) {
                auto recu = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s, recu] {
                    *recu += s->readAll();
                    if (!recu->contains("\r\n\r\n"))
                        return;
                    const QByteArray ligne = recu->left(recu->indexOf("\r\n"));
                    recu->clear();
                    lignes_ << ligne;
                    s->write(repondre_(ligne));
                    s->flush();
                    s->disconnectFromHost();
                });
            }
        });
    }
    bool ecoute() const { return serveur_.isListening(); }
    quint16 port() const { return serveur_.serverPort(); }
    const QList<QByteArray>& lignes() const { return lignes_; }

private:
    QTcpServer serveur_;
    std::function<QByteArray(const QByteArray&)> repondre_;
    QList<QByteArray> lignes_;
};

// Sends a reply that does not end: 1 MB at a time while the client reads, up to `max`,
// with or without announcing a length. Counts what it could write.
class ServeurSansFin : public QObject {
public:
    ServeurSansFin(bool annonce, qint64 max) : max_(max)
    {
        serveur_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&serveur_, &QTcpServer::newConnection, this, [this, annonce] {
            while (QTcpSocket* s = serveur_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s, annonce] {
                    s->readAll();
                    if (commence_)
                        return;
                    commence_ = true;
                    QByteArray entete = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n";
                    if (annonce)
                        entete += "Content-Length: " + QByteArray::number(max_) + "\r\n";
                    s->write(entete + "Connection: close\r\n\r\n<produit><IdLocal>");
                    envoyer(s);
                });
                QObject::connect(s, &QTcpSocket::bytesWritten, this, [this, s] {
                    if (s->bytesToWrite() < kMorceau)
                        envoyer(s);
                });
                QObject::connect(s, &QTcpSocket::disconnected, this, [this] { fermePar_ = true; });
            }
        });
    }
    quint16 port() const { return serveur_.serverPort(); }
    qint64 ecrit() const { return ecrit_; }
    bool fermeParLeClient() const { return fermePar_; }

private:
    static constexpr qint64 kMorceau = 1 << 20;
    void envoyer(QTcpSocket* s)
    {
        if (ecrit_ >= max_ || s->state() != QAbstractSocket::ConnectedState)
            return;
        const QByteArray morceau(static_cast<qsizetype>(std::min(kMorceau, max_ - ecrit_)), 'x');
        ecrit_ += s->write(morceau);
    }
    QTcpServer serveur_;
    qint64 max_;
    qint64 ecrit_ = 0;
    bool commence_ = false;
    bool fermePar_ = false;
};

QByteArray reponseHttp(const QByteArray& statut, const QByteArray& corps)
{
    return "HTTP/1.1 " + statut +
           "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(corps.size()) +
           "\r\nConnection: close\r\n\r\n" + corps;
}

QByteArray fiche(const QByteArray& version, const QByteArray& id = "vl-library-57-9d1e-a2c6-1f0b4c7d93ea")
{
    return "<?xml version=\"1.0\"?><produit><IdLocal>" + id +
           "</IdLocal><Nom>Library</Nom><DerniereVersion>" + version + "</DerniereVersion></produit>";
}

class LatestVersion : public ::testing::Test {
protected:
    LatestVersion() : previous_(install(&user_))
    {
        user_.onFailure = [](const QString& p) { ADD_FAILURE() << p.toStdString(); };
        vl::mainwindow::Frm_Main_Evenements::instance().setCaption(QStringLiteral("Velmora: Library - test"));
    }
    ~LatestVersion() override
    {
        install(previous_);
        EXPECT_TRUE(user_.allAnswered());
    }
    static Frm_MainBis_Evenements& bis() { return Frm_MainBis_Evenements::instance(); }
    void verifier(const ServeurFactice& s)
    {
        bis().AdresseServiceWeb = QStringLiteral("http://127.0.0.1:%1/KWS/DROITS/radio.php").arg(s.port());
        bis().Web_VerificationDerniereVersion();
    }

    ScriptedInteraction user_;
    Interaction* previous_;
};

TEST_F(LatestVersion, VersionsCompareAsTexts)
{
    const QString propre = vl::core::VersionApplication().left(9);
    struct Cas {
        QByteArray derniere;
        const char* pied;
        int icone;
    };
    const Cas cas[] = {
        {"9999.1231", "Vous n'êtes pas à jour", vbExclamation},
        {propre.toLatin1(), "Vous êtes à jour", vbInformation},
        {"2000.0101", "Vous êtes à jour", vbInformation},
    };
    for (const Cas& c : cas) {
        ServeurFactice s(reponseHttp("200 OK", fiche(c.derniere)));
        user_.expectMsgBox(QStringLiteral("Dernière version disponible: ") + QString::fromLatin1(c.derniere) +
                               QStringLiteral("\r\n\r\nVotre version: ") + propre +
                               QStringLiteral("\r\n\r\n") + QString::fromUtf8(c.pied),
                           vbOK, QStringLiteral("Velmora: Library - test"), c.icone | vbOKOnly);
        verifier(s);
        EXPECT_EQ(s.ligneRequete(), QByteArray("GET /KWS/DROITS/radio.php?_method=getByIdLocal"
                                               "&IdLocal=vl-library-57-9d1e-a2c6-1f0b4c7d93ea HTTP/1.1"));
    }
}

TEST_F(LatestVersion, ProductIdentifierIsPercentEncoded)
{
    bis().IdentifiantProduit = QStringLiteral("vl lib&x=1");
    ServeurFactice s(reponseHttp("200 OK", fiche("2000.0101", "vl lib&amp;x=1")));
    user_.expectMsgBox(QStringLiteral("Vous êtes à jour"), vbOK);
    verifier(s);
    EXPECT_EQ(s.ligneRequete(),
              QByteArray("GET /KWS/DROITS/radio.php?_method=getByIdLocal&IdLocal=vl%20lib%26x%3D1 HTTP/1.1"));
}

TEST_F(LatestVersion, ASecondCheckWhileOneWaitsStartsNothing)
{
    ServeurFactice s(reponseHttp("200 OK", fiche("2000.0101")));
    int requetes = 0;
    // The user asks again from the menu while the first check waits for its answer.
    QTimer::singleShot(0, [&] {
        ++requetes;
        bis().Web_VerificationDerniereVersion();
    });
    user_.expectMsgBox(QStringLiteral("Vous êtes à jour"), vbOK);
    verifier(s);
    EXPECT_EQ(requetes, 1);
    EXPECT_TRUE(user_.allAnswered());
}

TEST_F(LatestVersion, FailuresAreToldAndNoResultIsShown)
{
    struct Cas {
        const char* nom;
        QByteArray reponse;
        const char* message;
    };
    const Cas cas[] = {
        {"NotFound", reponseHttp("404 Not Found", "<html>absent</html>"),
         "Erreur sur la requête lancée: HTTP/1.1 404 Not Found"},
        {"Unreadable", reponseHttp("200 OK", "<produit><DerniereVersion>"),
         "Erreur sur la requête lancée: Réponse illisible"},
        {"OtherProduct", reponseHttp("200 OK", fiche("2099.0101", "autre")),
         "Erreur sur la requête lancée: Produit inconnu du service: autre"},
        {"NoVersion", reponseHttp("200 OK", fiche("bientôt")),
         "Erreur sur la requête lancée: Version absente de la réponse"},
    };
    for (const Cas& c : cas) {
        ServeurFactice s(c.reponse);
        user_.expectMsgBox(QString::fromUtf8(c.message), vbOK, QStringLiteral("Velmora: Library - test"),
                           vbExclamation | vbOKOnly | 65536);
        verifier(s);
        EXPECT_TRUE(user_.allAnswered()) << c.nom;
    }
}

TEST_F(LatestVersion, SilentServerTimesOutAndAClosedPortLosesTheConnection)
{
    bis().DelaiServiceWeb = 800;
    {
        ServeurFactice silence{QByteArray()};
        user_.expectMsgBox(
            QStringLiteral("Délai d'attente trop long. Veuillez vérifier votre connexion Internet."), vbOK);
        verifier(silence);
    }
    quint16 libre = 0;
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        libre = s.serverPort();
    }
    bis().AdresseServiceWeb = QStringLiteral("http://127.0.0.1:%1/KWS/DROITS/radio.php").arg(libre);
    user_.expectMsgBox(QStringLiteral("Connexion perdue ou délai TimeOut dépassé."), vbOK);
    bis().Web_VerificationDerniereVersion();
}

// However long the reply, announced or not, the check reads a small part of it, gives up
// the connection and says so.
TEST_F(LatestVersion, AnEndlessReplyIsAbandonedAfterASmallBound)
{
    constexpr qint64 kMax = qint64(256) << 20;
    for (const bool annonce : {false, true}) {
        ServeurSansFin s(annonce, kMax);
        user_.expectMsgBox(
            QStringLiteral("Erreur sur la requête lancée: Réponse trop longue (plus de 64 Ko)"), vbOK);
        bis().AdresseServiceWeb = QStringLiteral("http://127.0.0.1:%1/KWS/DROITS/radio.php").arg(s.port());
        QElapsedTimer t;
        t.start();
        bis().Web_VerificationDerniereVersion();
        EXPECT_LT(t.elapsed(), 10000) << annonce;
        EXPECT_TRUE(user_.allAnswered()) << annonce;
        // Let the server see the connection go.
        for (int i = 0; i < 50 && !s.fermeParLeClient(); ++i)
            vl::clock::current().idle(20);
        EXPECT_TRUE(s.fermeParLeClient()) << annonce;
        EXPECT_LT(s.ecrit(), kMax / 4) << annonce;
    }
}

// The server's text reaches the box as text, cut to a readable length: markup stays
// markup, and no link in it is made.
TEST_F(LatestVersion, TheServersTextIsShownAsPlainTextCutToAReadableLength)
{
    const QByteArray lien = "&lt;a href=\"file:///etc/passwd\"&gt;cliquez&lt;/a&gt;";
    ServeurFactice s(reponseHttp("200 OK", fiche("2099.0101", lien + QByteArray(30000, 'z'))));
    QString vu;
    user_.expectMsgBox(QStringLiteral("Erreur sur la requête lancée: Produit inconnu du service: "
                                      "<a href=\"file:///etc/passwd\">cliquez</a>zzz"),
                       vbOK);
    verifier(s);
    ASSERT_FALSE(user_.transcript().isEmpty());
    vu = user_.transcript().constLast();
    // The box: its title, the fixed words, 200 characters of the server's text.
    EXPECT_LT(vu.size(), 330) << vu.size();
    EXPECT_TRUE(vu.contains(QStringLiteral("…")));
}

TEST_F(LatestVersion, RedirectsStayOnTheConfiguredServer)
{
    // Another server, on another address of this host.
    ServeurParChemin ailleurs([](const QByteArray&) { return reponseHttp("200 OK", fiche("2000.0101")); },
                              QHostAddress(QStringLiteral("127.0.0.2")));
    if (!ailleurs.ecoute())
        GTEST_SKIP() << "no second loopback address here";
    ServeurParChemin service([&](const QByteArray& ligne) -> QByteArray {
        if (ligne.startsWith("GET /KWS/DROITS/radio.php"))
            return "HTTP/1.1 302 Found\r\nLocation: /KWS/DROITS/v2.php?x=1\r\nContent-Length: 0\r\n\r\n";
        if (ligne.startsWith("GET /KWS/DROITS/v2.php"))
            return "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.2:" + QByteArray::number(ailleurs.port()) +
                   "/piege\r\nContent-Length: 0\r\n\r\n";
        return reponseHttp("404 Not Found", "");
    });
    bis().AdresseServiceWeb = QStringLiteral("http://127.0.0.1:%1/KWS/DROITS/radio.php").arg(service.port());
    user_.expectMsgBox(QStringLiteral("Erreur sur la requête lancée: Redirection refusée vers un autre "
                                      "serveur: http://127.0.0.2"),
                       vbOK);
    bis().Web_VerificationDerniereVersion();
    // The redirect on the service's own server was followed, the one elsewhere was not.
    EXPECT_EQ(service.lignes().size(), 2);
    EXPECT_TRUE(ailleurs.lignes().isEmpty());
}

TEST_F(LatestVersion, AnOverlongProductIdentifierIsNotSent)
{
    ServeurFactice s(reponseHttp("200 OK", fiche("2000.0101")));
    bis().IdentifiantProduit = QString(1 << 20, QLatin1Char('v'));
    user_.expectMsgBox(QStringLiteral("Identifiant du produit trop long (1048576 caractères, 128 au plus)"),
                       vbOK);
    QElapsedTimer t;
    t.start();
    verifier(s);
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_TRUE(s.ligneRequete().isEmpty());
}

} // namespace
