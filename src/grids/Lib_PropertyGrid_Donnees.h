#pragma once
#include "grids/StructuresData.h"

#include <QString>
#include <cstdint>
#include <functional>

// The defaults of a new record: what the sheet record of each data kind holds when the user
// starts a new one, and once per tab at start-up.
namespace vl::grids {

// Puts the sheet record of a data kind back to a new record: kind 0 music (tab = the music
// tab 0 to 29), kind 1 advertising (tab 0 to 8). Music tabs 21, 23 and 25 and the campaigns
// then reset their detail record too. Any other kind or tab, and music tabs 4, 24 and 26 to
// 28, change nothing; nothing either while the program quits. A step that fails (a setting
// that cannot be read) is reported and leaves its field as it was; the others go on.
void InitStructureData(int16_t Nature, int16_t Onglet);

// Puts a detail record back to a new one: kind 0 with music tab 21 (podcast article), 23
// (sponsor period) or 25 (auto-promotion song), kind 1 with tab 0 (campaign message). Lien
// -1 starts a detail without master; any other value ties it to the current master (the
// show's id, the campaign's id and label; a linked message keeps the product of the last).
// Any other kind and tab change nothing.
void InitStructureDataDetail(int16_t Nature, int16_t Onglet, int16_t Lien);

// The rule parameters of the current category and subject belong to the scheduling rules,
// a layer above this one, which installs these routines when the program starts. Until then
// the parameters are not reset and every section reads as empty text.
struct ReglesPriorites {
    // Every strategy's rule parameters of the category, of the subject, back to the defaults.
    std::function<void()> SelectLigneMusMasterPrioritesCategorieRAZData;
    std::function<void()> SelectLigneMusMasterPrioritesSujetRAZData;
    // The text of section 1 to 9 of the rule blocks for the category (0) or the subject (1).
    std::function<QString(int Section, int16_t Nature)> ChaineParametresPriorites;
};
ReglesPriorites& reglesPriorites();

} // namespace vl::grids
