#include "sound/transport/Lib_Transport.h"

#include "core/Lib_Public_Trace.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/preecoute/Lib_PreEcoute.h"

namespace vl::sound {

bool PbBInSftButtonMagnetoMouseDown = false;
bool PbBInAmp3djTriggerReached = false;
uint64_t PbCyDebutCommandeClavier = 0;
uint64_t PbCyFinCommandeClavier = 0;
bool PbBLectureEditeur = false;
int32_t PbLDureeSonEditeur = 0;
int32_t PbLDebutPlage = 0;
int32_t PbLFinPlage = 0;
int32_t PbLTpsPasseEditeur = 0;
int32_t PbLTpsRestantEditeur = 0;
int32_t PbLTpsPasseAffiche = 0;
int32_t PbLTpsRestantAffiche = 0;
bool PbBTeteLectureAffichee = false;
int32_t PbLDecalageEnregistrement = 0;
int PbINbArretsTransport = 0;
QString PbSDernierAppelantTransport;

bool BtnMagnetophoneClick_01(int16_t Action, const QString& SubAppelant, int16_t Options)
{
    (void)Options;
    if (Action != 0)
        return false;
    ++PbINbArretsTransport;
    PbSDernierAppelantTransport = SubAppelant;
    vl::core::TraceLog(-1, -1, -1, QStringLiteral("--- BtnMagnetophoneClick_01: Stop: Start |Sub: ") + SubAppelant);
    const auto o = static_cast<size_t>(PbINoSortie);
    if (o < static_cast<size_t>(kNbControlesAmp3dj) && PbLNaturePipeOut[o] == kNatureDirectX) {
        Amp3dj& c = Amp3dj1(PbINoSortie);
        if (c.SystemeDemarre())
            c.StopSound(PbINoPlayer);
    }
    if (PbINoPlayer >= 0 && static_cast<size_t>(PbINoPlayer) < PlayerEtat.size())
        PlayerEtat[static_cast<size_t>(PbINoPlayer)] = kPlayerArret;
    PbBLectureEditeur = false;
    vl::core::TraceLog(-1, -1, -1, QStringLiteral("--- BtnMagnetophoneClick_01: Stop: End |Sub: ") + SubAppelant);
    return true;
}

void BtnMagnetophoneClick_00(int16_t Bouton, const QString& SubAppelant)
{
    if (Bouton != 0)
        return;
    vl::core::TraceLog(-1, -1, -1, QStringLiteral("--- BtnMagnetophoneClick_00: Stop |Sub: ") + SubAppelant);
    BtnMagnetophoneClick_01(0, SubAppelant);
}

void resetTransport()
{
    PbBInSftButtonMagnetoMouseDown = false;
    PbBInAmp3djTriggerReached = false;
    PbCyDebutCommandeClavier = 0;
    PbCyFinCommandeClavier = 0;
    PbBLectureEditeur = false;
    PbLDureeSonEditeur = PbLDebutPlage = PbLFinPlage = 0;
    PbLTpsPasseEditeur = PbLTpsRestantEditeur = PbLTpsPasseAffiche = PbLTpsRestantAffiche = 0;
    PbBTeteLectureAffichee = false;
    PbLDecalageEnregistrement = 0;
    PbINbArretsTransport = 0;
    PbSDernierAppelantTransport.clear();
}

} // namespace vl::sound
