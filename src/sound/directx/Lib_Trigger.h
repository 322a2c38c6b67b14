#pragma once
#include "sound/diffuseur/Lib_Diffuseur.h"
#include "sound/directx/Lib_DirectX_Liberation.h"

#include <QString>
#include <array>
#include <cstdint>

// The position triggers of the players: placed on a DirectX player, only kept for a PCX
// stream, and remembered so that a tempo change can place them again.
namespace vl::sound {

inline constexpr int kNbTriggers = 9; // kinds 0 to 8

template <class T>
using TableTriggers = std::array<std::array<std::array<T, kNbTriggers>, kNbStreams>, kNbSorties>;

struct LibTriggerState {
    TableTriggers<bool> PbBTriggerActif{};
    TableTriggers<int32_t> PbLTriggerPos{};
    TableTriggers<int32_t> PbLTriggerDuree{};
};
extern LibTriggerState libTriggerState;
inline auto& PbBTriggerActif = libTriggerState.PbBTriggerActif;
inline auto& PbLTriggerPos = libTriggerState.PbLTriggerPos;
inline auto& PbLTriggerDuree = libTriggerState.PbLTriggerDuree;

// Places a trigger of kind NoTrigger at TriggerPos ms of the sound (kinds 1 and 5 no closer
// than 428 ms), replacing one of that kind; Memoriser keeps its position and duration.
void TriggerAdd(int16_t NoPipe, int16_t NoStream, int16_t NoTrigger, int32_t TriggerPos, int32_t TriggerDuree,
                bool Memoriser);
// Takes the kinds NoTriggerDebut to NoTriggerFin off a player; EffacerPosition also forgets
// their positions on a DirectX output.
void TriggerRemove(int16_t NoPipe, int16_t NoStream, int16_t NoTriggerDebut, int16_t NoTriggerFin,
                   bool EffacerPosition, const QString& SubAppelant);

} // namespace vl::sound
