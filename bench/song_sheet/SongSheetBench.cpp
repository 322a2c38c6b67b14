// The song sheet built for 1 000 songs picked at random in a library the project's tools make
// (one station, 50 000 songs), with 300 banks (the songs menu asking for them), 20 000 podcast
// articles, bank memberships and pictures of about 3 MB for some of the songs.
//
// Peer, in the same run: the same reads through plain SQLite prepared statements on the same
// files (the banks, each membership, the five forbidden songs' titles, the articles of the
// song, the picture decoded at the row's size) filling a QStandardItemModel tree of as many
// rows as the sheet has items.
//
// Time is wall time per build: mean and 95th percentile of each side; memory is the peak
// resident size of the process after each side's builds.
#include "../BenchSupport.h"

#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Site.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid_Morceau.h"
#include "grids/StructuresData.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/propertygrid/PropertyGrid.h"
#include "platform/text/Cp1252.h"

#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardItemModel>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

constexpr long kSongs = 50000;
constexpr int kBanks = 300;
constexpr int kArticles = 20000;
constexpr int kBuilds = 1000;
constexpr int kPictures = 40;
QString g_data;
std::vector<QString> g_codes;

QString racine()
{
    return QFileInfo(g_data).absolutePath();
}

bool faireBase()
{
    if (QFileInfo::exists(g_data + QStringLiteral("/ready")))
        return true;
    QDir(g_data).removeRecursively();
    QDir().mkpath(g_data);
    const QString outils = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/");
    std::fprintf(stderr, "making the library in %s...\n", qPrintable(g_data));
    return QProcess::execute(outils + QStringLiteral("vl_create_base"), {g_data, QStringLiteral("1")}) == 0 &&
           QProcess::execute(outils + QStringLiteral("vl_make_library"),
                             {g_data, QStringLiteral("bench"), QString::number(kSongs),
                              QStringLiteral("1000"), QStringLiteral("400")}) == 0;
}

void ouvrirBase()
{
    using namespace vl::core;
    qputenv("VELMORA_ROOT", QFile::encodeName(racine()));
    PbTBase[0].DossierData = QStringLiteral("C:\\") + QFileInfo(g_data).fileName() + QLatin1Char('\\');
    PbTBase[0].DossierImage = QStringLiteral("C:\\Images\\");
    PbTBase[0].DossierNotes = QStringLiteral("C:\\Notes\\");
    PbTBase[0].NbStation = 1;
    PbINoBase = 0;
    QDir().mkpath(racine() + QStringLiteral("/C"));
    const QString lien = racine() + QStringLiteral("/C/") + QFileInfo(g_data).fileName();
    if (!QFileInfo::exists(lien))
        QFile::link(g_data, lien);
    PervasiveOuvertureFichiers(0, 1, 1);
    auto& f = vl::mainwindow::Frm_Main::instance();
    f.ComboRecherche(2).AddItem(QStringLiteral("Station 1"));
    f.ComboRecherche(2).setListIndex(0);
}

void lireCodes()
{
    vl::core::KeyRangeWalk w(0, 1, 22, 0, QStringLiteral("Bench:Codes"));
    w.setPrefixe(QString(), 8);
    w.parcourir([](const QString&) {
        g_codes.push_back(vl::core::Current<22>().code().str());
        return true;
    });
}

bool inserer(int16_t fichier)
{
    QString k;
    return vl::core::AppelBase(0, 1, fichier, 2, 0, k, QStringLiteral("Bench:Ajout")) == 0;
}

// Banks, articles, memberships and pictures, added once through the database call.
bool ajouterDonnees()
{
    using namespace vl::core;
    if (QFileInfo::exists(g_data + QStringLiteral("/ready")))
        return true;
    for (int b = 1; b <= kBanks; ++b) {
        RecordCode& c = Current<21>();
        c.clear();
        c.kind() = QStringLiteral("BANKS");
        c.code() = QStringLiteral("B%1").arg(b, 4, 10, QLatin1Char('0'));
        c.label() = QStringLiteral("Banque %1").arg((b * 37) % kBanks, 3, 10, QLatin1Char('0'));
        if (!inserer(21))
            return false;
    }
    for (int a = 1; a <= kArticles; ++a) {
        RecordPodcastArticle& r = Current<44>();
        r.clear();
        r.code() = QStringLiteral("ART%1").arg(a, 5, 10, QLatin1Char('0'));
        r.showId() = QStringLiteral("POD%1").arg(1 + a % 50, 5, 10, QLatin1Char('0'));
        r.orderNumber() = QStringLiteral("%1").arg(a, 5, 10, QLatin1Char('0'));
        r.songCode() = g_codes[size_t(a * 2) % g_codes.size()];
        r.label() = QStringLiteral("Article %1").arg(a);
        if (!inserer(44))
            return false;
    }
    for (size_t i = 0; i < 3000; ++i) {
        RecordCleMorceau& k = Current<29>();
        k.clear();
        k.attributeKind() = QStringLiteral("BANKS");
        k.attributeValue() = QStringLiteral("B%1").arg(1 + int(i) % kBanks, 4, 10, QLatin1Char('0'));
        k.songCode() = g_codes[i * 7 % g_codes.size()];
        if (!inserer(29))
            return false;
    }
    const QString images = racine() + QStringLiteral("/C/Images/Morceau/");
    QDir().mkpath(images);
    QImage bruit(1800, 1600, QImage::Format_RGB32);
    QRandomGenerator alea(7);
    for (int y = 0; y < bruit.height(); ++y)
        for (int x = 0; x < bruit.width(); ++x)
            bruit.setPixel(x, y, alea.generate());
    for (int p = 0; p < kPictures; ++p)
        if (!bruit.save(images + g_codes[size_t(p) * 1000 % g_codes.size()].trimmed() +
                            QStringLiteral(".jpg"),
                        "JPEG", 85))
            return false;
    QFile f(g_data + QStringLiteral("/ready"));
    return f.open(QIODevice::WriteOnly);
}

// The songs built, picked once at random; pictures among them.
std::vector<size_t> choisir()
{
    QRandomGenerator alea(31);
    std::vector<size_t> v;
    for (int i = 0; i < kBuilds; ++i)
        v.push_back(i % 25 == 0 ? size_t(i / 25) * 1000 % g_codes.size()
                                : alea.bounded(quint32(g_codes.size())));
    return v;
}

void remplir(vl::grids::DonneesMorceau& m, size_t i)
{
    m = vl::grids::DonneesMorceau{};
    m.SongId = g_codes[i];
    m.Podcast = true;
    m.MorceauxInterdits.clear();
    for (size_t k = 1; k <= 5; ++k)
        m.MorceauxInterdits += g_codes[(i + k * 11) % g_codes.size()];
}

// ---- The peer --------------------------------------------------------------------------------

struct Peer {
    sqlite3* db = nullptr;
    sqlite3_stmt* banques = nullptr;
    sqlite3_stmt* membre = nullptr;
    sqlite3_stmt* titre = nullptr;
    sqlite3_stmt* articles = nullptr;
    Peer()
    {
        const auto f = [](const char* n) {
            return (g_data + QLatin1Char('/') + QLatin1String(n)).toStdString();
        };
        sqlite3_open_v2(f("ZEREA21.bt6").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(db,
                     ("ATTACH '" + f("ZEREA29.bt6") + "' AS m; ATTACH '" + f("ZEREA22.bt6") +
                      "' AS s; ATTACH '" + f("ZEREA44.bt6") + "' AS p;")
                         .c_str(),
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db, "SELECT data FROM main.rec WHERE k0 >= ? AND k0 <= ? ORDER BY k0", -1,
                           &banques, nullptr);
        sqlite3_prepare_v2(db, "SELECT 1 FROM m.rec WHERE k0 = ?", -1, &membre, nullptr);
        sqlite3_prepare_v2(db, "SELECT data FROM s.rec WHERE k0 = ?", -1, &titre, nullptr);
        sqlite3_prepare_v2(db, "SELECT data FROM p.rec ORDER BY k1 DESC", -1, &articles, nullptr);
    }
    ~Peer()
    {
        for (sqlite3_stmt* s : {banques, membre, titre, articles})
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
    static QString texte(sqlite3_stmt* s, int debut, int longueur)
    {
        const auto* d = static_cast<const char*>(sqlite3_column_blob(s, 0));
        const int n = sqlite3_column_bytes(s, 0);
        if (!d || debut >= n)
            return {};
        return vl::text::fromCp1252(QByteArray(d + debut, std::min(longueur, n - debut)));
    }
    static void lier(sqlite3_stmt* s, int n, const QString& k)
    {
        const QByteArray b = vl::text::toCp1252(k);
        sqlite3_bind_blob(s, n, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }

    void construire(QStandardItemModel& m, const vl::grids::DonneesMorceau& f)
    {
        m.clear();
        // The rows of the categories the reads do not feed, as many as the sheet has.
        auto* arbre = m.invisibleRootItem();
        for (int c = 0; c < 30; ++c) {
            auto* cat = new QStandardItem(QStringLiteral("Catégorie %1").arg(c));
            for (int i = 0; i < 6; ++i)
                cat->appendRow(
                    {new QStandardItem(QStringLiteral("Item %1").arg(i)), new QStandardItem(f.SongId)});
            arbre->appendRow(cat);
        }
        auto* interdits = new QStandardItem(QStringLiteral("Morceaux interdits"));
        QStringList titres;
        for (int k = 0; k < 5; ++k) {
            sqlite3_reset(titre);
            lier(titre, 1, f.MorceauxInterdits.mid(k * 8, 8));
            if (sqlite3_step(titre) == SQLITE_ROW)
                titres << texte(titre, 23, 40).trimmed();
        }
        interdits->appendRow(
            {new QStandardItem(QStringLiteral("Liste")), new QStandardItem(titres.join(", "))});
        arbre->appendRow(interdits);
        auto* banks = new QStandardItem(QStringLiteral("Banques"));
        sqlite3_reset(banques);
        lier(banques, 1, QStringLiteral("BANKS") + QString(5, QChar(0)));
        lier(banques, 2, QStringLiteral("BANKS") + QString(5, QChar(255)));
        std::vector<QString> lignes;
        while (sqlite3_step(banques) == SQLITE_ROW)
            lignes.push_back(texte(banques, 10, 30) + texte(banques, 5, 5));
        std::sort(lignes.begin(), lignes.end());
        for (const QString& l : lignes) {
            sqlite3_reset(membre);
            lier(membre, 1, QStringLiteral("BANKS") + l.mid(30, 5) + f.SongId);
            const bool oui = sqlite3_step(membre) == SQLITE_ROW;
            auto* it = new QStandardItem(l.left(30).trimmed());
            it->setCheckable(true);
            it->setCheckState(oui ? Qt::Checked : Qt::Unchecked);
            banks->appendRow(it);
        }
        arbre->appendRow(banks);
        auto* podcast = new QStandardItem(QStringLiteral("Podcast"));
        sqlite3_reset(articles);
        while (sqlite3_step(articles) == SQLITE_ROW)
            if (texte(articles, 21, 8) == f.SongId) {
                podcast->appendRow(new QStandardItem(texte(articles, 29, 60).trimmed()));
                break;
            }
        arbre->appendRow(podcast);
        const QString image = QDir(racine()).filePath(QStringLiteral("C/Images/Morceau/") +
                                                      f.SongId.trimmed() + QStringLiteral(".jpg"));
        QImage vignette;
        if (QFileInfo(image).size() > 0) {
            QImageReader r(image);
            const QSize s = r.size();
            if (s.height() > 16)
                r.setScaledSize(s.scaled(QSize(64, 16), Qt::KeepAspectRatio));
            vignette = r.read();
        }
        auto* it = new QStandardItem(QStringLiteral("Image standard"));
        it->setData(vignette, Qt::DecorationRole);
        arbre->appendRow(it);
    }
};

struct Stats {
    double moyenne = 0;
    double p95 = 0;
};

Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()), v[v.size() * 95 / 100]};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vl::interaction::ScriptedInteraction personne;
    vl::interaction::install(&personne);
    g_data = QCoreApplication::applicationDirPath() + QStringLiteral("/song_sheet_base/Data");
    if (!faireBase()) {
        std::fprintf(stderr, "the library could not be made (tools vl_create_base, vl_make_library)\n");
        return 1;
    }
    ouvrirBase();
    lireCodes();
    if (g_codes.empty() || !ajouterDonnees()) {
        std::fprintf(stderr, "the banks, articles and pictures could not be added\n");
        return 1;
    }
    vl::mainwindow::Frm_Main::instance().Mnu(QStringLiteral("MnuMorBanks"))->setChecked(true);
    const std::vector<size_t> choix = choisir();
    using horloge = std::chrono::steady_clock;
    std::vector<double> ours;
    std::vector<double> peer;
    const double avant = vl::bench::peakResident();
    for (size_t i : choix) {
        remplir(vl::grids::FicheMorceau, i);
        const auto t0 = horloge::now();
        vl::grids::InitGeneralPropertyGridMusique_01_Morceau();
        ours.push_back(std::chrono::duration<double, std::milli>(horloge::now() - t0).count());
    }
    const double picOurs = vl::bench::peakResident();
    const int items = vl::mainwindow::ControlesPages::instance().PropertyGridMus(0).CategoryCount();
    {
        Peer p;
        QStandardItemModel m;
        vl::grids::DonneesMorceau f;
        for (size_t i : choix) {
            remplir(f, i);
            const auto t0 = horloge::now();
            p.construire(m, f);
            peer.push_back(std::chrono::duration<double, std::milli>(horloge::now() - t0).count());
        }
    }
    const double picPeer = vl::bench::peakResident();
    vl::core::PervasiveFermetureFichiers(0, 1, 1);
    const Stats so = stats(ours);
    const Stats sp = stats(peer);
    std::printf("song_sheet ours: mean %.2f ms p95 %.2f ms (%d categories), peak %.0f MB (start %.0f MB)\n",
                so.moyenne, so.p95, items, picOurs / 1e6, avant / 1e6);
    std::printf("song_sheet peer: mean %.2f ms p95 %.2f ms, peak %.0f MB\n", sp.moyenne, sp.p95,
                picPeer / 1e6);
    std::printf("RATIO song_sheet_build time=%.3f mem=%.3f ours=%.2fms p95=%.2fms\n",
                vl::bench::ratio(so.moyenne, sp.moyenne), vl::bench::ratio(picOurs, picPeer), so.moyenne,
                so.p95);
    return 0;
}
