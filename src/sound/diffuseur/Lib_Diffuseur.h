#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace vl::ui {
class PictureBox;
}

// The energy of the sound open in the editors (one byte per 24 ms, read from its ".gpx" file,
// built when missing or stale), its drawing as a mirrored curve, and the names of the player
// triggers in the trace.
namespace vl::sound {

// The values of a new run, as start-up finds them.
struct LibDiffuseurState {
    // The energy of the loaded sound: value i at index i, index 0 unused; never 0 beyond it.
    std::vector<uint8_t> PbTabEnergie{0};
    int32_t PbLNbEnergie = 0;
    // Failures to make a picture's image, reported once in a hundred.
    int32_t NbErreursImage = 0;
};
extern LibDiffuseurState libDiffuseurState;

inline std::vector<uint8_t>& PbTabEnergie = libDiffuseurState.PbTabEnergie;
inline int32_t& PbLNbEnergie = libDiffuseurState.PbLNbEnergie;

// The player number of the editor's player on its output: the editor measures there.
inline constexpr int16_t kNoPlayerEditeur = 0;

// Hands the energy of FichierSon to the caller, building its energy file first when it is
// missing or was built for a duration more than 96 ms from DureeAttendue. A blank path leaves
// both outputs as they were. Errors never reach the caller.
void EnergieLit(int32_t& NbValeurs, const QString& FichierSon, int32_t DureeAttendue,
                std::vector<uint8_t>& Energies);

// Draws Energies[1..N] across the picture as a curve mirrored about its middle, smoothed over
// three columns and scaled by the sound's level (dB, 0 for none). Echelle receives the
// pixels per value. N below 1 leaves the picture as it was.
void EnergieAffiche(vl::ui::PictureBox& Image, int32_t NbValeurs, float& Echelle, int32_t Decalage,
                    const std::vector<uint8_t>& Energies, const int32_t& Couleur, const float& Level);

// The name of a player trigger kind; any other code as its number.
QString LibTrigger(int16_t NoTrigger);

} // namespace vl::sound
