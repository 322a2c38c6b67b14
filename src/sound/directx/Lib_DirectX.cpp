#include "sound/directx/Lib_DirectX.h"

#include "core/Lib_Public_Erreur.h"
#include "platform/reset/ResetRegistry.h"

#include <QFile>

namespace vl::sound {

LibDirectXState libDirectXState;

namespace {
const QString kSourcePeripheriques = QStringLiteral("/proc/asound/pcm");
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
});
} // namespace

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
