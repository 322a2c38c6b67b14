#pragma once
#include <QString>
#include <cstdint>

// The transport of the cue-point editor's player as the playback polling sees it: the
// holds that a pressed button or a keyboard command put on the polling, and the stop.
namespace vl::sound {

// A transport button is being pressed; a trigger event of the player is being handled.
extern bool PbBInSftButtonMagnetoMouseDown;
extern bool PbBInAmp3djTriggerReached;
// Tick times (ms) of the start and end of the last transport command from the keyboard.
extern uint64_t PbCyDebutCommandeClavier;
extern uint64_t PbCyFinCommandeClavier;
// The editor's player plays and its position is followed.
extern bool PbBLectureEditeur;
// The editor's sound and its play: duration, the range played (0 and 0: none), the last
// times read by the polling and those at which the play head was drawn.
extern int32_t PbLDureeSonEditeur;
extern int32_t PbLDebutPlage;
extern int32_t PbLFinPlage;
extern int32_t PbLTpsPasseEditeur;
extern int32_t PbLTpsRestantEditeur;
extern int32_t PbLTpsPasseAffiche;
extern int32_t PbLTpsRestantAffiche;
extern bool PbBTeteLectureAffichee;
// Time added to the shown recording position when a recording appends, ms.
extern int32_t PbLDecalageEnregistrement;

// Performs a transport action on the editor's sound; action 0 stops the main player of the
// output in use, marks it stopped and releases the play buttons. Other actions are the
// editor's and are refused here (False).
bool BtnMagnetophoneClick_01(int16_t Action, const QString& SubAppelant, int16_t Options = 0);
// The transport buttons' dispatcher; button 0 is Stop.
void BtnMagnetophoneClick_00(int16_t Bouton, const QString& SubAppelant);
// How many stops were asked and by whom last: the trace of the transport.
extern int PbINbArretsTransport;
extern QString PbSDernierAppelantTransport;

void resetTransport();

} // namespace vl::sound
