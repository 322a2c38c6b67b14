#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include "core/Globals.h"

// The state of the PCX sound-card layer, its input pipe and its one error reporter.
namespace vl::sound {

// The record of the PCX input pipe.
struct PCXPipeIn {
    int32_t Handle = 0; // 0 = no pipe
    int16_t NbMaxStream = 0;
    int32_t MaxBitRate = 0;
    int16_t Format = 0;
    int16_t HostFormat = 0;
    int32_t Stream = 0;
    bool Allocated = false;
    std::array<int32_t, 24> Streams{}; // the mask of each stream, 2^i once the pipe is allocated
};

// The values of a new run, as start-up finds them.
struct PCXVLState {
    // The layer is usable: the tools library is loaded and the program registered with it.
    bool PbBPCXToolsActif = false;
    // The result of the most recent call into the tools library; 0 is a failure.
    int32_t PbLRetourPCX = 0;
    // The loaded tools library; 0 when it is not loaded.
    float PbSngVersionDriver = 0.0f;
    float PbSngVersionTools = 0.0f;
    // The code of the last error the library reported (sign-extended), and its text in entry 0.
    int32_t PbLErreurPCX = 0;
    std::array<QString, 10> PbSErreurPCX{};
    std::array<PCXPipeIn, 1> PbPipeIn{};
};
extern PCXVLState pcxVLState;

inline bool& PbBPCXToolsActif = pcxVLState.PbBPCXToolsActif;
inline int32_t& PbLRetourPCX = pcxVLState.PbLRetourPCX;
// The loaded tools library; 0 when it is not loaded.
using vl::core::PbLHandlePCXTools;
inline float& PbSngVersionDriver = pcxVLState.PbSngVersionDriver;
inline float& PbSngVersionTools = pcxVLState.PbSngVersionTools;
inline int32_t& PbLErreurPCX = pcxVLState.PbLErreurPCX;
inline auto& PbSErreurPCX = pcxVLState.PbSErreurPCX;
inline auto& PbPipeIn = pcxVLState.PbPipeIn;

// The state of stream NoStream of output pipe NoPipe (Sens 0) or of the input pipe (Sens 1,
// pipe 0): 3 playing or recording, 1 stopped, 4 underrun (traced), 5 and 6 waiting...; -1
// when the library refused the call (reported), 0 while the program closes or when the
// library is missing.
int16_t StreamGetStatus(int16_t NoPipe, int16_t NoStream, int16_t Sens, const QString& SubAppelant);

// Reports a call into the tools library that answered 0: fetches the pending code and,
// outside the quit, writes a framed heading "Err: PCXTools Error |<Operation> |Sub: <caller>"
// and the library's text of the error into the trace. Code -30694 turns Resultat into the
// success value -1; code -30195 is not an incident.
void GestionErreurPCXTools(int16_t Numero2, int16_t Numero3, const QString& SubAppelant,
                           const QString& Operation, bool Detail, int16_t& Resultat, bool& Incident);

// A new run: the layer unusable, nothing loaded, no pipe.
void resetPCX_VL();

} // namespace vl::sound
