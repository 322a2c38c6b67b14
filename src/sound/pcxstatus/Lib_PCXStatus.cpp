#include "sound/pcxstatus/Lib_PCXStatus.h"

#include "core/Globals.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/pcx/PCX_VL.h"

namespace vl::sound {

LibPCXStatusState libPCXStatusState;

namespace {
const vl::reset::Registration kReset("Lib_PCXStatus", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libPCXStatusState); });
} // namespace

void CheckPipeLevel(int16_t Sens, int16_t NoPipe, double& Niveau1, double& Niveau2)
{
    (void)Sens;
    (void)NoPipe;
    Niveau1 = 0;
    Niveau2 = 0;
    PbLRetourPCX = 0;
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
