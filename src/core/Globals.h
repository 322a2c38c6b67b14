#pragma once
#include <QString>
#include <array>
#include <cstdint>

// Program-wide values set once at start-up or switched by the windows that own them,
// read by many modules. Each engineer adds the values of the windows they build here.
namespace vl::core {

// Program folder with exactly one trailing backslash (a logical Windows path).
extern QString PbSDossierProgramme;
// Instance number of the command line: 0 without "/Instance=", else 1 to 10.
extern int16_t PbIInstance;
// The day format the trace compares days with.
extern QString PbSFormatDate;

// Start-up and shutdown switches.
extern bool PbBFermetureEnCours;
extern bool PbBQuitterConfirme;
extern bool PbBFrmMainCharge;
extern bool PbBFrmSetupEnChargement;
extern bool PbBFrmSetupCharge;
extern bool PbBFrmMsgCharge;
extern bool PbBUtilitaireEnCours;

// The deletion of the ticked lines of a list: the user asked to stop it; a music or an
// advertising deletion is under way; the deletion comes from the list's button rather
// than from the record's own delete command. The deletion routines read them.
extern bool PbBStopSuppression;
extern bool PbBSuppressionMusEnCours;
extern bool PbBSuppressionPubEnCours;
extern bool PbBSuppressionListeEnCours;

// Start-up runs with the wait window up.
extern bool PbBInitEnCours;
// Number of bases of the site, set when the settings window loads.
extern int16_t PbINbBase;
// The handle of the sound boards' tools library, 0 while the boards are not open.
extern int32_t PbLHandlePCXTools;

// The code ranges of the music settings: for each of the 36 kinds of numbered music record,
// the lower and upper bound of the varying part new codes may take, as the settings page
// shows them (five characters; two after the nature for the category slots 1 to 5 and 32
// to 35). The settings load them; the new-code routines read them.
inline constexpr int kNbPlagesCodes = 36;
extern std::array<QString, kNbPlagesCodes> TexteMusCodeMin;
extern std::array<QString, kNbPlagesCodes> TexteMusCodeMax;

// Current base: always 0 once the site is read (the chosen base lives in slot 0).
extern int16_t PbINoBase;

// The workstation's settings folder of the program, empty until first named.
extern QString PbSDossierSettings;

// The operating system's version record, in the layout of the platform's version query.
struct StructureVersionOS {
    int32_t dwOSVersionInfoSize = 0;
    int32_t dwMajorVersion = 0;
    int32_t dwMinorVersion = 0;
    int32_t dwBuildNumber = 0;
    int32_t dwPlatformId = 0;
    QString szCSDVersion;
};
extern StructureVersionOS PbVersionOS;
// Windows generation (10 on this platform), 0 until asked.
extern int32_t PbLVersionWindows;

// Sound folder table: base 0..4, sound type 0..11, series 0..9; each cell a folder
// ending with a backslash, or empty. Filled by the settings window at start-up.
inline constexpr int kNbBasesMax = 5;
inline constexpr int kNbTypesSon = 12;
inline constexpr int kNbSeries = 10;
extern std::array<std::array<std::array<QString, kNbSeries>, kNbTypesSon>, kNbBasesMax> PbSDossierSon;

// Look globals (window look and skin).
extern int32_t PbLLookStyle;
extern int32_t PbLLookCadreLarge;
extern float PbFEchelleEcran;

} // namespace vl::core
