#include "UiTestSupport.h"

#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/MyFrame.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Shape.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/VbColor.h"

#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>

namespace vl::ui {
namespace {

using test::UiTest;
using test::vbErrorOf;

class WidgetsTest : public UiTest {
protected:
    Form form{QStringLiteral("FrmWidgets")};

    // What the control looks like on screen, as an image.
    static QImage picture(const Control& c) { return c.widget()->grab().toImage(); }
    static bool near(QColor a, QColor b, int tolerance = 24)
    {
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
               std::abs(a.blue() - b.blue()) <= tolerance;
    }
};

TEST_F(WidgetsTest, AFormListsItsControlsInOrderWithTheirTypeNames)
{
    TextBox text(form, QStringLiteral("TextRecherche"));
    MyFrame frame(form, QStringLiteral("MyFramePointeurs"), QStringLiteral("Pointeurs"));
    ControlArray<ProgressBar> bars(frame, QStringLiteral("ProgressBarCart"), {0});
    ScrollBar zoom(frame, QStringLiteral("VScrollZoom"), ScrollBar::Vertical);
    Shape back(form, QStringLiteral("ShapeFond1"));
    bars.Load(1);
    QStringList seen;
    for (const Control* c : form.Controls())
        seen << c->TypeName() + ":" + c->Name() + (c->Index() >= 0 ? QString::number(c->Index()) : QString());
    EXPECT_EQ(seen, QStringList({"TextBox:TextRecherche", "MyFrame:MyFramePointeurs",
                                 "ProgressBar:ProgressBarCart0", "VScrollBar:VScrollZoom", "Shape:ShapeFond1",
                                 "ProgressBar:ProgressBarCart1"}));
    EXPECT_EQ(form.control(QStringLiteral("progressbarcart"), 1), &bars(1));
    EXPECT_EQ(form.control(QStringLiteral("ProgressBarCart")), nullptr) << "an element needs its index";
    bars.Unload(1);
    EXPECT_EQ(form.Controls().size(), 5u);
    // The look code's pass by type name.
    int shapes = 0;
    for (Control* c : form.Controls())
        if (c->TypeName() == QLatin1String("Shape") && c->Name().left(9) == QLatin1String("ShapeFond"))
            ++shapes;
    EXPECT_EQ(shapes, 1);
}

TEST_F(WidgetsTest, AProgressBarShowsItsValueAndRefusesOneOutsideItsRange)
{
    ProgressBar bar(form, QStringLiteral("ProgressBarCart"));
    bar.setMax(180000); // a cartridge's duration in milliseconds
    bar.setValue(45000);
    auto* w = static_cast<QProgressBar*>(bar.widget());
    EXPECT_EQ(w->value(), 2500);
    EXPECT_EQ(w->maximum(), 10000);
    bar.setMin(40000);
    EXPECT_EQ(w->value(), 357); // (45000 - 40000) / 140000 of the bar
    for (double bad : {39999.0, 180001.0})
        EXPECT_EQ(vbErrorOf([&] { bar.setValue(bad); }), vberr::InvalidPropertyValue) << bad;
    EXPECT_EQ(vbErrorOf([&] { bar.setMax(40000); }), vberr::InvalidPropertyValue);
    EXPECT_EQ(vbErrorOf([&] { bar.setMin(180000); }), vberr::InvalidPropertyValue);
    EXPECT_DOUBLE_EQ(bar.Value(), 45000);
    bar.setMax(42000);
    EXPECT_DOUBLE_EQ(bar.Value(), 42000) << "a value above a lowered maximum comes down to it";
}

TEST_F(WidgetsTest, ScrollBarsAndSlidersRaiseChangeForCodeAndScrollWhileDragged)
{
    ScrollBar bar(form, QStringLiteral("HScrollESLateral"), ScrollBar::Horizontal);
    QStringList events;
    bar.Change = [&] { events << QStringLiteral("Change:%1").arg(bar.Value()); };
    bar.Scroll = [&] { events << QStringLiteral("Scroll:%1").arg(bar.Value()); };
    bar.setMax(1000);
    bar.setLargeChange(100);
    bar.setValue(10);
    bar.setValue(10);
    auto* w = static_cast<QScrollBar*>(bar.widget());
    w->triggerAction(QAbstractSlider::SliderPageStepAdd); // a click beside the thumb
    w->setSliderDown(true);                               // the thumb dragged
    w->setValue(300);
    w->setValue(350);
    w->setSliderDown(false);
    EXPECT_EQ(events, QStringList({"Change:10", "Change:110", "Scroll:300", "Scroll:350", "Change:350"}));
    EXPECT_EQ(vbErrorOf([&] { bar.setValue(1001); }), vberr::InvalidPropertyValue);
    EXPECT_EQ(vbErrorOf([&] { bar.setLargeChange(0); }), vberr::InvalidPropertyValue);

    // A scroll bar may run from a high Min to a low Max.
    ScrollBar zoom(form, QStringLiteral("VScrollZoom"), ScrollBar::Vertical);
    zoom.setMin(100);
    zoom.setMax(1);
    zoom.setValue(40);
    EXPECT_EQ(zoom.Value(), 40);
    EXPECT_TRUE(static_cast<QScrollBar*>(zoom.widget())->invertedAppearance());
    EXPECT_EQ(vbErrorOf([&] { zoom.setValue(0); }), vberr::InvalidPropertyValue);

    ScrollBar pitch(form, QStringLiteral("SliderPitch"), ScrollBar::Slider);
    EXPECT_EQ(pitch.TypeName(), "Slider");
    EXPECT_EQ(pitch.Max(), 10);
    pitch.setMax(1100);
    pitch.setMin(900);
    pitch.setValue(1000);
    EXPECT_EQ(static_cast<QSlider*>(pitch.widget())->value(), 1000);
    EXPECT_EQ(vbErrorOf([&] { pitch.setMin(1200); }), vberr::InvalidPropertyValue);
}

TEST_F(WidgetsTest, ShapesDrawTheirFillAndBorderAndLetTheContainerShowElsewhere)
{
    PictureBox picture(form, QStringLiteral("PictureCartouche"));
    picture.Move(0, 0, 3000, 1500); // 200 x 100 pixels
    picture.setBackColor(vbWhite);
    Shape bar(picture, QStringLiteral("ShapeProgressBarIn"));
    bar.Move(0, 0, 1500, 750); // 100 x 50 pixels
    bar.setFillStyle(vbFSSolid);
    bar.setFillColor(vbRed);
    bar.setBorderColor(vbBlue);
    bar.setBorderWidth(2);
    Shape outline(picture, QStringLiteral("ShapeProgressBarOut"));
    outline.Move(1800, 900, 900, 450);
    outline.setBorderColor(vbBlack);
    const QImage img = picture.widget()->grab().toImage();
    EXPECT_TRUE(near(img.pixelColor(50, 25), Qt::red));
    EXPECT_TRUE(near(img.pixelColor(0, 25), Qt::blue));
    EXPECT_TRUE(near(img.pixelColor(150, 25), Qt::white)) << "the picture shows beside the shape";
    EXPECT_TRUE(near(img.pixelColor(150, 75), Qt::white)) << "an unfilled shape shows its container";
    EXPECT_TRUE(near(img.pixelColor(120, 75), Qt::black)) << "its border is drawn";
    EXPECT_TRUE(bar.widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The pre-listen bar's inner shape: its width follows the position, in front.
    bar.setWidth(450);
    bar.ZOrder(0);
    const QImage after = picture.widget()->grab().toImage();
    EXPECT_TRUE(near(after.pixelColor(50, 25), Qt::white));
    EXPECT_EQ(vbErrorOf([&] { bar.setShape(6); }), vberr::InvalidPropertyValue);
    EXPECT_EQ(vbErrorOf([&] { bar.setFillStyle(2); }), vberr::InvalidPropertyValue);
}

TEST_F(WidgetsTest, APictureBoxDrawsWhatItsPaintHandlerDrawsOverItsPicture)
{
    PictureBox wave(form, QStringLiteral("PictureBMPTravail"));
    wave.Move(0, 0, 1500, 750); // 100 x 50 pixels
    QPixmap background(100, 50);
    background.fill(Qt::white);
    wave.setPicture(background);
    int paints = 0;
    wave.Paint = [&](QPainter& Painter) {
        ++paints;
        Painter.fillRect(QRect(40, 0, 20, 50), Qt::red); // the play head
    };
    const QImage img = picture(wave);
    EXPECT_GE(paints, 1);
    EXPECT_TRUE(near(img.pixelColor(10, 25), Qt::white));
    EXPECT_TRUE(near(img.pixelColor(50, 25), Qt::red));
}

TEST_F(WidgetsTest, AStatusBarHasNumberedPanelsOfTheirOwnWidths)
{
    StatusBar status(form, QStringLiteral("StatusBarPtx"));
    status.Move(30, 6180, 16815, 255);
    EXPECT_EQ(status.addPanel(3000, QStringLiteral("Prêt")), 1);
    EXPECT_EQ(status.addPanel(0), 2);
    status.setPanelText(2, QStringLiteral("00:03:25.120"));
    EXPECT_EQ(status.PanelText(1), "Prêt");
    EXPECT_EQ(status.PanelText(2), "00:03:25.120");
    const auto labels = status.widget()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->geometry(), QRect(0, 0, 200, 17));
    EXPECT_EQ(labels[1]->geometry(), QRect(200, 0, 1121 - 200, 17)) << "the last panel takes the rest";
    status.setPanelWidth(1, 1500);
    EXPECT_EQ(labels[1]->x(), 100);
    for (int bad : {0, 3, -1})
        EXPECT_EQ(vbErrorOf([&] { status.setPanelText(bad, "x"); }), 35600) << bad;

    status.clearPanels();
    EXPECT_EQ(status.PanelCount(), 0);
    EXPECT_TRUE(status.widget()->findChildren<QLabel*>().isEmpty());
    EXPECT_EQ(status.addPanel(0), 1) << "numbering starts again";
}

TEST_F(WidgetsTest, AFramePanelDrawsItsBandBackgroundAndBorder)
{
    MyFrame frame(form, QStringLiteral("MyFrameEditeur"), QStringLiteral("Editeur"));
    frame.Move(0, 0, 3000, 1500); // 200 x 100 pixels
    frame.setCornerTopLeft(false);
    frame.setCornerTopRight(false);
    frame.setHeaderColorTopLeft(vbRed);
    frame.setHeaderColorTopRight(vbBlue);
    frame.setHeaderColorBottomLeft(vbRed);
    frame.setHeaderColorBottomRight(vbBlue);
    frame.setBackColor(vbYellow);
    frame.setBorderColor(vbGreen);
    frame.setBorderWidth(1);
    frame.setBorderStyle(1);
    const int band = frame.widget()->fontMetrics().height() + 6;
    EXPECT_DOUBLE_EQ(frame.HeaderHeight(), band * 15);
    Label inside(frame, QStringLiteral("LabelDansCadre"));
    inside.Move(60, frame.HeaderHeight(), 600, 300);
    EXPECT_EQ(inside.widget()->geometry().topLeft(), QPoint(4, band));

    const QImage img = picture(frame);
    EXPECT_TRUE(near(img.pixelColor(3, 2), Qt::red)) << "the band starts from its left colour";
    EXPECT_TRUE(near(img.pixelColor(196, 2), Qt::blue)) << "and runs to its right colour";
    EXPECT_TRUE(near(img.pixelColor(100, 80), Qt::yellow)) << "the back colour fills the rest";
    EXPECT_TRUE(near(img.pixelColor(0, 80), Qt::green)) << "the border";
    frame.setBorderStyle(0);
    EXPECT_TRUE(near(picture(frame).pixelColor(0, 80), Qt::yellow)) << "no border without a border style";
    EXPECT_EQ(frame.TypeName(), "MyFrame");
    Control& asControl = frame;
    ASSERT_NE(dynamic_cast<Frame*>(&asControl), nullptr) << "code that walks the frames finds it";
    static_cast<Frame&>(frame).setCaption(QStringLiteral("Editeur simple"));
    EXPECT_EQ(frame.Caption(), "Editeur simple");
}

TEST_F(WidgetsTest, ADatePickerRaisesChangeForEveryNewDayAndKeepsToItsRange)
{
    ControlArray<DTPicker> range(form, QStringLiteral("DTPickerDateStats"), {0, 1});
    QStringList changes;
    range.on(&DTPicker::Change, [&](int Index) {
        changes << QStringLiteral("%1:%2").arg(Index).arg(range(Index).Value().toString(Qt::ISODate));
    });
    range(0).setValue(QDate(2026, 1, 1));
    range(0).setValue(QDate(2026, 1, 1));
    auto* edit = static_cast<QDateEdit*>(range(1).widget());
    edit->setDate(QDate(2026, 12, 31)); // the user
    EXPECT_EQ(changes, QStringList({"0:2026-01-01", "1:2026-12-31"}));
    EXPECT_EQ(edit->text(), "31/12/2026");
    range(0).setMinDate(QDate(2025, 1, 1));
    range(0).setMaxDate(QDate(2026, 6, 30));
    EXPECT_EQ(vbErrorOf([&] { range(0).setValue(QDate(2026, 7, 1)); }), vberr::InvalidPropertyValue);
    EXPECT_EQ(vbErrorOf([&] { range(0).setValue(QDate()); }), vberr::InvalidPropertyValue);
    EXPECT_EQ(vbErrorOf([&] { range(0).setMaxDate(QDate(2024, 1, 1)); }), vberr::InvalidPropertyValue);
    EXPECT_EQ(range(0).Value(), QDate(2026, 1, 1));
    EXPECT_EQ(range(0).TypeName(), "DTPicker");
}

TEST_F(WidgetsTest, LabelBackStyleAndBorderStyle)
{
    PictureBox picture(form, QStringLiteral("PictureFond"));
    picture.Move(0, 0, 1500, 750);
    picture.setBackColor(vbBlue);
    Label label(picture, QStringLiteral("LabelChrono"), QStringLiteral(" "));
    label.Move(0, 0, 750, 750);
    label.setBackColor(vbYellow);
    EXPECT_TRUE(near(picture.widget()->grab().toImage().pixelColor(20, 20), Qt::yellow));
    label.setBackStyle(0);
    EXPECT_TRUE(near(picture.widget()->grab().toImage().pixelColor(20, 20), Qt::blue))
        << "a transparent label shows its container";
    label.setBorderStyle(1);
    EXPECT_NE(static_cast<QLabel*>(label.widget())->frameShape(), QFrame::NoFrame);
    label.setBorderStyle(0);
    EXPECT_EQ(static_cast<QLabel*>(label.widget())->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(vbErrorOf([&] { label.setBackStyle(2); }), vberr::InvalidPropertyValue);
    EXPECT_EQ(vbErrorOf([&] { label.setBorderStyle(2); }), vberr::InvalidPropertyValue);
}

} // namespace
} // namespace vl::ui
