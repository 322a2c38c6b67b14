#include "platform/error/VbError.h"
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadDelegate.h"
#include "platform/spread/SpreadHeaderView.h"
#include "platform/spread/SpreadTableModel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QValidator>
#include <QKeyEvent>
#include <QMimeData>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTabBar>
#include <QMouseEvent>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using namespace vl::spread;

// What a signal of the grid delivered, one list of arguments per emission.
struct Recorder {
    std::vector<QList<QVariant>> calls;
    int count() const { return int(calls.size()); }
    const QList<QVariant>& at(int i) const { return calls.at(std::size_t(i)); }
    const QList<QVariant>& last() const { return calls.back(); }
};

template <class... Args>
void record(Spread& g, void (Spread::*signal)(Args...), Recorder& r)
{
    QObject::connect(&g, signal, &g,
                     [&r](Args... a) { r.calls.push_back(QList<QVariant>{QVariant(a)...}); });
}

void showNow(QWidget& w)
{
    w.show();
    QApplication::processEvents();
}

void clickAt(QWidget* w, QPoint p)
{
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, {}, {});
    QApplication::sendEvent(w, &release);
}

int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vl::VbError& e) {
        return e.number();
    }
    return 0;
}

QVariant cell(const Spread& g, int col, int row, int role)
{
    return g.model()->data(g.model()->index(row - 1, col - 1), role);
}

// A small grid as the list layouts build one: captions, kinds, widths.
struct Grid {
    Spread g;
    Grid(int cols = 5, int rows = 20)
    {
        g.Move(0, 0, 9000, 6000);
        g.setMaxCols(cols);
        g.setMaxRows(rows);
    }
};

TEST(Spread, TwipsGeometryReadsBackAsWrittenAndMapsToPixels)
{
    Spread g;
    g.Move(150, 300, 9000, 4500);
    EXPECT_EQ(g.Left(), 150);
    EXPECT_EQ(g.Top(), 300);
    EXPECT_EQ(g.Width(), 9000);
    EXPECT_EQ(g.Height(), 4500);
    EXPECT_EQ(g.geometry(), QRect(10, 20, 600, 300));
    g.setWidth(10000);
    EXPECT_EQ(g.width(), 667);
    EXPECT_EQ(g.Width(), 10000);
    // Resized by someone else: the twips follow.
    g.resize(400, 300);
    EXPECT_EQ(g.Width(), 6000);
}

TEST(Spread, CurrentCellTextAndAddressedSheets)
{
    Grid t;
    Spread& g = t.g;
    g.setSheetCount(3);
    for (int s = 1; s <= 3; ++s) {
        g.setSheet(s);
        g.setMaxCols(4);
        g.setSheetName(QStringLiteral("Sheet %1").arg(s));
        g.setCol(2);
        g.setRow(1);
        g.setText(QStringLiteral("s%1").arg(s));
    }
    EXPECT_EQ(g.SheetCount(), 3);
    for (int s = 1; s <= 3; ++s) {
        g.setSheet(s);
        EXPECT_EQ(g.GetText(2, 1), QStringLiteral("s%1").arg(s));
        EXPECT_EQ(g.SheetName(), QStringLiteral("Sheet %1").arg(s));
    }
    // The view follows the shown sheet, not the addressed one.
    EXPECT_EQ(g.ActiveSheet(), 1);
    EXPECT_EQ(cell(g, 2, 1, Qt::DisplayRole).toString(), QStringLiteral("s1"));
    g.setActiveSheet(3);
    EXPECT_EQ(g.model()->columnCount(), 4);
    EXPECT_EQ(cell(g, 2, 1, Qt::DisplayRole).toString(), QStringLiteral("s3"));
    // Fewer sheets: the shown one comes back inside the count.
    g.setSheetCount(2);
    EXPECT_EQ(g.ActiveSheet(), 2);
    EXPECT_EQ(g.Sheet(), 2);
}

// The last row holding a text, whatever its column; an emptied cell no longer counts.
TEST(Spread, DataRowCntIsTheLastRowWithAText)
{
    Grid t;
    Spread& g = t.g;
    g.setMaxCols(5);
    g.setMaxRows(50);
    EXPECT_EQ(g.DataRowCnt(), 0);
    g.SetText(2, 7, QStringLiteral("a"));
    g.SetText(5, 12, QStringLiteral("b"));
    g.SetText(1, 3, QStringLiteral("c"));
    EXPECT_EQ(g.DataRowCnt(), 12);
    g.SetText(5, 12, QString());
    EXPECT_EQ(g.DataRowCnt(), 7);
    // Headers are not data.
    g.SetText(3, 0, QStringLiteral("Titre"));
    g.ClearRange(-1, -1, -1, -1, true);
    EXPECT_EQ(g.DataRowCnt(), 0);
}

TEST(Spread, WidthsHeightsAndTheirUnits)
{
    Grid t;
    Spread& g = t.g;
    struct Case { double width; int twips; };
    const Case cases[] = {{0, 0}, {1, 120}, {9, 1080}, {28.625, 3435}, {2.5, 300}};
    for (const Case& c : cases) {
        EXPECT_EQ(g.ColWidthToTwips(c.width), c.twips) << c.width;
        EXPECT_DOUBLE_EQ(g.TwipsToColWidth(c.twips), c.twips / 120.0);
    }
    g.setColWidth(2, 35);
    EXPECT_DOUBLE_EQ(g.ColWidth(2), 35);
    EXPECT_EQ(g.view()->horizontalHeader()->sectionSize(1), 280);  // 4200 twips
    g.setColWidth(0, 4);  // the row-header column
    EXPECT_DOUBLE_EQ(g.ColWidth(0), 4);
    EXPECT_EQ(g.ColWidthToTwips(g.ColWidth(0)), 480);
    g.setUnitType(UnitType::Twips);
    EXPECT_DOUBLE_EQ(g.ColWidth(2), 4200);
    g.setColWidth(3, 960);
    g.setUnitType(UnitType::Normal);
    EXPECT_DOUBLE_EQ(g.ColWidth(3), 8);
    g.setRowHeight(4, 30);
    EXPECT_DOUBLE_EQ(g.RowHeight(4), 30);
    EXPECT_EQ(g.RowHeightToTwips(30), 600);
    EXPECT_EQ(g.view()->verticalHeader()->sectionSize(3), 40);
}

TEST(Spread, BadInputRaisesTheNumbersCodeExpects)
{
    Grid t(5, 20);
    Spread& g = t.g;
    struct Case { const char* what; std::function<void()> f; int number; };
    const Case cases[] = {
        {"sheet 0", [&] { g.setSheet(0); }, 9},
        {"sheet past the count", [&] { g.setSheet(2); }, 9},
        {"shown sheet past the count", [&] { g.setActiveSheet(4); }, 9},
        {"sheet count 0", [&] { g.setSheetCount(0); }, 380},
        {"column past MaxCols", [&] { g.setCol(6); }, 9},
        {"row past MaxRows", [&] { g.setRow(21); }, 9},
        {"text of a missing cell", [&] { g.SetText(1, 99, QStringLiteral("x")); }, 9},
        {"width of a missing column", [&] { (void)g.ColWidth(8); }, 9},
        {"negative width", [&] { g.setColWidth(1, -3); }, 380},
        {"negative height", [&] { g.setRowHeight(1, -1); }, 380},
        {"negative twips", [&] { (void)g.TwipsToColWidth(-5); }, 380},
        {"negative control width", [&] { g.setWidth(-1); }, 380},
        {"unknown cell kind", [&] { g.setCellType(42); }, 380},
        {"unknown alignment", [&] { g.setTypeHAlign(3); }, 380},
        {"unknown operation mode", [&] { g.setOperationMode(6); }, 380},
        {"unknown merge", [&] { g.setColMerge(MergeMode(3)); }, 380},
        {"active cell in a header", [&] { g.SetActiveCell(0, 1); }, 9},
        {"top row past the end", [&] { g.setTopRow(21); }, 9},
        {"negative decimals", [&] { g.setTypeNumberDecPlaces(-1); }, 380},
        {"negative row count", [&] { g.setMaxRows(-1); }, 380},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.f), c.number) << c.what;
    // Nothing was half-done by a refused call.
    EXPECT_EQ(g.Sheet(), 1);
    EXPECT_EQ(g.SheetCount(), 1);
    EXPECT_EQ(g.MaxRows(), 20);
    EXPECT_EQ(g.Col(), 1);
}

TEST(Spread, SettingsOnRangesWithMinusOneAndBlocks)
{
    Grid t(4, 6);
    Spread& g = t.g;
    g.setCol(-1);
    g.setRow(-1);
    g.setCellType(CellType::StaticText);
    g.setBackColor(0x80CCFF);
    g.setCol(3);  // column 3, all rows
    g.setTypeHAlign(HAlign::Right);
    g.setRow(2);  // one cell
    g.setBackColor(0x0000FF);
    g.setCol(-1);  // row 5
    g.setRow(5);
    g.setFontBold(true);
    g.setBlockMode(true);
    g.setCol(1);
    g.setRow(1);
    g.setCol2(2);
    g.setRow2(2);
    g.setForeColor(0x00FF00);
    g.setBlockMode(false);

    struct Case { int col, row; Color back, fore; HAlign align; bool bold; };
    const Case cases[] = {
        {1, 1, 0x80CCFF, 0x00FF00, HAlign::Left, false},
        {2, 2, 0x80CCFF, 0x00FF00, HAlign::Left, false},
        {3, 2, 0x0000FF, 0x80000008, HAlign::Right, false},
        {3, 6, 0x80CCFF, 0x80000008, HAlign::Right, false},
        {4, 5, 0x80CCFF, 0x80000008, HAlign::Left, true},
    };
    for (const Case& c : cases) {
        g.setCol(c.col);
        g.setRow(c.row);
        EXPECT_EQ(g.BackColor(), c.back) << c.col << "," << c.row;
        EXPECT_EQ(g.ForeColor(), c.fore) << c.col << "," << c.row;
        EXPECT_EQ(g.TypeHAlign(), c.align) << c.col << "," << c.row;
        EXPECT_EQ(g.FontBold(), c.bold) << c.col << "," << c.row;
        EXPECT_EQ(g.CellType(), CellType::StaticText);
        // The view draws what the facade reads back.
        EXPECT_EQ(cell(g, c.col, c.row, Qt::BackgroundRole).value<QColor>(), Spread::toQColor(c.back));
        const auto a = Qt::Alignment(cell(g, c.col, c.row, Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(bool(a & Qt::AlignRight), c.align == HAlign::Right);
    }
    EXPECT_TRUE(cell(g, 4, 5, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(Spread::toQColor(0x80CCFF), QColor(0xFF, 0xCC, 0x80));  // red in the low byte
    EXPECT_EQ(Spread::toQColor(0x8000000B), QColor(244, 247, 252));   // inactive border
}

TEST(Spread, ModelAnswersTheViewForEachCellKind)
{
    Grid t(6, 4);
    Spread& g = t.g;
    g.setRow(-1);
    g.setCol(1);
    g.setCellType(CellType::CheckBox);
    g.setTypeCheckCenter(true);
    g.setCol(2);
    g.setCellType(CellType::Number);
    g.setTypeNumberDecPlaces(0);
    g.setTypeNumberShowSep(false);
    g.setCol(3);
    g.setCellType(CellType::Number);
    g.setTypeNumberDecPlaces(2);
    g.setCol(4);
    g.setCellType(CellType::StaticText);
    g.setTypeHAlign(HAlign::Center);
    g.setCol(5);
    g.setCellType(CellType::ComboBox);
    g.setTypeComboBoxList(QStringLiteral("Lundi\tMardi\tMercredi"));
    g.SetText(1, 1, QStringLiteral("1"));
    g.SetText(1, 2, QStringLiteral("0"));
    g.SetText(2, 1, QStringLiteral("12345"));
    g.SetText(3, 1, QStringLiteral("2.5"));
    g.SetText(4, 1, QStringLiteral("fixed"));
    g.SetText(6, 1, QStringLiteral("plain"));

    EXPECT_EQ(cell(g, 1, 1, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(cell(g, 1, 2, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(cell(g, 1, 1, Qt::DisplayRole).isValid());  // the box, not "1"
    EXPECT_TRUE(cell(g, 1, 1, SpreadTableModel::CheckCenterRole).toBool());
    EXPECT_EQ(cell(g, 2, 1, Qt::DisplayRole).toString(), QStringLiteral("12345"));
    EXPECT_EQ(cell(g, 3, 1, Qt::DisplayRole).toString(), QLocale::system().toString(2.5, 'f', 2));
    EXPECT_EQ(cell(g, 3, 1, Qt::EditRole).toString(), QStringLiteral("2.5"));
    EXPECT_TRUE(Qt::Alignment(cell(g, 2, 1, Qt::TextAlignmentRole).toInt()) & Qt::AlignRight);
    EXPECT_TRUE(Qt::Alignment(cell(g, 4, 1, Qt::TextAlignmentRole).toInt()) & Qt::AlignHCenter);
    EXPECT_FALSE(cell(g, 6, 1, Qt::CheckStateRole).isValid());
    EXPECT_EQ(cell(g, 5, 1, SpreadTableModel::ComboListRole).toString().split(u'\t').size(), 3);
    g.setCol(5);
    g.setRow(2);
    EXPECT_EQ(g.TypeComboBoxCurSel(), -1);
    g.setTypeComboBoxCurSel(1);
    EXPECT_EQ(g.GetText(5, 2), QStringLiteral("Mardi"));
    EXPECT_EQ(g.TypeComboBoxCurSel(), 1);
    EXPECT_EQ(errorOf([&] { g.setTypeComboBoxCurSel(3); }), 380);
    g.setTypeComboBoxMaxDrop(9);
    EXPECT_EQ(cell(g, 5, 2, SpreadTableModel::ComboMaxDropRole).toInt(), 9);
    EXPECT_EQ(cell(g, 5, 1, SpreadTableModel::ComboMaxDropRole).toInt(), 8);

    const auto flags = [&](int c, int r) { return g.model()->flags(g.model()->index(r - 1, c - 1)); };
    EXPECT_TRUE(flags(1, 1) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(flags(4, 1) & Qt::ItemIsEditable);  // static text
    EXPECT_TRUE(flags(6, 1) & Qt::ItemIsEditable);
    g.setCol(6);
    g.setRow(1);
    g.setLock(true);
    EXPECT_FALSE(flags(6, 1) & Qt::ItemIsEditable);  // locked and protected
    g.setProtect(false);
    EXPECT_TRUE(flags(6, 1) & Qt::ItemIsEditable);
    g.setOperationMode(OperationMode::ReadOnly);
    EXPECT_FALSE(flags(6, 2) & Qt::ItemIsEditable);
    EXPECT_FALSE(flags(1, 1) & Qt::ItemIsUserCheckable);

    // Locked cells take the lock colours while the sheet is protected.
    g.setLockBackColor(0xC0C0C0);
    g.setLockForeColor(0x808080);
    EXPECT_FALSE(cell(g, 6, 1, Qt::BackgroundRole).isValid());  // not protected
    g.setProtect(true);
    EXPECT_EQ(cell(g, 6, 1, Qt::BackgroundRole).value<QColor>(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(cell(g, 6, 1, Qt::ForegroundRole).value<QColor>(), QColor(0x80, 0x80, 0x80));
    EXPECT_FALSE(cell(g, 6, 2, Qt::BackgroundRole).isValid());
    g.setProtect(false);
    EXPECT_FALSE(cell(g, 6, 1, Qt::BackgroundRole).isValid());
    g.setTypeTextWordWrap(true);
    EXPECT_TRUE(cell(g, 6, 1, SpreadTableModel::WordWrapRole).toBool());
    EXPECT_FALSE(cell(g, 6, 2, SpreadTableModel::WordWrapRole).toBool());
}

TEST(Spread, UserEditsRaiseChangeAndButtonClickedButCodeDoesNot)
{
    Grid t(3, 3);
    Spread& g = t.g;
    g.setCol(1);
    g.setRow(-1);
    g.setCellType(CellType::CheckBox);
    Recorder change, button;
    record(g, &Spread::Change, change);
    record(g, &Spread::ButtonClicked, button);
    g.SetText(2, 2, QStringLiteral("by code"));
    g.SetText(1, 2, QStringLiteral("1"));
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(button.count(), 0);

    QAbstractItemModel* m = g.model();
    EXPECT_TRUE(m->setData(m->index(1, 1), QStringLiteral("typed")));
    ASSERT_EQ(change.count(), 1);
    EXPECT_EQ(change.at(0).at(0).toInt(), 2);
    EXPECT_EQ(change.at(0).at(1).toInt(), 2);
    EXPECT_EQ(g.GetText(2, 2), QStringLiteral("typed"));

    EXPECT_TRUE(m->setData(m->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    ASSERT_EQ(button.count(), 1);
    EXPECT_EQ(button.at(0).at(2).toInt(), 0);
    EXPECT_EQ(g.GetText(1, 2), QStringLiteral("0"));
    // A click on a check box in the view toggles it through the delegate.
    showNow(g);
    const QRect r = g.view()->visualRect(m->index(2, 0));
    clickAt(g.view()->viewport(), r.center());
    EXPECT_EQ(g.GetText(1, 3), QStringLiteral("1"));
    EXPECT_EQ(button.count(), 2);
}

TEST(Spread, HiddenColumnsAndRowsKeepTheirCellsAndLeaveTheView)
{
    Grid t(21, 10);
    Spread& g = t.g;
    g.setRow(-1);
    for (int c : {4, 9, 13}) {
        g.setCol(c);
        g.setColHidden(true);
    }
    g.setCol(-1);
    g.setRow(3);
    g.setRowHidden(true);
    g.SetText(9, 2, QStringLiteral("Morceau 42"));
    g.SetText(13, 3, QStringLiteral("A Traiter"));
    EXPECT_EQ(g.GetText(9, 2), QStringLiteral("Morceau 42"));
    EXPECT_EQ(g.GetText(13, 3), QStringLiteral("A Traiter"));
    for (int c = 1; c <= 21; ++c)
        EXPECT_EQ(g.view()->isColumnHidden(c - 1), c == 4 || c == 9 || c == 13) << c;
    EXPECT_TRUE(g.view()->isRowHidden(2));
    EXPECT_FALSE(g.view()->isRowHidden(1));
    g.setRow(3);
    g.setRowHidden(false);
    EXPECT_FALSE(g.view()->isRowHidden(2));
    g.setRow(-1);
    g.setCol(9);
    EXPECT_TRUE(g.ColHidden());
}

TEST(Spread, RedrawOffHoldsTheViewUntilSwitchedBackOn)
{
    Grid t(5, 10);
    Spread& g = t.g;
    g.setReDraw(false);
    g.setMaxRows(1000);
    g.setMaxCols(8);
    g.setRow(-1);
    g.setCol(2);
    g.setColHidden(true);
    g.SetText(1, 1000, QStringLiteral("last"));
    EXPECT_EQ(g.model()->rowCount(), 10);  // nothing re-laid out yet
    EXPECT_EQ(g.model()->columnCount(), 5);
    EXPECT_FALSE(g.view()->isColumnHidden(1));
    EXPECT_FALSE(g.view()->updatesEnabled());
    g.setReDraw(true);
    EXPECT_EQ(g.model()->rowCount(), 1000);
    EXPECT_EQ(g.model()->columnCount(), 8);
    EXPECT_TRUE(g.view()->isColumnHidden(1));
    EXPECT_EQ(cell(g, 1, 1000, Qt::DisplayRole).toString(), QStringLiteral("last"));
    // Growing with repainting on is an insertion, not a reset.
    int resets = 0, inserted = 0;
    QObject::connect(g.model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(g.model(), &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    g.setMaxRows(1001);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(inserted, 1);
}

TEST(Spread, MergedCellsBecomeSpansOfTheView)
{
    Grid t(7, 24);
    Spread& g = t.g;
    const char* monday[] = {"1", "1", "1", "2", "2", "", "", "3"};
    for (int h = 0; h < 8; ++h)
        g.SetText(1, h + 1, QString::fromUtf8(monday[h]));
    g.setCol(1);
    g.setRow(-1);
    g.setColMerge(MergeMode::Always);
    EXPECT_EQ(g.ColMerge(), MergeMode::Always);
    g.Refresh();
    QTableView* v = g.view();
    EXPECT_EQ(v->rowSpan(0, 0), 3);
    EXPECT_EQ(v->rowSpan(3, 0), 2);
    EXPECT_EQ(v->rowSpan(5, 0), 1);  // empty hours stay apart
    EXPECT_EQ(v->rowSpan(7, 0), 1);
    EXPECT_TRUE(g.IsMergedAbove(1, 2));
    EXPECT_FALSE(g.IsMergedAbove(1, 4));
    // A change of text is followed once the burst of changes is over.
    g.SetText(1, 4, QStringLiteral("1"));
    QApplication::processEvents();
    EXPECT_EQ(v->rowSpan(0, 0), 4);
}

// Rows merged along their cells, by the thousand, as a search fills a list: the rows around
// those on view hold their spans, and rows further down get theirs when the view comes to
// them. A sheet told how many rows it will hold takes them row by row all the same.
TEST(Spread, MergedRowsGetTheirSpansAroundTheView)
{
    Grid t(3, 0);
    Spread& g = t.g;
    g.setReDraw(false);
    g.setRowsHint(3000);
    for (int r = 1; r <= 3000; ++r) {
        g.setMaxRows(r);
        g.setRow(r);
        g.setRowMerge(MergeMode::Always);
        g.SetText(1, r, QStringLiteral("Titre %1").arg(r));
        g.SetText(2, r, QStringLiteral("Titre %1").arg(r));
        g.SetText(3, r, QStringLiteral("v"));
    }
    g.setRowsHint(0);
    g.setReDraw(true);
    g.show();
    QApplication::processEvents();
    QTableView* v = g.view();
    EXPECT_EQ(g.MaxRows(), 3000);
    EXPECT_EQ(g.GetText(2, 2999), QStringLiteral("Titre 2999"));
    EXPECT_EQ(v->columnSpan(0, 0), 2);
    EXPECT_EQ(v->columnSpan(0, 2), 1);
    EXPECT_EQ(v->columnSpan(2999, 0), 1) << "far below the view: no span yet";
    g.setTopRow(2990);
    QApplication::processEvents();
    EXPECT_EQ(v->columnSpan(2999, 0), 2);
    EXPECT_TRUE(g.IsMergedLeft(2, 3000));
}

TEST(Spread, SelectionOfRowsAndTheActiveCell)
{
    Grid t(3, 50);
    Spread& g = t.g;
    g.setOperationMode(OperationMode::MultiSelect);
    EXPECT_EQ(g.view()->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(g.view()->selectionMode(), QAbstractItemView::MultiSelection);
    for (int r : {3, 4, 10}) {
        g.setRow(r);
        g.setSelModeSelected(true);
    }
    EXPECT_EQ(g.SelModeSelCount(), 3);
    EXPECT_TRUE(g.view()->selectionModel()->isRowSelected(3, {}));
    EXPECT_FALSE(g.view()->selectionModel()->isRowSelected(4, {}));
    g.setRow(4);
    EXPECT_TRUE(g.SelModeSelected());
    g.setRow(5);
    EXPECT_FALSE(g.SelModeSelected());
    // Rows inserted above move the selection with them.
    g.InsertRows(1, 2);
    g.setRow(12);
    EXPECT_TRUE(g.SelModeSelected());
    EXPECT_TRUE(g.view()->selectionModel()->isRowSelected(11, {}));
    // The user selecting in the view is what the facade reads.
    g.view()->selectionModel()->select(g.model()->index(20, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    g.setRow(21);
    EXPECT_TRUE(g.SelModeSelected());
    g.ClearSelection();
    EXPECT_EQ(g.SelModeSelCount(), 0);

    Recorder leave;
    record(g, &Spread::LeaveCell, leave);
    g.SetActiveCell(2, 7);
    EXPECT_EQ(g.ActiveCol(), 2);
    EXPECT_EQ(g.ActiveRow(), 7);
    EXPECT_EQ(g.view()->currentIndex(), g.model()->index(6, 1));
    EXPECT_EQ(leave.count(), 0);  // code moving the active cell is not the user leaving it
    g.view()->setCurrentIndex(g.model()->index(8, 2));
    ASSERT_EQ(leave.count(), 1);
    EXPECT_EQ(leave.at(0), (QList<QVariant>{2, 7, 3, 9}));
}

TEST(Spread, ScrollingTopRowLeftColAndTheirEvent)
{
    Grid t(40, 5000);
    Spread& g = t.g;
    // Set before the grid is on screen, the position shows once it is.
    g.setTopRow(50);
    EXPECT_EQ(g.TopRow(), 50);
    showNow(g);
    EXPECT_EQ(g.TopRow(), 50);
    g.setTopRow(1);
    Recorder moved;
    record(g, &Spread::TopLeftChange, moved);
    g.setTopRow(1200);
    EXPECT_EQ(g.TopRow(), 1200);
    ASSERT_GE(moved.count(), 1);
    EXPECT_EQ(moved.last(), (QList<QVariant>{1, 1, 1, 1200}));
    g.setCol(5);
    g.setRow(-1);
    g.setColHidden(true);
    g.setLeftCol(10);
    EXPECT_EQ(g.LeftCol(), 10);
    g.ShowCell(1, 4000, ShowPosition::UpperLeft);
    EXPECT_EQ(g.TopRow(), 4000);
    EXPECT_EQ(g.LeftCol(), 1);
    // Each sheet keeps its own scroll position.
    g.setSheetCount(2);
    g.setActiveSheet(2);
    EXPECT_EQ(g.TopRow(), 4000);  // what code addresses is still sheet 1
    g.setSheet(2);
    EXPECT_EQ(g.TopRow(), 1);
    g.setTopRow(300);
    // Sheet 2 goes off screen while code addresses sheet 1: it keeps its place.
    g.setSheet(1);
    g.setActiveSheet(1);
    EXPECT_EQ(g.TopRow(), 4000);
    g.setActiveSheet(2);
    g.setSheet(2);
    EXPECT_EQ(g.TopRow(), 300);
}

TEST(Spread, ResetBringsBackOneSheetWithItsDefaults)
{
    Grid t(3, 3);
    Spread& g = t.g;
    g.setSheetCount(4);
    g.setSheet(3);
    g.setActiveSheet(3);
    g.setColHeaderRows(2);
    g.SetText(1, 1, QStringLiteral("x"));
    g.Reset();
    EXPECT_EQ(g.SheetCount(), 1);
    EXPECT_EQ(g.Sheet(), 1);
    EXPECT_EQ(g.ActiveSheet(), 1);
    EXPECT_EQ(g.MaxCols(), 500);
    EXPECT_EQ(g.MaxRows(), 500);
    EXPECT_EQ(g.ColHeaderRows(), 1);
    EXPECT_EQ(g.GetText(1, 1), QString());
    EXPECT_EQ(g.ColHeadersAutoText(), HeaderAutoText::Letters);
    EXPECT_EQ(g.model()->headerText(Qt::Horizontal, 27, 0), QStringLiteral("AB"));
}

TEST(Spread, PaintsCellsHeadersAndChecksAsSet)
{
    Grid t(4, 6);
    Spread& g = t.g;
    g.setColHeaderRows(2);
    g.setRowHeaderCols(2);
    g.setColHeadersAutoText(0);
    for (int c = 1; c <= 3; ++c)
        g.SetText(c, 0, QStringLiteral("Titre"));
    g.SetText(4, 0, QStringLiteral("Jeu"));
    g.SetText(0, 0, QStringLiteral("Passages"));
    g.SetText(SpreadHeader + 1, 0, QStringLiteral("Passages"));
    g.SetText(SpreadHeader + 1, SpreadHeader + 1, QStringLiteral("Total"));
    g.setRow(0);
    g.setCol(-1);
    g.setRowMerge(MergeMode::Always);
    g.setCol(3);
    g.setRow(2);
    g.setBackColor(0x0000FF);  // pure red, red in the low byte
    g.setCol(2);
    g.setRow(-1);
    g.setCellType(CellType::CheckBox);
    g.SetText(2, 1, QStringLiteral("1"));
    showNow(g);
    const QImage img = g.grab().toImage();
    const QRect r = g.view()->visualRect(g.model()->index(1, 2));
    const QPoint inCell = g.view()->viewport()->mapTo(&g, r.center());
    EXPECT_EQ(img.pixelColor(inCell), QColor(255, 0, 0));
    // The merged caption is one header cell over three columns, on the first band.
    auto* h = static_cast<SpreadHeaderView*>(g.view()->horizontalHeader());
    EXPECT_EQ(h->mergedRun(1, 0), std::make_pair(0, 2));
    EXPECT_EQ(h->mergedRun(3, 0), std::make_pair(3, 3));
    EXPECT_EQ(h->mergedRun(1, 1), std::make_pair(1, 1));  // the second band does not merge
    EXPECT_EQ(h->bandSizes(), (std::vector<int>{16, 16}));
    // Where the first two merged columns meet, away from the centred caption, the
    // first band draws no divider; the second band, not merged, draws one.
    const int split = h->sectionViewportPosition(1);
    auto at = [&](int x, int y) { return img.pixelColor(h->mapTo(&g, QPoint(x, y))); };
    EXPECT_EQ(at(split - 1, 8), at(split - 6, 8));
    EXPECT_NE(at(split - 1, 16 + 8), at(split - 6, 16 + 8));
    EXPECT_EQ(h->height(), 32);  // two header rows of 240 twips
    EXPECT_EQ(g.view()->verticalHeader()->width(), 80);  // two header columns of 600 twips
    g.setDisplayRowHeaders(false);
    EXPECT_TRUE(g.view()->verticalHeader()->isHidden());
    EXPECT_FALSE(g.view()->horizontalHeader()->isHidden());
    EXPECT_EQ(g.GetText(0, 0), QStringLiteral("Passages"));  // hidden, not lost
}

TEST(Spread, BlocksGoThroughTheClipboardAsTabSeparatedLines)
{
    Grid t(4, 6);
    Spread& g = t.g;
    const char* rows[][3] = {{"A1", "B1", ""}, {"A2", "", "C2"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            g.SetText(c + 1, r + 1, QString::fromUtf8(rows[r][c]));
    g.SetSelection(1, 1, 3, 2);
    EXPECT_EQ(g.SelBlockCol2(), 3);
    EXPECT_EQ(g.SelBlockRow2(), 2);
    EXPECT_TRUE(g.view()->selectionModel()->isSelected(g.model()->index(1, 2)));
    g.ClipboardCopy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A1\tB1\t\nA2\t\tC2\n"));
    // Pasted lower down and to the right: what falls off the sheet is dropped.
    g.SetSelection(3, 5, 3, 5);
    g.ClipboardPaste();
    EXPECT_EQ(g.GetText(3, 5), QStringLiteral("A1"));
    EXPECT_EQ(g.GetText(4, 5), QStringLiteral("B1"));
    EXPECT_EQ(g.GetText(3, 6), QStringLiteral("A2"));
    EXPECT_EQ(g.GetText(4, 6), QString());
    // Text from elsewhere with Windows line ends.
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ty\r\nz\r\n"));
    g.SetSelection(1, 3, 1, 3);
    g.ClipboardPaste();
    EXPECT_EQ(g.GetText(1, 3), QStringLiteral("x"));
    EXPECT_EQ(g.GetText(2, 3), QStringLiteral("y"));
    EXPECT_EQ(g.GetText(1, 4), QStringLiteral("z"));
    EXPECT_EQ(errorOf([&] { g.SetSelection(0, 1, 2, 2); }), 9);
}

TEST(Spread, HeaderClickSortsWhenAllowedWithItsEvents)
{
    Grid t(2, 4);
    Spread& g = t.g;
    const char* names[] = {"Rock", "Jazz", "Pop", "Blues"};
    for (int r = 1; r <= 4; ++r) {
        g.SetText(1, r, QString::fromUtf8(names[r - 1]));
        g.SetText(2, r, QString::number(r));
    }
    Recorder after;
    record(g, &Spread::AfterUserSort, after);
    bool refuse = false;
    QObject::connect(&g, &Spread::BeforeUserSort, &g, [&refuse](int, bool* cancel) { *cancel = refuse; });
    auto column = [&](int c) {
        QStringList out;
        for (int r = 1; r <= 4; ++r)
            out << g.GetText(c, r);
        return out.join(u',');
    };
    emit g.view()->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(column(1), QStringLiteral("Rock,Jazz,Pop,Blues"));  // not allowed yet
    g.setUserColAction(1);
    emit g.view()->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(column(1), QStringLiteral("Blues,Jazz,Pop,Rock"));
    EXPECT_EQ(column(2), QStringLiteral("4,2,3,1"));
    emit g.view()->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(column(1), QStringLiteral("Rock,Pop,Jazz,Blues"));
    ASSERT_EQ(after.count(), 2);
    EXPECT_EQ(after.at(0).at(0).toInt(), 1);
    refuse = true;
    emit g.view()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(2), QStringLiteral("1,3,2,4"));
    EXPECT_EQ(after.count(), 2);
}

TEST(Spread, CellPositionsKeysNotesAndDrops)
{
    Grid t(5, 200);
    Spread& g = t.g;
    g.setColWidth(0, 4);
    g.setColWidth(1, 10);
    showNow(g);
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(g.GetCellPos(2, 1, left, top, width, height));
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 240);
    EXPECT_EQ(left, 480 + 1200 + 15 * g.view()->frameWidth());
    EXPECT_FALSE(g.GetCellPos(2, 190, left, top, width, height));  // below the view
    g.setCol(2);
    g.setRow(-1);
    g.setColHidden(true);
    EXPECT_FALSE(g.GetCellPos(2, 1, left, top, width, height));

    Recorder keys;
    record(g, &Spread::KeyDown, keys);
    struct Key { int qt; Qt::KeyboardModifiers mods; int code, shift; };
    const Key cases[] = {{Qt::Key_Space, {}, 32, 0}, {Qt::Key_Return, {}, 13, 0},
                         {Qt::Key_Down, Qt::ShiftModifier, 40, 1}, {Qt::Key_C, Qt::ControlModifier, 67, 2},
                         {Qt::Key_F5, {}, 116, 0}, {Qt::Key_Delete, Qt::AltModifier, 46, 4}};
    for (const Key& k : cases) {
        QKeyEvent e(QEvent::KeyPress, k.qt, k.mods);
        QApplication::sendEvent(g.view(), &e);
        ASSERT_FALSE(keys.calls.empty());
        EXPECT_EQ(keys.last(), (QList<QVariant>{k.code, k.shift})) << k.qt;
    }

    g.setCol(3);
    g.setRow(4);
    g.setCellNote(QStringLiteral("Durée hors antenne"));
    EXPECT_EQ(g.CellNote(), QStringLiteral("Durée hors antenne"));
    EXPECT_EQ(cell(g, 3, 4, Qt::ToolTipRole).toString(), QStringLiteral("Durée hors antenne"));
    EXPECT_FALSE(cell(g, 3, 5, Qt::ToolTipRole).isValid());

    Recorder drops;
    QObject::connect(&g, &Spread::OLEDragDrop, &g, [&drops](const QMimeData* m, int c, int r, int, int) {
        drops.calls.push_back({m->urls().value(0).toLocalFile(), c, r});
    });
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/srv/music/a.mp3"))});
    const QPoint at = g.view()->visualRect(g.model()->index(2, 0)).center();
    QDropEvent refused(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(g.view()->viewport(), &refused);
    EXPECT_EQ(drops.count(), 0);  // drops are off until the program takes them
    g.setOLEDropMode(1);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(g.view()->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(g.view()->viewport(), &drop);
    ASSERT_EQ(drops.count(), 1);
    EXPECT_EQ(drops.at(0), (QList<QVariant>{QStringLiteral("/srv/music/a.mp3"), 1, 3}));
}

TEST(Spread, KeyboardRowChangeRaisesLeaveRow)
{
    Grid t(3, 10);
    Spread& g = t.g;
    Recorder rows;
    record(g, &Spread::LeaveRow, rows);
    g.view()->setCurrentIndex(g.model()->index(0, 0));
    g.view()->setCurrentIndex(g.model()->index(0, 2));  // same row: no LeaveRow
    g.view()->setCurrentIndex(g.model()->index(4, 2));
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0), (QList<QVariant>{1, 5}));
}

TEST(Spread, PictureCellsPlaceTheirPicture)
{
    const QRect box(10, 20, 100, 40);
    struct Case { int fit; QSize picture; QRect expect; };
    const Case cases[] = {
        {0, {20, 10}, {10, 20, 20, 10}},   // own size, top left
        {4, {20, 10}, {50, 35, 20, 10}},   // own size, centred
        {1, {20, 10}, {10, 20, 100, 40}},  // stretched to the cell
        {3, {20, 10}, {10, 20, 80, 40}},   // stretched, proportions kept
        {7, {20, 10}, {20, 20, 80, 40}},   // ... and centred
        {4, {200, 10}, {-40, 35, 200, 10}},  // too wide: centred, clipped when drawn
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpreadDelegate::pictureRect(box, c.picture, c.fit), c.expect) << c.fit;

    Grid t(3, 5);
    Spread& g = t.g;
    QPixmap red(12, 6);
    red.fill(Qt::red);
    g.setCol(2);
    g.setRow(3);
    g.setCellType(CellType::Picture);
    g.setTypePictPicture(red);
    g.setTypePictCenter(true);
    EXPECT_TRUE(g.TypePictCenter());
    EXPECT_FALSE(cell(g, 2, 3, Qt::DisplayRole).isValid());
    EXPECT_FALSE(cell(g, 1, 3, SpreadTableModel::PictureRole).isValid());
    showNow(g);
    const QRect r = g.view()->visualRect(g.model()->index(2, 1));
    const QImage img = g.grab().toImage();
    EXPECT_EQ(img.pixelColor(g.view()->viewport()->mapTo(&g, r.center())), QColor(Qt::red));
    EXPECT_NE(img.pixelColor(g.view()->viewport()->mapTo(&g, r.topLeft() + QPoint(2, 2))), QColor(Qt::red));
    g.setTypePictStretch(true);
    g.Refresh();
    const QImage stretched = g.grab().toImage();
    EXPECT_EQ(stretched.pixelColor(g.view()->viewport()->mapTo(&g, r.topLeft() + QPoint(2, 2))),
              QColor(Qt::red));
}

TEST(Spread, SheetTabsShowTheNamesAndLetTheUserSwitch)
{
    Grid t(3, 5);
    Spread& g = t.g;
    showNow(g);
    auto* tabs = g.findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_FALSE(tabs->isVisible());  // one sheet: no tabs
    g.setSheetCount(3);
    const char* names[] = {"Fichiers à convertir", "Fichiers convertis", "Erreurs de conversion"};
    for (int s = 1; s <= 3; ++s) {
        g.setSheet(s);
        g.setSheetName(QString::fromUtf8(names[s - 1]));
        g.SetText(1, 1, QStringLiteral("sheet %1").arg(s));
    }
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), QString::fromUtf8(names[2]));
    g.setSheet(2);
    g.setSheetVisible(false);
    EXPECT_FALSE(tabs->isTabVisible(1));

    Recorder switched;
    record(g, &Spread::SheetChanged, switched);
    emit tabs->tabBarClicked(2);
    EXPECT_EQ(g.ActiveSheet(), 3);
    ASSERT_EQ(switched.count(), 1);
    EXPECT_EQ(switched.at(0), (QList<QVariant>{1, 3}));
    EXPECT_EQ(cell(g, 1, 1, Qt::DisplayRole).toString(), QStringLiteral("sheet 3"));
    g.setActiveSheet(1);  // by code: no event
    EXPECT_EQ(switched.count(), 1);
    g.setTabStripPolicy(2);
    EXPECT_FALSE(tabs->isVisible());
    EXPECT_EQ(errorOf([&] { g.setTabStripPolicy(3); }), 380);
}

TEST(Spread, EditorsForTheCellKindsAndTheirEvents)
{
    Grid t(3, 5);
    Spread& g = t.g;
    g.setRow(-1);
    g.setCol(1);
    g.setCellType(CellType::ComboBox);
    g.setTypeComboBoxList(QStringLiteral("Lundi\tMardi\tMercredi"));
    g.setTypeComboBoxMaxDrop(9);
    g.setCol(2);
    g.setCellType(CellType::Number);
    g.setTypeNumberDecPlaces(0);
    showNow(g);
    Recorder modes, changes;
    record(g, &Spread::EditMode, modes);
    record(g, &Spread::Change, changes);

    const QModelIndex combo = g.model()->index(1, 0);
    g.view()->setCurrentIndex(combo);
    g.view()->edit(combo);
    auto* box = g.view()->viewport()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->maxVisibleItems(), 9);
    EXPECT_FALSE(box->isEditable());  // only an item of the list
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(modes.at(0), (QList<QVariant>{1, 2, 1, false}));
    box->setCurrentIndex(2);
    g.view()->setCurrentIndex(g.model()->index(3, 2));  // leaving the cell commits it
    QApplication::processEvents();
    EXPECT_EQ(g.GetText(1, 2), QStringLiteral("Mercredi"));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0), (QList<QVariant>{1, 2}));
    EXPECT_EQ(modes.last(), (QList<QVariant>{1, 2, 0, true}));

    const QModelIndex number = g.model()->index(2, 1);
    g.view()->setCurrentIndex(number);
    g.view()->edit(number);
    auto* line = g.view()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->validator(), nullptr);
    QString typed = QStringLiteral("12a");
    int pos = 0;
    EXPECT_EQ(line->validator()->validate(typed, pos), QValidator::Invalid);
}

}  // namespace

// A list passed with a tab after its last item has just its items; a header caption
// turned upright runs along its tall band, folded over lines when it is too long.
TEST(Spread, ListsEndedByATabAndUprightHeaderCaptions)
{
    Grid t(2, 5);
    Spread& g = t.g;
    g.setCol(1);
    g.setRow(-1);
    g.setCellType(CellType::ComboBox);
    g.setTypeComboBoxList(QStringLiteral("  \t01\t02\t"));
    g.setRow(3);
    g.setTypeComboBoxCurSel(2);
    EXPECT_EQ(g.GetText(1, 3), QStringLiteral("02"));
    EXPECT_EQ(g.TypeComboBoxCurSel(), 2);
    EXPECT_EQ(errorOf([&] { g.setTypeComboBoxCurSel(3); }), 380);
    g.setTypeComboBoxCurSel(0);
    EXPECT_EQ(g.GetText(1, 3), QStringLiteral("  "));
    EXPECT_EQ(comboItems(QStringLiteral("a\tb")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(comboItems(QString()), QStringList{QString()});

    g.setRowHeaderCols(2);
    g.setColWidth(SpreadHeader, 4);  // 480 twips: 32 pixels across
    g.setCol(0);
    g.setRow(-1);
    g.setColMerge(MergeMode::Always);
    g.setTypeTextOrient(TextOrient::Vertical);
    g.setTypeTextWordWrap(true);
    EXPECT_EQ(g.TypeTextOrient(), TextOrient::Vertical);
    EXPECT_EQ(errorOf([&] { g.setTypeTextOrient(2); }), 380);
    for (int r = 1; r <= 5; ++r) {
        g.setRowHeight(r, 60);  // 1200 twips: 80 pixels each
        g.SetText(0, r, QStringLiteral("Fin du titre précédent"));
    }
    g.setCol(1);
    g.setTypeComboBoxList(QStringLiteral("a\tb\t"));
    showNow(g);
    auto* h = static_cast<SpreadHeaderView*>(g.view()->verticalHeader());
    EXPECT_EQ(h->mergedRun(2, 0), std::make_pair(0, 4));
    // The ink of the first band stays within it and is taller than it is wide.
    const QImage img = g.grab().toImage();
    const QColor fond = img.pixelColor(h->mapTo(&g, QPoint(2, 4)));
    int haut = 1 << 30, bas = -1, gauche = 1 << 30, droite = -1;
    for (int y = 0; y < h->height(); ++y)
        for (int x = 3; x < 29; ++x) {
            const QColor c = img.pixelColor(h->mapTo(&g, QPoint(x, y)));
            if (qGray(c.rgb()) < qGray(fond.rgb()) - 80) {
                haut = std::min(haut, y);
                bas = std::max(bas, y);
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
        }
    ASSERT_GE(bas, 0) << "no caption drawn";
    EXPECT_GT(bas - haut, 3 * (droite - gauche));

    const QModelIndex combo = g.model()->index(0, 0);
    g.view()->setCurrentIndex(combo);
    g.view()->edit(combo);
    auto* box = g.view()->viewport()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 2);
}
