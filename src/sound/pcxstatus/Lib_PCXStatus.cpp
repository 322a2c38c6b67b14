#include "sound/pcxstatus/Lib_PCXStatus.h"

#include "core/Globals.h"
#include "sound/pcx/PCX_VL.h"

namespace vl::sound {

std::array<StructureEntreePCX, 1> PbEntreesPCX{};
std::array<float, 10> PbSCorrectionNiveauOut{};
std::array<float, 10> PbSCorrectionNiveauIn{};

void CheckPipeLevel(int16_t Sens, int16_t NoPipe, double& Niveau1, double& Niveau2)
{
    (void)Sens;
    (void)NoPipe;
    Niveau1 = 0;
    Niveau2 = 0;
    PbLRetourPCX = 0;
}

void resetPCXStatus()
{
    PbLRetourPCX = 0;
    PbEntreesPCX = {};
    PbSCorrectionNiveauOut = {};
    PbSCorrectionNiveauIn = {};
}

void TOOLStreamGetInfo(int16_t NoSortieOuEntree, int16_t Sens, int16_t NoStream, int32_t& TpsPasse,
                       int32_t& TpsRestant)
{
    (void)NoSortieOuEntree;
    (void)Sens;
    (void)NoStream;
    TpsPasse = 0;
    TpsRestant = 0;
    PbLRetourPCX = 0;
}

} // namespace vl::sound
