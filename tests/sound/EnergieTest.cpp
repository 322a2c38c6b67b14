// Energy files: built from the level words that ffmpeg's libtwolame writes at the end of each
// house-format frame and from the samples of WAV files that sox writes, then read back. An
// independent reader in Python (struct and wave) says what the ".gpx" and the sound hold.
#include "platform/audio/AudioFixtures.h"

#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/audio/AudioEngine.h"
#include "platform/interaction/ScriptedInteraction.h"
#include "platform/paths/Paths.h"
#include "platform/ui/Controls.h"
#include "settings/FrmSetup.h"
#include "sound/diffuseur/FichierEnergie.h"
#include "sound/diffuseur/Lib_Diffuseur.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using namespace vl::sound;
using vl::test::audio::run;

// The independent reader: what a ".gpx" holds record by record, the values of a house-format
// sound from its level words, and the values of a WAV sound from its channel-1 samples.
const char* const kLecteur = R"(
import sys, struct, json, wave
def gpx(p):
    d = open(p, 'rb').read()
    recs = []
    for r in range((len(d) + 4095) // 4096):
        b = d[r*4096:(r+1)*4096]
        f = [int(b[i:i+10]) for i in (0, 10, 20)]
        recs.append({'duree': f[0], 'total': f[1], 'dans': f[2], 'values': list(b[30:30+f[2]]),
                     'blanks': b[30+f[2]:] == b' ' * (4066 - f[2])})
    return {'size': len(d), 'records': recs}
def maison(p, trame):
    d = open(p, 'rb').read()
    n = round(len(d) / trame)
    d += bytes(max(0, n * trame - len(d)))
    out = []
    for k in range(n):
        f = d[k*trame:(k+1)*trame]
        a, = struct.unpack('>H', f[-5:-3]); b, = struct.unpack('>H', f[-2:])
        out.append(round((a + b) / 2 * 100 / 65535))
    return out
def wav(p):
    w = wave.open(p); ch = w.getnchannels(); sw = w.getsampwidth(); n = w.getnframes()
    fr = w.readframes(n)
    L = {6000: 144, 8000: 192, 11025: 265, 16000: 384, 22050: 529, 32000: 768, 44100: 1058,
         48000: 1152, 64000: 1536, 88200: 2117, 96000: 2304}.get(w.getframerate(), 1058)
    out = []; s = c = 0
    for i in range(n):
        if sw == 2:
            x, = struct.unpack_from('<h', fr, i * ch * 2); v = min(255, round(abs(x) * 4 / 128))
        else:
            v = min(255, abs(fr[i * ch] - 128) * 4)
        s += v; c += 1
        if c == L or i == n - 1:
            out.append(round(s / c / 4) if sw == 2 else round(s / c)); s = c = 0
    return out
kind, path = sys.argv[1], sys.argv[2]
if kind == 'gpx': print(json.dumps(gpx(path)))
elif kind == 's48': print(json.dumps(maison(path, int(sys.argv[3]))))
else: print(json.dumps(wav(path)))
)";

QJsonDocument lire(const QStringList& args)
{
    const auto r = run(QStringLiteral("python3"),
                       QStringList{QStringLiteral("-c"), QString::fromLatin1(kLecteur)} + args);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QJsonDocument::fromJson(r.out);
}

std::vector<int> entiers(const QJsonArray& a)
{
    std::vector<int> v;
    for (const auto& x : a)
        v.push_back(x.toInt());
    return v;
}

class Energie : public ::testing::Test {
protected:
    Energie()
    {
        vl::audio::engine().setSinkFactory(vl::audio::nullSinks());
        EXPECT_EQ(Amp3dj1(0).InitDJSystem(4, HandleFenetrePrincipale(), {0, 0, 0, 0}), 4);
        // The trace keeps its lines in memory, as while the settings load.
        vl::core::PbBFrmSetupEnChargement = true;
        vl::core::ListeLog().clear();
        vl::core::ListeLogTemp().clear();
        QDir().mkpath(root_.hostPath(QStringLiteral("C/Sons")));
    }
    ~Energie() override
    {
        vl::audio::engine().closeAll();
        vl::audio::engine().setSinkFactory({});
    }

    QString hote(const QString& logique) const { return vl::paths::toHost(logique); }

    // A house-format sound made as the project's converter makes it: libtwolame, 256 kbit/s,
    // 48 kHz, with the level words.
    QString maison(const QString& nom, double secondes, double volume,
                   const QString& debit = QStringLiteral("256k"))
    {
        const QString logique = QStringLiteral("C:\\Sons\\") + nom;
        const QString expr = QStringLiteral("%1*sin(2*PI*440*t)*(1+sin(2*PI*0.5*t))/2").arg(volume);
        const auto r = run(QStringLiteral("ffmpeg"),
                           {QStringLiteral("-v"),
                            QStringLiteral("error"),
                            QStringLiteral("-y"),
                            QStringLiteral("-f"),
                            QStringLiteral("lavfi"),
                            QStringLiteral("-i"),
                            QStringLiteral("aevalsrc=exprs=%1|%1:s=48000:d=%2").arg(expr).arg(secondes),
                            QStringLiteral("-ac"),
                            QStringLiteral("2"),
                            QStringLiteral("-c:a"),
                            QStringLiteral("libtwolame"),
                            QStringLiteral("-b:a"),
                            debit,
                            QStringLiteral("-ar"),
                            QStringLiteral("48000"),
                            QStringLiteral("-energy_levels"),
                            QStringLiteral("1"),
                            QStringLiteral("-f"),
                            QStringLiteral("mp2"),
                            hote(logique)});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return logique;
    }

    QString wav(const QString& nom, int frequence, int canaux, int bits, double secondes)
    {
        const QString logique = QStringLiteral("C:\\Sons\\") + nom;
        QStringList args{QStringLiteral("-n"),      QStringLiteral("-r"),    QString::number(frequence),
                         QStringLiteral("-c"),      QString::number(canaux), QStringLiteral("-b"),
                         QString::number(bits),     hote(logique),           QStringLiteral("synth"),
                         QString::number(secondes), QStringLiteral("sine"),  QStringLiteral("300"),
                         QStringLiteral("sine"),    QStringLiteral("2000"),  QStringLiteral("tremolo"),
                         QStringLiteral("1"),       QStringLiteral("90"),    QStringLiteral("vol"),
                         QStringLiteral("0.7")};
        if (canaux == 1)
            args.removeAt(args.indexOf(QStringLiteral("2000")) - 1), args.removeAll(QStringLiteral("2000"));
        const auto r = run(QStringLiteral("sox"), args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return logique;
    }

    // The energy file must hold exactly `valeurs`, built for `duree`, in records of 4000 values
    // with blanks after the last value; and the caller must hold them too, 0 read as 1.
    void verifierFichier(const QString& son, int32_t duree, const std::vector<int>& valeurs, int32_t n,
                         const std::vector<uint8_t>& tab)
    {
        const QString gpx = hote(NomFichierEnergie(son));
        const QJsonObject f = lire({QStringLiteral("gpx"), gpx}).object();
        const QJsonArray records = f[QStringLiteral("records")].toArray();
        const size_t nbRecords = (valeurs.size() + 3999) / 4000;
        EXPECT_EQ(f[QStringLiteral("size")].toInt(), static_cast<int>(nbRecords * 4096));
        ASSERT_EQ(static_cast<size_t>(records.size()), nbRecords);
        std::vector<int> lues;
        for (qsizetype r = 0; r < records.size(); ++r) {
            const QJsonObject rec = records[r].toObject();
            EXPECT_EQ(rec[QStringLiteral("duree")].toInt(), duree);
            EXPECT_EQ(rec[QStringLiteral("total")].toInt(), static_cast<int>(valeurs.size()));
            EXPECT_EQ(rec[QStringLiteral("dans")].toInt(),
                      std::min<int>(4000, static_cast<int>(valeurs.size()) - static_cast<int>(r) * 4000));
            EXPECT_TRUE(rec[QStringLiteral("blanks")].toBool()) << "record " << r;
            const std::vector<int> v = entiers(rec[QStringLiteral("values")].toArray());
            lues.insert(lues.end(), v.begin(), v.end());
        }
        EXPECT_EQ(lues, valeurs);
        ASSERT_EQ(n, static_cast<int32_t>(valeurs.size()));
        std::vector<uint8_t> attendu{0};
        for (int v : valeurs)
            attendu.push_back(static_cast<uint8_t>(v == 0 ? 1 : v));
        EXPECT_EQ(tab, attendu);
    }

    static bool trace(const QString& texte)
    {
        const QStringList l = vl::core::ListeLogTemp() + vl::core::ListeLog();
        return std::any_of(l.begin(), l.end(), [&](const QString& x) { return x.contains(texte); });
    }

    int32_t dureeLecteur(const QString& son)
    {
        EXPECT_EQ(Amp3dj1(0).LoadSoundFast(0, son), 0);
        const int32_t d = Amp3dj1(0).GetSoundDuration(0);
        Amp3dj1(0).CloseSound(0);
        return d;
    }

    vl::test::TempRoot root_;
};

TEST_F(Energie, HouseSoundsGetTheirLevelWordsAsValues)
{
    struct Cas {
        const char* nom;
        double secondes, volume;
    };
    const Cas cas[] = {{"sine.s48", 3, 0.9}, {"silence.s48", 1, 0}, {"two-records.s48", 97, 0.6}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString son = maison(QString::fromLatin1(c.nom), c.secondes, c.volume);
        const std::vector<int> valeurs =
            entiers(lire({QStringLiteral("s48"), hote(son), QStringLiteral("768")}).array());
        ASSERT_FALSE(valeurs.empty());
        if (c.volume > 0) {
            EXPECT_GT(*std::max_element(valeurs.begin(), valeurs.end()), 20) << "the level words are written";
        }
        int32_t n = -1;
        std::vector<uint8_t> tab;
        const int32_t attendue = static_cast<int32_t>(c.secondes * 1000) + 5;
        EnergieLit(n, son, attendue, tab);
        // The house build stores the duration the caller holds.
        verifierFichier(son, attendue, valeurs, n, tab);
    }
    EXPECT_TRUE(trace(QStringLiteral("Create Gpx Start: C:\\Sons\\sine.s48")));
    EXPECT_TRUE(trace(QStringLiteral("Create Gpx End")));
}

TEST_F(Energie, WavSoundsGetOneValueFromChannelOneOfEvery24Ms)
{
    struct Cas {
        const char* nom;
        int frequence, canaux, bits;
    };
    const Cas cas[] = {{"stereo.wav", 48000, 2, 16},
                       {"mono.wav", 44100, 1, 16},
                       {"byte.wav", 22050, 1, 8},
                       {"rate12k.wav", 12000, 2, 16}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString son = wav(QString::fromLatin1(c.nom), c.frequence, c.canaux, c.bits, 5.01);
        const std::vector<int> valeurs = entiers(lire({QStringLiteral("wav"), hote(son)}).array());
        const int32_t mesuree = dureeLecteur(son);
        EXPECT_NEAR(mesuree, 5010, 2);
        int32_t n = -1;
        std::vector<uint8_t> tab;
        EnergieLit(n, son, 5010 + 200, tab);
        EXPECT_TRUE(
            QFileInfo::exists(hote(QStringLiteral("C:\\Sons\\") +
                                   QString::fromLatin1(c.nom).section(u'.', 0, 0) + QStringLiteral(".gpx"))));
        // The WAV build stores the duration the player measured.
        verifierFichier(son, mesuree, valeurs, n, tab);
    }
    // Blocks are counted in 32 bits: more than 32767 of them (13 min 6.408 s) are all kept.
    const QString longue = wav(QStringLiteral("long.wav"), 6000, 1, 8, 33000 * 0.024 + 0.01);
    int32_t nl = -1;
    std::vector<uint8_t> tl;
    EnergieLit(nl, longue, 792010, tl);
    EXPECT_EQ(nl, 33001);
    EXPECT_EQ(QFileInfo(hote(QStringLiteral("C:\\Sons\\long.gpx"))).size(), 9 * 4096);
    EXPECT_GT(tl[33000], 1);
    // Either extension, in any case, gives the energy file of the sound's name.
    for (const QString& nom : {QStringLiteral("Upper.WAV"), QStringLiteral("other.wave")}) {
        SCOPED_TRACE(nom.toStdString());
        ASSERT_TRUE(QFile::copy(hote(QStringLiteral("C:\\Sons\\stereo.wav")),
                                hote(QStringLiteral("C:\\Sons\\") + nom)));
        int32_t n = -1;
        std::vector<uint8_t> tab;
        EnergieLit(n, QStringLiteral("C:\\Sons\\") + nom, 5010, tab);
        EXPECT_TRUE(QFileInfo::exists(
            hote(QStringLiteral("C:\\Sons\\") + nom.section(u'.', 0, 0) + QStringLiteral(".gpx"))));
        EXPECT_EQ(n, 209);
        EXPECT_TRUE(vl::core::reportedErrors().isEmpty())
            << vl::core::reportedErrors().join(u'\n').toStdString();
    }
}

TEST_F(Energie, TheFileIsRebuiltOnlyWhenItsDurationIsMoreThan96MsAway)
{
    const QString son = maison(QStringLiteral("r.s48"), 1, 0.8);
    const QString gpx = hote(QStringLiteral("C:\\Sons\\r.gpx"));
    const auto ecrireVieux = [&](int duree) {
        QByteArray record = QByteArray::number(duree).rightJustified(10, '0') + "0000000003" + "0000000003" +
                            QByteArray(3, 7);
        record.append(QByteArray(4096 - record.size(), ' '));
        QFile f(gpx);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(record);
    };
    struct Cas {
        const char* nom;
        int stockee; // -1: no energy file
        int attendue;
        bool reconstruit;
        int32_t valeurs;
    };
    const Cas cas[] = {
        {"96 ms more", 180000, 180096, false, 3},      {"97 ms more", 180000, 180097, true, 42},
        {"96 ms less", 180000, 179904, false, 3},      {"97 ms less", 180000, 179903, true, 42},
        {"missing, expected 97 ms", -1, 97, true, 42}, {"missing, expected 96 ms", -1, 96, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(gpx);
        if (c.stockee >= 0)
            ecrireVieux(c.stockee);
        int32_t n = -1;
        std::vector<uint8_t> tab;
        EnergieLit(n, son, c.attendue, tab);
        EXPECT_EQ(n, c.valeurs);
        ASSERT_EQ(tab.size(), static_cast<size_t>(c.valeurs) + 1);
        if (c.valeurs > 0) {
            EXPECT_EQ(tab[1] == 7, !c.reconstruit);
        }
        if (c.reconstruit) {
            const QJsonArray r =
                lire({QStringLiteral("gpx"), gpx}).object()[QStringLiteral("records")].toArray();
            ASSERT_EQ(r.size(), 1);
            EXPECT_EQ(r[0].toObject()[QStringLiteral("duree")].toInt(), c.attendue);
        }
    }
}

TEST_F(Energie, HouseFramesAreCountedToTheNearestAndA192kSoundIsReadIn576ByteFrames)
{
    const QString plein = maison(QStringLiteral("full.s48"), 0.5, 0.8);
    const QByteArray octets = root_.readFile(QStringLiteral("C/Sons/full.s48"));
    ASSERT_GE(octets.size(), 768 * 11);
    struct Cas {
        const char* nom;
        qsizetype taille;
        int32_t valeurs;
    };
    const Cas cas[] = {
        {"768 x 10 + 384", 768 * 10 + 384, 10}, {"768 x 10 + 385", 768 * 10 + 385, 11}, {"empty", 0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        root_.writeFile(QStringLiteral("C/Sons/part.s48"), octets.left(c.taille));
        QFile::remove(root_.hostPath(QStringLiteral("C/Sons/part.gpx")));
        int32_t n = -1;
        std::vector<uint8_t> tab;
        EnergieLit(n, QStringLiteral("C:\\Sons\\part.s48"), 5000, tab);
        EXPECT_EQ(n, c.valeurs);
        ASSERT_EQ(tab.size(), static_cast<size_t>(c.valeurs) + 1);
        if (c.valeurs == 11) {
            EXPECT_EQ(tab[11], 1) << "the missing level words read as zero";
        }
        EXPECT_EQ(QFileInfo(hote(QStringLiteral("C:\\Sons\\part.gpx"))).size(),
                  (c.valeurs + 3999) / 4000 * 4096);
    }
    // A missing sound: no frame, the energy file made again empty.
    int32_t n = -1;
    std::vector<uint8_t> tab;
    EnergieLit(n, QStringLiteral("C:\\Sons\\absent.s48"), 5000, tab);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(tab, std::vector<uint8_t>{0});

    // At 192 kbit/s the frames are 576 bytes: the player's duration is size / 24.
    const QString son = maison(QStringLiteral("low.s48"), 2, 0.8, QStringLiteral("192k"));
    const qint64 taille = QFileInfo(hote(son)).size();
    EXPECT_NEAR(dureeLecteur(son), taille / 24.0, 10);
    EnergieLit(n, son, 9000, tab);
    const std::vector<int> valeurs =
        entiers(lire({QStringLiteral("s48"), hote(son), QStringLiteral("576")}).array());
    verifierFichier(son, 9000, valeurs, n, tab);
}

TEST_F(Energie, StoredFilesAreReadUpToTheirTotalWhateverTheirLength)
{
    // Records written by hand: NbTotal 5000 over two records (4000 + 1000), values r*10+1.
    const auto record = [](int total, int dans, char valeur) {
        QByteArray r = QByteArray("0000001000") + QByteArray::number(total).rightJustified(10, '0') +
                       QByteArray::number(dans).rightJustified(10, '0') + QByteArray(dans, valeur);
        r.append(QByteArray(4096 - r.size(), ' '));
        return r;
    };
    const QByteArray deux = record(5000, 4000, 11) + record(5000, 1000, 21);
    const QByteArray longs = record(8000, 4000, 11) + record(8000, 4000, 21);
    struct Cas {
        const char* nom;
        QByteArray fichier;
        int32_t n;
        std::vector<std::pair<int, int>> valeurs; // index, value
    };
    const Cas cas[] = {
        {"more records than the total needs",
         deux + record(9000, 4000, 31),
         5000,
         {{1, 11}, {4000, 11}, {4001, 21}, {5000, 21}}},
        {"a truncated file: what it lacks reads as 1",
         longs.left(4096 + 30 + 2500),
         8000,
         {{4000, 11}, {4001, 21}, {6500, 21}, {6501, 1}, {8000, 1}}},
        {"4096 x 2 + 2047 bytes: two records",
         deux + record(5000, 4000, 31).left(2047),
         5000,
         {{4001, 21}, {5000, 21}}},
        {"4096 x 2 + 2049 bytes: three records",
         record(6000, 4000, 11) + record(6000, 1000, 21) + record(6000, 1000, 31).left(2049),
         6000,
         {{5000, 21}, {5001, 31}, {6000, 31}}},
        {"4096 x 2 + 2047 bytes, a total that needs three",
         record(6000, 4000, 11) + record(6000, 1000, 21) + record(6000, 1000, 31).left(2047),
         6000,
         {{5000, 21}, {5001, 1}, {6000, 1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        root_.writeFile(QStringLiteral("C/Sons/k.gpx"), c.fichier);
        int32_t n = -1;
        std::vector<uint8_t> tab;
        EnergieLit(n, QStringLiteral("C:\\Sons\\k.s48"), 1000, tab);
        ASSERT_EQ(n, c.n);
        ASSERT_EQ(tab.size(), static_cast<size_t>(n) + 1);
        EXPECT_EQ(tab[0], 0);
        for (const auto& [i, v] : c.valeurs)
            EXPECT_EQ(tab[static_cast<size_t>(i)], v) << "value " << i;
        EXPECT_EQ(std::count(tab.begin() + 1, tab.end(), 0), 0) << "no value is 0";
    }
    // A blank path, or one no folder can hold, leaves both outputs as they were; the second
    // is logged.
    for (const QString& chemin : {QStringLiteral("   "), QStringLiteral("Sons\\relatif.s48")}) {
        int32_t n = 77;
        std::vector<uint8_t> tab{0, 5};
        EnergieLit(n, chemin, 1000, tab);
        EXPECT_EQ(n, 77);
        EXPECT_EQ(tab, (std::vector<uint8_t>{0, 5}));
    }
    EXPECT_TRUE(trace(QStringLiteral("Err: Folder not found: Sons\\relatif.s48")));
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
}

TEST_F(Energie, OnAVpnWorkstationTheBuildWorksLocallyAndCopiesTheFileBack)
{
    vl::core::PbBPosteVPN = true;
    auto& setup = vl::settings::FrmSetup::instance();
    (*setup.TextePtx)(0).setText(QStringLiteral("C:\\Local\\"));
    QDir().mkpath(root_.hostPath(QStringLiteral("C/Local")));
    QDir().mkpath(root_.hostPath(QStringLiteral("UNC/serveur/sons")));
    const QString source = maison(QStringLiteral("v.s48"), 1, 0.8);
    ASSERT_TRUE(QFile::copy(hote(source), root_.hostPath(QStringLiteral("UNC/serveur/sons/v.s48"))));
    const QString son = QStringLiteral("\\\\serveur\\sons\\v.s48");
    const std::vector<int> valeurs =
        entiers(lire({QStringLiteral("s48"), hote(source), QStringLiteral("768")}).array());
    // No energy file on the server yet: its copy fails, and the build writes it there.
    int32_t n = -1;
    std::vector<uint8_t> tab;
    EnergieLit(n, son, 1500, tab);
    verifierFichier(son, 1500, valeurs, n, tab);
    EXPECT_TRUE(trace(QStringLiteral("Err: File_Copy")));
    EXPECT_TRUE(QFileInfo::exists(root_.hostPath(QStringLiteral("C/Local/v.s48"))));
    // A stale one: copied here, built here, copied back.
    vl::core::ListeLogTemp().clear();
    EnergieLit(n, son, 3000, tab);
    verifierFichier(son, 3000, valeurs, n, tab);
    EXPECT_EQ(root_.readFile(QStringLiteral("C/Local/v.gpx")),
              root_.readFile(QStringLiteral("UNC/serveur/sons/v.gpx")));
    EXPECT_TRUE(trace(QStringLiteral("File_Copy: \\\\serveur\\sons\\v.gpx to C:\\Local\\v.gpx")));
    EXPECT_TRUE(trace(QStringLiteral("File_Copy: \\\\serveur\\sons\\v.s48 to C:\\Local\\v.s48")));
    EXPECT_FALSE(trace(QStringLiteral("Err: File_Copy")));
}

} // namespace
