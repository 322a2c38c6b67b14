// The latest-version check against a local HTTP server with canned answers.
#include "core/Lib_Systeme_Info.h"
#include "mainwindow/Frm_Main.h"
#include "mainwindow/Frm_MainBis.h"
#include "platform/interaction/ScriptedInteraction.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using vl::mainwindow::Frm_MainBis;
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
        vl::mainwindow::Frm_Main::instance().setCaption(QStringLiteral("Velmora: Library - test"));
    }
    ~LatestVersion() override
    {
        install(previous_);
        EXPECT_TRUE(user_.allAnswered());
    }
    static Frm_MainBis& bis() { return Frm_MainBis::instance(); }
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

} // namespace
