#include "UiTestSupport.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/VbColor.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QUrl>

namespace vl::ui {
namespace {

using test::UiTest;
using test::vbErrorOf;

class ControlsTest : public UiTest {
protected:
    Form form{QStringLiteral("FrmControls")};

    static void type(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(ControlsTest, TextBoxRaisesChangeForCodeAndTypingOnlyWhenTheTextChanges)
{
    for (bool multiLine : {false, true}) {
        TextBox text(form, QStringLiteral("TextNote"), multiLine);
        QStringList seen;
        text.Change = [&] { seen << text.Text(); };
        text.setText(QStringLiteral("abc"));
        text.setText(QStringLiteral("abc"));
        text.setSelStart(3);
        type(text.widget(), Qt::Key_D, QStringLiteral("d"));
        text.setText(QString());
        EXPECT_EQ(seen, QStringList({"abc", "abcd", ""})) << "multiLine " << multiLine;
    }
}

TEST_F(ControlsTest, MaxLengthHoldsTheUserButNotTheCode)
{
    for (bool multiLine : {false, true}) {
        TextBox text(form, QStringLiteral("TextCode"), multiLine);
        text.setMaxLength(8);
        text.setText(QStringLiteral("ABCDEFGHIJ"));
        EXPECT_EQ(text.Text(), "ABCDEFGHIJ") << "code may set a longer text, multiLine " << multiLine;
        const QString shown = multiLine ? static_cast<QPlainTextEdit*>(text.widget())->toPlainText()
                                        : static_cast<QLineEdit*>(text.widget())->text();
        EXPECT_EQ(shown, "ABCDEFGHIJ") << "multiLine " << multiLine;
        text.setText(QStringLiteral("ABCDEFG"));
        text.setSelStart(7);
        type(text.widget(), Qt::Key_H, QStringLiteral("H"));
        type(text.widget(), Qt::Key_I, QStringLiteral("I"));
        EXPECT_EQ(text.Text(), "ABCDEFGH") << "the user stops at 8, multiLine " << multiLine;
        EXPECT_EQ(vbErrorOf([&] { text.setMaxLength(-1); }), vberr::InvalidPropertyValue);
    }
}

TEST_F(ControlsTest, TextBoxSelectionLockAndKeysAsTheSystemUsesThem)
{
    TextBox text(form, QStringLiteral("TextRecherche"));
    text.setText(QStringLiteral("Bonjour"));
    text.setSelStart(3);
    text.setSelLength(99);
    EXPECT_EQ(text.SelStart(), 3);
    EXPECT_EQ(text.SelLength(), 4);
    EXPECT_EQ(text.SelText(), "jour");
    text.setSelText(QStringLiteral("soir"));
    EXPECT_EQ(text.Text(), "Bonsoir");

    // KeyPress: 0 swallows the key, another character is typed in its place.
    text.KeyPress = [](int& KeyAscii) {
        if (KeyAscii == '\'')
            KeyAscii = 0;
        else if (KeyAscii >= 'a' && KeyAscii <= 'z')
            KeyAscii -= 32;
    };
    text.setText(QString());
    type(text.widget(), Qt::Key_A, QStringLiteral("a"));
    type(text.widget(), Qt::Key_Apostrophe, QStringLiteral("'"));
    type(text.widget(), Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(text.Text(), "AB");

    text.setLocked(true);
    type(text.widget(), Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(text.Text(), "AB");
    EXPECT_TRUE(text.Locked());
    text.setText(QStringLiteral("code still writes"));
    EXPECT_EQ(text.Text(), "code still writes");
}

TEST_F(ControlsTest, CheckBoxClicksOnEveryChangeOfValueFromCodeOrUser)
{
    CheckBox check(form, QStringLiteral("CheckIncidents"), QStringLiteral("Incidents"));
    QList<int> clicks;
    check.Click = [&] { clicks << check.Value(); };
    struct Step {
        int value;
        bool clicks;
    };
    for (const Step s : {Step{1, true}, {1, false}, {2, true}, {0, true}, {0, false}})
        check.setValue(s.value);
    EXPECT_EQ(clicks, QList<int>({1, 2, 0}));
    EXPECT_EQ(static_cast<QCheckBox*>(check.widget())->checkState(), Qt::Unchecked);
    static_cast<QCheckBox*>(check.widget())->click(); // the user
    EXPECT_EQ(check.Value(), vbChecked);
    EXPECT_EQ(clicks.last(), 1);
    for (int bad : {-1, 3, 255})
        EXPECT_EQ(vbErrorOf([&] { check.setValue(bad); }), vberr::InvalidPropertyValue) << bad;
    EXPECT_EQ(check.Value(), vbChecked);
    EXPECT_EQ(check.Caption(), "Incidents");
}

TEST_F(ControlsTest, OptionsOfOneContainerExcludeEachOtherAndOnlyTheChosenOneClicks)
{
    OptionButton a(form, QStringLiteral("OptionA")), b(form, QStringLiteral("OptionB"));
    Frame frame(form, QStringLiteral("FrameAutre"));
    OptionButton c(frame, QStringLiteral("OptionC"));
    QStringList clicks;
    a.Click = [&] { clicks << "A"; };
    b.Click = [&] { clicks << "B"; };
    c.Click = [&] { clicks << "C"; };
    a.setValue(true);
    c.setValue(true);
    b.setValue(true);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(c.Value()) << "an option in another container is another group";
    static_cast<QRadioButton*>(a.widget())->click();
    EXPECT_EQ(clicks, QStringList({"A", "C", "B", "A"}));
    a.setValue(false);
    EXPECT_FALSE(a.Value());
    EXPECT_FALSE(b.Value()) << "code may leave a group with nothing chosen";
}

TEST_F(ControlsTest, CommandButtonValueClicksAndADisabledButtonDoesNot)
{
    CommandButton button(form, QStringLiteral("CommandOK"), QStringLiteral("&OK"));
    int clicks = 0;
    button.Click = [&] { ++clicks; };
    button.setValue(true);
    EXPECT_EQ(clicks, 1);
    button.setEnabled(false);
    button.setValue(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.widget()->isEnabled());
    EXPECT_EQ(button.Caption(), "&OK");
}

TEST_F(ControlsTest, LabelChangeComesWithANewCaptionAndClickFromTheMouse)
{
    Label label(form, QStringLiteral("LabelCartSongId"), QStringLiteral("*"));
    QStringList events;
    label.Change = [&] { events << "Change:" + label.Caption(); };
    label.Click = [&] { events << "Click"; };
    label.MouseDown = [&](int Button, int Shift, double X, double Y) {
        events << QStringLiteral("Down:%1,%2,%3,%4").arg(Button).arg(Shift).arg(X).arg(Y);
    };
    label.setCaption(QStringLiteral("00012345"));
    label.setCaption(QStringLiteral("00012345"));
    label.Move(0, 0, 1500, 300);
    const QPointF at(10, 4);
    QMouseEvent press(QEvent::MouseButtonPress, at, label.widget()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::ShiftModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, label.widget()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::ShiftModifier);
    QApplication::sendEvent(label.widget(), &press);
    QApplication::sendEvent(label.widget(), &release);
    EXPECT_EQ(events, QStringList({"Change:00012345", "Down:1,1,150,60", "Click"}));
    EXPECT_EQ(static_cast<QLabel*>(label.widget())->text(), "00012345");
}

TEST_F(ControlsTest, ColoursAreTheSystemsNumbersAndSystemColoursComeFromThePalette)
{
    EXPECT_EQ(colorFromVb(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(colorFromVb(0xFF8000), QColor(0, 0x80, 0xFF));
    EXPECT_EQ(vbFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(colorFromVb(vbButtonFace), QApplication::palette().color(QPalette::Button));
    Label label(form, QStringLiteral("LabelStep"));
    label.setForeColor(vbBlack);
    label.setBackColor(0x00FFFF);
    EXPECT_EQ(label.ForeColor(), 0);
    EXPECT_EQ(label.widget()->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(label.widget()->palette().color(QPalette::Window), QColor(Qt::yellow));
}

TEST_F(ControlsTest, ContainersPlaceTheirControlsInTheirOwnCoordinatesAndHideThemWithThem)
{
    form.Move(0, 0, 9000, 6000);
    Frame frame(form, QStringLiteral("FrameOptions"), QStringLiteral("Options"));
    frame.Move(1500, 1500, 4500, 3000);
    PictureBox picture(frame, QStringLiteral("PicturePochette"));
    picture.Move(150, 300, 1500, 1500);
    Label inside(picture, QStringLiteral("LabelInside"), QStringLiteral("x"));
    inside.Move(15, 15, 300, 300);
    EXPECT_EQ(picture.widget()->parentWidget(), frame.widget());
    EXPECT_EQ(inside.widget()->mapTo(&form, QPoint(0, 0)), QPoint(100 + 10 + 1, 100 + 20 + 1));
    EXPECT_EQ(inside.parentForm(), &form);
    form.Show();
    frame.setVisible(false);
    EXPECT_TRUE(inside.Visible()) << "the control keeps its own Visible";
    EXPECT_FALSE(inside.widget()->isVisible());
    frame.setVisible(true);
    EXPECT_TRUE(inside.widget()->isVisible());
    // Moved to another container, it keeps its numbers in the new one.
    inside.setContainer(form);
    EXPECT_EQ(inside.widget()->mapTo(&form, QPoint(0, 0)), QPoint(1, 1));
    form.Unload();
}

TEST_F(ControlsTest, FilesDroppedOnAControlArriveWithTheDropPointInTwips)
{
    PictureBox wave(form, QStringLiteral("PictureMP2"));
    wave.Move(0, 0, 6000, 1500);
    QStringList got;
    QPointF at;
    wave.OLEDragDrop = [&](const QStringList& Files, int, int Shift, double X, double Y) {
        got = Files;
        at = QPointF(X, Y);
        EXPECT_EQ(Shift, 2);
    };
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/srv/sons/a.wav")),
                   QUrl(QStringLiteral("https://example.org/b.mp3")),
                   QUrl::fromLocalFile(QStringLiteral("/srv/sons/c d.mp3"))});
    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    auto drop = [&](const QMimeData& data) {
        QDragEnterEvent enter(QPoint(20, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(wave.widget(), &enter);
        QDropEvent dropped(QPointF(20, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(wave.widget(), &dropped);
        return enter.isAccepted();
    };
    EXPECT_FALSE(wave.widget()->acceptDrops());
    drop(files);
    EXPECT_TRUE(got.isEmpty()) << "drops are off until OLEDropMode is 1";
    wave.setOLEDropMode(1);
    EXPECT_TRUE(wave.widget()->acceptDrops());
    EXPECT_TRUE(drop(files));
    EXPECT_EQ(got, QStringList({"/srv/sons/a.wav", "/srv/sons/c d.mp3"})) << "local files only";
    EXPECT_EQ(at, QPointF(300, 150));
    got.clear();
    EXPECT_FALSE(drop(text));
    EXPECT_TRUE(got.isEmpty());
    EXPECT_EQ(vbErrorOf([&] { wave.setOLEDropMode(2); }), vberr::InvalidPropertyValue);
}

TEST_F(ControlsTest, KeyCodesAreTheSystemsNumbers)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},          {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_5, Qt::NoModifier, 53},          {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_F1, Qt::NoModifier, 112},        {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Return, Qt::NoModifier, 13},     {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},     {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Down, Qt::NoModifier, 40},       {Qt::Key_PageUp, Qt::NoModifier, 33},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},  {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_Minus, Qt::KeypadModifier, 109}, {Qt::Key_Space, Qt::NoModifier, 32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vbKeyCode(c.key, c.mods), c.code) << c.key;
    EXPECT_EQ(vbShift(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(vbButton(Qt::RightButton), 2);
    for (int code : {65, 48, 112, 13, 27, 46, 40})
        EXPECT_EQ(vbKeyCode(qtKeyFromVbKeyCode(code), Qt::NoModifier), code);
}

} // namespace
} // namespace vl::ui
