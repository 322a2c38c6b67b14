// The multi-criteria song search on a station of 50 000 songs that the project's tools make
// (accented and repeated titles, years 1950 to 2050, tempos 60 to 180, jingles among the
// songs): a title that contains a word, a year between two years, and three rules that must
// all match, each run as the window's "Chercher" runs it, from the first rule to the last row
// of the song grid.
//
// Peer, in the same run: the sqlite3 program running, on the same files, the SELECT that
// gathers the same songs with what their rows show (artist, category, sound duration, file
// data, additional information), ordered by title and code.
//
// Time is wall time, the best of three runs of each side. Memory: each side runs alone in a child process;
// ours is the private resident memory the search adds to the process, the sqlite3 program's its whole peak
// resident memory. The longest time the window went without handling its events during the
// search is printed too.
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Site.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Grilles.h"
#include "grids/Lib_Tableur.h"
#include "music/FrmListeRechercheMulti.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "settings/FrmSetup.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr long kSongs = 50000;
constexpr long kArtists = 5000;
constexpr long kEntries = 2000;
constexpr int kTours = 3; // runs of each side; the ratios take the best of each

QString g_data;

struct Regle {
    int critere;
    int operation; // place in the row's operator list
    const char* valeur;
    const char* sup;
};

struct Cas {
    const char* nom;
    std::vector<Regle> regles;
    const char* where; // the peer's condition on the song record m
};

// Titles are made of two of 24 words and a number; "Nuit" is one of the words.
const Cas kCas[] = {
    {"multisearch_title_contains",
     {{9, 0, "nuit", ""}},
     "instr(upper(cast(substr(m.data,24,40) as text)), 'NUIT') > 0"},
    {"multisearch_year_between",
     {{1, 4, "1980", "1989"}},
     "cast(substr(m.data,189,4) as text) BETWEEN '1980' AND '1989'"},
    {"multisearch_three_rules_all",
     {{9, 0, "nuit", ""}, {1, 2, "1990", ""}, {5, 4, "100", "150"}},
     "instr(upper(cast(substr(m.data,24,40) as text)), 'NUIT') > 0 "
     "AND cast(substr(m.data,189,4) as text) > '1990' AND cast(substr(m.data,189,4) as text) <= '2050' "
     "AND cast(substr(m.data,101,3) as text) BETWEEN '100' AND '150'"},
};

QString peerSql(const Cas& c)
{
    return QStringLiteral(
               "ATTACH 'ZEREA20.bt6' AS a; ATTACH 'ZEREA21.bt6' AS c; ATTACH 'ZEREA26.bt6' AS s; "
               "ATTACH 'ZERE037.bt6' AS i; ATTACH 'ZEREA32.bt6' AS r; "
               "SELECT substr(m.data,1,8), substr(m.data,24,40), substr(m.data,806,20), "
               "substr(m.data,466,2)||substr(m.data,104,4), substr(ar.data,16,30), substr(ca.data,11,30), "
               "substr(m.data,565,8), substr(m.data,892,8), "
               "hex(substr(so.data,117,4)), substr(inf.data,9,24), hex(substr(inf.data,133,8)), "
               "substr(re.data,11,240), substr(m.data,100,800) "
               "FROM rec m "
               "LEFT JOIN a.rec ar ON ar.k0 = substr(m.data,9,5) "
               "LEFT JOIN c.rec ca ON ca.k0 = cast('CATEG' || cast(substr(m.data,69,5) as text) as blob) "
               "LEFT JOIN s.rec so ON so.k0 = substr(m.data,1,8) "
               "LEFT JOIN i.rec inf ON inf.k0 = substr(m.data,1,8) "
               "LEFT JOIN r.rec re ON re.k0 = cast(cast(substr(m.data,1,8) as text) || '90' as blob) "
               "WHERE cast(substr(m.data,1,3) as text) BETWEEN '000' AND '999' AND %1 "
               "ORDER BY upper(cast(substr(m.data,24,40) as text)), substr(m.data,1,8);")
        .arg(QLatin1String(c.where));
}

// Runs a program with its output thrown away: its wall time in seconds and its peak resident
// memory in bytes, as GNU time measures it.
std::pair<double, double> spawn(const std::vector<std::string>& programme, const std::string& folder)
{
    const std::string mesure = folder + "/../peak-memory-multi.txt";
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

// The program's clock, noting the longest time between two turns of the message loop.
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
        if (actif && ecart > plusLong)
            plusLong = ecart;
        dernier = t;
    }
    bool actif = false;
    double plusLong = 0;
    std::chrono::steady_clock::time_point dernier;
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
    QDir().mkpath(dossier);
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
    const QString lien = racine + QStringLiteral("/C/") + QFileInfo(g_data).fileName();
    if (!QFileInfo::exists(lien))
        QFile::link(g_data, lien);
    PervasiveOuvertureFichiers(0, 1, 1);
    auto& f = vl::mainwindow::Frm_Main::instance();
    f.ComboRecherche(2).AddItem(QStringLiteral("Station 1"));
    f.ComboRecherche(2).setListIndex(0);
    vl::grids::InitGeneralTableur(0, 0);
    vl::menus::FrmMenu::instance();
    vl::settings::FrmSetup::instance();
    auto& w = vl::music::FrmListeRechercheMulti::instance();
    w.Load();
    w.InitGeneral(0, 1);
}

double chercher(const Cas& c)
{
    auto& w = vl::music::FrmListeRechercheMulti::instance();
    w.NbRegles = static_cast<int16_t>(c.regles.size());
    w.ComboReponses.setListIndex(0);
    for (size_t r = 0; r < c.regles.size(); ++r) {
        const Regle& g = c.regles[r];
        const int i = static_cast<int>(r);
        for (int k = 0; k < w.ComboCritere(i).ListCount(); ++k)
            if (w.ComboCritere(i).ItemData(k) == g.critere)
                w.ComboCritere(i).setListIndex(k);
        w.ComboOperation(i).setListIndex(g.operation);
        w.TexteValeur(i).setText(QString::fromUtf8(g.valeur));
        w.TexteValeurSup(i).setText(QString::fromUtf8(g.sup));
    }
    const auto t0 = std::chrono::steady_clock::now();
    w.CommandTester_Click();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

std::map<std::string, double>& mesures()
{
    static std::map<std::string, double> m;
    return m;
}

// The best of the runs: on a shared machine the other loads only ever add time.
void noterMin(const std::string& cle, double s)
{
    auto& m = mesures();
    const auto it = m.find(cle);
    m[cle] = it == m.end() ? s : std::min(it->second, s);
}

void BM_Ours(benchmark::State& state, const Cas* c)
{
    for (auto _ : state) {
        const double s = chercher(*c);
        noterMin(std::string(c->nom) + "_ours", s);
        state.SetIterationTime(s);
    }
    state.counters["rows"] = vl::grids::Grilles::instance().fpSpreadMusique(0).MaxRows();
}

void BM_Peer(benchmark::State& state, const Cas* c)
{
    for (auto _ : state) {
        const auto [s, rss] =
            spawn({"sqlite3", "-batch", "ZEREA22.bt6", peerSql(*c).toStdString()}, g_data.toStdString());
        noterMin(std::string(c->nom) + "_peer", s);
        mesures()[std::string(c->nom) + "_peer_mem"] = rss;
        state.SetIterationTime(s);
    }
}

int mesurerSeul(const std::string& quoi)
{
    ouvrirBase();
    for (const Cas& c : kCas)
        if (quoi == c.nom) {
            const long avant = statusKb("RssAnon:");
            horloge().noter();
            horloge().actif = true;
            const double s = chercher(c);
            horloge().noter();
            std::printf("%.6f %.0f %.6f %d\n", s, double(statusKb("RssAnon:") - avant) * 1024.0,
                        horloge().plusLong, vl::grids::Grilles::instance().fpSpreadMusique(0).MaxRows());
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
    vl::interaction::ScriptedInteraction personne;
    vl::interaction::install(&personne);
    vl::clock::install(&horloge());
    g_data = QCoreApplication::applicationDirPath() + QStringLiteral("/music_multisearch_base/Data");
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
    if (!faireBase(g_data)) {
        std::fprintf(stderr, "the library could not be made (tools vl_create_base, vl_make_library)\n");
        return 1;
    }
    ouvrirBase();
    for (const Cas& c : kCas) {
        benchmark::RegisterBenchmark((std::string("Ours/") + c.nom).c_str(), BM_Ours, &c)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kTours);
        benchmark::RegisterBenchmark((std::string("Sqlite3CLI/") + c.nom).c_str(), BM_Peer, &c)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kTours);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vl::core::PervasiveFermetureFichiers(0, 1, 1);

    auto& m = mesures();
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    for (const Cas& c : kCas) {
        const std::string k = c.nom;
        if (!m.contains(k + "_ours") || !m.contains(k + "_peer"))
            continue;
        const std::vector<double> seul = mesurerEnfant(QString::fromLatin1(c.nom));
        const double memOurs = seul.size() >= 2 ? seul[1] : 0;
        if (seul.size() >= 4)
            std::printf("%s: %.0f rows in %.0f ms alone, longest time without events %.0f ms\n", c.nom,
                        seul[3], seul[0] * 1000, seul[2] * 1000);
        std::printf("RATIO %s time=%.3f mem=%.3f ours=%.0fms\n", c.nom, ratio(m[k + "_ours"], m[k + "_peer"]),
                    ratio(memOurs, m[k + "_peer_mem"]), m[k + "_ours"] * 1000);
    }
    return 0;
}
