#include "sound/transport/Lib_Transport.h"

#include "core/Lib_Public_Trace.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/preecoute/Lib_PreEcoute.h"

namespace vl::sound {

LibTransportState libTransportState;

namespace {
const vl::reset::Registration kReset("Lib_Transport", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libTransportState); });
} // namespace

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
    vl::reset::renew(libTransportState);
}

} // namespace vl::sound
