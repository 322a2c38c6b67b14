#include "sound/lecture/Lib_LectureEditeur.h"

#include "core/Globals.h"
#include "platform/interaction/Interaction.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcxstatus/Lib_PCXStatus.h"
#include "sound/preecoute/Lib_PreEcoute.h"
#include "sound/transport/Lib_Transport.h"

namespace vl::sound {

LibLectureEditeurState libLectureEditeurState;

namespace {
const vl::reset::Registration kReset("Lib_LectureEditeur", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libLectureEditeurState); });
} // namespace

bool BtnsPlay(int16_t Mode, const QString& SubAppelant, int32_t& DebutPlage, int32_t& FinPlage,
              int32_t DebutStep, int32_t DureeStep, bool Option)
{
    (void)Option;
    (void)DebutPlage;
    (void)FinPlage;
    switch (Mode) {
    case 0:
        return BtnMagnetophoneClick_01(0, SubAppelant);
    case 2:
        if (DebutStep == -1 && DureeStep == -1) {
            PbBModeSteps = false;
            return true;
        }
        if (DureeStep <= 71)
            return false;
        {
            int32_t fin = DebutStep + DureeStep;
            return PCXToolsLancerSon(DebutStep, 0, PbSNiveauSon, fin, 0, -1, -1);
        }
    default:
        return false;
    }
}

bool PCXToolsLancerSon(int32_t Debut, int32_t Option, float Niveau, int32_t& Fin, int32_t Drapeaux,
                       int32_t DebutRepeter, int32_t FinRepeter)
{
    (void)Option;
    (void)Niveau;
    (void)Drapeaux;
    (void)DebutRepeter;
    (void)FinRepeter;
    if (Fin > 0 && Fin - Debut <= 71) {
        vl::interaction::current().msgBox(QStringLiteral("Sélection à écouter trop courte: ") +
                                              QString::number(Fin - Debut) + QStringLiteral(" ms."),
                                          vl::interaction::vbExclamation, QStringLiteral("VL3_Library"));
        return false;
    }
    // The boards' tools library is not on this workstation: the range cannot be played.
    PbLRetourPCX = 0;
    return false;
}

void AfficherSpectreTravail(int32_t Temps, bool Option, int32_t Zero, const QString& SubAppelant)
{
    (void)Option;
    (void)Zero;
    (void)SubAppelant;
    if (vl::core::PbBFermetureEnCours || PbLDureeSonEditeur < 1)
        return;
    PbLCentreSpectreTravail = Temps;
}

} // namespace vl::sound
