#include "core/Lib_Public_Pub.h"

#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/error/VbError.h"
#include "platform/text/Cp1252.h"

#include <source_location>

namespace vl::core {

namespace {

constexpr int16_t kFichierSons = 26;
const QString kZero = QStringLiteral("0");

QChar caractereDe(int32_t n, const std::source_location& ou = std::source_location::current())
{
    const int32_t code = 48 + n;
    if (code < 0 || code > 255)
        throw VbError(vberr::InvalidProcedureCall, vbErrorDescription(vberr::InvalidProcedureCall), ou);
    return QChar(vl::text::cp1252ToUnicode(static_cast<uint8_t>(code)));
}

} // namespace

QString DetermineCleArtistePourArtisteDansMagnetophone(const QString& NoContrat, int16_t NoSpot,
                                                       int16_t NoRotation, int16_t NoSegment,
                                                       int16_t NoReactualisation, const QString& Source)
{
    const QString moi = QStringLiteral("Lib_Public:DetermineCleArtistePourArtisteDansMagnetophone");
    int32_t spot = NoSpot;
    int32_t rotation = NoRotation;
    try {
        // Spot numbers beyond one character's range go on in the next rotation.
        while (spot > 206) {
            TraceLog(-1, -1, -1,
                     QStringLiteral("Warning: NoContrat: %1 NoSpot: %2 to high, change to %3")
                         .arg(NoContrat)
                         .arg(spot)
                         .arg(spot - 206));
            spot -= 206;
            rotation += 1;
        }
        return NoContrat + caractereDe(spot) + caractereDe(rotation) + caractereDe(NoSegment) +
               caractereDe(NoReactualisation);
    } catch (const VbError& e) {
        if (e.number() == vberr::InvalidProcedureCall) {
            PbLErrNumber = e.number();
            PbSErrSource = e.source().isEmpty() ? QStringLiteral("Velmora") : e.source();
            PbSErrDescription = e.description();
            PbLErl = e.line();
            TraceLog(-1, -1, -1,
                     QStringLiteral("Err: 5: NoContrat: %1 NoSpot: %2 NoRotation: %3 NoSegment: %4 "
                                    "NoReactualisation: %5 Source:%6>%7:%8")
                         .arg(NoContrat)
                         .arg(spot)
                         .arg(rotation)
                         .arg(NoSegment)
                         .arg(NoReactualisation)
                         .arg(Source, moi)
                         .arg(e.line()),
                     true);
        } else {
            trapError(e, Source + u'>' + moi);
        }
    } catch (const std::exception& e) {
        trapError(e, Source + u'>' + moi);
    }
    return {};
}

QString LibelleMessagePub(const QString& NoContrat, int16_t NoSpot, int16_t NoRotation, int16_t NoSegment,
                          int16_t NoReactualisation)
{
    QString blanc = QStringLiteral(" ");
    return Calibre(NoContrat + u'/' + PubNoSpot(QString::number(NoSpot), -1) + u' ' +
                       N2S(NoRotation, 2, 0, kZero) + N2S(NoSegment, 1, 0, kZero) +
                       N2S(NoReactualisation, 1, 0, kZero),
                   blanc, 15);
}

QString DetermineNoPubContratSpotRotationMemorise(int16_t NoBase, int16_t NoStation, const QString& NoContrat,
                                                  int16_t NoSpot, int16_t NoRotation, int16_t NoSegment,
                                                  int16_t NoReactualisation, bool SansRepli)
{
    Q_UNUSED(SansRepli); // every caller asks for the two passes and nothing more
    const QString moi = QStringLiteral("Lib_Public:DetermineNoPubContratSpotRotationMemorise");
    const QString bas = QStringLiteral("PUB") + QString(5, QChar(u'\0'));
    const QString haut = QStringLiteral("PUB") + QString(5, QChar(u'\xFF'));
    auto appel = [&](int16_t operation, const QString& cle) {
        PbIOP = operation;
        PbSCle = cle;
        PbINoCle = 1;
        PbINoFichier = kFichierSons;
        BTRieve(NoBase, PbIOP, PbSCle, PbINoCle, PbINoFichier, NoStation, moi);
    };
    // False at the end of the range; a failure of the database is reported and ends
    // the search, so that no record of another message is taken.
    bool panne = false;
    auto lu = [&](const QString& fin) {
        if (PbIStatus == 9)
            return false;
        if (PbIStatus != 0) {
            ErreurBTrieve(NoBase, kFichierSons, PbSCle, moi, false, false);
            panne = true;
            return false;
        }
        return vl::text::toCp1252(PbSCle) <= vl::text::toCp1252(fin);
    };
    QString resultat;
    try {
        const QString cle = DetermineCleArtistePourArtisteDansMagnetophone(NoContrat, NoSpot, NoRotation,
                                                                           NoSegment, NoReactualisation, moi);
        if (cle.isEmpty())
            return {};
        appel(9, u'U' + cle + bas);
        if (lu(u'U' + cle + haut))
            return std::as_const(Current<26>()).soundCode();
        // A search that failed does not tell that the message has no sound of its own:
        // moving a rotation-1 sound to it could give the message two.
        if (NoRotation <= 1 || panne)
            return {};

        const QString libelle =
            LibelleMessagePub(NoContrat, NoSpot, NoRotation, NoSegment, NoReactualisation);
        const QString cle1 = DetermineCleArtistePourArtisteDansMagnetophone(NoContrat, NoSpot, 1, NoSegment,
                                                                            NoReactualisation, moi);
        appel(9, u'U' + cle1 + bas);
        while (lu(u'U' + cle1 + haut)) {
            RecordMagnetophone& r = Current<26>();
            if (std::as_const(r).schedulingText() == libelle) {
                resultat = std::as_const(r).soundCode();
                r.artistOrClientCode() = cle;
                appel(3, PbSCle);
                if (PbIStatus != 0)
                    ErreurBTrieve(NoBase, kFichierSons, PbSCle, moi, false, false);
                break;
            }
            appel(6, PbSCle);
        }
    } catch (const std::exception& e) {
        trapError(e, moi);
    }
    return resultat;
}

QString PubNoSpot(const QString& Texte, int16_t Sens)
{
    try {
        if (Sens == -1) {
            int32_t n = 0;
            try {
                const double v = std::nearbyint(vbVal(Texte));
                if (!(v >= -32768 && v <= 32767))
                    raiseVbError(vberr::Overflow);
                n = static_cast<int32_t>(v);
            } catch (const std::exception& e) {
                trapError(e, QStringLiteral("Lib_Public:PubNoSpot"));
            }
            if (n >= 0 && n <= 99)
                return N2S(n, 2, 0, kZero);
            if (n >= 100 && n <= 359)
                return QString(QChar(char16_t(65 + n / 10 - 10))) + QString::number(n % 10);
            return {};
        }
        if (Sens == 0) {
            if (Texte.isEmpty())
                return {};
            const QChar c = Texte.at(0);
            if (c >= u'0' && c <= u'9')
                return u'0' + Texte.left(2);
            if (c >= u'A' && c <= u'Z')
                return N2S(10 + (c.unicode() - u'A'), 2, 0, kZero) + Texte.mid(1, 1);
        }
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:PubNoSpot"));
    }
    return {};
}

} // namespace vl::core
