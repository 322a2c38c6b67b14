// The song list grid filled with 50 000 songs through its real set-up (look and layout of
// the four sheets) and the grid's verbs with repainting off, as the row writer fills it,
// against the same texts in a QStandardItemModel behind a QTableView, in the same run.
// Each fill also runs alone in a fresh copy of this program so that its memory is
// measured apart (heap in use after the fill against before it). Scrolling moves the view
// of each through the list page by page and paints it, the stock view laid out as the
// song grid is (the same columns, widths and row height), so that both paint one page.
#include "core/Globals.h"
#include "grids/Lib_Tableur.h"
#include "core/forms/Frm_Main.h"
#include "platform/interaction/ScriptedInteraction.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QProcess>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <string>

#include "BenchSupport.h"

using vl::bench::heapInUse;
using vl::bench::measureInChild;
using vl::bench::measuredSide;
using vl::bench::offscreenByDefault;
using vl::bench::ratio;
using vl::bench::runBenchmarks;
using vl::bench::seconds;
using vl::bench::secondsOf;

namespace {

constexpr int kRows = 50000;
constexpr int kPages = 200;
// The columns the song row writer fills: the visible ones and some of the data kept hidden.
const int kColonnes[] = {1, 2, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                         30, 31, 32, 33, 36, 113};

QString texte(int col, int row)
{
    switch (col) {
    case 1: return QStringLiteral("%1").arg(row, 8, 10, QLatin1Char('0'));
    case 2: case 7: case 21: return row % 3 ? QStringLiteral("0") : QStringLiteral("1");
    case 4: return QStringLiteral("Titre du morceau numéro %1").arg(row);
    case 5: return QStringLiteral("Version %1").arg(row % 7);
    case 6: return QStringLiteral("%1:%2").arg(2 + row % 4).arg(row % 60, 2, 10, QLatin1Char('0'));
    case 16: case 30: return QStringLiteral("Artiste %1").arg(row % 5000);
    case 17: case 31: return row % 4 ? QString() : QStringLiteral("Invité %1").arg(row % 700);
    case 18: case 32: return QStringLiteral("Catégorie %1").arg(row % 60);
    case 19: case 33: return QString(QChar(u'A' + row % 5));
    case 22: case 23: case 24: case 25:
        return QStringLiteral("%1/%2/20%3").arg(1 + row % 28, 2, 10, QLatin1Char('0'))
            .arg(1 + (row + col) % 12, 2, 10, QLatin1Char('0')).arg(10 + row % 15);
    case 113: return QString::number(row % 400);
    default: return QString::number((row * 7 + col) % 1000);
    }
}

// The texts of every row, made once beforehand: formatting a record is the row writer's
// work and the same for both sides; what is measured is keeping and showing them.
const std::vector<std::vector<QString>>& textes()
{
    static const std::vector<std::vector<QString>> t = [] {
        std::vector<std::vector<QString>> v(std::size(kColonnes));
        for (size_t i = 0; i < std::size(kColonnes); ++i) {
            v[i].reserve(kRows);
            for (int r = 1; r <= kRows; ++r)
                v[i].push_back(texte(kColonnes[i], r));
        }
        return v;
    }();
    return t;
}

vl::grids::Spread& grille() { return vl::grids::Grilles::instance().fpSpreadMusique(0); }

void remplirNotre()
{
    vl::grids::InitGeneralTableur(0, 0);
    vl::grids::Spread& g = grille();
    g.setSheet(1);
    g.setReDraw(false);
    g.setMaxRows(kRows);
    const auto& t = textes();
    for (int r = 1; r <= kRows; ++r)
        for (size_t i = 0; i < std::size(kColonnes); ++i)
            g.SetText(kColonnes[i], r, t[i][size_t(r - 1)]);
    g.setReDraw(true);
}

void remplirPair(QStandardItemModel& m)
{
    m.clear();
    m.setColumnCount(174);
    m.setRowCount(kRows);
    const auto& t = textes();
    for (int r = 1; r <= kRows; ++r)
        for (size_t i = 0; i < std::size(kColonnes); ++i)
            m.setItem(r - 1, kColonnes[i] - 1, new QStandardItem(t[i][size_t(r - 1)]));
}

void BM_Fill_SongGrid(benchmark::State& state)
{
    for (auto _ : state) {
        const double s = secondsOf(remplirNotre);
        seconds()["fill_ours"].add(s);
        state.SetIterationTime(s);
    }
}

void BM_Fill_QStandardItemModel(benchmark::State& state)
{
    QStandardItemModel m;
    for (auto _ : state) {
        const double s = secondsOf([&] { remplirPair(m); });
        seconds()["fill_peer"].add(s);
        state.SetIterationTime(s);
    }
}

void defiler(QTableView& v)
{
    QScrollBar* sb = v.verticalScrollBar();
    for (int p = 0; p < kPages; ++p) {
        sb->setValue(int(int64_t(sb->maximum()) * p / kPages));
        benchmark::DoNotOptimize(v.viewport()->grab());
    }
}

void BM_Scroll_SongGrid(benchmark::State& state)
{
    remplirNotre();
    vl::grids::Spread& g = grille();
    g.resize(1400, 700);
    g.show();
    for (auto _ : state) {
        const double s = secondsOf([&] { defiler(*g.view()); });
        seconds()["scroll_ours"].add(s);
        state.SetIterationTime(s);
    }
    g.hide();
}

// The stock view laid out as the song grid shows the list: the same columns shown and
// hidden, the same widths and row height, one line per cell. Without this the stock view
// would show its default 100-pixel columns, mostly empty, and half as many rows per
// page, and the two would not paint the same page.
void disposerComme(QTableView& v, const QTableView& modele)
{
    const QHeaderView* h = modele.horizontalHeader();
    for (int c = 0; c < h->count() && c < v.model()->columnCount(); ++c) {
        v.setColumnHidden(c, h->isSectionHidden(c));
        v.horizontalHeader()->resizeSection(c, h->sectionSize(c));
    }
    v.verticalHeader()->setDefaultSectionSize(modele.verticalHeader()->defaultSectionSize());
    v.setWordWrap(modele.wordWrap());
}

void BM_Scroll_QStandardItemModel(benchmark::State& state)
{
    remplirNotre();
    QStandardItemModel m;
    remplirPair(m);
    QTableView v;
    v.setModel(&m);
    v.resize(1400, 700);
    v.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    disposerComme(v, *grille().view());
    v.show();
    for (auto _ : state) {
        const double s = secondsOf([&] { defiler(v); });
        seconds()["scroll_peer"].add(s);
        state.SetIterationTime(s);
    }
}

BENCHMARK(BM_Fill_SongGrid)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Fill_QStandardItemModel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scroll_SongGrid)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Scroll_QStandardItemModel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One fill alone in this fresh process; prints the heap it added, in bytes.
int mesurerSeul(const std::string& cote)
{
    double avant = 0, apres = 0;
    textes();
    if (cote == "ours") {
        grille();
        vl::mainwindow::Frm_Main::instance();
        avant = heapInUse();
        remplirNotre();
        apres = heapInUse();
    } else {
        QStandardItemModel m;
        avant = heapInUse();
        remplirPair(m);
        apres = heapInUse();
    }
    std::printf("%.0f\n", apres - avant);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    offscreenByDefault();
    QApplication app(argc, argv);
    // The grid set-up never asks anything; a prompt would be answered, never waited for.
    vl::interaction::ScriptedInteraction personne;
    vl::interaction::install(&personne);
    vl::mainwindow::Frm_Main::instance().ComboRecherche(2).AddItem(QStringLiteral("Station 1"));
    vl::core::PbBFrmSetupCharge = true;
    if (const std::string cote = measuredSide(argc, argv); !cote.empty())
        return mesurerSeul(cote);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A picture of the filled grid as a user sees it, to look at.
        if (a.rfind("--screenshot=", 0) == 0) {
            remplirNotre();
            vl::grids::Spread& g = grille();
            g.resize(1400, 600);
            g.Move(0, 0, 1400 * 15, 600 * 15);
            vl::grids::InitGeneralTableurMusique(0, 1, 0, -1);
            g.show();
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents();
            return g.grab().save(QString::fromStdString(a.substr(13))) ? 0 : 1;
        }
    }
    textes();
    runBenchmarks(argc, argv);

    const double notre = measureInChild(QStringLiteral("ours"));
    const double pair = measureInChild(QStringLiteral("peer"));
    auto& m = seconds();
    std::printf("heap of the filled song grid: ours %.1f MiB, QStandardItemModel %.1f MiB\n", notre / 1048576,
                pair / 1048576);
    vl::bench::printRatioMs("song_grid_fill", m["fill_ours"].mean(), m["fill_peer"].mean(), notre, pair);
    std::printf("RATIO song_grid_scroll time=%.3f mem=- ours=%.2fms/page\n",
                ratio(m["scroll_ours"].mean(), m["scroll_peer"].mean()),
                m["scroll_ours"].mean() / kPages * 1000);
    return 0;
}
