#include "grids/Lib_Tableur_Priorites.h"

#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Public_Conversion.h"
#include "grids/Lib_Tableur.h"
#include "grids/ReglagesTableur.h"
#include "grids/TableurOutils.h"

#include <algorithm>
#include <cmath>

namespace vl::grids {

using namespace outils;

namespace {

const char* const kCriteres[] = {"Couleur", "Puissance", "Style", "Type", "Tempo"};

// A width in twips written in the sheet's own unit.
void largeurColonne(Spread& g, int col, double twips)
{
    if (g.unitType() == vl::spread::UnitType::Twips)
        g.setColWidth(col, twips);
    else
        g.setColWidth(col, twips / 120.0);
}

// Columns 1 and 2 share equally what the other columns leave of the grid's width, less
// 120 twips for the border and the scroll bar; never below 0.
void partagerColonnes(Spread& g)
{
    double autres = 0;
    for (int c = 0; c <= g.MaxCols(); ++c)
        if (c != 1 && c != 2)
            autres += LargeurTwips(g, c);
    int32_t libre = int32_t(std::nearbyint(double(g.Width()) - autres - 120.0));
    vl::core::CheckValiditeValeurMin(libre, 0, 0);
    largeurColonne(g, 1, libre / 2.0);
    largeurColonne(g, 2, libre / 2.0);
}

// The five criterion rows share what the header rows leave of the grid's height, less
// 350 twips.
void partagerLignes(Spread& g)
{
    int entetes = 0;
    const int nbEntetes = std::max(1, g.ColHeaderRows());
    for (int r = 0; r < nbEntetes; ++r)
        entetes += g.RowHeightToTwips(g.RowHeight(r == 0 ? 0 : vl::spread::SpreadHeader + r));
    int32_t libre = int32_t(std::nearbyint(double(g.Height()) - 350.0 - entetes));
    vl::core::CheckValiditeValeurMin(libre, 0, 0);
    const int lignes = std::min(5, g.MaxRows());
    for (int r = 1; r <= lignes; ++r)
        g.setRowHeight(r, g.TwipsToRowHeight(libre / 5));
}

// Every sheet of the grid, in turn the addressed one; the first is addressed again at the end.
template <class F> void parFeuille(const QString& proc, Spread& g, F&& f)
{
    etape(proc, [&] {
        for (int s = 1; s <= g.SheetCount(); ++s) {
            g.setSheet(s);
            etape(proc, [&] { f(s); });
        }
        if (g.SheetCount() > 0)
            g.setSheet(1);
    });
}

void ajuster(const QString& proc, Spread& g, int16_t Largeur, bool lignes)
{
    if (!oui(Largeur))
        return;
    parFeuille(proc, g, [&](int) {
        partagerColonnes(g);
        if (lignes)
            partagerLignes(g);
    });
}

} // namespace

void InitGeneralTableurMusique_Priorites_01_Liaisons(Spread& Grille, int16_t Reconstruire, int16_t Largeur)
{
    if (vl::core::PbBQuitter)
        return;
    const QString proc = QStringLiteral("InitGeneralTableurMusique_Priorites_01_Liaisons");
    if (oui(Reconstruire)) {
        parFeuille(proc, Grille, [&](int s) {
            Grille.setSheetName(TexteMusStrategie(s - 1));
            Grille.setMaxCols(2);
            Grille.setMaxRows(5);
            entete(Grille, 1, QStringLiteral("Valeur minimum"));
            entete(Grille, 2, QStringLiteral("Valeur maximum"));
            for (int r = 1; r <= 5; ++r)
                Grille.SetText(0, r, QString::fromLatin1(kCriteres[r - 1]));
        });
    }
    ajuster(proc, Grille, Largeur, false);
}

void InitGeneralTableurMusique_Priorites_02_Affinites(Spread& Grille, int16_t Element,
                                                      int16_t /*Reconstruire*/, int16_t Largeur)
{
    if (vl::core::PbBQuitter || Element < 0 || Element > 9)
        return;
    ajuster(QStringLiteral("InitGeneralTableurMusique_Priorites_02_Affinites"), Grille, Largeur, true);
}

void InitGeneralTableurMusique_Priorites_03_Verification(Spread& Grille, int16_t Element,
                                                         int16_t /*Reconstruire*/, int16_t Largeur)
{
    if (vl::core::PbBQuitter || Element < 0 || Element > 5)
        return;
    ajuster(QStringLiteral("InitGeneralTableurMusique_Priorites_03_Verification"), Grille, Largeur, false);
}

void InitGeneralTableurMusique_Priorites_04_Separation(Spread& Grille, int16_t /*Reconstruire*/,
                                                       int16_t Largeur)
{
    if (vl::core::PbBQuitter)
        return;
    ajuster(QStringLiteral("InitGeneralTableurMusique_Priorites_04_Separation"), Grille, Largeur, false);
}

void InitGeneralTableurMusique_Priorites_05_Passages(Spread& Grille, int16_t /*Reconstruire*/,
                                                     int16_t Largeur)
{
    if (vl::core::PbBQuitter)
        return;
    ajuster(QStringLiteral("InitGeneralTableurMusique_Priorites_05_Passages"), Grille, Largeur, false);
}

} // namespace vl::grids
