#include "UiTestSupport.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/SftTabs.h"

#include <QTabBar>

namespace vl::ui {
namespace {

using test::UiTest;
using test::vbErrorOf;

// The main window's tab control: three tabs whose tags are not their captions.
class SftTabsTest : public UiTest {
protected:
    SftTabsTest()
    {
        form.Move(0, 0, 20295 + 300, 12000);
        tabs.Move(0, 600, 20295, 10575);
        tabs.addTab(QStringLiteral("Musique"), QStringLiteral("Musique"));
        tabs.addTab(QStringLiteral("Publicité"), QStringLiteral("Publicite"));
        tabs.addTab(QStringLiteral("Incidents"), QStringLiteral("Incidents"));
        tabs.Switched = [this] { switched << tabs.Current(); };
    }
    QTabBar* bar() const { return tabs.widget()->findChild<QTabBar*>(); }

    Form form{QStringLiteral("Frm_Main")};
    SftTabs tabs{form, QStringLiteral("SftTabsMain")};
    QList<int> switched;
};

TEST_F(SftTabsTest, AChildIsOnScreenOnlyWhileItsTabIsCurrent)
{
    Label music(tabs, QStringLiteral("LabelMusique")), adv(tabs, QStringLiteral("LabelPub"));
    Label everywhere(tabs, QStringLiteral("LabelPartout"));
    tabs.place(music, 0);
    tabs.place(adv, 1);
    form.Show();
    EXPECT_EQ(tabs.Current(), -1);
    EXPECT_FALSE(music.widget()->isVisible()) << "no tab current, no tab's control shown";
    EXPECT_TRUE(everywhere.widget()->isVisible());

    struct Step {
        int current;
        bool music, adv;
    };
    for (const Step s : {Step{0, true, false}, {1, false, true}, {2, false, false}, {-1, false, false}}) {
        tabs.setCurrent(s.current);
        EXPECT_EQ(music.widget()->isVisible(), s.music) << s.current;
        EXPECT_EQ(adv.widget()->isVisible(), s.adv) << s.current;
        EXPECT_TRUE(music.Visible()) << "the control's own property is untouched";
    }
    EXPECT_EQ(switched, QList<int>({0, 1, 2, -1}));

    // Its own Visible still counts on its tab.
    tabs.setCurrent(0);
    music.setVisible(false);
    EXPECT_FALSE(music.widget()->isVisible());
    tabs.setCurrent(1);
    tabs.setCurrent(0);
    EXPECT_FALSE(music.widget()->isVisible());
    form.Unload();
}

TEST_F(SftTabsTest, ChildrenArePlacedInTheTabControlsCoordinatesUnderARowOf360Twips)
{
    SftTabs inner(tabs, QStringLiteral("SftTabsMusique"));
    tabs.place(inner, 0);
    inner.Move(60, 360, 20175, 10155);
    EXPECT_EQ(inner.widget()->parentWidget(), tabs.widget());
    EXPECT_EQ(inner.widget()->geometry(), QRect(4, 24, 1345, 677));
    EXPECT_EQ(bar()->geometry(), QRect(0, 0, 1353, 24)) << "the row of tabs is 360 twips high";
    EXPECT_DOUBLE_EQ(SftTabs::TabRowHeight, 360);
}

TEST_F(SftTabsTest, SwitchedComesFromTheUserAndFromCodeOnceForEachChange)
{
    form.Show();
    tabs.setCurrent(0);
    tabs.setCurrent(0);
    bar()->setCurrentIndex(2); // the user clicks "Incidents"
    EXPECT_EQ(tabs.Current(), 2);
    tabs.setCurrent(1);
    EXPECT_EQ(bar()->currentIndex(), 1);
    EXPECT_EQ(switched, QList<int>({0, 2, 1}));
    EXPECT_EQ(tabs.TabTag(tabs.Current()), "Publicite");
    EXPECT_EQ(tabs.TabCaption(tabs.Current()), "Publicité");
    form.Unload();
}

TEST_F(SftTabsTest, AClickOnTheTabTheBarMarksMakesItCurrentWhenNoneIs)
{
    form.Show();
    ASSERT_EQ(tabs.Current(), -1);
    ASSERT_EQ(bar()->currentIndex(), 0) << "the bar always marks a tab";
    emit bar()->tabBarClicked(0);
    EXPECT_EQ(tabs.Current(), 0);
    emit bar()->tabBarClicked(0);
    tabs.setTabEnabled(2, false);
    emit bar()->tabBarClicked(2);
    EXPECT_EQ(switched, QList<int>({0})) << "the current tab again, or a disabled one, is no switch";
    form.Unload();
}

TEST_F(SftTabsTest, HidingTheCurrentTabMovesToAVisibleOne)
{
    form.Show();
    tabs.setCurrent(2);
    switched.clear();
    // The purge of the incidents: the tab goes, then the music tab is made current.
    tabs.setTabVisible(2, false);
    EXPECT_FALSE(tabs.TabVisible(2));
    EXPECT_EQ(tabs.Current(), 1);
    tabs.setCurrent(0);
    EXPECT_EQ(switched, QList<int>({1, 0}));
    EXPECT_FALSE(bar()->isTabVisible(2));
    tabs.setTabVisible(0, false);
    tabs.setTabVisible(1, false);
    EXPECT_EQ(tabs.Current(), -1) << "no visible tab left";
    tabs.setTabVisible(2, true);
    EXPECT_EQ(tabs.Current(), -1) << "showing a tab does not make it current";
    form.Unload();
}

TEST_F(SftTabsTest, TabPropertiesAndBadIndexes)
{
    tabs.setTabToolTip(0, QStringLiteral("La musique"));
    tabs.setTabEnabled(1, false);
    tabs.setTabCaption(2, QStringLiteral("Err: Incidents"));
    tabs.setTabTag(2, QStringLiteral("Incidents"));
    EXPECT_EQ(tabs.TabToolTip(0), "La musique");
    EXPECT_EQ(bar()->tabToolTip(0), "La musique");
    EXPECT_FALSE(tabs.TabEnabled(1));
    EXPECT_FALSE(bar()->isTabEnabled(1));
    EXPECT_EQ(bar()->tabText(2), "Err: Incidents");
    EXPECT_EQ(tabs.TabCount(), 3);
    tabs.setCurrent(1);
    EXPECT_EQ(tabs.Current(), 1) << "code may make a disabled tab current";

    Label l(tabs, QStringLiteral("LabelX"));
    struct Case {
        const char* what;
        std::function<void()> act;
        int error;
    };
    const Case cases[] = {
        {"TabCaption(3)", [&] { (void)tabs.TabCaption(3); }, vberr::InvalidPropertyArrayIndex},
        {"TabTag(-1)", [&] { (void)tabs.TabTag(-1); }, vberr::InvalidPropertyArrayIndex},
        {"TabVisible(7) =", [&] { tabs.setTabVisible(7, true); }, vberr::InvalidPropertyArrayIndex},
        {"Current = 3", [&] { tabs.setCurrent(3); }, vberr::InvalidPropertyValue},
        {"Current = -2", [&] { tabs.setCurrent(-2); }, vberr::InvalidPropertyValue},
        {"place on tab 3", [&] { tabs.place(l, 3); }, vberr::InvalidPropertyValue},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vbErrorOf(c.act), c.error) << c.what;
    EXPECT_EQ(tabs.Current(), 1);
}

TEST_F(SftTabsTest, NestedTabControlsShowTheirChildrenOnlyWhenEveryLevelIsCurrent)
{
    SftTabs inner(tabs, QStringLiteral("SftTabsMusique"));
    tabs.place(inner, 0);
    inner.Move(60, 360, 15000, 9000);
    inner.addTab(QStringLiteral("Morceau"));
    inner.addTab(QStringLiteral("Artiste"));
    Label songs(inner, QStringLiteral("LabelMorceaux"));
    inner.place(songs, 0);
    inner.setCurrent(0);
    form.Show();
    tabs.setCurrent(0);
    EXPECT_TRUE(songs.widget()->isVisible());
    tabs.setCurrent(1);
    EXPECT_FALSE(songs.widget()->isVisible());
    EXPECT_EQ(inner.Current(), 0) << "the inner control keeps its own current tab";
    tabs.setCurrent(0);
    EXPECT_TRUE(songs.widget()->isVisible());
    form.Unload();
}

TEST_F(SftTabsTest, AControlMovedOutOfTheTabControlLeavesItsTab)
{
    Label l(tabs, QStringLiteral("LabelVolant"));
    tabs.place(l, 1);
    tabs.setCurrent(0);
    form.Show();
    EXPECT_FALSE(l.widget()->isVisible());
    l.setContainer(form);
    EXPECT_EQ(l.tab(), -1);
    EXPECT_TRUE(l.widget()->isVisible());
    tabs.setCurrent(2);
    EXPECT_TRUE(l.widget()->isVisible());
    form.Unload();
}

} // namespace
} // namespace vl::ui
