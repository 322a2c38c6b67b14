// The song save on a base of 10 stations holding VL_BENCH_SONGS songs each (100 000 unless
// the variable says otherwise): one existing song, its duration changed at each save, saved
// on the ten stations with every record tied to it (song record, stacks, sound-data record,
// secondary keys, additional information, category, subject and artist totals), each
// station written as one unit.
//
// Peer, in the same run: the very row writes that our save made (recorded from its engine
// calls), replayed through plain SQLite prepared statements on the same files, one
// transaction per station, its commits synced as the engine syncs a transaction over
// several files. The peer neither reads nor chooses anything: it is the floor of what
// storing those rows costs.
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Site.h"
#include "core/forms/Frm_Main.h"
#include "grids/StructuresData.h"
#include "music/Lib_Musique_Sauvegarde.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/recordengine/RecordEngine.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

using namespace vl::core;
namespace g = vl::grids;

namespace {

constexpr int16_t kStations = 10;
long g_songs = 100000;
QString g_data; // host folder of the base

QString codeOf(long i)
{
    return QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
}

// One row write of our save: the file it went to and the bytes stored.
struct Ecriture {
    int16_t station;
    int16_t fichier;
    QByteArray donnees;
};
std::vector<Ecriture> g_ecritures;
bool g_enregistrer = false;

void fillBase()
{
    PbTBase[0].DossierData = QStringLiteral("C:\\Bench\\Data\\");
    PbTBase[0].NbStation = kStations;
    g_data = qEnvironmentVariable("VELMORA_ROOT") + QStringLiteral("/C/Bench/Data");
    QDir().mkpath(g_data);
    QProcess outil;
    outil.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/vl_create_base"),
                {g_data, QString::number(kStations)});
    outil.waitForFinished(600000);
    PervasiveOuvertureFichiers(0, 1, kStations);
    PbBUtilitairesEnCours = true;
    for (int16_t st = 1; st <= kStations; ++st) {
        QString t = QStringLiteral("        ");
        BTRieve(0, 19, t, 0, 22, st, QStringLiteral("Bench:Remplit"));
        RecordMorceau& m = Current<22>();
        for (long i = 1; i <= g_songs; ++i) {
            m.clear();
            m.code() = codeOf(i);
            m.title() = QStringLiteral("Titre %1").arg(i);
            m.artistCodes()[0] = QStringLiteral("A%1").arg(i % 5000, 4, 10, QLatin1Char('0'));
            m.categoryCode() = QStringLiteral("0000%1").arg(i % 10);
            m.durationLow() = "0200";
            m.durationHigh() = "00";
            QString cle = codeOf(i);
            BTRieve(0, 2, cle, 0, 22, st, QStringLiteral("Bench:Remplit"));
        }
        RecordArtiste& a = Current<20>();
        a.clear();
        a.code() = "A0001";
        a.name() = "Artiste";
        QString k = QStringLiteral("A0001");
        BTRieve(0, 2, k, 0, 20, st, QStringLiteral("Bench:Remplit"));
        for (const char* c : {"CATEG00001", "CATEG00002", "THEMETH001"}) {
            RecordCode& r = Current<21>();
            r.clear();
            r.kind() = QString::fromLatin1(c).left(5);
            r.code() = QString::fromLatin1(c).mid(5);
            QString bloc(940, QLatin1Char(' '));
            bloc.replace(636, 12, QStringLiteral("000100020000"));
            r.dataBlock() = bloc;
            k = QString::fromLatin1(c);
            BTRieve(0, 2, k, 0, 21, st, QStringLiteral("Bench:Remplit"));
        }
        BTRieve(0, 20, t, 0, 22, st, QStringLiteral("Bench:Remplit"));
    }
    PbBUtilitairesEnCours = false;
    auto& stations = vl::mainwindow::Frm_Main::instance().ComboRecherche(2);
    stations.Clear();
    for (int16_t st = 1; st <= kStations; ++st)
        stations.AddItem(QStringLiteral("Station %1").arg(st));
    stations.setListIndex(0);
    g::DonneesMorceau& d = g::StructureDataMorceau;
    d.SongId = codeOf(1);
    d.Titre = QStringLiteral("Titre 1");
    d.Artistes[1] = QStringLiteral("A0001");
    d.Artiste1Libelle = QStringLiteral("Artiste");
    d.Categorie = QStringLiteral("00001");
    d.Sujets = QStringLiteral("TH001") + QString(70, QLatin1Char(' '));
    d.Annee = QStringLiteral("1998");
    d.Voix = QStringLiteral("AB   ");
    d.Auteurs = QStringLiteral("AU001AU002") + QString(40, QLatin1Char(' '));
    d.LibelleExport = QStringLiteral("Export");
    d.DureeJeu = 200;
    d.ArtistesInitiaux = {QString(), QStringLiteral("A0001"), QString(5, QLatin1Char(' '))};
    d.CategorieInitiale = QStringLiteral("00001");
    d.DureeJeuInitiale = 200;
    // Every station has the song and its tied records before the measure.
    d.SujetsInitiaux = QString(75, QLatin1Char(' '));
    QString code = codeOf(1);
    int16_t debut = 1;
    int16_t fin = kStations;
    vl::music::CommandButton_01_Sauvegarder_01_Action_01_Morceau(0, 1, 0, code, d.Titre, d.Version, QString(),
                                                                 debut, fin);
}

// Which station and file a position block belongs to.
std::pair<int16_t, int16_t> origine(const void* bloc)
{
    for (int16_t st = 1; st <= kStations; ++st)
        for (int16_t f : {20, 21, 22, 23, 24, 26, 29, 32})
            if (std::memcmp(bloc, PbSBlocPosition[0][st][f].data(), kTailleBlocPosition) == 0)
                return {st, f};
    return {0, 0};
}

void SongSaveOnTenStations(benchmark::State& state)
{
    g::DonneesMorceau& d = g::StructureDataMorceau;
    for (auto _ : state) {
        // A longer song at each save: the totals change too.
        d.DureeJeu = d.DureeJeuInitiale + 1;
        QString code = codeOf(1);
        int16_t debut = 1;
        int16_t fin = kStations;
        g_ecritures.clear();
        g_enregistrer = true;
        if (!vl::music::CommandButton_01_Sauvegarder_01_Action_01_Morceau(0, 1, 0, code, d.Titre, d.Version,
                                                                          QString(), debut, fin))
            state.SkipWithError("save");
        g_enregistrer = false;
    }
}

// The same rows written through prepared statements, one transaction per station.
void PlainSqliteRowWrites(benchmark::State& state)
{
    struct Station {
        sqlite3* db = nullptr;
        std::vector<std::pair<sqlite3_stmt*, const Ecriture*>> ecritures;
        std::vector<int64_t> ids;
    };
    std::vector<Station> stations(kStations + 1);
    std::map<std::pair<int, int>, sqlite3_stmt*> requetes;
    for (int16_t st = 1; st <= kStations; ++st) {
        Station& s = stations[static_cast<size_t>(st)];
        const QChar l(u'A' + st - 1);
        sqlite3_open(
            (g_data + QStringLiteral("/ZERE") + l + QStringLiteral("22.bt6")).toLocal8Bit().constData(),
            &s.db);
        // Each station's commit as durable as ours: the engine stores a transaction over
        // several files with full syncs, so the peer syncs its commits too.
        sqlite3_exec(s.db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        for (int f : {20, 21, 23, 24, 26, 29, 32}) {
            const QString sql = QStringLiteral("ATTACH '%1' AS f%2")
                                    .arg(g_data + QStringLiteral("/ZERE") + l + QString::number(f) + ".bt6")
                                    .arg(f);
            sqlite3_exec(s.db, sql.toLocal8Bit().constData(), nullptr, nullptr, nullptr);
            sqlite3_exec(s.db, QStringLiteral("PRAGMA f%1.synchronous=FULL").arg(f).toLocal8Bit().constData(),
                         nullptr, nullptr, nullptr);
        }
    }
    for (const Ecriture& e : g_ecritures) {
        Station& s = stations[static_cast<size_t>(e.station)];
        const std::string table = e.fichier == 22 ? "main.rec" : "f" + std::to_string(e.fichier) + ".rec";
        sqlite3_stmt* trouve = nullptr;
        sqlite3_prepare_v2(s.db, ("SELECT id FROM " + table + " WHERE data = ?").c_str(), -1, &trouve,
                           nullptr);
        sqlite3_bind_blob(trouve, 1, e.donnees.constData(), static_cast<int>(e.donnees.size()),
                          SQLITE_STATIC);
        int64_t id = -1;
        if (sqlite3_step(trouve) == SQLITE_ROW)
            id = sqlite3_column_int64(trouve, 0);
        sqlite3_finalize(trouve);
        sqlite3_stmt*& maj = requetes[{e.station, e.fichier}];
        if (!maj)
            sqlite3_prepare_v2(s.db,
                               ("UPDATE " + table + " SET data = ?, ver = ver + 1 WHERE id = ?").c_str(), -1,
                               &maj, nullptr);
        s.ecritures.push_back({maj, &e});
        s.ids.push_back(id);
    }
    for (auto _ : state) {
        for (int16_t st = 1; st <= kStations; ++st) {
            Station& s = stations[static_cast<size_t>(st)];
            sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (size_t i = 0; i < s.ecritures.size(); ++i) {
                sqlite3_stmt* q = s.ecritures[i].first;
                const QByteArray& b = s.ecritures[i].second->donnees;
                sqlite3_bind_blob(q, 1, b.constData(), static_cast<int>(b.size()), SQLITE_STATIC);
                sqlite3_bind_int64(q, 2, s.ids[i]);
                if (sqlite3_step(q) != SQLITE_DONE)
                    state.SkipWithError("update");
                sqlite3_reset(q);
            }
            sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    for (auto& [cle, q] : requetes)
        sqlite3_finalize(q);
    for (Station& s : stations)
        if (s.db)
            sqlite3_close(s.db);
    state.counters["rows"] = static_cast<double>(g_ecritures.size());
}

class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> temps;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.iterations > 0)
                temps[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
};

} // namespace

BENCHMARK(SongSaveOnTenStations)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PlainSqliteRowWrites)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir root;
    qputenv("VELMORA_ROOT", root.path().toLocal8Bit());
    if (qEnvironmentVariableIsSet("VL_BENCH_SONGS"))
        g_songs = qEnvironmentVariableIntValue("VL_BENCH_SONGS");
    vl::interaction::ScriptedInteraction silence;
    vl::interaction::ScopedInteraction scoped(silence);
    fillBase();
    // Our save's row writes, for the peer to make the same.
    installeAppelMoteur(
        [](int16_t op, void* bloc, void* donnees, int32_t* lg, void* cle, int16_t lc, int16_t nc) -> int16_t {
            if (g_enregistrer && (op == 2 || op == 3)) {
                const auto [st, f] = origine(bloc);
                if (st != 0)
                    g_ecritures.push_back({st, f, QByteArray(static_cast<const char*>(donnees), *lg)});
            }
            return vl::recordengine::BTRCALL(op, bloc, donnees, lg, cle, lc, nc);
        });
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    installeAppelMoteur({});
    PervasiveFermetureFichiers(0, 1, kStations);
    if (collector.temps.count("SongSaveOnTenStations/iterations:20") &&
        collector.temps.count("PlainSqliteRowWrites/iterations:20")) {
        const double o = collector.temps["SongSaveOnTenStations/iterations:20"];
        const double p = collector.temps["PlainSqliteRowWrites/iterations:20"];
        std::printf(
            "RATIO song_save time=%.2f mem=- ours=%.1f ms for %d stations (%ld songs each, %zu rows)\n",
            o / p, o, kStations, g_songs, g_ecritures.size());
    }
    return 0;
}
