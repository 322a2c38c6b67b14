#include "sound/directx/Lib_DirectX_Liberation.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/forms/Frm_Main.h"
#include "platform/audio/ControlCodes.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/directx/Lib_DirectX.h"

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
    const QString id = QStringLiteral("Lib_DirectX:DirectXOutStopSound");
    try {
        verifierSortie(NoPipe, NoStream);
        Amp3dj& controle = Amp3dj1(NoPipe);
        // With 0 this also cancels a fade left from the load.
        QString methode;
        int32_t code = 0;
        if (PbSngVersionAmp3dj >= 7) {
            methode = QStringLiteral("StreamVolumeSmoothingSet");
            code = controle.StreamVolumeSmoothingSet(NoStream, 0, FadeOutDuration, 1, 2);
        } else {
            methode = QStringLiteral("SetSmoothingTimeLength");
            code = controle.SetSmoothingTimeLength(NoStream, 0, FadeOutDuration);
        }
        if (code == kPlayerInvalide)
            return false;
        if (code < 0) {
            AfficherErreurDUVuriri(code, NoPipe, NoStream, methode, id, true);
            return false;
        }
        if (!vl::core::PbBUtilitaireEnCours)
            vl::core::TraceLog(-1, NoPipe, NoStream,
                               QStringLiteral("StopSound |Sub: ") + SubAppelant + QStringLiteral(">") + id);
        code = controle.StopSound(NoStream);
        if (code == kSystemeArrete || code == kPlayerInvalide)
            return false;
        if (code < 0) {
            AfficherErreurDUVuriri(code, NoPipe, NoStream, QStringLiteral("StopSound"), id, true);
            return false;
        }
        PbPipeOut[static_cast<size_t>(NoPipe)].ClosePending[static_cast<size_t>(NoStream)] = true;
        if (FadeOutDuration < 1)
            DirectXOutCloseSound(NoPipe, NoStream, id);
        return true;
    } catch (...) {
        vl::core::trapCurrent(id);
        return false;
    }
}

bool DirectXOutCloseSound(int16_t NoPipe, int16_t NoStream, const QString& SubAppelant)
{
    const QString id = QStringLiteral("Lib_DirectX:DirectXOutCloseSound");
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
                vl::core::TraceLog(-1, NoPipe, NoStream, QStringLiteral("Close Sound |Sub: ") + SubAppelant);
            } else {
                resultat = false;
                if (code != kAucunSon && !vl::core::PbBFermetureEnCours)
                    AfficherErreurDUVuriri(code, NoPipe, NoStream, QStringLiteral("CloseSound"), id, false);
            }
        } catch (...) {
            resultat = false;
            vl::core::trapCurrent(id);
        }
        // Whatever the control answered, the player no longer waits to be closed.
        pipe.ClosePending[j] = false;
        pipe.SoundLoaded[j] = false;
        pipe.FileName[j].clear();
    } catch (...) {
        vl::core::trapCurrent(id);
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
