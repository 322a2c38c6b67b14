// WAV files cut, joined and extracted: every result is read back by sox, its samples compared
// with what `sox ... trim` takes out of the source, and its header with the plain 44 bytes.
#include "platform/audio/AudioFixtures.h"

#include "platform/interaction/ScriptedInteraction.h"
#include "platform/paths/Paths.h"
#include "sound/wave/Lib_Wave.h"
#include "support/TempRoot.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace vl::sound;
using vl::test::audio::run;
namespace ia = vl::interaction;

struct Disposition {
    const char* nom;
    int frequence, canaux, bits;
    int octets() const { return canaux * bits / 8; }
};

const Disposition kDispositions[] = {
    {"16-bit stereo", 48000, 2, 16},
    {"16-bit mono", 48000, 1, 16},
    {"8-bit mono", 22050, 1, 8},
    {"8-bit stereo", 11025, 2, 8},
};

class Wave : public ::testing::Test {
protected:
    Wave()
    {
        script_.onFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
    }

    QString hote(const QString& nom) const { return root_.hostPath(nom); }
    QString logique(const QString& nom) const { return vl::paths::toLogical(hote(nom)); }

    // Two seconds of a different tone on each channel, made by sox.
    QString source(const QString& nom, const Disposition& d, double secondes = 2, int ton = 440) const
    {
        QStringList args{QStringLiteral("-n"),         QStringLiteral("-r"),
                         QString::number(d.frequence), QStringLiteral("-c"),
                         QString::number(d.canaux),    QStringLiteral("-b"),
                         QString::number(d.bits),      hote(nom),
                         QStringLiteral("synth"),      QString::number(secondes)};
        for (int c = 0; c < d.canaux; ++c)
            args << QStringLiteral("sine") << QString::number(ton + 220 * c);
        args << QStringLiteral("vol") << QStringLiteral("0.5");
        const auto r = run(QStringLiteral("sox"), args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return logique(nom);
    }

    // The samples sox decodes from frames [debut, debut + nb) of a file (raw, as stored).
    QByteArray brut(const QString& nom, int64_t debut = 0, int64_t nb = -1) const
    {
        QStringList args{hote(nom),           QStringLiteral("-t"),   QStringLiteral("raw"),
                         QStringLiteral("-"), QStringLiteral("trim"), QStringLiteral("%1s").arg(debut)};
        if (nb >= 0)
            args << QStringLiteral("%1s").arg(nb);
        if (nb == 0)
            return {};
        const auto r = run(QStringLiteral("sox"), args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return r.out;
    }

    // What soxi says of a file: channels, rate, bits, frames.
    std::array<int64_t, 4> soxi(const QString& nom) const
    {
        std::array<int64_t, 4> a{};
        const char* options[] = {"-c", "-r", "-b", "-s"};
        for (size_t i = 0; i < 4; ++i) {
            const auto r = run(QStringLiteral("soxi"), {QString::fromLatin1(options[i]), hote(nom)});
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            a[i] = r.out.trimmed().toLongLong();
        }
        return a;
    }

    static int64_t trame(int frequence, int64_t ms)
    {
        return std::llround(std::nearbyint(frequence / 1000.0 * ms));
    }

    // The 44-byte header every result begins with.
    static QByteArray entete(const Disposition& d, int64_t trames)
    {
        QByteArray e(44, '\0');
        const auto taille = static_cast<quint32>(trames * d.octets());
        std::memcpy(e.data(), "RIFF", 4);
        qToLittleEndian<quint32>(taille + 36, e.data() + 4);
        std::memcpy(e.data() + 8, "WAVEfmt ", 8);
        qToLittleEndian<quint32>(16, e.data() + 16);
        qToLittleEndian<quint16>(1, e.data() + 20);
        qToLittleEndian<quint16>(static_cast<quint16>(d.canaux), e.data() + 22);
        qToLittleEndian<quint32>(static_cast<quint32>(d.frequence), e.data() + 24);
        qToLittleEndian<quint32>(static_cast<quint32>(d.frequence * d.octets()), e.data() + 28);
        qToLittleEndian<quint16>(static_cast<quint16>(d.octets()), e.data() + 32);
        qToLittleEndian<quint16>(static_cast<quint16>(d.bits), e.data() + 34);
        std::memcpy(e.data() + 36, "data", 4);
        qToLittleEndian<quint32>(taille, e.data() + 40);
        return e;
    }

    // The result must be a WAV of `trames` frames in the source's layout whose samples are
    // `attendu` followed by silence (zero samples).
    void verifier(const QString& nom, const Disposition& d, int64_t trames, QByteArray attendu) const
    {
        ASSERT_TRUE(QFileInfo::exists(hote(nom)));
        EXPECT_EQ(root_.readFile(nom).left(44), entete(d, trames));
        EXPECT_EQ(soxi(nom), (std::array<int64_t, 4>{d.canaux, d.frequence, d.bits, trames}));
        attendu = attendu.left(trames * d.octets());
        attendu.append(QByteArray(trames * d.octets() - attendu.size(), '\0'));
        const QByteArray lu = brut(nom);
        ASSERT_EQ(lu.size(), attendu.size());
        EXPECT_TRUE(lu == attendu) << "samples differ from the source's";
    }

    vl::test::TempRoot root_;
    ia::ScriptedInteraction script_;
    ia::ScopedInteraction scoped_{script_};
};

TEST_F(Wave, ACutRemovesItsRangesFromEveryLayout)
{
    struct Cas {
        const char* nom;
        std::vector<int32_t> debuts, longueurs;
    };
    const Cas cas[] = {
        {"from 0", {0}, {500}},
        {"inside", {500}, {1000}},
        {"past the end", {5000}, {300}},
        {"reversed order", {1500, 200}, {200, 300}},
        {"a zero length ends the list", {200, 900, 1200}, {300, 0, 100}},
    };
    for (const Disposition& d : kDispositions) {
        const QString src = source(QStringLiteral("src.wav"), d);
        const int64_t n = soxi(QStringLiteral("src.wav"))[3];
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(d.nom) + ", " + c.nom);
            // The frames a range removes: first bound to last bound, counted from 1.
            std::vector<std::pair<int64_t, int64_t>> bornes;
            int64_t total = 0;
            for (size_t i = 0; i < c.debuts.size() && c.longueurs[i] != 0; ++i) {
                bornes.emplace_back(trame(d.frequence, c.debuts[i]),
                                    trame(d.frequence, c.debuts[i] + c.longueurs[i]));
                total += c.longueurs[i];
            }
            std::sort(bornes.begin(), bornes.end());
            QByteArray attendu;
            int64_t suivante = 1;
            for (const auto& [premier, dernier] : bornes) {
                const int64_t debut = std::max<int64_t>(premier, 1);
                if (debut > suivante)
                    attendu +=
                        brut(QStringLiteral("src.wav"), suivante - 1, std::min(debut, n + 1) - suivante);
                suivante = std::max(suivante, dernier + 1);
            }
            if (suivante <= n)
                attendu += brut(QStringLiteral("src.wav"), suivante - 1);
            EXPECT_TRUE(WaveFileCut(src, logique(QStringLiteral("cut.wav")), c.debuts, c.longueurs));
            const int64_t retires = std::llround(std::nearbyint(d.frequence / 1000.0 * total * d.octets()));
            verifier(QStringLiteral("cut.wav"), d,
                     std::llround(std::nearbyint(static_cast<double>(n * d.octets() - retires) / d.octets())),
                     attendu);
            QFile::remove(hote(QStringLiteral("cut.wav")));
        }
    }
}

TEST_F(Wave, AnInsertionPlacesThePartsRangeAtItsPosition)
{
    struct Cas {
        const char* nom;
        int32_t position, debut, longueur;
    };
    const Cas cas[] = {
        {"at 0 ms: after the first millisecond", 0, 300, 200},
        {"at 1000 ms", 1000, 300, 200},
        {"a range from 0: its last frame is zero", 700, 0, 250},
        {"a range past the part's end: silence", 400, 900, 500},
        {"past the target's end: at its end", 9000, 100, 100},
    };
    for (const Disposition& d : kDispositions) {
        const QString cible = source(QStringLiteral("target.wav"), d, 2, 440);
        const QString partie = source(QStringLiteral("part.wav"), d, 1, 1000);
        const int64_t n = soxi(QStringLiteral("target.wav"))[3];
        const int64_t np = soxi(QStringLiteral("part.wav"))[3];
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(d.nom) + ", " + c.nom);
            const int64_t a = std::max<int64_t>(1, trame(d.frequence, c.debut));
            const int64_t b = std::max<int64_t>(1, trame(d.frequence, c.debut + c.longueur));
            // The extract and the room kept for it, in bytes first, then in frames.
            const double ms = d.frequence / 1000.0;
            const int64_t octets = std::llround(std::nearbyint(ms * c.longueur * d.octets()));
            const int64_t nbExtrait =
                std::llround(std::nearbyint(static_cast<double>(octets) / d.octets() + 1));
            const int64_t place =
                std::llround(std::nearbyint(static_cast<double>(n * d.octets() + octets) / d.octets() + 1));
            QByteArray extrait = brut(QStringLiteral("part.wav"), a - 1, std::min(b, np) - a + 1);
            extrait.append(QByteArray(nbExtrait * d.octets() - extrait.size(), '\0'));
            const int64_t i =
                std::min(std::max<int64_t>(1, trame(d.frequence, std::max(c.position, 1))), n + 1);
            const QByteArray attendu = brut(QStringLiteral("target.wav"), 0, i - 1) + extrait +
                                       (i <= n ? brut(QStringLiteral("target.wav"), i - 1) : QByteArray());
            EXPECT_TRUE(WaveFileInsert(cible, partie, logique(QStringLiteral("joined.wav")), c.position,
                                       c.debut, c.longueur));
            verifier(QStringLiteral("joined.wav"), d, place, attendu);
            QFile::remove(hote(QStringLiteral("joined.wav")));
        }
    }
}

TEST_F(Wave, AnExtractionKeepsItsRangesFrames)
{
    for (const Disposition& d : kDispositions) {
        SCOPED_TRACE(d.nom);
        const QString src = source(QStringLiteral("src.wav"), d);
        // From 500 ms for 1000 ms: frames first to last - 1.
        const int64_t premier = trame(d.frequence, 500);
        const int64_t nb = trame(d.frequence, 1000);
        EXPECT_TRUE(WaveFileCreate(src, logique(QStringLiteral("part.wav")), {500, 0}, {1000, 0}));
        verifier(QStringLiteral("part.wav"), d, nb, brut(QStringLiteral("src.wav"), premier - 1, nb));
        // From 0: one frame fewer, and a zero frame at the end.
        EXPECT_TRUE(WaveFileCreate(src, logique(QStringLiteral("head.wav")), {0}, {250}));
        const int64_t tete = trame(d.frequence, 250);
        verifier(QStringLiteral("head.wav"), d, tete, brut(QStringLiteral("src.wav"), 0, tete - 1));
    }
}

TEST_F(Wave, CanonicalStereoResultsMatchTheWorkedExamples)
{
    const Disposition d = kDispositions[0];
    const QString src = source(QStringLiteral("src.wav"), d, 3);
    const int64_t n = 3 * 48000;
    ASSERT_TRUE(WaveFileCut(src, logique(QStringLiteral("cut.wav")), {500}, {1000}));
    // Frames 24000 to 72000 go; the result is 48000 frames shorter, its last frame zero.
    verifier(QStringLiteral("cut.wav"), d, n - 48000,
             brut(QStringLiteral("src.wav"), 0, 23999) + brut(QStringLiteral("src.wav"), 72000));
    EXPECT_EQ(qFromLittleEndian<quint32>(root_.readFile(QStringLiteral("cut.wav")).constData() + 40),
              4u * (n - 48000));
    ASSERT_TRUE(WaveFileCreate(src, logique(QStringLiteral("part.wav")), {500}, {1000}));
    EXPECT_EQ(root_.readFile(QStringLiteral("part.wav")).left(44), entete(d, 48000));
    EXPECT_EQ(qFromLittleEndian<quint32>(root_.readFile(QStringLiteral("part.wav")).constData() + 4),
              192036u);
}

// A canonical file rewritten with other chunks or fields, by hand.
QByteArray remanier(const QByteArray& wav, const QByteArray& avantFmt, int tailleFmt, qint64 tailleData = -1)
{
    const QByteArray fmt = wav.mid(20, 16) + QByteArray(tailleFmt - 16, '\0');
    QByteArray data = wav.mid(36);
    if (tailleData >= 0)
        qToLittleEndian<quint32>(static_cast<quint32>(tailleData), data.data() + 4);
    QByteArray corps = QByteArray("WAVE") + avantFmt + QByteArray("fmt ") + QByteArray(4, '\0') + fmt + data;
    qToLittleEndian<quint32>(static_cast<quint32>(tailleFmt), corps.data() + 4 + avantFmt.size() + 4);
    QByteArray r = QByteArray("RIFF") + QByteArray(4, '\0') + corps;
    qToLittleEndian<quint32>(static_cast<quint32>(corps.size()), r.data() + 4);
    return r;
}

QByteArray bloc(const char* id, const QByteArray& corps, qint64 taille = -1)
{
    QByteArray b = QByteArray(id, 4) + QByteArray(4, '\0') + corps;
    qToLittleEndian<quint32>(static_cast<quint32>(taille >= 0 ? taille : corps.size()), b.data() + 4);
    return b;
}

TEST_F(Wave, UnusualFilesAreWalkedOrRefusedWithoutWritingAnything)
{
    const Disposition d = kDispositions[0];
    source(QStringLiteral("plain.wav"), d, 1);
    const QByteArray plain = root_.readFile(QStringLiteral("plain.wav"));
    ASSERT_EQ(plain.mid(36, 4), QByteArray("data"));
    ASSERT_TRUE(
        WaveFileCut(logique(QStringLiteral("plain.wav")), logique(QStringLiteral("ref.wav")), {100}, {200}));
    const QByteArray reference = root_.readFile(QStringLiteral("ref.wav"));
    const QString refus = QStringLiteral("Le fichier n'est pas un fichier Wave:\r\n\r\n");

    struct Cas {
        const char* nom;
        QByteArray fichier;
        bool valide;  // cut as the plain file
        bool message; // refused with the message
    };
    QByteArray donneesAvantFmt = plain;
    donneesAvantFmt.replace(12, 4, "LIST");
    const Cas cas[] = {
        {"a LIST chunk before fmt",
         remanier(plain, bloc("LIST", QByteArray("INFOISFT\x05\0\0\0sox!\0", 18)), 16), true, false},
        {"a 40-byte extensible fmt", remanier(plain, {}, 40), true, false},
        {"a data size larger than the file", remanier(plain, {}, 16, 0xFFFFFF00), true, false},
        {"RIFF but not WAVE", QByteArray("RIFF\x24\0\0\0AVI ") + plain.mid(12), false, true},
        {"data before any fmt chunk", donneesAvantFmt, false, true},
        {"a chunk size of 2^31 before the data",
         remanier(plain, bloc("junk", QByteArray(8, 'j'), 0x80000000LL), 16), false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        root_.writeFile(QStringLiteral("odd.wav"), c.fichier);
        if (c.message)
            script_.expectMsgBox(refus + logique(QStringLiteral("odd.wav")), ia::vbOK);
        EXPECT_EQ(
            WaveFileCut(logique(QStringLiteral("odd.wav")), logique(QStringLiteral("out.wav")), {100}, {200}),
            c.valide);
        EXPECT_EQ(script_.pending(), 0);
        if (c.valide) {
            EXPECT_EQ(root_.readFile(QStringLiteral("out.wav")), reference);
        } else {
            EXPECT_FALSE(QFileInfo::exists(hote(QStringLiteral("out.wav")))) << "no target is written";
        }
        QFile::remove(hote(QStringLiteral("out.wav")));
    }
    // Widths other than 8 and 16 bits: no target; an insertion between widths: header alone.
    source(QStringLiteral("b24.wav"), {"24-bit", 48000, 2, 24}, 0.5);
    source(QStringLiteral("b8.wav"), kDispositions[2], 0.5);
    EXPECT_FALSE(
        WaveFileCut(logique(QStringLiteral("b24.wav")), logique(QStringLiteral("out.wav")), {0}, {100}));
    EXPECT_FALSE(
        WaveFileCreate(logique(QStringLiteral("b24.wav")), logique(QStringLiteral("out.wav")), {0}, {100}));
    EXPECT_FALSE(QFileInfo::exists(hote(QStringLiteral("out.wav"))));
    EXPECT_FALSE(WaveFileInsert(logique(QStringLiteral("plain.wav")), logique(QStringLiteral("b8.wav")),
                                logique(QStringLiteral("out.wav")), 100, 0, 100));
    EXPECT_EQ(root_.readFile(QStringLiteral("out.wav")), entete(d, 0));
    // A refused target is named before the part is looked at.
    root_.writeFile(QStringLiteral("odd.wav"), QByteArray("RIFF\x24\0\0\0AVI ") + plain.mid(12));
    script_.expectMsgBox(refus + logique(QStringLiteral("odd.wav")), ia::vbOK);
    EXPECT_FALSE(WaveFileInsert(logique(QStringLiteral("odd.wav")), logique(QStringLiteral("odd.wav")),
                                logique(QStringLiteral("none.wav")), 100, 0, 100));
    EXPECT_FALSE(QFileInfo::exists(hote(QStringLiteral("none.wav"))));
    // A blank path: nothing happens.
    root_.writeFile(QStringLiteral("keep.wav"), "kept");
    EXPECT_FALSE(WaveFileCut(QStringLiteral("  "), logique(QStringLiteral("keep.wav")), {0}, {100}));
    EXPECT_FALSE(WaveFileCreate(logique(QStringLiteral("plain.wav")), QStringLiteral(" "), {0}, {100}));
    EXPECT_EQ(root_.readFile(QStringLiteral("keep.wav")), QByteArray("kept"));
}

TEST_F(Wave, BytesAreReadLittleEndianSignedOnlyWhenAsked)
{
    struct Cas {
        std::vector<uint8_t> octets;
        int32_t premier, dernier;
        bool nonSigne;
        double attendu;
        int32_t dernierApres;
    };
    const Cas cas[] = {
        {{0, 0xFE, 0xFF}, 1, 2, true, 65534, 2}, {{0, 0xFE, 0xFF}, 1, 2, false, -2, 2},
        {{0, 0xFF}, 1, 1, false, 255, 1},        {{0, 0x10, 0x27, 0, 0}, 1, 0, true, 10000, 4},
        {{0, 1, 2}, 2, 1, true, 0, 1},           {{0, 1, 2}, -1, 2, true, 0, 2},
    };
    for (const Cas& c : cas) {
        int32_t premier = c.premier;
        int32_t dernier = c.dernier;
        bool nonSigne = c.nonSigne;
        EXPECT_EQ(Bytes2NumEx(c.octets, premier, dernier, nonSigne), c.attendu);
        EXPECT_EQ(dernier, c.dernierApres);
    }
}

} // namespace
