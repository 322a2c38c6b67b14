#pragma once
#include "sound/directx/Lib_DirectX_Liberation.h"

#include <QString>
#include <array>
#include <cstdint>

// The players as the background timers see them: which output and players are in use,
// each player's state, and the pre-listening of a song on the main player.
namespace vl::sound {

// A player's state: 0 nothing, 1 playing, 2 paused, 3 stopped.
inline constexpr int16_t kPlayerRien = 0;
inline constexpr int16_t kPlayerLecture = 1;
inline constexpr int16_t kPlayerPause = 2;
inline constexpr int16_t kPlayerArret = 3;

struct StructurePreEcouteEtat {
    bool Charge = false;
    bool EnLecture = false;
    bool EnPause = false;
};

struct StructureBarresPreEcoute {
    double LargeurOut = 0; // the outer bar, full width
    double LargeurIn = 0;  // the inner bar, the part played
    bool InDevant = false; // the inner bar was brought to the front
};

// The values of a new run, as start-up finds them.
struct LibPreEcouteState {
    // The audio output in use, its main player (which also pre-listens) and its second player.
    int16_t PbINoSortie = 0;
    int16_t PbINoPlayer = 0;
    int16_t PbINoPlayerBis = 3;
    // The outputs of cartridges 0 to 3 and 4 to 7.
    int16_t PbINoSortieCartA = 2;
    int16_t PbINoSortieCartB = 3;
    // The output of the conversion and of probing sound files.
    int16_t PbINoTrancheConvert = 1;
    std::array<int16_t, 4> PlayerEtat{};
    std::array<StructurePreEcouteEtat, 4> PreEcouteEtat{};
    // Duration of the sound being pre-listened, ms; where the next play starts and its fade-in.
    int32_t PbLDureePreEcoute = 0;
    int32_t PbLPositionPreEcoute = 0;
    int32_t PbLFadeInPreEcoute = 0;
    // The pre-listen window: open or not, and its two progress bars (widths in twips).
    bool PbBFrmPlayerOuvert = false;
    StructureBarresPreEcoute BarresPreEcoute;
};
extern LibPreEcouteState libPreEcouteState;

inline int16_t& PbINoSortie = libPreEcouteState.PbINoSortie;
inline int16_t& PbINoPlayer = libPreEcouteState.PbINoPlayer;
inline int16_t& PbINoPlayerBis = libPreEcouteState.PbINoPlayerBis;
inline int16_t& PbINoSortieCartA = libPreEcouteState.PbINoSortieCartA;
inline int16_t& PbINoSortieCartB = libPreEcouteState.PbINoSortieCartB;
// The player control's version (7 or more gives positions as real milliseconds).
inline float& PbSVersionAmp3dj = PbSngVersionAmp3dj;
inline int16_t& PbINoTrancheConvert = libPreEcouteState.PbINoTrancheConvert;
inline auto& PlayerEtat = libPreEcouteState.PlayerEtat;
inline auto& PreEcouteEtat = libPreEcouteState.PreEcouteEtat;
inline int32_t& PbLDureePreEcoute = libPreEcouteState.PbLDureePreEcoute;
inline int32_t& PbLPositionPreEcoute = libPreEcouteState.PbLPositionPreEcoute;
inline int32_t& PbLFadeInPreEcoute = libPreEcouteState.PbLFadeInPreEcoute;
inline bool& PbBFrmPlayerOuvert = libPreEcouteState.PbBFrmPlayerOuvert;
inline StructureBarresPreEcoute& BarresPreEcoute = libPreEcouteState.BarresPreEcoute;
// Loads and shows the pre-listen window over the main window, or unloads it.
void AfficherFrmPlayer(bool Afficher);
// The pre-listen window's progress bar follows BarresPreEcoute.
void AfficherProgressionPreEcoute();

// A player's state as the player control of a DirectX output reports it: 1 while it plays,
// 2 paused, 3 when a sound is loaded and does not play, 0 when it holds nothing. A player or an
// output outside the control's range raises error 9 or 340.
int16_t DirectXStatutPlayer(int16_t NoSortie, int16_t NoPlayer);
// The player's position in ms of its sound, 0 when it holds none.
double DirectXPositionPlayer(int16_t NoSortie, int16_t NoPlayer);

// Pre-listening of the song named by the background form's pre-listen labels, on the main
// player of the output in use. Mode 0 plays, 1 pauses or resumes, 2 stops. Play needs a
// DirectX output that is set up; without one nothing starts and False is returned.
bool PreEcouteSon(int16_t Mode, const QString& FichierSon);

// Every value above back to its state at start-up.
void resetPreEcoute();

} // namespace vl::sound
