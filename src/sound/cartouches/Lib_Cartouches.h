#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The eight cartridges of the sound panel: what each one shows, and the output and player
// it plays on.
namespace vl::sound {

inline constexpr int kNbCartouches = 8;

// The visible parts of one cartridge.
struct StructureAffichageCartouche {
    QString Titre;
    bool TitreVisible = false;
    QString Chrono = QStringLiteral("00:00");
    bool ChronoVisible = false;
    double Progression = 0; // value of the progress bar, 0 at its minimum
    bool ProgressionVisible = false;
    bool BoutonsVisibles = false;
};
extern std::array<StructureAffichageCartouche, kNbCartouches> AffichageCartouches;

// "Quand la cartouche joue, afficher le temps restant".
extern bool PbBCartoucheTempsRestant;

// The output and player of cartridge i: 0-3 on the first cartridge output, 4-7 on the second.
int16_t SortieCartouche(int Index);
int16_t PlayerCartouche(int Index);

// A time in ms as the chronometer shows it: "m:ss", or "00:00" under half a second.
QString ChronoCartouche(double Millisecondes);

void resetCartouches();

} // namespace vl::sound
