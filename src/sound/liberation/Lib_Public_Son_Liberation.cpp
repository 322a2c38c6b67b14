#include "sound/liberation/Lib_Public_Son_Liberation.h"

#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/error/VbError.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/Lib_PCXTools.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PcxTl_QZ.h"

namespace vl::sound {

using vl::core::guard;
using vl::core::TraceLog;

namespace {

const QString kIdentiteClose = QStringLiteral("Lib_Public:CloseSoundRessource");

// A call into the sound-card tools library: its result is kept, a failure reported.
template <typename Appel>
void appelOutilsPCX(Appel&& appel, int16_t Numero2, const QString& Operation, bool Detail)
{
    vl::sound::PbLRetourPCX = appel();
    if (vl::sound::PbLRetourPCX == 0) {
        int16_t resultat = 0;
        bool incident = true;
        vl::sound::GestionErreurPCXTools(Numero2, -1, kIdentiteClose, Operation, Detail, resultat, incident);
    }
}

// The two calls that make a player control give its devices back.
void redemarrerControle(int16_t Sortie)
{
    vl::sound::Amp3dj& controle = vl::sound::Amp3dj1(Sortie);
    controle.Invoke(vl::sound::Amp3dj::kDispReleaseDJSystem);
    const int64_t device = vl::sound::PbDirectXOut[static_cast<size_t>(Sortie)].Device;
    const std::array<int64_t, 6> arguments{4,      vl::sound::HandleFenetrePrincipale(), device,
                                           device, device,                               device};
    controle.Invoke(vl::sound::Amp3dj::kDispResetDJSystem, &arguments);
}

} // namespace

void CloseSoundRessource()
{
    // Each step of the release is guarded on its own: a failure is reported and the
    // release goes on with the next one.
    const QString appelantA = kIdentiteClose + QStringLiteral(":A");
    for (int16_t i = 0; i < kNbSorties; ++i) {
        guard(kIdentiteClose, [&] {
            auto& pipe = PbPipeOut[static_cast<size_t>(i)];
            const int32_t nature = PbLNaturePipeOut[static_cast<size_t>(i)];
            if (nature == kNatureDirectX && PbDirectXOut[static_cast<size_t>(i)].Init) {
                TraceLog(0, i, -1, QStringLiteral("Unload: Stop Sound"));
                for (int16_t j = 0; j < kNbPlayersAmp3dj; ++j) {
                    DirectXOutStopSound(i, j, 0, appelantA);
                    pipe.CheckStatusAfterStopSound[static_cast<size_t>(j)] = false;
                }
            } else if (nature == kNaturePCX && pipe.Allocated) {
                TraceLog(0, i, -1, QStringLiteral("Unload: Stop Sound"));
                // Streams are used from 0 upwards: the first one that cannot be stopped ends them.
                for (int16_t j = 0; j < 8; ++j) {
                    const bool arrete = PCXToolsOutStopSound(i, j, 0, appelantA);
                    pipe.CheckStatusAfterStopSound[static_cast<size_t>(j)] = false;
                    if (!arrete)
                        break;
                }
                guard(kIdentiteClose, [&] {
                    appelOutilsPCX([&] { return pcxTools().TOOLPipeStop(pipe.Handle, 0); }, i,
                                   QStringLiteral("TOOLPipeStop |Out"), true);
                });
                guard(kIdentiteClose, [&] {
                    appelOutilsPCX([&] { return pcxTools().TOOLReleasePipe(pipe.Handle, 0); }, i,
                                   QStringLiteral("TOOLReleasePipe |Out"), true);
                });
            }
        });
    }
    for (int16_t i = 0; i < kNbSorties; ++i) {
        const auto k = static_cast<size_t>(i);
        if (PbLNaturePipeOut[k] == kNatureDirectX && PbDirectXOut[k].Init)
            guard(kIdentiteClose, [&] { redemarrerControle(i); });
    }
    guard(kIdentiteClose, [&] {
        const int16_t e = PbINoSortieEditeur;
        if (e < 0 || e >= kNbSorties)
            vl::raiseVbError(9);
        if (!PbDirectXOut[static_cast<size_t>(e)].Init)
            return;
        const QString appelantB = kIdentiteClose + QStringLiteral(":B");
        for (int16_t j = 0; j < kNbPlayersAmp3dj; ++j)
            DirectXOutStopSound(e, j, 0, appelantB);
        redemarrerControle(e);
    });
    if (PbLNatureIn == kNaturePCX && PbPipeIn[0].Allocated) {
        guard(kIdentiteClose, [&] {
            appelOutilsPCX([&] { return pcxTools().TOOLPipeStop(0, PbPipeIn[0].Handle); }, 0,
                           QStringLiteral("TOOLPipeStop |In"), true);
        });
        guard(kIdentiteClose, [&] {
            appelOutilsPCX([&] { return pcxTools().TOOLReleasePipe(0, PbPipeIn[0].Handle); }, 0,
                           QStringLiteral("TOOLReleasePipe |In"), true);
        });
    }
    guard(kIdentiteClose, [&] {
        if (!PbBPCXToolsActif) {
            PbLRetourPCX = 1;
            return;
        }
        guard(kIdentiteClose, [&] {
            PbLRetourPCX = pcxTools().TOOLUnregister();
            if (PbLRetourPCX != 0) {
                PbBPCXToolsActif = false;
            } else {
                int16_t resultat = 0;
                bool incident = true;
                GestionErreurPCXTools(-1, -1, kIdentiteClose, QStringLiteral("TOOLUnregister"), false,
                                      resultat, incident);
            }
        });
        if (PbLHandlePCXTools != 0)
            pcxTools().FreeLibrary(PbLHandlePCXTools);
    });
}

} // namespace vl::sound
