#include "UiTestSupport.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"

namespace vl::ui {
namespace {

using test::UiTest;
using test::vbErrorOf;

class GeometryTest : public UiTest {};

TEST_F(GeometryTest, ScreenGivesItsSizeInTwipsAndConvertsHalvesToEven)
{
    EXPECT_EQ(Screen::TwipsPerPixelX(), 15);
    EXPECT_EQ(Screen::TwipsPerPixelY(), 15);
    EXPECT_DOUBLE_EQ(Screen::Width(), 28800);
    EXPECT_DOUBLE_EQ(Screen::Height(), 16200);
    struct Case {
        double twips;
        int pixels;
    };
    // 7.5 and 22.5 pixels: halves go to the even neighbour.
    for (const Case c : {Case{0, 0}, {15, 1}, {112.5, 8}, {337.5, 22}, {360, 24}, {7, 0}, {8, 1}, {-30, -2}})
        EXPECT_EQ(Screen::toPixelsX(c.twips), c.pixels) << c.twips;
    {
        ScopedScreen large(QSize(2560, 1440), 12); // 120 dpi
        EXPECT_EQ(Screen::TwipsPerPixelX(), 12);
        EXPECT_DOUBLE_EQ(Screen::Width(), 30720);
        EXPECT_EQ(Screen::toPixelsY(360), 30);
    }
    EXPECT_EQ(Screen::TwipsPerPixelX(), 15);
}

TEST_F(GeometryTest, ControlsReadBackTheirTwipsAsWrittenWhilePixelsRound)
{
    Form form(QStringLiteral("FrmGeo"));
    Label label(form, QStringLiteral("Label1"));
    struct Case {
        double left, top, width, height;
        QRect pixels;
    };
    const Case cases[] = {
        {0, 0, 1500, 300, QRect(0, 0, 100, 20)},
        {1007, 53, 2999, 7, QRect(67, 4, 200, 0)}, // 1007 -> 67.13; right edge 4006 -> 267.07
        {60, 360, 20175, 10155, QRect(4, 24, 1345, 677)},
        // Edges at 1.5, 2.5, 0.5 and 1.5 pixels go to 2, 2, 0 and 2: halves to even.
        {22.5, 7.5, 15, 15, QRect(2, 0, 0, 2)},
    };
    for (const Case& c : cases) {
        label.Move(c.left, c.top, c.width, c.height);
        EXPECT_DOUBLE_EQ(label.Left(), c.left);
        EXPECT_DOUBLE_EQ(label.Top(), c.top);
        EXPECT_DOUBLE_EQ(label.Width(), c.width);
        EXPECT_DOUBLE_EQ(label.Height(), c.height);
        EXPECT_EQ(label.widget()->geometry(), c.pixels) << c.left << "," << c.top;
    }
    label.setWidth(1234.5f);
    EXPECT_DOUBLE_EQ(label.Width(), 1234.5);
}

TEST_F(GeometryTest, ControlsThatTouchInTwipsTouchOnScreen)
{
    // Two buttons laid out right to left as the main window's button row is: each
    // right edge is the next one's left edge, whatever the rounding.
    Form form(QStringLiteral("FrmGeo"));
    CommandButton b4(form, QStringLiteral("B4")), b6(form, QStringLiteral("B6"));
    for (double width : {400.0, 407.0, 1193.0, 1200.0}) {
        b4.Move(14420 - 7, 0, width, 300);
        b6.Move(b4.Left() - 1207, 0, 1207, 300);
        EXPECT_EQ(b6.widget()->geometry().right() + 1, b4.widget()->geometry().left()) << width;
    }
}

TEST_F(GeometryTest, NegativeSizesAreRefusedWith380AndLeaveTheControlAsItWas)
{
    Form form(QStringLiteral("FrmGeo"));
    TextBox text(form, QStringLiteral("Text1"));
    text.Move(100, 200, 300, 400);
    EXPECT_EQ(vbErrorOf([&] { text.setWidth(-1); }), vberr::InvalidPropertyValue);
    EXPECT_EQ(vbErrorOf([&] { text.setHeight(-0.5); }), vberr::InvalidPropertyValue);
    EXPECT_EQ(vbErrorOf([&] { text.Move(0, 0, -20, 10); }), vberr::InvalidPropertyValue);
    EXPECT_EQ(vbErrorOf([&] { form.setWidth(-15); }), vberr::InvalidPropertyValue);
    EXPECT_DOUBLE_EQ(text.Left(), 100);
    EXPECT_DOUBLE_EQ(text.Width(), 300);
    EXPECT_DOUBLE_EQ(text.Height(), 400);
    // Negative places are fine: the system parks controls off screen that way.
    text.setLeft(-1000);
    EXPECT_DOUBLE_EQ(text.Left(), -1000);
    EXPECT_EQ(text.widget()->x(), -67);
}

TEST_F(GeometryTest, FormSizeIsInTwipsAndFollowsTheUsersSizing)
{
    Form form(QStringLiteral("FrmGeo"));
    form.Move(-10000, -10000, 1000, 1000);
    EXPECT_DOUBLE_EQ(form.Left(), -10000);
    EXPECT_DOUBLE_EQ(form.Width(), 1000);
    form.Move(1500, 1500, 15007, 9001);
    EXPECT_DOUBLE_EQ(form.Width(), 15007);
    EXPECT_DOUBLE_EQ(form.Height(), 9001);
    EXPECT_EQ(form.size(), QSize(1000, 600));
    EXPECT_DOUBLE_EQ(form.ScaleWidth(), 15000);
    // The window sized from outside (the user's drag): the twips follow its pixels.
    form.Show();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(form.Width(), 15007) << "the frame, known once shown, comes out of the same outer size";
    EXPECT_DOUBLE_EQ(form.Height(), 9001);
    const QRect outer = form.frameGeometry();
    EXPECT_EQ(outer.width(), 1000);
    EXPECT_EQ(outer.height(), 600);
    form.resize(700, 500);
    QApplication::processEvents();
    const int frameW = form.frameGeometry().width() - form.width();
    const int frameH = form.frameGeometry().height() - form.height();
    EXPECT_DOUBLE_EQ(form.Width(), (700 + frameW) * 15);
    EXPECT_DOUBLE_EQ(form.Height(), (500 + frameH) * 15);
}

} // namespace
} // namespace vl::ui
