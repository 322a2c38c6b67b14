#pragma once
#include <QByteArray>
#include <array>
#include <cstdint>

// The tools library of the PCX sound boards, loaded at run time from the Windows system
// folder: one call per function the program uses, with the library's conventions. A call
// answers 0 when it failed and any other value when it succeeded; the library then keeps
// the code of the error, a signed 16-bit value, until TOOLGetLastError is asked. Texts
// are 8-bit (Windows-1252) as the library takes and gives them. A pipe is known by the
// handle TOOLAllocatePipeEx writes back, stream i of a pipe by the mask 2 to the power i.
// Calls that work on either side of a pipe take an output pipe and an input pipe, one of
// them 0.
//
// This class is also the library of a workstation without a board: the library is not
// installed, LoadLibraryA cannot load it, and a call made all the same raises run-time
// error 53 ("PcxTl_QZ.dll" not found), as a function bound to a missing library does. A
// real or scripted library overrides the calls it offers.
namespace vl::pcx {

// The library's file, as the program looks for it in the system folder.
inline constexpr char kLibraryFile[] = "PCXTL_QZ.DLL";

class PcxTools {
public:
    virtual ~PcxTools() = default;

    // Loading and freeing the library's module (a module handle, 0 when it failed).
    virtual int32_t LoadLibraryA(const QByteArray& path);
    virtual bool FreeLibrary(int32_t module);

    // Attaching the program to the driver; the versions of the driver and the library.
    virtual int16_t TOOLRegister(int32_t window, const QByteArray& application, int32_t reserved1,
                                 int32_t reserved2);
    virtual int16_t TOOLUnregister();
    virtual int16_t TOOLGetVersions(int16_t& driverMajor, int16_t& driverMinor, int16_t& driverRelease,
                                    int16_t& toolsMajor, int16_t& toolsMinor, int16_t& toolsRelease);

    // The pending error (0: none) and its text, written into `text` (of `length` bytes)
    // up to a NUL byte.
    virtual int16_t TOOLGetLastError(int16_t a, int16_t b);
    virtual int16_t TOOLGetErrorString(int16_t code, int16_t length, QByteArray& text, QByteArray& detail);

    // The boards: channels are mono channels numbered from 1 in each direction, `input`
    // is 1 for the input side and 0 for the output side.
    virtual int16_t TOOLHowManyInputs(int16_t& count);
    virtual int16_t TOOLHowManyOutputs(int16_t& count);
    virtual int16_t TOOLGetMonitor(int16_t channel, int16_t& monitor, int16_t& second);
    virtual int32_t TOOLGetLevelFeatures(int16_t channel, int16_t input, int16_t reserved, float& maxLevel,
                                         float& offsetGain, float& variableGain, float& variableGainStep);
    virtual int32_t TOOLGetInputInfosEx(int16_t channel, int32_t& kinds);
    virtual int32_t TOOLGetOutputInfosEx(int16_t channel, int32_t& kinds);
    virtual int32_t TOOLGetBoardInfosEx(int16_t channel, int16_t input, int16_t textLength,
                                        int16_t& boardType, int16_t& busType, int16_t& inputFirst,
                                        int16_t& inputCount, int16_t& outputFirst, int16_t& outputCount,
                                        QByteArray& text, int32_t& extra1, int32_t& extra2, int32_t& extra3);
    virtual int32_t TOOLGetInputInfoClockCapabilities(int16_t channel, int32_t clockKind, int32_t& supported);
    virtual int32_t TOOLGetOutputInfoClockCapabilities(int16_t channel, int32_t clockKind,
                                                       int32_t& supported);
    virtual int32_t TOOLGetBoardFeaturesInfo(int16_t channel, int16_t input, int32_t& cardPlayFormat,
                                             int32_t& hostPlayFormat, int32_t& cardRecordFormat,
                                             int32_t& hostRecordFormat, int32_t& playEffect,
                                             int32_t& recordEffect, int32_t& dspFeature, int32_t& extra1,
                                             int32_t& extra2);
    virtual int32_t TOOLGetBoardExternalClock(int16_t channel, int16_t input, int32_t clockKind,
                                              int32_t& present, int32_t& frequency);
    virtual int32_t TOOLGetDigitalInputExternalClock(int16_t channel, int32_t& present, int32_t& frequency);

    // Pipes.
    virtual int16_t TOOLAllocatePipeEx(int16_t mode, int16_t& channel, int16_t maxStreams, int16_t input,
                                       int32_t format, int32_t maxBitRate, int32_t reserved1,
                                       int32_t reserved2, int32_t hostFormat, int32_t& pipe);
    virtual int16_t TOOLReleasePipe(int32_t outputPipe, int32_t inputPipe);
    virtual int16_t TOOLPipeStart(int32_t outputPipe, int32_t inputPipe);
    virtual int16_t TOOLPipeStop(int32_t outputPipe, int32_t inputPipe);
    // `clock`: 0 digital, 4 none, 5 digital synchro, 6 word clock, 7 Cobranet, 10 audio
    // over IP, any other value a sample rate in Hz.
    virtual int16_t TOOLPipeSetClockEx(int32_t outputPipe, int32_t inputPipe, int32_t clock, int32_t board,
                                       int16_t uerInput);
    virtual int16_t TOOLPipeGetClock(int32_t a, int32_t b, int16_t& clockType, int32_t& present,
                                     int32_t& frequency);
    virtual int16_t TOOLPipeDefineDigitalOutput(int32_t pipe, int16_t format);
    virtual int16_t TOOLPipeDefineDigitalInput(int32_t pipe, int16_t source);
    virtual int16_t TOOLPipeSetLevel(int32_t pipe, int16_t input, int16_t digital, float left, float right);
    virtual int16_t TOOLPipeGetLevel(int32_t pipe, int16_t input, int16_t digital, float& left, float& right);
    virtual int16_t TOOLPipeSetMonitoringMute(int32_t pipe, int16_t mute);
    virtual int16_t TOOLPipeGetVuMeter(int32_t pipe, int16_t input, float& left, float& right, float& third,
                                       float& fourth);

    // Streams: positions and durations in the time unit given to TOOLPlayFile (10: ms).
    virtual int16_t TOOLPlayFile(int32_t pipe, int32_t stream, const QByteArray& file, int16_t startCondition,
                                 int16_t streamReference, int16_t lowOffset, int16_t highOffset,
                                 int16_t timeUnit, int32_t startPosition, int32_t loopPosition,
                                 int32_t endPosition, int16_t loop, int32_t fadeIn, int32_t fadeOut,
                                 float level, int16_t curve);
    virtual int16_t TOOLStreamSetDigitalLevel(int32_t pipe, int32_t stream, float level);
    virtual int16_t TOOLStreamStart(int32_t outputPipe, int32_t inputPipe, int32_t stream);
    virtual int16_t TOOLStreamPause(int32_t outputPipe, int32_t inputPipe, int32_t stream, int32_t pause);
    virtual int16_t TOOLStreamStop(int32_t outputPipe, int32_t inputPipe, int32_t stream, int32_t fadeOut);
    virtual int16_t TOOLStreamGetInfo(int32_t outputPipe, int32_t inputPipe, int32_t stream, int32_t& value,
                                      int32_t& remaining, QByteArray& text, int32_t& other);
    virtual int16_t TOOLStreamGetStatus(int32_t pipe, int16_t input, int32_t stream, int16_t& status);

    // Recording into a file.
    virtual int16_t TOOLStreamSetRecordFormatEx(int32_t pipe, int32_t stream, int16_t stereoMode,
                                                int16_t compression, int16_t fileType, int16_t layer,
                                                int16_t bitRate, int16_t ancillaryData, int16_t paddingBit,
                                                int32_t frequency, int32_t options, int32_t reserved);
    virtual int16_t TOOLRecordFile(int32_t pipe, int32_t stream, const QByteArray& file, int16_t mode,
                                   int16_t startCondition, int32_t startPosition, int32_t endPosition);
    virtual int16_t TOOLRecordFileOnThreshold(int32_t pipe, int32_t stream, const QByteArray& file,
                                              int16_t mode, int16_t startCondition, int32_t startPosition,
                                              int32_t endPosition, int32_t startDelay, float startThreshold,
                                              int32_t startDuration, int32_t endDelay, float endThreshold,
                                              int32_t endDuration);

    // What the library reads of a sound file: its sample rate and its duration in the
    // time unit (10: ms); the other values are the library's own.
    virtual int16_t TOOLFileInfo(const QByteArray& file, int16_t timeUnit, std::array<int32_t, 8>& other,
                                 int32_t& sampleRate, int32_t& duration);
};

// The library in force: the absent one unless another is installed.
PcxTools& current();
// Installs `library` (not owned); nullptr puts the absent library back. A new run starts
// without a library.
void install(PcxTools* library);

} // namespace vl::pcx
