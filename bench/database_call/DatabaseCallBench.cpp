// The database call against the bare engine call on the same file, in the same run: what
// the layer adds (key cleaning, the list of last operations, the key check, the record's
// stored image both ways, the read fix-ups) to a scan of songs by key 0 and to random reads
// by key. 20 000 songs of 900 bytes in one per-station file.
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Site.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/recordengine/RecordEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

using namespace vl::core;

namespace {

constexpr int kSongs = 20000;
constexpr int kLookups = 20000;

QString codeOf(int i)
{
    return QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
}

void fillBase()
{
    PbTBase[0].DossierData = QStringLiteral("C:\\Bench\\Data\\");
    PbTBase[0].NbStation = 1;
    QDir().mkpath(qEnvironmentVariable("VELMORA_ROOT") + QStringLiteral("/C/Bench/Data"));
    InitGeneralData();
    PbBCatalogueCharge = true;
    InitStructureFichierBTR(22, true);
    CreationStructureVide(PbTBase[0].DossierData + NomFichierBTR(22, 0));
    FichierPervasiveOuvrir(0, 1, 1, 22, 0);
    PbBUtilitairesEnCours = true;
    RecordMorceau& m = Current<22>();
    for (int i = 1; i <= kSongs; ++i) {
        m.clear();
        m.code() = codeOf(i);
        m.title() = QStringLiteral("Titre %1").arg(i);
        m.stationsActive() = "OONNN";
        m.webSyncState() = "O";
        QString cle = codeOf(i);
        BTRieve(0, 2, cle, 0, 22, 1, QStringLiteral("Bench:Remplit"));
    }
}

void ScanThroughTheCall(benchmark::State& state)
{
    for (auto _ : state) {
        int n = 0;
        QString cle = QString(8, QChar(0));
        BTRieve(0, 9, cle, 0, 22, 1, QStringLiteral("Bench:Balaye"));
        while (PbIStatus == 0) {
            ++n;
            BTRieve(0, 6, cle, 0, 22, 1, QStringLiteral("Bench:Balaye"));
        }
        if (n != kSongs)
            state.SkipWithError("scan count");
    }
    state.SetItemsProcessed(state.iterations() * kSongs);
}

void ScanThroughTheEngine(benchmark::State& state)
{
    std::vector<uint8_t> data(900);
    std::array<uint8_t, 255> key{};
    BlocPosition bloc = PbSBlocPosition[0][1][22];
    for (auto _ : state) {
        int n = 0;
        key.fill(0);
        int32_t len = 900;
        int16_t s = vl::recordengine::BTRCALL(9, bloc.data(), data.data(), &len, key.data(), 255, 0);
        while (s == 0) {
            ++n;
            len = 900;
            s = vl::recordengine::BTRCALL(6, bloc.data(), data.data(), &len, key.data(), 255, 0);
        }
        if (n != kSongs)
            state.SkipWithError("scan count");
    }
    state.SetItemsProcessed(state.iterations() * kSongs);
}

void ReadsThroughTheCall(benchmark::State& state)
{
    std::mt19937 rng(7);
    for (auto _ : state) {
        for (int i = 0; i < kLookups; ++i) {
            QString cle = codeOf(1 + static_cast<int>(rng() % kSongs));
            BTRieve(0, 5, cle, 0, 22, 1, QStringLiteral("Bench:Lit"));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}

void ReadsThroughTheEngine(benchmark::State& state)
{
    std::mt19937 rng(7);
    std::vector<uint8_t> data(900);
    std::array<uint8_t, 255> key{};
    BlocPosition bloc = PbSBlocPosition[0][1][22];
    for (auto _ : state) {
        for (int i = 0; i < kLookups; ++i) {
            const QByteArray c = codeOf(1 + static_cast<int>(rng() % kSongs)).toLatin1();
            std::memcpy(key.data(), c.constData(), 8);
            int32_t len = 900;
            vl::recordengine::BTRCALL(5, bloc.data(), data.data(), &len, key.data(), 255, 0);
        }
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}

// Keeps each benchmark's time per item for the summary lines.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perItem;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.iterations > 0)
                perItem[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
};

} // namespace

BENCHMARK(ScanThroughTheCall)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanThroughTheEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadsThroughTheCall)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadsThroughTheEngine)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    qputenv("VELMORA_ROOT", root.path().toLocal8Bit());
    vl::interaction::ScriptedInteraction silence;
    vl::interaction::ScopedInteraction scoped(silence);
    fillBase();
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    FichierPervasiveFermer(0, 1, 1, 22);
    const auto ratio = [&](const char* name, const char* ours, const char* peer, int items) {
        if (!collector.perItem.count(ours) || !collector.perItem.count(peer))
            return;
        const double o = collector.perItem[ours];
        std::printf("RATIO %s time=%.2f mem=- ours=%.2f us/record\n", name, o / collector.perItem[peer],
                    o * 1000.0 / items);
    };
    ratio("database_call_scan_vs_engine", "ScanThroughTheCall", "ScanThroughTheEngine", kSongs);
    ratio("database_call_read_vs_engine", "ReadsThroughTheCall", "ReadsThroughTheEngine", kLookups);
    return silence.transcript().isEmpty() ? 0 : 1;
}
