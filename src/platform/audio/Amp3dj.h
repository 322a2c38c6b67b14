#pragma once
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// The DirectX player control as the system calls it: one control per output, four
// players in each, played by the audio engine. Calls answer 0 (or a count, or a value)
// on success and a negative code on failure (platform/audio/ControlCodes.h); LastErrorCode
// gives the last failure's code. Files are the system's paths ("C:\Sons\x.s48"), mapped to
// the host here; a host path is taken as it is.
//
// Several calls exist in two or three forms, and the version of the installed control
// decides which ones exist: the newer forms raise error 438 (the object does not support
// the method) below the version that brought them, as the control's automation interface
// does; the older forms are always there. This control reports version 7.
//
// Events come on the user-interface thread, each with the control's index and the player.
namespace vl::audio {

struct PlayerInfo;

class Amp3dj : public QObject {
    Q_OBJECT
public:
    static constexpr double kVersion = 7.0;
    // Dispatch numbers of the two calls that restart the control's sound system.
    static constexpr int kDispReleaseDJSystem = 130;
    static constexpr int kDispResetDJSystem = 129;

    // The control of output `index`.
    explicit Amp3dj(int index, QObject* parent = nullptr);
    ~Amp3dj() override;

    // The version of the control installed on the workstation, for every control.
    static double InstalledVersion();
    static void setInstalledVersion(double version);

    int Index() const { return index_; }

    // ---- the sound system of the control and its device
    // Starts NbPlayers players (1 to 4) on the device of player 0 (device 0 is the system's
    // default output); answers the number of players, or the "no valid driver" code.
    int32_t InitDJSystem(int16_t NbPlayers, int64_t HWnd, const std::array<int16_t, 4>& Devices);
    void ReleaseDJSystem();
    void ResetDJSystem(int16_t NbPlayers, int64_t HWnd, const std::array<int16_t, 4>& Devices);
    // The late-bound form of the two calls above, as the control's dispatch interface takes
    // them: 130 without argument, 129 with the player count, the window handle and four
    // devices. An unknown number or a wrong argument count raises the automation error 438/450.
    void Invoke(int Disp, const std::array<int64_t, 6>* Arguments = nullptr);
    int32_t LastErrorCode() const { return lastError_; }
    int16_t OutputDeviceCount();
    QString OutputDeviceName(int16_t Device);
    QString ControlVersion() const;
    QString EngineVersion() const;
    // Binds a player to a device; the four players of a control share one device, so a
    // new device moves them all. From version 5.
    int32_t SetPlayerOutputDevice(int16_t Player, int32_t Device);
    int32_t SetPlayerOutputDeviceLegacy(int16_t Player, int16_t Device);
    // The device buffer in ms; a new length takes effect at once while no sound is loaded,
    // otherwise at the next start of the sound system.
    void setBufferLength(double Ms);
    double BufferLength() const { return bufferMs_; }
    void SetDJOption(int32_t Option);

    // The VU meters of the players, drawn by the application from VUMeterValueChange.
    class VuMeterCalls {
    public:
        explicit VuMeterCalls(Amp3dj& owner) : owner_(owner) {}
        int32_t Create(int16_t Player, int64_t HWnd);
        int32_t Show(int16_t Player, int32_t Mode);

    private:
        Amp3dj& owner_;
    };
    VuMeterCalls VuMeter{*this};

    // ---- a player's sound
    int32_t LoadSoundFast(int16_t Player, const QString& File);
    int32_t LoadSound(int16_t Player, const QString& File);
    // A position in played time at the player's tempo; every other position of the control
    // (triggers, ranges, queries, durations) is in the sound's own time.
    int32_t SeekSound(int16_t Player, int32_t PositionMs);
    // Volume where 100 is the sound's own level, 94 half its amplitude.
    int32_t StreamVolumeLevelSet(int16_t Player, float Volume, int32_t Reserved); // from 7
    int32_t StreamVolumeSet(int16_t Player, float Volume, int32_t Reserved);      // from 5
    int32_t SetPlayerVolumeEx(int16_t Player, float Volume, int32_t Reserved);
    // Ramp lengths of the volume: Which 1 is the fade-in of the next play, 2 the fade-out
    // of the next stop (0 ms: the stop cuts at once). From version 7.
    int32_t StreamVolumeSmoothingSet(int16_t Player, int32_t Enabled, int32_t LengthMs, int32_t Shape,
                                     int32_t Which);
    int32_t SetSmoothingTimeLength(int16_t Player, int32_t FadeInMs, int32_t FadeOutMs);
    int32_t PlaySound(int16_t Player);
    // Plays from StartMs to EndMs; an end of -1, or not after the start, plays to the end.
    // A start beyond the sound answers "out of range".
    int32_t PlaySoundRange(int16_t Player, int32_t StartMs, int32_t EndMs);
    int32_t PauseSound(int16_t Player);
    int32_t ResumeSound(int16_t Player);
    // Tempo change in percent, pitch kept; 0 plays the sound untouched.
    int32_t SetTempoPerc(int16_t Player, float Percent);
    // Stops the player (with the fade-out set, if any); "nothing to stop" without a sound.
    int32_t StopSound(int16_t Player);
    // Frees the player's sound and its file; "no sound loaded" when there was none.
    int32_t CloseSound(int16_t Player);

    // ---- what the control tells of a player and its sound
    // 0 stopped, 1 playing, 2 paused.
    int32_t GetPlayerStatus(int16_t Player);
    // Position in the sound, ms: the older form answers it, the newer fills a Double
    // (unit 0: ms; from version 7).
    int32_t GetPlayerPosition(int16_t Player);
    int32_t GetPlayerPositionEx(int16_t Player, double& PositionMs, int32_t Unit);
    int32_t GetSoundDuration(int16_t Player);
    int32_t GetSoundDurationEx(int16_t Player, double& DurationMs, int32_t Unit); // from 7
    // The duration of a file in ms without loading it (a house file: from its size). From 4.
    int32_t GetSoundFileDuration(const QString& File);
    // 1 PCM wave, 2 MPEG.
    int32_t GetSoundFormat(int16_t Player);
    int32_t GetSoundSampleRate(int16_t Player);
    int32_t GetSoundChannels(int16_t Player);
    int32_t GetSoundBitsPerSample(int16_t Player);

    // ---- position triggers: kinds 0 to 8, at a position of the sound in ms
    int32_t AddTrigger(int16_t Player, int32_t Kind, int32_t PositionMs); // from 4
    int32_t AddTriggerLegacy(int16_t Player, int16_t Kind, int32_t PositionMs);
    int32_t RemoveTrigger(int16_t Player, int32_t Kind); // from 4
    int32_t RemoveTriggerLegacy(int16_t Player, int16_t Kind);

    // ---- what the control holds now
    bool SystemeDemarre() const { return started_; }
    int16_t NbPlayers() const { return nbPlayers_; }
    const std::array<int16_t, 4>& Devices() const { return devices_; }
    int64_t HWnd() const { return hwnd_; }
    int NbRedemarrages() const { return restarts_; }
    bool SonCharge(int16_t Player) const;
    bool EnLecture(int16_t Player) const;

    // Back to a control that was never started.
    void reset();

signals:
    void SoundLoaded(int16_t Index, int16_t Player, int32_t Unused);
    void SoundPlaying(int16_t Index, int16_t Player);
    void SoundPaused(int16_t Index, int16_t Player);
    void SoundStopped(int16_t Index, int16_t Player);
    void SoundDone(int16_t Index, int16_t Player);
    void SoundClosed(int16_t Index, int16_t Player);
    void VUMeterValueChange(int16_t Index, int16_t Player, int16_t Left, int16_t Right);
    void TriggerReached(int16_t Index, int16_t Player, int32_t Code);

private:
    bool playerValid(int16_t Player) const;
    int32_t answer(int32_t code);
    void requireVersion(double since, const char* method) const;
    int32_t setVolume(int16_t Player, float Volume);
    int32_t addTrigger(int16_t Player, int32_t Kind, int32_t PositionMs);
    int32_t removeTrigger(int16_t Player, int32_t Kind);
    int32_t openOn(int16_t Device);
    // A value of the player's sound, or the code that tells why there is none.
    int32_t ofSound(int16_t Player, const std::function<int32_t(const PlayerInfo&)>& value);
    int32_t ofSoundEx(int16_t Player, int32_t Unit, double& out,
                      const std::function<double(const PlayerInfo&)>& value);
    int32_t bindDevice(int16_t Player, int32_t Device);

    int index_;
    bool started_ = false;
    int16_t nbPlayers_ = 0;
    int64_t hwnd_ = 0;
    std::array<int16_t, 4> devices_{};
    int16_t device_ = -1; // the device the output is open on
    int restarts_ = 0;
    int32_t lastError_ = 0;
    double bufferMs_ = 500;
};

// A path of the system ("C:\...", "\\server\share\...") on the host, or a host path as it is;
// empty when it is neither.
QString hostPathOf(const QString& file);

} // namespace vl::audio
