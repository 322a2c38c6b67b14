#include "sound/preecoute/Lib_PreEcoute.h"

#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/directx/Lib_DirectX_Liberation.h"

#include <algorithm>

namespace vl::sound {

LibPreEcouteState libPreEcouteState;

namespace {
const vl::reset::Registration kReset("Lib_PreEcoute", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libPreEcouteState); });

void verifierPlayer(int16_t NoPlayer)
{
    if (NoPlayer < 0 || NoPlayer >= kNbPlayersAmp3dj)
        vl::raiseVbError(9); // subscript out of range
}

} // namespace

int16_t DirectXStatutPlayer(int16_t NoSortie, int16_t NoPlayer)
{
    verifierPlayer(NoPlayer);
    Amp3dj& c = Amp3dj1(NoSortie);
    const int32_t etat = c.GetPlayerStatus(NoPlayer);
    if (etat == 1)
        return kPlayerLecture;
    if (etat == 2)
        return kPlayerPause;
    return c.SonCharge(NoPlayer) ? kPlayerArret : kPlayerRien;
}

double DirectXPositionPlayer(int16_t NoSortie, int16_t NoPlayer)
{
    verifierPlayer(NoPlayer);
    Amp3dj& c = Amp3dj1(NoSortie);
    if (PbSngVersionAmp3dj >= 7) {
        double position = 0;
        return c.GetPlayerPositionEx(NoPlayer, position, 0) < 0 ? 0.0 : position;
    }
    return std::max(0, c.GetPlayerPosition(NoPlayer));
}

bool PreEcouteSon(int16_t Mode, const QString& FichierSon)
{
    const int16_t p = PbINoPlayer;
    verifierPlayer(p);
    const auto ip = static_cast<size_t>(p);
    switch (Mode) {
    case 0: {
        const auto o = static_cast<size_t>(PbINoSortie);
        if (o >= PbDirectXOut.size() || PbLNaturePipeOut[o] != kNatureDirectX || !PbDirectXOut[o].Init ||
            FichierSon.trimmed().isEmpty())
            return false;
        Amp3dj& c = Amp3dj1(PbINoSortie);
        if (c.LoadSound(p, FichierSon) != 0 || c.PlaySound(p) != 0)
            return false;
        PreEcouteEtat[ip] = {true, true, false};
        PlayerEtat[ip] = kPlayerLecture;
        return true;
    }
    case 1: {
        StructurePreEcouteEtat& e = PreEcouteEtat[ip];
        if (!e.Charge || !e.EnLecture)
            return false;
        e.EnPause = !e.EnPause;
        PlayerEtat[ip] = e.EnPause ? kPlayerPause : kPlayerLecture;
        return true;
    }
    case 2: {
        if (static_cast<size_t>(PbINoSortie) < static_cast<size_t>(kNbControlesAmp3dj)) {
            Amp3dj& c = Amp3dj1(PbINoSortie);
            if (c.SystemeDemarre())
                c.StopSound(p);
            if (c.SonCharge(p))
                c.CloseSound(p);
        }
        for (StructurePreEcouteEtat& e : PreEcouteEtat)
            e = {};
        PlayerEtat[ip] = kPlayerArret;
        if (PbBFrmPlayerOuvert)
            BarresPreEcoute.LargeurIn = 0;
        return true;
    }
    default:
        return false;
    }
}

void resetPreEcoute()
{
    vl::reset::renew(libPreEcouteState);
}

void AfficherFrmPlayer(bool /*Afficher*/) {}

} // namespace vl::sound
