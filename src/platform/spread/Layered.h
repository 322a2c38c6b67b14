#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vl::spread {

// One cell attribute of a sheet (a colour, a cell kind, a font size...), stored the
// way the control lets code set it: for the whole sheet, a column, a row or one
// cell. Nothing is stored per cell unless code addressed that cell, so a colour
// given to a column of 100 000 rows costs one entry. Each setting carries the
// sheet's running stamp; the newest setting that covers a cell is its value, so
// a later setting of a wider range paints over earlier narrower ones, and the
// other way round.
//
// Coordinates are normalised: data rows and columns count from 1, header rows and
// columns are -1000, -999, ...; a row setting of a data row covers the data
// columns, a column setting covers the data rows, the sheet setting the data cells.
template <class T>
class Layered {
public:
    struct Entry {
        T value{};
        uint32_t stamp = 0;
    };

    static uint64_t cellKey(int col, int row) noexcept
    {
        return (uint64_t(uint32_t(col)) << 32) | uint32_t(row);
    }

    void setSheet(const T& v, uint32_t stamp)
    {
        // Everything narrower inside the data area is painted over for good.
        std::erase_if(cols_, [](const auto& p) { return p.first >= 1; });
        std::erase_if(rows_, [](const auto& p) { return p.first >= 1; });
        std::erase_if(cells_, [](const auto& p) {
            return int32_t(p.first >> 32) >= 1 && int32_t(uint32_t(p.first)) >= 1;
        });
        sheet_ = Entry{v, stamp};
        reindexCols();
    }
    void setCol(int col, const T& v, uint32_t stamp)
    {
        cols_[col] = Entry{v, stamp};
        if (col >= 1) {
            if (std::size_t(col) >= colIndex_.size())
                colIndex_.resize(std::size_t(col) + 1);
            colIndex_[std::size_t(col)] = Entry{v, stamp};
        }
    }
    void setRow(int row, const T& v, uint32_t stamp) { rows_[row] = Entry{v, stamp}; }
    void setCell(int col, int row, const T& v, uint32_t stamp)
    {
        cells_[cellKey(col, row)] = Entry{v, stamp};
    }

    bool empty() const noexcept { return !sheet_ && cols_.empty() && rows_.empty() && cells_.empty(); }

    // The newest setting covering the cell, or nullptr when none does.
    const Entry* resolve(int col, int row) const
    {
        const Entry* best = nullptr;
        auto take = [&best](const Entry& e) {
            if (!best || e.stamp > best->stamp)
                best = &e;
        };
        const bool dataCol = col >= 1, dataRow = row >= 1;
        if (!cells_.empty()) {
            auto it = cells_.find(cellKey(col, row));
            if (it != cells_.end())
                take(it->second);
        }
        if (!rows_.empty() && (dataCol || !dataRow)) {
            auto it = rows_.find(row);
            if (it != rows_.end())
                take(it->second);
        }
        if (!cols_.empty() && (dataRow || !dataCol)) {
            if (dataCol) {
                if (std::size_t(col) < colIndex_.size() && colIndex_[std::size_t(col)])
                    take(*colIndex_[std::size_t(col)]);
            } else {
                auto it = cols_.find(col);
                if (it != cols_.end())
                    take(it->second);
            }
        }
        if (sheet_ && dataCol && dataRow)
            take(*sheet_);
        return best;
    }

    // The setting made for exactly this range (col or row -1 meaning all), if any.
    const Entry* exact(int col, int row) const
    {
        if (col == -1 && row == -1)
            return sheet_ ? &*sheet_ : nullptr;
        if (col == -1) {
            auto it = rows_.find(row);
            return it == rows_.end() ? nullptr : &it->second;
        }
        if (row == -1) {
            auto it = cols_.find(col);
            return it == cols_.end() ? nullptr : &it->second;
        }
        return resolve(col, row);
    }

    void clear()
    {
        sheet_.reset();
        cols_.clear();
        rows_.clear();
        cells_.clear();
        colIndex_.clear();
    }

    // Forgets every setting of the data area, headers keep theirs.
    void clearData()
    {
        std::erase_if(cols_, [](const auto& p) { return p.first >= 1; });
        std::erase_if(rows_, [](const auto& p) { return p.first >= 1; });
        std::erase_if(cells_, [](const auto& p) {
            return int32_t(p.first >> 32) >= 1 && int32_t(uint32_t(p.first)) >= 1;
        });
        sheet_.reset();
        reindexCols();
    }

    // Moves data rows (or columns): moved(old) answers the new number of a data row,
    // or 0 when it is gone. Header rows and columns never move.
    void remapRows(const std::function<int(int)>& moved) { remap(false, moved); }
    void remapCols(const std::function<int(int)>& moved) { remap(true, moved); }

    // Forgets what was set inside a block of normalised coordinates; a block that
    // spans every data row also forgets its column settings, every data column its
    // row settings.
    void eraseBlock(int cLo, int cHi, int rLo, int rHi, bool allRows, bool allCols)
    {
        auto inside = [&](int c, int r) { return c >= cLo && c <= cHi && r >= rLo && r <= rHi; };
        std::erase_if(cells_, [&](const auto& p) {
            return inside(int32_t(p.first >> 32), int32_t(uint32_t(p.first)));
        });
        if (allRows)
            std::erase_if(cols_, [&](const auto& p) { return p.first >= cLo && p.first <= cHi; });
        if (allCols)
            std::erase_if(rows_, [&](const auto& p) { return p.first >= rLo && p.first <= rHi; });
        reindexCols();
    }

    // Drops what lies beyond the last data column or row.
    void truncate(int maxCols, int maxRows)
    {
        std::erase_if(cols_, [&](const auto& p) { return p.first > maxCols; });
        std::erase_if(rows_, [&](const auto& p) { return p.first > maxRows; });
        std::erase_if(cells_, [&](const auto& p) {
            return int32_t(p.first >> 32) > maxCols || int32_t(uint32_t(p.first)) > maxRows;
        });
        reindexCols();
    }

private:
    void remap(bool columns, const std::function<int(int)>& moved)
    {
        auto& lines = columns ? cols_ : rows_;
        if (!lines.empty()) {
            std::unordered_map<int, Entry> out;
            for (auto& [k, e] : lines) {
                const int n = k >= 1 ? moved(k) : k;
                if (n != 0)
                    out[n] = e;
            }
            lines.swap(out);
        }
        if (!cells_.empty()) {
            std::unordered_map<uint64_t, Entry> out;
            out.reserve(cells_.size());
            for (auto& [k, e] : cells_) {
                int c = int32_t(k >> 32), r = int32_t(uint32_t(k));
                int& along = columns ? c : r;
                if (along >= 1)
                    along = moved(along);
                if (along != 0)
                    out[cellKey(c, r)] = e;
            }
            cells_.swap(out);
        }
        reindexCols();
    }

    // The settings of data columns again, from the map that holds them all.
    void reindexCols()
    {
        colIndex_.clear();
        for (const auto& [c, e] : cols_) {
            if (c < 1)
                continue;
            if (std::size_t(c) >= colIndex_.size())
                colIndex_.resize(std::size_t(c) + 1);
            colIndex_[std::size_t(c)] = e;
        }
    }

    std::optional<Entry> sheet_;
    std::unordered_map<int, Entry> cols_;
    std::unordered_map<int, Entry> rows_;
    std::unordered_map<uint64_t, Entry> cells_;
    // The data columns' settings of cols_ again, by column number: a cell's column
    // setting is looked up for every cell painted, and this costs an index, not a hash.
    std::vector<std::optional<Entry>> colIndex_;
};

}  // namespace vl::spread
