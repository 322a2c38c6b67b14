#include "platform/audio/Recorder.h"

#include "platform/audio/AudioLog.h"
#include "platform/audio/ControlCodes.h"
#include "platform/audio/Sink.h"
#include "platform/audio/WavFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QFileInfo>
#include <QMediaDevices>
#include <algorithm>
#include <cstdlib>

namespace vl::audio {

namespace {

constexpr int kRates[] = {96000, 48000, 44100, 32000, 22050, 16000, 11025, 8000};

QAudioDevice inputDevice(int device)
{
    if (device == 0)
        return QMediaDevices::defaultAudioInput();
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    return device > 0 && device <= inputs.size() ? inputs[device - 1] : QAudioDevice();
}

class DeviceSource : public CaptureSource {
public:
    ~DeviceSource() override { stop(); }
    bool manualClock() const override { return false; }

    int32_t start(int device, const CaptureFormat& format, CaptureFn deliver) override
    {
        stop();
        const QAudioDevice d = inputDevice(device);
        if (d.isNull())
            return code::InvalidInputDevice;
        QAudioFormat f;
        f.setSampleRate(format.sampleRate);
        f.setChannelCount(format.channels);
        f.setSampleFormat(QAudioFormat::Int16);
        if (!d.isFormatSupported(f))
            return code::InvalidInputFormat;
        deviceStreamOpened();
        source_ = std::make_unique<QAudioSource>(d, f);
        io_ = source_->start();
        if (!io_ || source_->error() != QAudio::NoError) {
            qCWarning(lcAudio) << "input device" << d.description()
                               << "cannot be opened:" << source_->error();
            stop();
            return code::NoValidDriver;
        }
        frameBytes_ = format.channels * 2;
        deliver_ = std::move(deliver);
        QObject::connect(io_, &QIODevice::readyRead, io_, [this] { drain(); });
        return code::Ok;
    }
    void suspend() override
    {
        if (source_)
            source_->suspend();
    }
    void resume() override
    {
        if (source_)
            source_->resume();
    }
    void stop() override
    {
        if (source_) {
            drain();
            source_->stop();
            source_.reset();
            deviceStreamClosed();
        }
        io_ = nullptr;
        pending_.clear();
    }

private:
    void drain()
    {
        if (!io_)
            return;
        pending_.append(io_->readAll());
        const qsizetype whole = pending_.size() / frameBytes_ * frameBytes_;
        if (whole == 0)
            return;
        deliver_(reinterpret_cast<const int16_t*>(pending_.constData()),
                 static_cast<int>(whole / frameBytes_));
        pending_.remove(0, whole);
    }

    std::unique_ptr<QAudioSource> source_;
    QIODevice* io_ = nullptr;
    int frameBytes_ = 4;
    QByteArray pending_;
    CaptureFn deliver_;
};

class WavFileSource : public CaptureSource {
public:
    explicit WavFileSource(QString path) : path_(std::move(path)) {}
    bool manualClock() const override { return true; }

    int32_t start(int device, const CaptureFormat& format, CaptureFn deliver) override
    {
        if (device != 0)
            return code::InvalidInputDevice;
        if (reader_.open(path_) != WavReader::Status::Ok)
            return code::NoValidDriver;
        if (format.sampleRate != reader_.format().sampleRate || format.channels != reader_.format().channels)
            return code::InvalidInputFormat;
        format_ = format;
        deliver_ = std::move(deliver);
        suspended_ = false;
        return code::Ok;
    }
    void suspend() override { suspended_ = true; }
    void resume() override { suspended_ = false; }
    void stop() override
    {
        reader_.close();
        deliver_ = nullptr;
    }
    int64_t advance(int64_t ms) override
    {
        if (!deliver_ || ms <= 0)
            return 0;
        const int64_t frames = ms * format_.sampleRate / 1000;
        std::vector<int16_t> buffer(static_cast<size_t>(frames * format_.channels), 0);
        // A live input never ends: after the file, silence. While suspended, the input
        // goes on unheard.
        reader_.read(buffer.data(), frames);
        if (suspended_)
            return 0;
        deliver_(buffer.data(), static_cast<int>(frames));
        return frames;
    }

private:
    QString path_;
    WavReader reader_;
    CaptureFormat format_;
    CaptureFn deliver_;
    bool suspended_ = false;
};

class NoSource : public CaptureSource {
public:
    bool manualClock() const override { return true; }
    int32_t start(int, const CaptureFormat&, CaptureFn) override { return code::InvalidInputDevice; }
    void suspend() override {}
    void resume() override {}
    void stop() override {}
};

int16_t peakLevel(const int16_t* s, int64_t n, int stride)
{
    int peak = 0;
    for (int64_t i = 0; i < n; i += stride)
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return static_cast<int16_t>(std::min(peak, 32767));
}

} // namespace

QString formatName(const CaptureFormat& f)
{
    return QStringLiteral("%1 Hz, 16 bits, %2")
        .arg(f.sampleRate)
        .arg(f.channels == 1 ? QStringLiteral("Mono") : QStringLiteral("Stereo"));
}

SourceFactory deviceSources()
{
    SourceFactory f;
    f.make = [] { return std::make_unique<DeviceSource>(); };
    f.deviceNames = [] {
        const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        if (inputs.isEmpty())
            return QStringList{};
        QStringList names{QStringLiteral("Périphérique par défaut (%1)")
                              .arg(QMediaDevices::defaultAudioInput().description())};
        for (const QAudioDevice& d : inputs)
            names << d.description();
        return names;
    };
    f.formats = [](int device) {
        QList<CaptureFormat> list;
        const QAudioDevice d = inputDevice(device);
        if (d.isNull() || !d.supportedSampleFormats().contains(QAudioFormat::Int16))
            return list;
        for (int rate : kRates)
            for (int channels : {2, 1})
                if (rate >= d.minimumSampleRate() && rate <= d.maximumSampleRate() &&
                    channels >= d.minimumChannelCount() && channels <= d.maximumChannelCount())
                    list.push_back({rate, channels});
        return list;
    };
    return f;
}

SourceFactory nullSources()
{
    SourceFactory f;
    f.make = [] { return std::make_unique<NoSource>(); };
    f.deviceNames = [] { return QStringList{}; };
    f.formats = [](int) { return QList<CaptureFormat>{}; };
    return f;
}

SourceFactory wavFileSources(const QString& hostPath)
{
    SourceFactory f;
    f.make = [hostPath] { return std::make_unique<WavFileSource>(hostPath); };
    f.deviceNames = [hostPath] {
        return QStringList{QStringLiteral("Fichier %1").arg(QFileInfo(hostPath).fileName())};
    };
    f.formats = [hostPath](int device) {
        WavReader r;
        if (device != 0 || r.open(hostPath) != WavReader::Status::Ok)
            return QList<CaptureFormat>{};
        return QList<CaptureFormat>{{r.format().sampleRate, r.format().channels}};
    };
    return f;
}

SourceFactory sourcesFromEnvironment()
{
    const QString choice = qEnvironmentVariable("VELMORA_AUDIO_SOURCE");
    if (choice == u"null")
        return nullSources();
    if (choice.startsWith(u"file:") && choice.size() > 5)
        return wavFileSources(choice.mid(5));
    return deviceSources();
}

Recorder::Recorder(QObject* parent) : QObject(parent), factory_(sourcesFromEnvironment()) {}

Recorder::~Recorder()
{
    if (source_)
        source_->stop();
}

void Recorder::setSourceFactory(SourceFactory factory)
{
    if (source_)
        stop();
    factory_ = factory.make ? std::move(factory) : sourcesFromEnvironment();
}

QStringList Recorder::inputDevices() const
{
    return factory_.deviceNames();
}

QList<CaptureFormat> Recorder::inputFormats(int device) const
{
    return factory_.formats(device);
}

QStringList Recorder::inputChannels(int device) const
{
    if (factory_.channels)
        return factory_.channels(device);
    if (device < 0 || device >= inputDevices().size())
        return {};
    return {QStringLiteral("Entrée")};
}

int32_t Recorder::start(int device, const CaptureFormat& format)
{
    if (status_ == Recording || status_ == Paused)
        return code::RecorderBusy;
    if (device < 0 || device >= factory_.deviceNames().size())
        return code::InvalidInputDevice;
    take_.clear();
    format_ = format;
    source_ = factory_.make();
    const int32_t r = source_->start(device, format, [this](const int16_t* f, int n) { receive(f, n); });
    if (r != code::Ok) {
        source_.reset();
        return r;
    }
    status_ = Recording;
    emit started();
    return code::Ok;
}

int32_t Recorder::pause()
{
    if (status_ != Recording)
        return code::IncoherentSession;
    source_->suspend();
    status_ = Paused;
    emit paused();
    return code::Ok;
}

int32_t Recorder::resume()
{
    if (status_ != Paused)
        return code::IncoherentSession;
    source_->resume();
    status_ = Recording;
    emit resumed();
    return code::Ok;
}

int32_t Recorder::stop()
{
    if (status_ != Recording && status_ != Paused)
        return code::NoTakeInMemory;
    source_->stop();
    source_.reset();
    status_ = Ready;
    emit stopped();
    return code::Ok;
}

void Recorder::receive(const int16_t* frames, int count)
{
    // What the device still hands over after a pause is not part of the take.
    if (status_ != Recording || count <= 0)
        return;
    const auto n = static_cast<size_t>(count) * static_cast<size_t>(format_.channels);
    take_.insert(take_.end(), frames, frames + n);
    const int stride = format_.channels;
    const int16_t left = peakLevel(frames, static_cast<int64_t>(n), stride);
    const int16_t right = stride == 2 ? peakLevel(frames + 1, static_cast<int64_t>(n) - 1, stride) : left;
    emit levels(left, right);
}

int64_t Recorder::takeFrames() const
{
    return static_cast<int64_t>(take_.size()) / std::max(1, format_.channels);
}

double Recorder::takeDurationMs() const
{
    return static_cast<double>(takeFrames()) * 1000.0 / format_.sampleRate;
}

bool Recorder::saveTake(const QString& hostPath) const
{
    return writeWav(hostPath, take_.data(), takeFrames(), format_.channels, format_.sampleRate);
}

void Recorder::freeTake()
{
    take_.clear();
    take_.shrink_to_fit();
}

int64_t Recorder::advance(int64_t ms)
{
    return source_ && source_->manualClock() ? source_->advance(ms) : 0;
}

} // namespace vl::audio
