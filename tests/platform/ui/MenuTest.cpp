#include "UiTestSupport.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menu.h"
#include "platform/ui/SftButton.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

namespace vl::ui {
namespace {

using test::UiTest;
using test::vbErrorOf;

// The menu window's pop-up "01": a hidden top-level menu whose entries the system
// shows at the mouse.
class MenuTest : public UiTest {
protected:
    MenuTest()
    {
        popup.setVisible(false);
        play.Click = [this] { clicked << QStringLiteral("Ecouter"); };
        open.Click = [this] { clicked << QStringLiteral("Ouvrir"); };
        more.Click = [this] { clicked << QStringLiteral("Plus"); };
    }

    Form form{QStringLiteral("FrmMenu")};
    Menu popup{form, QStringLiteral("Mnu01"), QStringLiteral("Morceau")};
    Menu play{popup, QStringLiteral("Mnu01Ecouter"), QStringLiteral("&Ecouter")};
    Menu separator{popup, QStringLiteral("Mnu01Sep1"), QStringLiteral("-")};
    Menu open{popup, QStringLiteral("Mnu01Ouvrir"), QStringLiteral("&Ouvrir...")};
    Menu more{popup, QStringLiteral("MnuMorPlusDeColonnes"), QStringLiteral("Afficher plus de colonnes")};
    QStringList clicked;
};

TEST_F(MenuTest, APopupRunsTheChosenEntrysClickAndAnswersIt)
{
    script.expectPopup(QStringLiteral("Mnu01"), 2).expectPopup(QStringLiteral("Mnu01"), -1);
    EXPECT_EQ(popup.PopupMenu(QPoint(100, 100)), &open);
    EXPECT_EQ(popup.PopupMenu(), nullptr) << "dismissed";
    EXPECT_EQ(clicked, QStringList({"Ouvrir"}));
    EXPECT_EQ(script.transcript(), QStringList({"Popup Mnu01 -> 2", "Popup Mnu01 -> -1"}));
    EXPECT_EQ(popup.entries(), std::vector<Menu*>({&play, &separator, &open, &more}));
    EXPECT_TRUE(separator.action()->isSeparator());
}

TEST_F(MenuTest, ADisabledOrHiddenEntryCannotBeChosen)
{
    open.setEnabled(false);
    more.setVisible(false);
    script.expectPopup(QStringLiteral("Mnu01"), 2).expectPopup(QStringLiteral("Mnu01"), 3);
    EXPECT_EQ(popup.PopupMenu(), nullptr);
    EXPECT_EQ(popup.PopupMenu(), nullptr);
    EXPECT_TRUE(clicked.isEmpty());
    open.raiseClick();
    EXPECT_TRUE(clicked.isEmpty());
    open.setEnabled(true);
    open.raiseClick();
    EXPECT_EQ(clicked, QStringList({"Ouvrir"}));
}

TEST_F(MenuTest, CheckedChangesOnlyWhenTheHandlerSaysSo)
{
    // "Afficher plus de colonnes": the handler turns the mark over itself.
    more.Click = [this] { more.setChecked(!more.Checked()); };
    script.expectPopup(QStringLiteral("Mnu01"), 3).expectPopup(QStringLiteral("Mnu01"), 3);
    popup.PopupMenu();
    EXPECT_TRUE(more.Checked());
    EXPECT_TRUE(more.action()->isChecked());
    popup.PopupMenu();
    EXPECT_FALSE(more.Checked());
    EXPECT_FALSE(more.action()->isChecked());
    // An entry without a handler that turns it keeps its mark when chosen.
    open.setChecked(true);
    open.action()->trigger();
    EXPECT_TRUE(open.Checked());
    EXPECT_TRUE(open.action()->isChecked());
}

TEST_F(MenuTest, CaptionsKeepTheirAccessKeysAndShortcutsAreSet)
{
    EXPECT_EQ(play.Caption(), "&Ecouter");
    EXPECT_EQ(play.action()->text(), "&Ecouter");
    Menu data(form, QStringLiteral("MnuDonneesMain"), QStringLiteral("&Données"));
    Menu show(data, QStringLiteral("MnuDonnees"), QStringLiteral("Afficher"));
    show.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    EXPECT_EQ(show.Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    EXPECT_EQ(show.parentMenu(), &data);
    EXPECT_EQ(data.action()->menu(), data.menu()) << "a menu with entries opens as a sub-menu";
    EXPECT_EQ(show.action()->menu(), nullptr) << "an entry without entries is a plain command";
}

TEST_F(MenuTest, TopLevelMenusMakeTheMenuBarAndTheClientAreaStartsUnderIt)
{
    form.Move(0, 0, 9000, 6000);
    EXPECT_DOUBLE_EQ(form.ScaleHeight(), 6000) << "a hidden top-level menu takes no room";
    Menu file(form, QStringLiteral("MnuFichier"), QStringLiteral("&Fichier"));
    Menu quit(file, QStringLiteral("MnuQuitter"), QStringLiteral("Quitter"));
    const int barHeight = form.menuBar()->sizeHint().height();
    EXPECT_GT(barHeight, 0);
    EXPECT_DOUBLE_EQ(form.ScaleHeight(), 6000 - barHeight * 15);
    EXPECT_EQ(form.containerWidget()->y(), barHeight);
    file.setVisible(false);
    EXPECT_DOUBLE_EQ(form.ScaleHeight(), 6000);
    // Opening a menu "clicks" it first, so that its handler can set its entries.
    int opened = 0;
    file.Click = [&] { ++opened; };
    emit file.menu()->aboutToShow();
    EXPECT_EQ(opened, 1);
}

TEST_F(MenuTest, MenuArraysLoadEntriesInIndexOrderAfterTheirDesignEntry)
{
    ControlArray<Menu> stations(QStringLiteral("MnuStation"),
                                [this](int) {
                                    return std::make_unique<Menu>(popup, QStringLiteral("MnuStation"),
                                                                  QStringLiteral("A"));
                                },
                                {0});
    QList<int> chosen;
    stations.on(&Menu::Click, [&](int Index) { chosen << Index; });
    stations.Load(3);
    stations.Load(1);
    stations.Load(2);
    stations(1).setCaption(QStringLiteral("B"));
    stations(2).setCaption(QStringLiteral("C"));
    stations(3).setCaption(QStringLiteral("D"));
    Menu after(popup, QStringLiteral("MnuApres"), QStringLiteral("Z"));
    QStringList order;
    for (Menu* m : popup.entries())
        order << m->Caption();
    EXPECT_EQ(order, QStringList({"&Ecouter", "-", "&Ouvrir...", "Afficher plus de colonnes", "A", "B", "C",
                                  "D", "Z"}));
    script.expectPopup(QStringLiteral("Mnu01"), 6);
    EXPECT_EQ(popup.PopupMenu(), &stations(2));
    EXPECT_EQ(chosen, QList<int>({2}));
    stations.Unload(2);
    EXPECT_EQ(popup.entries().size(), 8u);
}

TEST_F(MenuTest, ADropDownButtonShowsItsMenuThroughTheInteraction)
{
    PushButton button(form, QStringLiteral("PushButtonMenu"), QStringLiteral("Filtrer"), true);
    int clicks = 0;
    button.Click = [&] { ++clicks; };
    button.DropDown = [&] {
        popup.PopupMenu(button.widget()->mapToGlobal(QPoint(0, button.widget()->height())));
    };
    script.expectPopup(QStringLiteral("Mnu01"), 0);
    button.raiseDropDown();
    EXPECT_EQ(clicked, QStringList({"Ecouter"}));
    EXPECT_EQ(clicks, 0);
    button.raiseClick();
    EXPECT_EQ(clicks, 1);
    button.setEnabled(false);
    button.raiseDropDown(); // a disabled button opens nothing: no prompt expected
}

} // namespace
} // namespace vl::ui
