#pragma once

// The start of the PCX layer: the tools library is found in the system folder, loaded
// and the program registered with it, once per run; the versions of the driver and of
// the library and what the boards offer then go to the trace.
namespace vl::sound {

// Loads and registers at most once per run, whatever the first call gave. Without the
// library's file it stays silent and the layer unusable (PbBPCXToolsActif false); a
// library that cannot be loaded gets one trace line, a registration refused twice the
// tools error report, its code left in PbLRetourPCX.
void InitTools();
// Reads the versions of the driver and of the library into PbSngVersionDriver and
// PbSngVersionTools and writes them to the trace; when they cannot be read both are 0 and
// the failure goes to the tools error report.
void PCXSoftwareConfig();
// The PCX set-up of the audio settings page at load: InitTools when the current output
// is a PCX one (section "General_Out", key "Pipe_NN_Nature" of the workstation's settings).
void InitGeneralPCXTools();

} // namespace vl::sound
