#pragma once
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menu.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vl::menus {

// The current choices of the lists' menus: song nature, song sound filter, advertising
// sound filter, clock type and group, artist filter, and the spots placed at a time in
// the running-order entry. Start-up sets them; the menus' commands change them.
extern int16_t PbIFiltreNature;
extern int16_t PbIFiltreSons;
extern int16_t PbIFiltreSonsPub;
extern int16_t PbIFiltreHorlogeType;
extern int16_t PbIFiltreHorlogeGroupe;
extern int16_t PbIFiltreArtiste;
extern int16_t PbIPasSpots;
// The sound filter under the name the searches give it (0 all, 1 without sound, 2 with).
inline int16_t& PbIFiltreSon = PbIFiltreSons;
// The other choices of the song list's menu: the text searched (0 the title, 1 the title
// complement, 2 both), the two hiding switches and the fill of the sound sheet.
extern int16_t PbIRechercheSur;
extern bool PbBMasquerMorceauxStationNonActive;
extern bool PbBMasquerMorceauxCategorieNonActive;
extern bool PbBAfficherDataSons;

// The hidden window that carries the pop-up menus of the library and the scheduling
// grids and their commands. It is loaded by its first use and stays loaded to the end
// of the run; its menus are shown as pop-ups, never in a menu bar of its own.
class FrmMenu : public vl::ui::Form {
public:
    inline static constexpr int kNbTypesJournee = 16;

    // The window, loaded when this is its first use.
    static FrmMenu& instance();
    // Drops the window, so the next use loads a fresh one (tests).
    static void resetInstance();
    // The menus' commands live with their own module, which gives each new window them.
    using Branchement = void (*)(FrmMenu&);
    static void setBranchement(Branchement b);

    // The pop-up of the week duplication commands.
    std::unique_ptr<vl::ui::Menu> MnuDupliquerSemaineMain;
    // Elements 0 to 15: one entry per day type, copying a week onto that day type.
    // Their captions are the day-type names of the music settings.
    std::unique_ptr<vl::ui::ControlArray<vl::ui::Menu>> MnuDupliquerSemaine;

    // The pop-ups of the lists' command buttons and their entries, by name, "Name" or
    // "Name(index)" for an element of a menu array; nullptr when there is none:
    // "Mnu13Main" song filters, "Mnu14Main" clock filters, "Mnu15Main" artist filters,
    // "Mnu16Main" the other lists, "Mnu25Main" advertising sound filter, "Mnu26Main"
    // station scope (its entries "Mnu26(0)" to "Mnu26(2)"), "Mnu38Main" web data.
    vl::ui::Menu* Mnu(const QString& name) const;
    // An element of a menu array; error 340 when there is none.
    vl::ui::Menu& Mnu(const QString& name, int index) const;

private:
    FrmMenu();
    void creerMenus();

    std::vector<std::unique_ptr<vl::ui::Menu>> menus_;
    std::map<QString, vl::ui::Menu*> menusParNom_;
};

} // namespace vl::menus
