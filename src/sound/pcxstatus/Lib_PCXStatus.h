#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The state of the streams of the PCX boards, as the background timers poll it.
namespace vl::sound {

// Elapsed and remaining ms of stream NoStream of output NoSortieOuEntree (Sens 0) or of the
// input (Sens 1); the library's answer is left in PbLRetourPCX (0 and 0 when it refused).
void TOOLStreamGetInfo(int16_t NoSortieOuEntree, int16_t Sens, int16_t NoStream, int32_t& TpsPasse,
                       int32_t& TpsRestant);

// The values of a new run, as start-up finds them.
struct LibPCXStatusState {
    // Level corrections of the outputs and inputs, entry 2n for output or input n.
    std::array<float, 10> PbSCorrectionNiveauOut{};
    std::array<float, 10> PbSCorrectionNiveauIn{};
};
extern LibPCXStatusState libPCXStatusState;

inline auto& PbSCorrectionNiveauOut = libPCXStatusState.PbSCorrectionNiveauOut;
inline auto& PbSCorrectionNiveauIn = libPCXStatusState.PbSCorrectionNiveauIn;

// The VU meters of output pipe NoPipe (Sens 0) or of the input pipe 0 (Sens 1): the four
// values the board reads into VuL, VuR, Vu3 and Vu4, and the levels in dB of the two sides
// into LevelL and LevelR. On the input the levels take out the board's gain offset and the
// levels read back from it (Raw: the VU values as read); on an output they add the board's
// offset and the output's analog level. Nothing is written when the library refused.
void CheckPipeLevel(int16_t Sens, int16_t NoPipe, float& VuL, float& VuR, float& Vu3, float& Vu4,
                    float& LevelL, float& LevelR, bool Raw);

} // namespace vl::sound
