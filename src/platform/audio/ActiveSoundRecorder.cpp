#include "platform/audio/ActiveSoundRecorder.h"

#include "platform/audio/Amp3dj.h"
#include "platform/audio/ControlCodes.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

#include <cmath>

namespace vl::audio {

namespace {

double installedVersion = ActiveSoundRecorder::kVersion;

const vl::reset::Registration kReset("ActiveSoundRecorder", vl::reset::Stage::Values,
                                     [] { installedVersion = ActiveSoundRecorder::kVersion; });

} // namespace

ActiveSoundRecorder::ActiveSoundRecorder(QObject* parent) : QObject(parent)
{
    // The control's events come after the call that caused them, never inside it.
    connect(&recorder_, &Recorder::started, this, &ActiveSoundRecorder::RecordingStarted,
            Qt::QueuedConnection);
    connect(&recorder_, &Recorder::paused, this, &ActiveSoundRecorder::RecordingPaused, Qt::QueuedConnection);
    connect(&recorder_, &Recorder::resumed, this, &ActiveSoundRecorder::RecordingResumed,
            Qt::QueuedConnection);
    connect(&recorder_, &Recorder::levels, this, &ActiveSoundRecorder::VUMeterValueChange,
            Qt::QueuedConnection);
}

ActiveSoundRecorder::~ActiveSoundRecorder() = default;

double ActiveSoundRecorder::InstalledVersion()
{
    return installedVersion;
}

void ActiveSoundRecorder::setInstalledVersion(double version)
{
    installedVersion = version;
}

int32_t ActiveSoundRecorder::answer(int32_t code)
{
    if (code < 0)
        lastError_ = code;
    return code;
}

int32_t ActiveSoundRecorder::init()
{
    // A second start of the control keeps it as it is.
    initialized_ = true;
    listings_.clear();
    ++generation_;
    return code::Ok;
}

int32_t ActiveSoundRecorder::InitRecordingSystem(int64_t)
{
    if (std::lround(installedVersion * 100) < 400)
        throw VbError(438,
                      QStringLiteral("Object doesn't support this property or method (InitRecordingSystem)"));
    return init();
}

int32_t ActiveSoundRecorder::InitRecorder(int64_t, int32_t, bool)
{
    return init();
}

QString ActiveSoundRecorder::ControlVersion() const
{
    return QString::number(installedVersion, 'f', 2);
}

QString ActiveSoundRecorder::EngineVersion() const
{
    return QStringLiteral("Qt Multimedia %1").arg(QLatin1String(qVersion()));
}

bool ActiveSoundRecorder::validDevice(int16_t Device)
{
    return Device >= 0 && Device < recorder_.inputDevices().size();
}

int16_t ActiveSoundRecorder::InputDeviceCount()
{
    if (!initialized_)
        return static_cast<int16_t>(answer(code::NotInitialized));
    return static_cast<int16_t>(recorder_.inputDevices().size());
}

QString ActiveSoundRecorder::InputDeviceName(int16_t Device)
{
    const QStringList names = initialized_ ? recorder_.inputDevices() : QStringList{};
    return Device >= 0 && Device < names.size() ? names[Device] : QString();
}

int16_t ActiveSoundRecorder::InputFormatCount(int16_t Device)
{
    if (!initialized_)
        return static_cast<int16_t>(answer(code::NotInitialized));
    if (!validDevice(Device))
        return static_cast<int16_t>(answer(code::InvalidInputDevice));
    auto it = listings_.find(Device);
    if (it == listings_.end()) {
        listings_.insert(Device, {});
        const int generation = generation_;
        QMetaObject::invokeMethod(
            this,
            [this, Device, generation] {
                if (generation != generation_)
                    return;
                listings_[Device] = {true, recorder_.inputFormats(Device)};
            },
            Qt::QueuedConnection);
        return -1;
    }
    return it->ready ? static_cast<int16_t>(it->formats.size()) : int16_t{-1};
}

QString ActiveSoundRecorder::InputFormatName(int16_t Device, int16_t Format)
{
    const auto it = listings_.constFind(Device);
    if (it == listings_.constEnd() || !it->ready || Format < 0 || Format >= it->formats.size())
        return {};
    return formatName(it->formats[Format]);
}

int16_t ActiveSoundRecorder::InputChannelCount(int16_t Device)
{
    if (!initialized_)
        return static_cast<int16_t>(answer(code::NotInitialized));
    if (!validDevice(Device))
        return static_cast<int16_t>(answer(code::InvalidInputDevice));
    return static_cast<int16_t>(recorder_.inputChannels(Device).size());
}

QString ActiveSoundRecorder::InputChannelName(int16_t Device, int16_t Channel)
{
    if (!initialized_ || !validDevice(Device))
        return {};
    const QStringList names = recorder_.inputChannels(Device);
    return Channel >= 0 && Channel < names.size() ? names[Channel] : QString();
}

int16_t ActiveSoundRecorder::InputChannelDefault(int16_t Device)
{
    if (!initialized_ || !validDevice(Device) || recorder_.inputChannels(Device).isEmpty())
        return -1;
    return channels_.value(Device, 0);
}

int32_t ActiveSoundRecorder::SetInputDeviceChannelDefault(int16_t Device, int16_t Channel)
{
    if (!initialized_)
        return answer(code::NotInitialized);
    if (!validDevice(Device) || Channel < 0 || Channel >= recorder_.inputChannels(Device).size())
        return answer(code::InvalidInputDevice);
    channels_.insert(Device, Channel);
    return code::Ok;
}

int32_t ActiveSoundRecorder::RecorderChangeInputDevice(int16_t Device)
{
    if (!initialized_)
        return answer(code::NotInitialized);
    if (!validDevice(Device))
        return answer(code::InvalidInputDevice);
    currentDevice_ = Device;
    return code::Ok;
}

int32_t ActiveSoundRecorder::SetEncodingFormat(int32_t SampleRate, int16_t Channels)
{
    if (SampleRate < 8000 || SampleRate > 192000 || (Channels != 1 && Channels != 2))
        return answer(code::InvalidInputFormat);
    encoding_ = {SampleRate, Channels};
    return code::Ok;
}

int32_t ActiveSoundRecorder::StartFromDirectSoundDevice(int16_t Device, int16_t, const QString& OutputFile)
{
    if (!initialized_)
        return answer(code::NotInitialized);
    outputFile_.clear();
    if (!OutputFile.trimmed().isEmpty()) {
        outputFile_ = hostPathOf(OutputFile);
        if (outputFile_.isEmpty())
            return answer(code::IncoherentSession);
    }
    return answer(recorder_.start(Device, encoding_));
}

int32_t ActiveSoundRecorder::Pause()
{
    return answer(recorder_.pause());
}

int32_t ActiveSoundRecorder::Resume()
{
    return answer(recorder_.resume());
}

int32_t ActiveSoundRecorder::Stop()
{
    const int32_t r = recorder_.stop();
    if (r != code::Ok)
        return answer(r);
    int32_t result = code::Ok;
    if (!outputFile_.isEmpty() && !recorder_.saveTake(outputFile_))
        result = code::NothingToStop;
    QMetaObject::invokeMethod(
        this, [this, result] { emit RecordingStopped(result); }, Qt::QueuedConnection);
    return answer(result);
}

int32_t ActiveSoundRecorder::GetRecorderStatus() const
{
    return initialized_ ? static_cast<int32_t>(recorder_.status()) : StatusNotReady;
}

int32_t ActiveSoundRecorder::RecordedSoundCalls::GetDuration()
{
    return static_cast<int32_t>(std::llround(owner_.recorder_.takeDurationMs()));
}

int32_t ActiveSoundRecorder::RecordedSoundCalls::ExportWav(const QString& File)
{
    if (owner_.recorder_.takeFrames() == 0)
        return owner_.answer(code::NoTakeInMemory);
    const QString host = hostPathOf(File);
    if (host.isEmpty() || !owner_.recorder_.saveTake(host))
        return owner_.answer(code::NothingToStop);
    return code::Ok;
}

int32_t ActiveSoundRecorder::RecordedSoundCalls::FreeMemory()
{
    if (owner_.recorder_.takeFrames() == 0)
        return owner_.answer(code::NoTakeInMemory);
    owner_.recorder_.freeTake();
    return code::Ok;
}

void ActiveSoundRecorder::reset()
{
    if (recorder_.status() == Recorder::Recording || recorder_.status() == Recorder::Paused)
        recorder_.stop();
    recorder_.freeTake();
    recorder_.setSourceFactory({});
    initialized_ = false;
    listings_.clear();
    channels_.clear();
    currentDevice_ = 0;
    ++generation_;
    encoding_ = {};
    outputFile_.clear();
    lastError_ = 0;
}

} // namespace vl::audio
