#pragma once
#include "platform/spread/Spread.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"

#include <memory>
#include <vector>

namespace vl::grids {

using vl::spread::Color;
using vl::spread::Spread;

inline constexpr int kNbTableursMusique = 30;   // music tabs 0 to 29
inline constexpr int kNbTableursPublicite = 9;  // advertising tabs 0 to 8
inline constexpr int kNbArbresSemaine = 4;      // clocks, strategies, time slots, optimisation

// The grids that the grid layouts address, with the item trees beside the week grids:
// those of the main window's music and advertising tabs and of the category and subject
// windows. One hidden form holds them so that every layout reaches the same controls;
// the windows place them on screen. An index that names no grid raises error 9.
class Grilles : public vl::ui::Form {
public:
    static Grilles& instance();

    Spread& fpSpreadMusique(int index) const;
    Spread& fpSpreadMusiqueDetail(int index) const;
    Spread& fpSpreadPublicite(int index) const;
    Spread& fpSpreadMusMorceauHistorique(int index) const;  // 0 song, 1 artist
    Spread& fpSpreadMusSemaineCode(int index) const;        // 0 clocks .. 3 optimisation
    Spread& fpSpreadExclusion() const { return *exclusion_; }
    Spread& fpSpreadConversion() const { return *conversion_; }
    Spread& fpSpreadMusiqueArtiste() const { return *artiste_; }

    // The category window's six grids and the subject window's five, in the order
    // plays, stack, history, clocks, broadcasts (, recycling).
    Spread& fpSpreadMusCatPassages() const { return *cat_[0]; }
    Spread& fpSpreadMusCatPile() const { return *cat_[1]; }
    Spread& fpSpreadMusCatHistorique() const { return *cat_[2]; }
    Spread& fpSpreadMusCatHorloges() const { return *cat_[3]; }
    Spread& fpSpreadMusCatDiffusion() const { return *cat_[4]; }
    Spread& fpSpreadMusCatRecycling() const { return *cat_[5]; }
    Spread& fpSpreadMusSujPassages() const { return *suj_[0]; }
    Spread& fpSpreadMusSujPile() const { return *suj_[1]; }
    Spread& fpSpreadMusSujHistorique() const { return *suj_[2]; }
    Spread& fpSpreadMusSujHorloges() const { return *suj_[3]; }
    Spread& fpSpreadMusSujDiffusion() const { return *suj_[4]; }
    int NbGrillesCategorie() const { return int(cat_.size()); }
    int NbGrillesSujet() const { return int(suj_.size()); }
    Spread& grilleCategorie(int i) const { return *cat_.at(size_t(i)); }
    Spread& grilleSujet(int i) const { return *suj_.at(size_t(i)); }

    vl::ui::ControlArray<vl::ui::TreeView> TreeViewSemaine;

    // Every grid empty with its defaults and every tree without items, as made (tests).
    void remettreAZero();

private:
    Grilles();
    static std::vector<std::unique_ptr<Spread>> creer(int n);
    static Spread& element(const std::vector<std::unique_ptr<Spread>>& v, int index);

    std::vector<std::unique_ptr<Spread>> musique_, detail_, publicite_, historique_, semaineCode_;
    std::vector<std::unique_ptr<Spread>> cat_, suj_;
    std::unique_ptr<Spread> exclusion_, conversion_, artiste_;
};

}  // namespace vl::grids
