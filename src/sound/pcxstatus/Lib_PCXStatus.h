#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The state of the streams of the PCX boards, as the background timers poll it.
namespace vl::sound {

// Elapsed and remaining ms of a stream; both 0 and a failed result without the library.
void TOOLStreamGetInfo(int16_t NoSortieOuEntree, int16_t Sens, int16_t NoStream, int32_t& TpsPasse,
                       int32_t& TpsRestant);

// The state of the recording input.
struct StructureEntreePCX {
    bool EntreeNumerique = false;
    bool EnregistrementActif = false;
    bool EnregistrementLance = false;
    bool Monitoring = false;
};

// The values of a new run, as start-up finds them.
struct LibPCXStatusState {
    std::array<StructureEntreePCX, 1> PbEntreesPCX{};
    // Level corrections of the outputs and inputs, entry 2n for output or input n.
    std::array<float, 10> PbSCorrectionNiveauOut{};
    std::array<float, 10> PbSCorrectionNiveauIn{};
};
extern LibPCXStatusState libPCXStatusState;

inline auto& PbEntreesPCX = libPCXStatusState.PbEntreesPCX;
inline auto& PbSCorrectionNiveauOut = libPCXStatusState.PbSCorrectionNiveauOut;
inline auto& PbSCorrectionNiveauIn = libPCXStatusState.PbSCorrectionNiveauIn;

// The two VU values of an output (Sens 0) or input (Sens 1) pipe; 0 and 0 with a failed
// result without the library.
void CheckPipeLevel(int16_t Sens, int16_t NoPipe, double& Niveau1, double& Niveau2);

} // namespace vl::sound
