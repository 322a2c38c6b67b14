#include "sound/pcxstatus/Lib_PCXStatus.h"

#include "core/Globals.h"

namespace vl::sound {

int32_t PbLDernierResultatPCX = 0;
std::array<int32_t, 1> PbLNatureEntrees{};
std::array<StructureEntreePCX, 1> PbEntreesPCX{};
std::array<float, 10> PbSCorrectionNiveauOut{};
std::array<float, 10> PbSCorrectionNiveauIn{};

void CheckPipeLevel(int16_t Sens, int16_t NoPipe, double& Niveau1, double& Niveau2)
{
    (void)Sens;
    (void)NoPipe;
    Niveau1 = 0;
    Niveau2 = 0;
    PbLDernierResultatPCX = 0;
}

void resetPCXStatus()
{
    PbLDernierResultatPCX = 0;
    PbLNatureEntrees = {};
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
    PbLDernierResultatPCX = 0;
}

} // namespace vl::sound
