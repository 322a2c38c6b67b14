#include "UiTestSupport.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/SftTabs.h"

#include <QImage>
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

// The colours of the style-15 look, as Windows colour numbers and as the pixels drawn.
constexpr int32_t vb(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}

class SftTabsLookTest : public SftTabsTest {
protected:
    SftTabsLookTest()
    {
        tabs.setUseThemes(false);
        for (int t = 0; t < tabs.TabCount(); ++t) {
            tabs.setTabBackColorStart(t, vb(225, 225, 225));
            tabs.setTabBackColorEnd(t, vb(182, 182, 182));
            tabs.setTabBackColorActiveStart(t, vb(195, 221, 245));
            tabs.setTabBackColorActiveEnd(t, vb(119, 190, 242));
            tabs.setTabBackColorActive(t, vb(119, 190, 242));
        }
        tabs.setCurrent(1);
        form.Show();
    }
    QImage rendu() const
    {
        QImage image(bar()->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        bar()->render(&image);
        return image;
    }
    // A pixel of a tab away from its caption: a few pixels in from its left edge, at a
    // fraction of its height from its top.
    static QColor pixel(const QImage& image, const QRect& r, double hauteur)
    {
        return image.pixelColor(r.left() + 3, r.top() + static_cast<int>(hauteur * (r.height() - 1)));
    }
    // The dark pixels of a tab: its caption's strokes.
    static int encre(const QImage& image, const QRect& r)
    {
        int n = 0;
        for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
            for (int x = r.left() + 2; x < r.right() - 1; ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    ++n;
        return n;
    }
};

TEST_F(SftTabsTest, LookPropertiesReadBackWhatWasSet)
{
    // A new tab control is drawn by the platform, with no colours of its own.
    EXPECT_TRUE(tabs.UseThemes());
    EXPECT_FALSE(tabs.BoldActive());
    EXPECT_EQ(tabs.ClientAreaBorder(), 0);
    EXPECT_EQ(tabs.TabBackColorStart(0), -1);
    EXPECT_EQ(tabs.TabBackColorActive(2), -1);

    tabs.setUseThemes(false);
    tabs.setStyle(36);
    tabs.setBoldActive(true);
    tabs.setFixed(true);
    tabs.setClientAreaBorder(1);
    tabs.setTabBackColorStart(0, vb(1, 2, 3));
    tabs.setTabBackColorEnd(0, vb(4, 5, 6));
    tabs.setTabBackColorActiveStart(1, vb(7, 8, 9));
    tabs.setTabBackColorActiveEnd(1, vb(10, 11, 12));
    tabs.setTabBackColorActive(2, vb(13, 14, 15));
    EXPECT_FALSE(tabs.UseThemes());
    EXPECT_EQ(tabs.Style(), 36);
    EXPECT_TRUE(tabs.BoldActive());
    EXPECT_TRUE(tabs.Fixed());
    EXPECT_EQ(tabs.ClientAreaBorder(), 1);
    EXPECT_EQ(tabs.TabBackColorStart(0), vb(1, 2, 3));
    EXPECT_EQ(tabs.TabBackColorEnd(0), vb(4, 5, 6));
    EXPECT_EQ(tabs.TabBackColorActiveStart(1), vb(7, 8, 9));
    EXPECT_EQ(tabs.TabBackColorActiveEnd(1), vb(10, 11, 12));
    EXPECT_EQ(tabs.TabBackColorActive(2), vb(13, 14, 15));
    EXPECT_EQ(tabs.TabBackColorStart(1), -1) << "each tab has its own colours";
    EXPECT_EQ(vbErrorOf([&] { tabs.setTabBackColorEnd(3, 0); }), vberr::InvalidPropertyArrayIndex);
    EXPECT_EQ(vbErrorOf([&] { (void)tabs.TabBackColorActive(-1); }), vberr::InvalidPropertyArrayIndex);
}

TEST_F(SftTabsLookTest, TabsAreFilledWithTheirGradientAndTheCurrentOneWithItsOwn)
{
    const QImage image = rendu();
    const QRect inactif = bar()->tabRect(0);
    const QRect actif = bar()->tabRect(1);
    ASSERT_FALSE(inactif.isEmpty());
    struct Point {
        const char* what;
        QRect tab;
        double hauteur;
        QColor attendu;
    };
    const Point points[] = {
        {"inactive, top", inactif, 0.1, QColor(225, 225, 225)},
        {"inactive, bottom", inactif, 0.9, QColor(182, 182, 182)},
        {"current, top", actif, 0.1, QColor(195, 221, 245)},
        {"current, bottom", actif, 0.9, QColor(119, 190, 242)},
    };
    for (const Point& p : points) {
        const QColor c = pixel(image, p.tab, p.hauteur);
        // The gradient has moved a little from its end colour a tenth of the way in.
        EXPECT_NEAR(c.red(), p.attendu.red(), 12) << p.what;
        EXPECT_NEAR(c.green(), p.attendu.green(), 12) << p.what;
        EXPECT_NEAR(c.blue(), p.attendu.blue(), 12) << p.what;
    }
    // Half-way down an inactive tab the colour lies between its two ends.
    const QColor milieu = pixel(image, inactif, 0.5);
    EXPECT_GT(milieu.red(), 190);
    EXPECT_LT(milieu.red(), 218);

    // The current tab moves: the colours follow it.
    tabs.setCurrent(0);
    const QImage apres = rendu();
    EXPECT_NEAR(pixel(apres, bar()->tabRect(0), 0.9).blue(), 242, 12);
    EXPECT_NEAR(pixel(apres, bar()->tabRect(1), 0.9).blue(), 182, 12);
}

TEST_F(SftTabsLookTest, ACurrentTabWithoutGradientTakesItsActiveColour)
{
    tabs.setTabBackColorActiveStart(1, -1);
    tabs.setTabBackColorActiveEnd(1, -1);
    tabs.setTabBackColorActive(1, vb(255, 0, 0));
    const QImage image = rendu();
    for (double h : {0.1, 0.9})
        EXPECT_EQ(pixel(image, bar()->tabRect(1), h), QColor(255, 0, 0)) << h;
}

TEST_F(SftTabsLookTest, TheCurrentCaptionIsBoldOnlyWithBoldActive)
{
    // The ink of the captions of tabs 0 and 1 (current).
    const auto encres = [&] {
        const QImage image = rendu();
        return std::pair{encre(image, bar()->tabRect(0)), encre(image, bar()->tabRect(1))};
    };
    tabs.setBoldActive(false);
    const auto [autreFin, courantFin] = encres();
    tabs.setBoldActive(true);
    const auto [autreGras, courantGras] = encres();
    EXPECT_GT(courantFin, 0);
    EXPECT_GT(courantGras, courantFin + courantFin / 10);
    EXPECT_NEAR(autreGras, autreFin, autreFin / 20) << "the other captions stay plain";
}

TEST_F(SftTabsLookTest, FixedTabsTakeTheWidthOfTheWidest)
{
    tabs.setTabCaption(2, QStringLiteral("Incidents de la journée"));
    tabs.setFixed(false);
    EXPECT_LT(bar()->tabRect(0).width(), bar()->tabRect(2).width());
    tabs.setFixed(true);
    EXPECT_EQ(bar()->tabRect(0).width(), bar()->tabRect(2).width());
    EXPECT_EQ(bar()->tabRect(1).width(), bar()->tabRect(2).width());
}

TEST_F(SftTabsLookTest, Style36RoundsTheTopCornersAndTheClientAreaGetsItsBorder)
{
    // The row's own background shows past its last tab.
    const auto coin = [&] {
        const QImage image = rendu();
        return std::pair{image.pixel(bar()->tabRect(0).topLeft()), image.pixel(image.width() - 1, 1)};
    };
    tabs.setStyle(38);
    const auto [carre, fond38] = coin();
    EXPECT_NE(carre, fond38) << "a square corner is drawn";
    tabs.setStyle(36);
    const auto [arrondi, fond36] = coin();
    EXPECT_EQ(arrondi, fond36) << "a rounded corner leaves the row's background";

    QImage zone(tabs.widget()->size(), QImage::Format_ARGB32);
    const auto bordure = [&] {
        zone.fill(Qt::white);
        tabs.widget()->render(&zone);
        return zone.pixel(0, zone.height() - 1);
    };
    tabs.setClientAreaBorder(0);
    const QRgb sans = bordure();
    tabs.setClientAreaBorder(1);
    EXPECT_NE(bordure(), sans);
    EXPECT_EQ(bordure(), tabs.widget()->palette().color(QPalette::Dark).rgb());
}

} // namespace
} // namespace vl::ui
