#pragma once
#include <QString>
#include <cstdint>

// The cue-point editor's playback as the playback polling drives it: ranges, steps, the
// listening of the chaining with a neighbouring song, and the working waveform's centre.
namespace vl::sound {

// After the current PCX range, a continuation is pending; the steps are being played, and
// the index of the next one in the background form's ListeSteps(2).
extern bool PbBSuitePCX;
extern bool PbBModeSteps;
extern int16_t PbINoStep;
// Chaining stage 1: the previous song plays on the second player; the editor's sound starts
// from PbLMixeDebutSon once it reaches PbLMixePositionDepart.
extern bool PbBMixeAttenteSon;
extern int32_t PbLMixePositionDepart;
extern int32_t PbLMixeDebutSon;
// Chaining stage 2: the next song plays up to PbLMixeFinSuivant once the editor's sound
// reaches PbLMixePositionSuivant.
extern bool PbBMixeAttenteSuivant;
extern int32_t PbLMixePositionSuivant;
extern int32_t PbLMixeFinSuivant;
// Level correction of the editor's sound, dB.
extern float PbSNiveauSon;
// The time the working waveform view was last centred on, ms; -1 before any.
extern int32_t PbLCentreSpectreTravail;

// The editor's play command. Mode 0 stops the editor's player; mode 2 plays one step (start
// and length in ms) or, with -1 and -1, ends the steps play. False when nothing could start.
bool BtnsPlay(int16_t Mode, const QString& SubAppelant, int32_t& DebutPlage, int32_t& FinPlage,
              int32_t DebutStep, int32_t DureeStep, bool Option);
// Plays the sound loaded on a DirectX player from Debut to Fin (0: the end). True when the
// output is set up and the player holds a sound.
bool DirectXPlaySound(int16_t NoSortie, int16_t NoPlayer, int32_t Debut, int32_t Fin);
// Plays a range of the editor's sound on the PCX output. A range of 71 ms or less is refused
// with a message; without the boards' library nothing plays (False).
bool PCXToolsLancerSon(int32_t Debut, int32_t Option, float Niveau, int32_t& Fin, int32_t Drapeaux,
                       int32_t DebutRepeter, int32_t FinRepeter);
// Starts a prepared PCX output stream; False without the boards' library.
bool PCXToolsOutPlaySound(int16_t NoSortie, int16_t NoStream);
// Centres the working waveform view on a time; nothing while quitting or without a sound.
void AfficherSpectreTravail(int32_t Temps, bool Option, int32_t Zero, const QString& SubAppelant);

void resetLectureEditeur();

} // namespace vl::sound
