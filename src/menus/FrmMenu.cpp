#include "menus/FrmMenu.h"

#include "platform/reset/ResetRegistry.h"

namespace vl::menus {

namespace {

FrmMenu*& instancePtr()
{
    static FrmMenu* f = nullptr;
    return f;
}

const vl::reset::Registration kReset("FrmMenu", vl::reset::Stage::Windows, [] { FrmMenu::resetInstance(); });

} // namespace

FrmMenu::FrmMenu() : vl::ui::Form(QStringLiteral("FrmMenu"))
{
    using vl::ui::Menu;
    setCaption(QStringLiteral("Menu"));
    MnuDupliquerSemaineMain =
        std::make_unique<Menu>(*this, QStringLiteral("MnuDupliquerSemaineMain"), QStringLiteral("Dupliquer"));
    // A pop-up: its entries show from the grids' right-click menus, not from a menu bar.
    MnuDupliquerSemaineMain->setVisible(false);
    MnuDupliquerSemaine = std::make_unique<vl::ui::ControlArray<Menu>>(
        QStringLiteral("MnuDupliquerSemaine"),
        [this](int i) {
            return std::make_unique<Menu>(*MnuDupliquerSemaineMain, QStringLiteral("MnuDupliquerSemaine"),
                                          QStringLiteral("Type de journée ") + QString::number(i + 1));
        },
        std::initializer_list<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
}

FrmMenu& FrmMenu::instance()
{
    FrmMenu*& f = instancePtr();
    if (!f)
        f = new FrmMenu();
    if (!f->IsLoaded())
        f->Load();
    return *f;
}

void FrmMenu::resetInstance()
{
    FrmMenu*& f = instancePtr();
    delete f;
    f = nullptr;
}

} // namespace vl::menus
