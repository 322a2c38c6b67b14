#pragma once
#include <QString>
#include <cstdint>

// The output side of the PCX boards below the streams: the board chosen for an output, the
// output pipe with its formats and streams, its sample clock, the format of the board's
// digital output and the output levels.
namespace vl::sound {

// Lists the boards of the output channels in the current output's board list, makes output
// NoPipe a PCX output and selects the board stored under Prefixe + the two-digit output
// number ("Device"); without a board says so. Always enables the board controls.
void InitPCXToolsOut(int16_t NoPipe, const QString& Prefixe);

// Allocates the stereo pipe of output NoPipe from mono channel Canal (0: any board), with
// the formats ticked in the output's format list; a board short of streams is asked again
// with one stream fewer, down to one. Canal receives the channel the library chose.
void AllocatePipeOut(int16_t NoPipe, int16_t& Canal);

// Sets the sample clock of output NoPipe; a clock the board refuses falls back to no
// external clock. Asking the clock already in force does nothing.
void PipeOutSetClock(int16_t NoPipe, int32_t Clock, int32_t NoBoard, int16_t NoUERInput);

// The clock value of entry Index of the settings page's clock list (0 outside the list).
int32_t DigitalClock(int16_t Index);
// The name of a clock value in the trace ("CLOCK_NO"...), empty for a sample rate.
QString NomClock(int32_t Clock);

// The format of the board's digital output on an allocated output (1 AES/EBU, 2 SP/DIF).
void PipeDefineDigitalOutput(int16_t NoPipe, int16_t Format);

// Applies the stored digital (Mode 1) or analog (Mode 0) level of output NoPipe, clamped to
// -220..18 dB (digital) or -220..0 dB (analog) and corrected for the board type.
void PCXToolsPipeSetLevelOut(int16_t NoPipe, int16_t Mode);

// The level offset of a board type, dB.
float Correction(int16_t BoardType);

} // namespace vl::sound
