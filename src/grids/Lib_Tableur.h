#pragma once
#include "core/forms/Grilles.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

// The grid framework of the main window: sets up the grids of the music and advertising
// tabs, gives grids their look, and lays out every sheet of the music tab's list grids.
// Every layout takes (tab, sheet, initialise flag, fit flag), -1 meaning yes: initialise
// empties the sheet and gives the starting widths; fit shares the width the control
// leaves among the flexible columns. A failing step is reported and the next one runs.
namespace vl::grids {

// ---- Set-up and dispatch
void InitGeneralTableur(int16_t Genre, int16_t NoTableur);
void InitGeneralTableurMusique(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);

// ---- Look
void InitGeneralTableurMusique_00_Look_Tableur(Spread& Grille, int16_t NbSheets, int16_t& Alterne,
                                               float& TaillePolice);
void InitGeneralTableurMusique_00_Look(int16_t NoTableur, int16_t NbSheets);

// ---- Sheets of the conversion queue and the play histories
void InitGeneralTableurMusique_01_Morceau_03_Conversion_Sheet(int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_Historique(int16_t Quel);
void InitGeneralTableurMusique_Historique_Sheet(int16_t Quel, int16_t Sheet, int16_t Init, int16_t Fit);

// ---- The list layouts, one per music tab
void InitGeneralTableurMusique_01_Morceau(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_02_Artiste(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_03_Categorie(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_03_Sujet(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_04_Horloge(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_05_Semaine(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
int32_t InitGeneralTableurMusique_05_Semaine_Couleur(int16_t Valeur);
void InitGeneralTableurMusique_05_Semaine_Code(int16_t NoBase, int16_t NoStation, int16_t NoTableur,
                                               int16_t Genre);
void RefreshHorlogesSemaine(int16_t NoBase, int16_t NoStation, const QString& Code);
void InitGeneralTableurMusique_06_Exclusion(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_06_Exclusion_Detail(const QString& Heures, int16_t Init);
void InitGeneralTableurMusique_07_Groupe(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_08_Sonorite(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_09_Voix(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_10_Frequence(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_11_Climat(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_12_Nature(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_13_Album(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_14_Lot(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_15_Debut(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_16_Fin(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_17_Auteur(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_18_Compositeur(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_19_Interprete(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_20_Label(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_21_Distributeur(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_22_Podcast(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_23_Banque(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_24_Sponsoring(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_25_GSelector(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);
void InitGeneralTableurMusique_26_Promo(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit);

// ---- Detail grids under the music lists, the last step of each list layout
// The detail grid of a music tab: the songs of an artist or of a coded-list item (sheets
// "Morceau" and "Son"), the articles of a podcast show, the songs of a sponsoring or of an
// auto-promotion; the artist tab also gets its picture grid, and the category and subject
// tabs hand their flags to the rotation panes of their window. It writes no rows.
void InitGeneralTableurMusique_Detail(int16_t NoTableur, int16_t NoSheet, int16_t RAZGrille,
                                      int16_t AjusterLargeurs);
// The rotation panes of the category and subject windows: the grid given, its sheet
// NoSheet. The pane fillers and the windows' handlers rely on their column positions.
void InitGeneralTableurMusique_Detail_01_Passages(Spread& Grille, int16_t NoSheet, int16_t RAZGrille,
                                                  int16_t AjusterLargeurs);
void InitGeneralTableurMusique_Detail_02_Pile(Spread& Grille, int16_t NoSheet, int16_t RAZGrille,
                                              int16_t AjusterLargeurs);
void InitGeneralTableurMusique_Detail_03_Historique(Spread& Grille, int16_t NoSheet, int16_t RAZGrille,
                                                    int16_t AjusterLargeurs);
void InitGeneralTableurMusique_Detail_04_Horloges(Spread& Grille, int16_t NoSheet, int16_t RAZGrille,
                                                  int16_t AjusterLargeurs);
void InitGeneralTableurMusique_Detail_05_Diffusion(Spread& Grille, int16_t NoSheet, int16_t RAZGrille,
                                                   int16_t AjusterLargeurs);
void InitGeneralTableurMusique_Detail_06_Recycling(Spread& Grille, int16_t NoSheet, int16_t RAZGrille,
                                                   int16_t AjusterLargeurs);

// The days the history pane shows, shared with its fillers: row r stands for the day
// PbDHistoriqueFin - (r - 1) days; the plays read run from PbDHistoriqueDebut on.
struct LibTableurState {
    QDateTime PbDHistoriqueFin;
    QDateTime PbDHistoriqueDebut;
};
extern LibTableurState libTableurState;
inline QDateTime& PbDHistoriqueFin = libTableurState.PbDHistoriqueFin;
inline QDateTime& PbDHistoriqueDebut = libTableurState.PbDHistoriqueDebut;

// ---- What these grids need of the advertising layouts: the least they rely on, until
// those layouts take their place (initialise empties the grids).
void InitGeneralTableurPublicite_00_Look(int16_t NoTableurPub, int16_t NbSheets);
void InitGeneralTableurPublicite(int16_t NoTableurPub, int16_t Sheet, int16_t Init, int16_t Fit);

// ---- Shared width rules of the list layouts
// Free width of a control: its width - 330 - the used twips, rounded to whole twips and
// raised to the minimum.
int32_t LargeurLibre(const Spread& Grille, double UtiliseTwips, int32_t Minimum = 0);
// Twips of a column's width, by the grid's own conversion.
int LargeurTwips(const Spread& Grille, int Col);

}  // namespace vl::grids
