// The property sheet against Qt's stock item model in the same run: a sheet of 300 items
// (ten categories, every kind of item, choices, buttons, masks, read-only items greyed)
// is built and emptied again 1000 times, as a builder does at every selection of a row,
// each time followed by one pass of the event loop that shows it. The peer puts the same
// items into a QStandardItemModel shown in a QTreeView: caption and value cells with the
// value's text, its data, its help line, the read-only state, the colours and the
// choices. Each side also runs alone in a fresh copy of this program, so that its memory
// is measured apart: the peak resident size against the same process before the sheet.
#include "platform/propertygrid/PropertyGrid.h"
#include "platform/ui/Form.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QProcess>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "BenchSupport.h"

using vl::bench::Timing;
using vl::bench::seconds;
using vl::bench::measureInChild;
using vl::bench::peakResident;
using vl::bench::measuredSide;
using vl::bench::note;
using vl::bench::offscreenByDefault;
using vl::bench::ratio;
using vl::bench::runBenchmarks;

namespace {

namespace pg = vl::propertygrid;

constexpr int kCategories = 10;
constexpr int kPerCategory = 29; // with the ten categories and the group's children: 300 rows
constexpr int kBuilds = 1000;
constexpr int kKinds[] = {pg::ItemString,  pg::ItemNumber, pg::ItemBool,   pg::ItemColor, pg::ItemDate,
                          pg::ItemPicture, pg::ItemEnum,   pg::ItemOption, pg::ItemGroup};

// One item as a builder has it from its sheet record.
struct Spec {
    int kind;
    QString caption;
    QVariant value;
    QString help;
    int id;
    bool readOnly;
    int flags; // -1: the kind's own
    bool mask;
    int choices;
};

std::vector<Spec> makeSpecs()
{
    std::vector<Spec> v;
    int id = 1001;
    for (int c = 0; c < kCategories; ++c)
        for (int i = 0; i < kPerCategory; ++i) {
            const int kind = kKinds[(c * kPerCategory + i) % std::size(kKinds)];
            Spec s{kind, QStringLiteral("Champ %1 de la catégorie %2").arg(i).arg(c),
                   {},   QStringLiteral("Aide du champ %1: ce que la valeur veut dire").arg(id),
                   id++, i % 7 == 3,
                   -1,   false,
                   0};
            switch (kind) {
            case pg::ItemString:
                s.value = QStringLiteral("Valeur %1").arg(i * 37);
                s.mask = i % 4 == 0;
                if (s.mask)
                    s.value = QStringLiteral("06%1").arg(i * 1234567 % 100000000, 8, 10, QChar(u'0'));
                s.flags = i % 3 == 0 ? 3 : -1;
                break;
            case pg::ItemNumber:
                s.value = i * 11;
                break;
            case pg::ItemBool:
                s.value = i % 2 == 0;
                break;
            case pg::ItemColor:
                s.value = (i * 0x102030) & 0xFFFFFF;
                break;
            case pg::ItemDate:
                s.value = QDate(2024, 1 + i % 12, 1 + i % 28);
                break;
            case pg::ItemPicture:
                s.value = QString();
                break;
            case pg::ItemEnum:
                s.value = i % 5;
                s.choices = 5;
                break;
            case pg::ItemOption:
                s.value = i % 16;
                s.choices = 4;
                break;
            default:
                break;
            }
            v.push_back(s);
        }
    return v;
}

const std::vector<Spec>& specs()
{
    static const std::vector<Spec> s = makeSpecs();
    return s;
}

const QString kChoice[] = {QStringLiteral("Aucune"), QStringLiteral("Première"), QStringLiteral("Deuxième"),
                           QStringLiteral("Troisième"), QStringLiteral("Quatrième")};
constexpr int32_t kGrey = 13158600;
constexpr int32_t kGreyText = 0;

// ---- ours

struct Ours {
    vl::ui::Form form{QStringLiteral("FrmBench")};
    pg::PropertyGrid grid{form, QStringLiteral("PropertyGridMus")};
    Ours()
    {
        form.Move(0, 0, 6000, 9000);
        grid.Move(0, 0, 5100, 9000);
        form.Show();
    }
    void build()
    {
        const int top = grid.TopIndex();
        grid.RemoveAllCategories();
        auto spec = specs().begin();
        for (int c = 0; c < kCategories; ++c) {
            pg::PropertyItem& cat = grid.AddCategory(QStringLiteral("Catégorie %1").arg(c));
            for (int i = 0; i < kPerCategory; ++i, ++spec) {
                pg::PropertyItem& it = cat.AddChildItem(spec->kind, spec->caption, spec->value);
                it.setId(spec->id);
                it.setDescription(spec->help);
                if (spec->flags >= 0)
                    it.setFlags(spec->flags);
                if (spec->mask)
                    it.setMask(QStringLiteral("00-00-00-00-00"), QStringLiteral("__-__-__-__-__"));
                for (int k = 0; k < spec->choices; ++k)
                    it.Choices().Add(kChoice[k], spec->kind == pg::ItemOption ? 1 << k : k);
                if (spec->kind == pg::ItemGroup)
                    for (int k = 0; k < 2; ++k)
                        it.AddChildItem(pg::ItemBool, kChoice[k], k == 0);
                it.setReadOnly(spec->readOnly);
            }
            cat.setExpanded(true);
        }
        grid.setTopIndex(top);
        // The greying every builder ends with.
        for (int c = 0; c < grid.CategoryCount(); ++c) {
            pg::PropertyItem& cat = grid.Category(c);
            for (int i = 0; i < cat.ChildCount(); ++i) {
                pg::PropertyItem& it = cat.Child(i);
                if (!it.ReadOnly())
                    continue;
                it.setCaptionBackColor(kGrey);
                it.setValueBackColor(kGrey);
                it.setCaptionForeColor(kGreyText);
                it.setValueForeColor(kGreyText);
            }
        }
    }
    void clear() { grid.RemoveAllCategories(); }
};

// ---- the peer

QString valueText(const Spec& s)
{
    switch (s.kind) {
    case pg::ItemBool:
        return s.value.toBool() ? QStringLiteral("Oui") : QStringLiteral("Non");
    case pg::ItemDate:
        return s.value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case pg::ItemColor: {
        const int v = s.value.toInt();
        return QStringLiteral("%1; %2; %3").arg(v & 0xFF).arg((v >> 8) & 0xFF).arg((v >> 16) & 0xFF);
    }
    case pg::ItemEnum:
        return kChoice[s.value.toInt()];
    case pg::ItemGroup:
        return {};
    default:
        return s.value.toString();
    }
}

struct Peer {
    QWidget window;
    QTreeView view{&window};
    QStandardItemModel model;
    Peer()
    {
        window.resize(340, 600);
        view.resize(340, 600);
        view.setHeaderHidden(true);
        view.setUniformRowHeights(false);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        view.setModel(&model);
        window.show();
    }
    void build()
    {
        const int top = view.verticalScrollBar()->value();
        model.setRowCount(0);
        model.setColumnCount(2);
        auto spec = specs().begin();
        const QBrush grey{QColor(200, 200, 200)};
        const QBrush black{QColor(0, 0, 0)};
        for (int c = 0; c < kCategories; ++c) {
            auto* cat = new QStandardItem(QStringLiteral("Catégorie %1").arg(c));
            cat->setEditable(false);
            model.appendRow({cat, new QStandardItem()});
            for (int i = 0; i < kPerCategory; ++i, ++spec) {
                auto* caption = new QStandardItem(spec->caption);
                caption->setData(spec->id, Qt::UserRole);
                caption->setData(spec->help, Qt::StatusTipRole);
                caption->setEditable(false);
                auto* value = new QStandardItem(valueText(*spec));
                value->setData(spec->value, Qt::UserRole);
                value->setEditable(!spec->readOnly);
                if (spec->kind == pg::ItemBool) {
                    value->setCheckable(true);
                    value->setCheckState(spec->value.toBool() ? Qt::Checked : Qt::Unchecked);
                }
                if (spec->choices > 0) {
                    QStringList list;
                    for (int k = 0; k < spec->choices; ++k)
                        list << kChoice[k];
                    value->setData(list, Qt::UserRole + 1);
                }
                if (spec->kind == pg::ItemColor)
                    value->setData(QColor::fromRgb(spec->value.toInt()), Qt::DecorationRole);
                if (spec->readOnly)
                    for (QStandardItem* x : {caption, value}) {
                        x->setBackground(grey);
                        x->setForeground(black);
                    }
                cat->appendRow({caption, value});
                if (spec->kind == pg::ItemGroup)
                    for (int k = 0; k < 2; ++k) {
                        auto* child = new QStandardItem(kChoice[k]);
                        auto* tick =
                            new QStandardItem(k == 0 ? QStringLiteral("Oui") : QStringLiteral("Non"));
                        tick->setCheckable(true);
                        tick->setCheckState(k == 0 ? Qt::Checked : Qt::Unchecked);
                        caption->appendRow({child, tick});
                    }
            }
            view.expand(model.indexFromItem(cat));
        }
        view.verticalScrollBar()->setValue(top);
    }
    void clear() { model.setRowCount(0); }
};

// ---- timing

template <class Side> void buildAndClear(benchmark::State& state, const char* name)
{
    specs();
    Side side;
    QApplication::processEvents();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int n = 0; n < kBuilds; ++n) {
            side.build();
            QApplication::processEvents();
            side.clear();
        }
        note(name, t0);
    }
}

void BM_Build_PropertyGrid(benchmark::State& state)
{
    buildAndClear<Ours>(state, "ours");
}

void BM_Build_QStandardItemModel(benchmark::State& state)
{
    buildAndClear<Peer>(state, "peer");
}

BENCHMARK(BM_Build_PropertyGrid)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Build_QStandardItemModel)->Unit(benchmark::kMillisecond)->Iterations(3);

// One side alone in this fresh process: its sheet built and emptied 1000 times, then
// built once more and shown; prints the growth of the peak resident size in bytes.
template <class Side> int measureAlone()
{
    specs();
    QApplication::processEvents();
    const double before = peakResident();
    {
        Side side;
        for (int n = 0; n < kBuilds; ++n) {
            side.build();
            QApplication::processEvents();
            side.clear();
        }
        side.build();
        QApplication::processEvents();
        std::printf("%.0f\n", peakResident() - before);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    offscreenByDefault();
    QApplication app(argc, argv);
    const std::string side = measuredSide(argc, argv);
    if (side == "ours")
        return measureAlone<Ours>();
    if (side == "peer")
        return measureAlone<Peer>();
    runBenchmarks(argc, argv);

    const double ours = measureInChild(QStringLiteral("ours"));
    const double peer = measureInChild(QStringLiteral("peer"));
    auto& s = seconds();
    std::printf(
        "1000 builds and clears of a 300-item sheet, mean seconds: ours %.3f, QStandardItemModel %.3f\n",
        s["ours"].mean(), s["peer"].mean());
    std::printf("peak resident growth: ours %.1f MiB, QStandardItemModel %.1f MiB\n", ours / 1048576,
                peer / 1048576);
    std::printf("RATIO propertygrid_build time=%.3f mem=%.3f ours=%.1fMiB\n",
                ratio(s["ours"].mean(), s["peer"].mean()), ratio(ours, peer), ours / 1048576);
    return 0;
}
