#pragma once
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menu.h"

#include <memory>

namespace vl::menus {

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

    // The pop-up of the week duplication commands.
    std::unique_ptr<vl::ui::Menu> MnuDupliquerSemaineMain;
    // Elements 0 to 15: one entry per day type, copying a week onto that day type.
    // Their captions are the day-type names of the music settings.
    std::unique_ptr<vl::ui::ControlArray<vl::ui::Menu>> MnuDupliquerSemaine;

private:
    FrmMenu();
};

} // namespace vl::menus
