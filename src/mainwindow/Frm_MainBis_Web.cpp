// The latest-version check against the maker's web service.
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Systeme_Info.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/Interaction.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

namespace vl::mainwindow {

namespace {

constexpr int kAuPremierPlan = 65536;
// The service's answer is a small document: beyond this the reply is not read further.
constexpr qint64 kTailleMaxReponse = 64 * 1024;
// A product identifier is a short code; a longer one is not sent.
constexpr qsizetype kLongueurMaxIdentifiant = 128;
// What a box shows of a text that came from the server.
constexpr qsizetype kLongueurMaxTexteServeur = 200;

// A text from the server as a box shows it: one line, no control characters, cut to a
// readable length.
QString texteServeur(const QString& texte)
{
    QString t;
    t.reserve(std::min(texte.size(), kLongueurMaxTexteServeur + 1));
    for (const QChar c : texte) {
        if (t.size() > kLongueurMaxTexteServeur)
            break;
        const bool controle = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        t += controle ? QChar(u' ') : c;
    }
    t = t.simplified();
    if (t.size() > kLongueurMaxTexteServeur)
        t = t.left(kLongueurMaxTexteServeur) + QStringLiteral("…");
    return t;
}

// Same scheme, host and port: a redirect stays on the service's own server.
bool memeServeur(const QUrl& a, const QUrl& b)
{
    const int defaut = a.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaut) == b.port(defaut);
}

} // namespace

ReponseDerniereVersion LectureReponseDerniereVersion(const QByteArray& Reponse, const QString& IdProduit)
{
    // The service describes the product's record as an XML document; its latest version
    // is the text of the element "DerniereVersion", and "IdLocal", when present, must
    // name the product asked for.
    ReponseDerniereVersion r;
    QXmlStreamReader xml(Reponse);
    QString idLocal;
    QString version;
    bool idVu = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("IdLocal")) {
            idVu = true;
            idLocal = xml.readElementText().trimmed();
        } else if (xml.name() == QLatin1String("DerniereVersion")) {
            version = xml.readElementText().trimmed();
        }
    }
    if (xml.hasError()) {
        r.erreur = true;
        r.description = QStringLiteral("Réponse illisible: ") + xml.errorString();
        return r;
    }
    if (idVu && idLocal.compare(IdProduit, Qt::CaseInsensitive) != 0) {
        r.erreur = true;
        r.description = QStringLiteral("Produit inconnu du service: ") + texteServeur(idLocal);
        return r;
    }
    static const QRegularExpression forme(QStringLiteral("^\\d{4}\\.\\d{4}"));
    if (!forme.match(version).hasMatch()) {
        r.erreur = true;
        r.description = QStringLiteral("Version absente de la réponse");
        return r;
    }
    r.version = version.left(9);
    return r;
}

void Frm_MainBis_Evenements::Web_VerificationDerniereVersion()
{
    using namespace vl::interaction;
    const QString id = QStringLiteral("Frm_MainBis:Web_VerificationDerniereVersion");
    // One check at a time: the menu command of a second one returns while the first waits.
    if (verificationEnCours_)
        return;
    verificationEnCours_ = true;
    QString titre;
    try {
        titre = Frm_Main_Evenements::instance().Caption();
    } catch (const std::exception& e) {
        vl::core::trapError(e, id);
    }
    auto message = [&](const QString& texte) {
        current().msgBox(texte, vbExclamation | vbOKOnly | kAuPremierPlan, titre);
    };

    QNetworkAccessManager reseau;
    QPointer<QNetworkReply> reponse;
    QByteArray corps;
    try {
        if (IdentifiantProduit.size() > kLongueurMaxIdentifiant) {
            message(QStringLiteral("Identifiant du produit trop long (%1 caractères, %2 au plus): "
                                   "la vérification n'est pas faite.")
                        .arg(IdentifiantProduit.size())
                        .arg(kLongueurMaxIdentifiant));
            verificationEnCours_ = false;
            return;
        }
        QUrl adresse(AdresseServiceWeb);
        adresse.setQuery(QStringLiteral("_method=getByIdLocal&IdLocal=") +
                             QString::fromLatin1(QUrl::toPercentEncoding(IdentifiantProduit)),
                         QUrl::StrictMode);
        RequeteWebLancee = true;
        ReponseWebRecue = false;
        ReponseWebOK = false;
        ErreurWeb.clear();
        bool connexionPerdue = false;
        bool tropLongue = false;
        QString redirectionRefusee;
        const uint64_t t0 = vl::clock::GetTickCount64();

        QNetworkRequest requete(adresse);
        // Each redirect is looked at: one to another server, or to another scheme, is refused.
        requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
        requete.setMaximumRedirectsAllowed(5);
        reponse = reseau.get(requete);
        QNetworkReply* r0 = reponse.data();
        QObject::connect(r0, &QNetworkReply::redirected, r0, [&, r = r0](const QUrl& vers) {
            const QUrl cible = adresse.resolved(vers);
            if (memeServeur(adresse, cible)) {
                emit r->redirectAllowed();
                return;
            }
            redirectionRefusee = cible.scheme() + QStringLiteral("://") + cible.host();
            r->abort();
        });
        // The body is taken as it comes, up to the bound: a longer reply is abandoned
        // unread, whatever length it announces.
        auto lire = [&, r = r0] {
            if (tropLongue)
                return;
            const QVariant annonce = r->header(QNetworkRequest::ContentLengthHeader);
            if ((annonce.isValid() && annonce.toLongLong() > kTailleMaxReponse) ||
                corps.size() + r->bytesAvailable() > kTailleMaxReponse) {
                tropLongue = true;
                r->abort();
                return;
            }
            corps += r->readAll();
        };
        QObject::connect(r0, &QNetworkReply::metaDataChanged, r0, lire);
        QObject::connect(r0, &QNetworkReply::readyRead, r0, lire);
        QObject::connect(r0, &QNetworkReply::finished, [&, r = r0] {
            if (!RequeteWebLancee)
                return;
            if (tropLongue || !redirectionRefusee.isEmpty()) {
                ReponseWebRecue = true;
                return;
            }
            const QVariant statut = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (!statut.isValid()) {
                // No answer from a server: refused, lost, or the secure channel failed.
                connexionPerdue = true;
            } else {
                const QString ligne =
                    QStringLiteral("HTTP/1.1 ") + QString::number(statut.toInt()) + QLatin1Char(' ') +
                    texteServeur(r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
                ReponseWebOK = statut.toInt() == 200;
                if (!ReponseWebOK)
                    ErreurWeb = ligne.trimmed();
                lire();
            }
            ReponseWebRecue = true;
        });

        for (;;) {
            if (vl::clock::GetTickCount64() - t0 > DelaiServiceWeb) {
                message(
                    QStringLiteral("Délai d'attente trop long. Veuillez vérifier votre connexion Internet."));
                break;
            }
            if (ReponseWebRecue)
                break;
            vl::clock::current().idle(20);
        }
        // Closing the connection of a request that timed out is not an answer.
        if (reponse && reponse->isRunning()) {
            QObject::disconnect(reponse.data(), &QNetworkReply::finished, nullptr, nullptr);
            reponse->abort();
        }

        if (tropLongue) {
            ErreurWeb = QStringLiteral("Réponse trop longue (plus de %1 Ko)").arg(kTailleMaxReponse / 1024);
            message(QStringLiteral("Erreur sur la requête lancée: ") + ErreurWeb);
        } else if (!redirectionRefusee.isEmpty()) {
            ErreurWeb = QStringLiteral("Redirection refusée vers un autre serveur: ") + redirectionRefusee;
            message(QStringLiteral("Erreur sur la requête lancée: ") + ErreurWeb);
        } else if (connexionPerdue) {
            message(QStringLiteral("Connexion perdue ou délai TimeOut dépassé."));
        } else if (ReponseWebRecue && !ReponseWebOK) {
            if (!ErreurWeb.isEmpty())
                message(QStringLiteral("Erreur sur la requête lancée: ") + ErreurWeb);
        } else if (ReponseWebRecue) {
            const ReponseDerniereVersion lu = LectureReponseDerniereVersion(corps, IdentifiantProduit);
            if (lu.erreur) {
                ErreurWeb = lu.description;
                message(QStringLiteral("Erreur sur la requête lancée: ") + ErreurWeb);
            } else {
                const QString propre = vl::core::VersionApplication().left(9);
                const bool aJour = !(lu.version > propre);
                current().msgBox(QStringLiteral("Dernière version disponible: ") + lu.version +
                                     QStringLiteral("\r\n\r\n") + QStringLiteral("Votre version: ") + propre +
                                     QStringLiteral("\r\n\r\n") +
                                     (aJour ? QStringLiteral("Vous êtes à jour")
                                            : QStringLiteral("Vous n'êtes pas à jour")),
                                 (aJour ? vbInformation : vbExclamation) | vbOKOnly, titre);
            }
        }
    } catch (const std::exception& e) {
        vl::core::trapError(e, id);
    }
    if (reponse)
        reponse->deleteLater();
    verificationEnCours_ = false;
}

} // namespace vl::mainwindow
