#include "core/Lib_Public_Pointeur.h"

#include "core/Edition.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/error/VbError.h"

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

}  // namespace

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
            trace(QStringLiteral("     FadeOutPosition > SoundDuration - FadeOutDuration - DeltaFadeSecurite: "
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
                trace(QStringLiteral("     FadeInPosition: Too close with PlayDuration |Changed from %1 ms to 0 ms")
                          .arg(FadeInPosition));
                FadeInPosition = 0;
            }
            FadeInDuration = 0;
        }
    } catch (const std::exception& e) {
        trapError(e, kIdentiteCoherence);
    }
}

}  // namespace vl::core
