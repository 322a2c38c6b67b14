#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The transport of the cue-point editor's player as the playback polling sees it: the
// holds that a pressed button or a keyboard command put on the polling, and the stop.
namespace vl::sound {

// Performs a transport action on the editor's sound; action 0 stops the main player of the
// output in use, marks it stopped and releases the play buttons. Other actions are the
// editor's and are refused here (False).
bool BtnMagnetophoneClick_01(int16_t Action, const QString& SubAppelant, int16_t Options = 0);
// The transport buttons' dispatcher; button 0 is Stop.
void BtnMagnetophoneClick_00(int16_t Bouton, const QString& SubAppelant);

// The play data of one player: its two speed fields in millionths (1000000 is the
// normal speed) and the duration of the liner spoken over its intro, ms.
struct StructurePlaySound {
    int32_t Speed = 0;
    int32_t SpeedBis = 0;
    int32_t DureeLiner = 0;
};

// The player's speed as a tempo percent, (Speed / 1000000) x 100 - 100 held within -20 and
// +20; a speed field of 0 becomes the normal speed first.
void PlaySoundInitSpeed(int16_t NoPipe, int16_t NoStream, float& Vitesse);

// The sound of a player as the transport loaded it: its label, duration (ms) and sample
// rate (Hz).
struct StructureInfoPlayer {
    QString LibelleSon;
    int32_t Duree = 0;
    int32_t Frequence = 0;
};

// The values of a new run, as start-up finds them.
struct LibTransportState {
    std::array<StructureInfoPlayer, 4> PbInfoPlayer{};
    // The song whose sound the editor holds, and whether that sound has been changed.
    QString PbSSongIdEditeur;
    bool PbBSonModifie = false;
    std::array<StructurePlaySound, 4> PbPlaySound{};
    // A transport button is being pressed; a trigger event of the player is being handled.
    bool PbBInSftButtonMagnetoMouseDown = false;
    bool PbBInAmp3djTriggerReached = false;
    // Tick times (ms) of the start and end of the last transport command from the keyboard.
    uint64_t PbCyDebutCommandeClavier = 0;
    uint64_t PbCyFinCommandeClavier = 0;
    // The editor's player plays and its position is followed.
    bool PbBLectureEditeur = false;
    // The editor's sound and its play: duration, the range played (0 and 0: none), the last
    // times read by the polling and those at which the play head was drawn.
    int32_t PbLDureeSonEditeur = 0;
    int32_t PbLDebutPlage = 0;
    int32_t PbLFinPlage = 0;
    int32_t PbLTpsPasseEditeur = 0;
    int32_t PbLTpsRestantEditeur = 0;
    int32_t PbLTpsPasseAffiche = 0;
    int32_t PbLTpsRestantAffiche = 0;
    bool PbBTeteLectureAffichee = false;
    // Time added to the shown recording position when a recording appends, ms.
    int32_t PbLDecalageEnregistrement = 0;
    // How many stops were asked and by whom last: the trace of the transport.
    int PbINbArretsTransport = 0;
    QString PbSDernierAppelantTransport;
};
extern LibTransportState libTransportState;

inline auto& PbPlaySound = libTransportState.PbPlaySound;
inline auto& PbInfoPlayer = libTransportState.PbInfoPlayer;
inline QString& PbSSongIdEditeur = libTransportState.PbSSongIdEditeur;
inline bool& PbBSonModifie = libTransportState.PbBSonModifie;
inline bool& PbBInSftButtonMagnetoMouseDown = libTransportState.PbBInSftButtonMagnetoMouseDown;
inline bool& PbBInAmp3djTriggerReached = libTransportState.PbBInAmp3djTriggerReached;
inline uint64_t& PbCyDebutCommandeClavier = libTransportState.PbCyDebutCommandeClavier;
inline uint64_t& PbCyFinCommandeClavier = libTransportState.PbCyFinCommandeClavier;
inline bool& PbBLectureEditeur = libTransportState.PbBLectureEditeur;
inline int32_t& PbLDureeSonEditeur = libTransportState.PbLDureeSonEditeur;
inline int32_t& PbLDebutPlage = libTransportState.PbLDebutPlage;
inline int32_t& PbLFinPlage = libTransportState.PbLFinPlage;
inline int32_t& PbLTpsPasseEditeur = libTransportState.PbLTpsPasseEditeur;
inline int32_t& PbLTpsRestantEditeur = libTransportState.PbLTpsRestantEditeur;
inline int32_t& PbLTpsPasseAffiche = libTransportState.PbLTpsPasseAffiche;
inline int32_t& PbLTpsRestantAffiche = libTransportState.PbLTpsRestantAffiche;
inline bool& PbBTeteLectureAffichee = libTransportState.PbBTeteLectureAffichee;
inline int32_t& PbLDecalageEnregistrement = libTransportState.PbLDecalageEnregistrement;
inline int& PbINbArretsTransport = libTransportState.PbINbArretsTransport;
inline QString& PbSDernierAppelantTransport = libTransportState.PbSDernierAppelantTransport;

void resetTransport();

} // namespace vl::sound
