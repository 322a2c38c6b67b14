#include "platform/audio/AudioEngine.h"

#include "platform/audio/AudioLog.h"
#include "platform/audio/ControlCodes.h"
#include "platform/reset/ResetRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>

Q_LOGGING_CATEGORY(lcAudio, "velmora.audio")

namespace vl::audio {

namespace {

constexpr int kBlockFrames = kMixRate / 50; // a manual clock renders in 20 ms steps, as a device does

AudioEngine* theEngine = nullptr;

// Long enough for the sound server to answer the closing of a stream.
constexpr auto kSettle = std::chrono::milliseconds(200);
std::atomic<int64_t> lastStreamClosed{std::numeric_limits<int64_t>::min()};

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const vl::reset::Registration kReset("AudioEngine", vl::reset::Stage::Services, [] {
    if (theEngine) {
        theEngine->closeAll();
        theEngine->setSinkFactory({});
        // A new run hears nothing of the last one.
        QCoreApplication::removePostedEvents(theEngine);
    }
});

} // namespace

SinkFactory deviceSinks()
{
    return {[](int) { return std::make_unique<DeviceSink>(); }, [] { return DeviceSink::deviceNames(); }};
}

SinkFactory nullSinks()
{
    return {[](int) { return std::make_unique<NullSink>(); },
            [] { return QStringList{QStringLiteral("Sortie muette")}; }};
}

SinkFactory fileSinks(const QString& folder)
{
    return {[folder](int output) { return std::make_unique<FileSink>(folder, output); },
            [folder] {
                return QStringList{QStringLiteral("Fichiers %1").arg(QDir::toNativeSeparators(folder))};
            }};
}

SinkFactory sinksFromEnvironment()
{
    const QString choice = qEnvironmentVariable("VELMORA_AUDIO_SINK");
    if (choice == u"null")
        return nullSinks();
    if (choice.startsWith(u"file:") && choice.size() > 5)
        return fileSinks(choice.mid(5));
    return deviceSinks();
}

AudioEngine::AudioEngine(QObject* parent) : QObject(parent), factory_(sinksFromEnvironment())
{
    qRegisterMetaType<vl::audio::PlayerEvent>();
    for (auto& o : outputs_)
        o = std::make_unique<Output>();
}

AudioEngine::~AudioEngine()
{
    closeAll();
}

void AudioEngine::setSinkFactory(SinkFactory factory)
{
    factory_ = factory.make ? std::move(factory) : sinksFromEnvironment();
}

QStringList AudioEngine::outputDevices() const
{
    return factory_.deviceNames ? factory_.deviceNames() : QStringList{};
}

bool AudioEngine::valid(int output, int player) const
{
    return output >= 0 && output < kOutputs && player >= 0 && player < kPlayers &&
           outputs_[static_cast<size_t>(output)]->open;
}

int32_t AudioEngine::openOutput(int output, int device, int bufferMs)
{
    if (output < 0 || output >= kOutputs)
        return code::InvalidPlayer;
    closeOutput(output);
    Output& o = *outputs_[static_cast<size_t>(output)];
    std::unique_ptr<Sink> s = factory_.make(output);
    Sink* raw = s.get();
    {
        std::lock_guard lock(o.mutex);
        o.sink = std::move(s);
        o.rendered = 0;
        o.pending.clear();
    }
    // A device starts pulling at once, from its own thread: no lock may be held here.
    const int32_t result = raw->open(
        device, bufferMs, [this, output](int16_t* out, int frames) { render(output, out, frames); });
    std::lock_guard lock(o.mutex);
    if (result != code::Ok) {
        o.sink.reset();
        return result;
    }
    o.open = true;
    return code::Ok;
}

void AudioEngine::releaseDecoders(Output& o)
{
    std::vector<std::unique_ptr<Decoder>> gone;
    {
        std::lock_guard lock(o.mutex);
        for (Player& p : o.players) {
            p.clearTriggers();
            gone.push_back(p.unload());
        }
    }
}

void AudioEngine::closeOutput(int output)
{
    if (output < 0 || output >= kOutputs)
        return;
    Output& o = *outputs_[static_cast<size_t>(output)];
    Sink* s = nullptr;
    {
        std::lock_guard lock(o.mutex);
        o.open = false;
        s = o.sink.get();
    }
    // The device's thread may be waiting for the lock to render: close it unlocked.
    if (s)
        s->close();
    releaseDecoders(o);
    std::lock_guard lock(o.mutex);
    o.sink.reset();
    o.pending.clear();
}

void AudioEngine::closeAll()
{
    for (int i = 0; i < kOutputs; ++i)
        closeOutput(i);
}

bool AudioEngine::isOpen(int output) const
{
    return output >= 0 && output < kOutputs && outputs_[static_cast<size_t>(output)]->open;
}

int AudioEngine::grantedBufferMs(int output) const
{
    Sink* s = sink(output);
    return s ? s->grantedBufferMs() : 0;
}

Sink* AudioEngine::sink(int output) const
{
    if (output < 0 || output >= kOutputs)
        return nullptr;
    const Output& o = *outputs_[static_cast<size_t>(output)];
    std::lock_guard lock(o.mutex);
    return o.sink.get();
}

void AudioEngine::post(const PlayerEvent& e)
{
    QMetaObject::invokeMethod(
        this, [this, e] { emit playerEvent(e); }, Qt::QueuedConnection);
}

void AudioEngine::announce(Output& o, int output, int player, PlayerEventKind kind)
{
    const PlayerEvent e{output, player, kind, 0, 0, o.rendered};
    if (o.sink)
        o.sink->logEvent(e.frame, describe(e));
    post(e);
}

int32_t AudioEngine::load(int output, int player, const QString& hostPath)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    // The file is opened unlocked: the output keeps playing meanwhile.
    OpenedSound opened = openSound(hostPath);
    if (opened.code != code::Ok)
        return opened.code;
    Output& o = *outputs_[static_cast<size_t>(output)];
    std::unique_ptr<Decoder> previous;
    {
        std::lock_guard lock(o.mutex);
        if (!o.open)
            return code::InvalidPlayer;
        previous = o.players[static_cast<size_t>(player)].load(std::move(opened.decoder));
        announce(o, output, player, PlayerEventKind::SoundLoaded);
    }
    return code::Ok;
}

int32_t AudioEngine::close(int output, int player)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    Output& o = *outputs_[static_cast<size_t>(output)];
    std::unique_ptr<Decoder> gone;
    std::lock_guard lock(o.mutex);
    Player& p = o.players[static_cast<size_t>(player)];
    if (!p.loaded())
        return code::NoSoundLoaded;
    gone = p.unload();
    announce(o, output, player, PlayerEventKind::SoundClosed);
    return code::Ok;
}

namespace {
template <class F> int32_t onPlayer(std::mutex& m, F&& f)
{
    std::lock_guard lock(m);
    return f();
}
} // namespace

int32_t AudioEngine::play(int output, int player)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    Output& o = *outputs_[static_cast<size_t>(output)];
    return onPlayer(o.mutex, [&] {
        const int32_t r = o.players[static_cast<size_t>(player)].play();
        if (r == code::Ok)
            announce(o, output, player, PlayerEventKind::SoundPlaying);
        return r;
    });
}

int32_t AudioEngine::playRange(int output, int player, int64_t startMs, int64_t endMs)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    Output& o = *outputs_[static_cast<size_t>(output)];
    return onPlayer(o.mutex, [&] {
        const int32_t r = o.players[static_cast<size_t>(player)].playRange(startMs, endMs);
        if (r == code::Ok)
            announce(o, output, player, PlayerEventKind::SoundPlaying);
        return r;
    });
}

int32_t AudioEngine::pause(int output, int player)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    Output& o = *outputs_[static_cast<size_t>(output)];
    return onPlayer(o.mutex, [&] {
        Player& p = o.players[static_cast<size_t>(player)];
        const bool playing = p.state() == Player::State::Playing;
        const int32_t r = p.pause();
        if (r == code::Ok && playing)
            announce(o, output, player, PlayerEventKind::SoundPaused);
        return r;
    });
}

int32_t AudioEngine::resume(int output, int player)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    Output& o = *outputs_[static_cast<size_t>(output)];
    return onPlayer(o.mutex, [&] {
        Player& p = o.players[static_cast<size_t>(player)];
        const bool paused = p.state() == Player::State::Paused;
        const int32_t r = p.resume();
        if (r == code::Ok && paused)
            announce(o, output, player, PlayerEventKind::SoundPlaying);
        return r;
    });
}

int32_t AudioEngine::stop(int output, int player)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    Output& o = *outputs_[static_cast<size_t>(output)];
    return onPlayer(o.mutex, [&] {
        bool atOnce = true;
        const int32_t r = o.players[static_cast<size_t>(player)].stop(atOnce);
        if (r == code::Ok && atOnce)
            announce(o, output, player, PlayerEventKind::SoundStopped);
        return r;
    });
}

int32_t AudioEngine::seek(int output, int player, int64_t ms)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    Output& o = *outputs_[static_cast<size_t>(output)];
    return onPlayer(o.mutex, [&] { return o.players[static_cast<size_t>(player)].seek(ms); });
}

int32_t AudioEngine::setVolume(int output, int player, double volume)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    Output& o = *outputs_[static_cast<size_t>(output)];
    return onPlayer(o.mutex, [&] {
        o.players[static_cast<size_t>(player)].setVolume(volume);
        return code::Ok;
    });
}

int32_t AudioEngine::setFadeIn(int output, int player, int ms)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    Output& o = *outputs_[static_cast<size_t>(output)];
    return onPlayer(o.mutex, [&] {
        o.players[static_cast<size_t>(player)].setFadeIn(ms);
        return code::Ok;
    });
}

int32_t AudioEngine::setFadeOut(int output, int player, int ms)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    Output& o = *outputs_[static_cast<size_t>(output)];
    return onPlayer(o.mutex, [&] {
        o.players[static_cast<size_t>(player)].setFadeOut(ms);
        return code::Ok;
    });
}

int32_t AudioEngine::setTempo(int output, int player, double percent)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    Output& o = *outputs_[static_cast<size_t>(output)];
    return onPlayer(o.mutex, [&] { return o.players[static_cast<size_t>(player)].setTempo(percent); });
}

int32_t AudioEngine::addTrigger(int output, int player, int kind, int64_t ms)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    Output& o = *outputs_[static_cast<size_t>(output)];
    return onPlayer(o.mutex, [&] {
        Player& p = o.players[static_cast<size_t>(player)];
        return p.loaded() ? p.addTrigger(kind, ms) : code::NoSoundLoaded;
    });
}

int32_t AudioEngine::removeTrigger(int output, int player, int kind)
{
    if (!valid(output, player))
        return code::InvalidPlayer;
    Output& o = *outputs_[static_cast<size_t>(output)];
    return onPlayer(o.mutex, [&] { return o.players[static_cast<size_t>(player)].removeTrigger(kind); });
}

PlayerInfo AudioEngine::info(int output, int player) const
{
    PlayerInfo i;
    if (!valid(output, player))
        return i;
    const Output& o = *outputs_[static_cast<size_t>(output)];
    std::lock_guard lock(o.mutex);
    const Player& p = o.players[static_cast<size_t>(player)];
    if (!p.loaded())
        return i;
    i.loaded = true;
    i.status = p.status();
    i.positionMs = p.positionMs(o.sink ? o.sink->queuedFrames() : 0);
    i.durationMs = p.durationMs();
    const Decoder* d = p.decoder();
    i.kind = d->kind();
    i.sampleRate = d->sampleRate();
    i.channels = d->channels();
    i.bitsPerSample = d->bitsPerSample();
    return i;
}

void AudioEngine::render(int output, int16_t* out, int frames)
{
    Output& o = *outputs_[static_cast<size_t>(output)];
    std::lock_guard lock(o.mutex);
    o.mix.assign(static_cast<size_t>(frames) * kMixChannels, 0.0f);
    o.fresh.clear();
    for (int p = 0; p < kPlayers; ++p)
        o.players[static_cast<size_t>(p)].render(o.mix.data(), frames, o.rendered, output, p, o.fresh);
    for (size_t i = 0; i < o.mix.size(); ++i) {
        // Clamped first, so that the rounding never meets a value out of range.
        const float v = std::clamp(o.mix[i] * 32768.0f, -32768.0f, 32767.0f);
        out[i] = static_cast<int16_t>(std::lrintf(v));
    }
    o.rendered += frames;
    if (!o.fresh.empty()) {
        std::stable_sort(o.fresh.begin(), o.fresh.end(),
                         [](const PlayerEvent& a, const PlayerEvent& b) { return a.frame < b.frame; });
        for (const PlayerEvent& e : o.fresh) {
            if (o.sink)
                o.sink->logEvent(e.frame, describe(e));
            o.pending.push_back(e);
        }
    }
    if (o.pending.empty())
        return;
    const int64_t heard = o.rendered - (o.sink ? o.sink->queuedFrames() : 0);
    auto due = std::stable_partition(o.pending.begin(), o.pending.end(),
                                     [heard](const PlayerEvent& e) { return e.frame <= heard; });
    for (auto it = o.pending.begin(); it != due; ++it)
        post(*it);
    o.pending.erase(o.pending.begin(), due);
}

int64_t AudioEngine::advance(int output, int64_t ms)
{
    if (output < 0 || output >= kOutputs || ms <= 0)
        return 0;
    Output& o = *outputs_[static_cast<size_t>(output)];
    Sink* s = sink(output);
    if (!o.open || !s || !s->manualClock())
        return 0;
    const int64_t total = ms * kMixRate / 1000;
    std::vector<int16_t> pcm(static_cast<size_t>(kBlockFrames) * kMixChannels);
    for (int64_t done = 0; done < total;) {
        const int n = static_cast<int>(std::min<int64_t>(kBlockFrames, total - done));
        render(output, pcm.data(), n);
        s->write(pcm.data(), n);
        done += n;
    }
    return total;
}

int64_t AudioEngine::renderedFrames(int output) const
{
    if (output < 0 || output >= kOutputs)
        return 0;
    const Output& o = *outputs_[static_cast<size_t>(output)];
    std::lock_guard lock(o.mutex);
    return o.rendered;
}

void deviceStreamOpened()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Runs before the engine's own closing (routines run last added, first run).
        qAddPostRoutine([] {
            if (theEngine)
                theEngine->closeAll();
            const int64_t since = nowMs() - lastStreamClosed.load();
            if (since >= 0 && since < kSettle.count())
                std::this_thread::sleep_for(std::chrono::milliseconds(kSettle.count() - since));
        });
    });
}

void deviceStreamClosed()
{
    lastStreamClosed = nowMs();
}

AudioEngine& engine()
{
    if (!theEngine) {
        theEngine = new AudioEngine;
        // Device threads stop before the application object goes.
        qAddPostRoutine([] {
            if (theEngine)
                theEngine->closeAll();
        });
    }
    return *theEngine;
}

} // namespace vl::audio
