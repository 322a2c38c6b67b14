#include "UiTestSupport.h"

#include "platform/interaction/QtInteraction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menu.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace vl::ui {
namespace {

using test::UiTest;

// The same forms and menus with the real interaction service: a modal form runs its
// own event loop until it hides, and a pop-up menu is the real Qt menu. The person
// is played by timers on the event loop.
class RealInteractionTest : public UiTest {
protected:
    interaction::QtInteraction real;
    interaction::ScopedInteraction use{real};
};

TEST_F(RealInteractionTest, AModalFormRunsUntilItUnloadsAndAnswersItsResult)
{
    struct Picker : Form {
        using Form::Form;
        CommandButton CommandOK{*this, QStringLiteral("CommandOK"), QStringLiteral("OK")};
        void Form_Load() override
        {
            CommandOK.Click = [this] {
                setModalResult(1);
                Unload();
            };
        }
    };
    Form owner(QStringLiteral("Frm_Main"));
    Picker picker(QStringLiteral("FrmSelectBase"));
    owner.Show();
    QTimer::singleShot(20, [&] {
        EXPECT_TRUE(picker.isVisible());
        EXPECT_TRUE(picker.isModal());
        picker.CommandOK.widget()->setFocus();
        static_cast<QAbstractButton*>(picker.CommandOK.widget())->click();
    });
    EXPECT_EQ(picker.Show(vbModal, &owner), 1);
    EXPECT_FALSE(picker.IsLoaded());
    EXPECT_FALSE(picker.isVisible());
    EXPECT_FALSE(picker.isModal()) << "the window is modeless again for its next showing";
    owner.Unload();
}

TEST_F(RealInteractionTest, ARealPopupMenuRunsTheChosenEntry)
{
    Form form(QStringLiteral("FrmMenu"));
    Menu popup(form, QStringLiteral("Mnu05"), QStringLiteral("Sons"));
    popup.setVisible(false);
    Menu first(popup, QStringLiteral("Mnu05Ecouter"), QStringLiteral("Ecouter"));
    Menu second(popup, QStringLiteral("Mnu05Normaliser"), QStringLiteral("Normaliser"));
    int clicks = 0;
    second.Click = [&] { ++clicks; };
    form.Show();
    QTimer::singleShot(50, [&] {
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(shown, nullptr);
        shown->setActiveAction(second.action());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(shown, &enter);
    });
    EXPECT_EQ(popup.PopupMenu(QPoint(10, 10)), &second);
    EXPECT_EQ(clicks, 1);
    form.Unload();
}

} // namespace
} // namespace vl::ui
