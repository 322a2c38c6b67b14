#include "platform/spread/SpreadSheet.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

using namespace vl::spread;

// The plainest model of a sheet's texts: a full table. Every operation of the
// compact sheet is replayed on it and the two must read the same everywhere.
struct Plain {
    int cols = 0, rows = 0;
    std::vector<std::vector<QString>> t;  // t[col - 1][row - 1]
    std::map<std::pair<int, int>, Color> colour;  // cells given a back colour

    // Moves the colours as rows or columns move: moved(old) is the new number or 0.
    void moveColours(bool columns, const std::function<int(int)>& moved)
    {
        std::map<std::pair<int, int>, Color> out;
        for (auto& [k, v] : colour) {
            auto [c, r] = k;
            int& along = columns ? c : r;
            along = moved(along);
            if (along != 0)
                out[{c, r}] = v;
        }
        colour.swap(out);
    }

    void resize(int c, int r)
    {
        std::erase_if(colour, [&](const auto& e) { return e.first.first > c || e.first.second > r; });
        t.resize(std::size_t(c));
        for (auto& col : t)
            col.resize(std::size_t(r));
        cols = c;
        rows = r;
    }
    QString& at(int c, int r) { return t[std::size_t(c - 1)][std::size_t(r - 1)]; }
    void insertRows(int r, int n)
    {
        moveColours(false, [&](int o) { const int m = o < r ? o : o + n; return m > rows ? 0 : m; });
        for (auto& col : t) {
            col.insert(col.begin() + (r - 1), std::size_t(n), QString());
            col.resize(std::size_t(rows));
        }
    }
    void deleteRows(int r, int n)
    {
        n = std::min(n, rows - r + 1);
        moveColours(false, [&](int o) { return o < r ? o : o < r + n ? 0 : o - n; });
        for (auto& col : t) {
            col.erase(col.begin() + (r - 1), col.begin() + (r - 1 + n));
            col.resize(std::size_t(rows));
        }
    }
    void insertCols(int c, int n)
    {
        moveColours(true, [&](int o) { const int m = o < c ? o : o + n; return m > cols ? 0 : m; });
        t.insert(t.begin() + (c - 1), std::size_t(n), std::vector<QString>(std::size_t(rows)));
        t.resize(std::size_t(cols));
    }
    void deleteCols(int c, int n)
    {
        n = std::min(n, cols - c + 1);
        moveColours(true, [&](int o) { return o < c ? o : o < c + n ? 0 : o - n; });
        t.erase(t.begin() + (c - 1), t.begin() + (c - 1 + n));
        t.resize(std::size_t(cols), std::vector<QString>(std::size_t(rows)));
    }
};

TEST(SpreadSheetModelCheck, RandomOperationsReadLikeAPlainTable)
{
    const QString words[] = {"Rock", "Pop", "Jazz", "", "1", "0", "Dern Diff.", "Catégorie"};
    for (unsigned seed : {1u, 7u, 42u, 2024u}) {
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        SpreadSheet s;
        Plain p;
        s.setMaxCols(6);
        s.setMaxRows(40);
        p.resize(6, 40);
        for (int step = 0; step < 3000; ++step) {
            const int op = pick(0, 99);
            if (op < 6) {
                const int c = pick(1, p.cols), r = pick(1, p.rows);
                const Color k = Color(pick(1, 3));
                s.apply(&CellAttributes::backColor, c, r, c, r, k);
                p.colour[{c, r}] = k;
            } else if (op < 60) {
                const int c = pick(1, p.cols), r = pick(1, p.rows);
                // Mostly repeated words, sometimes a unique text.
                const QString text = pick(0, 3) ? words[pick(0, 7)] : QStringLiteral("T%1").arg(step);
                s.setText(c, r, text);
                p.at(c, r) = text;
            } else if (op < 68) {
                const int r = pick(1, p.rows), n = pick(0, 5);
                s.insertRows(r, n);
                p.insertRows(r, n);
            } else if (op < 76) {
                const int r = pick(1, p.rows), n = pick(0, 5);
                s.deleteRows(r, n);
                p.deleteRows(r, n);
            } else if (op < 80) {
                const int rows = pick(op == 79 ? 0 : 1, 60);
                s.setMaxRows(rows);
                p.resize(p.cols, rows);
                if (rows == 0) {
                    s.setMaxRows(30);
                    p.resize(p.cols, 30);
                }
            } else if (op < 84) {
                const int c = pick(1, p.cols), n = pick(0, 2);
                s.insertCols(c, n);
                p.insertCols(c, n);
            } else if (op < 88) {
                const int c = pick(1, p.cols), n = pick(0, 2);
                s.deleteCols(c, n);
                p.deleteCols(c, n);
            } else if (op < 94) {
                const int c1 = pick(1, p.cols), c2 = pick(1, p.cols);
                const int r1 = pick(1, p.rows), r2 = pick(1, p.rows);
                const bool dataOnly = pick(0, 1) == 1;
                s.clearRange(c1, r1, c2, r2, dataOnly);
                for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c)
                    for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r) {
                        p.at(c, r).clear();
                        if (!dataOnly)
                            p.colour.erase({c, r});
                    }
            } else {
                // Sorting is checked as a permutation of whole rows, ordered on the key.
                const int key = pick(1, p.cols);
                s.sortRows(-1, -1, -1, -1, {key}, {SortOrder::Ascending});
                std::vector<std::vector<QString>> rowsNow;
                for (int r = 1; r <= p.rows; ++r) {
                    std::vector<QString> row;
                    for (int c = 1; c <= p.cols; ++c)
                        row.push_back(s.text(c, r));
                    rowsNow.push_back(row);
                }
                std::vector<std::vector<QString>> rowsBefore;
                for (int r = 1; r <= p.rows; ++r) {
                    std::vector<QString> row;
                    for (int c = 1; c <= p.cols; ++c)
                        row.push_back(p.at(c, r));
                    rowsBefore.push_back(row);
                }
                auto sorted = [](std::vector<std::vector<QString>> v) {
                    std::sort(v.begin(), v.end());
                    return v;
                };
                ASSERT_EQ(sorted(rowsNow), sorted(rowsBefore)) << "seed " << seed << " step " << step;
                // Numbers first and as numbers, then texts without case, empty last.
                auto rank = [](const QString& t, double& n) {
                    bool ok = false;
                    n = t.trimmed().toDouble(&ok);
                    return t.isEmpty() ? 2 : ok ? 0 : 1;
                };
                for (std::size_t i = 1; i < rowsNow.size(); ++i) {
                    const QString& a = rowsNow[i - 1][std::size_t(key - 1)];
                    const QString& b = rowsNow[i][std::size_t(key - 1)];
                    double na = 0, nb = 0;
                    const int ra = rank(a, na), rb = rank(b, nb);
                    const bool inOrder = ra < rb || (ra == rb && (ra == 2 || (ra == 0 ? na <= nb
                                                        : a.compare(b, Qt::CaseInsensitive) <= 0)));
                    ASSERT_TRUE(inOrder) << "seed " << seed << " step " << step << ": "
                                         << a.toStdString() << " before " << b.toStdString();
                }
                // Rows with equal texts cannot be told apart here: the colours are
                // taken as they now stand (their moving is checked elsewhere).
                p.colour.clear();
                for (int r = 1; r <= p.rows; ++r)
                    for (int c = 1; c <= p.cols; ++c) {
                        p.at(c, r) = rowsNow[std::size_t(r - 1)][std::size_t(c - 1)];
                        if (auto k = s.backColorAt(c, r))
                            p.colour[{c, r}] = *k;
                    }
            }
            ASSERT_EQ(s.maxCols(), p.cols);
            ASSERT_EQ(s.maxRows(), p.rows);
            for (int c = 1; c <= p.cols; ++c)
                for (int r = 1; r <= p.rows; ++r) {
                    ASSERT_EQ(s.text(c, r), p.at(c, r))
                        << "seed " << seed << " step " << step << " op " << op << " at " << c << "," << r;
                    auto k = p.colour.find({c, r});
                    const std::optional<Color> want =
                        k == p.colour.end() ? std::nullopt : std::optional<Color>(k->second);
                    ASSERT_EQ(s.backColorAt(c, r), want)
                        << "colour, seed " << seed << " step " << step << " op " << op << " at " << c << ","
                        << r;
                }
        }
        // Every text still held belongs to a cell: nothing leaks in the pool.
        std::set<QString> live;
        for (int c = 1; c <= p.cols; ++c)
            for (int r = 1; r <= p.rows; ++r)
                if (!p.at(c, r).isEmpty())
                    live.insert(p.at(c, r));
        std::size_t cells = 0;
        for (int c = 1; c <= p.cols; ++c)
            for (int r = 1; r <= p.rows; ++r)
                cells += !p.at(c, r).isEmpty();
        EXPECT_GE(s.heldTexts(), live.size());
        EXPECT_LE(s.heldTexts(), cells);
    }
}

}  // namespace
