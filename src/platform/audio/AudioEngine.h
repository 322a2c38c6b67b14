#pragma once
#include "platform/audio/Player.h"
#include "platform/audio/Sink.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The sound engine behind the player controls: outputs 0 to 4, four players on each, the
// players of an output mixed in floating point and handed to that output's one sink.
// Files are host paths here. Every command answers the control's code (0 on success,
// a negative code otherwise). Events come out of playerEvent on the thread the engine
// lives on (the user-interface thread), whatever thread rendered them; they are let out
// when their sample is heard, so a sound's end or a trigger is not announced a device
// buffer early.
namespace vl::audio {

// How an output gets its sink, and which device numbers it offers.
struct SinkFactory {
    std::function<std::unique_ptr<Sink>(int output)> make;
    std::function<QStringList()> deviceNames;
};

SinkFactory deviceSinks();
SinkFactory nullSinks();
SinkFactory fileSinks(const QString& folder);
// VELMORA_AUDIO_SINK=null or =file:<folder> chooses those; otherwise the sound device.
SinkFactory sinksFromEnvironment();

struct PlayerInfo {
    bool loaded = false;
    int status = 0; // 0 stopped, 1 playing, 2 paused
    double positionMs = 0;
    double durationMs = 0;
    SoundKind kind = SoundKind::PcmWave;
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
};

class AudioEngine : public QObject {
    Q_OBJECT
public:
    static constexpr int kOutputs = 5;
    static constexpr int kPlayers = 4;

    explicit AudioEngine(QObject* parent = nullptr);
    ~AudioEngine() override;

    // Sinks for outputs opened from now on; an empty factory goes back to the environment's.
    void setSinkFactory(SinkFactory factory);
    QStringList outputDevices() const;

    // Opens an output on a device, closing what it held; 0 or the "no valid driver" code.
    int32_t openOutput(int output, int device, int bufferMs);
    // Stops the output's sink; every sound of its players is closed with it.
    void closeOutput(int output);
    void closeAll();
    bool isOpen(int output) const;
    int grantedBufferMs(int output) const;
    Sink* sink(int output) const;

    int32_t load(int output, int player, const QString& hostPath);
    int32_t close(int output, int player);
    int32_t play(int output, int player);
    int32_t playRange(int output, int player, int64_t startMs, int64_t endMs);
    int32_t pause(int output, int player);
    int32_t resume(int output, int player);
    int32_t stop(int output, int player);
    int32_t seek(int output, int player, int64_t ms);
    int32_t setVolume(int output, int player, double volume);
    int32_t setFadeIn(int output, int player, int ms);
    int32_t setFadeOut(int output, int player, int ms);
    int32_t setTempo(int output, int player, double percent);
    int32_t addTrigger(int output, int player, int kind, int64_t ms);
    int32_t removeTrigger(int output, int player, int kind);
    PlayerInfo info(int output, int player) const;

    // Moves a manual sink's clock: renders `ms` of the output's mix into it and lets out
    // the events that fall in that time. Answers the frames rendered (0 for a device).
    int64_t advance(int output, int64_t ms);
    // The output's frames rendered since it opened.
    int64_t renderedFrames(int output) const;

signals:
    void playerEvent(const vl::audio::PlayerEvent& event);

private:
    struct Output {
        mutable std::mutex mutex;
        std::array<Player, kPlayers> players;
        std::unique_ptr<Sink> sink;
        bool open = false;
        int64_t rendered = 0;
        std::vector<PlayerEvent> pending;
        std::vector<PlayerEvent> fresh;
        std::vector<float> mix;
        std::vector<int16_t> pcm;
    };

    bool valid(int output, int player) const;
    void render(int output, int16_t* out, int frames);
    // An event of a command, at the output's present frame.
    void announce(Output& o, int output, int player, PlayerEventKind kind);
    void post(const PlayerEvent& e);
    void releaseDecoders(Output& o);

    SinkFactory factory_;
    std::array<std::unique_ptr<Output>, kOutputs> outputs_;
};

// The engine of the program, created on first use in the user-interface thread.
AudioEngine& engine();

} // namespace vl::audio

Q_DECLARE_METATYPE(vl::audio::PlayerEvent)
