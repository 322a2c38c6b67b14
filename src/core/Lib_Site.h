#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "core/Globals.h"

// The site, its bases, their stations and working folders.
namespace vl::core {

inline constexpr int kNbStationsMax = 10;
inline constexpr int kNbTypesSonBase = 8;

struct StructureDossierSon {
    int16_t Indicateur = 0; // -1 when the folder is marked in use
    QString Dossier;
};

struct StructureStation {
    QString Lib;
};

struct StructureBase {
    QString Lib;
    int16_t NbStation = 0;
    QString DossierConfig;
    QString DossierLog;
    QString DossierLogHisto;
    QString DossierLogPub;
    QString DossierLocal;
    QString DossierLocalIni;
    QString DossierShared;
    QString DossierData;
    QString DossierBackup;
    QString DossierNotes;
    QString DossierImage;
    QString DossierNotesSchedule;
    // [series 0..9][type 0..7]: Mus, Jin, Lin, Rub, Inf, Pre, Pub, Tmp.
    std::array<std::array<StructureDossierSon, kNbTypesSonBase>, kNbSeries> DossierSonBase;
    std::array<StructureStation, kNbStationsMax> Station;
};

// The values of a new run, as start-up finds them.
struct LibSiteState {
    QString PbSFichierSite;
    std::array<QString, kNbBasesMax> PbSDossierConfigBase;
    int16_t PbINbBaseSite = 0;
    QString PbSDossierLocalSite;
    std::array<StructureBase, kNbBasesMax> PbTBase;
};
extern LibSiteState libSiteState;

inline QString& PbSFichierSite = libSiteState.PbSFichierSite;
inline auto& PbSDossierConfigBase = libSiteState.PbSDossierConfigBase;
inline int16_t& PbINbBaseSite = libSiteState.PbINbBaseSite;
inline QString& PbSDossierLocalSite = libSiteState.PbSDossierLocalSite;
inline auto& PbTBase = libSiteState.PbTBase;

// Full path of the base's system settings file "VL3_Systeme.ini".
QString DetermineFichierSysteme(int16_t NoBase);
// Configuration folders of every base (-1) or of one base.
void InitGeneralPath(int16_t Index);
// Reads the site, lets the user choose the base, fills slot 0 and makes the folders.
// Ends the program (through the termination service) when the choice is refused.
void InitGeneralSite(int16_t Index);
// True when the base manages the advertising exchange itself; read once per base.
bool GIEGereParLaRadio(int16_t NoBase);

// Clears every value of the site (a new run, for tests).
void resetSite();

} // namespace vl::core
