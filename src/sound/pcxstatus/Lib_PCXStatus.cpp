#include "sound/pcxstatus/Lib_PCXStatus.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PCX_VL_Materiel.h"
#include "sound/pcx/PcxTl_QZ.h"

namespace vl::sound {

LibPCXStatusState libPCXStatusState;

namespace {
const vl::reset::Registration kReset("Lib_PCXStatus", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libPCXStatusState); });

constexpr vl::core::Module kPCXVL{"Lib_PCX_VL"};
} // namespace

void CheckPipeLevel(int16_t Sens, int16_t NoPipe, float& VuL, float& VuR, float& Vu3, float& Vu4,
                    float& LevelL, float& LevelR, bool Raw)
{
    vl::core::guard(kPCXVL("CheckPipeLevel"), [&] {
        if (Sens != 0 && Sens != 1)
            return;
        // Pipe p is made of mono channels 2p+1 and 2p+2; the boards' tables hold the first.
        const int16_t canal = Pipe2MonoChannel(NoPipe);
        const bool entree = Sens == 1;
        if ((entree && NoPipe != 0) || NoPipe < 0 || NoPipe >= kNbSorties)
            vl::raiseVbError(9);
        const int32_t handle = entree ? PbPipeIn[0].Handle : PbPipeOut[static_cast<size_t>(NoPipe)].Handle;
        PbLRetourPCX = pcxTools().TOOLPipeGetVuMeter(handle, entree ? 1 : 0, VuL, VuR, Vu3, Vu4);
        if (PbLRetourPCX == 0) {
            int16_t resultat = 0;
            bool incident = true;
            GestionErreurPCXTools(NoPipe, -1, QStringLiteral("Lib_PCX_VL:CheckPipeLevel"),
                                  entree ? QStringLiteral("TOOLPipeGetVuMeter |In")
                                         : QStringLiteral("TOOLPipeGetVuMeter |Out"),
                                  true, resultat, incident);
            return;
        }
        if (entree) {
            if (Raw) {
                LevelL = VuL;
                LevelR = VuR;
                return;
            }
            const PCXLevelFeatures& n = PbLevelIn(canal);
            const PCXPipeIn& pipe = PbPipeIn[0];
            LevelL = VuL - n.OffsetGain - pipe.DigitalLevelL - pipe.AnalogLevelL + n.MaxLevel;
            LevelR = VuR - n.OffsetGain - pipe.DigitalLevelR - pipe.AnalogLevelR + n.MaxLevel;
        } else {
            const float offset = PbLevelOut(canal).OffsetGain;
            const StructureNiveauxOut& niveaux = PbNiveauxOut[static_cast<size_t>(NoPipe)];
            LevelL = VuL + offset + niveaux.AnalogLeft;
            LevelR = VuR + offset + niveaux.AnalogRight;
        }
    });
}

void TOOLStreamGetInfo(int16_t NoSortieOuEntree, int16_t Sens, int16_t NoStream, int32_t& TpsPasse,
                       int32_t& TpsRestant)
{
    TpsPasse = 0;
    TpsRestant = 0;
    vl::core::guard(kPCXVL("TOOLStreamGetInfo"), [&] {
        int32_t sortie = 0;
        int32_t entree = 0;
        int32_t masque = 0;
        const auto s = static_cast<size_t>(NoStream);
        if (Sens == 1) {
            if (NoSortieOuEntree != 0)
                vl::raiseVbError(9);
            entree = PbPipeIn[0].Handle;
            masque = PbPipeIn[0].Streams.at(s);
        } else {
            if (NoSortieOuEntree < 0 || NoSortieOuEntree >= kNbSorties)
                vl::raiseVbError(9);
            const PCXPipeOut& pipe = PbPipeOut[static_cast<size_t>(NoSortieOuEntree)];
            sortie = pipe.Handle;
            masque = pipe.Streams.at(s);
        }
        QByteArray nom;
        int32_t autre = 0;
        int32_t passe = 0;
        int32_t reste = 0;
        PbLRetourPCX = pcxTools().TOOLStreamGetInfo(sortie, entree, masque, passe, reste, nom, autre);
        if (PbLRetourPCX != 0) {
            TpsPasse = passe;
            TpsRestant = reste;
        }
    });
}

} // namespace vl::sound
