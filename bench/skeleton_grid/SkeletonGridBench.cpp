// The skeleton window's grid against Qt's stock item model in the same run: 30 sheets of
// 93 columns and 300 rows, every cell given its font, colours, alignment and kind (check
// boxes in columns 8 to 11), then one sheet's 300 rows written. Ours goes through the
// window's own set-up and its row transfer from the line buffer; the peer makes one
// QStandardItemModel per sheet with one styled item per cell and puts the same cell texts
// into it. Each side also runs alone in a fresh copy of this program, so that its memory
// is measured apart: the peak resident size against the same process before it.
#include "core/Lib_Public_Erreur.h"
#include "core/forms/TamponLigne.h"
#include "grids/ReglagesTableur.h"
#include "skeleton/FrmMusSquelette.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QStandardItemModel>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"

using vl::bench::Timing;
using vl::bench::seconds;
using vl::bench::note;
using vl::bench::measureInChild;
using vl::bench::procStatusBytes;
using vl::bench::measuredSide;
using vl::bench::offscreenByDefault;
using vl::bench::ratio;
using vl::bench::runBenchmarks;

namespace {

using vl::skeleton::FrmMusSquelette;
using vl::skeleton::TypeTamponLigne;

constexpr int kSheets = 30;
constexpr int kCols = 93;
constexpr int kRows = 300;

// The line of row r, as a palette drop or a loaded record leaves it in the buffer.
void ligne(TypeTamponLigne& t, int r)
{
    t.TypeLigne = r % 7 == 0 ? QStringLiteral("Evt") : QStringLiteral("Son");
    t.SousType = r % 7 == 0 ? QStringLiteral("Clo") : QStringLiteral("Mus");
    t.Code1 = QStringLiteral("CATEG");
    t.Code2 = QStringLiteral("CATEG%1").arg(r % 40, 5, 10, QLatin1Char('0'));
    t.DureeTexte =
        QStringLiteral(" %1.%2").arg(r % 6, 2, 10, QLatin1Char('0')).arg(r % 60, 2, 10, QLatin1Char('0'));
    t.LibelleLigne = QStringLiteral("Ligne %1 du squelette").arg(r);
    t.SujetAutorise = QStringLiteral("SUJ%1").arg(r % 9);
    t.SonoritesAutorisees = QStringLiteral("AB");
    t.OpenAir = QStringLiteral("O");
    t.ArtistesAutorises[r % 5] = QStringLiteral("ART%1").arg(r % 30, 2, 10, QLatin1Char('0'));
    t.SousCategorie = int16_t(r % 512);
    t.DureeSouhaiteeMin = int16_t(r);
}

FrmMusSquelette& fenetre()
{
    FrmMusSquelette& f = FrmMusSquelette::instance();
    f.Load();
    return f;
}

// The window's own set-up of its 30 sheets, then one sheet filled row by row.
void oursSetUpAndFill()
{
    FrmMusSquelette& f = fenetre();
    f.fpSpreadSquelette.Reset();
    f.fpSpreadSquelette.setSheetCount(kSheets);
    f.InitGeneralTableur(1, kSheets);
    for (int r = 1; r <= kRows; ++r) {
        f.ChargerSqueletteLigne_00_00_RAZ_Buffer(1);
        ligne(vl::skeleton::TamponSheet(1), r);
        f.ChargerSqueletteLigne_00_02_02_Buffer2Grid(1, r);
    }
}

// The texts ours writes, by row and column: the same cells for the peer.
const std::vector<QString>& cellTexts()
{
    static const std::vector<QString> texts = [] {
        oursSetUpAndFill();
        vl::spread::Spread& g = fenetre().fpSpreadSquelette;
        g.setSheet(1);
        std::vector<QString> v;
        v.reserve(std::size_t(kRows) * kCols);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kCols; ++c)
                v.push_back(g.GetText(c, r));
        return v;
    }();
    return texts;
}

QStringList headers()
{
    QStringList h;
    for (int c = 1; c <= kCols; ++c)
        h << QString();
    const std::pair<int, const char*> named[] = {
        {2, "Timing"},        {3, "Durée"},  {4, "Nature"},     {5, "Nature"},  {7, "Libellé"},
        {8, "OpenAir"},       {9, "Live"},   {10, "Recycling"}, {11, "Bed"},    {70, "D/T"},
        {71, "Durée utile"},  {72, "Durée"}, {73, "Coeff"},     {74, "Timing"}, {75, "From Timing"},
        {76, "Cumul Timing"}, {90, "Idx PG"}};
    for (const auto& [c, t] : named)
        h[c - 1] = QString::fromUtf8(t);
    return h;
}

// The same shape in the stock model: one model per sheet, one item per cell, each with
// its font, row colours, alignment and kind; then sheet 1's rows written.
std::vector<std::unique_ptr<QStandardItemModel>> peerSetUpAndFill(const std::vector<QString>& texts)
{
    const vl::grids::ReglagesLook& look = vl::grids::reglagesLook();
    QFont police(look.ComboLookDivers3);
    police.setPointSizeF(10);
    const QBrush fonds[2] = {QBrush(vl::spread::Spread::toQColor(look.ColorPickerFond20)),
                             QBrush(vl::spread::Spread::toQColor(look.ColorPickerFond21))};
    const QBrush textes[2] = {QBrush(vl::spread::Spread::toQColor(look.ColorPickerTexte20)),
                              QBrush(vl::spread::Spread::toQColor(look.ColorPickerTexte21))};
    const QStringList entetes = headers();
    std::vector<std::unique_ptr<QStandardItemModel>> sheets;
    for (int s = 0; s < kSheets; ++s) {
        auto m = std::make_unique<QStandardItemModel>(kRows, kCols);
        m->setHorizontalHeaderLabels(entetes);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                auto* item = new QStandardItem();
                item->setFont(police);
                item->setBackground(fonds[(r + 1) % 2]);
                item->setForeground(textes[(r + 1) % 2]);
                item->setEditable(false);
                const int col = c + 1;
                if (col >= 8 && col <= 11)
                    item->setCheckable(true);
                else if (col == 1)
                    item->setTextAlignment(Qt::AlignCenter);
                else
                    item->setTextAlignment((col >= 4 && col <= 7) ? Qt::AlignLeft | Qt::AlignVCenter
                                                                  : Qt::AlignRight | Qt::AlignVCenter);
                m->setItem(r, c, item);
            }
        sheets.push_back(std::move(m));
    }
    QStandardItemModel& m = *sheets.front();
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const QString& t = texts[std::size_t(r) * kCols + std::size_t(c)];
            if (t.isEmpty())
                continue;
            QStandardItem* item = m.item(r, c);
            if (c + 1 >= 8 && c + 1 <= 11)
                item->setCheckState(t == u"1" ? Qt::Checked : Qt::Unchecked);
            else
                item->setText(t);
        }
    return sheets;
}

void BM_SetUp_Skeleton(benchmark::State& state)
{
    cellTexts();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        oursSetUpAndFill();
        note("ours", t0);
    }
}

void BM_SetUp_QStandardItemModel(benchmark::State& state)
{
    const std::vector<QString>& texts = cellTexts();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        auto sheets = peerSetUpAndFill(texts);
        note("peer", t0);
        benchmark::DoNotOptimize(sheets.front()->rowCount());
        auto t1 = std::chrono::steady_clock::now();
        sheets.clear();
        note("peer_free", t1);
    }
}

BENCHMARK(BM_SetUp_Skeleton)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SetUp_QStandardItemModel)->Unit(benchmark::kMillisecond)->Iterations(3);

// One side alone, in this fresh process; prints how far the peak resident size rose above
// what the process held before: the program's windows and the texts to write, the grid
// made for them given back, and the peak started again from there.
int measureAlone(const std::string& side)
{
    const std::vector<QString>& texts = cellTexts();
    fenetre().fpSpreadSquelette.Reset();
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double avant = procStatusBytes("VmRSS:");
    if (side == "ours") {
        oursSetUpAndFill();
        std::printf("%.0f\n", procStatusBytes("VmHWM:") - avant);
    } else {
        auto sheets = peerSetUpAndFill(texts);
        std::printf("%.0f\n", procStatusBytes("VmHWM:") - avant);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    offscreenByDefault();
    QApplication app(argc, argv);
    if (const std::string side = measuredSide(argc, argv); !side.empty())
        return measureAlone(side);
    runBenchmarks(argc, argv);

    // A set-up whose steps failed would be quick for nothing.
    if (!vl::core::reportedErrors().isEmpty())
        std::printf("errors reported by the set-up: %s\n",
                    qPrintable(vl::core::reportedErrors().join(u'\n')));
    const double ours = measureInChild(QStringLiteral("ours"));
    const double peer = measureInChild(QStringLiteral("peer"));
    auto& s = seconds();
    std::printf("set-up of 30 sheets and 300 rows written, mean seconds: ours %.3f, QStandardItemModel %.3f"
                " (%.3f more to free it); peak growth: ours %.1f MiB, QStandardItemModel %.1f MiB\n",
                s["ours"].mean(), s["peer"].mean(), s["peer_free"].mean(), ours / 1048576, peer / 1048576);
    std::printf("RATIO skeleton_grid_setup time=%.3f mem=%.3f ours=%.1fMiB\n",
                ratio(s["ours"].mean(), s["peer"].mean()), ratio(ours, peer), ours / 1048576);
    return 0;
}
