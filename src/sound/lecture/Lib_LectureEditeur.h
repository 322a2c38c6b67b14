#pragma once
#include "sound/pcx/Lib_PCXTools.h"
#include <QString>
#include <cstdint>

// The cue-point editor's playback as the playback polling drives it: ranges, steps, the
// listening of the chaining with a neighbouring song, and the working waveform's centre.
namespace vl::sound {

// The values of a new run, as start-up finds them.
struct LibLectureEditeurState {
    // After the current PCX range, a continuation is pending; the steps are being played, and
    // the index of the next one in the background form's ListeSteps(2).
    bool PbBSuitePCX = false;
    bool PbBModeSteps = false;
    int16_t PbINoStep = 0;
    // Chaining stage 1: the previous song plays on the second player; the editor's sound starts
    // from PbLMixeDebutSon once it reaches PbLMixePositionDepart.
    bool PbBMixeAttenteSon = false;
    int32_t PbLMixePositionDepart = 0;
    int32_t PbLMixeDebutSon = 0;
    // Chaining stage 2: the next song plays up to PbLMixeFinSuivant once the editor's sound
    // reaches PbLMixePositionSuivant.
    bool PbBMixeAttenteSuivant = false;
    int32_t PbLMixePositionSuivant = 0;
    int32_t PbLMixeFinSuivant = 0;
    // Level correction of the editor's sound, dB.
    float PbSNiveauSon = 0;
    // The time the working waveform view was last centred on, ms; -1 before any.
    int32_t PbLCentreSpectreTravail = -1;
};
extern LibLectureEditeurState libLectureEditeurState;

inline bool& PbBSuitePCX = libLectureEditeurState.PbBSuitePCX;
inline bool& PbBModeSteps = libLectureEditeurState.PbBModeSteps;
inline int16_t& PbINoStep = libLectureEditeurState.PbINoStep;
inline bool& PbBMixeAttenteSon = libLectureEditeurState.PbBMixeAttenteSon;
inline int32_t& PbLMixePositionDepart = libLectureEditeurState.PbLMixePositionDepart;
inline int32_t& PbLMixeDebutSon = libLectureEditeurState.PbLMixeDebutSon;
inline bool& PbBMixeAttenteSuivant = libLectureEditeurState.PbBMixeAttenteSuivant;
inline int32_t& PbLMixePositionSuivant = libLectureEditeurState.PbLMixePositionSuivant;
inline int32_t& PbLMixeFinSuivant = libLectureEditeurState.PbLMixeFinSuivant;
inline float& PbSNiveauSon = libLectureEditeurState.PbSNiveauSon;
inline int32_t& PbLCentreSpectreTravail = libLectureEditeurState.PbLCentreSpectreTravail;

// The editor's play command. Mode 0 stops the editor's player; mode 2 plays one step (start
// and length in ms) or, with -1 and -1, ends the steps play. False when nothing could start.
bool BtnsPlay(int16_t Mode, const QString& SubAppelant, int32_t& DebutPlage, int32_t& FinPlage,
              int32_t DebutStep, int32_t DureeStep, bool Option);
// Plays a range of the editor's sound on the PCX output. A range of 71 ms or less is refused
// with a message; without the boards' library nothing plays (False).
bool PCXToolsLancerSon(int32_t Debut, int32_t Option, float Niveau, int32_t& Fin, int32_t Drapeaux,
                       int32_t DebutRepeter, int32_t FinRepeter);
// Centres the working waveform view on a time; nothing while quitting or without a sound.
void AfficherSpectreTravail(int32_t Temps, bool Option, int32_t Zero, const QString& SubAppelant);

} // namespace vl::sound
