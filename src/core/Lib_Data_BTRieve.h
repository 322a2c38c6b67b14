#pragma once
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "core/Globals.h"
#include "core/Lib_Data_BTRieve_Catalogue.h"

// The database access layer: the call context and the one database call, the engine calls
// by file range, opening and closing the files of a base, and the key length check.
namespace vl::core {

inline constexpr int kNbStationsBTR = 10; // stations 1 to 10
inline constexpr int kTailleBlocPosition = 128;
inline constexpr int kNbDernieresOperations = 6;

using BlocPosition = std::array<uint8_t, kTailleBlocPosition>;
// Position blocks by base, station (1 to 10; index 0 unused) and file.
using TableBlocsPosition =
    std::array<std::array<std::array<BlocPosition, kNbFichiersBTR>, kNbStationsBTR + 1>, kNbBasesMax>;
// Every position block blank, as before any file is opened.
TableBlocsPosition blocsPositionBlancs();

// The values of a new run, as start-up finds them.
struct LibDataBTRieveState {
    // ---- The call context, shared by every caller ---------------------------------------
    int16_t PbIOP = 0;
    QString PbSCle;
    int16_t PbINoCle = 0;
    int16_t PbINoFichier = 0;
    int16_t PbIStatus = 0;

    // The last six operations of each base, entry 0 the newest.
    std::array<std::array<QString, kNbDernieresOperations>, kNbBasesMax> PbSDernieresOperations;
    // The label of a file in messages, set by the error report.
    std::array<std::array<QString, kNbFichiersBTR>, kNbBasesMax> PbSLibelleFichier;
    bool PbBTransactionEnCours = false;
    // The moment of the last engine call; invalid until the first one.
    QDateTime PbDDernierAppelBase;

    // Set by other subsystems around their own work: a running-order template is being
    // saved (journal for station 1 only, messages under file 99).
    bool PbBSauvegardeCanevas = false;
    // The workstation reaches the database through a VPN: recovery after status 3111.
    bool PbBPosteVPN = false;
    // The last mouse movement seen by the background services form (tick count).
    int64_t PbCDerniereActivite = 0;

    // ---- Record buffers by file -----------------------------------------------------------
    TableBlocsPosition PbSBlocPosition = blocsPositionBlancs();
    std::array<int16_t, kNbFichiersBTR> PbILongueurData{};

    // ---- Open files -------------------------------------------------------------------------
    std::array<std::array<std::array<bool, kNbFichiersBTR>, kNbStationsBTR + 1>, kNbBasesMax>
        PbBFichierOuvert{};
    std::array<std::array<std::array<QString, kNbStationsBTR + 1>, kNbFichiersBTR>, kNbBasesMax>
        PbSCheminFichier;
    std::array<bool, kNbBasesMax> PbBBaseOuverte{};
    QString PbSFichiersConnus;
    bool PbBFichier37Present = false;
    bool PbBFichier53Present = false;
    bool PbBFichier60Present = false;

    // The create buffer of the file most recently prepared for opening.
    std::array<uint8_t, kTailleCreationBTR> PbTStructureCreationBTR{};
};
extern LibDataBTRieveState libDataBTRieveState;

inline int16_t& PbIOP = libDataBTRieveState.PbIOP;
inline QString& PbSCle = libDataBTRieveState.PbSCle;
inline int16_t& PbINoCle = libDataBTRieveState.PbINoCle;
inline int16_t& PbINoFichier = libDataBTRieveState.PbINoFichier;
inline int16_t& PbIStatus = libDataBTRieveState.PbIStatus;
inline auto& PbSDernieresOperations = libDataBTRieveState.PbSDernieresOperations;
inline auto& PbSLibelleFichier = libDataBTRieveState.PbSLibelleFichier;
inline bool& PbBTransactionEnCours = libDataBTRieveState.PbBTransactionEnCours;
inline QDateTime& PbDDernierAppelBase = libDataBTRieveState.PbDDernierAppelBase;
// A maintenance utility or the consolidation runs (no change journal): the same switch
// as PbBUtilitaireEnCours (Globals.h), under the name the database call uses.
inline bool& PbBUtilitairesEnCours = PbBUtilitaireEnCours;
inline bool& PbBSauvegardeCanevas = libDataBTRieveState.PbBSauvegardeCanevas;
inline bool& PbBPosteVPN = libDataBTRieveState.PbBPosteVPN;
inline int64_t& PbCDerniereActivite = libDataBTRieveState.PbCDerniereActivite;
// The program is shutting down (the main window's unload has begun).
inline bool& PbBQuitter = PbBFermetureEnCours;
inline auto& PbSBlocPosition = libDataBTRieveState.PbSBlocPosition;
inline auto& PbILongueurData = libDataBTRieveState.PbILongueurData;
inline auto& PbBFichierOuvert = libDataBTRieveState.PbBFichierOuvert;
inline auto& PbSCheminFichier = libDataBTRieveState.PbSCheminFichier;
inline auto& PbBBaseOuverte = libDataBTRieveState.PbBBaseOuverte;
inline QString& PbSFichiersConnus = libDataBTRieveState.PbSFichiersConnus;
inline bool& PbBFichier37Present = libDataBTRieveState.PbBFichier37Present;
inline bool& PbBFichier53Present = libDataBTRieveState.PbBFichier53Present;
inline bool& PbBFichier60Present = libDataBTRieveState.PbBFichier60Present;
inline auto& PbTStructureCreationBTR = libDataBTRieveState.PbTStructureCreationBTR;

// ---- Catalogue procedures -------------------------------------------------------------------
QString NomFichierBTR(int16_t NoFichier, int16_t NoStation);
void InitStructureFichierBTR(int16_t NoFichier, bool Compression);
// The link with the G-Selector scheduler's data is not in use.
bool UseGSelector();

// ---- The database call ----------------------------------------------------------------------
void BTRieve(int16_t NoBase, int16_t OP, QString& Cle, int16_t NoCle, int16_t NoFichier, int32_t NoStation,
             const QString& Appelant);
int16_t BTRieve_Reel(int16_t NoFichier, int16_t OP, BlocPosition& Bloc, int32_t& LongueurData, QString& Cle,
                     int16_t NoCle);
int16_t BTRieve_Reel0019(int16_t NoFichier, int16_t OP, BlocPosition& Bloc, int32_t& LongueurData,
                         QString& Cle, int16_t NoCle);
int16_t BTRieve_Reel2049(int16_t NoFichier, int16_t OP, BlocPosition& Bloc, int32_t& LongueurData,
                         QString& Cle, int16_t NoCle);
int16_t BTRieve_Reel5079(int16_t NoFichier, int16_t OP, BlocPosition& Bloc, int32_t& LongueurData,
                         QString& Cle, int16_t NoCle);

// ---- Opening and closing --------------------------------------------------------------------
void PervasiveOuvertureFichiers(int16_t NoBase, int16_t StationDebut, int16_t StationFin);
void PervasiveFermetureFichiers(int16_t NoBase, int16_t StationDebut, int16_t StationFin);
void FichierPervasiveOuvrir(int16_t NoBase, int16_t StationDebut, int16_t StationFin, int16_t NoFichier,
                            const int16_t& ModeOuverture);
void FichierPervasiveFermer(int16_t NoBase, int16_t StationDebut, int16_t StationFin, int16_t NoFichier);
bool OuvertureFichierBTrieve(int16_t NoBase, int16_t NoFichier, const QString& Chemin, int32_t& LongueurData,
                             int16_t NoStation, int16_t ModeOuverture);
bool FermetureFichierBTrieve(int16_t NoBase, int16_t NoFichier, const QString& Chemin, int32_t& LongueurData,
                             int16_t NoStation);
int16_t CreationStructureVide(const QString& Chemin);
int16_t OuvertureFichierBTrieve0019(int16_t NoFichier, BlocPosition& Bloc, int32_t LongueurData,
                                    const QString& Chemin, int16_t Mode);
int16_t OuvertureFichierBTrieve2049(int16_t NoFichier, BlocPosition& Bloc, int32_t LongueurData,
                                    const QString& Chemin, int16_t Mode);
int16_t OuvertureFichierBTrieve5079(int16_t NoFichier, BlocPosition& Bloc, int32_t LongueurData,
                                    const QString& Chemin, int16_t Mode);
int16_t FermetureFichierBTrieve0019(int16_t NoFichier, int32_t& LongueurData);
int16_t FermetureFichierBTrieve2049(int16_t NoFichier, int32_t& LongueurData);
int16_t FermetureFichierBTrieve5079(int16_t NoFichier, int32_t& LongueurData);

// ---- Key length check -----------------------------------------------------------------------
// The shortest key text accepted per file and key, -1 where nothing is checked.
int16_t LongueurMinimaleCle(int16_t NoFichier, int16_t NoCle);
void BTrieveTestCle(int16_t OP, const QString& Cle, int16_t NoCle, int16_t NoFichier,
                    const QString& Appelant);

// ---- Seams --------------------------------------------------------------------------------
// The engine call in its published form. The record engine of this process unless a test
// installs a double; answers the previous one (an empty function restores the engine).
using AppelMoteur = std::function<int16_t(int16_t Operation, void* Bloc, void* Donnees, int32_t* Longueur,
                                          void* Cle, int16_t LongueurCle, int16_t NoCle)>;
AppelMoteur installeAppelMoteur(AppelMoteur appel);
int16_t BTRCALL(int16_t Operation, void* Bloc, void* Donnees, int32_t* Longueur, void* Cle,
                int16_t LongueurCle, int16_t NoCle);

// While one lives, the reads of the database share each local file's read transaction for
// a few milliseconds at a time rather than opening one each (the record engine's batch of
// reads): for the loops that read several files for every row of a long list. A write ends
// the sharing; the records read are the same.
class LecturesGroupees {
public:
    LecturesGroupees();
    ~LecturesGroupees();
    LecturesGroupees(const LecturesGroupees&) = delete;
    LecturesGroupees& operator=(const LecturesGroupees&) = delete;
};

// Ends the program at once through the termination service, after asking every other copy
// on the workstation to quit; the database files of every open base are closed in order by
// the shutdown hook that the first open registers.
void TerminerProgramme(const QString& Raison);

// The waits of the retries: blocking waits by default, a test installs its own.
using Attente = std::function<void(int32_t Millisecondes)>;
Attente installeAttente(Attente attente);

// Every table of this layer back to its state at the start of a run.
void ResetDataLayer();

} // namespace vl::core
