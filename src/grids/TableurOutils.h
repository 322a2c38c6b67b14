#pragma once
#include "core/Lib_Public_Erreur.h"
#include "core/forms/Grilles.h"

#include <QString>
#include <exception>
#include <utility>

// Small verbs the layouts share: each acts on the current sheet of a grid, for all rows.
namespace vl::grids::outils {

using vl::spread::CellType;
using vl::spread::HAlign;

inline bool oui(int16_t flag) { return flag == -1; }

inline constexpr vl::core::Module kLibTableur{"Lib_Tableur"};

// One step of a layout under the error guard, its procedure named within the grid module:
// a failure is reported with its line and the layout goes on with its next step.
template <class F>
void etape(const QString& procedure, F&& f, std::source_location ou = std::source_location::current())
{
    vl::core::guard(kLibTableur(procedure), f, ou);
}

inline void colonne(Spread& g, int col)
{
    g.setCol(col);
    g.setRow(-1);
}
inline void aligner(Spread& g, int col, HAlign a)
{
    colonne(g, col);
    g.setTypeHAlign(a);
}
// A centred check box of two states.
inline void caseACocher(Spread& g, int col)
{
    colonne(g, col);
    g.setCellType(CellType::CheckBox);
    g.setTypeCheckCenter(true);
    g.setTypeCheckType(0);
}
// A whole number, no thousands separator.
inline void nombre(Spread& g, int col)
{
    colonne(g, col);
    g.setCellType(CellType::Number);
    g.setTypeNumberDecPlaces(0);
    g.setTypeNumberShowSep(false);
}
inline void cacher(Spread& g, int col, bool cache = true)
{
    colonne(g, col);
    g.setColHidden(cache);
}
inline void entete(Spread& g, int col, const QString& texte) { g.SetText(col, 0, texte); }

}  // namespace vl::grids::outils
