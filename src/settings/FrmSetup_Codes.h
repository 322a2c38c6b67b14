#pragma once
#include <QString>
#include <array>

// The code ranges of the music settings page: for each of the 36 kinds of numbered music
// record, the lowest and highest varying part that new codes may take.
namespace vl::settings {

inline constexpr int kNbPlagesCodes = 36;

// The values of a new run, as start-up finds them.
struct FrmSetupCodesState {
    // Per slot, the lower and upper bound as the page shows them (five characters; two after
    // the nature for the category slots 1 to 5 and 32 to 35).
    std::array<QString, kNbPlagesCodes> TexteMusCodeMin;
    std::array<QString, kNbPlagesCodes> TexteMusCodeMax;
};
extern FrmSetupCodesState frmSetupCodesState;

inline auto& TexteMusCodeMin = frmSetupCodesState.TexteMusCodeMin;
inline auto& TexteMusCodeMax = frmSetupCodesState.TexteMusCodeMax;

// The settings key of a slot ("Art", "CatMus", ...).
QString CleSettingsCodes(int Slot);
// True for the category slots, whose stored bounds carry the nature in front.
bool EstSlotCategorie(int Slot);

// Loads the 36 ranges of the current base from its "QZ_PRG.ini", section Mus_Numerotation.
void InitSettingsCodes();

} // namespace vl::settings
