#pragma once
#include "platform/pcx/PcxTools.h"

#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

// A PCX tools library that a test scripts: the boards and their channels, the pipes a
// program allocates and their streams, which play on the virtual time of the clock
// service, the VU values, what TOOLFileInfo reads of a file, the sound a recording writes
// (taken from a fixture file), and failures of a given call at a given occurrence. Every
// call is written into a journal, with the values passed in.
//
// Files named by the program are logical paths mapped through the path layer (a host path
// beginning with "/" is taken as it is).
namespace vl::pcx {

// Stream states as TOOLStreamGetStatus gives them.
namespace status {
inline constexpr int16_t Idle = 0;     // no sound on the stream
inline constexpr int16_t Ended = 1;    // played to its end, or stopped
inline constexpr int16_t Loaded = 2;   // a sound or a recording is ready
inline constexpr int16_t Running = 3;  // playing or recording
inline constexpr int16_t Underrun = 4; // the board ran out of data (only when scripted)
inline constexpr int16_t Paused = 5;
inline constexpr int16_t Waiting = 6; // a recording waits for its start level
} // namespace status

// Error codes the fake sets on its own (a scripted failure sets the code it is given).
namespace fakecode {
inline constexpr int16_t NoChannel = -23804;      // no audio input or output there
inline constexpr int16_t BadClock = -23285;       // sampling clock value not valid
inline constexpr int16_t TooManyStreams = -15605; // fewer streams may be allocated
inline constexpr int16_t InvalidPipe = -29439;
inline constexpr int16_t InvalidStream = -29438;
inline constexpr int16_t NotASound = -30203;  // missing, or not a sound the board plays
inline constexpr int16_t TooSmall = -30195;   // shorter than one frame
inline constexpr int16_t FileExists = -29936; // a safe recording onto an existing file
} // namespace fakecode

struct FakeLevels {
    float maxLevel = 18.0f;
    float offsetGain = 0.0f;
    float variableGain = -100.0f;
    float variableGainStep = 0.5f;
};

struct FakeBoard {
    int16_t type = 26;   // a PCX822
    int16_t bus = 2;     // PCI
    int16_t inputs = 2;  // mono channels
    int16_t outputs = 2; // mono channels
    int16_t monitor = 0;
    FakeLevels inputLevels;
    FakeLevels outputLevels;
    int32_t inputKinds = 1;  // analog
    int32_t outputKinds = 1; // analog
    // Clock kinds the board takes: 0 digital, 5 digital synchro, 6 word clock, 7 Cobranet,
    // 9 internal (any sample rate), 10 audio over IP. No clock (4) is always taken.
    std::set<int32_t> clocks{9};
    // Formats and features: card play, host play, card record, host record, play
    // effects, record effects, DSP features.
    std::array<int32_t, 7> features{64 | 256, 2048, 64 | 256, 2048, 0, 0, 1 | 2};
    bool externalClockPresent = false;
    int32_t externalClockFrequency = 0;
    int16_t maxStreams = 8; // more streams in one pipe are refused
};

struct FakeVu {
    float left = 0, right = 0, third = 0, fourth = 0;
};

class FakePcxTools : public PcxTools {
public:
    // --- The script.
    std::vector<FakeBoard> boards{FakeBoard{}};
    struct Versions {
        int16_t driverMajor = 2, driverMinor = 10, driverRelease = 0;
        int16_t toolsMajor = 5, toolsMinor = 90, toolsRelease = 0;
    } versions;

    // Call `call` fails with `code` at its `occurrence`-th call (from 1), or at each of its
    // calls when `occurrence` is 0. A failing LoadLibraryA answers the module handle 0.
    void failOn(const QString& call, int occurrence, int16_t code);
    // The text TOOLGetErrorString gives for a code ("Error <code>" unless set).
    void setErrorText(int16_t code, const QByteArray& text);
    // What TOOLFileInfo and TOOLPlayFile read of a file (as the program names it). A file
    // not scripted is read when it is a house sound (".s48", ".mp2": 32 bytes a
    // millisecond at 48 kHz) and refused otherwise.
    void setFileInfo(const QByteArray& file, int32_t sampleRate, int32_t durationMs);
    // The VU values of the pipe on this first mono channel of one side.
    void setVu(bool input, int16_t channel, FakeVu values);
    // The status of a stream, whatever it does, until cleared with -1.
    void forceStatus(int32_t pipe, int32_t stream, int16_t status);
    // What a recording writes: the bytes of this host file.
    void setRecordSource(const QString& hostFixture);
    // A recording on its start level begins now.
    void reachStartLevel(int32_t pipe, int32_t stream);

    // --- What happened.
    QStringList journal;
    int calls(const QString& call) const;
    // Handles of the pipes allocated, in the order of allocation.
    std::vector<int32_t> pipes() const;
    bool registered() const { return registered_; }
    // The last levels set on a pipe: digital left/right, analog left/right.
    std::array<float, 4> levels(int32_t pipe) const;
    bool monitoringMuted(int32_t pipe) const;
    int32_t clock(int32_t pipe) const;
    // Position of a stream in ms, on the clock service's time.
    int32_t position(int32_t pipe, int32_t stream) const;

    // --- The library.
    int32_t LoadLibraryA(const QByteArray& path) override;
    bool FreeLibrary(int32_t module) override;
    int16_t TOOLRegister(int32_t window, const QByteArray& application, int32_t reserved1,
                         int32_t reserved2) override;
    int16_t TOOLUnregister() override;
    int16_t TOOLGetVersions(int16_t& driverMajor, int16_t& driverMinor, int16_t& driverRelease,
                            int16_t& toolsMajor, int16_t& toolsMinor, int16_t& toolsRelease) override;
    int16_t TOOLGetLastError(int16_t a, int16_t b) override;
    int16_t TOOLGetErrorString(int16_t code, int16_t length, QByteArray& text, QByteArray& detail) override;
    int16_t TOOLHowManyInputs(int16_t& count) override;
    int16_t TOOLHowManyOutputs(int16_t& count) override;
    int16_t TOOLGetMonitor(int16_t channel, int16_t& monitor, int16_t& second) override;
    int32_t TOOLGetLevelFeatures(int16_t channel, int16_t input, int16_t reserved, float& maxLevel,
                                 float& offsetGain, float& variableGain, float& variableGainStep) override;
    int32_t TOOLGetInputInfosEx(int16_t channel, int32_t& kinds) override;
    int32_t TOOLGetOutputInfosEx(int16_t channel, int32_t& kinds) override;
    int32_t TOOLGetBoardInfosEx(int16_t channel, int16_t input, int16_t textLength, int16_t& boardType,
                                int16_t& busType, int16_t& inputFirst, int16_t& inputCount,
                                int16_t& outputFirst, int16_t& outputCount, QByteArray& text, int32_t& extra1,
                                int32_t& extra2, int32_t& extra3) override;
    int32_t TOOLGetInputInfoClockCapabilities(int16_t channel, int32_t clockKind,
                                              int32_t& supported) override;
    int32_t TOOLGetOutputInfoClockCapabilities(int16_t channel, int32_t clockKind,
                                               int32_t& supported) override;
    int32_t TOOLGetBoardFeaturesInfo(int16_t channel, int16_t input, int32_t& cardPlayFormat,
                                     int32_t& hostPlayFormat, int32_t& cardRecordFormat,
                                     int32_t& hostRecordFormat, int32_t& playEffect, int32_t& recordEffect,
                                     int32_t& dspFeature, int32_t& extra1, int32_t& extra2) override;
    int32_t TOOLGetBoardExternalClock(int16_t channel, int16_t input, int32_t clockKind, int32_t& present,
                                      int32_t& frequency) override;
    int32_t TOOLGetDigitalInputExternalClock(int16_t channel, int32_t& present, int32_t& frequency) override;
    int16_t TOOLAllocatePipeEx(int16_t mode, int16_t& channel, int16_t maxStreams, int16_t input,
                               int32_t format, int32_t maxBitRate, int32_t reserved1, int32_t reserved2,
                               int32_t hostFormat, int32_t& pipe) override;
    int16_t TOOLReleasePipe(int32_t outputPipe, int32_t inputPipe) override;
    int16_t TOOLPipeStart(int32_t outputPipe, int32_t inputPipe) override;
    int16_t TOOLPipeStop(int32_t outputPipe, int32_t inputPipe) override;
    int16_t TOOLPipeSetClockEx(int32_t outputPipe, int32_t inputPipe, int32_t clock, int32_t board,
                               int16_t uerInput) override;
    int16_t TOOLPipeGetClock(int32_t a, int32_t b, int16_t& clockType, int32_t& present,
                             int32_t& frequency) override;
    int16_t TOOLPipeDefineDigitalOutput(int32_t pipe, int16_t format) override;
    int16_t TOOLPipeDefineDigitalInput(int32_t pipe, int16_t source) override;
    int16_t TOOLPipeSetLevel(int32_t pipe, int16_t input, int16_t digital, float left, float right) override;
    int16_t TOOLPipeGetLevel(int32_t pipe, int16_t input, int16_t digital, float& left,
                             float& right) override;
    int16_t TOOLPipeSetMonitoringMute(int32_t pipe, int16_t mute) override;
    int16_t TOOLPipeGetVuMeter(int32_t pipe, int16_t input, float& left, float& right, float& third,
                               float& fourth) override;
    int16_t TOOLPlayFile(int32_t pipe, int32_t stream, const QByteArray& file, int16_t startCondition,
                         int16_t streamReference, int16_t lowOffset, int16_t highOffset, int16_t timeUnit,
                         int32_t startPosition, int32_t loopPosition, int32_t endPosition, int16_t loop,
                         int32_t fadeIn, int32_t fadeOut, float level, int16_t curve) override;
    int16_t TOOLStreamSetDigitalLevel(int32_t pipe, int32_t stream, float level) override;
    int16_t TOOLStreamStart(int32_t outputPipe, int32_t inputPipe, int32_t stream) override;
    int16_t TOOLStreamPause(int32_t outputPipe, int32_t inputPipe, int32_t stream, int32_t pause) override;
    int16_t TOOLStreamStop(int32_t outputPipe, int32_t inputPipe, int32_t stream, int32_t fadeOut) override;
    int16_t TOOLStreamGetInfo(int32_t outputPipe, int32_t inputPipe, int32_t stream, int32_t& value,
                              int32_t& remaining, QByteArray& text, int32_t& other) override;
    int16_t TOOLStreamGetStatus(int32_t pipe, int16_t input, int32_t stream, int16_t& status) override;
    int16_t TOOLStreamSetRecordFormatEx(int32_t pipe, int32_t stream, int16_t stereoMode, int16_t compression,
                                        int16_t fileType, int16_t layer, int16_t bitRate,
                                        int16_t ancillaryData, int16_t paddingBit, int32_t frequency,
                                        int32_t options, int32_t reserved) override;
    int16_t TOOLRecordFile(int32_t pipe, int32_t stream, const QByteArray& file, int16_t mode,
                           int16_t startCondition, int32_t startPosition, int32_t endPosition) override;
    int16_t TOOLRecordFileOnThreshold(int32_t pipe, int32_t stream, const QByteArray& file, int16_t mode,
                                      int16_t startCondition, int32_t startPosition, int32_t endPosition,
                                      int32_t startDelay, float startThreshold, int32_t startDuration,
                                      int32_t endDelay, float endThreshold, int32_t endDuration) override;
    int16_t TOOLFileInfo(const QByteArray& file, int16_t timeUnit, std::array<int32_t, 8>& other,
                         int32_t& sampleRate, int32_t& duration) override;

private:
    struct Stream {
        int16_t state = status::Idle;
        bool recording = false;
        bool onThreshold = false;
        QByteArray file;
        int16_t mode = 0;
        int32_t start = 0;    // position the play starts from, or the recording's start
        int32_t end = 0;      // position it ends at, or the recording's end
        int32_t base = 0;     // position when it was last started or paused
        uint64_t since = 0;   // tick when it was last started
        uint64_t fadeEnd = 0; // tick a stop with a fade takes effect, 0 without
        float level = 0;
        int16_t forced = -1;
        bool ran = false; // a recording that ran has something to write
    };
    struct Pipe {
        int32_t handle = 0;
        bool input = false;
        int16_t channel = 0;
        int16_t maxStreams = 0;
        bool started = false;
        int32_t clock = 4;
        std::array<float, 4> levels{};
        bool muted = false;
        std::map<int32_t, Stream> streams; // by stream mask
    };

    // Journals the call; answers the scripted failure code of this occurrence, or 0.
    int16_t enter(const char* call, const QStringList& arguments);
    int16_t fail(int16_t code);
    const FakeBoard* board(bool input, int16_t channel, int16_t* first = nullptr) const;
    int16_t channelCount(bool input) const;
    Pipe* pipe(int32_t handle);
    const Pipe* pipe(int32_t handle) const;
    Pipe* either(int32_t outputPipe, int32_t inputPipe);
    Stream* stream(int32_t pipe, int32_t mask);
    int16_t stateOf(const Stream& s) const;
    int32_t positionOf(const Stream& s) const;
    void stopStream(Pipe& p, Stream& s);
    void writeRecording(const Stream& s) const;
    bool fileInfo(const QByteArray& file, int32_t& rate, int32_t& durationMs, bool& tooSmall) const;

    std::map<QString, std::map<int, int16_t>> failures_;
    std::map<QString, int> counts_;
    std::map<int16_t, QByteArray> errorTexts_;
    std::map<QByteArray, std::pair<int32_t, int32_t>> fileInfos_;
    std::map<std::pair<bool, int16_t>, FakeVu> vu_;
    std::map<int32_t, Pipe> pipes_;
    std::vector<int32_t> order_;
    QString recordSource_;
    int16_t pending_ = 0;
    bool registered_ = false;
    int32_t nextHandle_ = 0x1001;
    int32_t lastClocked_ = 0;
};

} // namespace vl::pcx
