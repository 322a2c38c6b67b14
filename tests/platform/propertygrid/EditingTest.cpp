// The user's edits and the events they raise; code never raises them.
#include "PropertyGridTestSupport.h"

#include "platform/propertygrid/PropertyView.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QDate>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

namespace vl::propertygrid {
namespace {

using test::SheetTest;

class EditingTest : public SheetTest {
protected:
    EditingTest()
    {
        grid.ValueChanged = [this](PropertyItem& i) {
            changes << QStringLiteral("%1=%2").arg(i.Id()).arg(i.Value().toString());
        };
        grid.InplaceButtonDown = [this](InplaceButton& b) {
            changes << QStringLiteral("button %1 of %2").arg(b.Id()).arg(b.Item().Id());
        };
        grid.ItemExpandChanged = [this](PropertyItem& i) {
            changes << QStringLiteral("%1 %2").arg(i.Id()).arg(i.Expanded() ? "open" : "closed");
        };
    }
    PropertyItem& item(int kind, int id, const QVariant& value = {})
    {
        if (grid.CategoryCount() == 0)
            grid.AddCategory(QStringLiteral("Général")).setExpanded(true);
        PropertyItem& i = grid.Category(0).AddChildItem(kind, QStringLiteral("Item %1").arg(id), value);
        i.setId(id);
        return i;
    }
    // The editor the view would open on the value, filled from the item.
    QWidget* editorFor(PropertyItem& i)
    {
        QAbstractItemDelegate* d = grid.view()->itemDelegate();
        QWidget* e = d->createEditor(grid.view()->viewport(), QStyleOptionViewItem(), indexOf(i));
        if (e)
            d->setEditorData(e, indexOf(i));
        return e;
    }
    void commit(QWidget* editor, PropertyItem& i)
    {
        grid.view()->itemDelegate()->setModelData(editor, grid.model(), indexOf(i));
        delete editor;
    }
    static void type(QWidget* w, const QString& keys)
    {
        for (QChar c : keys) {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &e);
        }
    }
    QRect cell(PropertyItem& i) { return grid.view()->visualRect(indexOf(i)); }

    QStringList changes;
};

TEST_F(EditingTest, CodeWritesRaiseNothingAndEachUserEditRaisesOnce)
{
    PropertyItem& t = item(ItemString, 1001, QStringLiteral("Titre"));
    PropertyItem& n = item(ItemNumber, 1002, 3);
    PropertyItem& e = item(ItemEnum, 1003, 1);
    e.Choices().Add(QStringLiteral("Un"), 1);
    e.Choices().Add(QStringLiteral("Deux"), 2);
    // A builder writes hundreds of values, a handler writes counts back: no event.
    t.setValue(QStringLiteral("Autre"));
    n.setValue(4);
    e.setValue(2);
    t.setCaption(QStringLiteral("Titre du morceau"));
    t.setReadOnly(false);
    EXPECT_TRUE(changes.isEmpty());

    // The view's path of a user's edit: once per change, none for the same value.
    EXPECT_TRUE(grid.model()->setData(indexOf(t), QStringLiteral("Nouveau")));
    grid.model()->setData(indexOf(t), QStringLiteral("Nouveau"));
    grid.model()->setData(indexOf(n), 12);
    EXPECT_EQ(changes, QStringList({"1001=Nouveau", "1002=12"}));

    // Through the editors the delegates open.
    changes.clear();
    QWidget* line = editorFor(t);
    ASSERT_TRUE(qobject_cast<QLineEdit*>(line));
    qobject_cast<QLineEdit*>(line)->setText(QStringLiteral("Tapé"));
    commit(line, t);
    auto* box = qobject_cast<QComboBox*>(editorFor(e));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->currentIndex(), 1);
    box->setCurrentIndex(0);
    commit(box, e);
    QWidget* unchanged = editorFor(n);
    commit(unchanged, n);
    EXPECT_EQ(changes, QStringList({"1001=Tapé", "1003=1"}));

    // A read-only item takes no edit.
    t.setReadOnly(true);
    EXPECT_FALSE(grid.model()->setData(indexOf(t), QStringLiteral("Non")));
    EXPECT_EQ(t.Value(), QStringLiteral("Tapé"));
}

TEST_F(EditingTest, OptionItemsSumTheTickedBitsUnderTheMouse)
{
    PropertyItem& s = item(ItemOption, 105, 0);
    for (int k = 1; k <= 4; ++k)
        s.Choices().Add(QStringLiteral("Station %1").arg(k), 1 << (k - 1));
    s.setValue(2);
    show();
    const QRect r = cell(s);
    const int line = r.height() / 4;
    ASSERT_GT(line, 0);
    auto tick = [&](int k) { press(QPoint(r.left() + 10, r.top() + k * line + line / 2)); };
    tick(0);
    tick(2);
    tick(3);
    tick(1);
    EXPECT_EQ(changes, QStringList({"105=3", "105=7", "105=15", "105=13"}));
    EXPECT_EQ(s.DisplayText(), "Station 1, Station 3, Station 4");
    s.setReadOnly(true);
    tick(0);
    EXPECT_EQ(s.Value(), 13) << "a read-only list does not change";
}

TEST_F(EditingTest, YesNoTurnsOverOnAClickOrTheSpaceBar)
{
    PropertyItem& b = item(ItemBool, 20, false);
    PropertyItem& fixed = item(ItemBool, 21, true);
    fixed.setFlags(0);
    show();
    press(cell(b).center());
    press(cell(fixed).center());
    EXPECT_EQ(changes, QStringList({"20=true"}));
    grid.view()->setCurrentIndex(indexOf(b));
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(grid.view(), &space);
    EXPECT_EQ(changes, QStringList({"20=true", "20=false"}));
}

TEST_F(EditingTest, MaskedEntryKeepsItsLiteralsAndAnEmptyEntryReadsEmpty)
{
    PropertyItem& phone = item(ItemString, 2510, QStringLiteral("0612345678"));
    phone.setMask(QStringLiteral("00-00-00-00-00"), QStringLiteral("__-__-__-__-__"));
    auto* line = qobject_cast<QLineEdit*>(editorFor(phone));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->displayText(), "06-12-34-56-78");
    line->clear();
    commit(line, phone);
    EXPECT_EQ(phone.Value(), QString()) << "a cleared number is an empty field";
    EXPECT_EQ(phone.DisplayText(), "__-__-__-__-__");

    line = qobject_cast<QLineEdit*>(editorFor(phone));
    line->setCursorPosition(0);
    type(line, QStringLiteral("0147a2"));
    EXPECT_EQ(line->displayText(), "01-47-2_-__-__") << "a letter is not typed where a digit goes";
    commit(line, phone);
    EXPECT_EQ(phone.Value(), QStringLiteral("01-47-2 -  -  "));
    EXPECT_EQ(changes, QStringList({"2510=", "2510=01-47-2 -  -  "}));
}

TEST_F(EditingTest, PasswordsAreNeverShownInClear)
{
    PropertyItem& pw = item(ItemString, 3204, QStringLiteral("motdepasse"));
    pw.setPassword(true);
    show();
    EXPECT_FALSE(grid.model()->data(indexOf(pw)).toString().contains(QStringLiteral("motdepasse")));
    EXPECT_EQ(grid.model()->data(indexOf(pw)).toString().size(), 10);
    auto* line = qobject_cast<QLineEdit*>(editorFor(pw));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->echoMode(), QLineEdit::Password);
    EXPECT_NE(line->displayText(), "motdepasse");
    line->setText(QStringLiteral("nouveau"));
    commit(line, pw);
    EXPECT_EQ(pw.Value(), QStringLiteral("nouveau"));
}

TEST_F(EditingTest, ButtonsRaiseTheirEventAndColoursAndPicturesAskThroughTheInteraction)
{
    PropertyItem& list = item(ItemString, 7504, QStringLiteral("A, B"));
    list.setFlags(2);
    list.Buttons().Add(QStringLiteral("RAZ"));
    PropertyItem& colour = item(ItemColor, 3002, 0x000000);
    PropertyItem& picture = item(ItemPicture, 1500);
    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Qt::red);
    QDir().mkpath(root.hostPath(QStringLiteral("C/Images")));
    ASSERT_TRUE(png.save(root.hostPath(QStringLiteral("C/Images/pochette.png"))));
    root.writeFile(QStringLiteral("C/Images/abime.jpg"), QByteArray("not a picture at all"));

    grid.pressButton(list.Buttons()[0]);
    grid.pressButton(list.Buttons()[1]);

    script.expectColor(QStringLiteral("Item 3002"), QColor(0, 128, 255));
    script.expectColor(QStringLiteral("Item 3002"), std::nullopt);
    grid.pressButton(colour.Buttons()[0]);
    grid.pressButton(colour.Buttons()[0]);
    EXPECT_EQ(colour.Value(), 0xFF8000);

    script.expectOpenFile(QStringLiteral("Item 1500"),
                          root.hostPath(QStringLiteral("C/Images/pochette.png")));
    script.expectOpenFile(QStringLiteral("Item 1500"), root.hostPath(QStringLiteral("C/Images/abime.jpg")));
    script.expectMsgBox(QStringLiteral("Invalid picture"), vl::interaction::vbOK,
                        QStringLiteral("Item 1500"));
    grid.pressButton(picture.Buttons()[0]);
    grid.pressButton(picture.Buttons()[0]);
    EXPECT_EQ(picture.Value(), QStringLiteral("C:\\Images\\pochette.png")) << "a bad pick changes nothing";
    EXPECT_FALSE(picture.Picture().isNull());

    EXPECT_EQ(changes, QStringList({"button 1 of 7504", "button 2 of 7504", "3002=16744448",
                                    "1500=C:\\Images\\pochette.png"}));
    colour.setReadOnly(true);
    grid.pressButton(colour.Buttons()[0]); // asks nothing
}

TEST_F(EditingTest, AButtonUnderTheMouseIsPressedOnTheSelectedRowOrWhenShownAlways)
{
    PropertyItem& a = item(ItemString, 1, QStringLiteral("a"));
    a.setFlags(2);
    PropertyItem& b = item(ItemString, 2, QStringLiteral("b"));
    b.Buttons().Add(QStringLiteral("Saisie"), QStringLiteral("Saisie des codes"), true);
    show();
    const QRect ra = cell(a);
    const QRect rb = cell(b);
    press(QPoint(ra.right() - 3, ra.center().y())); // selects the row: its button shows
    press(QPoint(ra.right() - 3, ra.center().y()));
    press(QPoint(rb.right() - 3, rb.center().y()));
    EXPECT_EQ(changes, QStringList({"button 1 of 1", "button 1 of 2"}));
}

TEST_F(EditingTest, ACategoryCarriesItsButtonsAtTheRightOfItsRow)
{
    PropertyItem& cat = grid.AddCategory(QStringLiteral("Sonorités"));
    cat.setId(1030);
    cat.setFlags(2);
    cat.Buttons()[0].setCaption(QStringLiteral("Saisie"));
    cat.Buttons().Add(QStringLiteral("RAZ"), {}, true);
    cat.AddChildItem(ItemString, QStringLiteral("Liste"), QStringLiteral("A, B"));
    show();
    const QRect row = grid.view()->visualRect(indexOf(cat)).united(
        grid.view()->visualRect(indexOf(cat).siblingAtColumn(1)));
    press(QPoint(row.right() - 3, row.center().y())); // the last button, "RAZ"
    press(QPoint(row.left() + 40, row.center().y())); // the caption: no button
    EXPECT_EQ(changes, QStringList({"button 2 of 1030"}));
    // "Saisie" stands just left of "RAZ".
    const int raz = grid.view()->fontMetrics().horizontalAdvance(QStringLiteral("RAZ")) + 10;
    press(QPoint(row.right() - raz - 4, row.center().y()));
    EXPECT_EQ(changes, QStringList({"button 2 of 1030", "button 1 of 1030"}));
}

TEST_F(EditingTest, AMaximumLengthLimitsWhatTheUserTypesNotWhatCodeWrites)
{
    PropertyItem& titre = item(ItemString, 1005, QStringLiteral("Un titre bien plus long que dix"));
    titre.setMaxLength(10);
    titre.setTag(QStringLiteral("B0001"));
    EXPECT_EQ(titre.Value(), QStringLiteral("Un titre bien plus long que dix"));
    auto* line = qobject_cast<QLineEdit*>(editorFor(titre));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->maxLength(), 10);
    line->setText(QStringLiteral("Abcdefghij"));
    commit(line, titre);
    EXPECT_EQ(titre.Value(), QStringLiteral("Abcdefghij"));
    // A paste or a handler's edit longer than the limit is cut.
    grid.model()->setData(indexOf(titre), QStringLiteral("0123456789ABC"), Qt::EditRole);
    EXPECT_EQ(titre.Value(), QStringLiteral("0123456789"));
    EXPECT_EQ(titre.Tag(), QStringLiteral("B0001"));
    EXPECT_EQ(changes, QStringList({"1005=Abcdefghij", "1005=0123456789"}));
    EXPECT_EQ(test::vbErrorOf([&] { titre.setMaxLength(-1); }), 380);
}

TEST_F(EditingTest, VerbsRightClicksAndExpansionCarryWhatTheUserActedOn)
{
    PropertyItem& group = item(ItemGroup, 6000);
    group.AddChildItem(ItemBool, QStringLiteral("Lundi"));
    Verb& v = grid.SheetVerbs().Add(QStringLiteral("Stratégie <2>"), 2);
    QStringList seen;
    grid.VerbClick = [&](Verb& verb) {
        seen << QStringLiteral("verb %1 %2").arg(verb.Id()).arg(verb.Caption());
    };
    grid.ItemRightClick = [&](PropertyItem& i, double, double) {
        seen << QStringLiteral("right %1").arg(i.Id());
    };
    show();
    grid.clickVerb(v);
    press(cell(group).center(), Qt::RightButton);
    EXPECT_EQ(seen, QStringList({"verb 2 Stratégie <2>", "right 6000"}));
    EXPECT_TRUE(group.Selected()) << "a right click selects its row";

    group.setExpanded(true); // by code: no event
    grid.view()->collapse(indexOf(group, 0));
    grid.view()->expand(indexOf(group, 0));
    EXPECT_EQ(changes, QStringList({"6000 closed", "6000 open"}));
    EXPECT_TRUE(group.Expanded());
}

TEST_F(EditingTest, AHandlerMayRebuildTheSheetFromTheItemItWasGiven)
{
    PropertyItem& first = item(ItemNumber, 1352, 1);
    int rebuilt = 0;
    grid.ValueChanged = [&](PropertyItem& i) {
        const int v = i.Value().toInt();
        grid.RemoveAllCategories();
        PropertyItem& c = grid.AddCategory(QStringLiteral("Diffusion"));
        c.setExpanded(true);
        PropertyItem& again = c.AddChildItem(ItemNumber, QStringLiteral("Nb diffusion max"), v);
        again.setId(1352);
        again.Select();
        EXPECT_EQ(i.Id(), 1352) << "the item given stays readable";
        ++rebuilt;
    };
    show();
    first.Select();
    grid.model()->setData(indexOf(first), 5);
    ASSERT_EQ(rebuilt, 1);
    PropertyItem* now = grid.FindItem(1352);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->Value(), 5);
    EXPECT_TRUE(now->Selected());
    EXPECT_TRUE(indexOf(*now).isValid());
    grid.model()->setData(indexOf(*now), 6);
    EXPECT_EQ(grid.FindItem(1352)->Value(), 6);
    EXPECT_EQ(rebuilt, 2);
}

TEST_F(EditingTest, AnEditorOpenOnTheViewCommitsIntoASheetItsHandlerRebuilds)
{
    PropertyItem& titre = item(ItemString, 1001, QStringLiteral("Avant"));
    QString vu;
    grid.ValueChanged = [&](PropertyItem& i) {
        vu = i.Value().toString();
        const int top = grid.TopIndex();
        grid.RemoveAllCategories();
        PropertyItem& c = grid.AddCategory(QStringLiteral("Général"));
        c.setExpanded(true);
        c.AddChildItem(ItemString, QStringLiteral("Titre"), vu).setId(1001);
        grid.setTopIndex(top);
    };
    show();
    QApplication::setActiveWindow(&form);
    grid.view()->setCurrentIndex(indexOf(titre));
    grid.view()->edit(indexOf(titre));
    auto* line = grid.view()->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(line);
    line->setText(QStringLiteral("Après"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(line, &enter);
    QApplication::processEvents();
    EXPECT_EQ(vu, "Après");
    ASSERT_TRUE(grid.FindItem(1001));
    EXPECT_EQ(grid.FindItem(1001)->Value(), QStringLiteral("Après"));
    EXPECT_EQ(shown(*grid.FindItem(1001)), "Après");
}

TEST_F(EditingTest, TheControlHasTheFocusWhileAnyOfItsPartsHasIt)
{
    QStringList seen;
    grid.GotFocus = [&] { seen << QStringLiteral("got"); };
    grid.LostFocus = [&] { seen << QStringLiteral("lost"); };
    PropertyItem& t = item(ItemString, 1, QStringLiteral("x"));
    QLineEdit outside(&form);
    show();
    QApplication::setActiveWindow(&form);
    grid.view()->setFocus();
    QApplication::processEvents();
    grid.view()->edit(indexOf(t));
    QApplication::processEvents();
    outside.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(seen, QStringList({"got", "lost"}));
}

} // namespace
} // namespace vl::propertygrid
