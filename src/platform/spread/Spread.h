#pragma once
#include "platform/spread/SpreadSheet.h"

#include <QPixmap>
#include <QWidget>
#include <memory>
#include <map>
#include <set>
#include <vector>

class QMimeData;
class QTableView;
class QTabBar;

namespace vl::spread {

class SpreadTableModel;
class SpreadHeaderView;

// What the control lets the user do with the cells and rows of a sheet.
enum class OperationMode : int {
    Normal = 0, ReadOnly = 1, RowMode = 2, SingleSelect = 3, MultiSelect = 4, ExtendedSelect = 5,
};
enum class HeaderAutoText : int { Blank = 0, Letters = 1, Numbers = 2 };
enum class ScrollBars : int { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
enum class UserResize : int { None = 0, Cols = 1, Rows = 2, Both = 3 };
enum class ShowPosition : int { UpperLeft = 0, UpperCenter = 1, UpperRight = 2, CenterLeft = 3,
                                Center = 4, CenterRight = 5, BottomLeft = 6, BottomCenter = 7,
                                BottomRight = 8, Nearest = 9 };

// The options of one sheet that are not cell attributes.
struct SheetOptions {
    OperationMode operationMode = OperationMode::Normal;
    bool protect = true;
    UnitType unitType = UnitType::Normal;
    HeaderAutoText colHeadersAutoText = HeaderAutoText::Letters;
    HeaderAutoText rowHeadersAutoText = HeaderAutoText::Numbers;
    ScrollBars scrollBars = ScrollBars::Both;
    bool scrollBarExtMode = false;  // shown only when needed
    UserResize userResize = UserResize::Both;
    bool allowMultiBlocks = false;
    bool displayColHeaders = true;
    bool displayRowHeaders = true;
    Color selBackColor = 0x8000000D;  // system highlight
    Color selForeColor = 0x8000000E;
    Color grayAreaBackColor = 0x8000000C;
    // Colours of locked cells while the sheet is protected; unset, they keep theirs.
    std::optional<Color> lockBackColor;
    std::optional<Color> lockForeColor;
};

// The multi-sheet grid used for every list on screen. Code addresses one sheet
// (Sheet) while the user sees another (ActiveSheet); settings go to the current
// column and row of the addressed sheet, -1 meaning all (Col n with Row -1 is
// column n, Col -1 with Row -1 the whole sheet), or to the block Col..Col2 x
// Row..Row2 while BlockMode is on. Row 0 and column 0 are the first header row
// and column; SpreadHeader + k the header row or column k.
//
// Widths are in the control's character unit (120 twips) unless the sheet's unit
// is twips; heights in units of 20 twips. The control's own Left, Top, Width and
// Height are in twips, 15 twips to a pixel, read back as written.
//
// Bad input never goes unchecked: an index that addresses nothing (column, row,
// sheet) raises error 9, a value outside its range (a negative width or count, an
// unknown cell kind) raises error 380.
//
// While ReDraw is off, nothing is repainted or re-laid out; switching it on again
// brings the view up to date in one pass.
//
// Events come from the user only: a row writer filling 100 000 check boxes by code
// raises no Change or ButtonClicked. Cells and rows in events count from 1, 0
// standing for a header.
class Spread : public QWidget {
    Q_OBJECT
public:
    explicit Spread(QWidget* parent = nullptr);
    ~Spread() override;

    // --- the control on its form, in twips
    int Left() const noexcept { return left_; }
    int Top() const noexcept { return top_; }
    int Width() const noexcept;
    int Height() const noexcept;
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width, int height);

    // --- sheets
    void Reset();  // one sheet, every default back
    int SheetCount() const noexcept { return int(sheets_.size()); }
    void setSheetCount(int n);
    int Sheet() const noexcept { return sheet_; }
    void setSheet(int n);
    int ActiveSheet() const noexcept { return activeSheet_; }
    void setActiveSheet(int n);
    // Sheet tabs under the cells: 0 shown when there are several sheets, 1 always,
    // 2 never.
    int TabStripPolicy() const noexcept { return tabStripPolicy_; }
    void setTabStripPolicy(int policy);
    QString SheetName() const;
    void setSheetName(const QString& name);
    bool SheetVisible() const;
    void setSheetVisible(bool visible);

    // --- counts and position
    int MaxCols() const;
    void setMaxCols(int n);
    int MaxRows() const;
    void setMaxRows(int n);
    // The number of rows the addressed sheet is about to hold while it grows a row at a
    // time (a search adding its rows one by one): its columns take room for them at once.
    void setRowsHint(int n);
    int ColHeaderRows() const;
    void setColHeaderRows(int n);
    int RowHeaderCols() const;
    void setRowHeaderCols(int n);
    int Col() const noexcept { return col_; }
    int Row() const noexcept { return row_; }
    int Col2() const noexcept { return col2_; }
    int Row2() const noexcept { return row2_; }
    void setCol(int col);
    void setRow(int row);
    void setCol2(int col);
    void setRow2(int row);
    bool BlockMode() const noexcept { return blockMode_; }
    void setBlockMode(bool on) noexcept { blockMode_ = on; }

    // --- texts
    QString Text() const;  // of the current cell
    void setText(const QString& text);  // current cell, or every cell of the range
    QString Value() const;  // the stored value: "1"/"0" of a check box, a number unformatted
    void setValue(const QString& value);
    bool SetText(int col, int row, const QString& text);
    QString GetText(int col, int row) const;
    // The last row of the addressed sheet that holds a text; 0 when none does.
    int DataRowCnt() const;
    // The first row from row to row2 (-1: the last row) of column col of the addressed sheet
    // whose text is at or after `text`, letters compared without regard to case as the sort
    // compares texts; -1 when none is.
    int SearchCol(int col, int row, int row2, const QString& text) const;

    // --- sizes
    UnitType unitType() const;
    void setUnitType(UnitType u);
    double ColWidth(int col) const;
    void setColWidth(int col, double width);
    double RowHeight(int row) const;
    void setRowHeight(int row, double height);
    int ColWidthToTwips(double width) const;
    double TwipsToColWidth(int twips) const;
    int RowHeightToTwips(double height) const;
    double TwipsToRowHeight(int twips) const;
    // Width, in the width unit, that the widest text of the current column needs
    // (of the current cell when a row is current).
    double MaxTextCellWidth() const;
    double MaxTextColWidth(int col) const;
    bool ColHidden() const;  // of the current column
    void setColHidden(bool hidden);
    bool RowHidden() const;
    void setRowHidden(bool hidden);

    // --- merging of equal neighbours (current column or row)
    MergeMode ColMerge() const;
    void setColMerge(MergeMode m);
    MergeMode RowMerge() const;
    void setRowMerge(MergeMode m);
    // Whether (col, row) is drawn as part of one cell with its upper or left neighbour.
    bool IsMergedAbove(int col, int row) const;
    bool IsMergedLeft(int col, int row) const;

    // --- cell attributes of the current range (read: the current cell's value)
    vl::spread::CellType CellType() const;
    void setCellType(int type);  // the control's numbers
    void setCellType(vl::spread::CellType type) { setCellType(int(type)); }
    HAlign TypeHAlign() const;
    void setTypeHAlign(int align);
    void setTypeHAlign(HAlign a) { setTypeHAlign(int(a)); }
    VAlign TypeVAlign() const;
    void setTypeVAlign(int align);
    void setTypeVAlign(VAlign a) { setTypeVAlign(int(a)); }
    bool Lock() const;
    void setLock(bool lock);
    bool Protect() const;
    void setProtect(bool protect);
    QString FontName() const;
    void setFontName(const QString& name);
    double FontSize() const;
    void setFontSize(double points);
    bool FontBold() const;
    void setFontBold(bool bold);
    bool FontItalic() const;
    void setFontItalic(bool italic);
    Color BackColor() const;
    void setBackColor(Color c);
    Color ForeColor() const;
    void setForeColor(Color c);
    // The items separated by tabs; a tab after the last item ends the list.
    QString TypeComboBoxList() const;
    void setTypeComboBoxList(const QString& tabSeparated);
    bool TypeComboBoxEditable() const;
    void setTypeComboBoxEditable(bool on);
    // The position of the current cell's text in its list (-1 when not in it);
    // setting it writes that item into the cell(s).
    int TypeComboBoxCurSel() const;
    void setTypeComboBoxCurSel(int index);
    int TypeComboBoxMaxDrop() const;
    void setTypeComboBoxMaxDrop(int items);
    int TypeNumberDecPlaces() const;
    void setTypeNumberDecPlaces(int places);
    bool TypeNumberShowSep() const;
    void setTypeNumberShowSep(bool on);
    bool TypeCheckCenter() const;
    void setTypeCheckCenter(bool on);
    int TypeCheckType() const;
    void setTypeCheckType(int type);
    QString TypeCheckText() const;
    void setTypeCheckText(const QString& text);
    // Picture cells: the picture, stretched to the cell (keeping its proportions
    // or not) or at its own size, centred or in the top left corner.
    QPixmap TypePictPicture() const;
    void setTypePictPicture(const QPixmap& picture);
    bool TypePictStretch() const;
    void setTypePictStretch(bool on);
    bool TypePictMaintainScale() const;
    void setTypePictMaintainScale(bool on);
    bool TypePictCenter() const;
    void setTypePictCenter(bool on);
    // Long texts folded over several lines inside their cell.
    bool TypeTextWordWrap() const;
    void setTypeTextWordWrap(bool on);
    // Header captions written across (the default) or turned to read upwards.
    TextOrient TypeTextOrient() const;
    void setTypeTextOrient(int orient);
    void setTypeTextOrient(TextOrient o) { setTypeTextOrient(int(o)); }
    bool TypeEditMultiLine() const { return TypeTextWordWrap(); }
    void setTypeEditMultiLine(bool on) { setTypeTextWordWrap(on); }
    void SetOddEvenRowColor(Color oddBack, Color oddFore, Color evenBack, Color evenFore);
    // The colours a cell is drawn in, every setting applied (no selection).
    Color CellBackColor(int col, int row) const;
    Color CellForeColor(int col, int row) const;

    // --- sheet options
    OperationMode operationMode() const;
    void setOperationMode(int mode);
    void setOperationMode(OperationMode m) { setOperationMode(int(m)); }
    bool AllowMultiBlocks() const;
    void setAllowMultiBlocks(bool on);
    HeaderAutoText ColHeadersAutoText() const;
    void setColHeadersAutoText(int v);
    HeaderAutoText RowHeadersAutoText() const;
    void setRowHeadersAutoText(int v);
    // Header rows and columns shown or not (their texts stay).
    bool DisplayColHeaders() const;
    void setDisplayColHeaders(bool on);
    bool DisplayRowHeaders() const;
    void setDisplayRowHeaders(bool on);
    ScrollBars scrollBars() const;
    void setScrollBars(int v);
    bool ScrollBarExtMode() const;
    void setScrollBarExtMode(bool on);
    UserResize userResize() const;
    void setUserResize(int v);
    Color SelBackColor() const;
    void setSelBackColor(Color c);
    Color SelForeColor() const;
    void setSelForeColor(Color c);
    Color GrayAreaBackColor() const;
    void setGrayAreaBackColor(Color c);
    Color LockBackColor() const;
    void setLockBackColor(Color c);
    Color LockForeColor() const;
    void setLockForeColor(Color c);

    // --- repainting
    bool ReDraw() const noexcept { return redraw_; }
    void setReDraw(bool on);
    void Refresh();  // brings the view up to date now

    // --- active cell, selection, scrolling
    int ActiveCol() const;
    int ActiveRow() const;
    void SetActiveCell(int col, int row);
    bool SelModeSelected() const;  // of the current row
    void setSelModeSelected(bool selected);
    int SelModeSelCount() const;
    void ClearSelection();
    int TopRow() const;
    void setTopRow(int row);
    int LeftCol() const;
    void setLeftCol(int col);
    void ShowCell(int col, int row, ShowPosition position);

    // --- rows, columns, blocks
    void InsertRows(int row, int count);
    void DeleteRows(int row, int count);
    void InsertCols(int col, int count);
    void DeleteCols(int col, int count);
    void ClearRange(int col, int row, int col2, int row2, bool dataOnly);
    // Sorts rows row..row2 of columns col..col2 (-1: all) on the key columns.
    void Sort(int col, int row, int col2, int row2, const std::vector<int>& keys,
              const std::vector<SortOrder>& orders);
    // The sort indicator of a column of the addressed sheet: the order of the user's last
    // sort by it, None when the user last sorted by another column or never.
    SortOrder ColUserSortIndicator(int col) const;

    // --- notes, blocks and the clipboard
    QString CellNote() const;
    void setCellNote(const QString& note);
    // Selects the block col..col2 x row..row2 (-1: all) on screen; the block stays
    // the one ClipboardCopy and ClipboardPaste work on.
    void SetSelection(int col, int row, int col2, int row2);
    int SelBlockCol() const;
    int SelBlockRow() const;
    int SelBlockCol2() const;
    int SelBlockRow2() const;
    // The selected block (else the active cell) as lines of tab-separated texts.
    void ClipboardCopy();
    // Tab-separated lines written from the selected block's (else the active
    // cell's) top left corner, cut at the sheet's edges.
    void ClipboardPaste();

    // --- where a cell shows: left, top, width and height in twips inside the
    // control; false when the cell is not on view.
    bool GetCellPos(int col, int row, int& left, int& top, int& width, int& height) const;

    // --- user actions the program allows
    // 0 none, 1 sort on a click in a column header (BeforeUserSort, AfterUserSort).
    int UserColAction() const noexcept { return userColAction_; }
    void setUserColAction(int action);
    // 0 no drops, 1 drops handed to OLEDragDrop.
    int OLEDropMode() const noexcept { return oleDropMode_; }
    void setOLEDropMode(int mode);
    // 0 the default pointer, 1 an arrow; 99 the picture given by setMouseIcon.
    int MousePointer() const noexcept { return mousePointer_; }
    void setMousePointer(int pointer);
    void setMouseIcon(const QPixmap& picture);
    // 0 no border, 1 a single line.
    int BorderStyle() const noexcept { return borderStyle_; }
    void setBorderStyle(int style);

    // --- for the view and for tests
    const SpreadSheet& sheetData(int sheet) const;
    const SheetOptions& sheetOptions(int sheet) const;
    QTableView* view() const noexcept { return view_; }
    SpreadTableModel* model() const noexcept { return model_; }
    // A colour of ours as Qt draws it (system colours from the palette).
    static QColor toQColor(Color c);

signals:
    void Click(int col, int row);
    void DblClick(int col, int row);
    // clickType 1; col and row -1 outside the cells; the mouse in pixels in the control.
    void RightClick(int clickType, int col, int row, int mouseX, int mouseY);
    void Change(int col, int row);
    void EditMode(int col, int row, int mode, bool changeMade);
    void LeaveCell(int col, int row, int newCol, int newRow);
    void TopLeftChange(int oldLeft, int oldTop, int newLeft, int newTop);
    void ButtonClicked(int col, int row, int buttonDown);
    void SheetChanged(int oldSheet, int newSheet);
    void LeaveRow(int row, int newRow);
    // Buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x, y in twips.
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    // Key codes as the system knows them (13 Enter, 32 space, 37..40 arrows, 65.. letters).
    void KeyDown(int keyCode, int shift);
    // Set *cancel to keep the rows as they are.
    void BeforeUserSort(int col, bool* cancel);
    void AfterUserSort(int col);
    void OLEDragDrop(const QMimeData* data, int col, int row, int x, int y);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class SpreadTableModel;
    friend class SpreadDelegate;
    struct SheetState {
        SpreadSheet data;
        SheetOptions options;
        int activeCol = 1, activeRow = 1;
        int topRow = 1, leftCol = 1;
        std::set<int> selectedRows;
        int blockCol = 0, blockRow = 0, blockCol2 = 0, blockRow2 = 0;  // 0: no block
        SortOrder lastUserSort = SortOrder::None;
        int lastUserSortCol = 0;
    };
    enum Dirty : unsigned { Paint = 1, Structure = 2, Spans = 4, Geometry = 8 };

    SheetState& cur();
    const SheetState& cur() const;
    bool addressedIsShown() const noexcept { return sheet_ == activeSheet_; }
    int curCol(bool allowAll = true) const;
    int curRow(bool allowAll = true) const;
    template <class T>
    void applyAttr(Layered<T> CellAttributes::*which, const T& v);
    template <class T>
    T readAttr(Layered<T> CellAttributes::*which, const T& fallback) const;
    double widthUnitTwips() const;
    double heightUnitTwips() const;
    void changed(unsigned what);  // something of the addressed sheet changed
    void rowsGrew(int before, int after);
    void columnChanged(int c);  // normalised column
    void syncView();
    void applyGeometry();
    void applySpans();
    void applySelection();
    void applyOptions();
    void applyScroll();
    void updateTabs();
    void emitTopLeftIfMoved();
    int shownTopRow() const;  // of the sheet on screen
    int shownLeftCol() const;
    void onCurrentChanged(int newCol, int newRow);
    void userEdited(int col, int row, const QString& text);
    void userToggled(int col, int row, bool checked);
    void userSorts(int col);
    void applyPointer();
    static int vbKeyCode(int qtKey);
    static int vbShift(Qt::KeyboardModifiers m);

    std::vector<std::unique_ptr<SheetState>> sheets_;
    int sheet_ = 1;
    int activeSheet_ = 1;
    int col_ = 1, row_ = 1, col2_ = 1, row2_ = 1;
    bool blockMode_ = false;
    bool redraw_ = true;
    unsigned dirty_ = 0;
    bool syncing_ = false;
    bool spansQueued_ = false;
    bool settling_ = false;  // shown, not yet laid out
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int lastTop_ = 1, lastLeft_ = 1;
    int tabStripPolicy_ = 0;
    int userColAction_ = 0;
    int oleDropMode_ = 0;
    int mousePointer_ = 0;
    int borderStyle_ = 1;
    QPixmap mouseIcon_;
    // The rows whose merges the view holds as spans (0 and 0: none).
    static constexpr int kSpanMargin = 150;
    int spanFirst_ = 0, spanLast_ = 0;
    std::map<int, bool> appliedHiddenRows_;
    std::map<int, double> appliedRowHeights_;

    QTableView* view_ = nullptr;
    QTabBar* tabs_ = nullptr;
    SpreadTableModel* model_ = nullptr;
    SpreadHeaderView* hHeader_ = nullptr;
    SpreadHeaderView* vHeader_ = nullptr;
};

}  // namespace vl::spread
