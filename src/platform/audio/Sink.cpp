#include "platform/audio/Sink.h"

#include "platform/audio/AudioLog.h"
#include "platform/audio/ControlCodes.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDir>
#include <QMediaDevices>
#include <QThread>
#include <QtEndian>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <vector>

namespace vl::audio {

namespace {
constexpr int kFrameBytes = kMixChannels * 2;
constexpr int kPumpMs = 20;
} // namespace

// ---- FileSink -------------------------------------------------------------------------

FileSink::FileSink(QString folder, int output) : folder_(std::move(folder)), output_(output) {}

QString FileSink::pcmPath() const
{
    return QDir(folder_).filePath(QStringLiteral("output%1.raw").arg(output_));
}

QString FileSink::logPath() const
{
    return QDir(folder_).filePath(QStringLiteral("output%1.log").arg(output_));
}

int32_t FileSink::open(int, int, RenderFn)
{
    close();
    QDir().mkpath(folder_);
    pcm_.setFileName(pcmPath());
    log_.setFileName(logPath());
    if (!pcm_.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !log_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        close();
        return code::NoValidDriver;
    }
    return code::Ok;
}

void FileSink::close()
{
    pcm_.close();
    log_.close();
}

void FileSink::write(const int16_t* frames, int count)
{
    if (!pcm_.isOpen())
        return;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        pcm_.write(reinterpret_cast<const char*>(frames), qint64(count) * kFrameBytes);
    } else {
        std::vector<int16_t> le(static_cast<size_t>(count) * kMixChannels);
        qToLittleEndian<qint16>(frames, static_cast<qsizetype>(le.size()), le.data());
        pcm_.write(reinterpret_cast<const char*>(le.data()), qint64(count) * kFrameBytes);
    }
}

void FileSink::logEvent(int64_t frame, const QString& text)
{
    if (!log_.isOpen())
        return;
    log_.write(QStringLiteral("%1 %2\n").arg(frame).arg(text).toUtf8());
    log_.flush();
}

// ---- DeviceSink -----------------------------------------------------------------------

// The output's thread: it opens the device, then every 20 ms tops its buffer up with the
// mix, until it is told to stop. A plain loop on a timed wait, without an event loop of
// its own, wakes the processor no more than the device needs.
class DeviceSink::Worker : public QThread {
public:
    Worker(QAudioDevice device, int bufferMs, RenderFn render, std::atomic<int64_t>* queued,
           std::atomic<int>* granted)
        : device_(std::move(device)), bufferMs_(bufferMs), render_(std::move(render)), queued_(queued),
          granted_(granted)
    {
        setObjectName(QStringLiteral("audio output"));
    }

    // Starts the thread and answers once the device is open, or could not be.
    int32_t launch()
    {
        std::future<int32_t> opened = opened_.get_future();
        start(QThread::TimeCriticalPriority);
        return opened.get();
    }

    void finish()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        wait();
    }

protected:
    void run() override
    {
        QAudioFormat format;
        format.setSampleRate(kMixRate);
        format.setChannelCount(kMixChannels);
        format.setSampleFormat(QAudioFormat::Int16);
        auto sink = std::make_unique<QAudioSink>(device_, format);
        sink->setBufferSize(std::max(kPumpMs * 2, bufferMs_) * kMixRate / 1000 * kFrameBytes);
        QIODevice* io = sink->start();
        if (!io || sink->error() != QAudio::NoError) {
            qCWarning(lcAudio) << "output device" << device_.description()
                               << "cannot be opened:" << sink->error();
            sink.reset();
            opened_.set_value(code::NoValidDriver);
            return;
        }
        bufferFrames_ = sink->bufferSize() / kFrameBytes;
        const int grantedMs = static_cast<int>(bufferFrames_ * 1000 / kMixRate);
        granted_->store(grantedMs);
        qCInfo(lcAudio).noquote() << QStringLiteral("output device \"%1\": buffer asked %2 ms, granted %3 ms")
                                         .arg(device_.description())
                                         .arg(bufferMs_)
                                         .arg(grantedMs);
        opened_.set_value(code::Ok);

        std::vector<int16_t> buffer(static_cast<size_t>(kChunk) * kMixChannels);
        auto next = std::chrono::steady_clock::now();
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            lock.unlock();
            pump(*sink, *io, buffer);
            // What the device's library posted to this thread (state changes) is let through.
            QCoreApplication::sendPostedEvents();
            lock.lock();
            next += std::chrono::milliseconds(kPumpMs);
            const auto now = std::chrono::steady_clock::now();
            if (next < now)
                next = now; // late (a suspended machine): no burst of ticks to catch up
            wake_.wait_until(lock, next, [this] { return stopping_; });
        }
        lock.unlock();
        sink->stop();
        sink.reset();
    }

private:
    static constexpr int kChunk = 1024;

    void pump(QAudioSink& sink, QIODevice& io, std::vector<int16_t>& buffer)
    {
        // Each question to the device takes the sound library's lock: one per tick.
        const int64_t free = sink.bytesFree() / kFrameBytes;
        int64_t frames = free;
        // Small scraps wait for the next tick: each write wakes the sound server.
        constexpr int kMinFrames = kMixRate * kPumpMs / 1000;
        while (frames >= kMinFrames) {
            const int n = static_cast<int>(std::min<int64_t>(frames, kChunk));
            render_(buffer.data(), n);
            if (io.write(reinterpret_cast<const char*>(buffer.data()), qint64(n) * kFrameBytes) <= 0)
                break;
            frames -= n;
        }
        queued_->store(std::max<int64_t>(0, bufferFrames_ - frames));
    }

    QAudioDevice device_;
    int bufferMs_;
    int64_t bufferFrames_ = 0;
    RenderFn render_;
    std::atomic<int64_t>* queued_;
    std::atomic<int>* granted_;
    std::promise<int32_t> opened_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

DeviceSink::DeviceSink() = default;

DeviceSink::~DeviceSink()
{
    close();
}

QStringList DeviceSink::deviceNames()
{
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    if (outputs.isEmpty())
        return {};
    QStringList names{QStringLiteral("Périphérique par défaut (%1)")
                          .arg(QMediaDevices::defaultAudioOutput().description())};
    for (const QAudioDevice& d : outputs)
        names << d.description();
    return names;
}

int32_t DeviceSink::open(int device, int bufferMs, RenderFn render)
{
    close();
    QAudioDevice chosen;
    if (device == 0) {
        chosen = QMediaDevices::defaultAudioOutput();
    } else {
        const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
        if (device > 0 && device <= outputs.size())
            chosen = outputs[device - 1];
    }
    if (chosen.isNull()) {
        qCWarning(lcAudio) << "no output device" << device;
        return code::NoValidDriver;
    }
    deviceStreamOpened();
    worker_ = new Worker(chosen, bufferMs, std::move(render), &queued_, &granted_);
    const int32_t result = worker_->launch();
    if (result != code::Ok)
        close();
    return result;
}

void DeviceSink::close()
{
    if (!worker_)
        return;
    worker_->finish();
    delete worker_;
    worker_ = nullptr;
    deviceStreamClosed();
    queued_ = 0;
    granted_ = 0;
}

} // namespace vl::audio
