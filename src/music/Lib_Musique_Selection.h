#pragma once
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

// The choice of a row of a music list: the record of the row becomes the tab's current
// record, shown in its sheet, and the detail pane is filled a little later by the
// background form's timer.
namespace vl::music {

// The body of SelectLigneMusMaster (Lib_Musique.h), which start-up installs behind it: the
// row NoLig (from 1) of the tab's list grid becomes the tab's current record. NoCol is the
// clicked column, -1 when the program selects; Forcer is accepted and has no effect (the
// record is reset before each copy); VerifierSauvegarde refuses while a save runs. The
// record shown, when it was edited, is saved or dropped first, as the user answers.
void SelectLigneMusMaster_Corps(int16_t NoTableur, int32_t NoLig, int32_t NoCol, bool Forcer,
                                bool VerifierSauvegarde);
// Whether the record shown on a tab was edited since it was loaded: Changed receives the
// tab's flag; for tab 24 and any tab without one it is left as the caller set it.
void DetermineChanged(int16_t NoTableur, bool& Changed);
// Marks the song of code SongId in the sheets of the song grid other than NoSheet; finding
// it on the sound sheet gives its row there and sets TrouveSon.
void SelectLigneMusMaster_01_MorceauAutresOnglets(int16_t NoSheet, const QString& SongId, int32_t& NoLigSon,
                                                  bool& TrouveSon);

// A fill of the music browser's detail pane, posted by a selection and served by the
// background form's main timer: one slot, so a newer selection replaces an unserved one.
struct StructureDemandeDetail {
    bool AFaire = false;
    uint64_t Expiration = 0; // tick time 500 ms after the selection
    int16_t Onglet = 0;
    QString Nature; // "ARTIS", "CATEG", "GROUP"...; empty for podcast shows
    QString Code;
};

// What the selection calls of the modules that come later: each installs its routine.
// Until then a call does the least its caller needs and writes nothing.
struct CrochetsSelection {
    // Saves the tab's current record; Abandon is set when the save refused (it then told
    // the user why). Until the saves are installed, the "Sauvegarder" command answers.
    std::function<void(int16_t NoBase, int16_t NoStation, int16_t NoTableur, bool& Abandon)>
        CommandButton_01_Sauvegarder_01_Action;
    // The song's sound data for the cue-point editor: TrouveSon when it has some.
    std::function<void(const QString& SongId, bool& TrouveSon, bool Init)> SelectionLigne;
    // Loads the song named by the editor's file into the cue-point editor.
    std::function<void(bool Charger, bool Lire, bool Demander, const QString& Appelant)> InitSoundPtx;
    // The editor's sound file after SelectionLigne.
    std::function<QString()> PbSFichierSonEditeur;
    std::function<void(int16_t NoBase, int16_t NoStation, int16_t Genre, int16_t Quoi, const QString& Id,
                       const QString& Libelle, const QDateTime& Quand, int16_t Heure)>
        AfficherHistorique;
    std::function<void(int16_t NoTableur)> RechercheMusicStory;
    std::function<void(int16_t NoBase, int16_t NoStation, const QString& Code, const QString& DataCateg,
                       const QString& DataCat2, const QString& DataCat3)>
        SelectLigneMusMasterPrioritesCategorie;
    std::function<void(int16_t NoBase, int16_t NoStation, const QString& Code, const QString& DataTheme,
                       const QString& DataThe2)>
        SelectLigneMusMasterPrioritesSujet;
    std::function<void(int16_t Noeud)> CatSuj_Cat_00_Priorites;
    std::function<void(int16_t Noeud)> CatSuj_Suj_00_Priorites;
    // The pane of the category (subject) window's tab Volet, 1 to 6 (1 to 5).
    std::function<void(int16_t Volet, int16_t NoBase, int16_t NoStation, int16_t Sheet, const QString& Code)>
        CatSuj_Cat_Volet;
    std::function<void(int16_t Volet, int16_t NoBase, int16_t NoStation, int16_t Sheet, const QString& Code)>
        CatSuj_Suj_Volet;
    // The strategy sheets of groups (6) and of the coded lists with strategies (7 to 11).
    std::function<void(int16_t Genre, int16_t& NoStrategie)>
        InitGeneralPropertyGridMusique_07_Groupe_Strategie;
    std::function<void(int16_t Genre, int16_t& NoStrategie)>
        InitGeneralPropertyGridMusique_08_09_10_11_12_Strategie;
    // The detail sheets of podcast shows (21), sponsors (23) and auto-promotions (25).
    std::function<void()> InitGeneralPropertyGridMusique_22_Podcast_02_Article;
    std::function<void()> InitGeneralPropertyGridMusique_24_Sponsor_Detail;
    std::function<void()> InitGeneralPropertyGridMusique_26_Promo_Detail;
};
CrochetsSelection& crochetsSelection();

// The values of a new run, as start-up finds them.
struct SelectionMusiqueState {
    StructureDemandeDetail DemandeDetailDifferee;
    // List the songs of the selected coded-list record, category or subject, of the selected
    // artist, in the detail pane: off as the menu window starts, then switched by its menu
    // items, at start-up from the settings file (section "Filtres").
    bool PbBAfficherMorceaux = false;
    bool PbBAfficherMorceauxArtiste = false;
    // The consolidation or a library utility runs: no wait window here.
    bool PbBTraitementBatch = false;
    // The artist metadata batch runs: an invalid picture is not shown to the user.
    bool PbBBatchArtisteEnCours = false;
    // The metadata-service window is loaded.
    bool PbBFrmMSOuverte = false;
    // A pre-listening was stopped because the song to pre-listen changed.
    bool PbBPreEcouteARelancer = false;
    // The picture file the selection loaded last, for the warning of an invalid one.
    QString FichierImage;
};
extern SelectionMusiqueState selectionMusiqueState;

inline StructureDemandeDetail& DemandeDetailDifferee = selectionMusiqueState.DemandeDetailDifferee;
inline bool& PbBDetailEnAttente = DemandeDetailDifferee.AFaire;
inline int16_t& PbIDetailNoTableur = DemandeDetailDifferee.Onglet;
inline QString& PbSDetailType = DemandeDetailDifferee.Nature;
inline QString& PbSDetailId = DemandeDetailDifferee.Code;
inline uint64_t& PbCDetailEcheance = DemandeDetailDifferee.Expiration;
inline bool& PbBAfficherMorceaux = selectionMusiqueState.PbBAfficherMorceaux;
inline bool& PbBAfficherMorceauxArtiste = selectionMusiqueState.PbBAfficherMorceauxArtiste;
inline bool& PbBTraitementBatch = selectionMusiqueState.PbBTraitementBatch;
inline bool& PbBBatchArtisteEnCours = selectionMusiqueState.PbBBatchArtisteEnCours;
inline bool& PbBFrmMSOuverte = selectionMusiqueState.PbBFrmMSOuverte;
inline bool& PbBPreEcouteARelancer = selectionMusiqueState.PbBPreEcouteARelancer;

// Pictures larger than this many megabytes once decoded are refused as invalid.
inline constexpr int kLimiteImageMo = 64;

} // namespace vl::music
