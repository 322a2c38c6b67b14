#include "platform/audio/Sink.h"

#include "platform/audio/AudioLog.h"
#include "platform/audio/ControlCodes.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDir>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <vector>

namespace vl::audio {

namespace {
constexpr int kFrameBytes = kMixChannels * 2;
constexpr int kPumpMs = 20;
}  // namespace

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

class DeviceSink::Worker : public QObject {
public:
    int32_t start(const QAudioDevice& device, int bufferMs, RenderFn render, std::atomic<int64_t>* queued,
                  std::atomic<int>* granted)
    {
        QAudioFormat format;
        format.setSampleRate(kMixRate);
        format.setChannelCount(kMixChannels);
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->setBufferSize(std::max(kPumpMs * 2, bufferMs) * kMixRate / 1000 * kFrameBytes);
        io_ = sink_->start();
        if (!io_ || sink_->error() != QAudio::NoError) {
            qCWarning(lcAudio) << "output device" << device.description() << "cannot be opened:" << sink_->error();
            stop();
            return code::NoValidDriver;
        }
        render_ = std::move(render);
        queued_ = queued;
        const int grantedMs = static_cast<int>(int64_t(sink_->bufferSize()) * 1000 / (kMixRate * kFrameBytes));
        granted->store(grantedMs);
        qCInfo(lcAudio).noquote() << QStringLiteral("output device \"%1\": buffer asked %2 ms, granted %3 ms")
                                         .arg(device.description())
                                         .arg(bufferMs)
                                         .arg(grantedMs);
        timer_ = std::make_unique<QTimer>();
        timer_->setTimerType(Qt::PreciseTimer);
        timer_->setInterval(kPumpMs);
        QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { pump(); });
        pump();
        timer_->start();
        return code::Ok;
    }

    void stop()
    {
        timer_.reset();
        if (sink_)
            sink_->stop();
        sink_.reset();
        io_ = nullptr;
    }

private:
    void pump()
    {
        if (!io_ || !sink_)
            return;
        int frames = static_cast<int>(sink_->bytesFree() / kFrameBytes);
        // Small scraps wait for the next tick: each render call has a fixed cost.
        constexpr int kMinFrames = kMixRate / 200;
        constexpr int kChunk = 1024;
        buffer_.resize(static_cast<size_t>(kChunk) * kMixChannels);
        while (frames >= kMinFrames) {
            const int n = std::min(frames, kChunk);
            render_(buffer_.data(), n);
            const qint64 written = io_->write(reinterpret_cast<const char*>(buffer_.data()), qint64(n) * kFrameBytes);
            if (written <= 0)
                break;
            frames -= n;
        }
        queued_->store(std::max<int64_t>(0, (sink_->bufferSize() - sink_->bytesFree()) / kFrameBytes));
    }

    std::unique_ptr<QAudioSink> sink_;
    QIODevice* io_ = nullptr;
    std::unique_ptr<QTimer> timer_;
    RenderFn render_;
    std::atomic<int64_t>* queued_ = nullptr;
    std::vector<int16_t> buffer_;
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
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("audio output"));
    thread_->start(QThread::TimeCriticalPriority);
    worker_ = new Worker;
    worker_->moveToThread(thread_.get());
    int32_t result = code::NoValidDriver;
    QMetaObject::invokeMethod(
        worker_,
        [&] { result = worker_->start(chosen, bufferMs, std::move(render), &queued_, &granted_); },
        Qt::BlockingQueuedConnection);
    if (result != code::Ok)
        close();
    return result;
}

void DeviceSink::close()
{
    if (!thread_)
        return;
    if (worker_) {
        Worker* w = worker_;
        QMetaObject::invokeMethod(w, [w] { w->stop(); }, Qt::BlockingQueuedConnection);
    }
    thread_->quit();
    thread_->wait();
    delete worker_;
    worker_ = nullptr;
    thread_.reset();
    queued_ = 0;
    granted_ = 0;
}

}  // namespace vl::audio
