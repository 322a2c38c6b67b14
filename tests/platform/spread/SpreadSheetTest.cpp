#include "platform/error/VbError.h"
#include "platform/spread/SpreadSheet.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace {

using namespace vl::spread;

int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vl::VbError& e) {
        return e.number();
    }
    return 0;
}

TEST(SpreadSheet, TextsAtDataAndHeaderAddresses)
{
    SpreadSheet s;
    s.setMaxCols(5);
    s.setMaxRows(10);
    s.setColHeaderRows(2);
    s.setRowHeaderCols(2);
    struct Case { int col, row; const char* text; };
    const Case cases[] = {
        {1, 1, "first cell"},         {5, 10, "last cell"},
        {3, 0, "caption"},            {3, SpreadHeader + 1, "second header row"},
        {0, 4, "row header"},         {SpreadHeader + 1, 4, "second row header"},
        {0, 0, "corner"},             {SpreadHeader + 1, SpreadHeader + 1, "inner corner"},
    };
    for (const Case& c : cases)
        s.setText(c.col, c.row, QString::fromUtf8(c.text));
    for (const Case& c : cases)
        EXPECT_EQ(s.text(c.col, c.row), QString::fromUtf8(c.text)) << c.col << "," << c.row;
    // Row 0 and column 0 are the first header row and column.
    EXPECT_EQ(s.text(3, SpreadHeader), QStringLiteral("caption"));
    EXPECT_EQ(s.text(SpreadHeader, 4), QStringLiteral("row header"));
    EXPECT_EQ(s.text(2, 2), QString());
}

TEST(SpreadSheet, AddressesOutsideTheSheetRaiseNineAndBadValuesRaise380)
{
    SpreadSheet s;
    s.setMaxCols(4);
    s.setMaxRows(3);
    struct Case { const char* what; std::function<void()> f; int number; };
    const Case cases[] = {
        {"column past the end", [&] { s.setText(5, 1, "x"); }, 9},
        {"row past the end", [&] { (void)s.text(1, 4); }, 9},
        {"negative column", [&] { s.setText(-2, 1, "x"); }, 9},
        {"second header row not set up", [&] { s.setText(1, SpreadHeader + 1, "x"); }, 9},
        {"-1 where one cell is needed", [&] { s.setText(-1, 1, "x"); }, 9},
        {"negative width", [&] { s.setColWidthTwips(1, -1); }, 380},
        {"negative column count", [&] { s.setMaxCols(-1); }, 380},
        {"negative row count", [&] { s.setMaxRows(-5); }, 380},
        {"negative header rows", [&] { s.setColHeaderRows(-1); }, 380},
        {"insert before a header", [&] { s.insertRows(0, 1); }, 9},
        {"sort on a missing column", [&] { s.sortRows(-1, -1, -1, -1, {9}, {SortOrder::Ascending}); }, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.f), c.number) << c.what;
    EXPECT_EQ(s.maxCols(), 4);
    EXPECT_EQ(s.maxRows(), 3);
}

TEST(SpreadSheet, RowCountZeroAndBackKeepsColumnsCaptionsAndWidths)
{
    SpreadSheet s;
    s.setMaxCols(3);
    s.setMaxRows(4);
    s.setText(2, 0, QStringLiteral("Titre"));
    s.setColWidthTwips(2, 50 * TwipsPerColUnit);
    s.setColHidden(3, true);
    s.setText(3, 2, QStringLiteral("hidden value"));
    EXPECT_EQ(s.text(3, 2), QStringLiteral("hidden value"));  // hidden keeps its cells
    s.setMaxRows(0);
    s.setMaxRows(4);
    EXPECT_EQ(s.maxCols(), 3);
    EXPECT_EQ(s.text(2, 0), QStringLiteral("Titre"));
    EXPECT_DOUBLE_EQ(s.colWidthTwips(2), 6000);
    EXPECT_TRUE(s.colHidden(3));
    EXPECT_EQ(s.text(3, 2), QString());  // rows were emptied
}

TEST(SpreadSheet, RepeatedTextsAreHeldOnceAndFreedWithTheirLastCell)
{
    SpreadSheet s;
    s.setMaxCols(3);
    s.setMaxRows(1000);
    for (int r = 1; r <= 1000; ++r) {
        s.setText(1, r, QString::number(r));
        s.setText(2, r, r % 2 ? QStringLiteral("Rock") : QStringLiteral("Pop"));
    }
    EXPECT_EQ(s.heldTexts(), 1002u);
    for (int r = 1; r <= 1000; r += 2)
        s.setText(2, r, QStringLiteral("Pop"));
    EXPECT_EQ(s.heldTexts(), 1001u);  // "Rock" went with its last cell
    s.clearRange(1, -1, 1, -1, true);
    EXPECT_EQ(s.heldTexts(), 1u);
    s.setMaxRows(0);
    EXPECT_EQ(s.heldTexts(), 0u);
}

TEST(SpreadSheet, TextsComeBackRightWhateverThePoolRemembers)
{
    SpreadSheet s;
    s.setMaxCols(2);
    s.setMaxRows(5000);
    s.setText(1, 0, QStringLiteral("Id"));
    // A freed text whose slot goes to another text, then the first text again.
    s.setText(1, 1, QStringLiteral("Rock"));
    s.setText(1, 1, QString());
    s.setText(2, 1, QStringLiteral("Jazz"));
    s.setText(1, 2, QStringLiteral("Rock"));
    EXPECT_EQ(s.text(1, 2), QStringLiteral("Rock"));
    EXPECT_EQ(s.text(2, 1), QStringLiteral("Jazz"));
    // A column of unique codes long enough to stop looking for repeats, with
    // repeats coming back afterwards.
    for (int r = 1; r <= 5000; ++r)
        s.setText(1, r, r > 4000 ? QStringLiteral("same") : QStringLiteral("M%1").arg(r));
    for (int r : {1, 2, 1024, 3999, 4000})
        EXPECT_EQ(s.text(1, r), QStringLiteral("M%1").arg(r));
    for (int r : {4001, 4500, 5000})
        EXPECT_EQ(s.text(1, r), QStringLiteral("same"));
    // Emptied for a refill: the captions stay, the rows start afresh.
    s.setMaxRows(0);
    EXPECT_EQ(s.heldTexts(), 1u);
    s.setMaxRows(3);
    s.setText(1, 3, QStringLiteral("Jazz"));
    s.setText(2, 3, QStringLiteral("Id"));
    EXPECT_EQ(s.text(1, 0), QStringLiteral("Id"));
    EXPECT_EQ(s.text(1, 3), QStringLiteral("Jazz"));
    EXPECT_EQ(s.text(2, 3), QStringLiteral("Id"));
    EXPECT_EQ(s.text(1, 1), QString());
}

// The newest setting covering a cell wins, whatever its range.
TEST(SpreadSheet, AttributeRangesWithMinusOne)
{
    struct Step { int col, row; Color color; };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::tuple<int, int, std::optional<Color>>> expect;
    };
    const Case cases[] = {
        {"sheet then column then cell",
         {{-1, -1, 1}, {2, -1, 2}, {2, 3, 3}},
         {{1, 1, 1}, {2, 1, 2}, {2, 3, 3}, {3, 3, 1}}},
        {"cell then column paints over the cell",
         {{2, 3, 3}, {2, -1, 2}},
         {{2, 3, 2}, {2, 1, 2}, {1, 1, std::nullopt}}},
        {"row then column: the crossing takes the newer",
         {{-1, 2, 5}, {3, -1, 6}},
         {{3, 2, 6}, {1, 2, 5}, {3, 1, 6}, {1, 1, std::nullopt}}},
        {"sheet after everything resets the data area",
         {{2, 3, 3}, {-1, 4, 4}, {-1, -1, 7}},
         {{2, 3, 7}, {1, 4, 7}}},
        {"headers are not data",
         {{-1, -1, 1}, {3, -1, 2}},
         {{3, SpreadHeader, std::nullopt}, {SpreadHeader, 2, std::nullopt}}},
        {"header row colour covers that row only",
         {{-1, 0, 9}},
         {{2, SpreadHeader, 9}, {2, 1, std::nullopt}}},
    };
    for (const Case& c : cases) {
        SpreadSheet s;
        s.setMaxCols(4);
        s.setMaxRows(5);
        for (const Step& st : c.steps)
            s.apply(&CellAttributes::backColor, st.col, st.row, st.col, st.row, st.color);
        for (auto& [col, row, want] : c.expect)
            EXPECT_EQ(s.backColorAt(col, row), want) << c.what << " at " << col << "," << row;
    }
}

TEST(SpreadSheet, BlocksAndAlternatingRows)
{
    SpreadSheet s;
    s.setMaxCols(4);
    s.setMaxRows(6);
    s.apply(&CellAttributes::backColor, -1, -1, -1, -1, Color(0x80CCFF));
    s.setOddEven(0x111111, 0x010101, 0x222222, 0x020202);
    // A block painted afterwards shows over the alternating colours.
    s.apply(&CellAttributes::backColor, 2, 2, 3, 3, Color(0x0000FF));
    EXPECT_EQ(s.backColorAt(1, 1), Color(0x111111));
    EXPECT_EQ(s.backColorAt(1, 2), Color(0x222222));
    EXPECT_EQ(s.foreColorAt(4, 5), Color(0x010101));
    EXPECT_EQ(s.backColorAt(2, 2), Color(0x0000FF));
    EXPECT_EQ(s.backColorAt(3, 3), Color(0x0000FF));
    EXPECT_EQ(s.backColorAt(4, 3), Color(0x111111));
    // The whole sheet given one colour afterwards: no alternation shows any more.
    s.apply(&CellAttributes::backColor, -1, -1, -1, -1, Color(0x123456));
    EXPECT_EQ(s.backColorAt(1, 2), Color(0x123456));
    EXPECT_EQ(s.backColorAt(2, 2), Color(0x123456));
}

TEST(SpreadSheet, MergingOfEqualNeighbours)
{
    SpreadSheet s;
    s.setMaxCols(3);
    s.setMaxRows(6);
    const char* col1[] = {"A", "A", "A", "B", "B", ""};
    const char* col2[] = {"x", "x", "x", "x", "", ""};
    for (int r = 1; r <= 6; ++r) {
        s.setText(1, r, QString::fromUtf8(col1[r - 1]));
        s.setText(2, r, QString::fromUtf8(col2[r - 1]));
    }
    EXPECT_FALSE(s.joinsAbove(1, 2));  // no merge asked yet
    s.setColMerge(1, MergeMode::Always);
    s.setColMerge(2, MergeMode::Restricted);
    struct Case { int col, row; bool joins; };
    const Case cases[] = {
        {1, 2, true}, {1, 3, true}, {1, 4, false}, {1, 5, true},
        {1, 6, false},  // empty cells stay apart
        {2, 2, true}, {2, 3, true},
        {2, 4, false},  // restricted: the column on its left breaks there
        {2, 6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.joinsAbove(c.col, c.row), c.joins) << c.col << "," << c.row;

    // Along the header row, as the look asks of every list grid.
    s.setText(1, 0, QStringLiteral("Titre"));
    s.setText(2, 0, QStringLiteral("Titre"));
    s.setText(3, 0, QStringLiteral("Jeu"));
    s.setRowMerge(0, MergeMode::Always);
    EXPECT_TRUE(s.joinsLeft(2, SpreadHeader));
    EXPECT_FALSE(s.joinsLeft(3, SpreadHeader));
    EXPECT_FALSE(s.joinsLeft(2, 1));  // data rows do not merge unless asked
}

TEST(SpreadSheet, InsertAndDeleteRowsMoveTextsAndSettingsButKeepTheCount)
{
    SpreadSheet s;
    s.setMaxCols(2);
    s.setMaxRows(4);
    for (int r = 1; r <= 4; ++r)
        s.setText(1, r, QString::number(r));
    s.apply(&CellAttributes::backColor, 2, 3, 2, 3, Color(0xFF));
    s.setRowHeightTwips(3, 600);
    s.insertRows(2, 1);
    EXPECT_EQ(s.maxRows(), 4);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("1"));
    EXPECT_EQ(s.text(1, 2), QString());
    EXPECT_EQ(s.text(1, 3), QStringLiteral("2"));
    EXPECT_EQ(s.text(1, 4), QStringLiteral("3"));  // "4" fell off the end
    EXPECT_EQ(s.backColorAt(2, 4), Color(0xFF));
    EXPECT_DOUBLE_EQ(s.rowHeightTwips(4), 600);
    s.deleteRows(1, 2);
    EXPECT_EQ(s.maxRows(), 4);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("2"));
    EXPECT_EQ(s.text(1, 2), QStringLiteral("3"));
    EXPECT_EQ(s.text(1, 3), QString());
    EXPECT_EQ(s.backColorAt(2, 2), Color(0xFF));
    EXPECT_DOUBLE_EQ(s.rowHeightTwips(2), 600);
    EXPECT_EQ(s.heldTexts(), 2u);
}

TEST(SpreadSheet, SortRowsOnKeyColumns)
{
    struct Case {
        const char* what;
        std::vector<int> keys;
        std::vector<SortOrder> orders;
        std::vector<QString> expectCol2;
    };
    // Column 1 category, column 2 id, column 3 a number with mixed widths.
    const QString rows[][3] = {
        {"rock", "a", "10"}, {"Pop", "b", "9"}, {"", "c", "100"}, {"pop", "d", "9"}, {"Rock", "e", ""},
    };
    const Case cases[] = {
        {"text without case, stable, empty last", {1}, {SortOrder::Ascending}, {"b", "d", "a", "e", "c"}},
        {"descending keeps empty last", {1}, {SortOrder::Descending}, {"a", "e", "b", "d", "c"}},
        {"numbers as numbers", {3}, {SortOrder::Ascending}, {"b", "d", "a", "c", "e"}},
        {"two keys", {3, 2}, {SortOrder::Descending, SortOrder::Descending}, {"c", "a", "d", "b", "e"}},
    };
    for (const Case& c : cases) {
        SpreadSheet s;
        s.setMaxCols(3);
        s.setMaxRows(5);
        for (int r = 1; r <= 5; ++r)
            for (int k = 1; k <= 3; ++k)
                s.setText(k, r, rows[r - 1][k - 1]);
        // A colour given to the row of "c" follows it.
        s.apply(&CellAttributes::backColor, 2, 3, 2, 3, Color(0xABCDEF));
        s.sortRows(-1, -1, -1, -1, c.keys, c.orders);
        std::vector<QString> got;
        for (int r = 1; r <= 5; ++r)
            got.push_back(s.text(2, r));
        EXPECT_EQ(got, c.expectCol2) << c.what;
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(s.backColorAt(2, r) == Color(0xABCDEF), s.text(2, r) == u"c") << c.what;
    }
}

TEST(SpreadSheet, ClearingTheWholeSheetKeepsHeadersAndAlternatingRows)
{
    SpreadSheet s;
    s.setMaxCols(3);
    s.setMaxRows(4);
    s.setText(1, 0, QStringLiteral("Id"));
    s.setText(1, 1, QStringLiteral("M1"));
    s.apply(&CellAttributes::fontBold, 1, 0, 1, 0, true);
    s.apply(&CellAttributes::backColor, -1, -1, -1, -1, Color(0x111111));
    s.apply(&CellAttributes::backColor, 2, 2, 2, 2, Color(0x222222));
    s.setOddEven(0xAAAAAA, 0, 0xBBBBBB, 0);
    s.clearRange(-1, -1, -1, -1, false);
    EXPECT_EQ(s.text(1, 1), QString());
    EXPECT_EQ(s.text(1, 0), QStringLiteral("Id"));
    EXPECT_TRUE(s.attrAt(&CellAttributes::fontBold, 1, SpreadHeader, false));
    EXPECT_EQ(s.backColorAt(2, 2), Color(0xBBBBBB));
    EXPECT_EQ(s.backColorAt(1, 1), Color(0xAAAAAA));
}

TEST(SpreadSheet, ColumnsInsertedAndDeletedCarryTheirHeadersAndSettings)
{
    SpreadSheet s;
    s.setMaxCols(4);
    s.setMaxRows(2);
    for (int c = 1; c <= 4; ++c) {
        s.setText(c, 0, QStringLiteral("H%1").arg(c));
        s.setText(c, 1, QStringLiteral("v%1").arg(c));
    }
    s.apply(&CellAttributes::hAlign, 3, -1, 3, -1, HAlign::Right);
    s.insertCols(2, 1);
    EXPECT_EQ(s.maxCols(), 4);
    EXPECT_EQ(s.text(2, 0), QString());
    EXPECT_EQ(s.text(3, 0), QStringLiteral("H2"));
    EXPECT_EQ(s.text(4, 1), QStringLiteral("v3"));
    EXPECT_EQ(s.attrAt(&CellAttributes::hAlign, 4, 2, HAlign::Left), HAlign::Right);
    s.deleteCols(1, 2);
    EXPECT_EQ(s.text(1, 0), QStringLiteral("H2"));
    EXPECT_EQ(s.text(2, 1), QStringLiteral("v3"));
    EXPECT_EQ(s.attrAt(&CellAttributes::hAlign, 2, 1, HAlign::Left), HAlign::Right);
    EXPECT_EQ(s.text(3, 0), QString());
}

// The song list at full size: 100 000 rows of 40 columns, with unique codes and
// titles and the repeated values of a music library, held in far less than the
// gigabyte that one object per cell would take.
TEST(SpreadSheet, HoldsAHundredThousandRowsCompactly)
{
    const auto heap = [] {
        const struct mallinfo2 mi = mallinfo2();
        return double(mi.uordblks + mi.hblkhd);
    };
    const double before = heap();
    {
        SpreadSheet s;
        s.setMaxCols(40);
        s.setMaxRows(100000);
        for (int r = 1; r <= 100000; ++r)
            for (int c = 1; c <= 40; ++c) {
                switch (c % 5) {
                case 0: s.setText(c, r, QStringLiteral("M%1-%2").arg(r).arg(c)); break;
                case 1: s.setText(c, r, QStringLiteral("Catégorie %1").arg(r % 40)); break;
                case 2: s.setText(c, r, QString::number(r % 2)); break;
                case 3: s.setText(c, r, QStringLiteral("Artiste %1").arg(r % 3000)); break;
                default: s.setText(c, r, QStringLiteral("2024-%1").arg(r % 365)); break;
                }
            }
        const double used = heap() - before;
        EXPECT_LT(used, 300.0 * 1024 * 1024) << used / 1048576 << " MiB";
        EXPECT_EQ(s.text(40, 100000), QStringLiteral("M100000-40"));
        EXPECT_EQ(s.text(6, 77777), QStringLiteral("Catégorie 17"));
        EXPECT_EQ(s.text(3, 99999), QStringLiteral("Artiste 999"));
        s.setMaxRows(0);
        EXPECT_EQ(s.heldTexts(), 0u);
    }
    EXPECT_LT(heap() - before, 8.0 * 1024 * 1024);  // nothing kept once emptied
}

}  // namespace
