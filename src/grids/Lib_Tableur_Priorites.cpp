#include "grids/Lib_Tableur_Priorites.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "grids/Lib_Tableur.h"
#include "grids/ReglagesTableur.h"
#include "grids/TableurOutils.h"

#include <cmath>
#include <functional>

namespace vl::grids {

using namespace outils;
using vl::spread::SpreadHeader;

namespace {

const char* const kElements[] = {"Titre", "Artiste", "Morceau"};

// Cells that hold nothing in the plays grid.
constexpr Color kGris = RGB(128, 128, 128);

// Margins the value columns leave, in twips; the week of checks leaves more.
constexpr int kMarge = 120;
constexpr int kMargeSemaine = 180;

// Two-digit items "de" to "a", each followed by a tab, after a blank of two spaces when
// the rule may be left unset.
QString liste(int de, int a, bool blanc)
{
    QString s = blanc ? QStringLiteral("  \t") : QString();
    for (int n = de; n <= a; ++n)
        s += vl::core::N2S(n, 2, 0, QStringLiteral("0")) + QLatin1Char('\t');
    return s;
}

QString listeJours()
{
    QString s;
    for (int d = 1; d <= 7; ++d)
        s += vl::core::Libelle(QStringLiteral("Jour"), d, 0) + QLatin1Char('\t');
    return s;
}

QString liaisons() { return liste(3, 15, false); }
QString nombres() { return liste(1, 8, true); }
QString jours() { return liste(1, 99, true); }
QString heures() { return liste(1, 23, true); }
QString minutes() { return liste(1, 59, true); }

// A drop-down cell: only an item of its list can be chosen, nine shown at a time.
void deroulante(Spread& g, int col, int row, const QString& items, int choix)
{
    g.setCol(col);
    g.setRow(row);
    g.setCellType(vl::spread::CellType::ComboBox);
    g.setTypeHAlign(HAlign::Center);
    g.setTypeComboBoxList(items);
    g.setTypeComboBoxEditable(false);
    g.setTypeComboBoxMaxDrop(9);
    g.setTypeComboBoxCurSel(choix);
}

void grise(Spread& g, int col, int row)
{
    g.setCol(col);
    g.setRow(row);
    g.setCellType(vl::spread::CellType::StaticText);
    g.setBackColor(kGris);
}

// Value columns and rows of a sheet, edited cell by cell, all in view.
void dimensions(Spread& g, int cols, int rows)
{
    g.setMaxCols(cols);
    g.setMaxRows(rows);
    g.setOperationMode(vl::spread::OperationMode::Normal);
    g.setScrollBars(int(vl::spread::ScrollBars::None));
}

// Row headers in column 0, column headers in row 0.
void libelles(Spread& g, const std::vector<QString>& lignes, const std::vector<QString>& colonnes)
{
    for (size_t r = 0; r < lignes.size(); ++r)
        g.SetText(0, int(r) + 1, lignes[r]);
    for (size_t c = 0; c < colonnes.size(); ++c)
        g.SetText(int(c) + 1, 0, colonnes[c]);
}

int hauteurTwips(const Spread& g, int row)
{
    const double h = g.RowHeight(row);
    return g.unitType() == vl::spread::UnitType::Twips ? int(std::nearbyint(h)) : g.RowHeightToTwips(h);
}

// The value columns share what the row-header columns and the margin leave of the
// control's width, at 120 twips a unit; never below 0.
void ajusterColonnes(Spread& g, int marge)
{
    int32_t reste = g.Width() - marge;
    for (int k = 0; k < g.RowHeaderCols(); ++k)
        reste -= LargeurTwips(g, SpreadHeader + k);
    vl::core::CheckValiditeValeurMin(reste, 0, 0);
    const int n = g.MaxCols();
    for (int c = 1; c <= n; ++c)
        g.setColWidth(c, reste / 120.0 / n);
}

// The value rows share what the column-header rows and 350 twips leave of its height,
// at 22 twips a unit; never below 0.
void ajusterLignes(Spread& g)
{
    int32_t reste = g.Height() - 350;
    for (int k = 0; k < g.ColHeaderRows(); ++k)
        reste -= hauteurTwips(g, SpreadHeader + k);
    vl::core::CheckValiditeValeurMin(reste, 0, 0);
    const int n = g.MaxRows();
    for (int r = 1; r <= n; ++r)
        g.setRowHeight(r, reste / 22.0 / n);
}

// The frame the six layouts share: every sheet in turn, named after its strategy and built
// when asked, then fitted when asked. `construire` builds the addressed sheet, step by
// step under the procedure's guard.
struct Cadre {
    QString proc;
    int marge = kMarge;
    bool lignes = false;
};

void parFeuille(const Cadre& k, Spread& g, int16_t NommerFeuilles, int16_t AjusterLargeurs,
                const std::function<void()>& construire)
{
    const bool batir = oui(NommerFeuilles);
    if (batir)
        etape(k.proc, [&] { g.setTabStripPolicy(1); });
    int n = 0;
    etape(k.proc, [&] { n = g.SheetCount(); });
    for (int s = 1; s <= n; ++s) {
        etape(k.proc, [&] { g.setSheet(s); });
        if (batir) {
            // A sheet past the ninth keeps its name: there is no strategy beyond.
            etape(k.proc, [&] { g.setSheetName(TexteMusStrategie(s - 1)); });
            construire();
        }
        if (oui(AjusterLargeurs))
            etape(k.proc, [&] {
                ajusterColonnes(g, k.marge);
                if (k.lignes)
                    ajusterLignes(g);
            });
    }
}

// Separation, plays count, the days of verification: a row-header column 15 wide and
// value columns 42 wide.
void tableSimple(const Cadre& k, Spread& g, int cols, const std::vector<QString>& lignes,
                 const std::vector<QString>& colonnes, const std::function<void()>& cellules)
{
    etape(k.proc, [&] { dimensions(g, cols, int(lignes.size())); });
    etape(k.proc, [&] {
        g.setColWidth(0, 15);
        libelles(g, lignes, colonnes);
        for (int c = 1; c <= cols; ++c)
            g.setColWidth(c, 42);
    });
    etape(k.proc, cellules);
}

std::vector<QString> textes(std::initializer_list<const char*> l)
{
    std::vector<QString> v;
    for (const char* t : l)
        v.push_back(QString::fromUtf8(t));
    return v;
}

} // namespace

void InitGeneralTableurMusique_Priorites_01_Liaisons(Spread& Grille, int16_t NommerFeuilles,
                                                     int16_t AjusterLargeurs)
{
    if (vl::core::PbBFermetureEnCours)
        return;
    const Cadre k{QStringLiteral("InitGeneralTableurMusique_Priorites_01_Liaisons")};
    const QString valeurs = liaisons();
    parFeuille(k, Grille, NommerFeuilles, AjusterLargeurs, [&] {
        tableSimple(k, Grille, 2, textes({"Couleur", "Puissance", "Style", "Type", "Tempo"}),
                    textes({"Valeur minimum", "Valeur maximum"}), [&] {
                        // The widest span by default: from the lowest link to the highest.
                        for (int c = 1; c <= 2; ++c)
                            for (int r = 1; r <= 5; ++r)
                                deroulante(Grille, c, r, valeurs, c == 1 ? 0 : 12);
                    });
    });
}

void InitGeneralTableurMusique_Priorites_02_Affinites(Spread& Grille, int16_t NoCPSTT,
                                                      int16_t NommerFeuilles, int16_t AjusterLargeurs)
{
    if (vl::core::PbBFermetureEnCours)
        return;
    const Cadre k{QStringLiteral("InitGeneralTableurMusique_Priorites_02_Affinites"), kMarge, true};
    // The subject window's grids 5 to 9 take the captions of 0 to 4.
    const int attribut = NoCPSTT >= 0 && NoCPSTT <= 9 ? NoCPSTT % 5 : -1;
    Spread& g = Grille;
    parFeuille(k, g, NommerFeuilles, AjusterLargeurs, [&] {
        etape(k.proc, [&] {
            dimensions(g, 5, 5);
            g.setColHeaderRows(2);
            g.setRowHeaderCols(2);
        });
        etape(k.proc, [&] {
            // One caption over the five columns, one beside the five rows.
            g.setCol(-1);
            g.setRow(SpreadHeader);
            g.setRowMerge(vl::spread::MergeMode::Always);
            for (int c = 1; c <= 5; ++c)
                g.SetText(c, SpreadHeader, QStringLiteral("Début du titre suivant"));
        });
        if (attribut >= 0)
            etape(k.proc, [&] {
                for (int c = 1; c <= 5; ++c)
                    g.SetText(c, SpreadHeader + 1, TexteMusAttribut(attribut, c - 1));
            });
        etape(k.proc, [&] {
            g.setCol(SpreadHeader);
            g.setRow(-1);
            g.setColMerge(vl::spread::MergeMode::Always);
            g.setTypeTextOrient(vl::spread::TextOrient::Vertical);
            for (int r = 1; r <= 5; ++r) {
                g.setCol(SpreadHeader);
                g.setRow(r);
                g.setText(QString::fromUtf8("Fin du titre précédent"));
                g.setTypeTextWordWrap(true);
            }
        });
        etape(k.proc, [&] {
            g.setColWidth(SpreadHeader + 1, 16);
            if (attribut >= 0)
                for (int r = 1; r <= 5; ++r)
                    g.SetText(SpreadHeader + 1, r, TexteMusAttribut(attribut, r - 1));
        });
        etape(k.proc, [&] {
            for (int c = 1; c <= 5; ++c)
                g.setColWidth(c, 15.5);
            for (int r = 1; r <= 5; ++r)
                g.setRowHeight(r, 54.8);
        });
        etape(k.proc, [&] {
            for (int c = 1; c <= 5; ++c)
                caseACocher(g, c);
        });
    });
}

void InitGeneralTableurMusique_Priorites_03_Verification(Spread& Grille, int16_t NoVerification,
                                                         int16_t NommerFeuilles, int16_t AjusterLargeurs)
{
    if (vl::core::PbBFermetureEnCours)
        return;
    const QString h = heures(), m = minutes();
    bool semaine = false;
    switch (NoVerification) {
    case 0: case 1: case 3: case 4: break;
    case 2: case 5: semaine = true; break;
    default: return;
    }
    const Cadre k{QStringLiteral("InitGeneralTableurMusique_Priorites_03_Verification"),
                  semaine ? kMargeSemaine : kMarge};
    Spread& g = Grille;
    if (!semaine) {
        parFeuille(k, g, NommerFeuilles, AjusterLargeurs, [&] {
            tableSimple(k, g, 2, textes({"Titre", "Artiste", "Morceau"}), textes({"Heure", "Minute"}), [&] {
                for (int c = 1; c <= 2; ++c)
                    for (int r = 1; r <= 3; ++r)
                        deroulante(g, c, r, c == 1 ? h : m, 0);
            });
        });
        return;
    }
    parFeuille(k, g, NommerFeuilles, AjusterLargeurs, [&] {
        etape(k.proc, [&] {
            dimensions(g, 6, 6);
            g.setColHeaderRows(2);
            g.setRowHeaderCols(1);
        });
        etape(k.proc, [&] {
            // Each element over its hour and its minute.
            g.setCol(-1);
            g.setRow(SpreadHeader);
            g.setRowMerge(vl::spread::MergeMode::Always);
            for (int c = 1; c <= 6; ++c) {
                g.SetText(c, SpreadHeader, QString::fromLatin1(kElements[(c - 1) / 2]));
                g.SetText(c, SpreadHeader + 1, c % 2 ? QStringLiteral("Heure") : QStringLiteral("Minute"));
            }
        });
        etape(k.proc, [&] {
            g.setColWidth(0, 5);
            for (int r = 1; r <= 6; ++r)
                g.SetText(0, r, QStringLiteral("J-") + QString::number(r + 1));
        });
        etape(k.proc, [&] {
            for (int c = 1; c <= 6; ++c)
                for (int r = 1; r <= 6; ++r)
                    deroulante(g, c, r, c % 2 ? h : m, 0);
        });
    });
}

void InitGeneralTableurMusique_Priorites_04_Separation(Spread& Grille, int16_t NommerFeuilles,
                                                       int16_t AjusterLargeurs)
{
    if (vl::core::PbBFermetureEnCours)
        return;
    const Cadre k{QStringLiteral("InitGeneralTableurMusique_Priorites_04_Separation")};
    const QString listes[] = {jours(), heures(), minutes()};
    parFeuille(k, Grille, NommerFeuilles, AjusterLargeurs, [&] {
        tableSimple(k, Grille, 3, textes({"Album", "Titre", "Artiste", "Morceau"}),
                    textes({"Jour", "Heure", "Minute"}), [&] {
                        for (int c = 1; c <= 3; ++c)
                            for (int r = 1; r <= 4; ++r)
                                deroulante(Grille, c, r, listes[c - 1], 0);
                    });
    });
}

void InitGeneralTableurMusique_Priorites_05_Passages(Spread& Grille, int16_t NommerFeuilles,
                                                     int16_t AjusterLargeurs)
{
    if (vl::core::PbBFermetureEnCours)
        return;
    const Cadre k{QStringLiteral("InitGeneralTableurMusique_Priorites_05_Passages")};
    const QString n = nombres(), h = heures(), m = minutes();
    parFeuille(k, Grille, NommerFeuilles, AjusterLargeurs, [&] {
        tableSimple(k, Grille, 3, textes({"Passages", "Avant", "Après"}),
                    textes({"Nombre", "Heure", "Minute"}), [&] {
                        // The count of plays on the first row; the hours and minutes before
                        // and after it on the two others.
                        for (int c = 1; c <= 3; ++c)
                            for (int r = 1; r <= 3; ++r) {
                                if ((r == 1) != (c == 1))
                                    grise(Grille, c, r);
                                else
                                    deroulante(Grille, c, r, c == 1 ? n : c == 2 ? h : m, 0);
                            }
                    });
    });
}

void InitGeneralTableurMusique_Priorites_06_JourAvant(Spread& Grille, int16_t NommerFeuilles,
                                                      int16_t AjusterLargeurs)
{
    if (vl::core::PbBFermetureEnCours)
        return;
    const Cadre k{QStringLiteral("InitGeneralTableurMusique_Priorites_06_JourAvant")};
    const QString semaine = listeJours();
    Spread& g = Grille;
    parFeuille(k, g, NommerFeuilles, AjusterLargeurs, [&] {
        etape(k.proc, [&] { dimensions(g, 7, 1); });
        etape(k.proc, [&] {
            g.setColWidth(0, 5);
            g.SetText(0, 1, QStringLiteral("Jour"));
            for (int c = 1; c <= 7; ++c) {
                g.SetText(c, 0, vl::core::Libelle(QStringLiteral("Jour"), c, 0));
                g.setColWidth(c, 10);
            }
        });
        etape(k.proc, [&] {
            // Each weekday starts paired with itself.
            for (int c = 1; c <= 7; ++c)
                deroulante(g, c, 1, semaine, c - 1);
        });
    });
}

} // namespace vl::grids
