#pragma once
#include <QString>
#include <cstdint>

// Recording a song's sound through the PCX input: the clock and the digital source of the
// input, the record format of its stream, and the record into a file.
namespace vl::sound {

// Sets the input's clock (falling back to no external clock) and its digital source, when
// the digital input is wanted and its state changes. Done at most once per run: later calls
// return at once.
void DigitalRecordActivation(int16_t Index, bool Digital, int32_t NoBoard, int16_t NoUERInput);

// Sets the record format of input stream NoStream from the recorder settings; false when
// the board refused (reported).
bool PCXToolsInSetRecordFormat(int16_t Index, int16_t NoStream);

// Arms the recording of input stream NoStream into FileName, with the record mode of the
// recorder settings, asked of the user when the file exists and the settings say not to
// overwrite ("Un son existe déjà."). A recording on the input level starts the pipe and the
// stream at once. Cancelled is set when the user gave up. True when the recording is armed.
bool PCXToolsInRecordFile(int16_t Index, int16_t NoStream, const QString& FileName, bool& Cancelled);

// The name of a record mode and of a start condition in the trace.
QString NomModeRecord(int16_t Mode);
QString NomStartCondition(int16_t Condition);

} // namespace vl::sound
