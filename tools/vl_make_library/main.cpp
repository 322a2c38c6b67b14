// vl_make_library <host data folder> fixture
// vl_make_library <host data folder> recherche
// vl_make_library <host data folder> bench <songs> <artists> <list entries>
//
// Fills a base that vl_create_base has made with a music library, written straight into
// the database files as the program stores its records.
//
// "fixture": the small library of three stations that the music browser's tests search:
// accented titles, titles whose first bytes lie above the capitals of the code page, two
// songs of one title, jingles, songs of natures the lists never show, a song whose category
// is off on station 1, a song off on station 1, a song without stored duration whose cue
// points give one, a song without sound-data record, sub-categories, artists (one without
// name), categories, a sound bank, records of files 26, 32 and 47, and equivalences in
// file 46 between stations 1 and 3.
//
// "recherche": one station for the multi-criteria search (see searchLibrary).
//
// "bench": a library of the given size for the benchmarks, one station: songs of every
// nature with accented and repeated titles, years 1950 to 2050 and tempos 60 to 180 in turn,
// each with its sound-data and sound-information
// records, every tenth with additional information, every fifth with a broadcast history;
// artists; categories and other list entries.
#include "core/Lib_Data_BTRieve_Catalogue.h"
#include "core/Lib_Data_Layouts.h"
#include "platform/recordengine/RecordEngine.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace vl::core;
using namespace vl::recordengine;

namespace {

std::string g_folder;
std::map<std::string, std::array<uint8_t, kPositionBlockSize>> g_blocks;
int g_errors = 0;

std::string fileName(int number, int station)
{
    for (const CatalogueLigne& row : kCatalogueBTR)
        if (row.fichier == number) {
            std::string name = std::string(row.nom) + ".bt6";
            if (row.parStation == 'O')
                name[4] = static_cast<char>('A' + station - 1);
            return g_folder + "/" + name;
        }
    return {};
}

// Creates a file that a new base does not have (the optional files), as the base tool does.
void create(int number, int station)
{
    for (const CatalogueLigne& row : kCatalogueBTR) {
        if (row.fichier != number)
            continue;
        std::array<uint8_t, kCreateDefinitionSize> definition{};
        const auto put16 = [&definition](std::size_t at, int32_t v) {
            definition[at] = static_cast<uint8_t>(v & 0xff);
            definition[at + 1] = static_cast<uint8_t>((v >> 8) & 0xff);
        };
        put16(0, row.longueurEnreg);
        put16(2, row.taillePage);
        put16(4, row.nbCles);
        put16(10, vl::core::kFichierCompression);
        for (std::size_t i = 0; i < std::size(row.segments); ++i) {
            put16(16 + 16 * i, row.segments[i].position);
            put16(16 + 16 * i + 2, row.segments[i].longueur);
            put16(16 + 16 * i + 4, row.segments[i].drapeaux);
        }
        const std::string path = fileName(number, station);
        std::array<uint8_t, kPositionBlockSize> b{};
        std::vector<char> key(path.begin(), path.end());
        int32_t length = kCreateDefinitionSize;
        const int16_t st = BTRCALL(op::Create, b.data(), definition.data(), &length, key.data(),
                                   static_cast<int16_t>(key.size()), 0);
        if (st != status::Ok && st != status::FileAlreadyExists) {
            std::fprintf(stderr, "vl_make_library: %s: create status %d\n", path.c_str(), st);
            ++g_errors;
        }
        return;
    }
}

std::array<uint8_t, kPositionBlockSize>& block(int number, int station)
{
    const std::string path = fileName(number, station);
    auto it = g_blocks.find(path);
    if (it != g_blocks.end())
        return it->second;
    auto& b = g_blocks[path];
    std::array<uint8_t, 255> key{};
    std::memcpy(key.data(), path.c_str(), std::min<std::size_t>(path.size(), 254));
    std::vector<uint8_t> data(8192);
    int32_t length = static_cast<int32_t>(data.size());
    const int16_t st = BTRCALL(op::Open, b.data(), data.data(), &length, key.data(), 255, 0);
    if (st != status::Ok) {
        std::fprintf(stderr, "vl_make_library: %s: open status %d\n", path.c_str(), st);
        std::exit(1);
    }
    return b;
}

void insert(int number, int station, const rec::RecordBuffer& r)
{
    QByteArray data = r.stored(r.length());
    std::array<uint8_t, 255> key{};
    int32_t length = static_cast<int32_t>(data.size());
    const int16_t st =
        BTRCALL(op::Insert, block(number, station).data(), data.data(), &length, key.data(), 255, 0);
    if (st != status::Ok) {
        std::fprintf(stderr, "vl_make_library: file %d station %d: insert status %d\n", number, station, st);
        ++g_errors;
    }
}

void transaction(int16_t operation)
{
    BTRCALL(operation, nullptr, nullptr, nullptr, nullptr, 0, 0);
}

QString digits(long value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// ---- Records -----------------------------------------------------------------------------------

struct Song {
    QString code;
    QString title;
    QString version;
    QString artist1;
    QString artist2;
    QString category;
    int seconds = 205;
    QString stations = QStringLiteral("OOOOO");
    QString subCategory = QStringLiteral("0");
};

void song(int station, const Song& s, const QString& year = QStringLiteral("1999"), const QString& bpm = {})
{
    RecordMorceau m;
    m.code() = s.code;
    m.title() = s.title;
    m.versionLabel() = s.version;
    m.artistCodes()[0] = s.artist1;
    m.artistCodes()[1] = s.artist2;
    m.categoryCode() = s.category;
    const QString d = digits(s.seconds, 6);
    m.durationHigh() = d.left(2);
    m.durationLow() = d.right(4);
    m.stationsActive() = s.stations;
    m.subCategory() = s.subCategory;
    m.musicQuota() = "O";
    m.releaseYear() = year;
    m.bpm() = bpm;
    m.creationDate() = "20240115";
    m.lastSaveDate() = "20250302";
    m.permanentValidity() = "O";
    m.validityDate() = "N";
    m.validityWeek() = "N";
    insert(22, station, m);
}

void sound(int station, const QString& code, const QString& artist, int32_t ms)
{
    RecordMagnetophone r;
    r.soundCode() = code;
    r.natureLetter() = code.left(3) == QLatin1String("JIN") ? "J" : "*";
    r.artistOrClientCode() = artist;
    r.soundCode2() = code;
    r.soundCode3() = code;
    r.soundCode4() = code;
    r.soundLongerThan1s() = ms > 1000 ? "E" : "N";
    r.durationMs() = ms;
    r.zone120() = "S";
    r.formatCode() = "s48";
    r.zone149() = "0";
    insert(26, station, r);
}

void soundInfo(const QString& code, int32_t ms)
{
    RecordInfoSon r;
    r.soundCode() = code;
    r.fileDateTime() = "202401150930";
    r.fileDateTime2() = "202502011200";
    r.fileSize() = ms * 32;
    r.duration() = ms;
    r.zone140() = "N";
    insert(37, 1, r);
}

// What an artist of the fixture carries besides its name.
struct ArtistFigures {
    QString hasSongs;
    QString count;
    QString total;
    QString date;
    bool social = false;
};

void artist(int station, const QString& code, const QString& name, const ArtistFigures& f = {})
{
    RecordArtiste a;
    a.code() = code;
    a.sortLabel() = name.left(10);
    a.name() = name;
    a.hasCount() = f.hasSongs;
    a.detailCount() = f.count;
    a.detailTotal() = f.total;
    a.lastSaveDate() = f.date;
    a.socialLinksKnown() = f.social ? "O" : "N";
    a.exportLabel() = name.toUpper();
    a.musicQuota() = "1";
    insert(20, station, a);
}

void list(int station, const QString& kind, const QString& code, const QString& label,
          const QString& data = {})
{
    RecordCode c;
    c.kind() = kind;
    c.code() = code;
    c.label() = label;
    c.dataBlock() = data;
    insert(21, station, c);
}

// A category and its second record, with the ten station flags at 809 of its data block.
void category(int station, const QString& code, const QString& label, const QString& stationFlags)
{
    QString data(940, QLatin1Char(' '));
    data[621] = u'O';
    list(station, QStringLiteral("CATEG"), code, label, data);
    QString second(940, QLatin1Char(' '));
    second.replace(808, 10, stationFlags);
    list(station, QStringLiteral("CAT_2"), code, label, second);
}

// A 940-character data block of blanks with texts at 1-based positions.
QString dataBlock(const std::vector<std::pair<int, QString>>& parts)
{
    QString data(940, QLatin1Char(' '));
    for (const auto& [position, text] : parts)
        data.replace(position - 1, text.size(), text);
    return data;
}

void gsLink(int station, const char* kind, const QString& local, const QString& gsId, const QString& label,
            const QString& gsLabel, const QString& guid)
{
    RecordGSelectorEquivalence l;
    l.kind() = kind;
    l.localCode() = local;
    l.kind2() = kind;
    l.gSelectorId() = gsId;
    l.title() = label;
    l.artistName() = gsLabel;
    l.gSelectorGuid() = guid;
    insert(52, station, l);
}

void information(int station, const QString& code, const QString& kind, const QString& text)
{
    RecordRenseignement r;
    r.owner() = code;
    r.kind() = kind;
    r.text() = text;
    insert(32, station, r);
}

// A broadcast history: stamps of year - 1968, then month, day, hour, minute, second, each + 32.
void history(int station, const QString& code, const std::vector<std::array<int, 6>>& stamps)
{
    RecordHistoDiffusion h;
    h.kind() = "M";
    h.code() = code;
    h.stampCount() = static_cast<int16_t>(stamps.size());
    QByteArray block;
    for (const auto& s : stamps) {
        block.append(static_cast<char>(s[0] - 1968));
        for (int i = 1; i < 6; ++i)
            block.append(static_cast<char>(s[i] + 32));
    }
    block.append(QByteArray(4032 - block.size(), ' '));
    h.history().setBytes(block);
    insert(47, station, h);
}

void cuePoint(int station, const QString& code, char kind, long value1, long value2)
{
    RecordPointeur p;
    p.SongId() = code;
    p.TypePointeur() = QString(QLatin1Char(kind));
    p.NoOrdre() = "01";
    p.Valeur1() = digits(value1, 10);
    p.Valeur2() = digits(value2, 10);
    insert(31, station, p);
}

void equivalence(const QString& code, const std::vector<QString>& songs)
{
    RecordEquivalence e;
    e.code() = code;
    for (std::size_t i = 0; i < songs.size(); ++i)
        e.songCodes()[static_cast<int>(i)] = songs[i];
    insert(46, 1, e);
}

void bankEntry(int station, const QString& bank, const QString& code, const QString& title,
               const char* kind = "BANKS")
{
    RecordCleMorceau k;
    k.attributeKind() = kind;
    k.attributeValue() = bank;
    k.songCode() = code;
    k.title() = title;
    insert(29, station, k);
}

// A podcast show with its stored fields (label, subject, FTP and feed settings).
struct Show {
    const char* id;
    const char* label;
    const char* stations;
    const char* type;
    const char* nature;
    const char* password;
};

void podcast(int station, const Show& s)
{
    RecordPodcastEmission e;
    e.code() = QString::fromLatin1(s.id);
    e.title() = QString::fromUtf8(s.label);
    e.subject() = QStringLiteral("  Sujet de ") + QString::fromLatin1(s.id);
    e.active() = QStringLiteral("O");
    e.description() = QStringLiteral(" Une description ");
    e.summary() = QStringLiteral(" Un résumé ");
    e.link() = QStringLiteral("https://radio.example/podcast");
    e.ftpServer() = QStringLiteral(" ftp.radio.example ");
    e.ftpUser() = QStringLiteral("envoi");
    e.ftpPassword() = QString::fromLatin1(s.password);
    e.ftpFolder() = QStringLiteral("/podcasts");
    e.webmaster() = QStringLiteral("Webmestre");
    e.copyright() = QStringLiteral("Radio Sud");
    e.publisher() = QStringLiteral("Éditions Sud");
    e.category() = QStringLiteral(" Musique ");
    e.author() = QStringLiteral("Élise");
    e.sourceXmlFile() = QStringLiteral("C:\\Podcast\\source.xml");
    e.ftpFileName() = QStringLiteral("flux.xml");
    e.ftpPort() = QStringLiteral("00021");
    e.type() = QString::fromLatin1(s.type);
    e.ftpConnectionActive() = QStringLiteral("N");
    e.ftpTries() = QStringLiteral("    3");
    e.ftpTimeout() = QStringLiteral("00030");
    e.ftpSecure() = QStringLiteral("O");
    e.nature() = QString::fromLatin1(s.nature);
    e.stationsActive() = QString::fromLatin1(s.stations);
    e.typeXmlFile() = QStringLiteral("02");
    e.soundFileNaming() = QStringLiteral("1");
    e.keywords() = QStringLiteral(" jazz, nuit ");
    e.explicitContent() = QStringLiteral("0");
    insert(43, station, e);
}

void podcastPicture(int station, const QString& id, const QString& file, const QString& link)
{
    RecordPodcastImage i;
    i.ownerId() = id;
    i.pictureFile() = file;
    i.link() = link;
    insert(45, station, i);
}

// ---- The fixture ------------------------------------------------------------------------------------

void fixture()
{
    for (int st = 1; st <= 3; ++st) {
        artist(st, QStringLiteral("A0001"), QStringLiteral("Céline Martin"));
        artist(st, QStringLiteral("A0002"), QStringLiteral("Les Matinaux"));
        artist(st, QStringLiteral("A0003"), QString());
        artist(st, QStringLiteral("A0004"), QStringLiteral("éric Blanc"));
        artist(st, QStringLiteral("A0005"), QStringLiteral("Ça && Là"));
        category(st, QStringLiteral("00001"), QStringLiteral("Pop"), QStringLiteral("OOOOOOOOOO"));
        category(st, QStringLiteral("00002"), QStringLiteral("Rock"), QStringLiteral("NOOOOOOOOO"));
        category(st, QStringLiteral("JIN01"), QStringLiteral("Jingles"), QStringLiteral("OOOOOOOOOO"));
        list(st, QStringLiteral("BANKS"), QStringLiteral("B0001"), QStringLiteral("Banque du matin"));
        list(st, QStringLiteral("CODEO"), QStringLiteral("00001"), QStringLiteral("Fin nette"));
        list(st, QStringLiteral("SONOR"), QStringLiteral("A    "), QStringLiteral("Acoustique"));
        list(st, QStringLiteral("VOIX "), QStringLiteral("F    "), QStringLiteral("Féminine"));
        list(st, QStringLiteral("ALBUM"), QStringLiteral("AL001"), QStringLiteral("Premier album"));
    }
    const std::vector<Song> songs = {
        {"00000001", "Été indien", "", "A0001", "", "00001", 205},
        {"00000002", "Hello", "Radio Edit", "A0002", "A0005", "00001", 180},
        {"00000003", "Hello", "", "A0002", "", "00002", 181},
        {"00000004", "Über alles", "", "A0004", "", "00001", 240},
        {"00000005", "Ñandú", "", "A0003", "", "00001", 199},
        {"00000006", "Zéro défaut", "", "A0001", "", "00001", 0},
        {"00000007", "Sans enregistrement", "", "A0002", "", "00001", 0},
        {"00000008", "hello world", "", "A0009", "", "00001", 200},
        {"00000009", "Station éteinte", "", "A0001", "", "00001", 210, "NOOOO"},
        {"00000010", "Sous-catégorie trois", "", "A0001", "", "00001", 220, "OOOOO", "2"},
        {"00000011", "A long title that goes well beyond", "", "A0001", "", "00001", 230},
        {"00000012", "A long title that goes elsewhere", "", "A0001", "", "00001", 231},
        {"JIN00001", "Jingle du matin", "Court", "A0002", "", "JIN01", 12},
        {"JIN00002", "Jingle du soir", "", "A0002", "", "JIN01", 9},
        {"PRE00001", "Pré-écoute", "", "", "", "", 30},
        {"PUB00001", "Message hello", "", "", "", "", 30},
        {"VER00001", "Hello version", "", "", "", "", 30},
    };
    for (const Song& s : songs) {
        song(1, s);
        if (s.code != QLatin1String("00000007"))
            sound(1, s.code, s.artist1,
                  s.code == QLatin1String("00000002") ? 999 : (s.seconds ? s.seconds * 1000 : 90000));
    }
    // The song without stored duration lives on every station; its cue points on station 1
    // end it at 83 400 ms.
    song(2, songs[5]);
    song(3, songs[5]);
    cuePoint(1, QStringLiteral("00000006"), '5', 83400, 0);
    song(3, {"00000301", "Indian Summer", "Live", "A0001", "", "00001", 206});
    song(3, songs[0]);
    information(1, QStringLiteral("00000001"), QStringLiteral("90"),
                QStringLiteral("Été indien|Céline Martin|ICO|205000|RN-123|IT-456"));
    information(1, QStringLiteral("00000002"), QStringLiteral("03"),
                QStringLiteral("Hello export").leftJustified(140) +
                    QStringLiteral("https://clips.example/hello"));
    history(1, QStringLiteral("00000001"),
            {{2024, 3, 1, 8, 15, 0}, {2025, 1, 20, 17, 45, 30}, {2023, 6, 2, 9, 0, 0}});
    equivalence(QStringLiteral("E0001"), {"00000001", "", "00000301"});
    equivalence(QStringLiteral("E0002"), {"00000002"});
    bankEntry(1, QStringLiteral("B0001"), QStringLiteral("00000001"), QStringLiteral("Été indien"));
    bankEntry(1, QStringLiteral("B0001"), QStringLiteral("00000001"), QStringLiteral("Été indien bis"));
    bankEntry(1, QStringLiteral("B0001"), QStringLiteral("00000004"), QStringLiteral("Über alles"));
    // Artists of station 1 for the artist list: accented first letters, stored song figures,
    // a count to be made from the song index (one song listed twice), a blank date.
    artist(1, QStringLiteral("A0006"), QStringLiteral("Élise Durand"),
           {"O", "0012", "00002580", "20240101", true});
    artist(1, QStringLiteral("A0007"), QStringLiteral("Eliott"), {"O", "0001", "00000205", "20240102"});
    artist(1, QStringLiteral("A0008"), QStringLiteral("Romano"), {"", "", "", "20240103"});
    artist(1, QStringLiteral("A0009"), QStringLiteral("Manu"), {"N", "0000", "00000000", ""});
    artist(1, QStringLiteral("A0010"), QStringLiteral("Èbène"), {"O", "0002", "00000401", "20240104"});
    // The reference lists of station 2: a category without its second and third records and
    // one with them, categories of other natures, subjects, clocks in both group forms,
    // strategy lists, groups, exclusions, sponsoring and auto-promotion.
    list(2, QStringLiteral("CATEG"), QStringLiteral("00003"), QStringLiteral("Ambiance"),
         dataBlock({{622, "y"}, {623, "01020304050607"}, {637, "0003"}, {641, "00000675"}, {649, "255"},
                    {659, "O"}, {660, "n"}, {933, "!\"\x23 "}, {940, "Y"}}));
    list(2, QStringLiteral("CATEG"), QStringLiteral("00004"), QStringLiteral("Ballades"),
         dataBlock({{622, "N"}, {637, "0000"}, {641, "00000000"}}));
    list(2, QStringLiteral("CAT_2"), QStringLiteral("00004"), QStringLiteral("Ballades"),
         dataBlock({{792, "09080706050403"}, {806, "O"}}));
    list(2, QStringLiteral("CAT_3"), QStringLiteral("00004"), QStringLiteral("Ballades"),
         dataBlock({{217, "o"}, {218, "11121314151617"}}));
    list(2, QStringLiteral("CATEG"), QStringLiteral("PRE01"), QStringLiteral("Pré-écoute"));
    list(2, QStringLiteral("CATEG"), QStringLiteral("LIN01"), QStringLiteral("Liners"));
    list(2, QStringLiteral("THEME"), QStringLiteral("T0001"), QStringLiteral("Été"),
         dataBlock({{622, "O"}, {637, "0002"}, {641, "00000431"}, {649, "65280"}}));
    list(2, QStringLiteral("THE_2"), QStringLiteral("T0001"), QStringLiteral("Été"),
         dataBlock({{1, "second bloc"}}));
    list(2, QStringLiteral("THEME"), QStringLiteral("T0002"), QStringLiteral("Automne"));
    list(2, QStringLiteral("HORLO"), QStringLiteral("H0001"), QStringLiteral("Matin"),
         dataBlock({{1, "L7 "}, {7, "O"}, {60, "16711680"}, {71, "G3"}, {75, "255"}, {85, "ONNO"}}));
    list(2, QStringLiteral("HORLO"), QStringLiteral("H0002"), QStringLiteral("Soir"),
         dataBlock({{1, "A12"}, {7, "N"}, {71, "G12G"}, {85, "NNNNNNNNNN"}}));
    list(2, QStringLiteral("HORLO"), QStringLiteral("H0003"), QStringLiteral("Nuit"), dataBlock({{1, "X"}}));
    list(2, QStringLiteral("LIB01"), QStringLiteral("F1   "), QStringLiteral("Rapide"),
         dataBlock({{1, "005M030ABCDE"}, {13, "12 7xy"}, {109, "FGHIJKLMNO"}, {200, "128"}, {210, "n"}}));
    list(2, QStringLiteral("GROUP"), QStringLiteral("G0001"), QStringLiteral("  Duos  "),
         dataBlock({{1, "010203"}, {49, "040506"}}));
    list(2, QStringLiteral("GROUP"), QStringLiteral("G0002"), QStringLiteral("Trios"));
    list(2, QStringLiteral("EXCLU"), QStringLiteral("X0001"), QStringLiteral("Week-end"),
         dataBlock({{1, QString(24, QLatin1Char('O'))}, {169, " EXT-42   "}}));
    list(2, QStringLiteral("ALBUM"), QStringLiteral("AL002"), QStringLiteral("Second album"),
         dataBlock({{1, " ISRC-9 "}}));
    list(2, QStringLiteral("SPONS"), QStringLiteral("S0001"), QStringLiteral("Boulangerie"),
         dataBlock({{1, "O00000006000031234567"}}));
    list(2, QStringLiteral("SPONS"), QStringLiteral("S0002"), QStringLiteral("Garage"),
         dataBlock({{1, "o99999999"}}));
    list(2, QStringLiteral("PROMO"), QStringLiteral("P0001"), QStringLiteral("Concours"),
         dataBlock({{1, "00002"}}));
    list(2, QStringLiteral("PROMO"), QStringLiteral("P0002"), QStringLiteral("Agenda"),
         dataBlock({{1, "ZZZZZ"}}));
    // Links with the G-Selector scheduler: songs on every station, artists on station 1.
    for (int st = 1; st <= 3; ++st) {
        create(52, st);
        gsLink(st, "M", QStringLiteral("00000002"), QStringLiteral("00012345"), QStringLiteral("  Hello  "),
               QStringLiteral("Hello (GS)"), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964F%1").arg(st));
        gsLink(st, "M", QStringLiteral("00000001"), QStringLiteral("GS-%1").arg(st), QStringLiteral("Été indien"),
               QStringLiteral("Ete indien"), QString());
    }
    gsLink(1, "A", QStringLiteral("A0002"), QStringLiteral("        "), QStringLiteral("Les Matinaux"),
           QString(), QString());
    gsLink(1, "C", QStringLiteral("00001"), QStringLiteral(" 77 "), QStringLiteral("Pop"), QStringLiteral("POP"),
           QString());
    // A category whose songs take their version's timing, on station 3 only.
    list(3, QStringLiteral("CATEG"), QStringLiteral("00005"), QStringLiteral("Timing"),
         dataBlock({{622, "O"}, {940, "O"}}));
    for (const char* s : {"00000008", "00000004", "00000001", "00000004"})
        bankEntry(1, QStringLiteral("A0009"), QString::fromLatin1(s), QStringLiteral("Manu"), "ARTIS");
    information(1, QStringLiteral("ARTA0006"), QStringLiteral("01"),
                QStringLiteral("https://facebook.example/elise").leftJustified(80) +
                    QStringLiteral("@elise").leftJustified(80) + QStringLiteral("https://video.example/elise"));
    // Podcast shows of station 2: labels in both cases around "jazz", blank and zero
    // transfer types and natures, a stations field with blanks, pictures for two of them.
    create(43, 2);
    create(45, 2);
    podcast(2, {"POD00003", "Jazz du soir", "ON        ", "00003", "2", "s3cr3t-Pw!"});
    podcast(2, {"POD00001", "jazz club", "NNOOOOOOOO", "00000", " ", "m0tDePasse"});
    podcast(2, {"POD00002", "Actualité", "OOOOOOOOOO", "     ", "0", "Zz9-secret"});
    podcast(2, {"POD00010", "Le jazz en fête", "OOOOOOOOOO", "00001", "1", "Qx7.hidden"});
    podcastPicture(2, QStringLiteral("POD00003"), QStringLiteral(" C:\\Images\\jazz.png "),
                   QStringLiteral("https://radio.example/jazz.png"));
    podcastPicture(2, QStringLiteral("POD00002"), QStringLiteral("actu.jpg"), QString());
}

// ---- The search library ------------------------------------------------------------------------

// One song of the search library, with every field the multi-criteria search compares.
struct SongFields {
    const char* code;
    const char* title;
    const char* year;
    const char* bpm;
    const char* seconds; // six digits, or blanks
    std::vector<const char*> artists;
    const char* album;
    const char* category;
    std::vector<const char*> authors;
    std::vector<const char*> composers;
    std::vector<const char*> performers;
    const char* sonorities;
    const char* voices;
    const char* free1;
    const char* free2;
    const char* free3;
    std::vector<const char*> subjects;
};

// A song with its code, title, year, tempo, duration and artists, and at most an album, a
// category and authors: no composer, performer, sonority, voice, free-list value or subject.
SongFields plain(const char* code, const char* title, const char* year, const char* bpm, const char* seconds,
                 std::vector<const char*> artists, const char* album = "", const char* category = "",
                 std::vector<const char*> authors = {})
{
    return {code, title, year, bpm, seconds, std::move(artists), album, category, std::move(authors),
            {},   {},    "",   "",  "",      "",                 "",    {}};
}

void searchSong(const SongFields& f)
{
    RecordMorceau m;
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    m.code() = u(f.code);
    m.title() = u(f.title);
    m.releaseYear() = u(f.year);
    m.bpm() = u(f.bpm);
    const QString d = u(f.seconds);
    m.durationHigh() = d.left(2);
    m.durationLow() = d.mid(2);
    for (std::size_t i = 0; i < f.artists.size(); ++i)
        m.artistCodes()[static_cast<int>(i)] = u(f.artists[i]);
    m.albumCode() = u(f.album);
    m.categoryCode() = u(f.category);
    for (std::size_t i = 0; i < f.authors.size(); ++i)
        m.authors()[static_cast<int>(i)] = u(f.authors[i]);
    for (std::size_t i = 0; i < f.composers.size(); ++i)
        m.composers()[static_cast<int>(i)] = u(f.composers[i]);
    for (std::size_t i = 0; i < f.performers.size(); ++i)
        m.performers()[static_cast<int>(i)] = u(f.performers[i]);
    m.sonorityCode() = u(f.sonorities);
    m.voiceCode() = u(f.voices);
    m.freeList1Value() = u(f.free1);
    m.freeList2Value() = u(f.free2);
    m.freeList3Value() = u(f.free3);
    for (std::size_t i = 0; i < f.subjects.size(); ++i)
        m.subjects()[static_cast<int>(i)] = u(f.subjects[i]);
    m.stationsActive() = "OOOOO";
    m.musicQuota() = "O";
    insert(22, 1, m);
}

// "recherche": one station for the multi-criteria search: songs of several natures with
// accented, repeated and blank titles; years, tempos and durations on both sides of the
// candidates' ranges; two artists and several authors on one song; one-character sonority,
// voice and free-list codes; every coded-list kind the criteria read, one entry of blank
// label among them; two kept searches, a gap between their codes.
void searchLibrary()
{
    artist(1, QStringLiteral("A0001"), QStringLiteral("Céline Martin"));
    artist(1, QStringLiteral("A0002"), QStringLiteral("Les Matinaux"));
    artist(1, QStringLiteral("A0003"), QString());
    artist(1, QStringLiteral("A0004"), QStringLiteral("éric Blanc"));
    artist(1, QStringLiteral("A0005"), QStringLiteral("Zoé"));
    const std::vector<std::array<const char*, 3>> entries = {
        {"ALBUM", "AL001", "Premier album"},
        {"ALBUM", "AL002", "Second album"},
        {"ALBUM", "AL003", ""},
        {"AUTEU", "AU001", "Anne"},
        {"AUTEU", "AU002", "Bernard"},
        {"CATEG", "CAT01", "Pop"},
        {"CATEG", "CAT02", "Rock"},
        {"COMPO", "CO001", "Chopin"},
        {"COMPO", "CO002", "Satie"},
        {"INTER", "IN001", "Orchestre"},
        {"SONOR", "A", "Acoustique"},
        {"SONOR", "B", "Brillant"},
        {"VOIX ", "F", "Féminine"},
        {"VOIX ", "M", "Masculine"},
        {"LIB01", "X", "Rapide"},
        {"LIB01", "Y", "Lent"},
        {"LIB02", "P", "Pluie"},
        {"LIB03", "Q", "Quartz"},
        {"THEME", "TH001", "Été"},
        {"THEME", "TH002", "Automne"},
        {"VOIXA", "Z", "Autre sorte"},
    };
    for (const auto& e : entries)
        list(1, QString::fromLatin1(e[0]).leftJustified(5), QString::fromLatin1(e[1]),
             QString::fromUtf8(e[2]));
    const QString kept = QStringLiteral("01") + QStringLiteral("111000000") + QStringLiteral("01") +
                         QStringLiteral("0900") + QStringLiteral("Zoo").leftJustified(30) + QString(30, u' ');
    list(1, QStringLiteral("LISTE"), QStringLiteral("00001"), QStringLiteral("Les zoos"), kept);
    list(1, QStringLiteral("LISTE"), QStringLiteral("00003"), QStringLiteral("Troisième"), kept);
    list(1, QStringLiteral("LISTF"), QStringLiteral("00009"), QStringLiteral("Autre sorte"));
    const std::vector<SongFields> songs = {
        {"00000001",
         "Hello World",
         "1950",
         "060",
         "000001",
         {"A0001"},
         "AL001",
         "CAT01",
         {"AU001", "AU002"},
         {"CO001"},
         {"IN001"},
         "AB",
         "F",
         "X",
         "P",
         "Q",
         {"TH001"}},
        {"00000002",
         "hello again",
         "2050",
         "180",
         "003600",
         {"A0002", "A0001"},
         "AL002",
         "CAT02",
         {"AU001"},
         {},
         {},
         "B",
         "M",
         "Y",
         "",
         "",
         {"TH002"}},
        {"00000003",
         "Été indien",
         "1949",
         "059",
         "003601",
         {"A0003"},
         "AL001",
         "CAT01",
         {"AU002"},
         {"CO002"},
         {},
         "",
         "F",
         "",
         "",
         "",
         {}},
        {"00000004",
         "ÉTÉ",
         "2051",
         "181",
         "000000",
         {"A0004"},
         "",
         "CAT02",
         {},
         {},
         {},
         "  A",
         "",
         "  X",
         "",
         "",
         {"TH001", "TH002"}},
        plain("00000005", "Sans valeurs", "", "", "      ", {}),
        plain("00000006", "", "1985", "095", "000090", {"A0001"}),
        plain("00000007", "Zoo", "2000", "120", "000180", {"A0002"}, "AL002", "CAT01", {"AU002"}),
        plain("00000008", "Zoo", "1980", "095", "000181", {"A0003"}, "", "CAT02"),
        plain("00000009", "Ballade", "1989", "100", "004000", {"A0001"}),
        plain("00000010", "Avant tout", "1990", "100", "000200", {"A0005"}),
        plain("00000011", "Dernier été ", "2010", "130", "010090", {"A0004"}),
        plain("JIN00001", "Jingle hello", "1999", "", "000012", {"A0002"}),
        plain("LIN00001", "Liner hello", "1999", "", "000010", {}),
        plain("RUB00001", "Rubrique été", "2001", "", "000095", {"A0001"}),
    };
    for (const SongFields& f : songs) {
        searchSong(f);
        sound(1, QString::fromLatin1(f.code),
              f.artists.empty() ? QString() : QString::fromLatin1(f.artists[0]), 120000);
    }
}

// ---- The benchmark library -----------------------------------------------------------------------

void bench(long songs, long artists, long entries)
{
    static const char* const words[] = {"Amour",    "été",     "Nuit",  "Soleil", "Océan",  "Rêve",
                                        "Lumière",  "Ville",   "Été",   "Cœur",   "Étoile", "Danse",
                                        "Pluie",    "Vent",    "Île",   "Désir",  "Fièvre", "Ange",
                                        "Nocturne", "Horizon", "Ñandú", "Über",   "Ça",     "Route"};
    constexpr int kWords = static_cast<int>(sizeof words / sizeof *words);
    const int categories = 200;
    transaction(op::BeginTransaction);
    for (long i = 1; i <= artists; ++i)
        artist(1, digits(i, 5), QStringLiteral("%1 %2").arg(QString::fromUtf8(words[i % kWords])).arg(i));
    for (int c = 1; c <= categories; ++c)
        category(1, digits(c, 5), QStringLiteral("Catégorie %1").arg(c), QStringLiteral("OOOOOOOOOO"));
    static const char* const kinds[] = {"ALBUM", "SONOR", "VOIX ", "LABEL",
                                        "DISTR", "PAQUE", "CODEO", "CODEI"};
    for (long e = 2L * categories; e < entries; ++e)
        list(1, QString::fromLatin1(kinds[e % 8]), digits(e, 5), QStringLiteral("Entrée %1").arg(e));
    transaction(op::EndTransaction);
    for (long i = 1; i <= songs; ++i) {
        if (i % 5000 == 1)
            transaction(op::BeginTransaction);
        Song s;
        // One song in fifty is a jingle; titles repeat every 7000 songs.
        const bool jingle = i % 50 == 0;
        s.code = jingle ? QStringLiteral("JIN") + digits(i / 50, 5) : digits(i, 8);
        const long t = i % 7000;
        s.title =
            QStringLiteral("%1 %2 %3")
                .arg(QString::fromUtf8(words[t % kWords]), QString::fromUtf8(words[(t / kWords) % kWords]))
                .arg(t);
        s.version = i % 3 == 0 ? QStringLiteral("Radio Edit") : QString();
        s.artist1 = digits(1 + i % artists, 5);
        s.artist2 = i % 4 == 0 ? digits(1 + (i * 7) % artists, 5) : QString();
        s.category = digits(1 + i % categories, 5);
        s.seconds = 150 + static_cast<int>(i % 120);
        s.subCategory = QString::number(i % 3);
        song(1, s, digits(1950 + i % 101, 4), digits(60 + i % 121, 3));
        sound(1, s.code, s.artist1, s.seconds * 1000);
        soundInfo(s.code, s.seconds * 1000);
        if (i % 10 == 0)
            information(
                1, s.code, QStringLiteral("90"),
                QStringLiteral("%1|Artiste|ICO|%2|RN-%3|IT-%3").arg(s.title).arg(s.seconds * 1000).arg(i));
        if (i % 5 == 0)
            history(1, s.code, {{2024, 1 + static_cast<int>(i % 12), 1 + static_cast<int>(i % 28), 8, 0, 0}});
        if (i % 5000 == 0 || i == songs)
            transaction(op::EndTransaction);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: vl_make_library <host data folder> fixture | recherche\n"
                     "       vl_make_library <host data folder> bench <songs> <artists> <list entries>\n");
        return 2;
    }
    g_folder = argv[1];
    while (g_folder.size() > 1 && g_folder.back() == '/')
        g_folder.pop_back();
    const std::string what = argv[2];
    if (what == "fixture") {
        fixture();
    } else if (what == "recherche") {
        searchLibrary();
    } else if (what == "bench" && argc == 6) {
        bench(std::atol(argv[3]), std::atol(argv[4]), std::atol(argv[5]));
    } else {
        std::fprintf(stderr, "vl_make_library: unknown library %s\n", what.c_str());
        return 2;
    }
    // Every file closed, as the program leaves them.
    BTRCALL(op::Stop, nullptr, nullptr, nullptr, nullptr, 0, 0);
    if (g_errors > 0)
        return 1;
    std::printf("vl_make_library: %s library made in %s\n", what.c_str(), g_folder.c_str());
    return 0;
}
