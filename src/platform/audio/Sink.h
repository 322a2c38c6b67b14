#pragma once
#include <QFile>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

// Where an output's mix goes. A device sink pulls the mix itself, from a thread of its
// own, as the device asks for it. A manual sink (the file and the null sink) takes the
// mix only when the engine is told to advance its clock, so positions, ends and events
// fall on exact samples whatever the machine is doing: tests and CI use them.
namespace vl::audio {

inline constexpr int kMixRate = 48000;
inline constexpr int kMixChannels = 2;

// Renders `frames` stereo frames of an output's mix at kMixRate into `out`.
using RenderFn = std::function<void(int16_t* out, int frames)>;

class Sink {
public:
    virtual ~Sink() = default;
    virtual bool manualClock() const = 0;
    // 0, or the control's "no valid driver" code when the device cannot be opened.
    // A device sink starts pulling through `render` at once; a manual sink keeps it unused.
    virtual int32_t open(int device, int bufferMs, RenderFn render) = 0;
    virtual void close() = 0;
    // The mix of a manual sink's clock step.
    virtual void write(const int16_t* /*frames*/, int /*count*/) {}
    // Frames handed over but not heard yet.
    virtual int64_t queuedFrames() const { return 0; }
    // The buffer the device granted, in ms.
    virtual int grantedBufferMs() const { return 0; }
    // An event of a player at the output frame where it falls.
    virtual void logEvent(int64_t /*frame*/, const QString& /*text*/) {}
};

// Plays nothing, hears everything at once.
class NullSink : public Sink {
public:
    bool manualClock() const override { return true; }
    int32_t open(int, int, RenderFn) override { return 0; }
    void close() override {}
};

// Writes the mix as raw 16-bit little-endian stereo at 48 kHz to "output<N>.raw" in its
// folder and the players' events, one per line ("<frame> <event>"), to "output<N>.log".
// Both files are started anew when the output opens.
class FileSink : public Sink {
public:
    FileSink(QString folder, int output);
    bool manualClock() const override { return true; }
    int32_t open(int device, int bufferMs, RenderFn render) override;
    void close() override;
    void write(const int16_t* frames, int count) override;
    void logEvent(int64_t frame, const QString& text) override;

    QString pcmPath() const;
    QString logPath() const;

private:
    QString folder_;
    int output_;
    QFile pcm_;
    QFile log_;
};

// The sound device through Qt Multimedia (PulseAudio on Debian). Device 0 is the
// system's default output, device n the n-th output QMediaDevices lists. The sink lives
// on its own thread, which every 20 ms tops the device's buffer up with the mix.
class DeviceSink : public Sink {
public:
    DeviceSink();
    ~DeviceSink() override;
    bool manualClock() const override { return false; }
    int32_t open(int device, int bufferMs, RenderFn render) override;
    void close() override;
    int64_t queuedFrames() const override { return queued_.load(); }
    int grantedBufferMs() const override { return granted_.load(); }

    // The names of the outputs a device number chooses, device 0 first; empty when the
    // system lists no output at all.
    static QStringList deviceNames();

private:
    class Worker;
    Worker* worker_ = nullptr;
    std::atomic<int64_t> queued_{0};
    std::atomic<int> granted_{0};
};

// Qt's PulseAudio engine, torn down when the program ends, aborts when the server has not
// yet answered what the closing of a stream asked of it (a few milliseconds). Device
// streams note when they open and close, so that the program's end waits out that moment.
void deviceStreamOpened();
void deviceStreamClosed();

} // namespace vl::audio
