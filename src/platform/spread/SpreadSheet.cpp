#include "platform/spread/SpreadSheet.h"

#include "platform/error/VbError.h"

#include <QLocale>
#include <algorithm>
#include <numeric>

namespace vl::spread {

namespace {

constexpr int DefaultCount = 500;
constexpr int MaxHeaderLines = 100;
constexpr double DefaultColWidthTwips = 8 * TwipsPerColUnit;
constexpr double DefaultHeaderColWidthTwips = 5 * TwipsPerColUnit;
constexpr double DefaultRowHeightTwips = 12 * TwipsPerRowUnit;
// Counts are stored in 32-bit indexes; a grid larger than this is a caller's error.
constexpr int MaxCount = 2'000'000;

[[noreturn]] void badIndex()
{
    raiseVbError(vberr::SubscriptOutOfRange);
}

[[noreturn]] void badValue()
{
    raiseVbError(vberr::InvalidPropertyValue);
}

} // namespace

bool isValidCellType(int v) noexcept
{
    return v >= int(CellType::Date) && v <= int(CellType::Percent);
}

QStringList comboItems(const QString& tabSeparated)
{
    QStringList items = tabSeparated.split(u'\t');
    if (items.size() > 1 && tabSeparated.endsWith(u'\t'))
        items.removeLast();
    return items;
}

SpreadSheet::SpreadSheet()
{
    reset();
}

void SpreadSheet::reset()
{
    pool_.clear();
    cols_.clear();
    cols_.resize(DefaultCount + 1);
    headerCols_.clear();
    headerCols_.resize(1);
    headerRows_.assign(1, HeaderRow{});
    maxRows_ = DefaultCount;
    colHeaderRows_ = 1;
    rowHeaderCols_ = 1;
    rowHeights_.clear();
    rowHidden_.clear();
    rowMerge_.clear();
    mergeCount_ = 0;
    name_.clear();
    visible_ = true;
    attrs_ = CellAttributes{};
    oddEven_.reset();
    stamp_ = 0;
}

void SpreadSheet::countMerge(MergeMode before, MergeMode after) noexcept
{
    mergeCount_ += (after != MergeMode::None) - (before != MergeMode::None);
}

void SpreadSheet::releaseColumn(Column& c, std::size_t from)
{
    for (std::size_t i = from; i < c.ids.size(); ++i)
        pool_.release(c.ids[i]);
    if (from < c.ids.size()) {
        c.ids.resize(from);
        if (from == 0)
            c.ids.shrink_to_fit();
    }
}

void SpreadSheet::setMaxCols(int n)
{
    if (n < 0 || n > MaxCount)
        badValue();
    const int old = maxCols();
    for (int c = n + 1; c <= old; ++c) {
        releaseColumn(cols_[c], 0);
        countMerge(cols_[c].merge, MergeMode::None);
    }
    cols_.resize(std::size_t(n) + 1);
    for (HeaderRow& h : headerRows_) {
        for (std::size_t i = std::size_t(n) + 1; i < h.ids.size(); ++i)
            pool_.release(h.ids[i]);
        if (h.ids.size() > std::size_t(n) + 1)
            h.ids.resize(std::size_t(n) + 1);
    }
    attrs_.forEach([&](auto& layer) { layer.truncate(n, maxRows_); });
}

void SpreadSheet::setMaxRows(int n)
{
    if (n < 0 || n > MaxCount)
        badValue();
    if (n == 0) {
        // Emptied before a refill, the usual case: only the header texts outlive
        // it, so they move to a new pool and the old one goes as a whole instead
        // of one reference at a time.
        StringPool fresh;
        StringPool::Recent recent;
        for (HeaderRow& h : headerRows_) {
            for (uint32_t& id : h.ids)
                id = id ? fresh.acquire(pool_.text(id), recent, 0) : 0;
            for (uint32_t& id : h.corner)
                id = id ? fresh.acquire(pool_.text(id), recent, 0) : 0;
        }
        pool_ = std::move(fresh);
        headerRecent_ = std::move(recent);
        for (Column& c : cols_) {
            std::vector<uint32_t>().swap(c.ids);
            c.recent = StringPool::Recent();
        }
        for (Column& c : headerCols_) {
            std::vector<uint32_t>().swap(c.ids);
            c.recent = StringPool::Recent();
        }
    }
    if (n < maxRows_) {
        for (Column& c : cols_)
            releaseColumn(c, std::size_t(n));
        for (Column& c : headerCols_)
            releaseColumn(c, std::size_t(n));
        rowHeights_.erase(rowHeights_.upper_bound(n), rowHeights_.end());
        rowHidden_.erase(rowHidden_.upper_bound(n), rowHidden_.end());
        for (auto it = rowMerge_.upper_bound(n); it != rowMerge_.end();) {
            countMerge(it->second, MergeMode::None);
            it = rowMerge_.erase(it);
        }
        attrs_.forEach([&](auto& layer) { layer.truncate(maxCols(), n); });
    }
    maxRows_ = n;
}

void SpreadSheet::setColHeaderRows(int n)
{
    if (n < 0 || n > MaxHeaderLines)
        badValue();
    const std::size_t keep = std::size_t(std::max(1, n));
    for (std::size_t k = keep; k < headerRows_.size(); ++k) {
        for (uint32_t id : headerRows_[k].ids)
            pool_.release(id);
        for (uint32_t id : headerRows_[k].corner)
            pool_.release(id);
        countMerge(headerRows_[k].merge, MergeMode::None);
    }
    headerRows_.resize(keep);
    colHeaderRows_ = n;
}

void SpreadSheet::setRowHeaderCols(int n)
{
    if (n < 0 || n > MaxHeaderLines)
        badValue();
    const std::size_t keep = std::size_t(std::max(1, n));
    for (std::size_t j = keep; j < headerCols_.size(); ++j) {
        releaseColumn(headerCols_[j], 0);
        countMerge(headerCols_[j].merge, MergeMode::None);
    }
    headerCols_.resize(keep);
    for (HeaderRow& h : headerRows_) {
        for (std::size_t j = keep; j < h.corner.size(); ++j)
            pool_.release(h.corner[j]);
        if (h.corner.size() > keep)
            h.corner.resize(keep);
    }
    rowHeaderCols_ = n;
}

int SpreadSheet::normCol(int col, bool allowAll) const
{
    if (col == -1 && allowAll)
        return -1;
    const int c = col == 0 ? SpreadHeader : col;
    if (!validCol(c))
        badIndex();
    return c;
}

int SpreadSheet::normRow(int row, bool allowAll) const
{
    if (row == -1 && allowAll)
        return -1;
    const int r = row == 0 ? SpreadHeader : row;
    if (!validRow(r))
        badIndex();
    return r;
}

uint32_t SpreadSheet::idAt(int c, int r) const
{
    if (r >= 1) {
        const Column& col = c >= 1 ? cols_[c] : headerCols_[c - SpreadHeader];
        return std::size_t(r - 1) < col.ids.size() ? col.ids[r - 1] : 0;
    }
    const HeaderRow& h = headerRows_[r - SpreadHeader];
    if (c >= 1)
        return std::size_t(c) < h.ids.size() ? h.ids[c] : 0;
    const std::size_t j = std::size_t(c - SpreadHeader);
    return j < h.corner.size() ? h.corner[j] : 0;
}

void SpreadSheet::extendColumn(std::vector<uint32_t>& ids, std::size_t i) const
{
    if (i >= ids.capacity()) {
        // A column filled row after row grows by doubling, but never past the
        // sheet's last row: a full column of 50 000 rows holds 50 000 ids. Rows
        // announced ahead are given room at once: doubling every column of a long
        // list in the same row would copy them all at one go.
        const std::size_t rows = std::size_t(std::max({maxRows_, rowsHint_, 1}));
        const std::size_t doubled = std::max<std::size_t>(16, ids.capacity() * 2);
        const bool annonce = std::size_t(rowsHint_) > i;
        ids.reserve(annonce ? std::size_t(rowsHint_) : std::max(i + 1, std::min(rows, doubled)));
    }
    if (i == ids.size())
        ids.push_back(0);
    else
        ids.resize(i + 1, 0);
}

uint32_t* SpreadSheet::slot(int c, int r, bool create)
{
    std::vector<uint32_t>* v;
    std::size_t i;
    if (r >= 1) {
        Column& col = c >= 1 ? cols_[c] : headerCols_[c - SpreadHeader];
        v = &col.ids;
        i = std::size_t(r - 1);
    } else {
        HeaderRow& h = headerRows_[r - SpreadHeader];
        if (c >= 1) {
            v = &h.ids;
            i = std::size_t(c);
        } else {
            v = &h.corner;
            i = std::size_t(c - SpreadHeader);
        }
    }
    if (i >= v->size()) {
        if (!create)
            return nullptr;
        if (r >= 1)
            extendColumn(*v, i);
        else
            v->resize(i + 1, 0);
    }
    return &(*v)[i];
}

QString SpreadSheet::text(int col, int row) const
{
    return pool_.text(idAt(normCol(col), normRow(row)));
}

int SpreadSheet::lastDataRow() const
{
    int last = 0;
    for (std::size_t c = 1; c < cols_.size(); ++c) {
        const std::vector<uint32_t>& ids = cols_[c].ids;
        for (std::size_t i = ids.size(); i > std::size_t(last); --i)
            if (ids[i - 1] != 0) {
                last = int(i);
                break;
            }
    }
    return last;
}

void SpreadSheet::setText(int col, int row, const QString& text)
{
    if (col >= 1 && col <= maxCols() && row >= 1 && row <= maxRows_) {
        // A data cell: what a row writer fills by the hundred thousand.
        Column& k = cols_[std::size_t(col)];
        const std::size_t i = std::size_t(row - 1);
        if (i >= k.ids.size()) {
            if (text.isEmpty())
                return;
            if (i == k.ids.size() && i < k.ids.capacity())
                k.ids.push_back(0);
            else
                extendColumn(k.ids, i);
        }
        const uint32_t id = pool_.acquire(text, k.recent, k.ids.size());
        pool_.release(k.ids[i]);
        k.ids[i] = id;
        return;
    }
    const int c = normCol(col), r = normRow(row);
    uint32_t* s = slot(c, r, !text.isEmpty());
    if (!s)
        return;
    StringPool::Recent* recent = &headerRecent_;
    std::size_t cells = 0;
    if (r >= 1) {
        Column& k = c >= 1 ? cols_[c] : headerCols_[c - SpreadHeader];
        recent = &k.recent;
        cells = k.ids.size();
    }
    const uint32_t id = pool_.acquire(text, *recent, cells);
    pool_.release(*s);
    *s = id;
}

double SpreadSheet::colWidthTwips(int col) const
{
    const int c = normCol(col);
    const Column& k = c >= 1 ? cols_[c] : headerCols_[c - SpreadHeader];
    if (k.width >= 0)
        return k.width;
    return c >= 1 ? DefaultColWidthTwips : DefaultHeaderColWidthTwips;
}

void SpreadSheet::setColWidthTwips(int col, double twips)
{
    if (!(twips >= 0))
        badValue();
    const int c = normCol(col, true);
    if (c == -1) {
        for (std::size_t i = 1; i < cols_.size(); ++i)
            cols_[i].width = twips;
        return;
    }
    (c >= 1 ? cols_[c] : headerCols_[c - SpreadHeader]).width = twips;
}

double SpreadSheet::rowHeightTwips(int row) const
{
    const int r = normRow(row);
    if (r < 1) {
        const double h = headerRows_[r - SpreadHeader].height;
        return h >= 0 ? h : DefaultRowHeightTwips;
    }
    auto it = rowHeights_.find(r);
    return it == rowHeights_.end() ? DefaultRowHeightTwips : it->second;
}

void SpreadSheet::setRowHeightTwips(int row, double twips)
{
    if (!(twips >= 0))
        badValue();
    const int r = normRow(row, true);
    if (r == -1) {
        rowHeights_.clear();
        if (twips != DefaultRowHeightTwips)
            for (int i = 1; i <= maxRows_; ++i)
                rowHeights_[i] = twips;
    } else if (r < 1) {
        headerRows_[r - SpreadHeader].height = twips;
    } else {
        rowHeights_[r] = twips;
    }
}

bool SpreadSheet::colHidden(int col) const
{
    const int c = normCol(col);
    return (c >= 1 ? cols_[c] : headerCols_[c - SpreadHeader]).hidden;
}

void SpreadSheet::setColHidden(int col, bool hidden)
{
    const int c = normCol(col, true);
    if (c == -1) {
        for (std::size_t i = 1; i < cols_.size(); ++i)
            cols_[i].hidden = hidden;
        return;
    }
    (c >= 1 ? cols_[c] : headerCols_[c - SpreadHeader]).hidden = hidden;
}

bool SpreadSheet::rowHidden(int row) const
{
    const int r = normRow(row);
    if (r < 1)
        return headerRows_[r - SpreadHeader].hidden;
    return rowHidden_.count(r) != 0;
}

void SpreadSheet::setRowHidden(int row, bool hidden)
{
    const int r = normRow(row, true);
    if (r == -1) {
        rowHidden_.clear();
        if (hidden)
            for (int i = 1; i <= maxRows_; ++i)
                rowHidden_.emplace_hint(rowHidden_.end(), i, true);
    } else if (r < 1) {
        headerRows_[r - SpreadHeader].hidden = hidden;
    } else if (hidden) {
        rowHidden_[r] = true;
    } else {
        rowHidden_.erase(r);
    }
}

int SpreadSheet::hiddenRowsBefore(int r) const
{
    return int(std::distance(rowHidden_.begin(), rowHidden_.lower_bound(r)));
}

MergeMode SpreadSheet::colMerge(int col) const
{
    const int c = normCol(col);
    return (c >= 1 ? cols_[c] : headerCols_[c - SpreadHeader]).merge;
}

void SpreadSheet::setColMerge(int col, MergeMode m)
{
    const int c = normCol(col, true);
    auto set = [&](Column& k) {
        countMerge(k.merge, m);
        k.merge = m;
    };
    if (c == -1) {
        for (std::size_t i = 1; i < cols_.size(); ++i)
            set(cols_[i]);
        return;
    }
    set(c >= 1 ? cols_[c] : headerCols_[c - SpreadHeader]);
}

MergeMode SpreadSheet::rowMerge(int row) const
{
    const int r = normRow(row);
    if (r < 1)
        return headerRows_[r - SpreadHeader].merge;
    auto it = rowMerge_.find(r);
    return it == rowMerge_.end() ? MergeMode::None : it->second;
}

void SpreadSheet::setRowMerge(int row, MergeMode m)
{
    const int r = normRow(row, true);
    auto setData = [&](int i) {
        auto it = rowMerge_.find(i);
        const MergeMode before = it == rowMerge_.end() ? MergeMode::None : it->second;
        countMerge(before, m);
        if (m == MergeMode::None) {
            if (it != rowMerge_.end())
                rowMerge_.erase(it);
        } else {
            rowMerge_[i] = m;
        }
    };
    if (r == -1) {
        for (int i = 1; i <= maxRows_; ++i)
            setData(i);
    } else if (r < 1) {
        HeaderRow& h = headerRows_[r - SpreadHeader];
        countMerge(h.merge, m);
        h.merge = m;
    } else {
        setData(r);
    }
}

bool SpreadSheet::sameCellText(uint32_t a, uint32_t b) const
{
    // The pool may hold one text under two ids (see StringPool): equal texts merge all
    // the same. Empty cells never do.
    return a != 0 && b != 0 && (a == b || pool_.text(a) == pool_.text(b));
}

bool SpreadSheet::joinsAbove(int c, int r) const
{
    // Vertical merging runs down the data rows of a column.
    if (r < 2 || !validCol(c) || r > maxRows_)
        return false;
    const MergeMode m = (c >= 1 ? cols_[c] : headerCols_[c - SpreadHeader]).merge;
    if (m == MergeMode::None)
        return false;
    if (!sameCellText(idAt(c, r), idAt(c, r - 1)))
        return false;
    if (m == MergeMode::Restricted && c > 1)
        return joinsAbove(c - 1, r);
    return true;
}

bool SpreadSheet::joinsLeft(int c, int r) const
{
    // Horizontal merging runs along a row, inside the header columns or inside the
    // data columns, never across the two.
    if (!validRow(r) || !validCol(c) || c == 1 || c == SpreadHeader)
        return false;
    MergeMode m;
    if (r < 1) {
        m = headerRows_[r - SpreadHeader].merge;
    } else {
        auto it = rowMerge_.find(r);
        m = it == rowMerge_.end() ? MergeMode::None : it->second;
    }
    if (m == MergeMode::None)
        return false;
    if (!sameCellText(idAt(c, r), idAt(c - 1, r)))
        return false;
    if (m == MergeMode::Restricted) {
        const int above = r == 1 ? SpreadHeader + headerRowSlots() - 1 : r - 1;
        if (r != SpreadHeader && r != 1)
            return joinsLeft(c, above);
    }
    return true;
}

std::optional<Color> SpreadSheet::backColorAt(int c, int r) const
{
    const auto* e = attrs_.backColor.resolve(c, r);
    if (oddEven_ && c >= 1 && r >= 1 && (!e || oddEven_->stamp > e->stamp))
        return (r % 2) ? oddEven_->oddBack : oddEven_->evenBack;
    if (e)
        return e->value;
    return std::nullopt;
}

std::optional<Color> SpreadSheet::foreColorAt(int c, int r) const
{
    const auto* e = attrs_.foreColor.resolve(c, r);
    if (oddEven_ && c >= 1 && r >= 1 && (!e || oddEven_->stamp > e->stamp))
        return (r % 2) ? oddEven_->oddFore : oddEven_->evenFore;
    if (e)
        return e->value;
    return std::nullopt;
}

CellType SpreadSheet::cellTypeAt(int c, int r) const
{
    const auto* e = attrs_.cellType.resolve(c, r);
    return e ? e->value : CellType::Edit;
}

void SpreadSheet::setOddEven(Color oddBack, Color oddFore, Color evenBack, Color evenFore)
{
    oddEven_ = OddEven{oddBack, oddFore, evenBack, evenFore, nextStamp()};
}

void SpreadSheet::shiftRowMaps(const std::function<int(int)>& moved)
{
    std::map<int, double> heights;
    for (auto& [r, h] : rowHeights_)
        if (int n = moved(r))
            heights[n] = h;
    rowHeights_.swap(heights);
    std::map<int, bool> hidden;
    for (auto& [r, h] : rowHidden_)
        if (int n = moved(r))
            hidden[n] = h;
    rowHidden_.swap(hidden);
    std::map<int, MergeMode> merge;
    for (auto& [r, m] : rowMerge_) {
        if (int n = moved(r))
            merge[n] = m;
        else
            countMerge(m, MergeMode::None);
    }
    rowMerge_.swap(merge);
    attrs_.forEach([&](auto& layer) { layer.remapRows(moved); });
}

void SpreadSheet::insertRows(int row, int count)
{
    const int r = normRow(row);
    if (r < 1)
        badIndex();
    if (count < 0)
        badValue();
    if (count == 0)
        return;
    auto shift = [&](Column& k) {
        if (k.ids.size() < std::size_t(r))
            return;
        k.ids.insert(k.ids.begin() + (r - 1), std::size_t(count), 0u);
        releaseColumn(k, std::size_t(maxRows_));
    };
    for (Column& k : cols_)
        shift(k);
    for (Column& k : headerCols_)
        shift(k);
    const int last = maxRows_;
    shiftRowMaps([r, count, last](int old) {
        const int n = old < r ? old : old + count;
        return n > last ? 0 : n;
    });
}

void SpreadSheet::deleteRows(int row, int count)
{
    const int r = normRow(row);
    if (r < 1)
        badIndex();
    if (count < 0)
        badValue();
    count = std::min(count, maxRows_ - r + 1);
    if (count <= 0)
        return;
    auto cut = [&](Column& k) {
        const std::size_t from = std::size_t(r - 1);
        if (k.ids.size() <= from)
            return;
        const std::size_t to = std::min(k.ids.size(), from + std::size_t(count));
        for (std::size_t i = from; i < to; ++i)
            pool_.release(k.ids[i]);
        k.ids.erase(k.ids.begin() + std::ptrdiff_t(from), k.ids.begin() + std::ptrdiff_t(to));
    };
    for (Column& k : cols_)
        cut(k);
    for (Column& k : headerCols_)
        cut(k);
    shiftRowMaps([r, count](int old) {
        if (old < r)
            return old;
        return old < r + count ? 0 : old - count;
    });
}

void SpreadSheet::insertCols(int col, int count)
{
    const int c = normCol(col);
    if (c < 1)
        badIndex();
    if (count < 0)
        badValue();
    if (count == 0)
        return;
    const int last = maxCols();
    // New empty columns at the end, turned round to their place.
    cols_.resize(cols_.size() + std::size_t(count));
    std::rotate(cols_.begin() + c, cols_.begin() + last + 1, cols_.end());
    for (std::size_t i = std::size_t(last) + 1; i < cols_.size(); ++i) {
        releaseColumn(cols_[i], 0);
        countMerge(cols_[i].merge, MergeMode::None);
    }
    cols_.resize(std::size_t(last) + 1);
    for (HeaderRow& h : headerRows_) {
        if (h.ids.size() <= std::size_t(c))
            continue;
        h.ids.insert(h.ids.begin() + c, std::size_t(count), 0u);
        for (std::size_t i = std::size_t(last) + 1; i < h.ids.size(); ++i)
            pool_.release(h.ids[i]);
        if (h.ids.size() > std::size_t(last) + 1)
            h.ids.resize(std::size_t(last) + 1);
    }
    attrs_.forEach([&](auto& layer) {
        layer.remapCols([c, count, last](int old) {
            const int n = old < c ? old : old + count;
            return n > last ? 0 : n;
        });
    });
}

void SpreadSheet::deleteCols(int col, int count)
{
    const int c = normCol(col);
    if (c < 1)
        badIndex();
    if (count < 0)
        badValue();
    const int last = maxCols();
    count = std::min(count, last - c + 1);
    if (count <= 0)
        return;
    for (int i = c; i < c + count; ++i) {
        releaseColumn(cols_[i], 0);
        countMerge(cols_[i].merge, MergeMode::None);
    }
    cols_.erase(cols_.begin() + c, cols_.begin() + c + count);
    cols_.resize(std::size_t(last) + 1);
    for (HeaderRow& h : headerRows_) {
        const std::size_t from = std::size_t(c);
        if (h.ids.size() <= from)
            continue;
        const std::size_t to = std::min(h.ids.size(), from + std::size_t(count));
        for (std::size_t i = from; i < to; ++i)
            pool_.release(h.ids[i]);
        h.ids.erase(h.ids.begin() + std::ptrdiff_t(from), h.ids.begin() + std::ptrdiff_t(to));
    }
    attrs_.forEach([&](auto& layer) {
        layer.remapCols([c, count](int old) {
            if (old < c)
                return old;
            return old < c + count ? 0 : old - count;
        });
    });
}

void SpreadSheet::clearRange(int col, int row, int col2, int row2, bool dataOnly)
{
    const int c1 = normCol(col, true), r1 = normRow(row, true);
    const int c2 = (c1 == -1 || col2 == -1) ? c1 : normCol(col2);
    const int r2 = (r1 == -1 || row2 == -1) ? r1 : normRow(row2);
    const bool allCols = c1 == -1, allRows = r1 == -1;
    const int cLo = allCols ? 1 : std::min(c1, c2), cHi = allCols ? maxCols() : std::max(c1, c2);
    const int rLo = allRows ? 1 : std::min(r1, r2), rHi = allRows ? maxRows_ : std::max(r1, r2);
    for (int c = cLo; c <= cHi; ++c) {
        if (!validCol(c))
            continue;
        if (allRows) {
            releaseColumn(c >= 1 ? cols_[c] : headerCols_[c - SpreadHeader], 0);
            continue;
        }
        for (int r = rLo; r <= rHi; ++r) {
            if (!validRow(r))
                continue;
            if (uint32_t* s = slot(c, r, false)) {
                pool_.release(*s);
                *s = 0;
            }
        }
    }
    if (dataOnly)
        return;
    if (allCols && allRows) {
        // The cells' own formats go; the headers and the alternating row colours,
        // settings of the sheet rather than of its cells, stay.
        attrs_.forEach([](auto& layer) { layer.clearData(); });
        return;
    }
    attrs_.forEach([&](auto& layer) { layer.eraseBlock(cLo, cHi, rLo, rHi, allRows, allCols); });
}

void SpreadSheet::sortRows(int col, int row, int col2, int row2, const std::vector<int>& keys,
                           const std::vector<SortOrder>& orders)
{
    const int c1 = normCol(col, true), r1 = normRow(row, true);
    const int c2 = (c1 == -1 || col2 == -1) ? c1 : normCol(col2);
    const int r2 = (r1 == -1 || row2 == -1) ? r1 : normRow(row2);
    const int rLo = r1 == -1 ? 1 : std::min(r1, r2), rHi = r1 == -1 ? maxRows_ : std::max(r1, r2);
    if (rLo < 1)
        badIndex();
    const int cLo = c1 == -1 ? 1 : std::min(c1, c2), cHi = c1 == -1 ? maxCols() : std::max(c1, c2);
    if (cLo < 1)
        badIndex();
    std::vector<int> keyCols;
    for (int k : keys) {
        const int c = normCol(k);
        if (c < 1)
            badIndex();
        keyCols.push_back(c);
    }
    for (SortOrder o : orders)
        if (int(o) < 0 || int(o) > 2)
            badValue();
    const int n = rHi - rLo + 1;
    if (n < 2 || keyCols.empty())
        return;

    // Numbers compare as numbers and come before texts, texts compare without
    // regard to case; empty cells go last whichever the direction, as users of
    // the lists expect. The order is total, so equal rows keep their order.
    // Each key cell is read once before the sort, not at every comparison.
    struct Cle {
        uint32_t id = 0; // 0: empty
        bool nombre = false;
        double valeur = 0;
    };
    const QLocale c = QLocale::c();
    std::vector<std::vector<Cle>> cles(keyCols.size(), std::vector<Cle>(static_cast<std::size_t>(n)));
    for (std::size_t k = 0; k < keyCols.size(); ++k)
        for (int i = 0; i < n; ++i) {
            Cle& e = cles[k][static_cast<std::size_t>(i)];
            e.id = idAt(keyCols[k], rLo + i);
            if (e.id != 0)
                e.valeur = c.toDouble(pool_.text(e.id).trimmed(), &e.nombre);
        }
    auto compare = [&](std::size_t key, int a, int b) {
        const Cle& ea = cles[key][static_cast<std::size_t>(a - rLo)];
        const Cle& eb = cles[key][static_cast<std::size_t>(b - rLo)];
        if (ea.id == eb.id)
            return 0;
        if (ea.id == 0 || eb.id == 0)
            return ea.id == 0 ? 2 : -2; // marks "empty": never reversed
        if (ea.nombre && eb.nombre)
            return ea.valeur < eb.valeur ? -1 : (ea.valeur > eb.valeur ? 1 : 0);
        if (ea.nombre != eb.nombre)
            return ea.nombre ? -1 : 1;
        const int r = pool_.text(ea.id).compare(pool_.text(eb.id), Qt::CaseInsensitive);
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    };
    std::vector<int> perm(static_cast<std::size_t>(n));
    std::iota(perm.begin(), perm.end(), rLo);
    std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
        for (std::size_t k = 0; k < keyCols.size(); ++k) {
            const SortOrder o = k < orders.size() ? orders[k] : SortOrder::Ascending;
            if (o == SortOrder::None)
                continue;
            int r = compare(k, a, b);
            if (r == 0)
                continue;
            if (r == 2 || r == -2)
                return r < 0;
            if (o == SortOrder::Descending)
                r = -r;
            return r < 0;
        }
        return false;
    });

    auto permute = [&](Column& k) {
        if (k.ids.size() < std::size_t(rLo))
            return;
        if (k.ids.size() < std::size_t(rHi))
            k.ids.resize(std::size_t(rHi), 0);
        std::vector<uint32_t> moved(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            moved[std::size_t(i)] = k.ids[std::size_t(perm[std::size_t(i)] - 1)];
        std::copy(moved.begin(), moved.end(), k.ids.begin() + (rLo - 1));
    };
    for (int k = cLo; k <= cHi; ++k)
        permute(cols_[k]);
    if (c1 != -1)
        return;
    // Whole rows were sorted: their heights, flags and attributes follow them.
    std::vector<int> newPos(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        newPos[std::size_t(perm[std::size_t(i)] - rLo)] = rLo + i;
    shiftRowMaps([&](int old) { return old < rLo || old > rHi ? old : newPos[std::size_t(old - rLo)]; });
}

Qt::Alignment SpreadSheet::alignmentAt(int c, int r, HAlign fallback) const
{
    const HAlign h = attrAt(&CellAttributes::hAlign, c, r, fallback);
    const VAlign v = attrAt(&CellAttributes::vAlign, c, r, VAlign::Center);
    return Qt::Alignment((h == HAlign::Left    ? Qt::AlignLeft
                          : h == HAlign::Right ? Qt::AlignRight
                                               : Qt::AlignHCenter) |
                         (v == VAlign::Top      ? Qt::AlignTop
                          : v == VAlign::Bottom ? Qt::AlignBottom
                                                : Qt::AlignVCenter));
}

QFont SpreadSheet::fontAt(int c, int r, QFont base) const
{
    const QString name = attrAt(&CellAttributes::fontName, c, r, QString());
    if (!name.isEmpty())
        base.setFamily(name);
    const float size = attrAt(&CellAttributes::fontSize, c, r, 0.0f);
    if (size > 0)
        base.setPointSizeF(size);
    base.setBold(attrAt(&CellAttributes::fontBold, c, r, false));
    base.setItalic(attrAt(&CellAttributes::fontItalic, c, r, false));
    return base;
}

} // namespace vl::spread
