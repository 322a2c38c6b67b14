#pragma once
#include "platform/audio/Amp3dj.h"

#include <QString>
#include <array>
#include <cstdint>

// The state the two sound engines share per output and input, the DirectX player controls
// of the main window, and the stop and close of one DirectX player.
namespace vl::sound {

inline constexpr int kNbSorties = 5;         // outputs 0 to 4
inline constexpr int kNbStreams = 24;        // players / streams 0 to 23 per output
inline constexpr int kNbControlesAmp3dj = 4; // the main window's player controls, outputs 0 to 3
inline constexpr int kNbPlayersAmp3dj = 4;   // players of one control

// Kinds of output and of input.
inline constexpr int32_t kNatureAucune = 0;
inline constexpr int32_t kNatureDirectX = 1;
inline constexpr int32_t kNaturePCX = 2;

struct StructureDirectXOut {
    bool Init = false; // the output's control is set up with at least one player
    int16_t NbDevices = 0;
    int16_t Device = 0; // the output device of all four players
};

// One output's PCX pipe, and the per-player flags that both kinds of output use.
struct PCXPipeOut {
    int32_t Handle = 0;
    int16_t NbMaxStream = 0;
    int32_t MaxBitRate = 0;
    int16_t Format = 0;
    int16_t HostFormat = 0;
    std::array<int32_t, kNbStreams> Streams{};
    bool Allocated = false;
    int32_t Clock = 0;
    std::array<QString, kNbStreams> FileName{};
    std::array<bool, kNbStreams> Loaded{};
    std::array<bool, kNbStreams> Playing{};
    std::array<bool, kNbStreams> Paused{};
    std::array<bool, kNbStreams> ClosePending{};
    std::array<bool, kNbStreams> CheckStatusAfterStopSound{};
    std::array<bool, kNbStreams> SoundLoaded{};
};

// Stored output levels, dB.
struct StructureNiveauxOut {
    float DigitalLeft = 0;
    float DigitalRight = 0;
    float AnalogLeft = 0;
    float AnalogRight = 0;
};

inline constexpr int kNbDevicesMarques = 32; // devices 0 to 31 can be marked unavailable

// The values of a new run, as start-up finds them.
struct LibDirectXLiberationState {
    // Devices on which the player control found no valid driver; never cleared in a run.
    std::array<bool, kNbDevicesMarques> PbBDeviceIndisponible{};
    // Version of the player control (major + minor / 100), found when the current output is
    // set up; 0 selects the oldest forms of its calls.
    float PbSngVersionAmp3dj = 0;
    std::array<StructureNiveauxOut, kNbSorties> PbNiveauxOut{};
    std::array<int32_t, kNbSorties> PbLNaturePipeOut{};
    int32_t PbLNatureIn = 0;
    std::array<StructureDirectXOut, kNbSorties> PbDirectXOut{};
    std::array<PCXPipeOut, kNbSorties> PbPipeOut{};
    // The output on which the cue-point editor plays.
    int16_t PbINoSortieEditeur = 0;
};
extern LibDirectXLiberationState libDirectXLiberationState;

inline auto& PbLNaturePipeOut = libDirectXLiberationState.PbLNaturePipeOut;
inline int32_t& PbLNatureIn = libDirectXLiberationState.PbLNatureIn;
inline auto& PbDirectXOut = libDirectXLiberationState.PbDirectXOut;
inline auto& PbPipeOut = libDirectXLiberationState.PbPipeOut;
inline auto& PbBDeviceIndisponible = libDirectXLiberationState.PbBDeviceIndisponible;
inline float& PbSngVersionAmp3dj = libDirectXLiberationState.PbSngVersionAmp3dj;
inline auto& PbNiveauxOut = libDirectXLiberationState.PbNiveauxOut;
inline int16_t& PbINoSortieEditeur = libDirectXLiberationState.PbINoSortieEditeur;

// The DirectX player control of each output, played by the audio layer.
using Amp3dj = vl::audio::Amp3dj;

// The player control of output Index (0 to 3); any other index raises error 340, as a
// missing element of a control array does.
Amp3dj& Amp3dj1(int Index);
// The main window's handle that the control's sound system is bound to.
int64_t HandleFenetrePrincipale();

// Stops player NoStream of output NoPipe, fading out over FadeOutDuration ms when it is 1
// or more, and closes the sound at once without fade. False when the control refused.
bool DirectXOutStopSound(int16_t NoPipe, int16_t NoStream, int32_t FadeOutDuration,
                         const QString& SubAppelant);
// Closes the sound of a player that the stop has marked; True when there was nothing to close.
bool DirectXOutCloseSound(int16_t NoPipe, int16_t NoStream, const QString& SubAppelant);

// A new run: every output of no kind, nothing set up, fresh player controls.
void resetSortiesSon();

} // namespace vl::sound
