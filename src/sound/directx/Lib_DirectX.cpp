#include "sound/directx/Lib_DirectX.h"

#include "core/Lib_Public_Erreur.h"
#include "platform/clock/Clock.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace vl::sound {

LibDirectXState libDirectXState;

namespace {
const QString kSourcePeripheriques = QStringLiteral("/proc/asound/pcm");

// The last measure: the file, when it was taken, what it gave.
struct DerniereMesure {
    QString fichier;
    uint64_t tick = 0;
    int32_t duree = 0;
};
DerniereMesure& derniereMesure()
{
    static DerniereMesure m;
    return m;
}

// A wave file: the data chunk's size over the format's bytes per second.
int32_t dureeWave(QFile& f)
{
    const QByteArray tete = f.read(12);
    if (tete.size() < 12 || !tete.startsWith("RIFF") || tete.mid(8, 4) != "WAVE")
        return -1;
    uint32_t octetsParSeconde = 0;
    for (;;) {
        const QByteArray morceau = f.read(8);
        if (morceau.size() < 8)
            return 0;
        const uint32_t taille = qFromLittleEndian<uint32_t>(morceau.constData() + 4);
        if (morceau.startsWith("fmt ")) {
            const QByteArray fmt = f.read(taille + (taille & 1));
            if (fmt.size() < 12)
                return 0;
            octetsParSeconde = qFromLittleEndian<uint32_t>(fmt.constData() + 8);
        } else if (morceau.startsWith("data")) {
            if (octetsParSeconde == 0)
                return 0;
            const int64_t donnees = std::min<int64_t>(taille, f.size() - f.pos());
            return static_cast<int32_t>(donnees * 1000 / octetsParSeconde);
        } else if (!f.seek(f.pos() + taille + (taille & 1))) {
            return 0;
        }
    }
}

// An MPEG-1 audio file (Layer I to III) at a constant bit rate: its size over the bit
// rate of its first frame.
int32_t dureeMpeg(QFile& f)
{
    f.seek(0);
    const QByteArray t = f.read(4);
    if (t.size() < 4)
        return 0;
    const auto b = [&](int i) { return static_cast<uint8_t>(t[i]); };
    if (b(0) != 0xFF || (b(1) & 0xF8) != 0xF8)
        return 0;
    static constexpr int kDebits[3][16] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}};
    const int couche = (b(1) >> 1) & 3; // 3 Layer I, 2 Layer II, 1 Layer III
    if (couche == 0)
        return 0;
    const int kbps = kDebits[3 - couche][(b(2) >> 4) & 15];
    if (kbps == 0)
        return 0;
    return static_cast<int32_t>(f.size() * 8 / kbps);
}

} // namespace

QString& sourcePeripheriquesEntree()
{
    static QString source = kSourcePeripheriques;
    return source;
}

namespace {
// A new run lists the devices of the host again.
const vl::reset::Registration kReset("Lib_DirectX", vl::reset::Stage::Values, [] {
    vl::reset::renew(libDirectXState);
    sourcePeripheriquesEntree() = kSourcePeripheriques;
    derniereMesure() = {};
});
} // namespace

int32_t VerificationDureeSon(const QString& FichierSon, int32_t& Valeur, int16_t Option)
{
    (void)Valeur;
    (void)Option;
    int32_t duree = 0;
    vl::core::guard(vl::core::Module{"Lib_DirectX"}("VerificationDureeSon"), [&] {
        DerniereMesure& m = derniereMesure();
        const uint64_t maintenant = vl::clock::GetTickCount64();
        if (m.fichier == FichierSon && maintenant - m.tick < 1000) {
            duree = m.duree;
            return;
        }
        QFile f(vl::paths::toHost(FichierSon));
        if (f.open(QIODevice::ReadOnly)) {
            duree = dureeWave(f);
            if (duree < 0)
                duree = dureeMpeg(f);
        }
        m = {FichierSon, maintenant, duree};
    });
    return duree;
}

void DirectXUpdateInputFormats(int16_t NoEntree)
{
    try {
        PbSPeripheriquesEntree.clear();
        PbSFormatsEntree.clear();
        if (NoEntree != 0) {
            PbBFormatsEntreeOK = false;
            return;
        }
        // Lines such as "00-00: ALC897 Analog : ALC897 Analog : playback 1 : capture 1".
        QFile f(sourcePeripheriquesEntree());
        if (f.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> lignes = f.readAll().split('\n');
            for (const QByteArray& l : lignes) {
                const QString ligne = QString::fromUtf8(l).trimmed();
                if (!ligne.contains(QLatin1String("capture")))
                    continue;
                const QStringList parties = ligne.split(QLatin1Char(':'));
                PbSPeripheriquesEntree << (parties.size() > 1 ? parties.at(1).trimmed() : ligne);
            }
        }
        if (!PbSPeripheriquesEntree.isEmpty()) {
            // The formats the house records in; every capture device of the host offers them.
            PbSFormatsEntree << QStringLiteral("PCM 44100 Hz 16 bits Stéréo")
                             << QStringLiteral("PCM 48000 Hz 16 bits Stéréo")
                             << QStringLiteral("PCM 44100 Hz 16 bits Mono")
                             << QStringLiteral("PCM 48000 Hz 16 bits Mono");
        }
        PbBFormatsEntreeOK = !PbSFormatsEntree.isEmpty();
    } catch (const std::exception& e) {
        PbBFormatsEntreeOK = false;
        vl::core::trapError(e, QStringLiteral("Lib_DirectX:DirectXUpdateInputFormats"));
    }
}

void resetLibDirectX()
{
    vl::reset::renew(libDirectXState);
}

} // namespace vl::sound
