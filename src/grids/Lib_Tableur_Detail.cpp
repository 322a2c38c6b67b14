// The detail grids under the music lists and the rotation panes of the category and subject
// windows. They give the grids their shape only: the browser's fillers write the rows, and
// they and the windows' handlers read the cells by the column numbers set here.
#include "grids/Lib_Tableur.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "grids/ReglagesTableur.h"
#include "grids/TableurOutils.h"
#include "platform/clock/Clock.h"
#include "platform/reset/ResetRegistry.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace vl::grids {

using namespace outils;

LibTableurState libTableurState;

namespace {

const vl::reset::Registration kReset("Lib_Tableur", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libTableurState); });

Grilles& G() { return Grilles::instance(); }

bool quitte() { return vl::core::PbBFermetureEnCours; }

// Saturdays and Sundays of the day-and-hour panes.
constexpr Color kTeinteWeekEnd = RGB(225, 240, 255);

// How a column of a detail grid is set: its header text, its cell kind and alignment,
// its starting width and whether it is hidden; what is left out keeps what it has.
enum class Genre { Texte, Nombre, Case };
struct Colonne {
    Colonne(int c, const char* e = nullptr, std::optional<HAlign> a = std::nullopt, double l = -1,
            Genre g = Genre::Texte, bool h = false)
        : col(c), entete(e), alignement(a), largeur(l), genre(g), cachee(h)
    {
    }
    int col;
    const char* entete;
    std::optional<HAlign> alignement;
    double largeur;  // none when negative
    Genre genre;
    bool cachee;
};

// The alignments of the tables: left (gauche), right (droite), centre, and not set.
constexpr std::optional<HAlign> G_ = HAlign::Left;
constexpr std::optional<HAlign> D_ = HAlign::Right;
constexpr std::optional<HAlign> C_ = HAlign::Center;
constexpr std::optional<HAlign> X_ = std::nullopt;

// What each layout of a detail sheet sets: the column count and the headers, on a reset
// no rows and the starting widths, then the cells' kinds, alignments and hidden columns.
void colonnes(const QString& proc, Spread& g, int nbCols, const std::vector<Colonne>& cols, int16_t RAZ)
{
    etape(proc, [&] {
        g.setMaxCols(nbCols);
        for (const Colonne& c : cols)
            if (c.entete)
                entete(g, c.col, QString::fromUtf8(c.entete));
    });
    if (oui(RAZ))
        etape(proc, [&] {
            g.setMaxRows(0);
            for (const Colonne& c : cols)
                if (c.largeur >= 0)
                    g.setColWidth(c.col, c.largeur);
        });
    etape(proc, [&] {
        for (const Colonne& c : cols) {
            if (c.alignement)
                aligner(g, c.col, *c.alignement);
            if (c.cachee)
                cacher(g, c.col);
            if (c.genre == Genre::Nombre)
                nombre(g, c.col);
            else if (c.genre == Genre::Case)
                caseACocher(g, c.col);
        }
    });
}

// What the control leaves to the flexible columns, in twips: its width less 330, less
// column 0 and the fixed columns, as the control converts them (hidden ones too).
int32_t largeurUtile(Spread& g, std::initializer_list<int> fixes)
{
    double somme = LargeurTwips(g, 0);
    for (int c : fixes)
        somme += LargeurTwips(g, c);
    return LargeurLibre(g, somme);
}

// ---- Detail kinds of the music tabs ------------------------------------------------------

const QString kDetail = QStringLiteral("InitGeneralTableurMusique_Detail");

void feuille(Spread& g, int nbSheets, int sheet, const char* nom)
{
    etape(kDetail, [&] {
        g.setSheetCount(nbSheets);
        g.setSheet(sheet);
        if (nom)
            g.setSheetName(QString::fromUtf8(nom));
    });
}

void detailMorceau(Spread& g, int16_t RAZ, int16_t Fit)
{
    // The songs of the selected item, then their sound files.
    static const std::vector<Colonne> kMorceau = {
        {1, "Id", G_, 9}, {2, "Titre", G_, 40}, {3, "Titre", G_, 10}, {4, "Durée", D_, 6},
        {5, "Artiste", G_, 50}, {6, "Catégorie", G_, 50}, {7, "Quota", G_, 17},
    };
    static const std::vector<Colonne> kSon = {
        {1, "Id", G_, 9}, {2, "Titre", G_, 40}, {3, "Titre", G_, 10}, {4, "Jeu", D_, 5},
        {5, "Durée son", D_, 8, Genre::Nombre}, {6, "Date Modification", C_, 15},
        {7, "Date Création", C_, 15}, {8, "Fichier son", G_, 30},
    };
    feuille(g, 2, 1, "Morceau");
    colonnes(kDetail, g, 7, kMorceau, RAZ);
    if (oui(Fit))
        etape(kDetail, [&] {
            const double h = largeurUtile(g, {1, 4, 7}) / 120.0 / 2.0;
            g.setColWidth(2, 0.7 * h);
            g.setColWidth(3, 0.3 * h);
            g.setColWidth(5, h / 2);
            g.setColWidth(6, h / 2);
        });
    feuille(g, 2, 2, "Son");
    colonnes(kDetail, g, 8, kSon, RAZ);
    if (oui(Fit))
        etape(kDetail, [&] {
            // With no room left, the sound sheet keeps the widths its columns had.
            const double h = largeurUtile(g, {1, 4, 5, 6, 7}) / 120.0 / 2.0;
            if (h > 0) {
                g.setColWidth(2, 0.7 * h);
                g.setColWidth(3, 0.3 * h);
                g.setColWidth(8, h);
            }
        });
}

void detailPodcast(Spread& g, int16_t RAZ, int16_t Fit)
{
    static const char* const kEntetes[46] = {
        "Id", "Emission", "Ordre", "Morceau", "Titre", "Sujet", "Publié", "Publié", "Publié",
        "Publication", nullptr, "Publication", "Lien", "Auteur", "Catégorie", "Domaine", "Journaliste",
        "GUID", "Image", "Image", "XML", "XML", "Sound", "Sound", "Sound", "Sound", "Sound", "FileName",
        "Morceau", "Morceau", "Pre-signature", "Pre-signature", "Post-signature", "Post-signature",
        "Bed-signature", "Bed-signature", "Fichier généré", nullptr, nullptr, "Mots clés", "Explicit",
        "Block", "No Ordre", "Type", "Fichier", "Code Regroupement",
    };
    std::vector<Colonne> cols;
    for (int c = 1; c <= 46; ++c)
        cols.emplace_back(c, kEntetes[c - 1]);
    const double kLargeurs[] = {9, 9, 5, 9, 50, 40, 4, 10, 10};
    for (int c = 1; c <= 9; ++c)
        cols[size_t(c - 1)].largeur = kLargeurs[c - 1];
    for (int c = 1; c <= 6; ++c)
        cols[size_t(c - 1)].alignement = HAlign::Left;
    cols[6].genre = Genre::Case;
    cols[25].genre = Genre::Case;
    // One sheet, which keeps its name and stays current.
    etape(kDetail, [&] { g.setSheetCount(1); });
    colonnes(kDetail, g, 46, cols, RAZ);
    if (oui(Fit))
        etape(kDetail, [&] {
            // The columns from 10 on are the article's data: the fit hides them.
            for (int c = 10; c <= g.MaxCols(); ++c)
                cacher(g, c);
            const double u = largeurUtile(g, {1, 2, 3, 4, 7, 8, 9}) / 120.0;
            g.setColWidth(5, 0.6 * u);
            g.setColWidth(6, 0.4 * u);
        });
}

void detailSponsoring(Spread& g, int16_t RAZ, int16_t Fit)
{
    static const std::vector<Colonne> kCols = {
        {1, "Id", G_, 7, Genre::Texte, true}, {2, "Id", G_, 7}, {3, "Période", C_, 10},
        {4, "Période", C_, 10},
        {5, "Titre", G_, 40}, {6, "Titre", G_, 10}, {7, "Durée", D_, 6}, {8, "Artiste", G_, 50},
        {9, "Catégorie", G_, 50}, {10, "SongId", X_, -1, Genre::Texte, true},
    };
    feuille(g, 1, 1, nullptr);
    colonnes(kDetail, g, 10, kCols, RAZ);
    if (oui(Fit))
        etape(kDetail, [&] {
            const double h = largeurUtile(g, {1, 2, 3, 4, 7}) / 120.0 / 2.0;
            g.setColWidth(5, 0.7 * h);
            g.setColWidth(6, 0.3 * h);
            g.setColWidth(8, h / 2);
            g.setColWidth(9, h / 2);
        });
}

void detailPromotion(Spread& g, int16_t RAZ, int16_t Fit)
{
    static const std::vector<Colonne> kCols = {
        {1, "SongId", G_, 10}, {2}, {3, "Titre", G_, 40}, {4, "Titre", G_, 10}, {5, "Durée", D_, 6},
        {6, "Artiste", G_, 50}, {7, "Classification", G_, 50},
    };
    feuille(g, 1, 1, nullptr);
    colonnes(kDetail, g, 7, kCols, RAZ);
    if (oui(Fit))
        etape(kDetail, [&] {
            const double h = largeurUtile(g, {1, 2, 5}) / 120.0 / 2.0;
            g.setColWidth(3, 0.7 * h);
            g.setColWidth(4, 0.3 * h);
            g.setColWidth(6, h / 2);
            g.setColWidth(7, h / 2);
        });
}

// The artist's songs with their pictures, beside the artist's song detail.
void grilleImagesArtiste(int16_t RAZ, int16_t Fit)
{
    Spread* pg = nullptr;
    etape(kDetail, [&] { pg = &G().fpSpreadMusiqueArtiste(); });
    if (!pg)
        return;
    Spread& g = *pg;
    if (oui(RAZ)) {
        etape(kDetail, [&] {
            int16_t alterne = 0;
            float taille = 0;
            InitGeneralTableurMusique_00_Look_Tableur(g, 1, alterne, taille);
        });
        etape(kDetail, [&] {
            g.setOperationMode(vl::spread::OperationMode::ReadOnly);
            g.setScrollBars(int(vl::spread::ScrollBars::Vertical));
            g.setMaxCols(4);
            g.setMaxRows(0);
            entete(g, 1, QStringLiteral("Id"));
            entete(g, 2, QStringLiteral("Titre"));
            entete(g, 3, QStringLiteral("Titre"));
            entete(g, 4, QStringLiteral("Image"));
            g.setColWidth(4, 20);
            aligner(g, 1, HAlign::Right);
            cacher(g, 1);
            aligner(g, 2, HAlign::Left);
            aligner(g, 4, HAlign::Center);
            g.setCellType(vl::spread::CellType::Picture);
        });
    }
    if (oui(Fit))
        etape(kDetail, [&] {
            const double r = std::nearbyint(largeurUtile(g, {4}) / 120.0);
            g.setColWidth(2, 0.7 * r);
            g.setColWidth(3, 0.3 * r);
        });
}

// ---- Rotation panes ------------------------------------------------------------------------

// A pane's flexible columns share U, the width left at 120 twips a unit.
double unitesLibres(Spread& g, std::initializer_list<int> fixes) { return largeurUtile(g, fixes) / 120.0; }

void volet(const QString& proc, Spread& g, int16_t NoSheet, int nbCols, const std::vector<Colonne>& cols,
           int16_t RAZ)
{
    etape(proc, [&] { g.setSheet(NoSheet); });
    colonnes(proc, g, nbCols, cols, RAZ);
}

void pileOuRecycling(const QString& proc, Spread& g, int16_t NoSheet, int16_t RAZ, int16_t Fit,
                     double largeurMorceau)
{
    const std::vector<Colonne> cols = {
        {1, "Id", G_, 6}, {2, "Titre", G_, 40}, {3, "Titre", G_, 10}, {4, "Durée", D_, 6},
        {5, "Artiste", G_, 40}, {6, "Quota", G_, 10}, {7, "Création", C_, 10}, {8, "Modification", C_, 10},
        {9, "1ère Diff.", C_, 10}, {10, "Morceau", G_, largeurMorceau}, {11, "SC", C_, 4},
    };
    volet(proc, g, NoSheet, 11, cols, RAZ);
    if (oui(Fit))
        etape(proc, [&] {
            const double u = unitesLibres(g, {1, 4, 6, 7, 8, 9, 10, 11});
            g.setColWidth(2, u / 2 * 0.8);
            g.setColWidth(3, u / 2 * 0.2);
            g.setColWidth(5, u / 2);
        });
}

// The hours "00H" to "23H" over columns 1 to 24, and the weekend tint of a row.
void heures(Spread& g)
{
    for (int h = 0; h <= 23; ++h)
        entete(g, h + 1, vl::core::N2S(h, 2, 0, QStringLiteral("0")) + QLatin1Char('H'));
}

void teinter(Spread& g, int row)
{
    for (int c = 1; c <= 24; ++c) {
        g.setCol(c);
        g.setRow(row);
        g.setBackColor(kTeinteWeekEnd);
    }
}

// The starting widths, the alignments and the fit of the two day-and-hour panes.
void jourEtHeure(const QString& proc, Spread& g, int16_t RAZ, int16_t Fit)
{
    if (oui(RAZ))
        etape(proc, [&] {
            g.setColWidth(0, 10);
            for (int c = 1; c <= 24; ++c)
                g.setColWidth(c, 4);
        });
    etape(proc, [&] {
        aligner(g, 0, HAlign::Left);
        for (int c = 1; c <= 24; ++c)
            aligner(g, c, HAlign::Center);
    });
    if (oui(Fit))
        etape(proc, [&] {
            const double u = unitesLibres(g, {});
            for (int c = 1; c <= 24; ++c)
                g.setColWidth(c, u / 24 * 0.99);
        });
}

}  // namespace

// ---- The dispatcher ------------------------------------------------------------------------

void InitGeneralTableurMusique_Detail(int16_t NoTableur, int16_t NoSheet, int16_t RAZGrille,
                                      int16_t AjusterLargeurs)
{
    if (quitte() || NoTableur < 0 || NoTableur >= kNbTableursMusique)
        return;
    auto detail = [&](void (*kind)(Spread&, int16_t, int16_t)) {
        Spread* g = nullptr;
        etape(kDetail, [&] { g = &G().fpSpreadMusiqueDetail(NoTableur); });
        if (g)
            kind(*g, RAZGrille, AjusterLargeurs);
    };
    using Volet = void (*)(Spread&, int16_t, int16_t, int16_t);
    static constexpr Volet kVolets[] = {
        InitGeneralTableurMusique_Detail_01_Passages, InitGeneralTableurMusique_Detail_02_Pile,
        InitGeneralTableurMusique_Detail_03_Historique, InitGeneralTableurMusique_Detail_04_Horloges,
        InitGeneralTableurMusique_Detail_05_Diffusion, InitGeneralTableurMusique_Detail_06_Recycling,
    };
    switch (NoTableur) {
    case 2:
        for (int i = 0; i < G().NbGrillesCategorie(); ++i)
            kVolets[i](G().grilleCategorie(i), NoSheet, RAZGrille, AjusterLargeurs);
        break;
    case 29:
        // The subject window has no recycling pane.
        for (int i = 0; i < G().NbGrillesSujet(); ++i)
            kVolets[i](G().grilleSujet(i), NoSheet, RAZGrille, AjusterLargeurs);
        break;
    case 21: detail(detailPodcast); break;
    case 23: detail(detailSponsoring); break;
    case 25: detail(detailPromotion); break;
    default: detail(detailMorceau); break;
    }
    if (NoTableur == 1)
        grilleImagesArtiste(RAZGrille, AjusterLargeurs);
}

// ---- The six panes -----------------------------------------------------------------------------

void InitGeneralTableurMusique_Detail_01_Passages(Spread& Grille, int16_t NoSheet, int16_t RAZGrille,
                                                  int16_t AjusterLargeurs)
{
    if (quitte())
        return;
    const QString proc = QStringLiteral("InitGeneralTableurMusique_Detail_01_Passages");
    Spread& g = Grille;
    etape(proc, [&] {
        g.setSheet(NoSheet);
        g.setMaxCols(24);
        g.setMaxRows(28);
    });
    etape(proc, [&] { heures(g); });
    etape(proc, [&] {
        // Four weeks of the clocks' plan, Monday first.
        for (int r = 1; r <= g.MaxRows(); ++r) {
            const int d = r % 7 == 0 ? 7 : r % 7;
            g.SetText(0, r, vl::core::Libelle(QStringLiteral("Jour"), d, 0));
            if (d >= 6)
                teinter(g, r);
        }
    });
    jourEtHeure(proc, g, RAZGrille, AjusterLargeurs);
}

void InitGeneralTableurMusique_Detail_02_Pile(Spread& Grille, int16_t NoSheet, int16_t RAZGrille,
                                              int16_t AjusterLargeurs)
{
    if (quitte())
        return;
    pileOuRecycling(QStringLiteral("InitGeneralTableurMusique_Detail_02_Pile"), Grille, NoSheet, RAZGrille,
                    AjusterLargeurs, 9);
}

void InitGeneralTableurMusique_Detail_03_Historique(Spread& Grille, int16_t NoSheet, int16_t RAZGrille,
                                                    int16_t AjusterLargeurs)
{
    if (quitte())
        return;
    const QString proc = QStringLiteral("InitGeneralTableurMusique_Detail_03_Historique");
    Spread& g = Grille;
    etape(proc, [&] {
        g.setSheet(NoSheet);
        g.setMaxCols(24);
        g.setMaxRows(168);
    });
    etape(proc, [&] { heures(g); });
    etape(proc, [&] {
        // A week ahead down to 24 weeks back, one dated row a day.
        PbDHistoriqueFin = vl::clock::current().now().addDays(7);
        PbDHistoriqueDebut = PbDHistoriqueFin;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            const int w = PbDHistoriqueDebut.date().dayOfWeek();
            const QString date = vl::core::Date2StringEx(PbDHistoriqueDebut, QStringLiteral("dd/MM/yy"));
            const QString jour = vl::core::Libelle(QStringLiteral("Jour"), w, 0).left(2);
            g.SetText(0, r, date + QLatin1Char(' ') + jour);
            if (w >= 6)
                teinter(g, r);
            PbDHistoriqueDebut = PbDHistoriqueDebut.addDays(-1);
        }
    });
    jourEtHeure(proc, g, RAZGrille, AjusterLargeurs);
}

void InitGeneralTableurMusique_Detail_04_Horloges(Spread& Grille, int16_t NoSheet, int16_t RAZGrille,
                                                  int16_t AjusterLargeurs)
{
    if (quitte())
        return;
    const QString proc = QStringLiteral("InitGeneralTableurMusique_Detail_04_Horloges");
    static const std::vector<Colonne> kCols = {
        {1, "Station", G_, 15}, {2, "Horloge", G_, 50}, {3, "Ligne", D_, 6},
        {4, "StationId", G_, 1, Genre::Texte, true}, {5, "HorlogeId", G_, 8, Genre::Texte, true},
    };
    volet(proc, Grille, NoSheet, 5, kCols, RAZGrille);
    if (oui(AjusterLargeurs))
        etape(proc, [&] { Grille.setColWidth(2, unitesLibres(Grille, {1, 3})); });
}

void InitGeneralTableurMusique_Detail_05_Diffusion(Spread& Grille, int16_t NoSheet, int16_t RAZGrille,
                                                   int16_t AjusterLargeurs)
{
    if (quitte())
        return;
    const QString proc = QStringLiteral("InitGeneralTableurMusique_Detail_05_Diffusion");
    static const std::vector<Colonne> kCols = {
        {1, "Titre", G_, 15}, {2, "Artiste", G_, 50}, {3, "Durée", D_, 6},
        {4, "Nombre", X_, 10, Genre::Nombre}, {5, "SongId", G_, 10, Genre::Texte, true},
    };
    volet(proc, Grille, NoSheet, 5, kCols, RAZGrille);
    if (oui(AjusterLargeurs))
        etape(proc, [&] {
            const double u = unitesLibres(Grille, {3, 4});
            Grille.setColWidth(1, u * 0.6);
            Grille.setColWidth(2, u * 0.4);
        });
}

void InitGeneralTableurMusique_Detail_06_Recycling(Spread& Grille, int16_t NoSheet, int16_t RAZGrille,
                                                   int16_t AjusterLargeurs)
{
    if (quitte())
        return;
    pileOuRecycling(QStringLiteral("InitGeneralTableurMusique_Detail_06_Recycling"), Grille, NoSheet,
                    RAZGrille, AjusterLargeurs, 8);
}

}  // namespace vl::grids
