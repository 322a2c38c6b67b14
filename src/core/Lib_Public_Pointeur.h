#pragma once
#include <QString>
#include <cstdint>

// The cue points of a sound: their records in the cue-point file of each station, and the
// check that fits loaded cue points to the sound's duration.
namespace vl::core {

// The kinds of cue point, as the records' kind character holds them.
namespace pointeur {
inline constexpr int16_t FadeIn = 0;
inline constexpr int16_t FadeOut = 1;
inline constexpr int16_t Hook = 2;
inline constexpr int16_t Etapes = 3;
inline constexpr int16_t Intro = 4;
inline constexpr int16_t StartNext = 5;
inline constexpr int16_t Send = 6;
inline constexpr int16_t StartEqui = 7;
inline constexpr int16_t Level = 8;
inline constexpr int16_t Loop = 9;
inline constexpr int16_t Pitch = -1; // kind "D", for the deletion
} // namespace pointeur

// The sound id as the records hold it: cut or filled with blanks to 8 characters.
QString Calibre8(const QString& SongId);

// Each writer inserts one record of the kind (order number "01") in the station's copy
// of file 31; storing a kind again means deleting it first.
void PtxSauvegarderPointeur(int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t Type,
                            int32_t Valeur1, int32_t Valeur2, const int16_t& NoPeripherique,
                            const int32_t& Valeur3, const int16_t& FadeIn);
void PtxSauvegarderPointeurLevel(int16_t NoBase, int16_t NoStation, const QString& SongId, float Level);
// Speed in millionths: 1000000 is the normal speed.
void PtxSauvegarderPointeurPitch(int16_t NoBase, int16_t NoStation, const QString& SongId, int32_t Vitesse);
// Deletes every record of the kind (-1: the pitch) of the sound.
void PtxDetruirePointeur(int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t Type);
// The first record of the kind: 0 and 0 when there is none.
void PtxChargerPointeur(int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t Type,
                        int32_t& Valeur1, int32_t& Valeur2);
// The level in dB, 0 when there is none.
void PtxChargerPointeurLevel(int16_t NoBase, int16_t NoStation, const QString& SongId, float& Level);
// The speed in millionths, 1000000 when there is none.
void PtxChargerPointeurPitch(int16_t NoBase, int16_t NoStation, const QString& SongId, int32_t& Vitesse);
// The send's device number and position: -1 and 0 when there is none.
void PtxChargerPointeurSend(int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t& NoPeripherique,
                            int32_t& Position);

// Makes the fade-out, start-next and fade-in values fit the sound's duration and each
// other; writes one trace line per correction it reports. Nothing is stored.
void PtxChargerPointeurVerifierCoherence(int16_t NoBase, const QString& SongId, const int32_t& SoundDuration,
                                         int32_t& FadeInPosition, int32_t& FadeInDuration,
                                         int32_t& StartNextPosition, int32_t& FadeOutPosition,
                                         int32_t& FadeOutDuration);

} // namespace vl::core
