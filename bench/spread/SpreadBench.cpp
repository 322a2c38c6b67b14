// The grid control against Qt's stock item model in the same run: a song list of
// 100 000 rows x 30 columns (unique codes and titles, repeated artists, categories,
// dates, durations and check values), filled through the grid's verbs with
// repainting off, as the row writer does, and through QStandardItemModel items, the
// usual way to feed a QTableView. The timed fills take texts made beforehand (the
// formatting of records is the caller's and the same for both). Each fill also runs
// alone in a fresh copy of this program, with a new string made for every cell as
// a row writer makes them, so that its memory is measured apart: heap in use after
// the fill and the peak resident size, both against the same process before it. Scrolling asks
// both models what a table view asks to paint one page (the display, colour,
// alignment, font and check roles of 40 rows x 30 columns) at 200 positions.
#include "platform/spread/Spread.h"
#include "platform/spread/SpreadTableModel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QProcess>
#include <QStandardItemModel>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <map>
#include <string>

#include "BenchSupport.h"

using vl::bench::Timing;
using vl::bench::seconds;
using vl::bench::note;
using vl::bench::heapInUse;
using vl::bench::peakResident;
using vl::bench::measuredSide;
using vl::bench::measureInChildAll;
using vl::bench::offscreenByDefault;
using vl::bench::ratio;
using vl::bench::runBenchmarks;

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 30;
constexpr int kPageRows = 40;
constexpr int kPages = 200;
const int kRoles[] = {Qt::FontRole, Qt::TextAlignmentRole, Qt::ForegroundRole, Qt::CheckStateRole,
                      Qt::DecorationRole, Qt::DisplayRole, Qt::BackgroundRole};

// Distinct values each column draws from; the cell texts are built afresh per cell,
// as a row writer formats them from the record.
struct Source {
    std::vector<std::vector<QString>> values;
    Source()
    {
        values.resize(kCols);
        for (int c = 0; c < kCols; ++c) {
            int distinct;
            switch (c % 6) {
            case 0: distinct = kRows; break;  // codes, titles
            case 1: distinct = 5000; break;   // artists
            case 2: distinct = 60; break;     // categories
            case 3: distinct = 3650; break;   // dates
            case 4: distinct = 600; break;    // durations
            default: distinct = 2; break;     // check values
            }
            auto& v = values[std::size_t(c)];
            v.reserve(std::size_t(distinct));
            for (int i = 0; i < distinct; ++i) {
                switch (c % 6) {
                case 0: v.push_back(QStringLiteral("Titre du morceau %1 col %2").arg(i).arg(c)); break;
                case 1: v.push_back(QStringLiteral("Artiste %1").arg(i)); break;
                case 2: v.push_back(QStringLiteral("Catégorie %1").arg(i)); break;
                case 3: v.push_back(QDate(2015, 1, 1).addDays(i).toString(u"dd/MM/yyyy")); break;
                case 4: v.push_back(QStringLiteral("%1:%2").arg(i / 60, 2, 10, QChar(u'0'))
                                        .arg(i % 60, 2, 10, QChar(u'0'))); break;
                default: v.push_back(QString::number(i)); break;
                }
            }
        }
    }
    // A fresh string, not a shared copy of the source's: codes and titles one per
    // row, the other values scattered over the rows.
    QString text(int col, int row) const
    {
        const auto& v = values[std::size_t(col)];
        const std::size_t i = v.size() == std::size_t(kRows)
                                  ? std::size_t(row - 1)
                                  : std::size_t((uint64_t(row) * 2654435761u + uint64_t(col)) % v.size());
        const QString& s = v[i];
        return QString(s.constData(), s.size());
    }
};

const Source& source()
{
    static const Source s;
    return s;
}

// The texts of every cell, made before the clock starts: what is timed is the
// grid taking them, not the formatting of records that comes before.
const std::vector<QString>& madeTexts()
{
    static const std::vector<QString> cells = [] {
        std::vector<QString> v;
        v.reserve(std::size_t(kRows) * kCols);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                v.push_back(source().text(c, r));
        return v;
    }();
    return cells;
}

template <class Texts>
void fillSpread(vl::spread::Spread& g, const Texts& texts)
{
    g.setReDraw(false);
    g.setMaxCols(kCols);
    g.setMaxRows(kRows);
    g.setCol(6);
    g.setRow(-1);
    g.setCellType(vl::spread::CellType::CheckBox);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c)
            g.SetText(c, r, texts(c - 1, r));
    g.setReDraw(true);
}

template <class Texts>
void fillStandard(QStandardItemModel& m, const Texts& texts)
{
    m.setRowCount(kRows);
    m.setColumnCount(kCols);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            auto* item = new QStandardItem(texts(c, r + 1));
            if (c == 5) {
                item->setCheckable(true);
                item->setCheckState(item->text() == u"1" ? Qt::Checked : Qt::Unchecked);
            }
            m.setItem(r, c, item);
        }
}

int64_t scrollPages(const QAbstractItemModel& m)
{
    // The roles a table view's delegate asks for each cell it paints, in one call.
    std::array<QModelRoleData, std::size(kRoles)> roles{
        QModelRoleData(kRoles[0]), QModelRoleData(kRoles[1]), QModelRoleData(kRoles[2]),
        QModelRoleData(kRoles[3]), QModelRoleData(kRoles[4]), QModelRoleData(kRoles[5]),
        QModelRoleData(kRoles[6])};
    int64_t answered = 0;
    for (int p = 0; p < kPages; ++p) {
        const int top = int((int64_t(p) * (kRows - kPageRows)) / (kPages - 1));
        for (int r = top; r < top + kPageRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                m.multiData(m.index(r, c), roles);
                for (const QModelRoleData& d : roles)
                    answered += d.data().isValid();
            }
    }
    return answered;
}

// Texts as a row writer hands them over: made afresh for each cell.
QString freshText(int col, int row)
{
    return source().text(col, row);
}

// Texts made beforehand.
const QString& madeText(int col, int row)
{
    return madeTexts()[std::size_t(row - 1) * kCols + std::size_t(col)];
}

// A list is filled again at every search: the rows are emptied (row count 0),
// then written anew. Each run empties what the run before wrote and fills again.
void BM_Fill_Spread(benchmark::State& state)
{
    madeTexts();
    vl::spread::Spread g;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        g.setReDraw(false);
        g.setMaxRows(0);
        fillSpread(g, madeText);
        note("fill_ours", t0);
        benchmark::DoNotOptimize(g.MaxRows());
    }
}

void BM_Fill_QStandardItemModel(benchmark::State& state)
{
    madeTexts();
    QStandardItemModel m;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        m.setRowCount(0);
        fillStandard(m, madeText);
        note("fill_peer", t0);
        benchmark::DoNotOptimize(m.rowCount());
    }
}

void BM_Scroll_Spread(benchmark::State& state)
{
    vl::spread::Spread g;
    fillSpread(g, madeText);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(scrollPages(*g.model()));
        note("scroll_ours", t0);
    }
}

void BM_Scroll_QStandardItemModel(benchmark::State& state)
{
    QStandardItemModel m;
    fillStandard(m, madeText);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(scrollPages(m));
        note("scroll_peer", t0);
    }
}

// What making the texts costs a row writer, for scale: not part of either fill.
void BM_MakeTexts(benchmark::State& state)
{
    const Source& s = source();
    for (auto _ : state) {
        int64_t n = 0;
        for (int r = 1; r <= kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                n += s.text(c, r).size();
        benchmark::DoNotOptimize(n);
    }
}

BENCHMARK(BM_MakeTexts)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Fill_Spread)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Fill_QStandardItemModel)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scroll_Spread)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scroll_QStandardItemModel)->Unit(benchmark::kMillisecond)->Iterations(5);

// One fill alone, in this fresh process; prints "<heap bytes> <peak bytes>".
int measureAlone(const std::string& side)
{
    source();
    const double heap0 = heapInUse(), peak0 = peakResident();
    double heap1 = 0, peak1 = 0;
    if (side == "ours") {
        vl::spread::Spread g;
        fillSpread(g, freshText);
        heap1 = heapInUse();
        peak1 = peakResident();
    } else {
        QStandardItemModel m;
        fillStandard(m, freshText);
        heap1 = heapInUse();
        peak1 = peakResident();
    }
    std::printf("%.0f %.0f\n", heap1 - heap0, peak1 - peak0);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    offscreenByDefault();
    QApplication app(argc, argv);
    if (const std::string side = measuredSide(argc, argv); !side.empty())
        return measureAlone(side);
    runBenchmarks(argc, argv);

    // Each side prints "<heap bytes> <peak bytes>".
    const auto measured = [](const char* side) {
        std::vector<double> v = measureInChildAll(QString::fromLatin1(side));
        v.resize(2, 0.0);
        return std::pair<double, double>{v[0], v[1]};
    };
    const auto [oursHeap, oursPeak] = measured("ours");
    const auto [peerHeap, peerPeak] = measured("peer");
    std::printf("memory of the filled sheet: ours heap %.1f MiB peak %.1f MiB; "
                "QStandardItemModel heap %.1f MiB peak %.1f MiB\n",
                oursHeap / 1048576, oursPeak / 1048576, peerHeap / 1048576, peerPeak / 1048576);
    auto& s = seconds();
    std::printf("refill, mean seconds: ours %.3f, QStandardItemModel %.3f\n",
                s["fill_ours"].mean(), s["fill_peer"].mean());
    std::printf("RATIO spread_fill time=%.3f mem=%.3f ours=%.1fMiB\n",
                ratio(s["fill_ours"].mean(), s["fill_peer"].mean()), ratio(oursPeak, peerPeak),
                oursPeak / 1048576);
    std::printf("RATIO spread_scroll time=%.3f mem=- ours=%.0fus/page\n",
                ratio(s["scroll_ours"].mean(), s["scroll_peer"].mean()),
                s["scroll_ours"].mean() / kPages * 1e6);
    return 0;
}
