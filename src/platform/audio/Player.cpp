#include "platform/audio/Player.h"

#include "platform/audio/ControlCodes.h"
#include "platform/audio/Sink.h"

#include <SoundTouch.h>
#include <algorithm>
#include <cmath>

namespace vl::audio {

namespace {
constexpr int64_t kNoTrigger = -1;
constexpr int kVuPeriodFrames = kMixRate / 10;    // a level every 100 ms of sound
constexpr int kVolumeRampFrames = kMixRate / 100; // a volume change glides over 10 ms
constexpr int kReadChunk = 2048;

int16_t vuLevel(float peak)
{
    return static_cast<int16_t>(std::min<long>(32767, std::lround(peak * 32768.0f)));
}
} // namespace

QString describe(const PlayerEvent& e)
{
    static const char* const names[] = {"SoundLoaded", "SoundPlaying", "SoundPaused", "SoundStopped",
                                        "SoundDone",   "SoundClosed",  "VuMeter",     "TriggerReached"};
    QString s = QStringLiteral("%1 %2").arg(QLatin1String(names[static_cast<int>(e.kind)])).arg(e.player);
    if (e.kind == PlayerEventKind::TriggerReached)
        s += QStringLiteral(" %1").arg(e.a);
    else if (e.kind == PlayerEventKind::VuMeter)
        s += QStringLiteral(" %1 %2").arg(e.a).arg(e.b);
    return s;
}

Player::Player()
{
    triggers_.fill(kNoTrigger);
}

Player::~Player() = default;

std::unique_ptr<Decoder> Player::load(std::unique_ptr<Decoder> d)
{
    std::unique_ptr<Decoder> previous = unload();
    decoder_ = std::move(d);
    rate_ = decoder_->sampleRate();
    channels_ = decoder_->channels();
    length_ = decoder_->frames();
    decoded_ = 0;
    position_ = 0;
    end_ = length_;
    sourceEnded_ = false;
    state_ = State::Stopped;
    gainNow_ = gain_;
    gainStep_ = 0;
    stretching_ = false;
    if (stretch_)
        stretch_->clear();
    return previous;
}

std::unique_ptr<Decoder> Player::unload()
{
    state_ = State::Empty;
    length_ = decoded_ = end_ = 0;
    position_ = 0;
    stretching_ = false;
    return std::move(decoder_);
}

int64_t Player::msToFrame(int64_t ms) const
{
    return static_cast<int64_t>(std::llround(static_cast<double>(ms) * rate_ / 1000.0));
}

double Player::ratio() const
{
    return static_cast<double>(rate_) * speed() / kMixRate;
}

bool Player::needsStretch() const
{
    return tempo_ != 0 || rate_ != kMixRate;
}

// The decoder and the stretcher start again from the position heard, as after a seek.
void Player::resync()
{
    const auto at = static_cast<int64_t>(std::llround(position_));
    if (decoder_ && decoder_->seek(std::min(at, length_)))
        decoded_ = std::min(at, length_);
    position_ = static_cast<double>(decoded_);
    sourceEnded_ = false;
    flushed_ = false;
    stretching_ = needsStretch();
    if (!stretching_)
        return;
    if (!stretch_)
        stretch_ = std::make_unique<soundtouch::SoundTouch>();
    stretch_->clear();
    stretch_->setSampleRate(static_cast<unsigned>(rate_));
    stretch_->setChannels(kMixChannels);
    stretch_->setTempo(speed());
    stretch_->setRate(static_cast<double>(rate_) / kMixRate);
}

void Player::startPlaying()
{
    fadeInLength_ = static_cast<int64_t>(fadeInMs_) * kMixRate / 1000;
    fadeInDone_ = 0;
    fadeOutDone_ = 0;
    gainNow_ = gain_;
    gainStep_ = 0;
    vuFrames_ = 0;
    peakLeft_ = peakRight_ = 0;
    resync();
    state_ = State::Playing;
}

int32_t Player::play()
{
    if (state_ == State::Empty)
        return code::NoSoundLoaded;
    if (position_ >= static_cast<double>(length_))
        position_ = 0;
    end_ = length_;
    startPlaying();
    return code::Ok;
}

int32_t Player::playRange(int64_t startMs, int64_t endMs)
{
    if (state_ == State::Empty)
        return code::NoSoundLoaded;
    const int64_t start = msToFrame(startMs);
    if (startMs < 0 || start > length_)
        return code::OutOfRange;
    int64_t end = endMs < 0 ? length_ : msToFrame(endMs);
    if (end <= start || end > length_)
        end = length_;
    position_ = static_cast<double>(start);
    end_ = end;
    startPlaying();
    return code::Ok;
}

int32_t Player::pause()
{
    if (state_ == State::Empty)
        return code::NoSoundLoaded;
    if (state_ == State::Playing)
        state_ = State::Paused;
    return code::Ok;
}

int32_t Player::resume()
{
    if (state_ == State::Empty)
        return code::NoSoundLoaded;
    if (state_ == State::Paused)
        state_ = State::Playing;
    return code::Ok;
}

int32_t Player::stop(bool& atOnce)
{
    atOnce = true;
    if (state_ == State::Empty)
        return code::NothingToStop;
    if (state_ == State::Playing && fadeOutMs_ > 0) {
        double env = 1.0;
        if (fadeInLength_ > 0 && fadeInDone_ < fadeInLength_)
            env = static_cast<double>(fadeInDone_) / static_cast<double>(fadeInLength_);
        fadeOutFrom_ = env;
        fadeOutLength_ = static_cast<int64_t>(fadeOutMs_) * kMixRate / 1000;
        fadeOutDone_ = 0;
        state_ = State::Stopping;
        atOnce = false;
        return code::Ok;
    }
    if (state_ != State::Stopping)
        position_ = 0;
    state_ = State::Stopped;
    return code::Ok;
}

int32_t Player::seek(int64_t ms)
{
    if (state_ == State::Empty)
        return code::NoSoundLoaded;
    // The position is in played time at the tempo in force: the sound's own time is the
    // played time times the speed.
    const int64_t frame = msToFrame(std::llround(static_cast<double>(ms) * speed()));
    if (ms < 0 || frame > length_)
        return code::OutOfRange;
    position_ = static_cast<double>(frame);
    if (state_ == State::Playing || state_ == State::Paused || state_ == State::Stopping)
        resync();
    return code::Ok;
}

void Player::setVolume(double volume)
{
    gain_ = std::pow(10.0, (volume - 100.0) / 20.0);
    if (state_ == State::Playing || state_ == State::Stopping) {
        gainStep_ = (gain_ - gainNow_) / kVolumeRampFrames;
    } else {
        gainNow_ = gain_;
        gainStep_ = 0;
    }
}

int32_t Player::setTempo(double percent)
{
    if (!(percent > -100.0) || percent > 1000.0)
        return code::OutOfRange;
    if (percent == tempo_)
        return code::Ok;
    const bool wasStretching = stretching_;
    tempo_ = percent;
    if (state_ == State::Playing || state_ == State::Paused || state_ == State::Stopping) {
        if (wasStretching && needsStretch())
            stretch_->setTempo(speed()); // glides on without a gap
        else
            resync();
    }
    return code::Ok;
}

int32_t Player::addTrigger(int kind, int64_t ms)
{
    if (kind < 0 || kind >= kTriggerKinds || ms < 0)
        return code::OutOfRange;
    auto& t = triggers_[static_cast<size_t>(kind)];
    if (t != kNoTrigger)
        return code::TriggerExists;
    t = msToFrame(ms);
    return code::Ok;
}

int32_t Player::removeTrigger(int kind)
{
    if (kind < 0 || kind >= kTriggerKinds)
        return code::OutOfRange;
    auto& t = triggers_[static_cast<size_t>(kind)];
    if (t == kNoTrigger)
        return code::TriggerMissing;
    t = kNoTrigger;
    return code::Ok;
}

void Player::clearTriggers()
{
    triggers_.fill(kNoTrigger);
}

int Player::status() const
{
    switch (state_) {
    case State::Playing:
        return 1;
    case State::Paused:
        return 2;
    default:
        return 0;
    }
}

double Player::positionMs(int64_t queuedFrames) const
{
    if (state_ == State::Empty)
        return 0;
    double heard = position_;
    if (state_ == State::Playing || state_ == State::Stopping)
        heard -= static_cast<double>(queuedFrames) * ratio();
    return std::max(0.0, heard) * 1000.0 / rate_;
}

double Player::durationMs() const
{
    return state_ == State::Empty ? 0 : static_cast<double>(length_) * 1000.0 / rate_;
}

// Reads `frames` source frames at the output's rate into samples_ (stereo floats).
int Player::produceDirect(int frames)
{
    const int want = static_cast<int>(std::min<int64_t>(frames, end_ - decoded_));
    if (want <= 0)
        return 0;
    pcm_.resize(static_cast<size_t>(want) * static_cast<size_t>(channels_));
    const int got = static_cast<int>(decoder_->read(pcm_.data(), want));
    float* out = samples_.data();
    constexpr float k = 1.0f / 32768.0f;
    if (channels_ == 2) {
        for (int i = 0; i < got * 2; ++i)
            out[i] = static_cast<float>(pcm_[static_cast<size_t>(i)]) * k;
    } else {
        for (int i = 0; i < got; ++i)
            out[2 * i] = out[2 * i + 1] = static_cast<float>(pcm_[static_cast<size_t>(i)]) * k;
    }
    decoded_ += got;
    if (got < want)
        sourceEnded_ = true;
    position_ = static_cast<double>(decoded_);
    return got;
}

// Feeds the stretcher from the source until `frames` output frames are ready or the
// range is exhausted.
int Player::produceStretched(int frames)
{
    const double r = ratio();
    const double left = (static_cast<double>(end_) - position_) / r;
    const int want = static_cast<int>(std::min<double>(frames, std::max(0.0, std::ceil(left - 1e-9))));
    int produced = 0;
    while (produced < want) {
        const unsigned ready = stretch_->numSamples();
        if (ready > 0) {
            produced += static_cast<int>(stretch_->receiveSamples(
                samples_.data() + static_cast<size_t>(produced) * 2, static_cast<unsigned>(want - produced)));
            continue;
        }
        if (sourceEnded_ || decoded_ >= end_) {
            if (flushed_)
                break;
            stretch_->flush();
            flushed_ = true;
            continue;
        }
        const int n = static_cast<int>(std::min<int64_t>(kReadChunk, end_ - decoded_));
        pcm_.resize(static_cast<size_t>(n) * static_cast<size_t>(channels_));
        const int got = static_cast<int>(decoder_->read(pcm_.data(), n));
        if (got < n)
            sourceEnded_ = true;
        stretchIn_.resize(static_cast<size_t>(got) * 2);
        constexpr float k = 1.0f / 32768.0f;
        for (int i = 0; i < got; ++i) {
            const auto s = static_cast<size_t>(i) * static_cast<size_t>(channels_);
            stretchIn_[2 * static_cast<size_t>(i)] = static_cast<float>(pcm_[s]) * k;
            stretchIn_[2 * static_cast<size_t>(i) + 1] = static_cast<float>(pcm_[s + (channels_ == 2)]) * k;
        }
        decoded_ += got;
        if (got > 0)
            stretch_->putSamples(stretchIn_.data(), static_cast<unsigned>(got));
    }
    position_ = std::min(static_cast<double>(end_), position_ + produced * r);
    return produced;
}

void Player::finish(PlayerEventKind why, int64_t frame, int output, int index,
                    std::vector<PlayerEvent>& events)
{
    state_ = State::Stopped;
    if (why == PlayerEventKind::SoundStopped)
        position_ = 0;
    events.push_back({output, index, why, 0, 0, frame});
    events.push_back({output, index, PlayerEventKind::VuMeter, 0, 0, frame});
    peakLeft_ = peakRight_ = 0;
    vuFrames_ = 0;
}

void Player::render(float* mix, int frames, int64_t firstFrame, int output, int index,
                    std::vector<PlayerEvent>& events)
{
    if (state_ != State::Playing && state_ != State::Stopping)
        return;
    samples_.resize(static_cast<size_t>(frames) * 2);
    const double before = position_;
    const int got = stretching_ ? produceStretched(frames) : produceDirect(frames);
    const bool ended = got < frames;

    // Triggers fire on the output frame that carries their source frame.
    const double r = stretching_ ? ratio() : 1.0;
    for (int kind = 0; kind < kTriggerKinds; ++kind) {
        const int64_t t = triggers_[static_cast<size_t>(kind)];
        if (t == kNoTrigger || static_cast<double>(t) < before || static_cast<double>(t) >= position_)
            continue;
        const auto offset = static_cast<int64_t>((static_cast<double>(t) - before) / r);
        events.push_back({output, index, PlayerEventKind::TriggerReached, kind, 0,
                          firstFrame + std::min<int64_t>(offset, std::max(0, got - 1))});
    }

    int stopAt = -1;
    const float* in = samples_.data();
    const bool steady = state_ == State::Playing && fadeInDone_ >= fadeInLength_ && gainStep_ == 0;
    if (steady) {
        // Most of the time: one gain, no ramp.
        const auto g = static_cast<float>(gainNow_);
        float pl = peakLeft_, pr = peakRight_;
        for (int i = 0; i < got; ++i) {
            const float left = in[2 * i] * g;
            const float right = in[2 * i + 1] * g;
            mix[2 * i] += left;
            mix[2 * i + 1] += right;
            pl = std::max(pl, std::fabs(left));
            pr = std::max(pr, std::fabs(right));
        }
        peakLeft_ = pl;
        peakRight_ = pr;
    }
    for (int i = 0; i < (steady ? 0 : got); ++i) {
        double env = 1.0;
        if (fadeInDone_ < fadeInLength_)
            env = static_cast<double>(fadeInDone_++) / static_cast<double>(fadeInLength_);
        if (state_ == State::Stopping) {
            if (fadeOutDone_ >= fadeOutLength_) {
                stopAt = i;
                break;
            }
            env = fadeOutFrom_ *
                  (1.0 - static_cast<double>(fadeOutDone_++) / static_cast<double>(fadeOutLength_));
        }
        if (gainStep_ != 0) {
            gainNow_ += gainStep_;
            if ((gainStep_ > 0 && gainNow_ >= gain_) || (gainStep_ < 0 && gainNow_ <= gain_)) {
                gainNow_ = gain_;
                gainStep_ = 0;
            }
        }
        const auto g = static_cast<float>(gainNow_ * env);
        const float left = in[2 * i] * g;
        const float right = in[2 * i + 1] * g;
        mix[2 * i] += left;
        mix[2 * i + 1] += right;
        peakLeft_ = std::max(peakLeft_, std::fabs(left));
        peakRight_ = std::max(peakRight_, std::fabs(right));
    }
    if (state_ == State::Stopping && stopAt < 0 && fadeOutDone_ >= fadeOutLength_)
        stopAt = got;
    const int heard = stopAt >= 0 ? stopAt : got;
    vuFrames_ += heard;
    if (vuFrames_ >= kVuPeriodFrames) {
        events.push_back({output, index, PlayerEventKind::VuMeter, vuLevel(peakLeft_), vuLevel(peakRight_),
                          firstFrame + heard});
        vuFrames_ = 0;
        peakLeft_ = peakRight_ = 0;
    }
    if (stopAt >= 0)
        finish(PlayerEventKind::SoundStopped, firstFrame + stopAt, output, index, events);
    else if (ended)
        finish(PlayerEventKind::SoundDone, firstFrame + got, output, index, events);
}

} // namespace vl::audio
