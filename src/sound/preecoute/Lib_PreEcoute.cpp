#include "sound/preecoute/Lib_PreEcoute.h"

#include "sound/pcx/Lib_PCXTools.h"

#include "core/Lib_Public_Erreur.h"
#include "core/forms/Frm_Main.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/preecoute/FrmPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

namespace {

// The window's buttons show which of play and pause is pressed.
void boutons(bool Lecture, bool Pause)
{
    if (!PbBFrmPlayerOuvert)
        return;
    vl::core::tolerate(QStringLiteral("Lib_PreEcoute:PreEcouteSon"), [&] {
        FrmPlayer& f = FrmPlayer::instance();
        const bool etats[] = {Lecture, Pause, false};
        for (int i = 0; i < 3; ++i) {
            f.ImagePreEcoute(i).setTag(etats[i] ? QStringLiteral("ON") : QString());
            f.ImagePreEcoute(i).Refresh();
        }
    });
}

} // namespace

bool PreEcouteSon(int16_t Mode, const QString& FichierSon)
{
    const QString id = QStringLiteral("Lib_PreEcoute:PreEcouteSon");
    const int16_t p = PbINoPlayer;
    verifierPlayer(p);
    const auto ip = static_cast<size_t>(p);
    const auto o = static_cast<size_t>(PbINoSortie);
    // A PCX output plays once its pipe is allocated.
    const bool pcx = o < PbPipeOut.size() && PbLNaturePipeOut[o] == kNaturePCX && PbPipeOut[o].Allocated;
    const bool pret = pcx || (o < static_cast<size_t>(kNbControlesAmp3dj) &&
                              PbLNaturePipeOut[o] == kNatureDirectX && PbDirectXOut[o].Init);
    switch (Mode) {
    case 0: {
        const int32_t debut = std::exchange(PbLPositionPreEcoute, 0);
        if (!pret || FichierSon.trimmed().isEmpty())
            return false;
        if (pcx) {
            int16_t declenche = 0;
            int16_t inutilise = 0;
            int32_t fin = 0;
            int32_t fonduFin = 0;
            const int32_t sansPlage = 0;
            if (!PCXToolsOutLoadSound(PbINoSortie, p, QString(), FichierSon, debut, PbLFadeInPreEcoute, 0.0f,
                                      declenche, fin, fonduFin, sansPlage, sansPlage, sansPlage, sansPlage,
                                      inutilise, id) ||
                !PCXToolsOutPlaySound(PbINoSortie, p))
                return false;
            PreEcouteEtat[ip] = {true, true, false};
            PlayerEtat[ip] = kPlayerLecture;
            boutons(true, false);
            return true;
        }
        if (!DirectXOutLoadSound(PbINoSortie, p, FichierSon, debut, PbLFadeInPreEcoute, 0, 0))
            return false;
        int32_t zero = 0;
        int32_t fin = 0;
        if (!DirectXOutPlaySound(PbINoSortie, p, zero, fin))
            return false;
        if (PbLDureePreEcoute < 1) {
            double duree = 0;
            if (Amp3dj1(PbINoSortie).GetSoundDurationEx(p, duree, 0) >= 0)
                PbLDureePreEcoute = static_cast<int32_t>(std::nearbyint(duree));
        }
        PreEcouteEtat[ip] = {true, true, false};
        PlayerEtat[ip] = kPlayerLecture;
        boutons(true, false);
        return true;
    }
    case 1: {
        StructurePreEcouteEtat& e = PreEcouteEtat[ip];
        if (!e.Charge || !e.EnLecture || !pret)
            return false;
        if (pcx ? !PCXToolsOutPause(PbINoSortie, p, !e.EnPause)
                : !DirectXOutPause(PbINoSortie, p, !e.EnPause))
            return false;
        e.EnPause = !e.EnPause;
        PlayerEtat[ip] = e.EnPause ? kPlayerPause : kPlayerLecture;
        boutons(true, e.EnPause);
        return true;
    }
    case 2: {
        if (pcx && PbPipeOut[o].SoundLoaded[ip])
            PCXToolsOutStopSound(PbINoSortie, p, 0, id + QStringLiteral(":B"));
        else if (pret && !pcx && Amp3dj1(PbINoSortie).SonCharge(p))
            DirectXOutStopSound(PbINoSortie, p, 0, id);
        for (StructurePreEcouteEtat& e : PreEcouteEtat)
            e = {};
        PlayerEtat[ip] = kPlayerArret;
        if (PbBFrmPlayerOuvert) {
            BarresPreEcoute.LargeurIn = 0;
            AfficherProgressionPreEcoute();
        }
        boutons(false, false);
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

void AfficherFrmPlayer(bool Afficher)
{
    vl::core::guard(QStringLiteral("Lib_PreEcoute:AfficherFrmPlayer"), [&] {
        FrmPlayer& f = FrmPlayer::instance();
        if (Afficher)
            f.Show(vl::ui::vbModeless, &vl::mainwindow::Frm_Main::instance());
        else if (f.IsLoaded())
            f.Unload();
    });
}

void AfficherProgressionPreEcoute()
{
    if (PbBFrmPlayerOuvert)
        FrmPlayer::instance().AfficherProgression();
}

} // namespace vl::sound
