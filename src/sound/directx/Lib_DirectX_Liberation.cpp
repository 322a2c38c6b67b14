#include "sound/directx/Lib_DirectX_Liberation.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/forms/Frm_Main.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

#include <cstdint>

namespace vl::sound {

LibDirectXLiberationState libDirectXLiberationState;

namespace {
const vl::reset::Registration kReset("Lib_DirectX_Liberation", vl::reset::Stage::Values,
                                     [] { resetSortiesSon(); });

// Codes of the player control.
constexpr int32_t kPlayerInvalide = -1;
constexpr int32_t kAucunSon = -20;
constexpr int32_t kSystemeArrete = -100;

std::array<Amp3dj, kNbControlesAmp3dj>& controles()
{
    static std::array<Amp3dj, kNbControlesAmp3dj> c;
    return c;
}

// A refused call of the control goes to the trace, framed, with the caller's identity.
void signalerErreurControle(int16_t NoPipe, int16_t NoStream, const QString& Methode, int32_t Code,
                            const QString& SubAppelant, bool Incident)
{
    vl::core::TraceLogEncadre(0, NoPipe, NoStream,
                              QStringLiteral("Err: Amp3dj.%1 |Code: %2 |Sub: %3")
                                  .arg(Methode)
                                  .arg(Code)
                                  .arg(SubAppelant),
                              Incident ? QStringLiteral("+") : QStringLiteral("-"), Incident);
}

void verifierSortie(int16_t NoPipe, int16_t NoStream)
{
    if (NoPipe < 0 || NoPipe >= kNbSorties || NoStream < 0 || NoStream >= kNbStreams)
        vl::raiseVbError(9); // subscript out of range
}

} // namespace

bool Amp3dj::playerValide(int16_t Player) const
{
    return demarre_ && Player >= 0 && Player < nbPlayers_ && Player < static_cast<int16_t>(players_.size());
}

int32_t Amp3dj::InitDJSystem(int16_t NbPlayers, int64_t HWnd, const std::array<int16_t, 4>& Devices)
{
    if (NbPlayers < 1 || NbPlayers > static_cast<int16_t>(players_.size()))
        return kPlayerInvalide;
    demarre_ = true;
    nbPlayers_ = NbPlayers;
    hwnd_ = HWnd;
    devices_ = Devices;
    players_ = {};
    return NbPlayers;
}

void Amp3dj::ReleaseDJSystem()
{
    // Every sound is closed with the system that carried it.
    demarre_ = false;
    players_ = {};
}

void Amp3dj::ResetDJSystem(int16_t NbPlayers, int64_t HWnd, const std::array<int16_t, 4>& Devices)
{
    ++redemarrages_;
    players_ = {};
    nbPlayers_ = NbPlayers;
    hwnd_ = HWnd;
    devices_ = Devices;
    demarre_ = false;
}

void Amp3dj::Invoke(int Disp, const std::array<int64_t, 6>* Arguments)
{
    switch (Disp) {
    case kDispReleaseDJSystem:
        if (Arguments)
            vl::raiseVbError(450); // wrong number of arguments
        ReleaseDJSystem();
        return;
    case kDispResetDJSystem: {
        if (!Arguments)
            vl::raiseVbError(450);
        const auto& a = *Arguments;
        std::array<int16_t, 4> devices{};
        for (size_t i = 0; i < devices.size(); ++i)
            devices[i] = static_cast<int16_t>(a[i + 2]);
        ResetDJSystem(static_cast<int16_t>(a[0]), a[1], devices);
        return;
    }
    default:
        vl::raiseVbError(438); // the object does not support this property or method
    }
}

int32_t Amp3dj::LoadSound(int16_t Player, const QString& Fichier)
{
    if (!playerValide(Player))
        return kPlayerInvalide;
    players_[static_cast<size_t>(Player)] = EtatPlayer{Fichier, false, 0};
    return 0;
}

int32_t Amp3dj::PlaySound(int16_t Player)
{
    if (!playerValide(Player))
        return kPlayerInvalide;
    auto& p = players_[static_cast<size_t>(Player)];
    if (p.fichier.isEmpty())
        return kAucunSon;
    p.lecture = true;
    return 0;
}

int32_t Amp3dj::SetSmoothingTimeLength(int16_t Player, int16_t /*Sens*/, int32_t DureeMs)
{
    if (!playerValide(Player))
        return kPlayerInvalide;
    players_[static_cast<size_t>(Player)].lissageMs = DureeMs < 0 ? 0 : DureeMs;
    return 0;
}

int32_t Amp3dj::StopSound(int16_t Player)
{
    if (!demarre_)
        return kSystemeArrete;
    if (!playerValide(Player))
        return kPlayerInvalide;
    players_[static_cast<size_t>(Player)].lecture = false;
    return 0;
}

int32_t Amp3dj::CloseSound(int16_t Player)
{
    if (!playerValide(Player))
        return kPlayerInvalide;
    auto& p = players_[static_cast<size_t>(Player)];
    if (p.fichier.isEmpty())
        return kAucunSon;
    p = {};
    return 0;
}

bool Amp3dj::SonCharge(int16_t Player) const
{
    return playerValide(Player) && !players_[static_cast<size_t>(Player)].fichier.isEmpty();
}

bool Amp3dj::EnLecture(int16_t Player) const
{
    return playerValide(Player) && players_[static_cast<size_t>(Player)].lecture;
}

Amp3dj& Amp3dj1(int Index)
{
    if (Index < 0 || Index >= kNbControlesAmp3dj)
        vl::raiseVbError(340); // control array element does not exist
    return controles()[static_cast<size_t>(Index)];
}

int64_t HandleFenetrePrincipale()
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(&vl::mainwindow::Frm_Main::instance()));
}

bool DirectXOutStopSound(int16_t NoPipe, int16_t NoStream, int32_t FadeOutDuration,
                         const QString& SubAppelant)
{
    try {
        verifierSortie(NoPipe, NoStream);
        Amp3dj& controle = Amp3dj1(NoPipe);
        // With 0 this also cancels a fade left from the load.
        int32_t code = controle.SetSmoothingTimeLength(NoStream, 0, FadeOutDuration);
        if (code == kPlayerInvalide)
            return false;
        if (code < 0) {
            signalerErreurControle(NoPipe, NoStream, QStringLiteral("SetSmoothingTimeLength"), code,
                                   QStringLiteral("Lib_DirectX:DirectXOutStopSound"), true);
            return false;
        }
        if (!vl::core::PbBUtilitaireEnCours)
            vl::core::TraceLog(0, NoPipe, NoStream,
                               QStringLiteral("StopSound |Sub: ") + SubAppelant +
                                   QStringLiteral(">Lib_DirectX:DirectXOutStopSound"));
        code = controle.StopSound(NoStream);
        if (code == kSystemeArrete || code == kPlayerInvalide)
            return false;
        if (code < 0) {
            signalerErreurControle(NoPipe, NoStream, QStringLiteral("StopSound"), code,
                                   QStringLiteral("Lib_DirectX:DirectXOutStopSound"), true);
            return false;
        }
        PbPipeOut[static_cast<size_t>(NoPipe)].ClosePending[static_cast<size_t>(NoStream)] = true;
        if (FadeOutDuration < 1)
            DirectXOutCloseSound(NoPipe, NoStream, QStringLiteral("Lib_DirectX:DirectXOutStopSound"));
        return true;
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_DirectX:DirectXOutStopSound"));
        return false;
    }
}

bool DirectXOutCloseSound(int16_t NoPipe, int16_t NoStream, const QString& SubAppelant)
{
    bool resultat = true;
    try {
        verifierSortie(NoPipe, NoStream);
        auto& pipe = PbPipeOut[static_cast<size_t>(NoPipe)];
        const auto j = static_cast<size_t>(NoStream);
        if (!pipe.ClosePending[j])
            return true;
        try {
            const int32_t code = Amp3dj1(NoPipe).CloseSound(NoStream);
            if (code == 0) {
                vl::core::TraceLog(0, NoPipe, NoStream, QStringLiteral("Close Sound |Sub: ") + SubAppelant);
            } else {
                resultat = false;
                if (code != kAucunSon && !vl::core::PbBFermetureEnCours)
                    signalerErreurControle(NoPipe, NoStream, QStringLiteral("CloseSound"), code,
                                           QStringLiteral("Lib_DirectX:DirectXOutCloseSound"), false);
            }
        } catch (const std::exception& e) {
            resultat = false;
            vl::core::trapError(e, QStringLiteral("Lib_DirectX:DirectXOutCloseSound"));
        }
        // Whatever the control answered, the player no longer waits to be closed.
        pipe.ClosePending[j] = false;
        pipe.SoundLoaded[j] = false;
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_DirectX:DirectXOutCloseSound"));
        return false;
    }
    return resultat;
}

void resetSortiesSon()
{
    vl::reset::renew(libDirectXLiberationState);
    for (auto& c : controles())
        c = Amp3dj{};
}

} // namespace vl::sound
