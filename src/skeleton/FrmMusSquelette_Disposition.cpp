// The shape of the skeleton grid: 30 sheets of 93 columns (11 shown) and 300 rows, their
// headers, kinds, alignments, widths and look; the copy grid; and the label column, which
// takes the width that the other shown columns leave.
#include "skeleton/FrmMusSquelette.h"

#include "core/Lib_Public_Conversion.h"
#include "core/forms/Frm_MainBis.h"
#include "grids/Lib_Tableur.h"
#include "grids/ReglagesTableur.h"
#include "platform/error/VbError.h"
#include "skeleton/FrmMusSquelette_Outils.h"

namespace vl::skeleton {

using namespace outils;
using vl::spread::CellType;
using vl::spread::HAlign;
using vl::spread::Spread;

namespace {

constexpr vl::spread::Color kFondCellules = vl::grids::RGB(255, 204, 128);

struct Entete {
    int col;
    const char* texte;
    double largeur;
};

// The columns with a header or a starting width.
constexpr Entete kEntetes[] = {
    {1, "", 4},
    {2, "Timing", 5.5},
    {3, "Durée", 5.5},
    {4, "Nature", 11},
    {5, "Nature", 11},
    {6, "", 3},
    {7, "Libellé", 50},
    {8, "OpenAir", 4},
    {9, "Live", 4},
    {10, "Recycling", 4},
    {11, "Bed", 4},
    {70, "D/T", 4},
    {71, "Durée utile", 6},
    {72, "Durée", 6},
    {73, "Coeff", 4},
    {74, "Timing", 6},
    {75, "From Timing", 6},
    {76, "Cumul Timing", 6},
    {90, "Idx PG", 6},
};

void colonne(Spread& g, int c)
{
    g.setCol(c);
    g.setRow(-1);
}

void aligner(Spread& g, int de, int a, HAlign h)
{
    for (int c = de; c <= a; ++c) {
        colonne(g, c);
        g.setTypeHAlign(h);
    }
}

} // namespace

void FrmMusSquelette::InitGeneralTableur(int16_t NoSheetMin, int16_t NoSheetMax)
{
    const char* const proc = "InitGeneralTableur";
    Spread& g = fpSpreadSquelette;
    const vl::grids::ReglagesLook& look = vl::grids::reglagesLook();
    const bool grise = look.CheckModeGrise == 1;
    // For the whole grid: the sheet tabs always under the cells (the sheets are named after
    // their clocks), and no repainting until the sheets are shaped.
    const bool redessiner = g.ReDraw();
    etape(proc, [&] {
        g.setTabStripPolicy(1);
        g.setReDraw(false);
    });
    for (int s = NoSheetMin; s <= NoSheetMax; ++s) {
        // A sheet the grid does not have is reported and left out: no other sheet is shaped
        // in its place.
        if (!etape(proc, [&] {
                if (s < 1 || s > kNbSheetsSquelette || s > g.SheetCount())
                    vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
                g.setSheet(s);
            }))
            continue;
        etape(proc, [&] {
            g.setCol(-1);
            g.setRow(-1);
            g.setFontName(look.ComboLookDivers3);
        });
        etape(proc, [&] {
            g.setCol(-1);
            g.setRow(-1);
            g.setFontSize(vl::core::vbVal(look.TexteTaillePolice3));
        });
        etape(proc, [&] {
            g.setCol(-1);
            g.setRow(-1);
            g.setBackColor(kFondCellules);
            g.setGrayAreaBackColor(look.ColorPickerFond22);
            g.setCellType(CellType::StaticText);
        });
        etape(proc, [&] {
            g.setSelBackColor(grise ? vl::grids::kCouleurBordureInactive : look.ColorPickerFond14);
            g.setSelForeColor(grise ? vl::grids::kCouleurBordureInactive : look.ColorPickerTexte14);
        });
        // Lines are moved one at a time; the skeleton menu switches to multiple selection.
        etape(proc, [&] { g.setOperationMode(vl::spread::OperationMode::SingleSelect); });
        etape(proc, [&] {
            g.setCol(-1);
            g.setRow(0);
            g.setRowMerge(vl::spread::MergeMode::Always);
        });
        etape(proc, [&] {
            const QPixmap& glisser = vl::mainwindow::Frm_MainBis::instance().ImageDragAndDrop.Picture();
            if (!glisser.isNull()) {
                g.setMouseIcon(glisser);
                g.setMousePointer(99);
            }
        });
        etape(proc, [&] {
            g.SetOddEvenRowColor(look.ColorPickerFond21, look.ColorPickerTexte21, look.ColorPickerFond20,
                                 look.ColorPickerTexte20);
        });
        etape(proc, [&] { g.setBorderStyle(1); });
        etape(proc, [&] {
            g.setScrollBars(int(vl::spread::ScrollBars::Both));
            g.setScrollBarExtMode(true);
            g.setUserResize(int(vl::spread::UserResize::Cols));
            // Headers without a text stay empty.
            g.setColHeadersAutoText(int(vl::spread::HeaderAutoText::Blank));
        });
        etape(proc, [&] { g.setMaxCols(col::Nombre); });
        etape(proc, [&] {
            for (int c = 1; c <= col::Nombre; ++c)
                g.SetText(c, 0, QString());
            for (const Entete& e : kEntetes)
                g.SetText(e.col, 0, QString::fromUtf8(e.texte));
        });
        etape(proc, [&] { g.setMaxRows(kNbLignesSheet); });
        etape(proc, [&] {
            for (const Entete& e : kEntetes)
                g.setColWidth(e.col, e.largeur);
        });
        etape(proc, [&] {
            colonne(g, col::Icone);
            g.setCellType(CellType::Picture);
            g.setTypePictCenter(true);
            g.setTypePictMaintainScale(true);
            g.setTypePictPicture(QPixmap());
            aligner(g, col::Timing, col::Duree, HAlign::Right);
            aligner(g, col::Nature1, col::Libelle, HAlign::Left);
            for (int c = col::OpenAir; c <= col::Bed; ++c) {
                colonne(g, c);
                g.setCellType(CellType::CheckBox);
                g.setTypeCheckCenter(true);
                g.setTypeCheckType(0);
            }
            aligner(g, col::NatureDuree, col::CumulTiming, HAlign::Right);
            aligner(g, col::Classe, col::Classe, HAlign::Right);
        });
        etape(proc, [&] {
            for (int c = 12; c <= col::Nombre; ++c) {
                colonne(g, c);
                g.setColHidden(true);
            }
        });
        // Each sheet waits, hidden, for a clock to be opened in it.
        etape(proc, [&] { g.setSheetVisible(false); });
    }
    etape(proc, [&] { g.setReDraw(redessiner); });

    Spread& copie = fpSpreadCopierCouper;
    etape(proc, [&] {
        copie.setSheetCount(1);
        copie.setSheet(1);
        copie.setMaxCols(col::Nombre);
        copie.setMaxRows(0);
    });
}

void FrmMusSquelette::InitGeneralTableurLargeurColonne(int16_t NoSheetMin, int16_t NoSheetMax)
{
    const char* const proc = "InitGeneralTableurLargeurColonne";
    Spread& g = fpSpreadSquelette;
    for (int s = NoSheetMin; s <= NoSheetMax; ++s) {
        if (!etape(proc, [&] {
                if (s < 1 || s > kNbSheetsSquelette || s > g.SheetCount())
                    vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
                g.setSheet(s);
            }))
            continue;
        etape(proc, [&] {
            double utilise = vl::grids::LargeurTwips(g, 0);
            for (int c = col::Icone; c <= col::Bed; ++c)
                if (c != col::Libelle)
                    utilise += vl::grids::LargeurTwips(g, c);
            // The grid's unit is 120 twips: what is left, never less than nothing.
            g.setColWidth(col::Libelle, vl::grids::LargeurLibre(g, utilise, 0) / 120.0);
        });
    }
}

} // namespace vl::skeleton
