#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The simple editor of the sound panel: the energy of the sound it shows and its display
// state, which the background form lays out when a new sound is announced.
namespace vl::sound {

inline constexpr int kMsParValeurEnergie = 24;

struct StructureAffichageES {
    QString FichierSon;
    int32_t NbValeurs = 0;
    std::vector<int16_t> Valeurs;
    int32_t NbValeursCopie = 0;
    int32_t DureeCopie = 0;
    double MsParValeur = 1;
    int32_t Diviseur = 1; // step divisor of the lateral scroll bar
    int32_t Zoom = 1;
    int32_t ZoomBase = 1;
    int32_t MarqueDebut = 0; // selection, ms
    int32_t MarqueFin = 0;
    int32_t TeteLecture = -1; // where the play head is drawn, ms; -1 when none is
    // The redraws asked since the last reset, in order: "Spectre", "Pointeur <mode>", "Effacer".
    QStringList Redessins;
};

// The values of a new run, as start-up finds them.
struct LibEditeurSimpleState {
    StructureAffichageES AffichageES;
    bool PbBEditeurSimpleAffiche = false;
};
extern LibEditeurSimpleState libEditeurSimpleState;

inline StructureAffichageES& AffichageES = libEditeurSimpleState.AffichageES;
inline bool& PbBEditeurSimpleAffiche = libEditeurSimpleState.PbBEditeurSimpleAffiche;

// The display state back to no sound: no value, 1 ms per value, marks cleared.
void InitDataAffichage();
// Redraw every view, or the marks of the overview in one mode.
void GestionAffichageSpectre();
void GestionAffichagePointeur(int16_t Mode);
// Draws the play head at a position, erasing the previous one.
void AffichePositionTeteLecture(int32_t Position);

} // namespace vl::sound
