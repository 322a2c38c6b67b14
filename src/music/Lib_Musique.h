#pragma once
#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "settings/Lib_Settings.h"

// The music browser's shared routines.
namespace vl::music {

// The music page shown: the index of the current tab of the music tab control, except
// 29 when the category/subject tab is current on its subject page ("Sujet").
int16_t DetermineNoTableur();

// The title of a music page: "Morceau", "Artiste", ...; the three free lists are titled
// by the names the settings give them, read at each call. Empty outside 0 to 29.
QString LibOnglet(int16_t NoTableur);

// Fill the main window's nine category trees (one per sound nature) with the categories of
// the station chosen in the search bar that are on for that station, in label order, and
// rebuild PbSCategoriesTimingVersion from every station; fill the sound-bank tree.
void InitGeneralTVCategories();
void InitGeneralTVBanques();

// The clock group of the clock record in the buffer: the settings' group labels give it.
using vl::settings::DetermineNoGroupe;

// ---- Searches ----------------------------------------------------------------------------------

// The search of one music tab with the search bar's criteria (field 0 "Libellé" or 1 "Code",
// match 0 "Commence" or 1 "Contient", the text untrimmed), which fills the tab's list grid;
// then the grid goes back to the order of the user's last sort of it (not the week grids nor
// the subjects). The week tabs 4 and 26 to 28 search nothing.
void RechercheDansLaBase(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int16_t Champ, int16_t Mode,
                         const QString& Texte);

// The searches of the other record kinds, which their own module installs: artists (tab 1),
// podcast shows (21), the scheduler links (24, called once per station of the base with that
// station), and the coded lists with their five-character kind. A kind not installed yet
// searches nothing.
using RechercheMusique = std::function<void(int16_t NoBase, int16_t NoStation, int16_t NoTableur,
                                            int16_t Champ, int16_t Mode, const QString& Texte)>;
using RechercheListeCodee =
    std::function<void(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int16_t Champ, int16_t Mode,
                       const QString& Texte, const QString& Genre)>;
struct RecherchesMusique {
    RechercheMusique Artiste;
    RechercheListeCodee ListeCodee;
    RechercheMusique Podcast;
    RechercheMusique GSelector;
};
RecherchesMusique& recherchesMusique();

// The song search. In search mode (ModeListe 0) it walks the song file of the station by
// title, by code or by nature, keeps the songs that pass the song list's filters and gathers
// them in the sorted work list ListeTriee; in list mode (any other value) the caller has put
// the songs there. Then every song of the work list that passes the display filters becomes
// a row of the song grid (sound, equivalence and substitution sheets with it), the songs
// without stored duration or sound-data record are repaired on the way, and the first row is
// selected. A stop request ends the walk and the rows after the song in hand.
void RechercheDansLaBase_01_Morceau(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int16_t Champ,
                                    int16_t Mode, const QString& Texte, int16_t ModeListe);
// The songs the multi-criteria search window gathered in the work list, shown.
void RechercheDansLaBase_01_Morceau_MultiCriteres(int16_t NoBase, int16_t NoStation);

// ---- Rows ----------------------------------------------------------------------------------------

// Writes the record in the buffer of a tab's file as row NoLig (which the caller made) of the
// tab's list grid, on the sheet the caller made current: the song row for tab 0, where Suppr
// ticks the deletion box. Nothing while the program quits, for the week tabs or outside 0 to
// 29. The rows of the other kinds come with their own modules, which install them.
void AfficherDataDansGrille(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int32_t NoLig, bool& Suppr);
using LigneMusique = std::function<void(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int32_t NoLig)>;
std::array<LigneMusique, 30>& lignesMusique();

// Writes the detail record being edited as row NoLig of the detail grid of tab 21, 23 or 25.
// The detail grids' rows are not written yet: nothing is written.
void AfficherDataDansGrilleDetail(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int32_t NoLig);

// ---- Pick lists of the song sheet ------------------------------------------------------------

// Adds to the work list ListeTriee the artists of the station whose name begins, in any case,
// with the first 20 characters of Texte: the name (or "Artiste: " and the code for a blank
// one) on 30 characters, then the code.
void ChargerListeArtistes(int16_t NoBase, int16_t NoStation, const QString& Texte);
// Fills ListeCategories with every category of the station, in label order: the stored label
// (30 characters), then the code.
void ChargerListeCategories(int16_t NoBase, int16_t NoStation);
// Whether a song may take a category of that nature: a song takes only categories of its own
// nature; a song without nature code goes by the nature index its sheet keeps.
bool SelectListeCategories(const QString& SongId, int16_t NoNature, const QString& NatureCategorie);

// ---- Selection ---------------------------------------------------------------------------------

// Makes a row of a music list grid the current record, as if the user had chosen it (Col is
// the clicked column or -1). The call goes to the hook below, which holds the selection
// (Lib_Musique_Selection.h); a test may record the calls instead.
void SelectLigneMusMaster(int16_t NoTableur, int32_t Row, int32_t Col, bool Force, bool Avertir);

// Reads the record of Cle in NoFichier (key 0, get-equal) and adds its row at the end of the
// tab's list; a record gone since the walk is left out silently, another status reported.
void AjouterLigneLue(int16_t NoBase, int16_t NoStation, int16_t NoFichier, QString Cle, const QString& Ident,
                     int16_t NoTableur);
// The end of a list's fill: the grid drawn again and, when it holds a row, row 1 selected and
// asked for (Avertir as SelectLigneMusMaster takes it).
void MontrerListeRemplie(int16_t NoTableur, bool Avertir);
using SelectionLigne =
    std::function<void(int16_t NoTableur, int32_t Row, int32_t Col, bool Force, bool Avertir)>;
// The selection itself (Lib_Musique_Selection.h), which the hook below holds from the start.
void SelectLigneMusMaster_Corps(int16_t NoTableur, int32_t NoLig, int32_t NoCol, bool Forcer,
                                bool VerifierSauvegarde);

// The labels the song rows of one search have read, by code, for its base and station: a
// long list names the same categories again and again, and most artists more than once.
// Only labels read without error are kept. Artists are nearly as many as songs: their
// codes are kept as numbers and their labels in one text, which cost nothing to free.
struct LibellesLus {
    int16_t base = 0;
    int32_t station = 0;
    QHash<QString, QString> categories;
    QHash<quint64, std::pair<qsizetype, qsizetype>> artistes; // start and length in texteArtistes
    QString texteArtistes;
};

// The values of a new run, as start-up finds them.
struct LibMusiqueState {
    // Per music tab, the column of the user's last sort of its list grid (0 for none).
    std::array<int16_t, 30> PbIColonneTri{};
    // Song searches made since the program started; every sixth lays the grid out again.
    int16_t compteurRecherches = 0;
    SelectionLigne SelectLigneMusMaster = &SelectLigneMusMaster_Corps;
    // The codes of the categories whose songs take their version's timing, each followed by
    // ",", from every station of the base.
    QString PbSCategoriesTimingVersion;
    // While a song search writes its rows.
    std::optional<LibellesLus> libellesLus;
};
extern LibMusiqueState libMusiqueState;
inline auto& PbIColonneTri = libMusiqueState.PbIColonneTri;
inline QString& PbSCategoriesTimingVersion = libMusiqueState.PbSCategoriesTimingVersion;

} // namespace vl::music
