#pragma once
#include "platform/spread/Layered.h"
#include "platform/spread/StringPool.h"

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

namespace vl::spread {

// A colour as the system exchanges it: red in the low byte, then green, then blue.
// With the top bit set, the low byte names a system colour (0x8000000B is the
// inactive window border).
using Color = uint32_t;

inline constexpr int SpreadHeader = -1000; // first header row or column
inline constexpr double TwipsPerColUnit = 120.0;
inline constexpr double TwipsPerRowUnit = 20.0;
inline constexpr int TwipsPerPixel = 15;

// The control's own numbers for its enumerated properties.
enum class CellType : int {
    Date = 0,
    Edit = 1,
    Float = 2,
    Integer = 3,
    Pic = 4,
    StaticText = 5,
    Time = 6,
    Button = 7,
    ComboBox = 8,
    Picture = 9,
    CheckBox = 10,
    Owner = 11,
    Currency = 12,
    Number = 13,
    Percent = 14,
};
enum class HAlign : int { Left = 0, Right = 1, Center = 2 };
enum class VAlign : int { Top = 0, Bottom = 1, Center = 2 };
enum class MergeMode : int { None = 0, Always = 1, Restricted = 2 };
enum class UnitType : int { Normal = 0, VGABase = 1, Twips = 2 };
enum class SortOrder : int { None = 0, Ascending = 1, Descending = 2 };
// How a caption runs: along its cell, or turned a quarter to read upwards.
enum class TextOrient : int { Horizontal = 0, Vertical = 1 };

// The items of a drop-down list as the control takes it: texts separated by tabs, a
// tab after the last one ending the list rather than adding an empty item.
QStringList comboItems(const QString& tabSeparated);

bool isValidCellType(int v) noexcept;

// Every attribute that code can give a sheet, a column, a row or a cell.
struct CellAttributes {
    Layered<Color> backColor;
    Layered<Color> foreColor;
    Layered<CellType> cellType;
    Layered<HAlign> hAlign;
    Layered<VAlign> vAlign;
    Layered<bool> lock;
    Layered<QString> fontName;
    Layered<float> fontSize;
    Layered<bool> fontBold;
    Layered<bool> fontItalic;
    Layered<QString> comboList; // items separated by tabs, as the control takes them
    Layered<bool> comboEditable;
    Layered<int> comboMaxDrop; // items shown when the list opens
    Layered<int> numberDecPlaces;
    Layered<bool> numberShowSep;
    Layered<bool> checkCenter;
    Layered<int> checkType; // 0 two states, 1 three states
    Layered<QString> checkText;
    Layered<QString> note; // shown when the pointer rests on the cell
    Layered<bool> wordWrap;
    Layered<TextOrient> textOrient; // header captions only
    Layered<QPixmap> picture; // of picture cells
    Layered<bool> pictStretch;
    Layered<bool> pictMaintainScale;
    Layered<bool> pictCenter;

    template <class F> void forEach(F&& f)
    {
        f(backColor);
        f(foreColor);
        f(cellType);
        f(hAlign);
        f(vAlign);
        f(lock);
        f(fontName);
        f(fontSize);
        f(fontBold);
        f(fontItalic);
        f(comboList);
        f(comboEditable);
        f(comboMaxDrop);
        f(numberDecPlaces);
        f(numberShowSep);
        f(checkCenter);
        f(checkType);
        f(checkText);
        f(note);
        f(wordWrap);
        f(textOrient);
        f(picture);
        f(pictStretch);
        f(pictMaintainScale);
        f(pictCenter);
    }
};

// The text, sizes and attributes of one sheet of the grid, without one object per
// cell: texts are 4-byte ids into a shared pool, kept column by column and only
// down to the last row written; widths and flags of columns live in a vector,
// those of rows in small maps (most rows keep the defaults); attributes are kept
// per range (see Layered).
//
// Coordinates are the control's: data columns and rows from 1; column 0 and row 0
// the first header column and row; SpreadHeader + k the header row or column k.
// Addressing a column, row or header that does not exist raises error 9; a value
// out of its range raises 380.
class SpreadSheet {
public:
    SpreadSheet();

    // Back to what a fresh sheet holds (500 columns and rows, default widths...).
    void reset();

    int maxCols() const noexcept { return int(cols_.size()) - 1; }
    int maxRows() const noexcept { return maxRows_; }
    void setMaxCols(int n);
    void setMaxRows(int n); // fewer rows drop the texts and settings below them
    // How many rows the sheet is about to hold, when it grows a row at a time: a column
    // filled row after row then takes room for that many at once instead of growing with
    // every row. 0 for no hint.
    void setRowsHint(int n) noexcept { rowsHint_ = n > 0 ? n : 0; }
    int colHeaderRows() const noexcept { return colHeaderRows_; }
    int rowHeaderCols() const noexcept { return rowHeaderCols_; }
    void setColHeaderRows(int n);
    void setRowHeaderCols(int n);

    QString name() const { return name_; }
    void setName(const QString& n) { name_ = n; }
    bool visible() const noexcept { return visible_; }
    void setVisible(bool v) noexcept { visible_ = v; }

    // Normalised coordinates (see Layered): header k is SpreadHeader + k, 0 maps to
    // SpreadHeader. -1 passes through when allowAll.
    int normCol(int col, bool allowAll = false) const;
    int normRow(int row, bool allowAll = false) const;

    QString text(int col, int row) const;
    // The last data row with a text in any data column; 0 when there is none.
    int lastDataRow() const;
    void setText(int col, int row, const QString& text);
    // Whether a normalised column or row exists on this sheet.
    bool validCol(int c) const noexcept
    {
        return (c >= 1 && c <= maxCols()) || (c >= SpreadHeader && c < SpreadHeader + headerColSlots());
    }
    bool validRow(int r) const noexcept
    {
        return (r >= 1 && r <= maxRows_) || (r >= SpreadHeader && r < SpreadHeader + headerRowSlots());
    }
    int headerColSlots() const noexcept { return int(headerCols_.size()); }
    int headerRowSlots() const noexcept { return int(headerRows_.size()); }

    // Widths and heights, always kept in twips.
    double colWidthTwips(int col) const;
    void setColWidthTwips(int col, double twips); // col -1: every data column
    double rowHeightTwips(int row) const;
    void setRowHeightTwips(int row, double twips);
    bool colHidden(int col) const;
    void setColHidden(int col, bool hidden);
    bool rowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    MergeMode colMerge(int col) const;
    void setColMerge(int col, MergeMode m);
    MergeMode rowMerge(int row) const;
    void setRowMerge(int row, MergeMode m);
    bool anyMerge() const noexcept { return mergeCount_ > 0; }
    const std::map<int, MergeMode>& rowMerges() const noexcept { return rowMerge_; }
    const std::map<int, double>& rowHeights() const noexcept { return rowHeights_; }
    const std::map<int, bool>& hiddenRows() const noexcept { return rowHidden_; }
    // Hidden data rows above row r.
    int hiddenRowsBefore(int r) const;

    // Merging of equal neighbours: whether the cell joins the one above it (its
    // column merges) or the one on its left (its row merges). Normalised coordinates.
    bool joinsAbove(int col, int row) const;
    bool joinsLeft(int col, int row) const;

    CellAttributes& attrs() noexcept { return attrs_; }
    const CellAttributes& attrs() const noexcept { return attrs_; }
    // Gives an attribute to a range: col/row -1 mean all; col2/row2 extend a block.
    template <class T>
    void apply(Layered<T> CellAttributes::*which, int col, int row, int col2, int row2, const T& v);
    uint32_t nextStamp() noexcept { return ++stamp_; }

    // Alternating row colours, under anything set later on a narrower range.
    struct OddEven {
        Color oddBack = 0, oddFore = 0, evenBack = 0, evenFore = 0;
        uint32_t stamp = 0;
    };
    const std::optional<OddEven>& oddEven() const noexcept { return oddEven_; }
    void setOddEven(Color oddBack, Color oddFore, Color evenBack, Color evenFore);

    void insertRows(int row, int count); // the row count stays; the last rows drop out
    void deleteRows(int row, int count); // empty rows come in at the end
    void insertCols(int col, int count);
    void deleteCols(int col, int count);
    // Empties texts (and, unless dataOnly, attributes) of a block; -1 means all.
    void clearRange(int col, int row, int col2, int row2, bool dataOnly);
    // Sorts the rows row..row2 on the key columns, each ascending or descending.
    void sortRows(int col, int row, int col2, int row2, const std::vector<int>& keys,
                  const std::vector<SortOrder>& orders);

    // What a cell shows, every setting applied; normalised coordinates, no checks.
    std::optional<Color> backColorAt(int c, int r) const;
    std::optional<Color> foreColorAt(int c, int r) const;
    CellType cellTypeAt(int c, int r) const;
    const QString& textAt(int c, int r) const { return pool_.text(idAt(c, r)); }
    template <class T> T attrAt(Layered<T> CellAttributes::*which, int c, int r, const T& fallback) const
    {
        const auto* e = (attrs_.*which).resolve(c, r);
        return e ? e->value : fallback;
    }

    // The cell's alignment (its horizontal one defaulting to `fallback`) and its font
    // (`base` with the cell's name, size, bold and italic settings), as headers and data
    // cells are drawn.
    Qt::Alignment alignmentAt(int c, int r, HAlign fallback) const;
    QFont fontAt(int c, int r, QFont base) const;

    // Texts held in the pool; for tests and measures.
    std::size_t heldTexts() const noexcept { return pool_.size(); }

private:
    // Two cells' texts are the same non-empty text.
    bool sameCellText(uint32_t a, uint32_t b) const;
    struct Column {
        std::vector<uint32_t> ids; // ids[r - 1] for data row r, up to the last written
        double width = -1;         // twips, -1 the default
        bool hidden = false;
        MergeMode merge = MergeMode::None;
        StringPool::Recent recent;
    };
    struct HeaderRow {
        std::vector<uint32_t> ids;    // by data column (index 0 unused)
        std::vector<uint32_t> corner; // by header column
        double height = -1;
        bool hidden = false;
        MergeMode merge = MergeMode::None;
    };

    uint32_t idAt(int col, int row) const; // normalised
    uint32_t* slot(int col, int row, bool create);
    // Makes room for ids[i] (0 until written) in a column's ids.
    void extendColumn(std::vector<uint32_t>& ids, std::size_t i) const;
    void releaseColumn(Column& c, std::size_t from);
    void remapRows(const std::function<int(int)>& newRow, const std::vector<int>* perm, int first);
    void countMerge(MergeMode before, MergeMode after) noexcept;
    void shiftRowMaps(const std::function<int(int)>& newRow);

    StringPool pool_;
    StringPool::Recent headerRecent_;
    std::vector<Column> cols_;       // index = data column, 0 unused
    std::vector<Column> headerCols_; // the row-header columns
    std::vector<HeaderRow> headerRows_;
    int maxRows_ = 500;
    int rowsHint_ = 0;
    int colHeaderRows_ = 1;
    int rowHeaderCols_ = 1;
    std::map<int, double> rowHeights_;
    std::map<int, bool> rowHidden_;
    std::map<int, MergeMode> rowMerge_;
    int mergeCount_ = 0;
    QString name_;
    bool visible_ = true;
    CellAttributes attrs_;
    std::optional<OddEven> oddEven_;
    uint32_t stamp_ = 0;
};

template <class T>
void SpreadSheet::apply(Layered<T> CellAttributes::*which, int col, int row, int col2, int row2, const T& v)
{
    Layered<T>& layer = attrs_.*which;
    const int c1 = normCol(col, true), r1 = normRow(row, true);
    const int c2 = (col2 == col || col2 == -1 || c1 == -1) ? c1 : normCol(col2);
    const int r2 = (row2 == row || row2 == -1 || r1 == -1) ? r1 : normRow(row2);
    const uint32_t stamp = nextStamp();
    if (c1 == -1 && r1 == -1) {
        layer.setSheet(v, stamp);
        return;
    }
    const int cLo = std::min(c1, c2), cHi = std::max(c1, c2);
    const int rLo = std::min(r1, r2), rHi = std::max(r1, r2);
    if (r1 == -1) {
        for (int c = cLo; c <= cHi; ++c)
            if (validCol(c))
                layer.setCol(c, v, stamp);
    } else if (c1 == -1) {
        for (int r = rLo; r <= rHi; ++r)
            if (validRow(r))
                layer.setRow(r, v, stamp);
    } else {
        for (int c = cLo; c <= cHi; ++c)
            for (int r = rLo; r <= rHi; ++r)
                if (validCol(c) && validRow(r))
                    layer.setCell(c, r, v, stamp);
    }
}

} // namespace vl::spread
