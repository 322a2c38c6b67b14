#include "sound/pcx/Lib_PCXTools.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/error/VbError.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PcxTl_QZ.h"

#include <cmath>

namespace vl::sound {

bool PCXToolsOutStopSound(int16_t NoPipe, int16_t NoStream, int32_t FadeOutDuration,
                          const QString& SubAppelant)
{
    const QString identite = SubAppelant + QStringLiteral(">Lib_PCXTools:PCXToolsOutStopSound");
    try {
        if (NoPipe < 0 || NoPipe >= kNbSorties || NoStream < 0 || NoStream >= kNbStreams)
            vl::raiseVbError(9);
        auto& pipe = PbPipeOut[static_cast<size_t>(NoPipe)];
        const auto j = static_cast<size_t>(NoStream);
        if (!pipe.Allocated) {
            vl::core::TraceLog(0, NoPipe, NoStream,
                               QStringLiteral("Err: PCXToolsOutStopSound but Pipe Unavalaible"));
            return false;
        }
        if (pipe.Streams[j] == 0) {
            vl::core::TraceLog(0, NoPipe, NoStream,
                               QStringLiteral("Err: PCXToolsOutStopSound but Stream_Handle null"));
            return false;
        }
        bool resultat = true;
        int32_t fondu = FadeOutDuration;
        if (FadeOutDuration >= 1) {
            int32_t reste = 0;
            int32_t ignore1 = 0;
            int32_t ignore2 = 0;
            QByteArray texte;
            PbLRetourPCX =
                pcxTools().TOOLStreamGetInfo(pipe.Handle, 0, pipe.Streams[j], ignore1, reste, texte, ignore2);
            if (PbLRetourPCX == 0) {
                int16_t r = 0;
                bool incident = true;
                GestionErreurPCXTools(NoPipe, NoStream, identite, QStringLiteral("TOOLStreamGetInfo"), true,
                                      r, incident);
                return false;
            }
            if (reste < FadeOutDuration + 96) {
                auto n = static_cast<int32_t>(std::nearbyint(reste * 0.8));
                if (reste - n < 48)
                    n = reste - 48;
                if (n < 0)
                    n = 0;
                vl::core::TraceLog(0, NoPipe, NoStream,
                                   QStringLiteral("FadeDuration too long: %1 ms |Remain duration: %2 ms "
                                                  "|FadeOutDuration change to %3 ms")
                                       .arg(FadeOutDuration)
                                       .arg(reste)
                                       .arg(n));
                fondu = n;
            }
        }
        PbLRetourPCX = pcxTools().TOOLStreamStop(pipe.Handle, 0, pipe.Streams[j], fondu);
        if (PbLRetourPCX == 0) {
            int16_t r = 0;
            bool incident = true;
            GestionErreurPCXTools(NoPipe, NoStream, identite, QStringLiteral("TOOLStreamStop"), true, r,
                                  incident);
            resultat = false;
        }
        pipe.Loaded[j] = false;
        pipe.Playing[j] = false;
        pipe.Paused[j] = false;
        if (!vl::core::PbBFermetureEnCours)
            pipe.CheckStatusAfterStopSound[j] = true;
        pipe.SoundLoaded[j] = false;
        return resultat;
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_PCXTools:PCXToolsOutStopSound"));
        return false;
    }
}

} // namespace vl::sound
