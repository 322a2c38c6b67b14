#pragma once
#include <QString>
#include <cstdint>
#include <functional>

// The song sheet (music tab 0): built whole from the current song `FicheMorceau` each time
// the song changes as a whole. The build reads the record and writes only what the sheet
// works out for it: the nature, the two durations shown as "MMM:SS" and a validity date
// that was never set. It raises no value-changed event and leaves the changed flag alone.
namespace vl::grids {

void InitGeneralPropertyGridMusique_01_Morceau();

// The labels of coded-list entries of file 21, for a text of codes run together: `Ids`
// receives the codes found, as they stand, and `Libelles` their trimmed labels joined by
// ", "; blank codes and codes without a record are left out of both.
// Five characters a code, `NbCodes` codes read from the start of `Codes`:
void InitGeneralPropertyGridMusique_01_Morceau_IdLib_SujAutComInt(int16_t NoBase, int16_t NoStation,
                                                                  const QString& Codes, const QString& Type,
                                                                  int16_t NbCodes, QString& Ids,
                                                                  QString& Libelles);
// One character a code (stored in the key with four blanks after it):
void InitGeneralPropertyGridMusique_04_Horloge_Squelette_IdLib_SVFCN(int16_t NoBase, int16_t NoStation,
                                                                     const QString& Codes,
                                                                     const QString& Type, QString& Ids,
                                                                     QString& Libelles);

// The titles of the songs of a list of song codes run together, 8 characters a code, five
// codes read: `Ids` receives the codes of the songs found, in their 8 characters and the
// order of the list, and `Titres` their titles joined by ", "; blank codes and codes without
// a song are left out of both.
void InitGeneralPropertyGridMusique_01_Morceau_Morceaux_Interdits(int16_t NoBase, int16_t NoStation,
                                                                  const QString& Codes, QString& Ids,
                                                                  QString& Titres);

// The label of what a song is associated with, from the kind (0 to 15) and the stored id.
QString LibelleAssociation(int16_t NoBase, int16_t NoStation, int16_t Type, const QString& Id);

// The bank items take the ids from here; the first id that is not a bank's follows the last.
inline constexpr int kPremierIdBanque = 1451;
inline constexpr int kNbBanquesMax = 99;

// The nature of a song from its code's first three characters: 1 "JIN" to 8 "SPE", 0 for
// music, a blank code or any other beginning.
int16_t NatureDuCode(const QString& Code);

// The caption of a nature's choice ("Musique", "Jingle", ...), empty outside 0 to 8.
QString LibelleNature(int16_t Nature);

// What the song sheet asks of the layers above it, which install these routines when the
// program starts. Until then no category list is loaded, every category fits, stations
// have no label (their items are hidden) and every category that follows the stored table
// of expanded states is closed.
struct ServicesMorceau {
    // Fills the background form's list of categories for the base and station.
    std::function<void(int16_t NoBase, int16_t NoStation)> ChargerListeCategories;
    // Whether a category whose code begins with `NatureCategorie` may hold the song.
    std::function<bool(const QString& SongId, int16_t NoNature, const QString& NatureCategorie)>
        SelectListeCategories;
    // The label of station `Index` (0 to 9) of the current base.
    std::function<QString(int16_t Index)> LibStation;
    // The stored expanded state of the song-sheet category or item `Id` (1001 to 1900).
    std::function<bool(int Id)> EtatOuvert;
    // The title of a song code (`AvecVersion` -1: with its version), empty for a blank code
    // or no such song, "Morceau: " and the code for a song with a blank title.
    std::function<QString(int16_t NoBase, int16_t NoStation, const QString& SongId, int16_t AvecVersion)>
        LibMorceau;
    // Makes an open picture editor follow a record's picture (kind 0: a song's standard
    // picture); does nothing while no editor is open.
    std::function<void(const QString& Chemin, int16_t TypeImage)> ChargerFrmPicture;
};
ServicesMorceau& servicesMorceau();

// The number of station labels the validity category lists (the settings' label boxes).
inline constexpr int kNbLibellesStation = 10;

} // namespace vl::grids
