#include "grids/Lib_Tableur.h"

#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Site.h"
#include "grids/ReglagesTableur.h"
#include "grids/TableurOutils.h"
#include "platform/error/VbError.h"

#include <cmath>

namespace vl::grids {

using namespace outils;
using vl::spread::MergeMode;
using vl::spread::OperationMode;
using vl::spread::UnitType;
using vl::spread::VAlign;

namespace {

Grilles& G() { return Grilles::instance(); }

// The colour of the cells before the row colours apply.
constexpr Color kFondCellules = RGB(255, 204, 128);
// Back colour of the conversion queue and the play histories.
constexpr Color kFondHistorique = RGB(238, 242, 245);

bool estSemaine(int tab) { return tab == 4 || tab == 26 || tab == 27 || tab == 28; }

}  // namespace

int LargeurTwips(const Spread& Grille, int Col)
{
    const double w = Grille.ColWidth(Col);
    if (Grille.unitType() == UnitType::Twips)
        return int(std::nearbyint(w));
    return Grille.ColWidthToTwips(w);
}

int32_t LargeurLibre(const Spread& Grille, double UtiliseTwips, int32_t Minimum)
{
    int32_t libre = int32_t(std::nearbyint(double(Grille.Width()) - 330.0 - UtiliseTwips));
    vl::core::CheckValiditeValeurMin(libre, Minimum, 0);
    return libre;
}

// ---- Set-up and dispatch ------------------------------------------------------------------

void InitGeneralTableur(int16_t Genre, int16_t NoTableur)
{
    const QString proc = QStringLiteral("InitGeneralTableur");
    int16_t nbSheets = 1;
    int16_t noBase = vl::core::PbINoBase;
    int16_t noStation = 1;
    etape(proc, [&] { noStation = int16_t(StationCourante()); });

    if (Genre == 0) {
        if (NoTableur < 0 || NoTableur >= kNbTableursMusique)
            return;
        if (NoTableur == 0)
            nbSheets = 4;
        else if (estSemaine(NoTableur))
            nbSheets = 16;
        else if (NoTableur == 24)
            etape(proc, [&] {
                if (noBase < 0 || noBase >= vl::core::kNbBasesMax)
                    vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
                nbSheets = vl::core::PbTBase[size_t(noBase)].NbStation;
            });
        InitGeneralTableurMusique_00_Look(NoTableur, nbSheets);
        int n = 0;
        etape(proc, [&] {
            Spread& g = G().fpSpreadMusique(NoTableur);
            if (estSemaine(NoTableur)) {
                // The day types are chosen by their tabs, always shown under the week.
                g.setTabStripPolicy(1);
            }
            n = g.SheetCount();
        });
        for (int s = 1; s <= n; ++s)
            InitGeneralTableurMusique(NoTableur, int16_t(s), -1, -1);
        if (estSemaine(NoTableur)) {
            const int16_t genre = NoTableur == 4 ? 0 : int16_t(NoTableur - 25);
            InitGeneralTableurMusique_05_Semaine_Code(noBase, noStation, NoTableur, genre);
        }
    } else if (Genre == 1) {
        if (NoTableur == 7)
            etape(proc, [&] { nbSheets = int16_t(NbStationsListe()); });
        InitGeneralTableurPublicite_00_Look(NoTableur, nbSheets);
        int n = 0;
        etape(proc, [&] { n = G().fpSpreadPublicite(NoTableur).SheetCount(); });
        for (int s = 1; s <= n; ++s)
            InitGeneralTableurPublicite(NoTableur, int16_t(s), -1, -1);
    }
}

void InitGeneralTableurMusique(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    if (vl::core::PbBQuitter)
        return;
    using Layout = void (*)(int16_t, int16_t, int16_t, int16_t);
    static constexpr Layout kLayouts[kNbTableursMusique] = {
        InitGeneralTableurMusique_01_Morceau,      InitGeneralTableurMusique_02_Artiste,
        InitGeneralTableurMusique_03_Categorie,    InitGeneralTableurMusique_04_Horloge,
        InitGeneralTableurMusique_05_Semaine,      InitGeneralTableurMusique_06_Exclusion,
        InitGeneralTableurMusique_07_Groupe,       InitGeneralTableurMusique_08_Sonorite,
        InitGeneralTableurMusique_09_Voix,         InitGeneralTableurMusique_10_Frequence,
        InitGeneralTableurMusique_11_Climat,       InitGeneralTableurMusique_12_Nature,
        InitGeneralTableurMusique_13_Album,        InitGeneralTableurMusique_14_Lot,
        InitGeneralTableurMusique_15_Debut,        InitGeneralTableurMusique_16_Fin,
        InitGeneralTableurMusique_17_Auteur,       InitGeneralTableurMusique_18_Compositeur,
        InitGeneralTableurMusique_19_Interprete,   InitGeneralTableurMusique_20_Label,
        InitGeneralTableurMusique_21_Distributeur, InitGeneralTableurMusique_22_Podcast,
        InitGeneralTableurMusique_23_Banque,       InitGeneralTableurMusique_24_Sponsoring,
        InitGeneralTableurMusique_25_GSelector,    InitGeneralTableurMusique_26_Promo,
        InitGeneralTableurMusique_05_Semaine,      InitGeneralTableurMusique_05_Semaine,
        InitGeneralTableurMusique_05_Semaine,      InitGeneralTableurMusique_03_Sujet,
    };
    if (NoTableur < 0 || NoTableur >= kNbTableursMusique)
        return;
    etape(QStringLiteral("InitGeneralTableurMusique"),
          [&] { kLayouts[NoTableur](NoTableur, Sheet, Init, Fit); });
}

// ---- Look -----------------------------------------------------------------------------------

void InitGeneralTableurMusique_00_Look_Tableur(Spread& Grille, int16_t NbSheets, int16_t& Alterne,
                                               float& TaillePolice)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_00_Look_Tableur");
    const ReglagesLook& look = reglagesLook();
    const bool grise = look.CheckModeGrise == 1;
    etape(proc, [&] {
        Grille.Reset();
        Grille.setSheetCount(NbSheets);
    });
    const int n = Grille.SheetCount();
    for (int s = 1; s <= n; ++s) {
        etape(proc, [&] { Grille.setSheet(s); });
        etape(proc, [&] { Grille.setSheetName(NomStation(s - 1)); });
        etape(proc, [&] {
            Grille.setCol(-1);
            Grille.setRow(-1);
            Grille.setFontName(look.ComboLookDivers0);
        });
        etape(proc, [&] {
            Grille.setFontSize(TaillePolice != 0 ? double(TaillePolice)
                                                 : look.TexteTaillePolice0.trimmed().toDouble());
        });
        etape(proc, [&] {
            Grille.setBackColor(kFondCellules);
            Grille.setGrayAreaBackColor(look.ColorPickerFond22);
            Grille.setCellType(vl::spread::CellType::StaticText);
            Grille.setSelForeColor(grise ? kCouleurBordureInactive : look.ColorPickerTexte14);
            Grille.setSelBackColor(grise ? kCouleurBordureInactive : look.ColorPickerFond14);
            Grille.setOperationMode(OperationMode::RowMode);
            Grille.setAllowMultiBlocks(false);
            Grille.setScrollBars(int(vl::spread::ScrollBars::Both));
            Grille.setUserResize(int(vl::spread::UserResize::Cols));
        });
        etape(proc, [&] {
            Grille.setCol(-1);
            Grille.setRow(0);
            Grille.setRowMerge(MergeMode::Always);
        });
        etape(proc, [&] {
            Grille.setMousePointer(1);
            Grille.setOLEDropMode(1);
        });
        etape(proc, [&] {
            if (Alterne == -1) {
                Grille.SetOddEvenRowColor(look.ColorPickerFond21, look.ColorPickerTexte21,
                                          look.ColorPickerFond20, look.ColorPickerTexte20);
            } else {
                Grille.setCol(-1);
                Grille.setRow(-1);
                Grille.setBackColor(look.ColorPickerFond21);
            }
        });
        etape(proc, [&] { Grille.setBorderStyle(1); });
    }
    etape(proc, [&] { Grille.setSheet(1); });
}

void InitGeneralTableurMusique_00_Look(int16_t NoTableur, int16_t NbSheets)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_00_Look");
    int16_t oui = -1, non = 0;
    float taille = 0;
    auto plusieursLignes = [&](Spread& g, int jusqua) {
        etape(proc, [&] {
            const int n = jusqua > 0 ? std::min(jusqua, g.SheetCount()) : g.SheetCount();
            for (int s = 1; s <= n; ++s) {
                g.setSheet(s);
                g.setOperationMode(OperationMode::ExtendedSelect);
            }
            g.setSheet(1);
        });
    };
    etape(proc, [&] {
        InitGeneralTableurMusique_00_Look_Tableur(G().fpSpreadMusique(NoTableur), NbSheets, oui, taille);
    });
    if (NoTableur == 2) {
        static constexpr bool kAlterne[6] = {false, true, false, true, true, true};
        for (int i = 0; i < G().NbGrillesCategorie(); ++i) {
            int16_t a = kAlterne[i] ? -1 : 0;
            etape(proc, [&] {
                InitGeneralTableurMusique_00_Look_Tableur(G().grilleCategorie(i), NbSheets, a, taille);
            });
        }
        plusieursLignes(G().fpSpreadMusCatPile(), 0);
        plusieursLignes(G().fpSpreadMusCatDiffusion(), 0);
    } else if (NoTableur == 29) {
        static constexpr bool kAlterne[5] = {false, true, false, true, true};
        for (int i = 0; i < G().NbGrillesSujet(); ++i) {
            int16_t a = kAlterne[i] ? -1 : 0;
            etape(proc, [&] {
                InitGeneralTableurMusique_00_Look_Tableur(G().grilleSujet(i), NbSheets, a, taille);
            });
        }
        plusieursLignes(G().fpSpreadMusSujPile(), 0);
    } else if (NoTableur == 1 || (NoTableur >= 5 && NoTableur <= 10) || (NoTableur >= 12 && NoTableur <= 23)
               || NoTableur == 25) {
        const int16_t n = (NoTableur == 23 || NoTableur == 25) ? 1 : 2;
        etape(proc, [&] {
            InitGeneralTableurMusique_00_Look_Tableur(G().fpSpreadMusiqueDetail(NoTableur), n, oui, taille);
        });
        if (NoTableur == 1 || NoTableur == 22)
            plusieursLignes(G().fpSpreadMusiqueDetail(NoTableur), 2);
        else if (NoTableur == 23 || NoTableur == 25)
            plusieursLignes(G().fpSpreadMusiqueDetail(NoTableur), 0);
    }
    if (NoTableur == 5) {
        Spread& e = G().fpSpreadExclusion();
        etape(proc, [&] { InitGeneralTableurMusique_00_Look_Tableur(e, 1, oui, taille); });
        etape(proc, [&] {
            for (int s = 1; s <= e.SheetCount(); ++s) {
                e.setSheet(s);
                e.setOperationMode(OperationMode::Normal);
                e.setAllowMultiBlocks(false);
                e.setUserResize(int(vl::spread::UserResize::None));
            }
            e.setSheet(1);
        });
    }
    (void)non;
}

// ---- Conversion queue ------------------------------------------------------------------------

void InitGeneralTableurMusique_01_Morceau_03_Conversion_Sheet(int16_t Sheet, int16_t Init, int16_t Fit)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_01_Morceau_03_Conversion_Sheet");
    Spread& g = G().fpSpreadConversion();
    etape(proc, [&] { g.setSheet(Sheet); });
    if (oui(Init)) {
        etape(proc, [&] {
            static const char* kNoms[] = {"Fichiers à convertir", "Fichiers convertis", "Erreurs de conversion"};
            if (Sheet >= 1 && Sheet <= 3)
                g.setSheetName(QString::fromUtf8(kNoms[Sheet - 1]));
        });
        etape(proc, [&] {
            g.setUserResize(int(vl::spread::UserResize::Cols));
            g.setCol(-1);
            g.setRow(0);
            g.setRowMerge(MergeMode::Always);
        });
        etape(proc, [&] {
            g.setMaxCols(21);
            if (Sheet == 1 || Sheet == 2) {
                entete(g, 1, QStringLiteral("Fichier source"));
                entete(g, 2, QStringLiteral("Fichier cible"));
                entete(g, 3, QStringLiteral("Timing"));
            } else if (Sheet == 3) {
                entete(g, 1, QStringLiteral("Fichier source"));
                entete(g, 2, QStringLiteral("Explication"));
                entete(g, 3, QStringLiteral("Timing"));
            }
            static const char* kEntetes[] = {
                "Param 1", "Param 2", "Param 3", "Param 4", "Param 5", "Morceau", "Start Condition",
                "Start Condition Param 1", "Start Condition Param 2", "A Traiter", "Détruire", "Archiver",
                "Dossier Archive", "MAJ Base", "End Condition", "Send UDP", "Keep Ptx", "Export"};
            for (int c = 4; c <= 21; ++c)
                entete(g, c, QString::fromUtf8(kEntetes[c - 4]));
        });
        etape(proc, [&] {
            g.setColWidth(1, 35);
            g.setColWidth(2, 35);
            g.setColWidth(3, 15);
            for (int c = 4; c <= 21; ++c)
                g.setColWidth(c, 0);
        });
        etape(proc, [&] {
            for (int c = 1; c <= 3; ++c)
                aligner(g, c, HAlign::Left);
            for (int c = 4; c <= 21; ++c)
                if (c != 10)
                    cacher(g, c);
        });
        etape(proc, [&] {
            g.setMousePointer(1);
            g.setOLEDropMode(1);
        });
    }
    if (oui(Fit)) {
        etape(proc, [&] {
            double utilise = LargeurTwips(g, 0);
            for (int c = 3; c <= g.MaxCols(); ++c)
                utilise += LargeurTwips(g, c);
            const int32_t libre = LargeurLibre(g, utilise);
            if (libre > 0) {
                const double w = std::nearbyint(libre * 0.5 / 120.0);
                g.setColWidth(1, w);
                g.setColWidth(2, w);
            }
        });
    }
}

// ---- Play histories ----------------------------------------------------------------------------

void InitGeneralTableurMusique_Historique(int16_t Quel)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_Historique");
    Spread* pg = nullptr;
    etape(proc, [&] { pg = &G().fpSpreadMusMorceauHistorique(Quel); });
    if (!pg)
        return;
    Spread& g = *pg;
    const ReglagesLook& look = reglagesLook();
    const bool grise = look.CheckModeGrise == 1;
    etape(proc, [&] {
        g.Reset();
        g.setSheetCount(1);
        g.setSheet(1);
        g.setSheetName(QStringLiteral("Morceau"));
    });
    etape(proc, [&] {
        g.setCol(-1);
        g.setRow(-1);
        g.setCellType(vl::spread::CellType::StaticText);
        g.setBackColor(kFondHistorique);
        g.setGrayAreaBackColor(look.ColorPickerFond22);
        g.setSelForeColor(grise ? kCouleurBordureInactive : look.ColorPickerTexte14);
        g.setSelBackColor(grise ? kCouleurBordureInactive : look.ColorPickerFond14);
    });
    etape(proc, [&] {
        g.setRowHeaderCols(2);
        g.setColHeaderRows(2);
        g.setColHeadersAutoText(int(vl::spread::HeaderAutoText::Blank));
        g.setRowHeadersAutoText(int(vl::spread::HeaderAutoText::Blank));
        g.setCol(-1);
        g.setRow(0);
        g.setTypeHAlign(HAlign::Center);
        g.setTypeVAlign(VAlign::Center);
        g.setMaxCols(25);
        g.setMaxRows(375);
    });
    for (int c = 1; c <= 25; ++c) {
        etape(proc, [&] {
            entete(g, c, c == 25 ? QStringLiteral("Tot.") : vl::core::N2S(c - 1, 2, 0, QStringLiteral("0")) + 'H');
            g.setCol(c);
            g.setRow(0);
            g.setFontName(look.ComboLookDivers0);
            g.setFontSize(8);
            g.setFontBold(true);
        });
    }
    etape(proc, [&] {
        g.setUserResize(int(vl::spread::UserResize::Cols));
        g.setUnitType(UnitType::Twips);
    });
    etape(proc, [&] {
        g.setCol(-1);
        g.setRow(vl::spread::SpreadHeader);
        g.setRowMerge(MergeMode::Always);
        g.SetText(vl::spread::SpreadHeader, vl::spread::SpreadHeader, QStringLiteral("Passages"));
        g.SetText(vl::spread::SpreadHeader + 1, vl::spread::SpreadHeader, QStringLiteral("Passages"));
        g.SetText(vl::spread::SpreadHeader, vl::spread::SpreadHeader + 1, QString());
        g.SetText(vl::spread::SpreadHeader + 1, vl::spread::SpreadHeader + 1, QStringLiteral("Total"));
    });
    etape(proc, [&] {
        g.setColWidth(vl::spread::SpreadHeader, 200);
        g.setCol(vl::spread::SpreadHeader);
        g.setRow(vl::spread::SpreadHeader);
        g.setTypeHAlign(HAlign::Left);
        g.setColWidth(vl::spread::SpreadHeader + 1, 500);
        g.setMousePointer(1);
    });
    etape(proc, [&] {
        for (int c = 1; c <= g.MaxCols(); ++c)
            aligner(g, c, HAlign::Center);
    });
    etape(proc, [&] {
        g.setSheet(1);
        g.Refresh();
    });
}

void InitGeneralTableurMusique_Historique_Sheet(int16_t Quel, int16_t Sheet, int16_t Init, int16_t Fit)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_Historique_Sheet");
    Spread* pg = nullptr;
    etape(proc, [&] {
        pg = &G().fpSpreadMusMorceauHistorique(Quel);
        pg->setSheet(Sheet);
    });
    if (!pg)
        return;
    Spread& g = *pg;
    if (oui(Init)) {
        etape(proc, [&] {
            g.setUserResize(int(vl::spread::UserResize::Cols));
            g.setCol(-1);
            g.setRow(0);
            g.setRowMerge(MergeMode::Always);
            g.setMousePointer(1);
            g.setOLEDropMode(1);
        });
    }
    if (oui(Fit)) {
        etape(proc, [&] {
            g.setColWidth(vl::spread::SpreadHeader, 200);
            g.setColWidth(vl::spread::SpreadHeader + 1, 500);
            g.setColWidth(g.MaxCols(), 960);
            const double pris = LargeurTwips(g, vl::spread::SpreadHeader) + LargeurTwips(g, vl::spread::SpreadHeader + 1)
                                + LargeurTwips(g, g.MaxCols());
            int32_t libre = int32_t(std::nearbyint(double(g.Width()) - pris - 600.0));
            vl::core::CheckValiditeValeurMin(libre, 0, 0);
            const int32_t heure = libre / 24;
            g.setUnitType(UnitType::Twips);
            for (int c = 1; c <= 24; ++c)
                g.setColWidth(c, heure);
            g.setScrollBarExtMode(true);
        });
    }
}

// ---- Neighbouring layouts ---------------------------------------------------------------------

void InitGeneralTableurPublicite_00_Look(int16_t NoTableurPub, int16_t NbSheets)
{
    etape(QStringLiteral("InitGeneralTableurPublicite_00_Look"), [&] {
        int16_t alterne = -1;
        float taille = 0;
        InitGeneralTableurMusique_00_Look_Tableur(G().fpSpreadPublicite(NoTableurPub), NbSheets, alterne, taille);
    });
}

void InitGeneralTableurPublicite(int16_t NoTableurPub, int16_t Sheet, int16_t Init, int16_t /*Fit*/)
{
    if (NoTableurPub < 0 || NoTableurPub >= kNbTableursPublicite)
        return;
    etape(QStringLiteral("InitGeneralTableurPublicite"), [&] {
        Spread& g = G().fpSpreadPublicite(NoTableurPub);
        g.setSheet(Sheet);
        if (oui(Init))
            g.setMaxRows(0);
    });
}

}  // namespace vl::grids
