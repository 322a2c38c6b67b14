#pragma once
#include <cstdint>

// The one PCX input of the program: the board that feeds it, its pipe with its formats, its
// levels set on the board and read back, the start and stop of the pipe and of its record
// stream, and the mute of the monitoring path on an output.
namespace vl::sound {

// Lists the boards of the input channels in the input's board list and selects the one
// stored under "PCXTools_Recorder_00" ("Device"); greys the board controls without any
// input channel. Works on input 0 whatever Index says.
void InitPCXToolsIn(int16_t Index);

// Allocates the input pipe from mono channel NoCanal with the formats ticked in the input's
// format list (MPEG Layer 3 is asked as a host format); no retry with fewer streams.
void AllocatePipeIn(int16_t Index, int16_t& NoCanal);

// Applies the asked digital (Mode 1) or analog (Mode 0) level of input pipe 0, clamped and
// corrected for the board type, and reads the board's level back into the input record.
void PCXToolsPipeSetLevelIn(int16_t NoPipe, int16_t Mode);

// Mutes or unmutes the monitoring of the input on output pipe NoPipe; true when the board
// took it.
bool PipeMonitoringMute(int16_t NoPipe, bool Mute);

// Stop and start of the input pipe, and the start of its record stream NoStream.
bool PCXToolsInStopPipe(int16_t Index);
bool PCXToolsInPipeStart(int16_t Index);
bool PCXToolsInStreamStart(int16_t Index, int16_t NoStream);

// The choices of the settings page's board controls of the input: "Re-Init" (the
// pipe set-up again), a level slider, the "Actif" box and the digital source list.
void InitGeneralPCXToolsPipeIn();
// The pipe set-up of output NoSortie: allocation, clock when its digital output is on,
// levels and digital output format.
void InitGeneralPCXToolsPipeOut(int16_t NoSortie);

} // namespace vl::sound
