#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "core/Lib_Data_BTRieve_Catalogue.h"

// The catalogue as the program holds it, the database error report, and new record codes.
namespace vl::core {

struct SegmentCleBTR {
    int32_t Position = 0;
    int32_t Longueur = 0;
    int32_t Drapeaux = 0;
    bool Suite = false; // the key goes on in the next segment
};

struct StructureFichierBTR {
    QString DescriptionFichier;
    QString NomFichier;  // eight characters: "ZERE" + three digits + a blank
    QString ParStation;  // "O" or "N"
    QString Indicateur2; // carried as data
    int32_t LongueurEnreg = 0;
    int32_t TaillePage = 0;
    int32_t NbCles = 0;
    std::array<SegmentCleBTR, kNbSegmentsBTR> Segments{};
};

// The values of a new run, as start-up finds them.
struct LibDataBTRieve2State {
    std::array<StructureFichierBTR, kNbFichiersBTR> PbTStructureFichierBTR;
    bool PbBCatalogueCharge = false;
};
extern LibDataBTRieve2State libDataBTRieve2State;

inline auto& PbTStructureFichierBTR = libDataBTRieve2State.PbTStructureFichierBTR;
inline bool& PbBCatalogueCharge = libDataBTRieve2State.PbBCatalogueCharge;

// Fills the catalogue (files 51 and 52 only when the G-Selector link is in use, or in the
// sound edition).
void InitGeneralData();

// The text of an engine status, ended by a line feed; Nom is the key text of the failed
// call (the path for an open).
QString ErreurBTrieveLibelle(int16_t Status, const QString& Nom);
// Reports PbIStatus of the last call on PbIOP: trace, day's log, message box.
void ErreurBTrieve(int16_t NoBase, int16_t NoFichier, QString Cle, QString Appelant, const bool& OptionA,
                   const bool& OptionB);

// New record codes.
QString DetermineNouveauCodePlusA(const QString& Code, const QString& Prefixe);
QString DetermineNouveauCodePlusUn(const QString& Famille, const QString& CodeMin, int16_t NoFichier);
// The code of a new record of the family: the successor of the highest code of its range,
// checked free, else the lowest free code, else what the user types. Empty when none.
QString DetermineNouveauCode(int16_t NoBase, int16_t NoStation, QString Famille, QString CodeMin,
                             QString CodeMax, int16_t NoFichier);

// A lookup that keeps failing is reported this many times before the scan gives up.
inline constexpr int kRapportsMaxBalayage = 10;

} // namespace vl::core
