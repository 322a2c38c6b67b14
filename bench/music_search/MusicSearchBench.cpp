// The song search on a library of 100 000 songs, 50 000 artists and 10 000 list entries
// that the project's tools make (one station; accented and repeated titles, jingles, each
// song with its sound-data and sound-information records, additional information and
// broadcast histories for some): a search by the beginning of a title, a search of a word
// anywhere in the titles, and the list of every song, each as the search bar runs it, from
// the walk to the last row of the song grid and its sheets.
//
// Peers, in the same run: the sqlite3 program running, on the same files, the SELECT that
// gathers the same songs with what their rows show (artist, category, sound duration, file
// data, additional information), ordered as the list; and for the whole list a
// QStandardItemModel given the same cells as the song grid holds.
//
// Time is wall time. Memory: each side runs alone in a child process; ours is the private
// resident memory the search adds to the process (the program around it is not counted, nor
// the database pages it reads through a memory map, which are the system's file cache), the
// sqlite3 program's is its whole peak resident memory. The grid's own heap is measured apart against the
// model's. The longest time the window went without handling its events during the whole
// list is printed too. With VL_BENCH_TRACE set, a measure alone prints the search's own trace
// (its steps and the time spent writing rows).
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Grilles.h"
#include "grids/Lib_Tableur.h"
#include "music/Lib_Musique.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/ScriptedInteraction.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardItemModel>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr long kSongs = 100000;
constexpr long kArtists = 50000;
constexpr long kEntries = 10000;

QString g_data; // host folder of the base

struct Cas {
    const char* nom;
    int16_t champ, mode, nature;
    const char* texte;
    const char* where; // of the peer's SELECT of songs
    int16_t tableur = 0;
    const char* fichier = "ZEREA22.bt6"; // the peer's main file
    const char* sql = nullptr;            // the peer's whole SELECT, for the other lists
};

// Titles begin with one of 24 words; "Amour" is one of them. "Nuit" is the third word.
const Cas kCas[] = {
    {"song_search_prefix", 0, 0, 1, "Amour",
     "m.k5 >= x'414D4F5552000000000000000000000000000000' AND m.k5 <= "
     "x'414D4F5552FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF' "
     "AND cast(substr(m.data,1,3) as text) BETWEEN '000' AND '999'"},
    {"song_search_contains", 0, 1, 1, "nuit",
     "cast(substr(m.data,1,3) as text) BETWEEN '000' AND '999' "
     "AND instr(upper(cast(substr(m.data,24,40) as text)), 'NUIT') > 0"},
    {"song_list_all", 0, 0, 0, "", "1"},
    // Artists are named after the same words: "E" finds none by itself, the accent passes
    // find every "Été" and "Étoile" (the lower-case "été" is not an accented capital).
    {"artist_search_accents", 0, 0, 0, "E", "", 1, "ZEREA20.bt6",
     "ATTACH 'ZEREA32.bt6' AS r; "
     "SELECT substr(a.data,1,5), substr(a.data,6,10), substr(a.data,16,30), substr(a.data,147,30), "
     "substr(a.data,47,12), substr(a.data,59,120), substr(a.data,179,122), substr(re.data,11,240) "
     "FROM rec a LEFT JOIN r.rec re ON re.k0 = cast('ART' || cast(substr(a.data,1,5) as text) || '01' as blob) "
     "WHERE substr(a.data,16,1) IN (x'C9', x'CA', x'CB', x'C8', 'E', 'e') "
     "ORDER BY substr(a.data,16,30), substr(a.data,1,5);"},
    // Every album whose label holds a "7", in label order.
    {"reflist_search", 0, 1, 0, "7", "", 12, "ZEREA21.bt6",
     "SELECT substr(data,6,5), substr(data,11,30), substr(data,41,10) FROM rec "
     "WHERE cast(substr(data,1,5) as text) = 'ALBUM' AND instr(cast(substr(data,11,30) as text), '7') > 0 "
     "ORDER BY k1;"},
};

QString peerSql(const Cas& c)
{
    return QStringLiteral(
               "ATTACH 'ZEREA20.bt6' AS a; ATTACH 'ZEREA21.bt6' AS c; ATTACH 'ZEREA26.bt6' AS s; "
               "ATTACH 'ZERE037.bt6' AS i; ATTACH 'ZEREA32.bt6' AS r; ATTACH 'ZEREA47.bt6' AS h; "
               "SELECT substr(m.data,1,8), substr(m.data,24,40), substr(m.data,806,20), "
               "substr(m.data,466,2)||substr(m.data,104,4), substr(ar.data,16,30), substr(ca.data,11,30), "
               "substr(m.data,565,8), substr(m.data,892,8), "
               "hex(substr(so.data,117,4)), substr(inf.data,9,24), hex(substr(inf.data,133,8)), "
               "substr(re.data,11,240), hex(substr(hi.data,15,2)), substr(m.data,100,800) "
               "FROM rec m "
               "LEFT JOIN a.rec ar ON ar.k0 = substr(m.data,9,5) "
               "LEFT JOIN c.rec ca ON ca.k0 = cast('CATEG' || cast(substr(m.data,69,5) as text) as blob) "
               "LEFT JOIN s.rec so ON so.k0 = substr(m.data,1,8) "
               "LEFT JOIN i.rec inf ON inf.k0 = substr(m.data,1,8) "
               "LEFT JOIN r.rec re ON re.k0 = cast(cast(substr(m.data,1,8) as text) || '90' as blob) "
               "LEFT JOIN h.rec hi ON hi.k0 = cast('M' || cast(substr(m.data,1,8) as text) || '  ' as blob) "
               "WHERE %1 ORDER BY substr(m.data,24,40), substr(m.data,1,8);")
        .arg(QLatin1String(c.where));
}

// Runs a program with its output thrown away; answers its wall time in seconds and its peak
// resident memory in bytes, as GNU time measures it in a process of its own (a child spawned
// from this big process would count this process's pages until it starts the program).
std::pair<double, double> spawn(const std::vector<std::string>& programme, const std::string& folder)
{
    const std::string mesure = folder + "/../peak-memory.txt";
    std::vector<std::string> args = programme;
    const bool time = QFileInfo::exists(QStringLiteral("/usr/bin/time"));
    if (time)
        args.insert(args.begin(), {"/usr/bin/time", "-f", "%M", "-o", mesure});
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return {0, 0};
    int status = 0;
    struct rusage ru {};
    wait4(pid, &status, 0, &ru);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    posix_spawn_file_actions_destroy(&actions);
    double octets = double(ru.ru_maxrss) * 1024.0;
    QFile f(QString::fromStdString(mesure));
    if (time && f.open(QIODevice::ReadOnly))
        octets = f.readAll().trimmed().toDouble() * 1024.0;
    return {s, octets};
}

long statusKb(const char* field)
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    long v = 0;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0)
            v = std::atol(line + n + 1);
    std::fclose(f);
    return v;
}

double tasUtilise()
{
    const struct mallinfo2 mi = mallinfo2();
    return double(mi.uordblks + mi.hblkhd);
}

// The clock of the program that notes the longest time between two turns of the message loop.
class ClockMesure : public vl::clock::SystemClock {
public:
    void yieldOnce() override
    {
        noter();
        SystemClock::yieldOnce();
    }
    void noter()
    {
        const auto t = std::chrono::steady_clock::now();
        const double ecart = std::chrono::duration<double>(t - dernier).count();
        if (actif && ecart > plusLong) {
            plusLong = ecart;
            finPlusLong = t;
        }
        if (actif && ecart > 0.035 && qEnvironmentVariableIsSet("VL_BENCH_TRACE"))
            std::fprintf(stderr, "wait of %.0f ms\n", ecart * 1000);
        dernier = t;
    }
    bool actif = false;
    double plusLong = 0;
    std::chrono::steady_clock::time_point dernier;
    std::chrono::steady_clock::time_point finPlusLong;
};
ClockMesure& horloge()
{
    static ClockMesure c;
    return c;
}

bool faireBase(const QString& dossier)
{
    if (QFileInfo::exists(dossier + QStringLiteral("/ready")))
        return true;
    QDir(dossier).removeRecursively();
    const QString outils = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/");
    std::fprintf(stderr, "making the library of %ld songs in %s...\n", kSongs, qPrintable(dossier));
    if (QProcess::execute(outils + QStringLiteral("vl_create_base"), {dossier, QStringLiteral("1")}) != 0)
        return false;
    if (QProcess::execute(outils + QStringLiteral("vl_make_library"),
                          {dossier, QStringLiteral("bench"), QString::number(kSongs),
                           QString::number(kArtists), QString::number(kEntries)}) != 0)
        return false;
    QFile f(dossier + QStringLiteral("/ready"));
    return f.open(QIODevice::WriteOnly);
}

void ouvrirBase()
{
    using namespace vl::core;
    const QString racine = QFileInfo(g_data).absolutePath();
    qputenv("VELMORA_ROOT", QFile::encodeName(racine));
    PbTBase[0].DossierData = QStringLiteral("C:\\") + QFileInfo(g_data).fileName() + QLatin1Char('\\');
    PbTBase[0].NbStation = 1;
    PbINoBase = 0;
    QDir().mkpath(racine + QStringLiteral("/C"));
    // The base lies under the run root's drive C.
    const QString lien = racine + QStringLiteral("/C/") + QFileInfo(g_data).fileName();
    if (!QFileInfo::exists(lien))
        QFile::link(g_data, lien);
    PervasiveOuvertureFichiers(0, 1, 1);
    auto& f = vl::mainwindow::Frm_Main::instance();
    f.ComboRecherche(2).AddItem(QStringLiteral("Station 1"));
    f.ComboRecherche(2).setListIndex(0);
    for (int16_t t : {0, 1, 12})
        vl::grids::InitGeneralTableur(0, t);
    // The menu window is loaded at start-up, which sets the song list's filters through it.
    vl::menus::FrmMenu::instance();
    vl::menus::PbBAfficherDataSons = true;
}

double chercher(const Cas& c)
{
    vl::menus::PbIFiltreNature = c.nature;
    const auto t0 = std::chrono::steady_clock::now();
    if (c.tableur == 0)
        vl::music::RechercheDansLaBase_01_Morceau(0, 1, 0, c.champ, c.mode, QString::fromUtf8(c.texte), 0);
    else
        vl::music::RechercheDansLaBase(0, 1, c.tableur, c.champ, c.mode, QString::fromUtf8(c.texte));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct Mesures {
    std::map<std::string, double> v;
};
Mesures& mesures()
{
    static Mesures m;
    return m;
}

void BM_Ours(benchmark::State& state, const Cas* c)
{
    for (auto _ : state) {
        const double s = chercher(*c);
        mesures().v[std::string(c->nom) + "_ours"] = s;
        state.SetIterationTime(s);
    }
    state.counters["rows"] = vl::grids::Grilles::instance().fpSpreadMusique(c->tableur).MaxRows();
}

void BM_Peer(benchmark::State& state, const Cas* c)
{
    for (auto _ : state) {
        const auto [s, rss] =
            spawn({"sqlite3", "-batch", c->fichier, c->sql ? std::string(c->sql) : peerSql(*c).toStdString()},
                  g_data.toStdString());
        mesures().v[std::string(c->nom) + "_peer"] = s;
        mesures().v[std::string(c->nom) + "_peer_mem"] = rss;
        state.SetIterationTime(s);
    }
}

// The texts of the filled song grid, sheet 1.
std::vector<std::vector<QString>> texteGrille()
{
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(0);
    g.setSheet(1);
    std::vector<std::vector<QString>> t(size_t(g.MaxRows()), std::vector<QString>(size_t(g.MaxCols())));
    for (int r = 1; r <= g.MaxRows(); ++r)
        for (int c = 1; c <= g.MaxCols(); ++c)
            t[size_t(r - 1)][size_t(c - 1)] = g.GetText(c, r);
    return t;
}

void remplirModele(QStandardItemModel& m, const std::vector<std::vector<QString>>& t)
{
    m.clear();
    m.setColumnCount(174);
    m.setRowCount(int(t.size()));
    for (size_t r = 0; r < t.size(); ++r)
        for (size_t c = 0; c < t[r].size(); ++c)
            if (!t[r][c].isEmpty())
                m.setItem(int(r), int(c), new QStandardItem(t[r][c]));
}

void remplirGrille(vl::spread::Spread& g, const std::vector<std::vector<QString>>& t)
{
    g.setSheet(1);
    g.setReDraw(false);
    g.setMaxRows(0);
    g.setMaxRows(int(t.size()));
    for (size_t r = 0; r < t.size(); ++r)
        for (size_t c = 0; c < t[r].size(); ++c)
            if (!t[r][c].isEmpty())
                g.SetText(int(c) + 1, int(r) + 1, t[r][c]);
    g.setReDraw(true);
}

// One measure alone in this fresh process: prints what it measured.
int mesurerSeul(const std::string& quoi)
{
    ouvrirBase();
    if (quoi == "model" || quoi == "grid") {
        chercher(kCas[2]);
        const auto t = texteGrille();
        vl::grids::InitGeneralTableur(0, 0);
        vl::grids::Grilles::instance().fpSpreadMusique(0).setMaxRows(0);
        QStandardItemModel m;
        const double avant = tasUtilise();
        const auto t0 = std::chrono::steady_clock::now();
        if (quoi == "model")
            remplirModele(m, t);
        else
            remplirGrille(vl::grids::Grilles::instance().fpSpreadMusique(0), t);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("%.6f %.0f\n", s, tasUtilise() - avant);
        return 0;
    }
    for (const Cas& c : kCas)
        if (quoi == c.nom) {
            // The private memory the search takes: the database files' pages, read through a
            // memory map, are the system's cache and not counted.
            const long avant = statusKb("RssAnon:");
            const double tasAvant = tasUtilise();
            horloge().noter();
            horloge().actif = true;
            if (qEnvironmentVariableIsSet("VL_BENCH_TRACE"))
                vl::core::PbBFrmSetupEnChargement = true;
            const double s = chercher(c);
            horloge().noter();
            if (qEnvironmentVariableIsSet("VL_BENCH_TRACE"))
                std::fprintf(
                    stderr, "longest wait ended %.0f ms before the end\n",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - horloge().finPlusLong)
                            .count() *
                        1000);
            if (qEnvironmentVariableIsSet("VL_BENCH_TRACE"))
                for (const QString& l : vl::core::ListeLogTemp())
                    std::fprintf(stderr, "%s\n", qPrintable(l));
            std::printf("%.6f %.0f %.6f %.0f %d\n", s, double(statusKb("RssAnon:") - avant) * 1024.0,
                        horloge().plusLong, tasUtilise() - tasAvant,
                        vl::grids::Grilles::instance().fpSpreadMusique(c.tableur).MaxRows());
            return 0;
        }
    return 1;
}

std::vector<double> mesurerEnfant(const QString& quoi)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--measure=") + quoi, QStringLiteral("--base=") + g_data});
    std::vector<double> v;
    if (!p.waitForFinished(1800000) || p.exitCode() != 0)
        return v;
    for (const QString& x : QString::fromLatin1(p.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts))
        v.push_back(x.trimmed().toDouble());
    return v;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No song of the library asks anything; a prompt would be answered, never waited for.
    vl::interaction::ScriptedInteraction personne;
    vl::interaction::install(&personne);
    vl::clock::install(&horloge());
    g_data = QCoreApplication::applicationDirPath() + QStringLiteral("/music_search_base/Data");
    std::string mesure;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--measure=", 0) == 0)
            mesure = a.substr(10);
        if (a.rfind("--base=", 0) == 0)
            g_data = QString::fromStdString(a.substr(7));
    }
    if (!mesure.empty())
        return mesurerSeul(mesure);
    QDir().mkpath(g_data);
    if (!faireBase(g_data)) {
        std::fprintf(stderr, "the library could not be made (tools vl_create_base, vl_make_library)\n");
        return 1;
    }
    ouvrirBase();
    for (const Cas& c : kCas) {
        benchmark::RegisterBenchmark((std::string("Ours/") + c.nom).c_str(), BM_Ours, &c)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark((std::string("Sqlite3CLI/") + c.nom).c_str(), BM_Peer, &c)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vl::core::PervasiveFermetureFichiers(0, 1, 1);

    auto& m = mesures().v;
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    for (const Cas& c : kCas) {
        // A case the benchmark filter left out has nothing to compare.
        if (!m.contains(std::string(c.nom) + "_ours") || !m.contains(std::string(c.nom) + "_peer"))
            continue;
        const std::vector<double> seul = mesurerEnfant(QString::fromLatin1(c.nom));
        const double memOurs = seul.size() >= 2 ? seul[1] : 0;
        const std::string k = c.nom;
        if (seul.size() >= 5)
            std::printf(
                "%s: %.0f rows in %.0f ms alone, longest time without events %.0f ms, heap %.1f MiB\n", c.nom,
                seul[4], seul[0] * 1000, seul[2] * 1000, seul[3] / 1048576);
        std::printf("RATIO %s time=%.3f mem=%.3f ours=%.0fms\n", c.nom, ratio(m[k + "_ours"], m[k + "_peer"]),
                    ratio(memOurs, m[k + "_peer_mem"]), m[k + "_ours"] * 1000);
    }
    const std::vector<double> grille = mesurerEnfant(QStringLiteral("grid"));
    const std::vector<double> modele = mesurerEnfant(QStringLiteral("model"));
    if (grille.size() >= 2 && modele.size() >= 2) {
        std::printf("heap of the filled song grid: ours %.1f MiB, QStandardItemModel %.1f MiB\n",
                    grille[1] / 1048576, modele[1] / 1048576);
        std::printf("RATIO song_list_all_grid time=%.3f mem=%.3f ours=%.1fMiB\n", ratio(grille[0], modele[0]),
                    ratio(grille[1], modele[1]), grille[1] / 1048576);
    }
    return 0;
}
