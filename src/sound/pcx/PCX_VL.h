#pragma once
#include "core/Globals.h"
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

// The state of the PCX sound-card layer, its input pipe and its one error reporter.
namespace vl::sound {

// Mono channels per direction that the layer knows, numbered 1 to 10.
inline constexpr int16_t kNbCanauxMono = 10;

// The record of the PCX input pipe.
struct PCXPipeIn {
    int32_t Handle = 0; // 0 = no pipe
    int16_t NbMaxStream = 0;
    int32_t MaxBitRate = 0;
    int16_t Format = 0;
    int16_t HostFormat = 0;
    int32_t Stream = 0;
    bool Allocated = false;
    // The digital input is wanted (the settings page's box), and the state the last
    // recording start applied to the board; the source is the page's list index.
    bool DigitalEnabled = false;
    bool DigitalApplied = false;
    int32_t DigitalSource = 0;
    // A recording is open, not yet stopped, running (the editor keeps these three).
    bool RecordOpen = false;
    bool Recording = false;
    bool Running = false;
    // The last mute call on the monitoring path succeeded.
    bool Monitoring = false;
    QDateTime StartTime{};
    // The input levels as the board reads them back, dB.
    float AnalogLevelL = 0.0f;
    float AnalogLevelR = 0.0f;
    float DigitalLevelL = 0.0f;
    float DigitalLevelR = 0.0f;
    std::array<int32_t, 24> Streams{}; // the mask of each stream, 2^i once the pipe is allocated
};

// Levels asked of a pipe, dB.
struct StructureNiveauxIn {
    float DigitalLeft = 0.0f;
    float DigitalRight = 0.0f;
    float AnalogLeft = 0.0f;
    float AnalogRight = 0.0f;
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
    // The levels asked of the input (entry 0 only is used).
    std::array<StructureNiveauxIn, 5> PbNiveauxIn{};
    // The board chosen in the settings page's lists, by output and for the input.
    std::array<int16_t, 5> PbIDeviceOut{};
    int16_t PbIDeviceIn = 0;
    // The input's clock and digital source have been set once in this run.
    bool ActivationNumeriqueFaite = false;
    // A code the program has already taken from the library (which forgets it once asked),
    // for the next error report to use instead of asking again; 0 when none.
    int32_t CodeDejaLu = 0;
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
inline auto& PbNiveauxIn = pcxVLState.PbNiveauxIn;
inline auto& PbIDeviceOut = pcxVLState.PbIDeviceOut;
inline int16_t& PbIDeviceIn = pcxVLState.PbIDeviceIn;

// The state of stream NoStream of output pipe NoPipe (Sens 0) or of the input pipe (Sens 1,
// pipe 0): 3 playing or recording, 1 stopped, 4 underrun (traced), 5 and 6 waiting...; -1
// when the library refused the call (reported), 0 while the program closes or when the
// library is missing.
int16_t StreamGetStatus(int16_t NoPipe, int16_t NoStream, int16_t Sens, const QString& SubAppelant);

// Reports a call into the tools library that answered 0: outside the quit, fetches the
// pending code into PbLErreurPCX and, when there is one, writes a framed heading
// "Err: PCXTools Error |<Operation> |Sub: <caller>" ("+" frames an incident, "-" not), the
// group line of the codes the program knows, then the library's text of the error and the
// versions. The codes -23804, -29183 and -23290 get their detail only when Detail is true;
// -27380 and -23538 never. Code -30694 turns Resultat into the success value -1; code
// -30195 is not an incident. Nothing is ever shown on screen.
void GestionErreurPCXTools(int16_t Numero2, int16_t Numero3, const QString& SubAppelant,
                           const QString& Operation, bool Detail, int16_t& Resultat, bool& Incident);
// The library's pending error code, kept for the next report: for the callers that must
// look at the code before they decide to report it.
int16_t CodeErreurPCX();

// Appends a line break and the name of the parameter that error Code names in the calls
// TOOLStreamSetRecordFormat... and TOOLPlayFile... (Operation, letter case ignored) to
// Texte; leaves it unchanged for another code or call.
void GestionErreurPCXToolsInfoParametres(int32_t Code, const QString& Operation, QString& Texte);

// The boards expose up to 10 mono channels per direction, numbered 1 to 10; stereo pipe p
// (0 to 4) is made of channels 2p+1 and 2p+2. A value outside these ranges gives 0.
int16_t MonoChannel2Pipe(int16_t Canal);
int16_t Pipe2MonoChannel(int16_t Pipe);

// A new run: the layer unusable, nothing loaded, no pipe.
void resetPCX_VL();

} // namespace vl::sound
