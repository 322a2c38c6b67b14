#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// The library data tools: the search command of the search bar with its stop protocol, the
// search texts kept per tab and the station scope, the category and bank trees' selection
// and the sound filter, the wait for running saves and deletions, and the labels of stored
// codes.
namespace vl::music {

// One lookup's memory: the last code asked, exactly as passed, and the label answered.
struct PaireLibelle {
    QString Code;
    QString Libelle;
};

// The memories of the label lookups, one pair each; shared by every base and station and
// never cleared during a run.
struct StructureCacheLibelles {
    PaireLibelle Album, Client, Commercial, Exclusion, Produit;
    PaireLibelle CodeOut, CodeIn, Distributeur, Label, Lot, SecteurActivite, Sonorite, Voix;
};

// The values of a new run, as start-up finds them.
struct LibLibraryState {
    // A search runs (from the search bar or the category trees); the user asked it to stop.
    bool PbBRechercheEnCours = false;
    bool PbBStopperRecherche = false;
    // The station scope is being rebuilt: the all-stations menus do nothing meanwhile.
    bool PbBMAJStationsEnCours = false;
    // The key of the node under the mouse at the last press on a category tree.
    QString PbSCleNoeudCategorie;
    // A tree was pressed (the week palettes' drag reads it).
    bool PbBClicArbre = false;
    // A category selection runs.
    bool selectCategorieEnCours = false;
    StructureCacheLibelles CacheLibelles;
};
extern LibLibraryState libLibraryState;

inline bool& PbBRechercheEnCours = libLibraryState.PbBRechercheEnCours;
inline bool& PbBStopperRecherche = libLibraryState.PbBStopperRecherche;
// The same stop request under the name the music searches give it.
inline bool& PbBStopRecherche = libLibraryState.PbBStopperRecherche;
inline bool& PbBMAJStationsEnCours = libLibraryState.PbBMAJStationsEnCours;
inline QString& PbSCleNoeudCategorie = libLibraryState.PbSCleNoeudCategorie;
inline bool& PbBClicArbre = libLibraryState.PbBClicArbre;
inline StructureCacheLibelles& CacheLibelles = libLibraryState.CacheLibelles;

// ---- Search command, search texts, station scope -------------------------------------------

// The search button's command (also Enter in the search field and "Afficher" of the menu).
// While no search runs: it starts one on the current list (music or advertising, by the main
// tab) with the search bar's text, field, match and station, the button reading "Stopper"
// and the wait window up, and puts everything back when the search returns. While one
// runs (a click during its turns of the message loop): it asks whether to stop it and, on
// Yes, sets the stop request and disables the button until the search returns.
void RechercheDansLaBase();

// Puts back into the search field the text last typed on the current music or advertising
// sub-tab (nothing on the incidents tab, nor on the week tabs 26 to 28), then gives the field
// the focus.
void AfficherTexteRecherche();

// The station-scope menu's marks and the scope button of the current tab, from the current
// tab's "Enregistrer les modifications sur toutes les stations" check mark; closes the station
// list window.
void AfficherStationsMAJ();

// The advertising search of a tab, which the advertising side installs; nothing searches the
// advertising lists until it does.
using RechercheTableur = std::function<void(int16_t NoBase, int16_t NoStation, int16_t NoTableur,
                                            int16_t Champ, int16_t Mode, const QString& Texte)>;
RechercheTableur& RecherchePublicite();

// ---- Running saves and deletions -------------------------------------------------------------

// Waits, flag after flag, while a music deletion, a music save, a cue-point store, an
// advertising deletion or an advertising save runs, at most 30 seconds per flag, showing on
// the cue-point editor's status bar what it waits for; the message loop keeps running.
void AttenteFinMAJBase();

// ---- Category and bank trees, sound filter ---------------------------------------------------

// The songs of the category (trees 0 to 8) or sound bank (tree 9) of the node last pressed
// (PbSCleNoeudCategorie) that pass the sound filter, shown in the song list, which becomes
// the current tab. A stop request ends the walk and shows what was collected.
void SelectCategorie(int16_t Index);
void SelectBanque(int16_t Index);

// Whether a song passes the sound filter: 1 keeps the songs without sound, 2 those with a
// sound, any other value every song; a song without sound-data record passes both. Reads the
// song's sound-data record into the shared buffer of file 26.
bool FiltresSon(int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t Filtre);

// ---- Labels of stored codes ------------------------------------------------------------------

// The artists' names of a song: the first artist's trimmed name (its export label instead,
// where it has one, with Export), then " + " and the second one's when its code is given; an
// artist without a record reads "Artiste: " followed by its code; another status is reported
// and that artist adds nothing. With Esperluette, " && " becomes " & ". Blank codes give
// nothing. No memory: every call reads.
QString LibArtiste(int16_t NoBase, int32_t NoStation, const QString& CodeArtiste, const QString& CodeArtiste2,
                   bool& Esperluette, bool& Export);

// The trimmed label of a coded record, or a prefix followed by the code as passed when no
// record holds it (an unexpected status is reported and answered the same way). Album,
// exclusion, client, salesperson, product and the lookups of the second group answer a
// repeated code from memory without reading; a blank code gives an empty text at once,
// except for categories, which read it like any other.
QString LibAlbum(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibCategorie(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibExclusion(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibSujet(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibClient(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibCommercial(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibProduit(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibCodeOut(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibCodeIn(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibDistributeur(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibLabel(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibLot(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibSecteurActivite(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibSonorite(int16_t NoBase, int16_t NoStation, const QString& Code);
QString LibVoix(int16_t NoBase, int16_t NoStation, const QString& Code);

// A song's title (with AvecVersion -1, its display title with the version), empty for a
// blank code or a song that does not exist; a blank title reads "Morceau: " and the code,
// also in the song buffer.
QString LibMorceau(int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t& AvecVersion);

// The text of a quota flag: "Français", "Etranger", "Intrumental", "Nouveau Talent/Prod",
// else "Inconnu".
QString LibQuota(const QString& Quota);

// The key-0 bounds in the song file of the songs of one nature: 0 music, from "000" to
// "999"; 1 to 8 the prefixes "JIN", "LIN", "RUB", "INF", "EMI", "ANN", "CHR", "SPE"; any
// other value every song. The low key ends in Chr(0) characters, the high one in Chr(255),
// 8 characters each.
void MusMorceauxCreateCleInfCleSup(int16_t Nature, QString& CleInf, QString& CleSup);

} // namespace vl::music
