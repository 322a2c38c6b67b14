#include "sound/directx/Lib_DirectX_Liberation.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/forms/Frm_Main.h"
#include "platform/audio/ControlCodes.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

#include <cstdint>
#include <memory>

namespace vl::sound {

LibDirectXLiberationState libDirectXLiberationState;

namespace {
const vl::reset::Registration kReset("Lib_DirectX_Liberation", vl::reset::Stage::Values,
                                     [] { resetSortiesSon(); });

// Codes of the player control.
constexpr int32_t kPlayerInvalide = vl::audio::code::InvalidPlayer;
constexpr int32_t kAucunSon = vl::audio::code::NoSoundLoaded;
constexpr int32_t kSystemeArrete = vl::audio::code::NothingToStop;

// The main window's controls live as long as the program: what the main window connects
// to their events stays connected from one run of the tests to the next.
std::array<std::unique_ptr<Amp3dj>, kNbControlesAmp3dj>& controles()
{
    static std::array<std::unique_ptr<Amp3dj>, kNbControlesAmp3dj> c;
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

Amp3dj& Amp3dj1(int Index)
{
    if (Index < 0 || Index >= kNbControlesAmp3dj)
        vl::raiseVbError(340); // control array element does not exist
    auto& c = controles()[static_cast<size_t>(Index)];
    if (!c)
        c = std::make_unique<Amp3dj>(Index);
    return *c;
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
        if (c)
            c->reset();
}

} // namespace vl::sound
