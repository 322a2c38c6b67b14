#pragma once
#include "core/Lib_Data_Layouts.h"
#include "grids/StructuresData.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// The song save: the song record of every station of a range with everything tied to it
// (rotation stacks, sound-data record, secondary keys, additional information, the counts
// and total durations of its category, subjects and artists, the list rows, the songs it
// forbids), and the songs' secondary-key index.
namespace vl::music {

// Saves the song being edited (the current record of music tab 0) on the stations
// StationDebut to StationFin of the base (-1 stands for 1 and for the base's number of
// stations; a song never saved goes to every station and gets a new code, handed back in
// SongId blank-padded to 8 characters, as the two bounds are). Each station is written as
// one unit: either all of its records change or none does. Answers false when a station
// could not be written (its records stay as they were; the others are saved) or when no
// code could be found for a new song (then nothing is written).
bool CommandButton_01_Sauvegarder_01_Action_01_Morceau(int16_t NoBase, int16_t NoStation, int16_t NoTableur,
                                                       QString& SongId, const QString& Titre,
                                                       const QString& Version, const QString& FichierSon,
                                                       int16_t& StationDebut, int16_t& StationFin);

// Rebuilds a song's secondary keys on one station from the song being edited: writes the
// entry of each attribute value (inserting or updating it), then deletes the song's other
// entries, except the sound-bank memberships ("BANKS") and the kinds beginning with "MUR",
// which only take the new title. Written in that order, an interrupted rebuild leaves extra
// entries, never missing ones.
void CommandButton_01_Sauvegarder_01_Action_01_Morceau_Fradx29(int16_t NoBase, int16_t NoStation,
                                                               const QString& SongId,
                                                               const QString& TitreCaption,
                                                               const QString& TitreAffiche);
// The rebuild for one station from the song record as it is saved; answers whether every
// entry was stored and every stale one removed.
bool ReconstruireIndexMorceau(int16_t NoBase, int16_t NoStation, const QString& SongId,
                              const QString& TitreCaption, const QString& TitreAffiche,
                              const vl::core::RecordMorceau& Morceau, int16_t Quota);
// Writes one secondary-key entry: Cle is the kind followed by the value (10 characters),
// the title is cut or padded to 40. Updates the entry that has the same key, else inserts
// it. Answers whether it was stored.
bool CommandButton_01_Sauvegarder_01_Action_01_Morceau_Fradx29_Action(int16_t NoBase, int16_t NoStation,
                                                                      const QString& SongId,
                                                                      const QString& Cle,
                                                                      const QString& Titre);

// One secondary-key entry of a song: the rebuild's step (1 to 29) and the kind and value.
struct EntreeIndexMorceau {
    int Etape = 0;
    QString Cle; // 10 characters
    bool operator==(const EntreeIndexMorceau&) const = default;
};
// The secondary-key entries of a song record, in the order the rebuild writes them; Quota
// is the song's quota mode (1 to 4 give an entry).
std::vector<EntreeIndexMorceau> EntreesIndexMorceau(const vl::core::RecordMorceau& Morceau, int16_t Quota);

// Fills the song record from the song being edited. Nouveau: the song is new on the
// station (the record then holds blanks and zeros before the call); otherwise the record
// holds the stored song and keeps what the edited song does not give. Aujourdhui is
// "YYYYMMDD".
void RemplirRecordMorceau(vl::core::RecordMorceau& Morceau, const vl::grids::DonneesMorceau& Donnees,
                          bool Nouveau, const QString& Aujourdhui);

// The ten station flags ("O"/"N") packed into five characters: for n from 1 to 5, station n
// and station n + 5 give "2" (both on), "O" (n only), "1" (n + 5 only) or "N" (neither).
QString StationsCompactees(const QString& Drapeaux);
// The nature letter of a sound code: "*" for music, "J" jingle, "L" liner...
QString LettreNature(const QString& SongId);

// What the save calls of the modules that come later; each installs its routine. Until
// then a call does nothing.
struct CrochetsSauvegardeMorceau {
    // The podcast show and article of a song saved as a podcast.
    std::function<void(int16_t NoBase, int16_t NoStation)> Podcast_01_Emission;
    std::function<void(int16_t NoBase, int16_t NoStation, const QString& SongId)> Podcast_02_Article;
    // The cue-point editor's title line drawn again.
    std::function<void()> AfficherTitreSelectionneDansPointeur;
    // The stack pane of the category window filled again for a category.
    std::function<void(int16_t NoBase, int16_t NoStation, int16_t Sheet, const QString& Code)>
        CatSuj_Cat_02_Pile;
};
CrochetsSauvegardeMorceau& crochetsSauvegardeMorceau();

// The values of a new run, as start-up finds them.
struct SauvegardeMorceauState {
    // A maintenance utility rebuilds the library: the category stack and totals are
    // rewritten whatever changed.
    bool PbBMaintenanceEnCours = false;
    // How many times a new code taken meanwhile by another workstation is drawn again.
    int EssaisNouveauCode = 5;
};
extern SauvegardeMorceauState sauvegardeMorceauState;
inline bool& PbBMaintenanceEnCours = sauvegardeMorceauState.PbBMaintenanceEnCours;

} // namespace vl::music
