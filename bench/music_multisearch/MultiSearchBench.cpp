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
#include "../BenchLibrary.h"
#include "../BenchSupport.h"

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

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace vl::bench;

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

void ouvrirBase()
{
    openLibrary(g_data);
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
    return secondsOf([&] { w.CommandTester_Click(); });
}

void BM_Ours(benchmark::State& state, const Cas* c)
{
    for (auto _ : state) {
        const double s = chercher(*c);
        keepBest(std::string(c->nom) + "_ours", s);
        state.SetIterationTime(s);
    }
    state.counters["rows"] = vl::grids::Grilles::instance().fpSpreadMusique(0).MaxRows();
}

void BM_Peer(benchmark::State& state, const Cas* c)
{
    for (auto _ : state) {
        const std::string dossier = g_data.toStdString();
        const Spawned p = spawnUnderTime({"sqlite3", "-batch", "ZEREA22.bt6", peerSql(*c).toStdString()},
                                         dossier, dossier + "/../peak-memory-multi.txt");
        keepBest(std::string(c->nom) + "_peer", p.seconds);
        results()[std::string(c->nom) + "_peer_mem"] = p.peakBytes;
        state.SetIterationTime(p.seconds);
    }
}

int mesurerSeul(const std::string& quoi)
{
    ouvrirBase();
    for (const Cas& c : kCas)
        if (quoi == c.nom) {
            const double avant = procStatusBytes("RssAnon:");
            horloge().noter();
            horloge().actif = true;
            const double s = chercher(c);
            horloge().noter();
            std::printf("%.6f %.0f %.6f %d\n", s, procStatusBytes("RssAnon:") - avant,
                        horloge().plusLong, vl::grids::Grilles::instance().fpSpreadMusique(0).MaxRows());
            return 0;
        }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    offscreenByDefault();
    QApplication app(argc, argv);
    vl::interaction::ScriptedInteraction personne;
    vl::interaction::install(&personne);
    vl::clock::install(&horloge());
    g_data = libraryData(argc, argv, "music_multisearch_base");
    if (const std::string mesure = measuredSide(argc, argv); !mesure.empty())
        return mesurerSeul(mesure);
    if (!makeLibrary(g_data, kSongs, kArtists, kEntries, true))
        return 1;
    ouvrirBase();
    for (const Cas& c : kCas)
        vl::bench::registerSides(c.nom, "Sqlite3CLI", BM_Ours, BM_Peer, &c, kTours);
    runBenchmarks(argc, argv);
    vl::core::PervasiveFermetureFichiers(0, 1, 1);

    auto& m = results();
    for (const Cas& c : kCas) {
        const std::string k = c.nom;
        if (!m.contains(k + "_ours") || !m.contains(k + "_peer"))
            continue;
        const std::vector<double> seul =
            measureInChildAll(QString::fromLatin1(c.nom), {QStringLiteral("--base=") + g_data}, 1800000);
        const double memOurs = seul.size() >= 2 ? seul[1] : 0;
        if (seul.size() >= 4)
            std::printf("%s: %.0f rows in %.0f ms alone, longest time without events %.0f ms\n", c.nom,
                        seul[3], seul[0] * 1000, seul[2] * 1000);
        printRatioMs(c.nom, m[k + "_ours"], m[k + "_peer"], memOurs, m[k + "_peer_mem"]);
    }
    return 0;
}
