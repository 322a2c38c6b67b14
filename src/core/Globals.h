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

    // Current base: always 0 once the site is read (the chosen base lives in slot 0).
    int16_t PbINoBase = 0;

    // The workstation's settings folder of the program, empty until first named.
    QString PbSDossierSettings;

    StructureVersionOS PbVersionOS;
    // Windows generation (10 on this platform), 0 until asked.
    int32_t PbLVersionWindows = 0;

    std::array<std::array<std::array<QString, kNbSeries>, kNbTypesSon>, kNbBasesMax> PbSDossierSon;

    // Look globals (window look and skin).
    int32_t PbLLookStyle = 0;
    int32_t PbLLookCadreLarge = 0;
    float PbFEchelleEcran = 1.0f;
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
inline int16_t& PbINoBase = globalsState.PbINoBase;
inline QString& PbSDossierSettings = globalsState.PbSDossierSettings;
inline StructureVersionOS& PbVersionOS = globalsState.PbVersionOS;
inline int32_t& PbLVersionWindows = globalsState.PbLVersionWindows;
inline auto& PbSDossierSon = globalsState.PbSDossierSon;
inline int32_t& PbLLookStyle = globalsState.PbLLookStyle;
inline int32_t& PbLLookCadreLarge = globalsState.PbLLookCadreLarge;
inline float& PbFEchelleEcran = globalsState.PbFEchelleEcran;

} // namespace vl::core
