#include "core/Lib_Public_Pointeur.h"

#include "core/Edition.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/error/VbError.h"
#include "platform/text/Cp1252.h"

#include <cmath>
#include <limits>

namespace vl::core {

namespace {

const QString kIdentiteCoherence = QStringLiteral("Lib_Public:PtxChargerPointeurVerifierCoherence");

// The sums of the rules are 32-bit in the records' world: an overflow is an error.
int32_t somme(int64_t v)
{
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        raiseVbError(vberr::Overflow);
    return static_cast<int32_t>(v);
}

} // namespace

void PtxChargerPointeurVerifierCoherence(int16_t NoBase, const QString& SongId, const int32_t& SoundDuration,
                                         int32_t& FadeInPosition, int32_t& FadeInDuration,
                                         int32_t& StartNextPosition, int32_t& FadeOutPosition,
                                         int32_t& FadeOutDuration)
{
    const QString nature = SongId.left(3);
    const bool messageOuAssimile =
        nature == QLatin1String("PUB") || nature == QLatin1String("PRE") || nature == QLatin1String("EXT");
    // Advertising messages keep a tighter margin before the end; the sound edition uses
    // the wider one for every sound.
    const int32_t DeltaFadeSecurite = (messageOuAssimile && !isSoundEdition()) ? 48 : 96;
    const QString entete = QString(10, u' ') + QStringLiteral(": ") + SongId;
    auto trace = [&](const QString& texte) {
        try {
            TraceLog(NoBase, -1, -1, entete + texte);
        } catch (const std::exception& e) {
            trapError(e, kIdentiteCoherence);
        }
    };

    try {
        if (FadeOutPosition < 0) {
            const int32_t position = somme(int64_t(SoundDuration) - DeltaFadeSecurite);
            FadeOutPosition = position < 1 ? 0 : position;
            FadeOutDuration = 0;
        }
    } catch (const std::exception& e) {
        trapError(e, kIdentiteCoherence);
    }

    try {
        const int32_t limite = somme(int64_t(SoundDuration) - FadeOutDuration - DeltaFadeSecurite);
        if (SoundDuration > 0 && FadeOutPosition > limite) {
            const int32_t nouvelle = limite < 0 ? 0 : limite;
            trace(
                QStringLiteral("     FadeOutPosition > SoundDuration - FadeOutDuration - DeltaFadeSecurite: "
                               "%1 ms > %2 - %3 - %4 ms |Changed from %1 ms to %5 ms")
                    .arg(FadeOutPosition)
                    .arg(SoundDuration)
                    .arg(FadeOutDuration)
                    .arg(DeltaFadeSecurite)
                    .arg(nouvelle));
            FadeOutPosition = nouvelle;
        }
    } catch (const std::exception& e) {
        trapError(e, kIdentiteCoherence);
    }

    int32_t Fin = FadeOutPosition;
    int32_t FinDuree = FadeOutDuration;
    if (FadeOutPosition == 0) {
        Fin = SoundDuration;
        FinDuree = 0;
    }

    try {
        if (StartNextPosition < 0) {
            StartNextPosition = (nature == QLatin1String("PRE") || nature == QLatin1String("EXT")) ? 0 : Fin;
        } else if (StartNextPosition >= somme(int64_t(Fin) + FinDuree) && FinDuree >= 1) {
            trace(QStringLiteral("     StartNextPosition >= FadeOutPosition + FadeOutDuration: "
                                 "%1 ms >= %2 + %3 ms |Changed from %1 ms to %2 ms")
                      .arg(StartNextPosition)
                      .arg(Fin)
                      .arg(FinDuree));
            StartNextPosition = Fin;
        }
    } catch (const std::exception& e) {
        trapError(e, kIdentiteCoherence);
    }

    try {
        if (FadeInPosition < 0) {
            FadeInPosition = 0;
            FadeInDuration = 0;
        } else if (FadeInPosition >= Fin) {
            if (FadeInPosition > 0) {
                trace(QStringLiteral(
                          "     FadeInPosition: Too close with PlayDuration |Changed from %1 ms to 0 ms")
                          .arg(FadeInPosition));
                FadeInPosition = 0;
            }
            FadeInDuration = 0;
        }
    } catch (const std::exception& e) {
        trapError(e, kIdentiteCoherence);
    }
}

} // namespace vl::core

namespace vl::core {

namespace {

constexpr int16_t kFichierPointeurs = 31;
const QString kZeros10 = QStringLiteral("0000000000");

QString identitePtx(const char* procedure)
{
    return QStringLiteral("Lib_Public:") + QLatin1String(procedure);
}

QString lettreType(int16_t type)
{
    return type == pointeur::Pitch ? QStringLiteral("D") : N2S(type, 1, 0, QStringLiteral("0"));
}

// Keys compare byte by byte, as the engine orders them.
bool cleAuDela(const QString& cle, const QString& fin)
{
    return vl::text::toCp1252(cle) > vl::text::toCp1252(fin);
}

// A number field read back: the number at the head of the text, rounded half to even.
int64_t nombre(const QString& champ)
{
    return vbRound(vbVal(champ));
}

// A level or a pitch read back: hundredths in the first value, the sign apart.
double valeurSignee(const RecordPointeur& r)
{
    const double v = vbVal(r.Valeur1()) / 100.0;
    return r.Complement() == QLatin1String("--") ? -v : v;
}

void appel(int16_t NoBase, int16_t NoStation, int16_t operation, const QString& cle, const QString& identite)
{
    PbIOP = operation;
    PbSCle = cle;
    PbINoCle = 0;
    PbINoFichier = kFichierPointeurs;
    BTRieve(NoBase, PbIOP, PbSCle, PbINoCle, PbINoFichier, NoStation, identite);
}

void insere(int16_t NoBase, int16_t NoStation, const QString& identite)
{
    appel(NoBase, NoStation, 2, QString(11, u' '), identite);
    if (PbIStatus != 0)
        ErreurBTrieve(NoBase, kFichierPointeurs, PbSCle, QString(), false, false);
}

// Prepares the current record of file 31 for a new cue point of the sound.
RecordPointeur& nouveau(const QString& SongId, const QString& type)
{
    RecordPointeur& r = Current<31>();
    r.clear();
    r.SongId() = SongId;
    r.TypePointeur() = type;
    r.NoOrdre() = QStringLiteral("01");
    return r;
}

// Reads the lowest record of the kind; false when the sound has none, or when the
// database answered a failure (reported, and nothing of another record is read).
bool premier(int16_t NoBase, int16_t NoStation, const QString& SongId, const QString& type,
             const QString& identite)
{
    const QString id = Calibre8(SongId);
    appel(NoBase, NoStation, 9, id + type + QStringLiteral("00"), identite);
    if (PbIStatus == 9)
        return false;
    if (PbIStatus != 0) {
        ErreurBTrieve(NoBase, kFichierPointeurs, PbSCle, identite, false, false);
        return false;
    }
    return !cleAuDela(PbSCle, id + type + QStringLiteral("99"));
}

} // namespace

QString Calibre8(const QString& SongId)
{
    QString blanc = QStringLiteral(" ");
    return Calibre(SongId, blanc, 8);
}

void PtxSauvegarderPointeur(int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t Type,
                            int32_t Valeur1, int32_t Valeur2, const int16_t& NoPeripherique,
                            const int32_t& Valeur3, const int16_t& FadeIn)
{
    const QString identite = identitePtx("PtxSauvegarderPointeur");
    try {
        const QString zero = QStringLiteral("0");
        RecordPointeur& r = nouveau(SongId, N2S(Type, 1, 0, zero));
        r.Valeur1() = N2S(Valeur1, 10, 0, zero);
        r.Valeur2() = N2S(Valeur2, 10, 0, zero);
        if (Type == pointeur::FadeIn)
            r.IndicateurFadeIn() = FadeIn == -1 ? QStringLiteral("O") : QStringLiteral("N");
        else if (Type == pointeur::Send && NoPeripherique >= 0)
            r.Complement() = N2S(NoPeripherique, 2, 0, zero);
        else if (Type == pointeur::Loop)
            r.Valeur3() = N2S(Valeur3, 10, 0, zero);
        insere(NoBase, NoStation, identite);
    } catch (const std::exception& e) {
        trapError(e, identite);
    }
}

void PtxSauvegarderPointeurLevel(int16_t NoBase, int16_t NoStation, const QString& SongId, float Level)
{
    const QString identite = identitePtx("PtxSauvegarderPointeurLevel");
    try {
        RecordPointeur& r = nouveau(SongId, QStringLiteral("8"));
        const float centiemes = Level * 100.0f; // single precision, as the level is held
        r.Valeur1() = N2S(std::fabs(double(centiemes)), 10, 0, QStringLiteral("0"));
        r.Valeur2() = kZeros10;
        r.Complement() = Level >= 0 ? QStringLiteral("++") : QStringLiteral("--");
        insere(NoBase, NoStation, identite);
    } catch (const std::exception& e) {
        trapError(e, identite);
    }
}

void PtxSauvegarderPointeurPitch(int16_t NoBase, int16_t NoStation, const QString& SongId, int32_t Vitesse)
{
    const QString identite = identitePtx("PtxSauvegarderPointeurPitch");
    try {
        RecordPointeur& r = nouveau(SongId, QStringLiteral("D"));
        double p = double(Vitesse) / 1000000.0 * 100.0 - 100.0;
        if (Vitesse < 1000000)
            p = -p;
        r.Valeur1() = N2S(double(vbRound(p * 100.0)), 10, 0, QStringLiteral("0"));
        r.Valeur2() = kZeros10;
        r.Complement() = Vitesse > 999999 ? QStringLiteral("++") : QStringLiteral("--");
        insere(NoBase, NoStation, identite);
    } catch (const std::exception& e) {
        trapError(e, identite);
    }
}

void PtxDetruirePointeur(int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t Type)
{
    const QString identite = identitePtx("PtxDetruirePointeur");
    try {
        const QString id = Calibre8(SongId);
        const QString k = lettreType(Type);
        const QString debut = id + k + QStringLiteral("00");
        const QString fin = id + k + QStringLiteral("99");
        // Every round searches again from the start: it finds the lowest record left.
        for (;;) {
            appel(NoBase, NoStation, 9, debut, identite);
            if (PbIStatus == 9)
                return;
            if (PbIStatus != 0) {
                ErreurBTrieve(NoBase, kFichierPointeurs, PbSCle, QString(), false, false);
                return;
            }
            if (cleAuDela(PbSCle, fin))
                return;
            appel(NoBase, NoStation, 4, PbSCle, identite);
            if (PbIStatus != 0) {
                ErreurBTrieve(NoBase, kFichierPointeurs, PbSCle, QString(), false, false);
                return;
            }
        }
    } catch (const std::exception& e) {
        trapError(e, identite);
    }
}

void PtxChargerPointeur(int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t Type,
                        int32_t& Valeur1, int32_t& Valeur2)
{
    const QString identite = identitePtx("PtxChargerPointeur");
    Valeur1 = 0;
    Valeur2 = 0;
    try {
        if (!premier(NoBase, NoStation, SongId, N2S(Type, 1, 0, QStringLiteral("0")), identite))
            return;
        const RecordPointeur& r = Current<31>();
        Valeur1 = static_cast<int32_t>(nombre(r.Valeur1()));
        Valeur2 = static_cast<int32_t>(nombre(r.Valeur2()));
    } catch (const std::exception& e) {
        trapError(e, identite);
    }
}

void PtxChargerPointeurLevel(int16_t NoBase, int16_t NoStation, const QString& SongId, float& Level)
{
    const QString identite = identitePtx("PtxChargerPointeurLevel");
    Level = 0;
    try {
        if (!premier(NoBase, NoStation, SongId, QStringLiteral("8"), identite))
            return;
        Level = static_cast<float>(valeurSignee(Current<31>()));
    } catch (const std::exception& e) {
        trapError(e, identite);
    }
}

void PtxChargerPointeurPitch(int16_t NoBase, int16_t NoStation, const QString& SongId, int32_t& Vitesse)
{
    const QString identite = identitePtx("PtxChargerPointeurPitch");
    Vitesse = 1000000;
    try {
        if (!premier(NoBase, NoStation, SongId, QStringLiteral("D"), identite))
            return;
        const double p = valeurSignee(Current<31>());
        if (p != 0)
            Vitesse = static_cast<int32_t>(vbRound((p + 100.0) * 1000000.0 / 100.0));
    } catch (const std::exception& e) {
        trapError(e, identite);
    }
}

void PtxChargerPointeurSend(int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t& NoPeripherique,
                            int32_t& Position)
{
    const QString identite = identitePtx("PtxChargerPointeurSend");
    NoPeripherique = -1;
    Position = 0;
    try {
        if (!premier(NoBase, NoStation, SongId, QStringLiteral("6"), identite))
            return;
        const RecordPointeur& r = Current<31>();
        NoPeripherique = static_cast<int16_t>(nombre(r.Complement()));
        Position = static_cast<int32_t>(nombre(r.Valeur1()));
    } catch (const std::exception& e) {
        trapError(e, identite);
    }
}

} // namespace vl::core
