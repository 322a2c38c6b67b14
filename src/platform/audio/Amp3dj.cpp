#include "platform/audio/Amp3dj.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/ControlCodes.h"
#include "platform/error/VbError.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"

#include <QDir>
#include <SoundTouch.h>
#include <cmath>
#include <mpg123.h>

namespace vl::audio {

namespace {

double installedVersion = Amp3dj::kVersion;

const vl::reset::Registration kReset("Amp3dj", vl::reset::Stage::Values,
                                     [] { installedVersion = Amp3dj::kVersion; });

constexpr int32_t kObjectDoesNotSupport = 438;
constexpr int32_t kWrongArgumentCount = 450;

int32_t wholeMs(double ms)
{
    return static_cast<int32_t>(std::llround(ms));
}

} // namespace

QString hostPathOf(const QString& file)
{
    const QString trimmed = file.trimmed();
    if (trimmed.isEmpty())
        return {};
    const bool systemPath = (trimmed.size() >= 2 && trimmed[1] == u':') || trimmed.startsWith(u"\\\\");
    if (systemPath) {
        if (const auto host = vl::paths::tryToHost(trimmed))
            return *host;
        return {};
    }
    return QDir::isAbsolutePath(trimmed) ? trimmed : QString();
}

Amp3dj::Amp3dj(int index, QObject* parent) : QObject(parent), index_(index)
{
    connect(&engine(), &AudioEngine::playerEvent, this, [this](const PlayerEvent& e) {
        if (e.output != index_)
            return;
        const auto i = static_cast<int16_t>(index_);
        const auto p = static_cast<int16_t>(e.player);
        switch (e.kind) {
        case PlayerEventKind::SoundLoaded:
            emit SoundLoaded(i, p, 0);
            break;
        case PlayerEventKind::SoundPlaying:
            emit SoundPlaying(i, p);
            break;
        case PlayerEventKind::SoundPaused:
            emit SoundPaused(i, p);
            break;
        case PlayerEventKind::SoundStopped:
            emit SoundStopped(i, p);
            break;
        case PlayerEventKind::SoundDone:
            emit SoundDone(i, p);
            break;
        case PlayerEventKind::SoundClosed:
            emit SoundClosed(i, p);
            break;
        case PlayerEventKind::VuMeter:
            emit VUMeterValueChange(i, p, static_cast<int16_t>(e.a), static_cast<int16_t>(e.b));
            break;
        case PlayerEventKind::TriggerReached:
            emit TriggerReached(i, p, e.a);
            break;
        }
    });
}

Amp3dj::~Amp3dj()
{
    if (started_)
        engine().closeOutput(index_);
}

double Amp3dj::InstalledVersion()
{
    return installedVersion;
}

void Amp3dj::setInstalledVersion(double version)
{
    installedVersion = version;
}

int32_t Amp3dj::answer(int32_t code)
{
    if (code < 0)
        lastError_ = code;
    return code;
}

void Amp3dj::requireVersion(double since, const char* method) const
{
    // The version is major + minor / 100: compare on whole hundredths.
    if (std::lround(installedVersion * 100) < std::lround(since * 100))
        throw VbError(
            kObjectDoesNotSupport,
            QStringLiteral("Object doesn't support this property or method (%1)").arg(QLatin1String(method)));
}

bool Amp3dj::playerValid(int16_t Player) const
{
    return started_ && Player >= 0 && Player < nbPlayers_;
}

int32_t Amp3dj::openOn(int16_t Device)
{
    const int32_t r = engine().openOutput(index_, Device, static_cast<int>(std::lround(bufferMs_)));
    device_ = r == code::Ok ? Device : int16_t{-1};
    return r;
}

int32_t Amp3dj::InitDJSystem(int16_t NbPlayers, int64_t HWnd, const std::array<int16_t, 4>& Devices)
{
    if (NbPlayers < 1 || NbPlayers > AudioEngine::kPlayers || Devices[0] < 0)
        return answer(code::OutOfRange);
    hwnd_ = HWnd;
    devices_ = Devices;
    const int32_t r = openOn(Devices[0]);
    if (r != code::Ok) {
        started_ = false;
        nbPlayers_ = 0;
        return answer(r);
    }
    started_ = true;
    nbPlayers_ = NbPlayers;
    return NbPlayers;
}

void Amp3dj::ReleaseDJSystem()
{
    // Every sound is closed with the system that carried it.
    engine().closeOutput(index_);
    started_ = false;
    device_ = -1;
}

void Amp3dj::ResetDJSystem(int16_t NbPlayers, int64_t HWnd, const std::array<int16_t, 4>& Devices)
{
    ++restarts_;
    engine().closeOutput(index_);
    started_ = false;
    device_ = -1;
    nbPlayers_ = NbPlayers;
    hwnd_ = HWnd;
    devices_ = Devices;
}

void Amp3dj::Invoke(int Disp, const std::array<int64_t, 6>* Arguments)
{
    switch (Disp) {
    case kDispReleaseDJSystem:
        if (Arguments)
            throw VbError(kWrongArgumentCount, QStringLiteral("Wrong number of arguments"));
        ReleaseDJSystem();
        return;
    case kDispResetDJSystem: {
        if (!Arguments)
            throw VbError(kWrongArgumentCount, QStringLiteral("Wrong number of arguments"));
        const auto& a = *Arguments;
        std::array<int16_t, 4> devices{};
        for (size_t i = 0; i < devices.size(); ++i)
            devices[i] = static_cast<int16_t>(a[i + 2]);
        ResetDJSystem(static_cast<int16_t>(a[0]), a[1], devices);
        return;
    }
    default:
        throw VbError(kObjectDoesNotSupport,
                      QStringLiteral("Object doesn't support this property or method"));
    }
}

int16_t Amp3dj::OutputDeviceCount()
{
    return static_cast<int16_t>(engine().outputDevices().size());
}

QString Amp3dj::OutputDeviceName(int16_t Device)
{
    const QStringList names = engine().outputDevices();
    return Device >= 0 && Device < names.size() ? names[Device] : QString();
}

QString Amp3dj::ControlVersion() const
{
    return QString::number(installedVersion, 'f', 2);
}

QString Amp3dj::EngineVersion() const
{
    return QStringLiteral("libmpg123 API %1, SoundTouch %2, Qt Multimedia %3")
        .arg(MPG123_API_VERSION)
        .arg(QLatin1String(soundtouch::SoundTouch::getVersionString()))
        .arg(QLatin1String(qVersion()));
}

int32_t Amp3dj::SetPlayerOutputDevice(int16_t Player, int32_t Device)
{
    requireVersion(5, "SetPlayerOutputDevice");
    return bindDevice(Player, Device);
}

int32_t Amp3dj::SetPlayerOutputDeviceLegacy(int16_t Player, int16_t Device)
{
    return bindDevice(Player, Device);
}

int32_t Amp3dj::bindDevice(int16_t Player, int32_t Device)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    if (Device < 0 || Device > INT16_MAX)
        return answer(code::NoValidDriver);
    devices_[static_cast<size_t>(Player)] = static_cast<int16_t>(Device);
    if (Device == device_)
        return code::Ok;
    const int32_t r = openOn(static_cast<int16_t>(Device));
    if (r != code::Ok)
        started_ = false;
    return answer(r);
}

void Amp3dj::setBufferLength(double Ms)
{
    if (!(Ms > 0))
        return;
    const bool changed = std::lround(Ms) != std::lround(bufferMs_);
    bufferMs_ = Ms;
    if (!changed || !started_ || device_ < 0)
        return;
    for (int16_t p = 0; p < AudioEngine::kPlayers; ++p)
        if (engine().info(index_, p).loaded)
            return;
    if (openOn(device_) != code::Ok) {
        started_ = false;
        lastError_ = code::NoValidDriver;
    }
}

void Amp3dj::SetDJOption(int32_t) {}

int32_t Amp3dj::VuMeterCalls::Create(int16_t Player, int64_t)
{
    return owner_.answer(owner_.playerValid(Player) ? code::Ok : code::InvalidPlayer);
}

int32_t Amp3dj::VuMeterCalls::Show(int16_t Player, int32_t)
{
    return owner_.answer(owner_.playerValid(Player) ? code::Ok : code::InvalidPlayer);
}

int32_t Amp3dj::LoadSoundFast(int16_t Player, const QString& File)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    const QString host = hostPathOf(File);
    if (host.isEmpty())
        return answer(code::FileNotFound);
    return answer(engine().load(index_, Player, host));
}

int32_t Amp3dj::LoadSound(int16_t Player, const QString& File)
{
    // The players never decode ahead: both forms open the file the same way.
    return LoadSoundFast(Player, File);
}

int32_t Amp3dj::SeekSound(int16_t Player, int32_t PositionMs)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    return answer(engine().seek(index_, Player, PositionMs));
}

int32_t Amp3dj::setVolume(int16_t Player, float Volume)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    return answer(engine().setVolume(index_, Player, Volume));
}

int32_t Amp3dj::StreamVolumeLevelSet(int16_t Player, float Volume, int32_t)
{
    requireVersion(7, "StreamVolumeLevelSet");
    return setVolume(Player, Volume);
}

int32_t Amp3dj::StreamVolumeSet(int16_t Player, float Volume, int32_t)
{
    requireVersion(5, "StreamVolumeSet");
    return setVolume(Player, Volume);
}

int32_t Amp3dj::SetPlayerVolumeEx(int16_t Player, float Volume, int32_t)
{
    return setVolume(Player, Volume);
}

int32_t Amp3dj::StreamVolumeSmoothingSet(int16_t Player, int32_t, int32_t LengthMs, int32_t, int32_t Which)
{
    requireVersion(7, "StreamVolumeSmoothingSet");
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    if (LengthMs < 0 || (Which != 1 && Which != 2))
        return answer(code::OutOfRange);
    return answer(Which == 1 ? engine().setFadeIn(index_, Player, LengthMs)
                             : engine().setFadeOut(index_, Player, LengthMs));
}

int32_t Amp3dj::SetSmoothingTimeLength(int16_t Player, int32_t FadeInMs, int32_t FadeOutMs)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    if (FadeInMs < 0 || FadeOutMs < 0)
        return answer(code::OutOfRange);
    engine().setFadeIn(index_, Player, FadeInMs);
    return answer(engine().setFadeOut(index_, Player, FadeOutMs));
}

int32_t Amp3dj::PlaySound(int16_t Player)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    return answer(engine().play(index_, Player));
}

int32_t Amp3dj::PlaySoundRange(int16_t Player, int32_t StartMs, int32_t EndMs)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    return answer(engine().playRange(index_, Player, StartMs, EndMs));
}

int32_t Amp3dj::PauseSound(int16_t Player)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    return answer(engine().pause(index_, Player));
}

int32_t Amp3dj::ResumeSound(int16_t Player)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    return answer(engine().resume(index_, Player));
}

int32_t Amp3dj::SetTempoPerc(int16_t Player, float Percent)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    return answer(engine().setTempo(index_, Player, Percent));
}

int32_t Amp3dj::StopSound(int16_t Player)
{
    if (!started_)
        return answer(code::NothingToStop);
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    return answer(engine().stop(index_, Player));
}

int32_t Amp3dj::CloseSound(int16_t Player)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    return answer(engine().close(index_, Player));
}

int32_t Amp3dj::ofSound(int16_t Player, const std::function<int32_t(const PlayerInfo&)>& value)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    const PlayerInfo i = engine().info(index_, Player);
    return i.loaded ? value(i) : answer(code::NoSoundLoaded);
}

int32_t Amp3dj::ofSoundEx(int16_t Player, int32_t Unit, double& out,
                          const std::function<double(const PlayerInfo&)>& value)
{
    if (playerValid(Player) && Unit != 0)
        return answer(code::OutOfRange);
    return ofSound(Player, [&](const PlayerInfo& i) {
        out = value(i);
        return code::Ok;
    });
}

int32_t Amp3dj::GetPlayerStatus(int16_t Player)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    return engine().info(index_, Player).status;
}

int32_t Amp3dj::GetPlayerPosition(int16_t Player)
{
    return ofSound(Player, [](const PlayerInfo& i) { return wholeMs(i.positionMs); });
}

int32_t Amp3dj::GetPlayerPositionEx(int16_t Player, double& PositionMs, int32_t Unit)
{
    requireVersion(7, "GetPlayerPositionEx");
    return ofSoundEx(Player, Unit, PositionMs, [](const PlayerInfo& i) { return i.positionMs; });
}

int32_t Amp3dj::GetSoundDuration(int16_t Player)
{
    return ofSound(Player, [](const PlayerInfo& i) { return wholeMs(i.durationMs); });
}

int32_t Amp3dj::GetSoundDurationEx(int16_t Player, double& DurationMs, int32_t Unit)
{
    requireVersion(7, "GetSoundDurationEx");
    return ofSoundEx(Player, Unit, DurationMs, [](const PlayerInfo& i) { return i.durationMs; });
}

int32_t Amp3dj::GetSoundFileDuration(const QString& File)
{
    requireVersion(4, "GetSoundFileDuration");
    const QString host = hostPathOf(File);
    if (host.isEmpty())
        return answer(code::FileNotFound);
    const OpenedSound s = openSound(host);
    if (s.code != code::Ok)
        return answer(s.code);
    return wholeMs(static_cast<double>(s.decoder->frames()) * 1000.0 / s.decoder->sampleRate());
}

int32_t Amp3dj::GetSoundFormat(int16_t Player)
{
    return ofSound(Player, [](const PlayerInfo& i) { return static_cast<int32_t>(i.kind); });
}

int32_t Amp3dj::GetSoundSampleRate(int16_t Player)
{
    return ofSound(Player, [](const PlayerInfo& i) { return i.sampleRate; });
}

int32_t Amp3dj::GetSoundChannels(int16_t Player)
{
    return ofSound(Player, [](const PlayerInfo& i) { return i.channels; });
}

int32_t Amp3dj::GetSoundBitsPerSample(int16_t Player)
{
    return ofSound(Player, [](const PlayerInfo& i) { return i.bitsPerSample; });
}

int32_t Amp3dj::addTrigger(int16_t Player, int32_t Kind, int32_t PositionMs)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    return answer(engine().addTrigger(index_, Player, Kind, PositionMs));
}

int32_t Amp3dj::removeTrigger(int16_t Player, int32_t Kind)
{
    if (!playerValid(Player))
        return answer(code::InvalidPlayer);
    return answer(engine().removeTrigger(index_, Player, Kind));
}

int32_t Amp3dj::AddTrigger(int16_t Player, int32_t Kind, int32_t PositionMs)
{
    requireVersion(4, "AddTrigger");
    return addTrigger(Player, Kind, PositionMs);
}

int32_t Amp3dj::AddTriggerLegacy(int16_t Player, int16_t Kind, int32_t PositionMs)
{
    return addTrigger(Player, Kind, PositionMs);
}

int32_t Amp3dj::RemoveTrigger(int16_t Player, int32_t Kind)
{
    requireVersion(4, "RemoveTrigger");
    return removeTrigger(Player, Kind);
}

int32_t Amp3dj::RemoveTriggerLegacy(int16_t Player, int16_t Kind)
{
    return removeTrigger(Player, Kind);
}

bool Amp3dj::SonCharge(int16_t Player) const
{
    return playerValid(Player) && engine().info(index_, Player).loaded;
}

bool Amp3dj::EnLecture(int16_t Player) const
{
    return playerValid(Player) && engine().info(index_, Player).status == 1;
}

void Amp3dj::reset()
{
    engine().closeOutput(index_);
    started_ = false;
    nbPlayers_ = 0;
    hwnd_ = 0;
    devices_ = {};
    device_ = -1;
    restarts_ = 0;
    lastError_ = 0;
    bufferMs_ = 500;
}

} // namespace vl::audio
