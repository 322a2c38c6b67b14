#pragma once
#include <QString>
#include <cstdint>

// The sound of an advertising message and the two-character spot codes.
namespace vl::core {

// The 10-character message key: the campaign number, then one character per number
// (spot, rotation, segment, re-run) whose code is 48 + the number. Empty when it cannot
// be built.
QString DetermineCleArtistePourArtisteDansMagnetophone(const QString& NoContrat, int16_t NoSpot,
                                                       int16_t NoRotation, int16_t NoSegment,
                                                       int16_t NoReactualisation, const QString& Source);
// The 15-character label a message's sound record carries: "123456/A5 0210".
QString LibelleMessagePub(const QString& NoContrat, int16_t NoSpot, int16_t NoRotation, int16_t NoSegment,
                          int16_t NoReactualisation);
// The sound id of a message in the sound table (file 26), or an empty text. A sound
// still stored under rotation 1 but labelled for this rotation is moved to it.
QString DetermineNoPubContratSpotRotationMemorise(int16_t NoBase, int16_t NoStation, const QString& NoContrat,
                                                  int16_t NoSpot, int16_t NoRotation, int16_t NoSegment,
                                                  int16_t NoReactualisation, bool SansRepli = true);
// Sens -1: a spot number to its code ("105" gives "A5"); 0: a code to its number.
QString PubNoSpot(const QString& Texte, int16_t Sens);

} // namespace vl::core
