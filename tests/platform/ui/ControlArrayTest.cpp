#include "UiTestSupport.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/SftTabs.h"
#include "platform/ui/Timer.h"

namespace vl::ui {
namespace {

using test::UiTest;
using test::vbErrorOf;

class ControlArrayTest : public UiTest {
protected:
    Form form{QStringLiteral("Frm_Main")};
};

TEST_F(ControlArrayTest, ASparseArrayAnswersItsBoundsAndRefusesMissingElementsWith340)
{
    ControlArray<CommandButton> buttons(form, QStringLiteral("PushButtonMenu"), {0, 1, 2, 4, 6});
    EXPECT_EQ(buttons.Count(), 5);
    EXPECT_EQ(buttons.LBound(), 0);
    EXPECT_EQ(buttons.UBound(), 6);
    EXPECT_TRUE(buttons.exists(4));
    EXPECT_FALSE(buttons.exists(3));
    EXPECT_EQ(buttons(4).Index(), 4);
    EXPECT_EQ(buttons(4).Name(), "PushButtonMenu");
    EXPECT_EQ(buttons.indices(), std::vector<int>({0, 1, 2, 4, 6}));
    for (int missing : {3, 5, 7, -1, 40000})
        EXPECT_EQ(vbErrorOf([&] { (void)buttons(missing); }), vberr::ControlArrayElementMissing) << missing;
    int n = 0;
    for (CommandButton& b : buttons)
        n += b.Index();
    EXPECT_EQ(n, 13);
}

TEST_F(ControlArrayTest, LoadCopiesTheDesignElementButLeavesTheNewOneInvisible)
{
    ControlArray<Label> steps(form, QStringLiteral("LabelStep"));
    Label& design = steps(0);
    design.setCaption(QStringLiteral("A"));
    design.Move(120, 240, 300, 210);
    QFont f = design.Font();
    f.setPointSize(14);
    f.setBold(true);
    design.setFont(f);
    design.setTag(QStringLiteral("step"));
    design.setForeColor(0);
    design.setToolTipText(QStringLiteral("Étape"));
    form.Show();

    // The system's start-up creates the 49 other step labels this way.
    for (int n = 1; n <= 49; ++n) {
        steps.Load(n);
        steps(n).setCaption(QString(QChar(n < 26 ? 'A' + n : 'a' + n - 26)));
    }
    ASSERT_EQ(steps.Count(), 50);
    const Label& b = steps(1);
    EXPECT_FALSE(b.Visible());
    EXPECT_FALSE(b.widget()->isVisible());
    EXPECT_DOUBLE_EQ(b.Left(), 120);
    EXPECT_DOUBLE_EQ(b.Top(), 240);
    EXPECT_DOUBLE_EQ(b.Width(), 300);
    EXPECT_DOUBLE_EQ(b.Height(), 210);
    EXPECT_EQ(b.Font().pointSize(), 14);
    EXPECT_TRUE(b.Font().bold());
    EXPECT_EQ(b.Tag(), "step");
    EXPECT_EQ(b.ForeColor(), 0);
    EXPECT_EQ(b.ToolTipText(), "Étape");
    EXPECT_EQ(b.widget()->parentWidget(), design.widget()->parentWidget());
    EXPECT_EQ(steps(25).Caption(), "Z");
    EXPECT_EQ(steps(26).Caption(), "a");
    EXPECT_EQ(steps(49).Caption(), "x");
    EXPECT_TRUE(design.Visible());

    EXPECT_EQ(vbErrorOf([&] { steps.Load(7); }), err::ObjectAlreadyLoaded);
    EXPECT_EQ(vbErrorOf([&] { steps.Load(-1); }), vberr::ControlArrayElementMissing);
    EXPECT_EQ(vbErrorOf([&] { steps.Unload(0); }), err::CantUnloadDesignElement);
    steps.Unload(30);
    EXPECT_FALSE(steps.exists(30));
    EXPECT_EQ(vbErrorOf([&] { steps.Unload(30); }), vberr::ControlArrayElementMissing);
    steps.Load(30);
    EXPECT_TRUE(steps.exists(30));
    form.Unload();
}

TEST_F(ControlArrayTest, EventsCarryTheIndexOfTheElementIncludingLoadedOnes)
{
    ControlArray<CheckBox> checks(form, QStringLiteral("CheckIncidents"), {0});
    ControlArray<TextBox> texts(form, QStringLiteral("TextCart"), {0, 1});
    QStringList seen;
    checks.on(&CheckBox::Click, [&](int Index) { seen << QStringLiteral("Click(%1)").arg(Index); });
    texts.on(&TextBox::Change, [&](int Index) { seen << QStringLiteral("Change(%1)").arg(Index); });
    texts.on(&TextBox::KeyDown, [&](int Index, int& KeyCode, int Shift) {
        seen << QStringLiteral("KeyDown(%1,%2,%3)").arg(Index).arg(KeyCode).arg(Shift);
        KeyCode = 0;
    });
    checks.Load(3);
    texts.Load(7);
    checks(3).setValue(1);
    checks(0).setValue(1);
    texts(7).setText(QStringLiteral("x"));
    texts(1).setText(QStringLiteral("y"));
    int code = 46;
    texts(7).KeyDown(code, 2);
    EXPECT_EQ(code, 0) << "a by-reference argument reaches the handler";
    EXPECT_EQ(seen, QStringList({"Click(3)", "Click(0)", "Change(7)", "Change(1)", "KeyDown(7,46,2)"}));
}

TEST_F(ControlArrayTest, UnloadingTheFormDropsTheElementsLoadedAtRunTime)
{
    ControlArray<Label> list(form, QStringLiteral("ListeIncidents"));
    form.Load();
    list.Load(1);
    list.Load(2);
    EXPECT_EQ(list.Count(), 3);
    form.Unload();
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.exists(0));
    // The next run of the form loads them again without error 360.
    form.Load();
    list.Load(1);
    EXPECT_EQ(list.Count(), 2);
    form.Unload();
}

TEST_F(ControlArrayTest, ALoadedElementJoinsTheTabOfItsDesignElement)
{
    form.Move(0, 0, 12000, 9000);
    SftTabs tabs(form, QStringLiteral("SftTabsCart"));
    tabs.Move(0, 0, 9000, 6000);
    tabs.addTab(QStringLiteral("1"));
    tabs.addTab(QStringLiteral("2"));
    tabs.setCurrent(0);
    ControlArray<CommandButton> carts(tabs, QStringLiteral("CommandCart"));
    tabs.place(carts(0), 1);
    carts.Load(1);
    carts(1).setVisible(true);
    form.Show();
    EXPECT_EQ(carts(1).tab(), 1);
    EXPECT_FALSE(carts(1).widget()->isVisible());
    tabs.setCurrent(1);
    EXPECT_TRUE(carts(1).widget()->isVisible());
    form.Unload();
}

TEST_F(ControlArrayTest, TimerArraysLoadFromTheirDesignTimer)
{
    ControlArray<Timer> timers(form, QStringLiteral("TimerCart"));
    timers(0).setInterval(250);
    QList<int> ticks;
    timers.on(&Timer::Tick, [&](int Index) { ticks << Index; });
    form.Load();
    timers.Load(5);
    EXPECT_EQ(timers(5).Interval(), 250);
    EXPECT_TRUE(timers(5).isRunning());
    timers(5).fire();
    timers(0).fire();
    EXPECT_EQ(ticks, QList<int>({5, 0}));
    form.Unload();
    EXPECT_FALSE(timers.exists(5));
}

} // namespace
} // namespace vl::ui
