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
#include "../BenchLibrary.h"
#include "../BenchSupport.h"

#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Public_Trace.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/Grilles.h"
#include "grids/Lib_Tableur.h"
#include "music/Lib_Musique.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/ScriptedInteraction.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace vl::bench;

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

void ouvrirBase()
{
    openLibrary(g_data);
    for (int16_t t : {0, 1, 12})
        vl::grids::InitGeneralTableur(0, t);
    // The menu window is loaded at start-up, which sets the song list's filters through it.
    vl::menus::FrmMenu::instance();
    vl::menus::PbBAfficherDataSons = true;
}

double chercher(const Cas& c)
{
    vl::menus::PbIFiltreNature = c.nature;
    return secondsOf([&] {
        if (c.tableur == 0)
            vl::music::RechercheDansLaBase_01_Morceau(0, 1, 0, c.champ, c.mode, QString::fromUtf8(c.texte),
                                                      0);
        else
            vl::music::RechercheDansLaBase(0, 1, c.tableur, c.champ, c.mode, QString::fromUtf8(c.texte));
    });
}

void BM_Ours(benchmark::State& state, const Cas* c)
{
    for (auto _ : state) {
        const double s = chercher(*c);
        results()[std::string(c->nom) + "_ours"] = s;
        state.SetIterationTime(s);
    }
    state.counters["rows"] = vl::grids::Grilles::instance().fpSpreadMusique(c->tableur).MaxRows();
}

void BM_Peer(benchmark::State& state, const Cas* c)
{
    for (auto _ : state) {
        const Spawned p = spawnUnderTime(
            {"sqlite3", "-batch", c->fichier, c->sql ? std::string(c->sql) : peerSql(*c).toStdString()},
            g_data.toStdString(), g_data.toStdString() + "/../peak-memory.txt");
        results()[std::string(c->nom) + "_peer"] = p.seconds;
        results()[std::string(c->nom) + "_peer_mem"] = p.peakBytes;
        state.SetIterationTime(p.seconds);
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
        const double avant = heapInUse();
        const double s = secondsOf([&] {
            if (quoi == "model")
                remplirModele(m, t);
            else
                remplirGrille(vl::grids::Grilles::instance().fpSpreadMusique(0), t);
        });
        std::printf("%.6f %.0f\n", s, heapInUse() - avant);
        return 0;
    }
    for (const Cas& c : kCas)
        if (quoi == c.nom) {
            // The private memory the search takes: the database files' pages, read through a
            // memory map, are the system's cache and not counted.
            const double avant = procStatusBytes("RssAnon:");
            const double tasAvant = heapInUse();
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
            std::printf("%.6f %.0f %.6f %.0f %d\n", s, procStatusBytes("RssAnon:") - avant,
                        horloge().plusLong, heapInUse() - tasAvant,
                        vl::grids::Grilles::instance().fpSpreadMusique(c.tableur).MaxRows());
            return 0;
        }
    return 1;
}

// A measure alone in a fresh copy of this program, on the same base.
std::vector<double> mesurerEnfant(const QString& quoi)
{
    return measureInChildAll(quoi, {QStringLiteral("--base=") + g_data}, 1800000);
}

} // namespace

int main(int argc, char** argv)
{
    offscreenByDefault();
    QApplication app(argc, argv);
    // No song of the library asks anything; a prompt would be answered, never waited for.
    vl::interaction::ScriptedInteraction personne;
    vl::interaction::install(&personne);
    horloge().traceWaits = qEnvironmentVariableIsSet("VL_BENCH_TRACE");
    vl::clock::install(&horloge());
    g_data = libraryData(argc, argv, "music_search_base");
    if (const std::string mesure = measuredSide(argc, argv); !mesure.empty())
        return mesurerSeul(mesure);
    if (!makeLibrary(g_data, kSongs, kArtists, kEntries, true))
        return 1;
    ouvrirBase();
    for (const Cas& c : kCas)
        vl::bench::registerSides(c.nom, "Sqlite3CLI", BM_Ours, BM_Peer, &c, 1);
    runBenchmarks(argc, argv);
    vl::core::PervasiveFermetureFichiers(0, 1, 1);

    auto& m = results();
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
        printRatioMs(c.nom, m[k + "_ours"], m[k + "_peer"], memOurs, m[k + "_peer_mem"]);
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
