#pragma once
#include "platform/audio/ActiveSoundRecorder.h"
#include "sound/directx/Lib_DirectX_Liberation.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The DirectX sound engine: the recording input and its formats, the error texts of the
// player and recorder controls, and the outputs' set-up, level and playback.
namespace vl::sound {

// The values of a new run, as start-up finds them.
struct LibDirectXState {
    // The recording formats of the input are known.
    bool PbBFormatsEntreeOK = false;
    // Version of the recorder control (major + minor / 100); 0 until it is set up.
    float PbSngVersionRecorder = 0;
};
extern LibDirectXState libDirectXState;

inline bool& PbBFormatsEntreeOK = libDirectXState.PbBFormatsEntreeOK;
inline bool& PbBFormatsInOk = libDirectXState.PbBFormatsEntreeOK;
inline float& PbSngVersionRecorder = libDirectXState.PbSngVersionRecorder;

// The recorder control of input Index (only 0); any other index raises error 340.
vl::audio::ActiveSoundRecorder& ActiveSoundRecorder1(int Index);

// Sets the recorder control of the input up: its version, its start on the main window,
// the capture devices in the settings page's list with the stored one selected.
void InitDirectXIn(int16_t NoEntree);
// Lists the recording formats of the selected capture device in the page's quality list;
// "Enumerating..." while the control is still listing them. PbBFormatsEntreeOK tells
// whether formats were found.
void DirectXUpdateInputFormats(int16_t NoEntree);

void resetLibDirectX();

// ---- Error texts of the player and recorder controls

// The English text of a control's error code; a code without one is written as its number.
QString LibErreurDUVuriri(int32_t Code);
// A control call that answered below 0: its text framed in the trace ("+" for an incident,
// "-" otherwise; code -20 is never an incident and clears the caller's flag), and on request
// a message box titled with the main window's caption, closed before the trace is written.
void AfficherErreurDUVuriri(const int32_t& Resultat, int16_t Indice, int16_t SousIndice,
                            const QString& Methode, const QString& SubAppelant, bool& Incident,
                            bool& Afficher);
// The same for a caller that keeps neither flag, without a message box.
void AfficherErreurDUVuriri(int32_t Resultat, int16_t Indice, int16_t SousIndice, const QString& Methode,
                            const QString& SubAppelant, bool Incident);

// ---- Outputs: set-up, level and playback

// Playback state of the run: the tempo last applied, its speed ratio (0 until one is
// applied) and when each output last logged a tempo change.
struct LibDirectXLectureState {
    float PbPitchActuel = 0;
    float PbRatioVitesse = 0;
    std::array<int64_t, kNbSorties> PbHeureLogPitch{};
};
extern LibDirectXLectureState libDirectXLectureState;
inline float& PbPitchActuel = libDirectXLectureState.PbPitchActuel;
inline float& PbRatioVitesse = libDirectXLectureState.PbRatioVitesse;
inline auto& PbHeureLogPitch = libDirectXLectureState.PbHeureLogPitch;

// Sets up the player control of an output (0 to 3) on the device stored under the section
// Prefixe + the current output's two-digit number: device list, start of the sound system
// (one retry after a pause), players bound to the device, level, buffer and VU meters.
void InitDirectXOut(int16_t NoPipe, const QString& Prefixe);
// The volume of the output's four players: Niveau -9999 for the stored level, else the
// settings page's analog slider. The conversion output is never touched.
void DirectXPipeSetLevelOut(int16_t NoPipe, int16_t Niveau);

// Loads a sound on a player, positioned at FadeInPosition (ms of the sound as heard at the
// tempo in force), at Level dB with its fade lengths; does not start it.
bool DirectXOutLoadSound(int16_t NoPipe, int16_t NoStream, const QString& FichierSon, int32_t FadeInPosition,
                         int32_t FadeInDuration, float Level, int32_t FadeOutDuration);
// Plays the loaded sound whole (0, 0) or over a range; EndPos comes back as played.
bool DirectXOutPlaySound(int16_t NoPipe, int16_t NoStream, int32_t& StartPos, int32_t& EndPos);
bool DirectXOutPause(int16_t NoPipe, int16_t NoStream, bool Pause);
// A tempo change in percent on the output's four players; their triggers are placed again.
bool DirectXOutPitch(int16_t NoPipe, int16_t NoStream, float Pitch, const QString& SubAppelant);

// The duration of a sound file in ms (0: unknown, or the control's negative code), with
// its sample rate when the tools library or the house format's size gave it. The same file,
// unchanged, asked again within a second gets the last answer. ForcerPlayer measures a
// house-format file by the player rather than by its size.
int32_t VerificationDureeSon(const QString& FichierSon, int32_t& Frequence, const bool& ForcerPlayer);

} // namespace vl::sound
