// A skeleton line between its record of file 30 and the sheet's buffer, on a real base.
#include "skeleton/SqueletteTestSupport.h"

#include "support/Golden.h"
#include "support/TempRoot.h"

#include <QFile>
#include <cstring>
#include <functional>
#include <optional>

namespace vl::test {
namespace {

using vl::core::Current;
using vl::core::RecordSquelette;
using vl::skeleton::FrmMusSquelette;
using vl::skeleton::TypeTamponLigne;

struct LigneFixture {
    QString nom;
    QList<std::pair<int, QString>> cellules; // what the line's display writes into its row
    QByteArray octets;
};

QList<LigneFixture> lignesFixture()
{
    QFile f(TempRoot::fixturePath(QStringLiteral("skeleton/lignes.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<LigneFixture> lignes;
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.isEmpty() || l.startsWith('#'))
            continue;
        const QList<QByteArray> p = l.split('\t');
        LigneFixture lf{QString::fromUtf8(p[0]), {}, QByteArray::fromHex(p[2])};
        if (p[1] != "-")
            for (const QByteArray& c : p[1].split(' ')) {
                const QList<QByteArray> kv = c.split('=');
                lf.cellules.push_back({kv[0].toInt(), QString::fromUtf8(kv[1])});
            }
        lignes.push_back(lf);
    }
    return lignes;
}

QByteArray octets(const RecordSquelette& r)
{
    return QByteArray(reinterpret_cast<const char*>(r.data()), RecordSquelette::kLength);
}

void charger(const QByteArray& b)
{
    std::memcpy(Current<30>().data(), b.constData(), RecordSquelette::kLength);
}

// The positions of the record (1-based, inclusive) as text.
QString zone(int de, int a)
{
    return QString::fromLatin1(octets(Current<30>()).mid(de - 1, a - de + 1));
}

using Enregistrement = SqueletteTest;

// Each stored line of the fixture clock goes record -> buffer -> row -> buffer -> record
// and comes back byte for byte, its key set by the saver and what it held before in the
// shared record overwritten. The rows it makes are the golden dump beside the fixture.
TEST_F(Enregistrement, EveryKindOfLineComesBackByteForByte)
{
    ASSERT_NO_FATAL_FAILURE(ouvrirBase());
    categorie(QStringLiteral("CAT01"), QStringLiteral("Remplissage"));
    morceau(QStringLiteral("00054321"), QStringLiteral("Sous le bed"));
    const QList<LigneFixture> lignes = lignesFixture();
    ASSERT_EQ(lignes.size(), 44);
    for (const LigneFixture& l : lignes) {
        charger(l.octets);
        inserer(30, QString::fromLatin1(l.octets.left(8)));
    }

    FrmMusSquelette& f = fenetre();
    vl::spread::Spread& g = f.fpSpreadSquelette;
    QString dump;
    for (int i = 0; i < lignes.size(); ++i) {
        const LigneFixture& l = lignes[i];
        const int row = i + 1;
        QString cle = QString::fromLatin1(l.octets.left(8));
        vl::core::BTRieve(0, 5, cle, 0, 30, 1, QStringLiteral("Test:Lire"));
        ASSERT_EQ(vl::core::PbIStatus, 0) << l.nom.toStdString();
        ASSERT_EQ(octets(Current<30>()).toHex(), l.octets.toHex()) << l.nom.toStdString();

        f.ChargerSqueletteLigne_00_00_RAZ_Buffer(1);
        f.ChargerSqueletteLigne_00_02_01_Record2Buffer(0, 1, 1, row);
        EXPECT_EQ(tampon(1).NoLigne, row);
        f.ChargerSqueletteLigne_00_02_02_Buffer2Grid(1, row);
        // What the line's display puts into the row: its label and its time cells.
        g.SetText(7, row, tampon(1).LibelleLigne);
        for (const auto& [c, t] : l.cellules)
            g.SetText(c, row, t);

        dump += l.nom + QLatin1Char('\n');
        for (int c = 1; c <= vl::skeleton::col::Nombre; ++c) {
            const QString t = g.GetText(c, row);
            if (!t.isEmpty())
                dump += QStringLiteral("  %1 |%2|\n").arg(c, 2).arg(t);
        }
        const auto genre = g.sheetData(1).cellTypeAt(8, row);
        dump += QStringLiteral("  8-11 %1\n")
                    .arg(genre == vl::spread::CellType::CheckBox ? QStringLiteral("check boxes")
                                                                 : QStringLiteral("text"));
    }
    EXPECT_TRUE(matchesGolden(QStringLiteral("skeleton/lignes.rows.txt"), dump));

    for (int i = 0; i < lignes.size(); ++i) {
        const LigneFixture& l = lignes[i];
        const int row = i + 1;
        // The row alone carries the line: the buffer starts from a reset.
        f.ChargerSqueletteLigne_00_00_RAZ_Buffer(1);
        f.ChargerSqueletteLigne_00_02_03_Grid2Buffer(1, row);
        std::memset(Current<30>().data(), '#', RecordSquelette::kLength);
        f.ChargerSqueletteLigne_00_02_04_Buffer2Record(1, row);
        Current<30>().SqueletteId() = QString::fromLatin1(l.octets.left(5));
        Current<30>().NoLigneSquelette() = QString::fromLatin1(l.octets.mid(5, 3));
        EXPECT_EQ(octets(Current<30>()).toHex(), l.octets.toHex()) << l.nom.toStdString();
    }
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// A line built in memory and saved is stored as these bytes, as the sqlite3 program reads
// them from the station's file: Windows-1252 texts, little-endian integers, blanks where
// nothing is written.
TEST_F(Enregistrement, ALineBuiltInMemoryIsStoredAsTheseBytes)
{
    ASSERT_NO_FATAL_FAILURE(ouvrirBase());
    FrmMusSquelette& f = fenetre();
    f.ChargerSqueletteLigne_00_00_RAZ_Buffer(2);
    TypeTamponLigne& t = tampon(2);
    t.TypeLigne = QStringLiteral("Son");
    t.SousType = QStringLiteral("Mus");
    t.Code1 = QStringLiteral("CATEG");
    t.Code2 = QStringLiteral("CATEG00009");
    t.DureeTexte = QStringLiteral("  3.25");
    t.LibelleLigne = QStringLiteral("Été – 100 % tubes « œuvres »");
    t.SujetAutorise = QStringLiteral("SUJ02");
    t.SonoritesAutorisees = QStringLiteral("ABC");
    t.CouleursAutorisees = QStringLiteral("1 3");
    t.CouleursInterdites = QStringLiteral("   45");
    t.TemposAutorises = QStringLiteral("12");
    t.BpmSouhaite = QStringLiteral("128");
    t.ArtistesAutorises[2] = QStringLiteral("ART33");
    t.OpenAir = QStringLiteral("O");
    t.SousCategorie = 0x01FF;
    t.DureeSouhaitee = QStringLiteral("1");
    t.DureeSouhaiteeMin = 180;
    t.DureeSouhaiteeMax = -1;
    t.Bed = true;
    t.BedMorceau = QStringLiteral("00077777");
    Current<30>().Reserve() = QStringLiteral("restes!!");
    f.ChargerSqueletteLigne_00_02_04_Buffer2Record(2, 1);
    Current<30>().SqueletteId() = QStringLiteral("HOR09");
    Current<30>().NoLigneSquelette() = QStringLiteral("001");
    inserer(30, QStringLiteral("HOR09001"));
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();

    const QString data = host(vl::core::PbTBase[0].DossierData);
    const QStringList fichiers = QDir(data).entryList({QStringLiteral("ZERE?30.bt6")}, QDir::Files);
    ASSERT_EQ(fichiers.size(), 1) << fichiers.join(' ').toStdString();
    const QString hex =
        sqlite(data + QLatin1Char('/') + fichiers.first(), QStringLiteral("SELECT hex(data) FROM rec;"));
    QString lignes;
    for (int i = 0; i < hex.size(); i += 50)
        lignes += hex.mid(i, 50) + QLatin1Char('\n');
    EXPECT_TRUE(matchesGolden(QStringLiteral("skeleton/ligne_neuve.hex"), lignes));
}

// Reading: durations as seconds (the times of the hour stop at 59:59, older records hold
// ":"), a web stream placed by timing, the device, and the maximum wait.
TEST_F(Enregistrement, ReadingTurnsTheTimeTextsIntoSeconds)
{
    const struct {
        const char *type, *sous, *code1, *mode, *duree, *device;
        int16_t dmax;
        int32_t duree_s, timing, peripherique, attente;
    } cas[] = {
        {"Evt", "Clo", "", "", " 75.00", "", 0, 3599, 0, 0, -1},
        {"Evt", "Opt", "", "O", " 60.00", "", 0, 3599, 0, 0, -1},
        {"Evt", "TMa", "", "", " 59.59", "", 0, 3599, 0, 0, -1},
        {"Evt", "OpD", "", "", " 75.00", "", 0, 4500, 0, 0, -1},
        {"Son", "Mus", "CATEG", "", " 03:30", "", 0, 210, 0, 0, -1},
        {"Son", "Mus", "CATEG", "", "  3.25", "", 0, 205, 0, 0, -1},
        {"Flx", "", "", "2", " 12.00", "", 0, 0, 720, 0, -1},
        {"Flx", "", "", "1", " 12.00", "", 0, 720, 0, 0, -1},
        {"Evt", "Rec", "Att", "0", "", "12", 0, 0, 0, 12, -1},
        {"Evt", "Sen", "Se0", "", "", "5 ", 0, 0, 0, 5, -1},
        {"Evt", "Sen", "Se0", "", "", "7a", 0, 0, 0, 7, -1},
        {"Evt", "Sen", "Se0", "", "", "x", 0, 0, 0, 0, -1},
        {"Evt", "Rec", "Dif", "3", " 25.00", "1", 330, 1500, 0, 1, 330},
        {"Evt", "Rec", "Dif", "2", " 25.00", "1", 330, 1500, 0, 1, -1},
    };
    FrmMusSquelette& f = fenetre();
    for (const auto& k : cas) {
        RecordSquelette& r = Current<30>();
        r.clear();
        r.TypeLigne() = k.type;
        r.SousTypeLigne() = k.sous;
        r.TypeCode() = k.code1;
        r.ModeLigne() = k.mode;
        r.DureeTexte() = k.duree;
        r.NoPeripherique() = k.device;
        r.DureeMaximum() = k.dmax;
        tampon(1).DureeMaxAttente = -1;
        f.ChargerSqueletteLigne_00_00_RAZ_Buffer(1);
        f.ChargerSqueletteLigne_00_02_01_Record2Buffer(0, 1, 1, 4);
        const TypeTamponLigne& t = tampon(1);
        const std::string ctx = std::string(k.type) + "/" + k.sous + "/" + k.mode + " " + k.duree;
        EXPECT_EQ(t.DureeTexte, r.DureeTexte().str()) << ctx;
        EXPECT_EQ(t.Duree, k.duree_s) << ctx;
        EXPECT_EQ(t.Timing, k.timing) << ctx;
        EXPECT_EQ(t.NoPeripherique, k.peripherique) << ctx;
        EXPECT_EQ(t.DureeMaxAttente, k.attente) << ctx;
        if (k.attente > 0) {
            EXPECT_EQ(t.DureeMaxAttenteMin, k.attente / 60) << ctx;
            EXPECT_EQ(t.DureeMaxAttenteSec, k.attente % 60) << ctx;
        }
        EXPECT_EQ(t.DureeSouhaiteeMax, k.dmax) << ctx;
    }
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

struct CasEcriture {
    const char* nom;
    std::function<void(TypeTamponLigne&)> preparer;
    std::vector<std::tuple<int, int, const char*>> attendu; // positions 1-based, inclusive
    int erreurs;
    const char* trace;                                  // a part of the one trace line expected, or nullptr
    std::optional<int16_t> dureeMaximum = std::nullopt; // positions 249-250
};

// Writing: the record fields by line kind, what cannot fit refused or stored as the
// nearest that fits (reported or traced, never cut silently), and the positions that
// nothing reads written as blanks.
TEST_F(Enregistrement, WritingFillsTheRecordByLineKind)
{
    const QString texte200 = QString(60, u'a') + QString(140, u'b');
    const std::vector<CasEcriture> cas = {
        {"web stream on a timing",
         [](TypeTamponLigne& t) {
             t.TypeLigne = "Flx", t.NatureDuree = "T", t.Timing = 720, t.Duree = 5, t.NoParametre = 19;
         },
         {{19, 24, " 12.00"}, {72, 72, "2"}, {64, 65, "19"}, {62, 63, "  "}},
         0,
         nullptr},
        {"web stream on a duration",
         [](TypeTamponLigne& t) { t.TypeLigne = "Flx", t.NatureDuree = "D", t.Duree = 240, t.Timing = 9; },
         {{19, 24, " 04.00"}, {72, 72, "1"}, {64, 65, "0 "}},
         0,
         nullptr},
        {"web stream of 100 minutes",
         [](TypeTamponLigne& t) { t.TypeLigne = "Flx", t.Duree = 6000; },
         {{19, 24, "100.00"}},
         0,
         nullptr},
        {"web stream of 999:59",
         [](TypeTamponLigne& t) { t.TypeLigne = "Flx", t.Duree = 59999; },
         {{19, 24, "999.59"}},
         0,
         nullptr},
        {"web stream of 1000 minutes or more",
         [](TypeTamponLigne& t) { t.TypeLigne = "Flx", t.Duree = 60000; },
         {{19, 24, "999.59"}},
         0,
         "60000 s ne tient pas"},
        {"device of a reception",
         [](TypeTamponLigne& t) {
             t.TypeLigne = "Evt", t.SousType = "Rec", t.Code1 = "Att", t.NoPeripherique = 12;
         },
         {{62, 63, "12"}},
         0,
         nullptr},
        {"device of a sending",
         [](TypeTamponLigne& t) { t.TypeLigne = "Evt", t.SousType = "Sen", t.NoPeripherique = 5; },
         {{62, 63, "5 "}},
         0,
         nullptr},
        {"device 0",
         [](TypeTamponLigne& t) { t.TypeLigne = "Evt", t.SousType = "Sen"; },
         {{62, 63, "0 "}},
         0,
         nullptr},
        {"device of three digits is refused",
         [](TypeTamponLigne& t) { t.TypeLigne = "Evt", t.SousType = "Sen", t.NoPeripherique = 100; },
         {{62, 63, "  "}},
         1,
         nullptr},
        {"no device on a sound line",
         [](TypeTamponLigne& t) { t.TypeLigne = "Son", t.NoPeripherique = 7; },
         {{62, 63, "  "}, {64, 65, "  "}},
         0,
         nullptr},
        {"time of the hour",
         [](TypeTamponLigne& t) { t.TypeLigne = "Evt", t.SousType = "Clo", t.DureeMin = 12, t.DureeSec = 5; },
         {{19, 24, " 12.05"}},
         0,
         nullptr},
        {"time of the hour beyond 16 bits keeps the duration text",
         [](TypeTamponLigne& t) {
             t.TypeLigne = "Evt", t.SousType = "Clo", t.DureeMin = 600, t.DureeTexte = "  3.25";
         },
         {{19, 24, "  3.25"}},
         1,
         nullptr},
        {"optimisation",
         [](TypeTamponLigne& t) {
             t.TypeLigne = "Evt", t.SousType = "Opt", t.DureeMin = 50, t.NoParametre = 2, t.TimingTexte = "x";
         },
         {{19, 24, " 50.00"}, {66, 71, " 50.00"}, {64, 65, "2 "}},
         0,
         nullptr},
        {"from a time of the hour",
         [](TypeTamponLigne& t) { t.TypeLigne = "Son", t.NatureDuree = "F", t.FromTiming = 1500; },
         {{19, 24, " 25.00"}, {66, 71, " 25.00"}},
         0,
         nullptr},
        {"maximum wait of a reception while playing from a time",
         [](TypeTamponLigne& t) {
             t.TypeLigne = "Evt", t.SousType = "Rec", t.Code1 = "Dif", t.Mode = "3", t.DureeMaxAttente = 300,
             t.DureeSouhaiteeMax = 7;
         },
         {},
         0,
         nullptr,
         300},
        {"maximum wait too long keeps the desired maximum",
         [](TypeTamponLigne& t) {
             t.TypeLigne = "Evt", t.SousType = "Rec", t.Code1 = "Dif", t.Mode = "3",
             t.DureeMaxAttente = 40000, t.DureeSouhaiteeMax = 7;
         },
         {},
         1,
         nullptr,
         7},
        {"desired maximum of another line",
         [](TypeTamponLigne& t) {
             t.TypeLigne = "Evt", t.SousType = "Rec", t.Code1 = "Dif", t.Mode = "2", t.DureeMaxAttente = 300,
             t.DureeSouhaiteeMax = 7;
         },
         {},
         0,
         nullptr,
         7},
        {"free text cut at 115 characters",
         [&](TypeTamponLigne& t) {
             t.TypeLigne = "Son", t.SousType = "Bre", t.Code1 = "CATEGTXT", t.LibelleLigne = texte200;
         },
         {{73, 122, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}, {183, 187, "bbbbb"}},
         0,
         "texte libre de 200"},
        {"short free text",
         [](TypeTamponLigne& t) {
             t.TypeLigne = "Son", t.SousType = "Bre", t.Code1 = "CATEGTXT", t.LibelleLigne = "0123456789";
         },
         {{73, 82, "0123456789"}, {83, 187, ""}},
         0,
         nullptr},
        {"free text under its short code",
         [&](TypeTamponLigne& t) {
             t.TypeLigne = "Son", t.SousType = "Bre", t.Code1 = "TXT", t.LibelleLigne = texte200.left(80);
         },
         {{128, 132, "aaaaa"}, {133, 137, "bbbbb"}, {148, 152, "bbbbb"}, {153, 187, ""}},
         0,
         nullptr},
        {"label of another line cut at 50",
         [&](TypeTamponLigne& t) {
             t.TypeLigne = "Son", t.Code1 = "CATEG", t.LibelleLigne = texte200, t.SujetAutorise = "S";
         },
         {{73, 122, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}, {123, 127, "S"}},
         0,
         nullptr},
        {"bed",
         [](TypeTamponLigne& t) {
             t.TypeLigne = "Son", t.Bed = true, t.BedMorceau = "00012345", t.CouleursAutorisees = "12",
             t.CouleursInterdites = "   45";
         },
         {{243, 243, "O"}, {138, 147, "0001234545"}},
         0,
         nullptr},
        {"no bed",
         [](TypeTamponLigne& t) { t.TypeLigne = "Son", t.CouleursAutorisees = "12"; },
         {{243, 243, "N"}, {138, 147, "12"}},
         0,
         nullptr},
        {"duration cell with its theoretical mark",
         [](TypeTamponLigne& t) { t.TypeLigne = "Son", t.DureeTexte = "[T] 3.25"; },
         {{19, 24, "  3.25"}},
         0,
         nullptr},
        {"duration cell of 1000 minutes",
         [](TypeTamponLigne& t) { t.TypeLigne = "Son", t.DureeTexte = "1000.00"; },
         {{19, 24, "999.59"}},
         0,
         "60000 s ne tient pas"},
        {"nothing reads positions 11 to 18",
         [](TypeTamponLigne& t) { t.TypeLigne = "Son"; },
         {{11, 18, ""}},
         0,
         nullptr},
    };
    FrmMusSquelette& f = fenetre();
    for (const CasEcriture& k : cas) {
        vl::core::reportedErrors().clear();
        vl::core::ListeLogTemp().clear();
        vl::settings::FrmSetup::instance().ListeLog.clear();
        f.ChargerSqueletteLigne_00_00_RAZ_Buffer(1);
        // The reset keeps the time kind, which the row reader always fills.
        tampon(1).NatureDuree.clear();
        k.preparer(tampon(1));
        std::memset(Current<30>().data(), '#', RecordSquelette::kLength);
        f.ChargerSqueletteLigne_00_02_04_Buffer2Record(1, 1);
        for (const auto& [de, a, texte] : k.attendu)
            EXPECT_EQ(zone(de, a), QString::fromLatin1(texte).leftJustified(a - de + 1, u' ', true))
                << k.nom << " " << de << "-" << a;
        if (k.dureeMaximum) {
            EXPECT_EQ(Current<30>().DureeMaximum(), *k.dureeMaximum) << k.nom;
        }
        EXPECT_EQ(erreurs().size(), k.erreurs) << k.nom << ": " << erreurs().join('\n').toStdString();
        const QStringList t = traces().filter(QStringLiteral("FrmMusSquelette:"));
        if (k.trace) {
            ASSERT_EQ(t.size(), 1) << k.nom;
            EXPECT_TRUE(t.first().contains(QString::fromUtf8(k.trace))) << t.first().toStdString();
        } else {
            EXPECT_TRUE(t.isEmpty()) << k.nom << ": " << t.join('\n').toStdString();
        }
    }
}

// A sheet outside 1 to 30 is reported once by either conversion, which then changes
// nothing: neither the record nor any buffer.
TEST_F(Enregistrement, ASheetOutsideTheGridChangesNothing)
{
    FrmMusSquelette& f = fenetre();
    Current<30>().TypeLigne() = QStringLiteral("Son");
    const QByteArray avant = octets(Current<30>());
    for (int16_t s : {0, 31}) {
        vl::core::reportedErrors().clear();
        f.ChargerSqueletteLigne_00_02_04_Buffer2Record(s, 1);
        f.ChargerSqueletteLigne_00_02_01_Record2Buffer(0, 1, s, 1);
        EXPECT_EQ(erreurs().size(), 2) << s;
        EXPECT_EQ(octets(Current<30>()), avant);
        for (const TypeTamponLigne& t : vl::skeleton::TamponLigne)
            EXPECT_TRUE(t.TypeLigne.isEmpty());
    }
}

} // namespace
} // namespace vl::test
