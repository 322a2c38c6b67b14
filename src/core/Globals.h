#pragma once
#include <QString>
#include <array>
#include <cstdint>

// Program-wide values set once at start-up or switched by the windows that own them,
// read by many modules. Each engineer adds the values of the windows they build here.
namespace vl::core {

// The operating system's version record, in the layout of the platform's version query.
struct StructureVersionOS {
    int32_t dwOSVersionInfoSize = 0;
    int32_t dwMajorVersion = 0;
    int32_t dwMinorVersion = 0;
    int32_t dwBuildNumber = 0;
    int32_t dwPlatformId = 0;
    QString szCSDVersion;
};

// Sound folder table: base 0..4, sound type 0..11, series 0..9; each cell a folder
// ending with a backslash, or empty. Filled by the settings window at start-up.
inline constexpr int kNbBasesMax = 5;
inline constexpr int kNbTypesSon = 12;
inline constexpr int kNbSeries = 10;
inline constexpr int kNbPlagesCodes = 36;

// The values of a new run, as start-up finds them.
struct GlobalsState {
    // Program folder with exactly one trailing backslash (a logical Windows path).
    QString PbSDossierProgramme;
    // Instance number of the command line: 0 without "/Instance=", else 1 to 10.
    int16_t PbIInstance = 0;
    // The day format the trace compares days with.
    QString PbSFormatDate = QStringLiteral("dd/MM/yyyy");

    // Start-up and shutdown switches.
    bool PbBFermetureEnCours = false;
    bool PbBQuitterConfirme = false;
    bool PbBFrmMainCharge = false;
    bool PbBFrmSetupEnChargement = false;
    bool PbBFrmSetupCharge = false;
    bool PbBFrmMsgCharge = false;
    bool PbBUtilitaireEnCours = false;

    // The deletion of the ticked lines of a list: the user asked to stop it; a music or an
    // advertising deletion is under way; the deletion comes from the list's button rather
    // than from the record's own delete command. The deletion routines read them.
    bool PbBStopSuppression = false;
    bool PbBSuppressionMusEnCours = false;
    bool PbBSuppressionPubEnCours = false;
    bool PbBSuppressionListeEnCours = false;
    // The long saves that yield to the message loop while they run: a music record (the
    // song search's own repair of a song among them), the cue points of a sound, an
    // advertising record. Commands that must not run into one wait for it (AttenteFinMAJBase).
    bool PbBSauvegardeMusiqueEnCours = false;
    bool PbBSauvegardePointeursEnCours = false;
    bool PbBSauvegardePubliciteEnCours = false;

    // Start-up runs with the wait window up.
    bool PbBInitEnCours = false;
    // Number of bases of the site, set when the settings window loads.
    int16_t PbINbBase = 1;
    // The handle of the sound boards' tools library, 0 while the boards are not open.
    int32_t PbLHandlePCXTools = 0;

    // The code ranges of the music settings: for each of the 36 kinds of numbered music
    // record, the lower and upper bound of the varying part new codes may take, as the
    // settings page shows them (five characters; two after the nature for the category slots
    // 1 to 5 and 32 to 35). The settings load them; the new-code routines read them.
    std::array<QString, kNbPlagesCodes> TexteMusCodeMin;
    std::array<QString, kNbPlagesCodes> TexteMusCodeMax;

    // Current base: always 0 once the site is read (the chosen base lives in slot 0).
    int16_t PbINoBase = 0;

    // The workstation's settings folder of the program, empty until first named.
    QString PbSDossierSettings;

    StructureVersionOS PbVersionOS;
    // Windows generation (10 on this platform), 0 until asked.
    int32_t PbLVersionWindows = 0;

    std::array<std::array<std::array<QString, kNbSeries>, kNbTypesSon>, kNbBasesMax> PbSDossierSon;

    // The property sheets' width choice 0, 1 or 2 ("100%", "150%", "200%"), which also sets
    // the share of their caption column; read by the main window from its settings file.
    int16_t PbICoeffLargeur = 0;

    // Look globals (window look and skin).
    int32_t PbLLookStyle = 0;
    int32_t PbLLookCadreLarge = 0;
    float PbFEchelleEcran = 1.0f;
    // Title-bar and frame allowance of the windows that size themselves: 450 twips without
    // visual themes, 550 with them (set at start-up).
    int32_t PbIHauteurCadre = 0;
};
extern GlobalsState globalsState;

inline QString& PbSDossierProgramme = globalsState.PbSDossierProgramme;
inline int16_t& PbIInstance = globalsState.PbIInstance;
inline QString& PbSFormatDate = globalsState.PbSFormatDate;
inline bool& PbBFermetureEnCours = globalsState.PbBFermetureEnCours;
inline bool& PbBQuitterConfirme = globalsState.PbBQuitterConfirme;
inline bool& PbBFrmMainCharge = globalsState.PbBFrmMainCharge;
inline bool& PbBFrmSetupEnChargement = globalsState.PbBFrmSetupEnChargement;
inline bool& PbBFrmSetupCharge = globalsState.PbBFrmSetupCharge;
inline bool& PbBFrmMsgCharge = globalsState.PbBFrmMsgCharge;
inline bool& PbBUtilitaireEnCours = globalsState.PbBUtilitaireEnCours;
inline bool& PbBStopSuppression = globalsState.PbBStopSuppression;
inline bool& PbBSuppressionMusEnCours = globalsState.PbBSuppressionMusEnCours;
inline bool& PbBSuppressionPubEnCours = globalsState.PbBSuppressionPubEnCours;
inline bool& PbBSuppressionListeEnCours = globalsState.PbBSuppressionListeEnCours;
inline bool& PbBSauvegardeMusiqueEnCours = globalsState.PbBSauvegardeMusiqueEnCours;
inline bool& PbBSauvegardePointeursEnCours = globalsState.PbBSauvegardePointeursEnCours;
inline bool& PbBSauvegardePubliciteEnCours = globalsState.PbBSauvegardePubliciteEnCours;
// The same flags under the other names the music browser gives them.
inline bool& PbBSuppressionMusiqueEnCours = globalsState.PbBSuppressionMusEnCours;
inline bool& PbBSuppressionPubliciteEnCours = globalsState.PbBSuppressionPubEnCours;
inline bool& PbBMAJBaseEnCours = globalsState.PbBSauvegardeMusiqueEnCours;
inline bool& PbBInitEnCours = globalsState.PbBInitEnCours;
inline int16_t& PbINbBase = globalsState.PbINbBase;
inline int32_t& PbLHandlePCXTools = globalsState.PbLHandlePCXTools;
inline auto& TexteMusCodeMin = globalsState.TexteMusCodeMin;
inline auto& TexteMusCodeMax = globalsState.TexteMusCodeMax;
inline int16_t& PbINoBase = globalsState.PbINoBase;
inline QString& PbSDossierSettings = globalsState.PbSDossierSettings;
inline StructureVersionOS& PbVersionOS = globalsState.PbVersionOS;
inline int32_t& PbLVersionWindows = globalsState.PbLVersionWindows;
inline auto& PbSDossierSon = globalsState.PbSDossierSon;
inline int16_t& PbICoeffLargeur = globalsState.PbICoeffLargeur;
inline int32_t& PbLLookStyle = globalsState.PbLLookStyle;
inline int32_t& PbLLookCadreLarge = globalsState.PbLLookCadreLarge;
inline float& PbFEchelleEcran = globalsState.PbFEchelleEcran;
inline int32_t& PbIHauteurCadre = globalsState.PbIHauteurCadre;

} // namespace vl::core
