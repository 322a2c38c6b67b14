// The pickers on a library the project's tools make (one station, 100 000 songs, 50 000
// artists, 10 000 entries of each coded-list kind): the data picker filled with every album
// (10 000 labels, walked, listed and sorted), the artist picker filled with the whole station,
// and the song picker filled with one category of 20 000 songs (their artists' and category's
// labels included).
//
// Peers, in the same run: for the data picker, a QStandardItemModel filled with the same labels
// and ids and sorted on the labels; for the artist and song pickers, the same reads through
// plain SQLite prepared statements on the same files (the artists in code order; the songs of
// the category by its key, each song's artist and category read by their keys), the rows made
// the same way and given to a QStandardItemModel with a check box each, sorted on the text.
//
// Apart, the data picker's grid alone filled and sorted with the labels the walk read, against the
// same model ("data_picker_grid"): the data picker's time is mostly its walk through the database
// call, which the model does not make.
//
// Time is wall time, the best of three runs of each side; memory is the heap each side's
// filled list holds, measured alone in a fresh process.
#include "../BenchLibrary.h"
#include "../BenchSupport.h"

#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Site.h"
#include "core/forms/Frm_Main.h"
#include "music/FrmSelectArtistes.h"
#include "music/FrmSelectData.h"
#include "music/FrmSelectMorceaux.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/text/Cp1252.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QStandardItemModel>

#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr long kSongsTool = 80000;
constexpr long kSongsCategory = 20000;
constexpr long kArtists = 50000;
// The tool spreads the entries past its 400 categories and subjects over eight kinds.
constexpr long kEntries = 400 + 8 * 10000;
const QString kCategorie = QStringLiteral("V2000");

QString g_data;

// The category of 20 000 songs, added once to the tools' library through the database call.
bool ajouterCategorie()
{
    if (QFileInfo::exists(g_data + QStringLiteral("/ready")))
        return true;
    using namespace vl::core;
    RecordCode& c = Current<21>();
    c.clear();
    c.kind() = QStringLiteral("CATEG");
    c.code() = kCategorie;
    c.label() = QStringLiteral("Vingt mille");
    QString cle;
    AppelBase(0, 1, 21, 2, 0, cle, QStringLiteral("Bench:Categorie"));
    for (long i = 1; i <= kSongsCategory; ++i) {
        RecordMorceau& m = Current<22>();
        m.clear();
        m.code() = QStringLiteral("9%1").arg(i, 7, 10, QLatin1Char('0'));
        m.title() = QStringLiteral("Titre %1 été").arg((i * 7919) % kSongsCategory);
        m.artistCodes()[0] = QStringLiteral("%1").arg(1 + i % kArtists, 5, 10, QLatin1Char('0'));
        m.categoryCode() = kCategorie;
        m.versionLabel() = i % 3 == 0 ? QStringLiteral("Radio Edit") : QString();
        QString k;
        if (AppelBase(0, 1, 22, 2, 0, k, QStringLiteral("Bench:Morceau")) != 0)
            return false;
    }
    QFile f(g_data + QStringLiteral("/ready"));
    return f.open(QIODevice::WriteOnly);
}

std::vector<std::pair<QString, QString>>& albums()
{
    static std::vector<std::pair<QString, QString>> a;
    return a;
}

// ---- Our side ------------------------------------------------------------------------------

void oursData()
{
    vl::music::FrmSelectData::instance().InitAlbum(QString());
}
// The picker's grid alone, given the labels the walk reads: the part the model is the peer of.
void oursGrille()
{
    vl::spread::Spread& g = vl::music::FrmSelectData::instance().fpSpreadSelection;
    g.setReDraw(false);
    g.setMaxRows(0);
    int r = 0;
    for (const auto& [lib, id] : albums()) {
        g.setMaxRows(++r);
        g.SetText(1, r, lib);
        g.SetText(2, r, id);
    }
    g.Sort(-1, 1, -1, r, {1}, {vl::spread::SortOrder::Ascending});
    g.setReDraw(true);
}
void oursArtistes()
{
    auto& f = vl::music::FrmSelectArtistes::instance();
    f.ListeArtiste.Clear();
    f.InitArtistes(0, 1, QString(), 1, QString());
}
void oursMorceaux()
{
    auto& f = vl::music::FrmSelectMorceaux::instance();
    f.ListeMorceau.Clear();
    f.InitMorceaux(0, 1, 0, kCategorie, QString(), 1, false, QString(), false);
}

// ---- The peers -----------------------------------------------------------------------------

struct Base {
    sqlite3* db = nullptr;
    explicit Base(const char* fichier)
    {
        const QString p = g_data + QLatin1Char('/') + QLatin1String(fichier);
        sqlite3_open_v2(QFile::encodeName(p).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Base() { sqlite3_close(db); }
};

QString texte(sqlite3_stmt* s, int debut, int longueur)
{
    const auto* d = static_cast<const char*>(sqlite3_column_blob(s, 0));
    const int n = sqlite3_column_bytes(s, 0);
    if (!d || debut >= n)
        return {};
    return vl::text::fromCp1252(QByteArray(d + debut, std::min(longueur, n - debut)));
}

void peerData(QStandardItemModel& m)
{
    m.clear();
    m.setColumnCount(2);
    m.setRowCount(int(albums().size()));
    int r = 0;
    for (const auto& [lib, id] : albums()) {
        m.setItem(r, 0, new QStandardItem(lib));
        m.setItem(r, 1, new QStandardItem(id));
        ++r;
    }
    m.sort(0);
}

void peerArtistes(QStandardItemModel& m)
{
    Base b("ZEREA20.bt6");
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(b.db, "SELECT data FROM rec ORDER BY k0", -1, &s, nullptr);
    m.clear();
    m.setColumnCount(1);
    QList<QStandardItem*> items;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const QString code = texte(s, 0, 5);
        QString nom = texte(s, 15, 30).trimmed();
        if (nom.isEmpty())
            nom = QStringLiteral("Artiste: ") + code;
        auto* it = new QStandardItem(nom);
        it->setCheckable(true);
        it->setData(code, Qt::UserRole);
        items << it;
    }
    sqlite3_finalize(s);
    for (QStandardItem* it : items)
        m.appendRow(it);
    m.sort(0);
}

void peerMorceaux(QStandardItemModel& m)
{
    Base b("ZEREA22.bt6");
    sqlite3_exec(b.db,
                 ("ATTACH '" + (g_data + QStringLiteral("/ZEREA20.bt6")).toStdString() + "' AS a; ATTACH '" +
                  (g_data + QStringLiteral("/ZEREA21.bt6")).toStdString() + "' AS c;")
                     .c_str(),
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_stmt* art = nullptr;
    sqlite3_stmt* cat = nullptr;
    sqlite3_prepare_v2(b.db, "SELECT data FROM main.rec WHERE k4 = ? ORDER BY k4, id", -1, &s, nullptr);
    sqlite3_prepare_v2(b.db, "SELECT data FROM a.rec WHERE k0 = ?", -1, &art, nullptr);
    sqlite3_prepare_v2(b.db, "SELECT data FROM c.rec WHERE k0 = ?", -1, &cat, nullptr);
    const QByteArray cle = vl::text::toCp1252(kCategorie);
    sqlite3_bind_blob(s, 1, cle.constData(), int(cle.size()), SQLITE_TRANSIENT);
    const auto lire = [](sqlite3_stmt* st, const QByteArray& k, int debut, int lg) {
        sqlite3_reset(st);
        sqlite3_bind_blob(st, 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
        return sqlite3_step(st) == SQLITE_ROW ? texte(st, debut, lg).trimmed() : QString();
    };
    m.clear();
    m.setColumnCount(1);
    QList<QStandardItem*> items;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const QString code = texte(s, 0, 8);
        const QString titre = texte(s, 23, 40).trimmed();
        const QString version = texte(s, 805, 20).trimmed();
        const QByteArray artiste = vl::text::toCp1252(texte(s, 8, 5));
        const QString libArtiste = lire(art, artiste, 15, 30);
        const QString libCat = lire(cat, QByteArray("CATEG") + vl::text::toCp1252(texte(s, 68, 5)), 10, 30);
        const QString montre = version.isEmpty() ? titre : titre + QStringLiteral(" [") + version + u']';
        auto* it = new QStandardItem(montre + QStringLiteral(" - ") + libArtiste + QStringLiteral(" - ") +
                                     libCat + QStringLiteral(" - ") + code);
        it->setCheckable(true);
        items << it;
    }
    sqlite3_finalize(s);
    sqlite3_finalize(art);
    sqlite3_finalize(cat);
    for (QStandardItem* it : items)
        m.appendRow(it);
    m.sort(0);
}

// ---- Measures ------------------------------------------------------------------------------

struct Cas {
    const char* nom;
    std::function<void()> ours;
    std::function<void(QStandardItemModel&)> peer;
    std::function<int()> lignes;
};

const std::vector<Cas>& cas()
{
    static const std::vector<Cas> c = {
        {"data_picker_fill", oursData, peerData,
         [] { return vl::music::FrmSelectData::instance().fpSpreadSelection.MaxRows(); }},
        {"data_picker_grid", oursGrille, peerData,
         [] { return vl::music::FrmSelectData::instance().fpSpreadSelection.MaxRows(); }},
        {"artist_picker_fill", oursArtistes, peerArtistes,
         [] { return vl::music::FrmSelectArtistes::instance().ListeArtiste.ListCount(); }},
        {"song_picker_fill", oursMorceaux, peerMorceaux,
         [] { return vl::music::FrmSelectMorceaux::instance().ListeMorceau.ListCount(); }},
    };
    return c;
}

constexpr int kTours = 3; // runs of each side; the time is the best of them

void BM_Ours(benchmark::State& state, const Cas* c)
{
    for (auto _ : state) {
        const double s = vl::bench::bestOf(kTours, c->ours);
        vl::bench::results()[std::string(c->nom) + "_ours"] = s;
        state.SetIterationTime(s);
    }
    state.counters["rows"] = c->lignes();
}

void BM_Peer(benchmark::State& state, const Cas* c)
{
    QStandardItemModel m;
    for (auto _ : state) {
        const double s = vl::bench::bestOf(kTours, [&] { c->peer(m); });
        vl::bench::results()[std::string(c->nom) + "_peer"] = s;
        state.SetIterationTime(s);
    }
    state.counters["rows"] = m.rowCount();
}

void chargerAlbums()
{
    using namespace vl::core;
    albums().clear();
    KeyRangeWalk w(0, 1, 21, 0, QStringLiteral("Bench:Albums"));
    w.setPrefixe(QStringLiteral("ALBUM"), 45);
    w.parcourir([](const QString&) {
        const RecordCode& r = Current<21>();
        albums().emplace_back(r.label().trimmed(), r.code());
        return true;
    });
}

// One side alone in this fresh process: prints the heap its filled list holds.
int mesurerSeul(const std::string& quoi)
{
    vl::bench::openLibrary(g_data);
    chargerAlbums();
    for (const Cas& c : cas()) {
        if (quoi == std::string(c.nom) + "_ours") {
            const double avant = vl::bench::heapInUse();
            c.ours();
            std::printf("%.0f\n", std::max(vl::bench::heapInUse() - avant, 0.0));
            return 0;
        }
        if (quoi == std::string(c.nom) + "_peer") {
            const double avant = vl::bench::heapInUse();
            QStandardItemModel m;
            c.peer(m);
            std::printf("%.0f\n", vl::bench::heapInUse() - avant);
            return 0;
        }
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    vl::bench::offscreenByDefault();
    QApplication app(argc, argv);
    vl::interaction::ScriptedInteraction personne;
    vl::interaction::install(&personne);
    g_data = QCoreApplication::applicationDirPath() + QStringLiteral("/pickers_base/Data");
    if (const std::string mesure = vl::bench::measuredSide(argc, argv); !mesure.empty())
        return mesurerSeul(mesure);
    // The base is marked ready once the category of the song picker is in.
    if (!vl::bench::makeLibrary(g_data, kSongsTool, kArtists, kEntries, false))
        return 1;
    vl::bench::openLibrary(g_data);
    if (!ajouterCategorie()) {
        std::fprintf(stderr, "the category of the song picker could not be added\n");
        return 1;
    }
    chargerAlbums();
    if (qEnvironmentVariableIsSet("VL_BENCH_TRACE")) {
        std::fprintf(stderr, "walk of the albums: %.1f ms\n",
                     vl::bench::bestOf(kTours, chargerAlbums) * 1000);
    }
    for (const Cas& c : cas())
        vl::bench::registerSides(c.nom, "Peer", BM_Ours, BM_Peer, &c, 1);
    vl::bench::runBenchmarks(argc, argv);
    vl::core::PervasiveFermetureFichiers(0, 1, 1);
    auto& r = vl::bench::results();
    for (const Cas& c : cas()) {
        const std::string k = c.nom;
        if (!r.contains(k + "_ours") || !r.contains(k + "_peer"))
            continue;
        const double memOurs = vl::bench::measureInChild(QString::fromStdString(k + "_ours"));
        const double memPeer = vl::bench::measureInChild(QString::fromStdString(k + "_peer"));
        vl::bench::printRatioMs(c.nom, r[k + "_ours"], r[k + "_peer"], memOurs, memPeer);
    }
    return 0;
}
