#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Recording a take: 16-bit samples from an input into memory, paused and resumed at will,
// kept until the next take or until freed, and written out as a canonical WAV file. The
// input is the sound device through Qt Multimedia (QAudioSource, PulseAudio on Debian),
// or, in tests, a WAV file played in as if it were the input, on a manual clock.
namespace vl::audio {

struct CaptureFormat {
    int sampleRate = 48000;
    int channels = 2;
    bool operator==(const CaptureFormat&) const = default;
};

// "48000 Hz, 16 bits, Stereo": the rate first, as the settings page sorts and shows them.
QString formatName(const CaptureFormat& f);

using CaptureFn = std::function<void(const int16_t* frames, int count)>;

class CaptureSource {
public:
    virtual ~CaptureSource() = default;
    virtual bool manualClock() const = 0;
    // 0, or the control's code: invalid input device, invalid format, no valid driver.
    virtual int32_t start(int device, const CaptureFormat& format, CaptureFn deliver) = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    // A manual source's clock: delivers `ms` of input. Answers the frames delivered.
    virtual int64_t advance(int64_t /*ms*/) { return 0; }
};

// Which inputs exist, what each records, and how to open one.
struct SourceFactory {
    std::function<std::unique_ptr<CaptureSource>()> make;
    std::function<QStringList()> deviceNames;
    std::function<QList<CaptureFormat>(int device)> formats;
    // The lines a device records from; without it, each device has the one line "Entrée".
    std::function<QStringList(int device)> channels;
};

// Device 0 is the system's default input, device n the n-th input QMediaDevices lists.
SourceFactory deviceSources();
SourceFactory nullSources();
// One input, "Fichier <name>", that plays the WAV file in, then silence.
SourceFactory wavFileSources(const QString& hostPath);
// VELMORA_AUDIO_SOURCE=null or =file:<wav> chooses those; otherwise the sound device.
SourceFactory sourcesFromEnvironment();

class Recorder : public QObject {
    Q_OBJECT
public:
    enum Status : int32_t { NotReady = -1, Ready = 0, Recording = 1, Paused = 4 };

    explicit Recorder(QObject* parent = nullptr);
    ~Recorder() override;

    void setSourceFactory(SourceFactory factory);
    QStringList inputDevices() const;
    QList<CaptureFormat> inputFormats(int device) const;
    QStringList inputChannels(int device) const;

    // A new take from an input; the previous take is dropped.
    int32_t start(int device, const CaptureFormat& format);
    int32_t pause();
    int32_t resume();
    int32_t stop();
    Status status() const { return status_; }

    const std::vector<int16_t>& take() const { return take_; }
    CaptureFormat takeFormat() const { return format_; }
    int64_t takeFrames() const;
    double takeDurationMs() const;
    bool saveTake(const QString& hostPath) const;
    void freeTake();

    // Moves a manual source's clock.
    int64_t advance(int64_t ms);

signals:
    void started();
    void stopped();
    void paused();
    void resumed();
    // Peaks of the last block on 0..32767.
    void levels(int16_t left, int16_t right);

private:
    void receive(const int16_t* frames, int count);

    SourceFactory factory_;
    std::unique_ptr<CaptureSource> source_;
    Status status_ = Ready;
    CaptureFormat format_;
    std::vector<int16_t> take_;
};

} // namespace vl::audio
