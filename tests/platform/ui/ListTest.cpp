#include "UiTestSupport.h"

#include "platform/ui/DataList.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRandomGenerator>
#include <algorithm>
#include <numeric>

namespace vl::ui {
namespace {

using test::UiTest;
using test::vbErrorOf;

QStringList itemsOf(const DataList& l)
{
    QStringList out;
    for (int i = 0; i < l.ListCount(); ++i)
        out << l.List(i);
    return out;
}

class ListTest : public UiTest {};

TEST_F(ListTest, ASortedListOrdersCaseInsensitivelyInFrenchAndKeepsEqualKeysInArrivalOrder)
{
    struct Case {
        QStringList added;
        QStringList sorted;
    };
    const Case cases[] = {
        {{"b", "A", "c", "a"}, {"A", "a", "b", "c"}},
        {{"Zoé", "été", "Eric", "ete", "Ecole"}, {"Ecole", "Eric", "ete", "été", "Zoé"}},
        // Composed keys as the system builds them: zero-padded numbers, then a text.
        {{"0010|x", "0002|y", "0002|a", "0100|z"}, {"0002|a", "0002|y", "0010|x", "0100|z"}},
        {{"ROCK", "rock", "Rock"}, {"ROCK", "rock", "Rock"}},
    };
    for (const Case& c : cases) {
        DataList l(QStringLiteral("ListeTriee"), true);
        for (const QString& s : c.added)
            l.AddItem(s);
        EXPECT_EQ(itemsOf(l), c.sorted) << c.added.join(',').toStdString();
    }
}

TEST_F(ListTest, ALongSortedListMatchesAStableSortAndKeepsItsIndexesAcrossRemovals)
{
    // Many thousands of composed keys, as when the system sorts a library through the
    // hidden list: the result must be what a stable sort of the same keys gives.
    DataList l(QStringLiteral("ListeTriee"), true);
    QRandomGenerator random(7);
    QStringList added;
    for (int i = 0; i < 6000; ++i) {
        const QString key = QStringLiteral("%1|%2")
                                .arg(random.bounded(500), 4, 10, QLatin1Char('0'))
                                .arg(random.bounded(2) ? QStringLiteral("Été") : QStringLiteral("ete"));
        added << key;
        l.AddItem(key);
        l.setItemData(l.NewIndex(), i);
        ASSERT_EQ(l.List(l.NewIndex()), key);
    }
    QList<int> order(added.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return DataList::compare(added[a], added[b]) < 0; });
    ASSERT_EQ(l.ListCount(), 6000);
    for (int i = 0; i < l.ListCount(); ++i) {
        ASSERT_EQ(l.ItemData(i), order[i]) << i;
        ASSERT_EQ(l.List(i), added[order[i]]) << i;
    }
    // Remove every third item from the end (indexes 5999, 5996... 2), then check both ends.
    for (int i = l.ListCount() - 1; i >= 0; i -= 3)
        l.RemoveItem(i);
    EXPECT_EQ(l.ListCount(), 4000);
    EXPECT_EQ(l.ItemData(0), order[0]);
    EXPECT_EQ(l.ItemData(1), order[1]);
    EXPECT_EQ(l.ItemData(3999), order[5998]); // indexes 2, 5, 8... went
    l.AddItem(QStringLiteral("au milieu"), 2000);
    EXPECT_EQ(l.List(2000), "au milieu");
    EXPECT_EQ(l.ItemData(2001), order[3000]);
    EXPECT_EQ(l.find(QStringLiteral("AU MILIEU")), 2000);
}

TEST_F(ListTest, NewIndexItemDataAndTheCurrentItemFollowAddsAndRemoves)
{
    DataList l(QStringLiteral("ListeTriee"), true);
    l.AddItem(QStringLiteral("m"));
    EXPECT_EQ(l.NewIndex(), 0);
    l.setItemData(l.NewIndex(), 13);
    l.AddItem(QStringLiteral("z"));
    l.setItemData(l.NewIndex(), 26);
    l.AddItem(QStringLiteral("a"));
    EXPECT_EQ(l.NewIndex(), 0);
    l.setItemData(l.NewIndex(), 1);
    EXPECT_EQ(itemsOf(l), QStringList({"a", "m", "z"}));
    EXPECT_EQ(l.ItemData(1), 13) << "item data travels with its item";
    EXPECT_EQ(l.ItemData(2), 26);

    l.setListIndex(1);
    l.AddItem(QStringLiteral("b")); // goes before the current item
    EXPECT_EQ(l.ListIndex(), 2);
    EXPECT_EQ(l.Text(), "m");
    l.RemoveItem(0);
    EXPECT_EQ(l.ListIndex(), 1);
    EXPECT_EQ(l.NewIndex(), -1) << "NewIndex is -1 once an item was removed";
    l.RemoveItem(1);
    EXPECT_EQ(l.ListIndex(), -1) << "the current item went";
    EXPECT_EQ(l.Text(), "");

    // An explicit index wins over the order, as on a sorted list box.
    l.AddItem(QStringLiteral("zz"), 0);
    EXPECT_EQ(l.List(0), "zz");
    EXPECT_EQ(l.NewIndex(), 0);
    EXPECT_EQ(l.find(QStringLiteral("ZZ")), 0);
    EXPECT_EQ(l.find(QStringLiteral("ZZ"), Qt::CaseSensitive), -1);
    l.Clear();
    EXPECT_EQ(l.ListCount(), 0);
    EXPECT_EQ(l.NewIndex(), -1);
}

TEST_F(ListTest, AnUnsortedListKeepsItsOrderAndInsertsWhereAsked)
{
    DataList l(QStringLiteral("ListeUDP"));
    for (const char* s : {"<Song:3>", "<Song:1>", "<Song:2>"})
        l.AddItem(QString::fromUtf8(s));
    l.AddItem(QStringLiteral("<Song:0>"), 3);
    EXPECT_EQ(itemsOf(l), QStringList({"<Song:3>", "<Song:1>", "<Song:2>", "<Song:0>"}));
    l.setList(1, QStringLiteral("<Song:9>"));
    EXPECT_EQ(l.List(1), "<Song:9>");
}

TEST_F(ListTest, BadIndexesRaiseTheErrorsOfTheSystemsLists)
{
    DataList l(QStringLiteral("ListeLog"));
    l.AddItem(QStringLiteral("x"));
    struct Case {
        const char* what;
        std::function<void()> act;
        int error;
    };
    const Case cases[] = {
        {"List(1)", [&] { (void)l.List(1); }, vberr::InvalidPropertyArrayIndex},
        {"List(-1)", [&] { (void)l.List(-1); }, vberr::InvalidPropertyArrayIndex},
        {"List(1) =", [&] { l.setList(1, "y"); }, vberr::InvalidPropertyArrayIndex},
        {"ItemData(5)", [&] { (void)l.ItemData(5); }, vberr::InvalidPropertyArrayIndex},
        {"ItemData(-1) =", [&] { l.setItemData(-1, 0); }, vberr::InvalidPropertyArrayIndex},
        {"RemoveItem 1", [&] { l.RemoveItem(1); }, vberr::InvalidProcedureCall},
        {"AddItem at 2", [&] { l.AddItem("y", 2); }, vberr::InvalidProcedureCall},
        {"AddItem at -1", [&] { l.AddItem("y", -1); }, vberr::InvalidProcedureCall},
        {"ListIndex = 1", [&] { l.setListIndex(1); }, vberr::InvalidPropertyValue},
        {"ListIndex = -2", [&] { l.setListIndex(-2); }, vberr::InvalidPropertyValue},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vbErrorOf(c.act), c.error) << c.what;
    EXPECT_EQ(itemsOf(l), QStringList({"x"}));
}

TEST_F(ListTest, AListBoxShowsItsListAndClicksOnEveryChangeOfItsCurrentItem)
{
    Form form(QStringLiteral("FrmList"));
    ListBox list(form, QStringLiteral("ListStations"), true);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    for (const char* s : {"Radio B", "radio a", "Radio C"})
        list.AddItem(QString::fromUtf8(s));
    auto* w = static_cast<QListWidget*>(list.widget());
    ASSERT_EQ(w->count(), 3);
    EXPECT_EQ(w->item(0)->text(), "radio a");
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(w->currentRow(), -1);

    list.setListIndex(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.Text(), "Radio C");
    EXPECT_TRUE(list.Selected(2));
    list.setListIndex(2);
    EXPECT_EQ(clicks, 1) << "the same item again is no change";
    w->setCurrentRow(0); // the user picks another one
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.ListIndex(), 0);
    list.RemoveItem(0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(w->currentRow(), -1) << "removing the current item leaves no current item";
    EXPECT_EQ(w->count(), 2);
    list.Clear();
    EXPECT_EQ(w->count(), 0);
    EXPECT_EQ(vbErrorOf([&] { (void)list.Selected(0); }), vberr::InvalidPropertyArrayIndex);
}

TEST_F(ListTest, AMultiSelectListBoxSelectsItemsApart)
{
    Form form(QStringLiteral("FrmList"));
    ListBox list(form, QStringLiteral("ListChoix"), false, vbMultiSelectSimple);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    for (int i = 0; i < 5; ++i)
        list.AddItem(QStringLiteral("item %1").arg(i));
    list.setSelected(1, true);
    list.setSelected(3, true);
    list.setSelected(3, true);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.SelCount(), 2);
    EXPECT_TRUE(list.Selected(1));
    EXPECT_FALSE(list.Selected(2));
    list.setSelected(1, false);
    EXPECT_EQ(list.SelCount(), 1);
    EXPECT_EQ(clicks, 3);
}

TEST_F(ListTest, ACheckboxListTellsEveryTickAndItsHandlerMayTakeItBack)
{
    Form form(QStringLiteral("FrmSetupLook"));
    ListBox columns(form, QStringLiteral("ListeMorceauxColVisibles"), false, vbMultiSelectNone,
                    vbListBoxCheckbox);
    for (const char* c : {"Titre", "N/A", "Artiste"})
        columns.AddItem(QString::fromUtf8(c));
    QStringList events;
    // As the look window does: a tick on "N/A" does not stay.
    columns.ItemCheck = [&](int Item) {
        events << QStringLiteral("%1%2").arg(Item).arg(columns.Selected(Item) ? "+" : "-");
        if (columns.Selected(Item) && columns.List(Item) == QLatin1String("N/A"))
            columns.setSelected(Item, false);
    };
    columns.setSelected(0, true);
    columns.setSelected(0, true);
    columns.setSelected(1, true);
    auto* w = static_cast<QListWidget*>(columns.widget());
    w->item(2)->setCheckState(Qt::Checked); // the user ticks "Artiste"
    EXPECT_EQ(events, QStringList({"0+", "1+", "1-", "2+"}));
    EXPECT_TRUE(columns.Selected(0));
    EXPECT_FALSE(columns.Selected(1));
    EXPECT_EQ(w->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(columns.SelCount(), 2);
    EXPECT_EQ(columns.ListIndex(), -1) << "ticks are not the current item";
}

TEST_F(ListTest, TopIndexScrollsTheListAndIsReadBack)
{
    Form form(QStringLiteral("FrmList"));
    form.Move(0, 0, 6000, 6000);
    ListBox list(form, QStringLiteral("ListLong"));
    list.Move(0, 0, 3000, 1500);
    for (int i = 0; i < 200; ++i)
        list.AddItem(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(list.TopIndex(), 0);
    list.setTopIndex(120);
    QApplication::processEvents();
    EXPECT_EQ(list.TopIndex(), 120);
    EXPECT_EQ(vbErrorOf([&] { list.setTopIndex(200); }), vberr::InvalidPropertyValue);
    form.Unload();
}

TEST_F(ListTest, ADropDownListComboChoosesByIndexOrTextAndClicksOnEachChange)
{
    Form form(QStringLiteral("FrmCombo"));
    ComboBox combo(form, QStringLiteral("ComboStation"), vbComboDropdownList);
    int clicks = 0, changes = 0;
    combo.Click = [&] { ++clicks; };
    combo.Change = [&] { ++changes; };
    combo.AddItem(QStringLiteral("Station 1"));
    combo.setItemData(combo.NewIndex(), 101);
    combo.AddItem(QStringLiteral("Station 2"));
    combo.setItemData(combo.NewIndex(), 102);
    auto* w = static_cast<QComboBox*>(combo.widget());
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(w->currentIndex(), -1);
    EXPECT_EQ(combo.Text(), "");

    combo.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.Text(), "Station 2");
    EXPECT_EQ(combo.ItemData(combo.ListIndex()), 102);
    combo.setText(QStringLiteral("station 1"));
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(vbErrorOf([&] { combo.setText(QStringLiteral("Station 9")); }), err::TextPropertyReadOnly);
    EXPECT_EQ(vbErrorOf([&] { combo.setListIndex(2); }), vberr::InvalidPropertyValue);
    EXPECT_EQ(combo.ListIndex(), 0);

    // The user's choice in the list; the same one again is no change.
    w->setCurrentIndex(1);
    emit w->activated(1);
    emit w->activated(1);
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(clicks, 3);
    combo.setListIndex(-1);
    EXPECT_EQ(w->currentIndex(), -1);
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(changes, 0) << "a drop-down list has no edit text to change";
}

TEST_F(ListTest, AnEditableComboRaisesChangeForTypingAndForCodeAlike)
{
    Form form(QStringLiteral("FrmCombo"));
    ComboBox combo(form, QStringLiteral("ComboRecherche"), vbComboDropdown, true);
    QStringList events;
    combo.Click = [&] { events << "Click:" + combo.Text(); };
    combo.Change = [&] { events << "Change:" + combo.Text(); };
    combo.AddItem(QStringLiteral("Beatles"));
    combo.AddItem(QStringLiteral("Abba"));
    EXPECT_EQ(combo.List(0), "Abba");

    combo.setText(QStringLiteral("Queen"));
    EXPECT_EQ(combo.ListIndex(), -1);
    combo.setText(QStringLiteral("Queen")); // no change, no event
    combo.setText(QStringLiteral("beatles"));
    EXPECT_EQ(combo.ListIndex(), 1) << "a text that matches an item makes it current";
    combo.setListIndex(0);
    EXPECT_EQ(combo.Text(), "Abba");

    // The user types one more letter in the edit field.
    QLineEdit* edit = static_cast<QComboBox*>(combo.widget())->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->end(false);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    QApplication::sendEvent(edit, &key);
    EXPECT_EQ(combo.Text(), "Abbas");
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(events, QStringList({"Change:Queen", "Change:beatles", "Click:Abba", "Change:Abbas"}));

    combo.Clear();
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(events.last(), "Change:");
}

TEST_F(ListTest, ALockedComboKeepsItsChoiceAndDropDownIsTold)
{
    Form form(QStringLiteral("FrmCombo"));
    ComboBox combo(form, QStringLiteral("ComboType"), vbComboDropdownList);
    int dropDowns = 0, clicks = 0;
    combo.DropDown = [&] { ++dropDowns; };
    combo.Click = [&] { ++clicks; };
    combo.AddItem(QStringLiteral("a"));
    combo.AddItem(QStringLiteral("b"));
    combo.setListIndex(0);
    combo.setLocked(true);
    auto* w = static_cast<QComboBox*>(combo.widget());
    w->showPopup();
    EXPECT_EQ(dropDowns, 1);
    w->setCurrentIndex(1);
    emit w->activated(1);
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(w->currentIndex(), 0);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace vl::ui
