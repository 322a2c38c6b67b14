// What a builder writes into a sheet and what the sheet then shows and reads back.
#include "PropertyGridTestSupport.h"

#include <QDate>
#include <QStyle>

namespace vl::propertygrid {
namespace {

using test::SheetTest;
using test::vbErrorOf;

QString bullets(int n)
{
    return QString(n,
                   QChar(char16_t(QApplication::style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter))));
}

void choices(PropertyItem& i, std::initializer_list<std::pair<const char*, int>> list)
{
    for (const auto& [caption, data] : list)
        i.Choices().Add(QString::fromUtf8(caption), data);
}

struct Case {
    const char* name;
    int kind;
    QVariant value;
    std::function<void(PropertyItem&)> setUp; // what the builder sets after the value
    QString shows;
    QVariant reads;
    bool editable;
    int buttons; // in-place buttons drawn in the cell
};

const std::vector<Case>& cases()
{
    const auto none = [](PropertyItem&) {};
    static const std::vector<Case> v = {
        {"text", ItemString, QStringLiteral("Radio Nord"), none, "Radio Nord", QStringLiteral("Radio Nord"),
         true, 0},
        {"text from the base stays plain", ItemString, QStringLiteral("<b>A&amp;B</b>"), none,
         "<b>A&amp;B</b>", QStringLiteral("<b>A&amp;B</b>"), true, 0},
        {"text, no in-place editing", ItemString, QStringLiteral("x"), [](PropertyItem& i) { i.setFlags(0); },
         "x", QStringLiteral("x"), false, 0},
        {"text, button only", ItemString, QStringLiteral("x"), [](PropertyItem& i) { i.setFlags(2); }, "x",
         QStringLiteral("x"), false, 1},
        {"text, typing and button", ItemString, QStringLiteral("x"), [](PropertyItem& i) { i.setFlags(3); },
         "x", QStringLiteral("x"), true, 1},
        {"text, button and two more", ItemString, QStringLiteral("x"),
         [](PropertyItem& i) {
             i.setFlags(2);
             i.Buttons().Add(QStringLiteral("RAZ"), QStringLiteral("Remise à zéro"));
             i.Buttons().Add(QStringLiteral("Saisie"));
         },
         "x", QStringLiteral("x"), false, 3},
        {"password", ItemString, QStringLiteral("s3cret"), [](PropertyItem& i) { i.setPassword(true); },
         bullets(6), QStringLiteral("s3cret"), true, 0},
        {"phone mask", ItemString, QStringLiteral("0612345678"),
         [](PropertyItem& i) {
             i.setMask(QStringLiteral("00-00-00-00-00"), QStringLiteral("__-__-__-__-__"));
         },
         "06-12-34-56-78", QStringLiteral("06-12-34-56-78"), true, 0},
        {"phone mask, empty", ItemString, QString(),
         [](PropertyItem& i) {
             i.setMask(QStringLiteral("00-00-00-00-00"), QStringLiteral("__-__-__-__-__"));
         },
         "__-__-__-__-__", QString(), true, 0},
        {"duration mask longer than the value", ItemString, QStringLiteral("03:25"),
         [](PropertyItem& i) { i.setMask(QStringLiteral("000:00"), QStringLiteral("___:__")); }, "03_:25",
         QStringLiteral("03 :25"), true, 0},
        {"time mask, value half there", ItemString, QStringLiteral("1"),
         [](PropertyItem& i) { i.setMask(QStringLiteral("00:00"), {}); }, "1_:__", QStringLiteral("1 :  "),
         true, 0},
        {"read-only text", ItemString, QStringLiteral("x"), [](PropertyItem& i) { i.setReadOnly(true); }, "x",
         QStringLiteral("x"), false, 0},
        {"number", ItemNumber, 42, none, "42", 42, true, 0},
        {"number from text", ItemNumber, QStringLiteral(" 17 "), none, "17", 17, true, 0},
        {"number in a range", ItemNumber, 12, [](PropertyItem& i) { i.setRange(0, 59); }, "12", 12, true, 0},
        {"yes", ItemBool, true, none, "Oui", true, false, 0},
        {"no from a flag of the system", ItemBool, 0, none, "Non", false, false, 0},
        {"yes from the system's -1", ItemBool, -1, none, "Oui", true, false, 0},
        {"colour", ItemColor, 0x0000FF, none, "255; 0; 0", 0x0000FF, false, 1},
        {"colour blue", ItemColor, 0xFF0000, none, "0; 0; 255", 0xFF0000, false, 1},
        {"date", ItemDate, QDate(2024, 3, 5), none, "05/03/2024", QDate(2024, 3, 5), true, 0},
        {"date from a time stamp", ItemDate, QDateTime(QDate(2023, 12, 31), QTime(23, 59)), none,
         "31/12/2023", QDate(2023, 12, 31), true, 0},
        {"empty date", ItemDate, QString(), none, "", QDate(), true, 0},
        {"no picture", ItemPicture, QString(), none, "", QString(), false, 1},
        {"choice", ItemEnum, 2,
         [](PropertyItem& i) {
             choices(i, {{"Un", 1}, {"Deux", 2}});
         },
         "Deux", 2, true, 0},
        {"choice matching no entry", ItemEnum, 9,
         [](PropertyItem& i) {
             choices(i, {{"Un", 1}, {"Deux", 2}});
         },
         "", 9, true, 0},
        {"choice without the drop-down", ItemEnum, 1,
         [](PropertyItem& i) {
             choices(i, {{"Un", 1}});
             i.setFlags(0);
         },
         "Un", 1, false, 0},
        {"text offered from choices", ItemString, QStringLiteral("Jazz"),
         [](PropertyItem& i) {
             choices(i, {{"Rock", 0}, {"Jazz", 0}});
             i.setFlags(4);
         },
         "Jazz", QStringLiteral("Jazz"), true, 0},
        {"group row", ItemGroup, QStringLiteral("ignored"), none, "", QString(), false, 0},
        {"stations", ItemOption, 5,
         [](PropertyItem& i) {
             choices(i, {{"Nord", 1}, {"Sud", 2}, {"Est", 4}});
         },
         "Nord, Est", 5, false, 0},
        {"every station from the system's -1", ItemOption, -1,
         [](PropertyItem& i) {
             choices(i, {{"Nord", 1}, {"Sud", 2}});
         },
         "Nord, Sud", 0xFFFF, false, 0},
    };
    return v;
}

TEST_F(SheetTest, EachKindShowsAndReadsBackWhatTheBuilderWrote)
{
    PropertyItem& cat = grid.AddCategory(QStringLiteral("Général"));
    cat.setExpanded(true);
    std::vector<PropertyItem*> items;
    for (const Case& c : cases()) {
        PropertyItem& i = cat.AddChildItem(c.kind, QString::fromUtf8(c.name), c.value);
        c.setUp(i);
        items.push_back(&i);
    }
    show();
    for (size_t n = 0; n < cases().size(); ++n) {
        const Case& c = cases()[n];
        PropertyItem& i = *items[n];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(i.Kind(), c.kind);
        EXPECT_EQ(shown(i), c.shows);
        EXPECT_EQ(i.DisplayText(), c.shows);
        EXPECT_EQ(i.Value(), c.reads);
        EXPECT_EQ(bool(grid.model()->flags(indexOf(i)) & Qt::ItemIsEditable), c.editable);
        EXPECT_EQ(i.ButtonsIfAny() ? i.ButtonsIfAny()->Count() : 0, c.buttons);
        EXPECT_EQ(grid.model()->data(indexOf(i, 0)).toString(), QString::fromUtf8(c.name));
    }
}

TEST_F(SheetTest, ButtonsAreNumberedFromOneWithTheirDotsFirst)
{
    PropertyItem& i = grid.AddCategory(QStringLiteral("C")).AddChildItem(ItemString, QStringLiteral("Liste"));
    InplaceButton& raz = i.Buttons().Add(QStringLiteral("RAZ"), QStringLiteral("Vider la liste"), true);
    EXPECT_EQ(raz.Id(), 1);
    i.setFlags(3);
    ASSERT_EQ(i.Buttons().Count(), 2);
    EXPECT_EQ(i.Buttons()[0].Caption(), "...");
    EXPECT_EQ(i.Buttons()[0].Id(), 1);
    EXPECT_EQ(raz.Id(), 2);
    EXPECT_TRUE(raz.ShowAlways());
    EXPECT_EQ(&raz.Item(), &i);
    EXPECT_EQ(i.Buttons().Find(2), &raz);
    i.Buttons().Clear();
    EXPECT_EQ(i.Buttons().Count(), 1) << "the dots belong to the flags";
    i.setFlags(1);
    EXPECT_EQ(i.Buttons().Count(), 0);
}

TEST_F(SheetTest, FindItemLooksAtCategoriesAndTakesTheFirstInSheetOrder)
{
    PropertyItem& a = grid.AddCategory(QStringLiteral("Validité"));
    PropertyItem& parent = a.AddChildItem(ItemGroup, QStringLiteral("Jours"));
    parent.setId(3310);
    PropertyItem& child = parent.AddChildItem(ItemBool, QStringLiteral("Lundi"));
    child.setId(3328);
    PropertyItem& b = grid.AddCategory(QStringLiteral("Stations"));
    b.setId(3328);
    PropertyItem& later = b.AddChildItem(ItemString, QStringLiteral("Autre"));
    later.setId(3328);
    PropertyItem& hidden = b.AddChildItem(ItemString, QStringLiteral("Code"));
    hidden.setId(3400);
    hidden.setHidden(true);

    EXPECT_EQ(grid.FindItem(3328), &child) << "an item of an earlier category comes before a later category";
    EXPECT_EQ(grid.FindItem(3310), &parent);
    EXPECT_EQ(grid.FindItem(3400), &hidden) << "hidden items are found too";
    EXPECT_EQ(grid.FindItem(1), nullptr);
    child.setId(1);
    EXPECT_EQ(grid.FindItem(3328), &b) << "a category before its own items";
    grid.RemoveAllCategories();
    EXPECT_EQ(grid.FindItem(3328), nullptr);
    EXPECT_EQ(grid.CategoryCount(), 0);
}

TEST_F(SheetTest, BadInputIsRefusedWithTheRunTimesErrors)
{
    PropertyItem& cat = grid.AddCategory(QStringLiteral("C"));
    for (int kind : {-1, 4, 5, 9, 11, 13, 99})
        EXPECT_EQ(vbErrorOf([&] { cat.AddChildItem(kind, QStringLiteral("?")); }), 380) << kind;
    EXPECT_EQ(cat.ChildCount(), 0) << "an unknown kind adds nothing";

    PropertyItem& i = cat.AddChildItem(ItemString, QStringLiteral("Texte"));
    for (int id : {32768, -32769, 70000})
        EXPECT_EQ(vbErrorOf([&] { i.setId(id); }), 380) << id;
    for (int id : {0, 32767, -32768, 26502}) {
        EXPECT_EQ(vbErrorOf([&] { i.setId(id); }), 0) << id;
        EXPECT_EQ(i.Id(), id);
    }
    for (int flags : {-1, 8, 16})
        EXPECT_EQ(vbErrorOf([&] { i.setFlags(flags); }), 380) << flags;

    for (int32_t colour : {-1, 0x1000000, 0x7FFFFFFF, int32_t(0x80000099u), int32_t(0xC0000000u)}) {
        EXPECT_EQ(vbErrorOf([&] { i.setValueBackColor(colour); }), 380) << std::hex << colour;
        EXPECT_EQ(vbErrorOf([&] { grid.setLineColor(colour); }), 380) << std::hex << colour;
        EXPECT_EQ(vbErrorOf([&] { cat.AddChildItem(ItemColor, QStringLiteral("Couleur"), colour); }), 380);
    }
    EXPECT_EQ(vbErrorOf([&] { i.setValueBackColor(0xFFFFFF); }), 0);
    EXPECT_EQ(vbErrorOf([&] { i.setValueBackColor(int32_t(0x8000000Fu)); }), 0) << "the system's button face";
    EXPECT_EQ(i.ValueBackColor(), int32_t(0x8000000Fu));

    PropertyItem& n = cat.AddChildItem(ItemNumber, QStringLiteral("Nombre"), 3);
    EXPECT_EQ(vbErrorOf([&] { n.setValue(QStringLiteral("trois")); }), 13);
    EXPECT_EQ(vbErrorOf([&] { n.setValue(5e10); }), 6);
    EXPECT_EQ(n.Value(), 3) << "a refused value changes nothing";
    PropertyItem& o = cat.AddChildItem(ItemOption, QStringLiteral("Stations"));
    EXPECT_EQ(vbErrorOf([&] { o.setValue(70000); }), 6) << "options are 16 bits";
    EXPECT_EQ(vbErrorOf([&] { n.setRange(10, 1); }), 380);
    EXPECT_EQ(vbErrorOf([&] { grid.setSplitterPos(0); }), 380);
    EXPECT_EQ(vbErrorOf([&] { grid.setSplitterPos(1.5); }), 380);
    EXPECT_EQ(vbErrorOf([&] { grid.Category(1); }), 9);
    EXPECT_EQ(vbErrorOf([&] { n.Choices().Caption(0); }), 9);
}

TEST_F(SheetTest, DuplicateChoiceCaptionsAreToldApartByTheirData)
{
    PropertyItem& e = grid.AddCategory(QStringLiteral("C")).AddChildItem(ItemEnum, QStringLiteral("Voix"), 7);
    choices(e, {{"Aucune", 0}, {"Voix 01", 7}, {"Voix 01", 8}});
    EXPECT_EQ(e.DisplayText(), "Voix 01");
    EXPECT_EQ(e.Choices().IndexOfData(8), 2);
    e.setValue(8);
    EXPECT_EQ(e.DisplayText(), "Voix 01");
    EXPECT_EQ(e.Value(), 8);
}

} // namespace
} // namespace vl::propertygrid
