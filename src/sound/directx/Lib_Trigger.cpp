#include "sound/directx/Lib_Trigger.h"

#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/audio/ControlCodes.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/transport/Lib_Transport.h"

#include <cmath>

namespace vl::sound {

LibTriggerState libTriggerState;

namespace {
const vl::reset::Registration kReset("Lib_Trigger", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libTriggerState); });

constexpr int32_t kDistanceMinimale = 428; // ms before the next sound may be started
// The callers never pass numbers beyond the tables; such a call is refused as an index error.
void verifier(int16_t NoPipe, int16_t NoStream, int16_t NoTrigger)
{
    if (NoPipe < 0 || NoPipe >= kNbSorties || NoStream < 0 || NoStream >= kNbStreams || NoTrigger < 0 ||
        NoTrigger >= kNbTriggers)
        vl::raiseVbError(9);
}

template <class T> T& entree(TableTriggers<T>& t, int16_t o, int16_t s, int16_t k)
{
    return t[static_cast<size_t>(o)][static_cast<size_t>(s)][static_cast<size_t>(k)];
}

void trace(int16_t NoPipe, int16_t NoStream, const QString& texte)
{
    vl::core::TraceLog(-1, NoPipe, NoStream, texte);
}

} // namespace

void TriggerAdd(int16_t NoPipe, int16_t NoStream, int16_t NoTrigger, int32_t TriggerPos, int32_t TriggerDuree,
                bool Memoriser)
{
    const QString id = QStringLiteral("Lib_Trigger:TriggerAdd");
    try {
        verifier(NoPipe, NoStream, NoTrigger);
        if (entree(PbBTriggerActif, NoPipe, NoStream, NoTrigger))
            TriggerRemove(NoPipe, NoStream, NoTrigger, NoTrigger, true, id);
        int32_t position = TriggerPos;
        if ((NoTrigger == 1 || NoTrigger == 5) && position > 10 && position < kDistanceMinimale) {
            trace(NoPipe, NoStream,
                  LibTrigger(NoTrigger) + QStringLiteral(" too close: Change from ") +
                      QString::number(position) + QStringLiteral(" ms to: ") +
                      QString::number(kDistanceMinimale) + QStringLiteral(" ms"));
            position = kDistanceMinimale;
        }
        if (position <= 0)
            return;
        const int64_t secondes = std::llround(std::nearbyint((position + 500) / 1000.0));
        const QString heure =
            vl::core::Date2StringEx(vl::clock::Now().addSecs(secondes), QStringLiteral("HH:MM:SS"));
        const QString pos = QString::number(position);
        const QString duree = QString::number(TriggerDuree);
        const auto o = static_cast<size_t>(NoPipe);
        if (PbLNaturePipeOut[o] == kNatureDirectX) {
            Amp3dj& c = Amp3dj1(NoPipe);
            auto ajouter = [&] {
                return PbSngVersionAmp3dj >= 4 ? c.AddTrigger(NoStream, NoTrigger, position)
                                               : c.AddTriggerLegacy(NoStream, NoTrigger, position);
            };
            int32_t code = ajouter();
            if (code == vl::audio::code::TriggerExists) {
                trace(NoPipe, NoStream,
                      QStringLiteral("Err: Trigger ") + LibTrigger(NoTrigger) +
                          QStringLiteral(" already exists |Try to remove it"));
                TriggerRemove(NoPipe, NoStream, NoTrigger, NoTrigger, true,
                              QStringLiteral("Lib_Trigger:TriggerAdd:B"));
                code = ajouter();
            }
            if (code < 0) {
                AfficherErreurDUVuriri(code, NoPipe, NoStream, QStringLiteral("AddTrigger"), id, true);
                return;
            }
            entree(PbBTriggerActif, NoPipe, NoStream, NoTrigger) = true;
            if (Memoriser) {
                entree(PbLTriggerPos, NoPipe, NoStream, NoTrigger) = position;
                entree(PbLTriggerDuree, NoPipe, NoStream, NoTrigger) = TriggerDuree;
            }
            QString ligne;
            switch (NoTrigger) {
            case 0:
                ligne = QStringLiteral("Add: TRIGGER_POS_INTRO: ") + pos +
                        QStringLiteral(" ms |Intro - LinerDuration: ") +
                        QString::number(NoStream < 4 ? PbPlaySound[static_cast<size_t>(NoStream)].DureeLiner
                                                     : 0) +
                        QStringLiteral(" ms");
                break;
            case 2:
            case 3:
            case 5:
                ligne = QStringLiteral("Add: ") + LibTrigger(NoTrigger) + QStringLiteral(": ") + pos +
                        QStringLiteral("/") + duree + QStringLiteral(" ms |") + heure;
                break;
            case 1:
            case 4:
                ligne = QStringLiteral("Add: ") + LibTrigger(NoTrigger) + QStringLiteral(": ") + pos +
                        QStringLiteral(" ms |") + heure;
                break;
            case 6:
                ligne = QStringLiteral("Add: TRIGGER_POS_BED: ") + pos + QStringLiteral(" ms");
                break;
            default:
                ligne = QStringLiteral("Add: TRIGGER # ") + QString::number(NoStream) + QStringLiteral(": ") +
                        pos + QStringLiteral(" ms");
            }
            trace(NoPipe, NoStream, ligne);
        } else if (PbLNaturePipeOut[o] == kNaturePCX) {
            entree(PbBTriggerActif, NoPipe, NoStream, NoTrigger) = true;
            if (NoTrigger <= 6)
                entree(PbLTriggerPos, NoPipe, NoStream, NoTrigger) = position;
            if (NoTrigger == 2 || NoTrigger == 3 || NoTrigger == 5)
                entree(PbLTriggerDuree, NoPipe, NoStream, NoTrigger) = TriggerDuree;
            QString ligne;
            switch (NoTrigger) {
            case 0:
                ligne = QStringLiteral("Add: TRIGGER_POS_INTRO: ") + pos + QStringLiteral(" ms");
                break;
            case 1:
            case 4:
                ligne = QStringLiteral("Add: ") + LibTrigger(NoTrigger) + QStringLiteral(": ") + pos +
                        QStringLiteral(" ms |") + heure;
                break;
            case 2:
            case 3:
            case 5:
                ligne = QStringLiteral("Add: ") + LibTrigger(NoTrigger) + QStringLiteral(": ") + pos +
                        QStringLiteral(" / ") + duree + QStringLiteral(" ms |") + heure;
                break;
            case 6:
                ligne = QStringLiteral("Add: TRIGGER_POS_BED: ") + pos + QStringLiteral(" ms");
                break;
            default:
                ligne = QStringLiteral("Trigger # ") + QString::number(NoStream) + QStringLiteral(": ") +
                        pos + QStringLiteral(" ms |Unknow");
            }
            trace(NoPipe, NoStream, ligne);
        }
    } catch (...) {
        vl::core::trapCurrent(id);
    }
}

void TriggerRemove(int16_t NoPipe, int16_t NoStream, int16_t NoTriggerDebut, int16_t NoTriggerFin,
                   bool EffacerPosition, const QString& SubAppelant)
{
    const QString id = QStringLiteral("Lib_Trigger:TriggerRemove");
    for (int16_t k = NoTriggerDebut; k <= NoTriggerFin; ++k) {
        try {
            verifier(NoPipe, NoStream, k);
            const auto o = static_cast<size_t>(NoPipe);
            if (PbLNaturePipeOut[o] == kNatureDirectX) {
                if (!entree(PbBTriggerActif, NoPipe, NoStream, k))
                    continue;
                Amp3dj& c = Amp3dj1(NoPipe);
                const int32_t code = PbSngVersionAmp3dj >= 4 ? c.RemoveTrigger(NoStream, k)
                                                             : c.RemoveTriggerLegacy(NoStream, k);
                if (code < 0) {
                    AfficherErreurDUVuriri(code, NoPipe, NoStream,
                                           QStringLiteral("RemoveTrigger |Sub: ") + SubAppelant, id, true);
                    continue;
                }
                entree(PbBTriggerActif, NoPipe, NoStream, k) = false;
                if (EffacerPosition)
                    entree(PbLTriggerPos, NoPipe, NoStream, k) = 0;
            } else if (PbLNaturePipeOut[o] == kNaturePCX) {
                if (k <= 6 && entree(PbLTriggerPos, NoPipe, NoStream, k) > 0) {
                    entree(PbLTriggerPos, NoPipe, NoStream, k) = 0;
                    entree(PbBTriggerActif, NoPipe, NoStream, k) = false;
                }
            }
        } catch (...) {
            vl::core::trapCurrent(id);
        }
    }
}

} // namespace vl::sound
