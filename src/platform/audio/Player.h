#pragma once
#include "platform/audio/Decoder.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace soundtouch {
class SoundTouch;
}

namespace vl::audio {

enum class PlayerEventKind {
    SoundLoaded,
    SoundPlaying,
    SoundPaused,
    SoundStopped,
    SoundDone, // played to the end of the sound or of its range
    SoundClosed,
    VuMeter,        // a: left, b: right peak on 0..32767
    TriggerReached, // a: the trigger's kind
};

struct PlayerEvent {
    int output = 0;
    int player = 0;
    PlayerEventKind kind = PlayerEventKind::SoundLoaded;
    int32_t a = 0;
    int32_t b = 0;
    int64_t frame = 0; // the output's frame where it falls
};

// "SoundDone 2", "TriggerReached 1 7", "VuMeter 0 1200 1180": player, event, values.
QString describe(const PlayerEvent& e);

inline constexpr int kTriggerKinds = 9;

// One player of an output: a sound, where it plays from and to, its tempo, gain, fades
// and position triggers. Commands answer the control's codes; render adds the player's
// share of the next frames to the output's mix. The output serialises both.
class Player {
public:
    enum class State { Empty, Stopped, Playing, Paused, Stopping };

    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    State state() const { return state_; }
    bool loaded() const { return state_ != State::Empty; }
    const Decoder* decoder() const { return decoder_.get(); }

    // Takes a new sound, stopped at its start; answers the sound it replaces.
    std::unique_ptr<Decoder> load(std::unique_ptr<Decoder> d);
    std::unique_ptr<Decoder> unload();

    int32_t play();
    int32_t playRange(int64_t startMs, int64_t endMs); // end -1: to the end of the sound
    int32_t pause();
    int32_t resume();
    // Stops, fading out over the fade-out length when it is set; answers whether the
    // player was stopped at once (false: it fades out first).
    int32_t stop(bool& atOnce);
    // Moves to `ms` of played time at the player's tempo (the sound's own time at 0 %).
    int32_t seek(int64_t ms);
    // Volume on the scale where 100 is the sound's own level: gain 10^((v - 100) / 20).
    void setVolume(double volume);
    void setFadeIn(int ms) { fadeInMs_ = ms > 0 ? ms : 0; }
    void setFadeOut(int ms) { fadeOutMs_ = ms > 0 ? ms : 0; }
    int32_t setTempo(double percent);
    int32_t addTrigger(int kind, int64_t ms);
    int32_t removeTrigger(int kind);
    void clearTriggers();

    // 0 stopped, 1 playing, 2 paused.
    int status() const;
    // Source position of what is heard when `queuedFrames` output frames wait in the device.
    double positionMs(int64_t queuedFrames) const;
    double durationMs() const;

    void render(float* mix, int frames, int64_t firstFrame, int output, int index,
                std::vector<PlayerEvent>& events);

private:
    int64_t msToFrame(int64_t ms) const;
    double speed() const { return 1.0 + tempo_ / 100.0; }
    // Source frames per output frame.
    double ratio() const;
    bool needsStretch() const;
    void resync();
    void startPlaying();
    int produceDirect(int frames);
    int produceStretched(int frames);
    void finish(PlayerEventKind why, int64_t frame, int output, int index, std::vector<PlayerEvent>& events);

    State state_ = State::Empty;
    std::unique_ptr<Decoder> decoder_;
    int rate_ = 48000;
    int channels_ = 2;
    int64_t length_ = 0;
    int64_t decoded_ = 0; // next frame the decoder gives
    double position_ = 0; // source frame of the next output frame
    int64_t end_ = 0;     // the play ends before this frame
    bool sourceEnded_ = false;

    double gain_ = 1.0;
    double gainNow_ = 1.0;
    double gainStep_ = 0;
    int fadeInMs_ = 0;
    int fadeOutMs_ = 0;
    int64_t fadeInLength_ = 0, fadeInDone_ = 0;
    int64_t fadeOutLength_ = 0, fadeOutDone_ = 0;
    double fadeOutFrom_ = 1.0;

    double tempo_ = 0;
    std::unique_ptr<soundtouch::SoundTouch> stretch_;
    bool stretching_ = false;
    bool flushed_ = false;

    std::array<int64_t, kTriggerKinds> triggers_{};

    float peakLeft_ = 0, peakRight_ = 0;
    int64_t vuFrames_ = 0;

    std::vector<int16_t> pcm_;
    std::vector<float> samples_;
    std::vector<float> stretchIn_;
};

} // namespace vl::audio
