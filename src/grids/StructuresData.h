#pragma once
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

// The sheet records: one in-memory record per data kind that has a property sheet, shared by
// the whole program for the whole run. The selection of a row fills it, the "Créer" command
// puts it back to a new record (InitStructureData), the edit handlers change it and set its
// `Modifie` flag, the save writes it back. The builders of the sheets only read it.
//
// Conventions of the fields: a fixed text of n characters always holds exactly n characters
// (blank means n spaces); yes/no values are bools; the system's arrays indexed from 1 keep
// their own numbering, element 0 unused. The comment after a field gives its sheet item id.
// The other names that parts of the program give a record (`PbTMorceauSelectionne`,
// `FicheMorceau`, `DataMusSponsor`...) and its changed flag (`PbBChangedExclusion`,
// `PbBMorceauModifie`...) are references to the one record below, never copies.
namespace vl::grids {

// n spaces: the value of a blank fixed text.
inline QString blancs(int n)
{
    return QString(n, QLatin1Char(' '));
}

// ---- The copy options of the songs and artists ------------------------------------------------
// What the duplication of a song or an artist copies besides the record: options of the
// workstation, read at start-up and written back at the end. A new record keeps them.
struct DuplicationMorceau {
    bool Image = false;
    bool BN = false;
    bool Son = false;
    bool Podcast = false;
    bool operator==(const DuplicationMorceau&) const = default;
};
struct DuplicationArtiste {
    bool Image = false;
    bool BN = false;
    bool operator==(const DuplicationArtiste&) const = default;
};

// ---- Music records -------------------------------------------------------------------------------

// The current song or sound item (music tab 0).
struct DonneesMorceau {
    int16_t Nature = 0;                 // 1002: 0 music, 1 "JIN", 2 "LIN", ... 8 "SPE"
    QString SongId = blancs(8);         // 1003
    QString Titre;                      // 1005
    QString Version;                    // 1007
    QString DureeJeuAffichee;           // 1061
    QString IntroAffichee;              // 1063
    QString DureeTheoriqueAffichee;     // 1066
    std::array<QString, 3> Artistes{{{}, blancs(5), blancs(5)}}; // 1 main (1009), 2 second (1014)
    QString Artiste1Libelle;            // 1010
    QString ArtistePrincipalRecherche;  // 1011
    QString Artiste2Libelle;            // 1015
    QString ArtisteSecondaireRecherche; // 1016
    QString Categorie = blancs(5);      // 1021
    int16_t SousCategorie = 0;          // 1023
    QString CategorieLibelle;           // 1022
    QString Album = blancs(5);          // 1026
    QString AlbumLibelle;               // 1027
    QString Exclusion = blancs(5);      // 1028
    QString ExclusionLibelle;           // 1029
    QString Sonorite = blancs(5);       // 1032: one character per code
    QString Voix = blancs(5);           // 1035
    QString Frequence = blancs(15);     // 1038: codes of free list 1
    QString Climat = blancs(15);        // 1041: free list 2
    QString NatureId = blancs(15);      // 1044: free list 3
    QString ImageStandard;              // 1051
    QString ImageDAB;                   // 1052
    QString FichierBlocNote;            // 1057
    int32_t DureeJeu = 0;               // 1062, seconds
    int32_t Intro = 0;                  // 1064, seconds
    bool DureeTheoriqueActive = false;  // 1065
    int16_t DureeTheorique = 0;         // 1067, seconds
    bool Pitcher = false;               // 1068
    QString ValiditeStations = QStringLiteral("OOOOOOOOOO"); // 1071: "O"/"N" per station 1 to 10
    QString ValiditeTranches = QStringLiteral("OOOOOOOOO");  // 1082: per time slot
    int16_t ValiditePeriode = 0;        // 1092
    QDateTime ValiditeDebut;            // 1093
    QDateTime ValiditeFin;              // 1094
    QString ValiditeSemaines = blancs(53); // 1095: one character per week of the year
    QString Lot = blancs(5);            // 1101
    QString LotLibelle;                 // 1102
    QString Debut = blancs(5);          // 1103
    QString DebutLibelle;               // 1104
    QString Fin = blancs(5);            // 1105
    QString FinLibelle;                 // 1106
    QString Auteurs = blancs(50);       // 1109: up to 10 codes of 5
    QString Compositeurs = blancs(50);  // 1112
    QString Interpretes = blancs(50);   // 1115
    QString Label = blancs(5);          // 1116
    QString LabelLibelle;               // 1117
    QString Distributeur = blancs(5);   // 1118
    QString DistributeurLibelle;        // 1119
    QString Fill = QStringLiteral("N"); // list column "Fill"
    int16_t Couleur = 0;                // 1201
    std::array<int16_t, 4> Puissance{}; // 1202-1204: 1 start, 2 middle, 3 end
    int16_t Style = 0;                  // 1205
    int16_t Type = 0;                   // 1206
    std::array<int16_t, 4> Tempo{};     // 1207-1209: 1 start, 2 middle, 3 end
    bool InterditActif = false;         // 1221
    int16_t InterditJour = 0;           // 1222
    int16_t InterditHeure = 0;          // 1223
    int16_t InterditMinute = 0;         // 1224
    QString MorceauxInterdits = blancs(40); // 1226: up to 5 codes of 8
    bool ProtegeActif = false;          // 1551
    int16_t ProtegeJour = 0;            // 1552
    int16_t ProtegeHeure = 0;           // 1553
    int16_t ProtegeMinute = 0;          // 1554
    bool Live = false;                  // 1230
    bool OpenAir = false;               // 1231
    int16_t Quota = 2;                  // 1232
    QString Annee = blancs(4);          // 1234
    int16_t BPM = 100;                  // 1235
    bool Protege = false;               // 1236
    QString SemainesDuMois = blancs(5); // 1244
    QString Loop = blancs(1);           // list column "Loop"
    // The sound data of the list's "Son" columns.
    QString SonPresent = blancs(1);
    QString DureeSon = blancs(10);
    QString SonMarque = blancs(1);
    QString CodeSon = blancs(3);
    QString TypeDeFin = blancs(1);
    QString DateSon = blancs(8);
    QString HeureSon = blancs(6);
    QString Prog = blancs(8);           // 1243
    QString Validite = blancs(8);       // list column "Validité"
    bool ValiditeActive = false;        // the validity code is in use
    QString FichierVideo;               // 1601
    bool Video = false;                 // list column: the song has a video
    int16_t ScenarioSon = 0;            // 1603
    int16_t ScenarioImage = 0;          // 1604
    int16_t ScenarioSiteWeb = 0;        // 1605
    int16_t ScenarioWebTV = 0;          // 1606
    int16_t Coefficient = 100;          // 1237
    int16_t NbDiffusions = 0;           // 1238: the broadcast count
    QString DatePremiereDiffusion = blancs(8); // 1240, "YYYYMMDD"
    QDateTime DateCreation;             // 1241
    QDateTime DateModification;         // 1242
    QString Entete = blancs(8);         // 1251
    QString Pied = blancs(8);           // 1253
    QString Sujets = blancs(75);        // 1047: up to 15 codes of 5
    std::array<QString, 4> Classifications{{{}, blancs(10), blancs(10), blancs(10)}}; // 1261-1263
    int16_t TypeAssociation = 0;        // 1271
    QString Association = blancs(10);   // 1272
    QString AssociationLibelle;         // 1273
    bool Internet = false;              // list column "Internet"
    QString LibelleExport;              // 1006
    QString UrlClip;                    // 1304
    bool Podcast = false;               // 1311
    int32_t PodcastEmission = 0;        // 1320: number of the podcast show
    int32_t Article = 0;                // 1321: number of the podcast article
    // The song's article as the podcast items found it, for the save.
    int32_t PodcastEmissionArticle = 0;
    int32_t PodcastOrdre = 0;
    int32_t PodcastArticle = 0;
    bool DiffusionMaxActive = false;    // 1351
    int16_t DiffusionMax = 1;           // 1352
    int16_t DiffusionNombre = 0;        // 1353: the plays counted against that limit
    bool EcartActif = false;            // 1361
    int16_t EcartJours = 0;             // 1362
    int16_t EcartHeures = 0;            // 1363
    int16_t EcartMinutes = 0;           // 1364
    // As loaded, so that the save sees what the user changed.
    std::array<QString, 3> ArtistesInitiaux{{{}, blancs(5), blancs(5)}};
    QString CategorieInitiale = blancs(5);
    QString SujetsInitiaux = blancs(75);
    int32_t DureeJeuInitiale = 0;
    QString FichierSon;                 // 1401
    QString FichierImporte;             // 1402
    QString VersionsSon;                // list column: "1" once the song is a master with versions
    // The sound version shown: its slot, the master's code and title; a new song keeps them.
    int32_t NoVersionSon = 0;
    QString SongIdMaster = blancs(8);
    QString TitreMaster;
    std::array<QString, 9> SongIdVersions{blancs(8), blancs(8), blancs(8), blancs(8), blancs(8),
                                          blancs(8), blancs(8), blancs(8), blancs(8)}; // 1410-1418
    QString Web = QStringLiteral("N");  // 1650: web-sync state letter
    int32_t WebNumero = 0;              // 1651: web id
    // What the outside radio network keeps of the song.
    QString TitreReseau;                // 1700
    QString Artiste;                    // 1701
    QString IcoType;                    // 1702
    QString DureeMs;                    // 1703
    QString IdReseau;                   // 1704
    QString IdITunes;                   // 1705
    QString IdGSelector;                // 1710
    QString GuidGSelector;              // 1711
    bool Duplication = false;           // a copy not yet saved
    QString CodeOrigine = blancs(8);    // the code the copy was made from
    bool DureesChanged = false;         // the sound durations were updated
    bool EnCoursDeSauvegarde = false;   // set by the song save while it runs
    bool Modifie = false;

    // 1900-1903: the copy options are the workstation's (`PbTDuplicationMorceau`).
    bool& DuplicationImage() const;
    bool& DuplicationBlocNote() const;
    bool& DuplicationFichierSon() const;
    bool& DuplicationPodcast() const;
    bool operator==(const DonneesMorceau&) const = default;
};

// The current artist (music tab 1).
struct DonneesArtiste {
    QString Code = blancs(5);           // 2000
    QString LibelleTri;                 // 2001
    QString Libelle;                    // 2002
    QString LibelleExport;              // 2003
    QString AvecMorceaux = QStringLiteral("N");
    int16_t NbMorceaux = 0;
    int32_t DureeTotale = 0;
    bool SeparationActive = false;      // 2042
    int16_t SeparationJour = 0;         // 2043
    int16_t SeparationHeure = 0;        // 2044
    int16_t SeparationMinute = 0;       // 2045
    QString SiteWeb;                    // 2004
    QString Facebook;                   // 2006
    QString Twitter;                    // 2007
    QString YouTube;                    // 2008
    QString MusicBrainz;                // 2009
    QString Spotify;                    // 2010
    int16_t NbMaxPassagesJour = 0;      // 2031
    QString NbDiffusionsRenseigne;      // "O" when the play count is kept
    int32_t NbDiffusions = 0;           // 2033
    QString IdMusicStory;               // 2024
    QString IdGSelector;                // 2350
    bool ExclureSacem = false;          // 2032
    QString IdExclusion = blancs(5);    // 2040
    QString LibelleExclusion;           // 2041
    QString FichierImage;               // 2102
    QString FichierBlocNote;            // 2063
    bool InterditActif = false;         // 2047
    int16_t InterditJour = 0;           // 2048
    int16_t InterditHeure = 0;          // 2049
    int16_t InterditMinute = 0;         // 2050
    QString ArtistesInterdits = blancs(25); // 2052
    int16_t Quota = 1;                  // 2030
    QString SonoritesDefaut = blancs(5);    // 2055
    QString VoixDefaut = blancs(5);     // 2058
    QString Groupes = blancs(25);       // 2061
    QString DateModification = blancs(8); // 2360, "YYYYMMDD"; a new artist keeps it
    bool Duplication = false;
    QString CodeOrigine = blancs(5);
    int16_t Reserve = 0;                // carried for the list, not shown
    QString FichierVideo;
    QString EtatWeb = QStringLiteral("N"); // 2300
    int32_t IdWeb = 0;                  // 2301
    bool EnCoursDeSauvegarde = false;   // set by the artist save while it runs
    bool Modifie = false;

    // 2900, 2901: the copy options are the workstation's (`PbTDuplicationArtiste`).
    bool& DuplicationImage() const;
    bool& DuplicationBlocNote() const;
    bool operator==(const DonneesArtiste&) const = default;
};

// The weekdays of the category's programming settings, 1 (Monday) to 7.
using ParJour = std::array<int16_t, 8>;
inline constexpr ParJour kUnParJour{0, 1, 1, 1, 1, 1, 1, 1};

// The current category (music tab 2).
struct DonneesCategorie {
    int16_t Nature = 0;                 // 0 music, 1 to 8 the sound natures
    QString Code = blancs(5);
    QString Libelle;
    bool Active = true;
    bool Recycling = false;
    bool ExclureProgPartielle = false;
    bool ExportWeb = true;
    bool ExportRDS = true;
    QString LibelleExport;
    QString SiteWeb;
    bool ExclureStats = false;
    bool ExclureTopDiffusion = true;
    QString Stations = QStringLiteral("OOOOOOOOOO");
    int32_t Couleur = 0;
    int32_t NbMorceaux = 0;             // songs of the rotation stack
    int32_t DureeTotale = 0;            // their seconds
    bool AccesPublicite = true;
    bool TimingVersionTitre = false;
    bool AccesDiffusion = true;
    ParJour OrdreProgrammation = kUnParJour; // "Ordre de programmation: Normale"
    bool OptDureesActive = true;
    ParJour OrdreOptDurees = kUnParJour;
    bool OptQuotasActive = true;
    ParJour OrdreOptQuotas = kUnParJour;
    ParJour NbPassagesJour{};           // "Nombre de passages"
    QString DataCateg = blancs(940);    // the rule blocks, records "CATEG", "CAT_2", "CAT_3"
    QString DataCat2 = blancs(940);
    QString DataCat3 = blancs(940);
    QString Image;                      // a new category keeps it
    QString IdGSelector;
    bool ImagePrioritaire = false;      // kept
    std::array<bool, 4> Consolider{};   // kept, 1 to 3
    std::array<QString, 4> CategorieCible{{{}, blancs(5), blancs(5), blancs(5)}}; // kept
    bool Echanges = false;              // kept
    bool Duplication = false;
    QString CodeOrigine = blancs(5);
    bool EnCoursDeSauvegarde = false;   // set by the save while it runs
    bool Modifie = false;
    bool operator==(const DonneesCategorie&) const = default;
};

// The current subject (music tab 29): the category's first fields and two rule blocks.
struct DonneesSujet {
    QString Code = blancs(5);           // 3500
    QString Libelle;                    // 3501
    bool Active = true;                 // 3502
    bool Recycling = false;
    bool ExclureProgPartielle = false;
    bool ExportWeb = true;
    bool ExportRDS = true;
    QString LibelleExport;
    QString SiteWeb;
    bool ExclureStats = false;
    bool ExclureTopDiffusion = true;
    QString Stations = QStringLiteral("OOOOOOOOOO");
    int32_t Couleur = 0;                // 3503
    int32_t NbMorceaux = 0;
    int32_t DureeTotale = 0;
    bool AccesPublicite = true;         // 3504
    bool TimingVersionTitre = false;
    bool AccesDiffusion = true;
    ParJour OrdreProgrammation = kUnParJour;
    bool OptDureesActive = true;
    ParJour OrdreOptDurees = kUnParJour;
    ParJour NbPassagesJour{};
    QString DataTheme = blancs(940);    // records "THEME", "THE_2"
    QString DataThe2 = blancs(940);
    QString IdGSelector;
    bool ImagePrioritaire = false;      // kept
    std::array<bool, 4> Consolider{};   // kept
    std::array<QString, 4> CategorieCible{{{}, blancs(5), blancs(5), blancs(5)}}; // kept
    bool Echanges = false;              // kept
    bool Duplication = false;
    QString CodeOrigine = blancs(5);
    bool Modifie = false;
    bool operator==(const DonneesSujet&) const = default;
};

// The current clock (music tab 3).
struct DonneesHorloge {
    QString Code = blancs(5);           // 4000
    QString Libelle;                    // 4001
    bool Active = true;                 // 4003
    QString Stations = QStringLiteral("OOOOOOOOOO");
    int16_t Groupe = 0;
    QString LibelleGroupe;              // the settings' label of group 0 for a new clock
    int32_t CouleurFond = 0;            // 4041
    int32_t CouleurTexte = 0;           // 4042
    int16_t Nature = 0;                 // 0 "Linéaire", 1 "Aléatoire", 2 "Cyclique"
    QString LibelleNature = QStringLiteral("Linéaire");
    int16_t Position = 1;               // 4043
    bool Duplication = false;
    QString CodeOrigine = blancs(5);
    bool Modifie = false;
    bool operator==(const DonneesHorloge&) const = default;
};

// The current exclusion (music tab 5).
struct DonneesExclusion {
    QString Code = blancs(5);           // 5000
    QString Libelle;                    // 5001
    QString Chaine = QString(168, QLatin1Char('N')); // "O"/"N" per hour of the week, Monday 0 h first
    QString SystTiers;                  // 5020: the id in the G-Selector data
    bool Modifie = false;
    bool operator==(const DonneesExclusion&) const = default;
};

// One of a group's nine strategies: the separation between two songs of the group.
struct StrategieGroupe {
    int16_t SeparationJour = 0;         // 6500
    int16_t SeparationHeure = 0;        // 6501
    int16_t SeparationMinute = 0;       // 6502
    bool operator==(const StrategieGroupe&) const = default;
};

// The current group (music tab 6).
struct DonneesGroupe {
    QString Code = blancs(5);           // 6000
    QString Libelle;                    // 6001
    std::array<StrategieGroupe, 10> Strategie{}; // 1 to 9
    int16_t NoStrategie = 0;            // the strategy the detail sheet shows
    int16_t Reserve = 0;
    bool Modifie = false;
    bool operator==(const DonneesGroupe&) const = default;
};

// One of the nine strategies of a sonority, voice or free-list code.
struct StrategieCode {
    int16_t MaxDansHeure = 99;          // 7500
    int16_t TypeDeTest = 0;             // 7501: 0 separation in minutes, 1 most in a row
    int16_t Nombre = 1;                 // 7502
    std::array<QString, 16> CodesNonAdjacents{
        {{}, blancs(1), blancs(1), blancs(1), blancs(1), blancs(1), blancs(1), blancs(1), blancs(1),
         blancs(1), blancs(1), blancs(1), blancs(1), blancs(1), blancs(1), blancs(1)}}; // 7506, 1 to 15
    int32_t Reserve = 0;                // not touched by a reset
    bool operator==(const StrategieCode&) const = default;
};

// The current sonority, voice or free-list code (music tabs 7 to 11).
struct DonneesCodeStrategie {
    QString Code = blancs(5);           // 7000, 8000, 9000, 10000, 11000
    QString Libelle;                    // 7001 ...
    std::array<StrategieCode, 10> Strategie{}; // 1 to 9
    int32_t Couleur = 0;                // 7002 ...
    bool Visible = true;                // 7003 ...
    int16_t NoStrategie = 0;
    int16_t Reserve = 0;
    bool Modifie = false;
    bool operator==(const DonneesCodeStrategie&) const = default;
};

// The current album (music tab 12).
struct DonneesAlbum {
    QString Code = blancs(5);           // 12000
    QString Libelle;                    // 12001
    QString SystTiers;                  // 12010: the id in the G-Selector data
    bool Modifie = false;
    bool operator==(const DonneesAlbum&) const = default;
};

// The current lot, start, end, author, composer, performer, label, distributor or bank.
struct DonneesCode {
    QString Code = blancs(5);
    QString Libelle;
    bool Modifie = false;
    bool operator==(const DonneesCode&) const = default;
};

// The current podcast show (music tab 21).
struct DonneesPodcastEmission {
    QString Id = blancs(8);             // 21000: "POD" and five digits
    QString Libelle;                    // 21001
    QString Sujet;                      // 21002
    QString Resume;                     // 21003
    QString Description;                // 21004
    bool Actif = true;                  // 21007
    std::array<bool, 11> Stations{};    // 1 to 10; a new show keeps them
    int16_t TypeTransfert = 1;
    int16_t Nature = 1;
    int16_t TypeFichierXML = 0;
    QString Lien;                       // 21015
    QString MotsCles;                   // 21016
    bool Explicit = false;              // 21017
    QString WebMaster;                  // 21011
    QString CopyRight;                  // 21012
    QString Editeur;                    // 21013
    QString Categorie;                  // the podcast settings' category for a new show
    QString Journaliste;                // 21014
    QString Serveur;                    // 21042
    int32_t Port = 21;                  // 21043
    QString Utilisateur;                // 21044
    QString MotDePasse;                 // 21045
    int16_t CnxActive = 0;              // 21047
    int32_t NbRetry = 3;                // 21048
    int32_t TimeOut = 60;               // 21049, seconds
    int16_t CnxSecure = 0;              // 21050
    QString Dossier;                    // 21046
    QString ImageStandard;
    QString LienImage;                  // 21022
    QString FichierXML;                 // 21032
    QString Reserve;                    // carried, not shown
    QString FichierFTP;                 // 21035
    bool NomFichierSon = false;         // 21036
    int16_t ImageNo = 0;                // the show's picture record; a new show keeps them
    QString ImageId = blancs(8);
    bool Duplication = false;
    QString CodeOrigine = blancs(8);
    bool SauvegardeDepuisMorceau = false; // saved from a song's save
    bool Modifie = false;
    bool operator==(const DonneesPodcastEmission&) const = default;
};

// The current sponsoring entry (music tab 23).
struct DonneesSponsor {
    QString Code = blancs(5);           // 24000
    QString Libelle;                    // 24001
    QString MorceauParDefaut = blancs(8);
    QString LibelleMorceauParDefaut;    // 24003
    QString CategorieParDefaut = blancs(5);
    QString LibelleCategorieParDefaut;  // 24005
    int32_t Couleur = 0;                // 24006
    bool Actif = true;                  // 24007
    bool Modifie = false;
    bool operator==(const DonneesSponsor&) const = default;
};

// The current auto-promotion entry (music tab 25).
struct DonneesPromo {
    QString Code = blancs(5);           // 2600
    QString Libelle;                    // 26001
    QString CategorieParDefaut = blancs(5); // 26002
    QString LibelleCategorieParDefaut;  // 26003
    bool Modifie = false;
    bool operator==(const DonneesPromo&) const = default;
};

// One link between a record of this system and one of the G-Selector scheduler's data, as
// its list shows it (music tab 24): no code of its own, and no defaults to put back.
struct DonneesGSelector {
    QString Nature;                     // 25000: "A" an artist, "M" a song
    QString Id;                         // 25001
    QString Libelle;                    // 25002
    QString SongLink;                   // 25003
    QString IdGSelector;                // 25004
    QString LibelleGSelector;           // 25005
    QString GUID;                       // 25006
    bool operator==(const DonneesGSelector&) const = default;
};

// ---- Advertising records -------------------------------------------------------------------------

// The ten station flags of an advertising record, stations 1 to 10.
using Stations10 = std::array<bool, 11>;
inline constexpr Stations10 kToutesStations{false, true, true, true, true, true,
                                            true,  true, true, true, true};

// The current campaign (advertising tab 0).
struct DonneesCampagne {
    QString IdCampagne = blancs(6);
    QString Libelle;
    QString IdClient = blancs(8);
    QString LibelleClient;
    QString TypeContrat = blancs(2);    // "  " contract, " F" floating, " P" promotion, " C" template
    QString LibelleTypeContrat;         // the campaign list's text of the kind
    QString IdCommercial = blancs(8);
    QString IdExclusion = blancs(5);
    QString LibelleExclusion;
    QDateTime DateCreation;
    QDateTime DateDebut;
    QDateTime DateFin;
    int16_t HeureDebut = 0;
    int16_t HeureFin = 23;
    Stations10 Stations = kToutesStations;
    bool Recurrente = false;
    int16_t NbSemainesType = 1;
    int16_t Couleur = 0;                // the planning mode; a new campaign keeps it
    int16_t NbSemaines = 0;
    QString TrancheImposee = blancs(1); // "O" = yes
    QString ImportGie = QStringLiteral("N");
    int32_t IdGie = 0;
    QString ImportMaya = QStringLiteral("N");
    int32_t IdMaya = 0;
    int16_t NbMessages = 0;             // not shown; kept
    QString EtatSynchro = QStringLiteral("N");
    int32_t IdWeb = 0;
    QString EcranEcrin = blancs(1);     // "1" for a VIP campaign; kept
    bool Modifie = false;
    bool operator==(const DonneesCampagne&) const = default;
};

// The current client (advertising tab 1).
struct DonneesClient {
    QString IdClient = blancs(8);
    QString Libelle;
    QString Adresse;
    QString AdresseSuite;
    QString CodePostal;
    QString Ville;
    QString Interlocuteur;
    QString Directeur;
    QString ChefPub;
    std::array<QString, 6> Telephones{}; // 1 to 5
    QString Fax;
    QString Email;
    int16_t MaxParEcran = 1;
    QString IdSecteur = blancs(10);
    QString LibelleSecteur;
    QString IdCommercial = blancs(8);
    QString LibelleCommercial;
    QString EtatSynchro = QStringLiteral("N");
    int32_t IdWeb = 0;
    bool Synchroniser = true;
    bool Modifie = false;
    bool operator==(const DonneesClient&) const = default;
};

// The current product (advertising tab 2).
struct DonneesProduit {
    QString IdProduit = blancs(10);
    QString Libelle;
    int32_t Couleur = 0;
    bool Exclusif = false;
    int16_t MaxParEcran = 1;
    bool NonAdjacent = false;           // a new product keeps it
    QString NomenclatureFamille = blancs(2);
    QString NomenclatureClasse = blancs(2);
    QString NomenclatureSecteur = blancs(2);
    QString NomenclatureVariete = blancs(2);
    QString LibelleNomenclature;
    QString ImportMaya = QStringLiteral("N");
    int32_t IdMaya = 0;
    QString EtatSynchro = QStringLiteral("N");
    int32_t IdWeb = 0;
    bool Synchroniser = true;
    bool Modifie = false;
    bool operator==(const DonneesProduit&) const = default;
};

// The current business sector (advertising tab 3).
struct DonneesSecteur {
    QString IdSecteur = blancs(10);
    QString Libelle;
    QString EtatSynchro = QStringLiteral("N");
    int32_t IdWeb = 0;
    bool Synchroniser = true;
    bool Modifie = false;
    bool operator==(const DonneesSecteur&) const = default;
};

// The current salesperson (advertising tab 4).
struct DonneesCommercial {
    QString IdCommercial = blancs(8);
    QString Nom;
    QString Prenom;
    QString WebIdentifiant;
    QString WebMotDePasse;
    QString Email;
    QString Telephone1;
    QString Telephone2;
    QString EtatSynchro = QStringLiteral("N");
    int32_t IdWeb = 0;
    bool Synchroniser = true;
    bool Modifie = false;
    bool operator==(const DonneesCommercial&) const = default;
};

// The current promotion (advertising tab 5).
struct DonneesPromotion {
    QString IdCampagne = blancs(6);
    QString IdMessage = blancs(2);
    QString LibelleMessage;
    QString LibelleCampagne;            // kept
    bool Actif = true;
    int16_t Rotation = 1;
    int16_t NbRotations = 1;
    QDateTime DateDebut;
    QDateTime DateFin;
    int16_t HeureDebut = 0;
    int16_t HeureFin = 23;
    Stations10 Stations = kToutesStations;
    int16_t Groupe = 0;
    int16_t VoixDebut = 0;
    int16_t VoixFin = 0;
    int16_t Position = 0;
    bool InsertionAuto = true;
    float DureeSon = 30.0f;             // seconds
    int16_t MaxParJour = 0;
    QString IdExclusion = blancs(5);
    QString LibelleExclusion;
    QString IdProduit = blancs(10);
    QString LibelleProduit;
    QString IdClient = blancs(8);
    QString LibelleClient;
    QString FichierSon;
    int32_t DureeSonMs = 0;
    QDateTime DateFichier;              // the sound file's modification
    QDateTime DateFichier2;             // a further date of the sound file
    QString SongId = blancs(8);         // the sound's code
    bool Modifie = false;
    bool operator==(const DonneesPromotion&) const = default;
};

// The current running-order template (advertising tab 6).
struct DonneesCanevas {
    QString IdCanevas = blancs(8);
    QString Libelle;
    int16_t ModePrefere = 0;
    Stations10 Stations = kToutesStations;
    int32_t NbASaisir = 1;
    int32_t NbSpotsSaisis = 0;
    int32_t NbSpotsJour = 0;
    int32_t NbSpotsTranche = 0;
    int32_t NbSpotsHeure = 0;
    int32_t NbSpotsDemiHeure = 0;
    int32_t NbSpotsEcran = 0;
    QString EtatSynchro = QStringLiteral("N");
    int32_t IdWeb = 0;
    bool Synchroniser = true;
    bool Modifie = false;
    bool OrdrePassageModifie = false;   // the template's grid of counts changed
    bool operator==(const DonneesCanevas&) const = default;
};

// The fill-rate parameters (advertising tab 7).
struct DonneesRemplissage {
    QDateTime DateDebut;
    QDateTime DateFin;
    Stations10 Stations = kToutesStations;
    bool ColonneJour = false;
    bool ColonneTranche = false;
    bool ColonneHeure = false;
    bool Reserve1 = false;
    bool Reserve2 = false;
    bool EnteteLocal = false;
    bool EnteteLocalExtra = false;
    bool EnteteNational = false;
    bool EnteteGlobal = false;
    bool LocalPlanifieDuree = false;
    bool LocalPlanifiePourcentage = false;
    bool LocalDispoDuree = false;
    bool LocalDispoExtra = false;
    bool LocalDisponibleNb = false;
    bool NationalPlanifieDuree = false;
    bool NationalPlanifiePourcentage = false;
    bool GlobalPlanifieDuree = false;
    bool GlobalPlanifiePourcentage = false;
    bool Modifie = false;
    bool operator==(const DonneesRemplissage&) const = default;
};

// The certificate parameters (advertising tab 8).
struct DonneesCertificat {
    QString IdClient = blancs(8);
    QString LibelleClient;
    QDateTime DateDebut;
    QDateTime DateFin;
    Stations10 Stations = kToutesStations;
    bool AfficherDetail = true;
    bool Modifie = false;
    bool operator==(const DonneesCertificat&) const = default;
};

// ---- Detail records ------------------------------------------------------------------------------

// The current podcast article (detail of music tab 21).
struct DonneesDetailArticle {
    QString Id = blancs(8);             // 22000
    QString IdPodcast = blancs(8);      // 22001
    QString NoOrdre = blancs(5);        // 22002
    QString Libelle;                    // 22003
    QString Sujet;
    QString Description;                // 22009
    QString Resume;                     // 22007
    QString Lien;                       // 22010
    QString CodeRegroupement = blancs(20); // 22028
    int16_t ModePublication = 2;
    int16_t Declenchement = 1;
    QDateTime DatePublication;          // 22019
    bool Publie = false;                // 22020
    QDateTime DatePublie;               // 22021
    QString HeurePublie = QStringLiteral("00:00:00"); // 22022
    QString Auteur;                     // 22023
    QString Categorie;
    QString Domaine;                    // 22025
    QString Journaliste;                // 22026
    QString GUID;                       // 22027
    QString FichierImage;
    QString LienImage;                  // 22032
    QString FichierXML;                 // 22037
    int16_t TypeFichierXML = 0;         // 22035
    int16_t TypeSon = 0;                // 22071
    int32_t Frequence = 0;
    int16_t BitRate = 0;
    bool CorrectionBed = false;         // 22056
    int16_t ValeurCorrectionBed = 0;    // 22057
    QString NomFichierFTP;              // 22043
    QString SongId = blancs(8);         // 22070
    QString LibelleMorceau;             // 22005
    QString TitreExport;                // 22006
    QString IdPreSignature = blancs(8); // 22050
    QString LibellePreSignature;        // 22051
    QString IdPostSignature = blancs(8); // 22052
    QString LibellePostSignature;       // 22053
    QString IdBed = blancs(8);          // 22054
    QString LibelleBed;                 // 22055
    QString FichierGenere;              // 22044
    QString MotsCles;                   // 22011
    bool Explicit = false;              // 22012
    bool Block = false;                 // 22013
    int16_t NoItem = 0;                 // 22015
    int16_t TypeFichier = 0;
    QString NomFichier;                 // 22072
    bool Duplication = false;
    bool SauvegardeDepuisMorceau = false;
    bool Modifie = false;
    bool operator==(const DonneesDetailArticle&) const = default;
};

// The current sponsor period (detail of music tab 23).
struct DonneesDetailSponsor {
    QString IdSponsor = blancs(5);
    QString IdDetail = blancs(5);
    QDateTime DateDebut;
    QDateTime DateFin;
    QString SongId = blancs(8);
    QString LibelleMorceau;
    bool Modifie = false;
    bool operator==(const DonneesDetailSponsor&) const = default;
};

// The current auto-promotion song (detail of music tab 25).
struct DonneesDetailPromo {
    QString SongId = blancs(8);
    QString LibelleMorceau;
    QString Classification;
    bool Modifie = false;
    bool operator==(const DonneesDetailPromo&) const = default;
};

// The current message of the current campaign (detail of advertising tab 0).
struct DonneesDetailMessage {
    QString IdCampagne = blancs(6);
    QString IdMessage = blancs(2);
    QString Libelle;
    QString IdProduit = blancs(10);
    QString LibelleProduit;
    int16_t NbRotations = 1;
    int16_t NbRotationsInitial = 1;     // as loaded, for the save
    int16_t VoixDebut = 0;
    int16_t VoixFin = 0;
    int16_t Position = 0;
    QString ModeSaisie = QStringLiteral("0"); // "1" to "7"; "0" none
    bool Image = false;
    QString FichierImage;               // kept
    float DureeSon = 30.0f;             // seconds
    float DureeJeu = 0.0f;              // seconds; kept
    QString EcranEcrin = QStringLiteral("0");
    QString TypeDuree = QStringLiteral("T"); // "T" theoretical, else real
    int16_t NbSpotsAPlanifier = 1;
    int16_t NbSpotsPlanifies = 0;       // kept
    QString ImportGie = QStringLiteral("N");
    int32_t IdGie = 0;
    QString ImportMaya = QStringLiteral("N");
    int32_t IdMaya = 0;
    QString EtatSynchro = QStringLiteral("N");
    int32_t IdWeb = 0;
    bool Modifie = false;
    bool operator==(const DonneesDetailMessage&) const = default;
};

// ---- The one instance of each --------------------------------------------------------------------

// The values of a new run, as start-up finds them.
struct StructuresDataState {
    DonneesMorceau StructureDataMorceau;
    DonneesArtiste StructureDataArtiste;
    DonneesCategorie StructureDataCategorie;
    DonneesSujet StructureDataSujet;
    DonneesHorloge StructureDataHorloge;
    DonneesExclusion StructureDataExclusion;
    DonneesGroupe StructureDataGroupe;
    DonneesCodeStrategie StructureDataSonorite;
    DonneesCodeStrategie StructureDataVoix;
    DonneesCodeStrategie StructureDataFrequence;
    DonneesCodeStrategie StructureDataClimat;
    DonneesCodeStrategie StructureDataNature;
    DonneesAlbum StructureDataAlbum;
    DonneesCode StructureDataLot;
    DonneesCode StructureDataDebut;
    DonneesCode StructureDataFin;
    DonneesCode StructureDataAuteur;
    DonneesCode StructureDataCompositeur;
    DonneesCode StructureDataInterprete;
    DonneesCode StructureDataLabel;
    DonneesCode StructureDataDistributeur;
    DonneesPodcastEmission StructureDataPodcastEmission;
    DonneesCode StructureDataBanque;
    DonneesSponsor StructureDataSponsor;
    DonneesPromo StructureDataPromo;
    DonneesGSelector StructureDataGSelector;
    DonneesCampagne StructureDataCampagne;
    DonneesClient StructureDataClient;
    DonneesProduit StructureDataProduit;
    DonneesSecteur StructureDataSecteur;
    DonneesCommercial StructureDataCommercial;
    DonneesPromotion StructureDataPromotion;
    DonneesCanevas StructureDataCanevas;
    DonneesRemplissage StructureDataRemplissage;
    DonneesCertificat StructureDataCertificat;
    DonneesDetailArticle StructureDataDetailArticle;
    DonneesDetailSponsor StructureDataDetailSponsor;
    DonneesDetailPromo StructureDataDetailPromo;
    DonneesDetailMessage StructureDataDetailMessage;
    DuplicationMorceau PbTDuplicationMorceau;
    DuplicationArtiste PbTDuplicationArtiste;
    bool operator==(const StructuresDataState&) const = default;
};
extern StructuresDataState structuresDataState;

inline DonneesMorceau& StructureDataMorceau = structuresDataState.StructureDataMorceau;
inline DonneesArtiste& StructureDataArtiste = structuresDataState.StructureDataArtiste;
inline DonneesCategorie& StructureDataCategorie = structuresDataState.StructureDataCategorie;
inline DonneesSujet& StructureDataSujet = structuresDataState.StructureDataSujet;
inline DonneesHorloge& StructureDataHorloge = structuresDataState.StructureDataHorloge;
inline DonneesExclusion& StructureDataExclusion = structuresDataState.StructureDataExclusion;
inline DonneesGroupe& StructureDataGroupe = structuresDataState.StructureDataGroupe;
inline DonneesCodeStrategie& StructureDataSonorite = structuresDataState.StructureDataSonorite;
inline DonneesCodeStrategie& StructureDataVoix = structuresDataState.StructureDataVoix;
inline DonneesCodeStrategie& StructureDataFrequence = structuresDataState.StructureDataFrequence;
inline DonneesCodeStrategie& StructureDataClimat = structuresDataState.StructureDataClimat;
inline DonneesCodeStrategie& StructureDataNature = structuresDataState.StructureDataNature;
inline DonneesAlbum& StructureDataAlbum = structuresDataState.StructureDataAlbum;
inline DonneesCode& StructureDataLot = structuresDataState.StructureDataLot;
inline DonneesCode& StructureDataDebut = structuresDataState.StructureDataDebut;
inline DonneesCode& StructureDataFin = structuresDataState.StructureDataFin;
inline DonneesCode& StructureDataAuteur = structuresDataState.StructureDataAuteur;
inline DonneesCode& StructureDataCompositeur = structuresDataState.StructureDataCompositeur;
inline DonneesCode& StructureDataInterprete = structuresDataState.StructureDataInterprete;
inline DonneesCode& StructureDataLabel = structuresDataState.StructureDataLabel;
inline DonneesCode& StructureDataDistributeur = structuresDataState.StructureDataDistributeur;
inline DonneesPodcastEmission& StructureDataPodcastEmission =
    structuresDataState.StructureDataPodcastEmission;
inline DonneesCode& StructureDataBanque = structuresDataState.StructureDataBanque;
inline DonneesSponsor& StructureDataSponsor = structuresDataState.StructureDataSponsor;
inline DonneesPromo& StructureDataPromo = structuresDataState.StructureDataPromo;
inline DonneesCampagne& StructureDataCampagne = structuresDataState.StructureDataCampagne;
inline DonneesClient& StructureDataClient = structuresDataState.StructureDataClient;
inline DonneesProduit& StructureDataProduit = structuresDataState.StructureDataProduit;
inline DonneesSecteur& StructureDataSecteur = structuresDataState.StructureDataSecteur;
inline DonneesCommercial& StructureDataCommercial = structuresDataState.StructureDataCommercial;
inline DonneesPromotion& StructureDataPromotion = structuresDataState.StructureDataPromotion;
inline DonneesCanevas& StructureDataCanevas = structuresDataState.StructureDataCanevas;
inline DonneesRemplissage& StructureDataRemplissage = structuresDataState.StructureDataRemplissage;
inline DonneesCertificat& StructureDataCertificat = structuresDataState.StructureDataCertificat;
inline DonneesDetailArticle& StructureDataDetailArticle = structuresDataState.StructureDataDetailArticle;
inline DonneesDetailSponsor& StructureDataDetailSponsor = structuresDataState.StructureDataDetailSponsor;
inline DonneesDetailPromo& StructureDataDetailPromo = structuresDataState.StructureDataDetailPromo;
inline DonneesDetailMessage& StructureDataDetailMessage = structuresDataState.StructureDataDetailMessage;
inline DuplicationMorceau& PbTDuplicationMorceau = structuresDataState.PbTDuplicationMorceau;
inline DuplicationArtiste& PbTDuplicationArtiste = structuresDataState.PbTDuplicationArtiste;

// ---- The other names of the same records ---------------------------------------------------------
inline DonneesMorceau& PbTMorceauSelectionne = StructureDataMorceau;
inline DonneesMorceau& FicheMorceau = StructureDataMorceau;
inline DonneesArtiste& PbTArtisteSelectionne = StructureDataArtiste;
inline DonneesArtiste& FicheArtiste = StructureDataArtiste;
inline DonneesCategorie& PbTCategorieSelectionne = StructureDataCategorie;
inline DonneesCategorie& FicheCategorie = StructureDataCategorie;
inline DonneesCategorie& DataMusCategorie = StructureDataCategorie;
inline DonneesCategorie& StructureCategorie = StructureDataCategorie;
inline DonneesSujet& PbTSujetSelectionne = StructureDataSujet;
inline DonneesSujet& StructureSujet = StructureDataSujet;
inline DonneesHorloge& PbTHorlogeSelectionne = StructureDataHorloge;
inline DonneesHorloge& FicheHorloge = StructureDataHorloge;
inline DonneesHorloge& StructureHorloge = StructureDataHorloge;
inline DonneesExclusion& PbTExclusionSelectionne = StructureDataExclusion;
inline DonneesExclusion& FicheExclusion = StructureDataExclusion;
inline DonneesExclusion& StructureExclusion = StructureDataExclusion;
inline DonneesGroupe& PbTGroupeSelectionne = StructureDataGroupe;
inline DonneesGroupe& DataMusGroupe = StructureDataGroupe;
inline DonneesGroupe& StructureGroupe = StructureDataGroupe;
inline DonneesCodeStrategie& PbTSonoriteSelectionne = StructureDataSonorite;
inline DonneesCodeStrategie& DataMusSonorite = StructureDataSonorite;
inline DonneesCodeStrategie& PbTVoixSelectionne = StructureDataVoix;
inline DonneesCodeStrategie& DataMusVoix = StructureDataVoix;
inline DonneesCodeStrategie& PbTLibre01Selectionne = StructureDataFrequence;
inline DonneesCodeStrategie& DataMusFrequence = StructureDataFrequence;
inline DonneesCodeStrategie& PbTLibre02Selectionne = StructureDataClimat;
inline DonneesCodeStrategie& DataMusClimat = StructureDataClimat;
inline DonneesCodeStrategie& PbTLibre03Selectionne = StructureDataNature;
inline DonneesCodeStrategie& DataMusNature = StructureDataNature;
inline DonneesAlbum& PbTAlbumSelectionne = StructureDataAlbum;
inline DonneesAlbum& DataMusAlbum = StructureDataAlbum;
inline DonneesCode& PbTLotSelectionne = StructureDataLot;
inline DonneesCode& DataMusLot = StructureDataLot;
inline DonneesCode& PbTDebutSelectionne = StructureDataDebut;
inline DonneesCode& DataMusDebut = StructureDataDebut;
inline DonneesCode& PbTFinSelectionne = StructureDataFin;
inline DonneesCode& DataMusFin = StructureDataFin;
inline DonneesCode& PbTAuteurSelectionne = StructureDataAuteur;
inline DonneesCode& DataMusAuteur = StructureDataAuteur;
inline DonneesCode& PbTCompositeurSelectionne = StructureDataCompositeur;
inline DonneesCode& DataMusCompositeur = StructureDataCompositeur;
inline DonneesCode& PbTInterpreteSelectionne = StructureDataInterprete;
inline DonneesCode& DataMusInterprete = StructureDataInterprete;
inline DonneesCode& PbTLabelSelectionne = StructureDataLabel;
inline DonneesCode& DataMusLabel = StructureDataLabel;
inline DonneesCode& PbTDistributeurSelectionne = StructureDataDistributeur;
inline DonneesCode& DataMusDistributeur = StructureDataDistributeur;
inline DonneesPodcastEmission& PbTPodcastEmissionSelectionne = StructureDataPodcastEmission;
inline DonneesPodcastEmission& FichePodcast = StructureDataPodcastEmission;
inline DonneesPodcastEmission& DataMusPodcastEmission = StructureDataPodcastEmission;
inline DonneesPodcastEmission& StructureDataPodcast = StructureDataPodcastEmission;
inline DonneesCode& PbTBanqueSelectionne = StructureDataBanque;
inline DonneesCode& DataMusBanque = StructureDataBanque;
inline DonneesSponsor& PbTSponsoringSelectionne = StructureDataSponsor;
inline DonneesSponsor& FicheSponsor = StructureDataSponsor;
inline DonneesSponsor& DataMusSponsor = StructureDataSponsor;
inline DonneesPromo& PbTAutoPromoSelectionne = StructureDataPromo;
inline DonneesGSelector& PbTGSelectorSelectionne = structuresDataState.StructureDataGSelector;
inline DonneesPromo& FichePromo = StructureDataPromo;
inline DonneesPromo& DataMusPromo = StructureDataPromo;
inline DonneesDetailArticle& PbTPodcastArticleSelectionne = StructureDataDetailArticle;
inline DonneesDetailArticle& DataMusPodcastArticle = StructureDataDetailArticle;
inline DonneesDetailArticle& StructureDataDetailPodcastArticle = StructureDataDetailArticle;
inline DonneesDetailSponsor& PbTSponsoringDetailSelectionne = StructureDataDetailSponsor;
inline DonneesDetailSponsor& DataMusSponsorDetail = StructureDataDetailSponsor;
inline DonneesDetailPromo& PbTAutoPromoDetailSelectionne = StructureDataDetailPromo;
inline DonneesDetailPromo& DataMusPromoDetail = StructureDataDetailPromo;
inline DonneesCampagne& StructureDataContrat = StructureDataCampagne;
inline DonneesDetailMessage& StructureDataSpot = StructureDataDetailMessage;
inline DonneesDetailMessage& StructureDataMessage = StructureDataDetailMessage;

// The changed flags under their other names.
inline bool& PbBChangedMorceau = StructureDataMorceau.Modifie;
inline bool& PbBMorceauModifie = StructureDataMorceau.Modifie;
inline bool& PbBFicheMorceauModifiee = StructureDataMorceau.Modifie;
inline bool& PbBChangedMorceauDuree = StructureDataMorceau.DureesChanged;
inline bool& PbBChangedArtiste = StructureDataArtiste.Modifie;
inline bool& PbBArtisteModifie = StructureDataArtiste.Modifie;
inline bool& PbBChangedCategorie = StructureDataCategorie.Modifie;
inline bool& PbBCategorieModifie = StructureDataCategorie.Modifie;
inline bool& PbBCategorieModifiee = StructureDataCategorie.Modifie;
inline bool& PbBChangedSujet = StructureDataSujet.Modifie;
inline bool& PbBSujetModifie = StructureDataSujet.Modifie;
inline bool& PbBChangedHorloge = StructureDataHorloge.Modifie;
inline bool& PbBChangedExclusion = StructureDataExclusion.Modifie;
inline bool& PbBChangedGroupe = StructureDataGroupe.Modifie;
inline bool& PbBChangedSonorite = StructureDataSonorite.Modifie;
inline bool& PbBChangedVoix = StructureDataVoix.Modifie;
inline bool& PbBChangedLibre01 = StructureDataFrequence.Modifie;
inline bool& PbBChangedLibre02 = StructureDataClimat.Modifie;
inline bool& PbBChangedLibre03 = StructureDataNature.Modifie;
inline bool& PbBChangedAlbum = StructureDataAlbum.Modifie;
inline bool& PbBChangedLot = StructureDataLot.Modifie;
inline bool& PbBChangedDebut = StructureDataDebut.Modifie;
inline bool& PbBChangedFin = StructureDataFin.Modifie;
inline bool& PbBChangedAuteur = StructureDataAuteur.Modifie;
inline bool& PbBChangedCompositeur = StructureDataCompositeur.Modifie;
inline bool& PbBChangedInterprete = StructureDataInterprete.Modifie;
inline bool& PbBChangedLabel = StructureDataLabel.Modifie;
inline bool& PbBChangedDistributeur = StructureDataDistributeur.Modifie;
inline bool& PbBChangedPodcastEmission = StructureDataPodcastEmission.Modifie;
inline bool& PbBPodcastModifie = StructureDataPodcastEmission.Modifie;
inline bool& PbBChangedBanque = StructureDataBanque.Modifie;
inline bool& PbBChangedSponsoring = StructureDataSponsor.Modifie;
inline bool& PbBSponsorModifie = StructureDataSponsor.Modifie;
inline bool& PbBChangedAutoPromo = StructureDataPromo.Modifie;
inline bool& PbBPromoModifie = StructureDataPromo.Modifie;
inline bool& PbBChangedPodcastArticle = StructureDataDetailArticle.Modifie;
inline bool& PbBCampagneModifiee = StructureDataCampagne.Modifie;
inline bool& PbBMessageModifie = StructureDataDetailMessage.Modifie;

// ---- The record of a music tab, whatever its kind ------------------------------------------------
// The members that the record commands use on every kind, as one view of the tab's own
// record (not a copy); a member the kind lacks is null. Tabs 4, 24 and 26 to 28 have none.
struct VueDataMusique {
    QString* Code = nullptr;
    QString* Libelle = nullptr;
    bool* Changed = nullptr;
    bool* DureesChanged = nullptr;
    bool* EnCoursDeSauvegarde = nullptr;
    bool* Duplication = nullptr;
    QString* CodeOrigine = nullptr;
    int16_t* NoStrategie = nullptr;
    bool* SauvegardeDepuisMorceau = nullptr;
};
VueDataMusique StructureDataMusique(int NoTableur);
// The detail record of tabs 21, 23 and 25 the same way; its code is the detail's own id
// (the article id, the period id, the song code).
VueDataMusique StructureDataMusiqueDetail(int NoTableur);

} // namespace vl::grids
