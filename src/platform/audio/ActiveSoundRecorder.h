#pragma once
#include "platform/audio/Recorder.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <cstdint>

// The sound recorder control as the system calls it, over the recorder of this layer.
// Calls answer 0 (or a count) on success and a negative code on failure. The control
// lists a device's recording formats in the background: until the list is ready,
// InputFormatCount answers a negative count ("still enumerating"), as the settings page
// expects; the list is ready once the event loop has run.
//
// As for the player control, the version decides which forms of a call exist:
// InitRecordingSystem from version 4, InitRecorder before (and after). Version 7 here.
namespace vl::audio {

class ActiveSoundRecorder : public QObject {
    Q_OBJECT
public:
    static constexpr double kVersion = 7.0;
    // Statuses, as the control reports them.
    enum : int32_t { StatusNotReady = -1, StatusReady = 0, StatusRecording = 1, StatusPaused = 4 };

    explicit ActiveSoundRecorder(QObject* parent = nullptr);
    ~ActiveSoundRecorder() override;

    static double InstalledVersion();
    static void setInstalledVersion(double version);

    Recorder& recorder() { return recorder_; }

    int32_t InitRecordingSystem(int64_t HWnd); // from 4
    int32_t InitRecorder(int64_t HWnd, int32_t Reserved, bool Flag);
    QString ControlVersion() const;
    QString EngineVersion() const;

    int16_t InputDeviceCount();
    QString InputDeviceName(int16_t Device);
    // Formats of a device: below 0 while they are being listed, 0 when it has none.
    int16_t InputFormatCount(int16_t Device);
    QString InputFormatName(int16_t Device, int16_t Format);
    // The lines of a device (microphone, line in...): the one it records from is chosen per
    // device; the first line until one is chosen. The default channel is -1 without a line.
    int16_t InputChannelCount(int16_t Device);
    QString InputChannelName(int16_t Device, int16_t Channel);
    int16_t InputChannelDefault(int16_t Device);
    int32_t SetInputDeviceChannelDefault(int16_t Device, int16_t Channel);
    // The device the recorder opens when none is named (the older controls' way).
    int32_t RecorderChangeInputDevice(int16_t Device);
    int16_t CurrentInputDevice() const { return currentDevice_; }

    // The format of the next take (16-bit samples).
    int32_t SetEncodingFormat(int32_t SampleRate, int16_t Channels);
    // Records from a device into memory; with a file, the take is also written there as a
    // WAV file when the recording stops.
    int32_t StartFromDirectSoundDevice(int16_t Device, int16_t Channel, const QString& OutputFile);
    int32_t Pause();
    int32_t Resume();
    int32_t Stop();
    int32_t GetRecorderStatus() const;
    int32_t LastError() const { return lastError_; }

    // The take held in memory.
    class RecordedSoundCalls {
    public:
        explicit RecordedSoundCalls(ActiveSoundRecorder& owner) : owner_(owner) {}
        int32_t GetDuration();
        int32_t ExportWav(const QString& File);
        int32_t FreeMemory();

    private:
        ActiveSoundRecorder& owner_;
    };
    RecordedSoundCalls RecordedSound{*this};

    // Back to a control that was never started; the input back to the environment's.
    void reset();

signals:
    void RecordingStarted();
    void RecordingStopped(int32_t Result);
    void RecordingPaused();
    void RecordingResumed();
    void VUMeterValueChange(int16_t Left, int16_t Right);

private:
    int32_t answer(int32_t code);
    int32_t init();
    bool validDevice(int16_t Device);

    struct Listing {
        bool ready = false;
        QList<CaptureFormat> formats;
    };
    Recorder recorder_;
    bool initialized_ = false;
    QHash<int, Listing> listings_;
    QHash<int, int16_t> channels_;
    int16_t currentDevice_ = 0;
    int generation_ = 0;
    CaptureFormat encoding_;
    QString outputFile_;
    int32_t lastError_ = 0;
};

} // namespace vl::audio
