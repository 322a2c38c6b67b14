#include "sound/transport/Lib_Transport.h"

#include "core/Lib_Public_Trace.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <algorithm>

namespace vl::sound {

LibTransportState libTransportState;

namespace {
const vl::reset::Registration kReset("Lib_Transport", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libTransportState); });
} // namespace

void PlaySoundInitSpeed(int16_t NoPipe, int16_t NoStream, float& Vitesse)
{
    (void)NoPipe;
    Vitesse = 0;
    if (NoStream < 0 || NoStream >= static_cast<int16_t>(PbPlaySound.size()))
        return;
    StructurePlaySound& p = PbPlaySound[static_cast<size_t>(NoStream)];
    if (p.Speed == 0)
        p.Speed = 1000000;
    if (p.SpeedBis == 0)
        p.SpeedBis = 1000000;
    Vitesse = std::clamp(static_cast<float>(p.Speed) / 1000000.0f * 100.0f - 100.0f, -20.0f, 20.0f);
    vl::core::TraceLog(-1, NoPipe, NoStream,
                       QStringLiteral("Delta Speed: ") + QString::number(Vitesse) + QStringLiteral(" % |"));
}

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
