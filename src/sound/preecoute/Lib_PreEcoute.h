#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The players as the background timers see them: which output and players are in use,
// each player's state, and the pre-listening of a song on the main player.
namespace vl::sound {

// The audio output in use, its main player (which also pre-listens) and its second player.
extern int16_t PbINoSortie;
extern int16_t PbINoPlayer;
extern int16_t PbINoPlayerBis;
// The outputs of cartridges 0 to 3 and 4 to 7.
extern int16_t PbINoSortieCartA;
extern int16_t PbINoSortieCartB;
// Version of the player control; 7 or more gives positions as real milliseconds.
extern float PbSVersionAmp3dj;

// A player's state: 0 nothing, 1 playing, 2 paused, 3 stopped.
inline constexpr int16_t kPlayerRien = 0;
inline constexpr int16_t kPlayerLecture = 1;
inline constexpr int16_t kPlayerPause = 2;
inline constexpr int16_t kPlayerArret = 3;
extern std::array<int16_t, 4> PlayerEtat;

struct StructurePreEcouteEtat {
    bool Charge = false;
    bool EnLecture = false;
    bool EnPause = false;
};
extern std::array<StructurePreEcouteEtat, 4> PreEcouteEtat;
// Duration of the sound being pre-listened, ms.
extern int32_t PbLDureePreEcoute;

// The pre-listen window: open or not, and its two progress bars (widths in twips).
extern bool PbBFrmPlayerOuvert;
struct StructureBarresPreEcoute {
    double LargeurOut = 0; // the outer bar, full width
    double LargeurIn = 0;  // the inner bar, the part played
    bool InDevant = false; // the inner bar was brought to the front
};
extern StructureBarresPreEcoute BarresPreEcoute;
// Loads and shows the pre-listen window over the main window, or unloads it. The window
// comes with the DirectX sound engine, which is not built yet: nothing opens or closes.
void AfficherFrmPlayer(bool Afficher);

// A player's state as the player control of a DirectX output reports it: 1 while it plays,
// 3 when a sound is loaded and does not play, 0 when it holds nothing. A player or an
// output outside the control's range raises error 9 or 340.
int16_t DirectXStatutPlayer(int16_t NoSortie, int16_t NoPlayer);
// The player's position in ms. Nothing moves a player on a workstation without a sound
// device, so a player that is not playing a real device's sound stays at 0.
double DirectXPositionPlayer(int16_t NoSortie, int16_t NoPlayer);

// Pre-listening of the song named by the background form's pre-listen labels, on the main
// player of the output in use. Mode 0 plays, 1 pauses or resumes, 2 stops. Play needs a
// DirectX output that is set up; without one nothing starts and False is returned.
bool PreEcouteSon(int16_t Mode, const QString& FichierSon);

// Every value above back to its state at start-up.
void resetPreEcoute();

} // namespace vl::sound
