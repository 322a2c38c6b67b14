#include "sound/diffuseur/FichierEnergie.h"

#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "platform/error/VbError.h"
#include "platform/paths/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstring>

namespace vl::sound {

namespace {

constexpr int kChamp = 10;
constexpr int kDebutValeurs = 30;

// A number field as the system reads it: the leading digits after blanks; no digit reads 0.
int64_t lireChamp(const char* champ)
{
    int i = 0;
    while (i < kChamp && champ[i] == ' ')
        ++i;
    int64_t n = 0;
    for (; i < kChamp && champ[i] >= '0' && champ[i] <= '9'; ++i)
        n = n * 10 + (champ[i] - '0');
    return n;
}

void ouvrir(QFile& f, const QString& logique, QIODevice::OpenMode mode)
{
    f.setFileName(vl::paths::toHost(logique));
    if (f.open(mode))
        return;
    if (!QFileInfo(QFileInfo(f.fileName()).path()).isDir())
        vl::raiseVbError(76);
    if (!(mode & QIODevice::WriteOnly) && !f.exists())
        vl::raiseVbError(53);
    vl::raiseVbError(75);
}

} // namespace

QString NomFichierEnergie(const QString& FichierSon)
{
    vl::core::EclateRepFicExt(FichierSon);
    const vl::core::StructureRepFicExt parties = vl::core::PbRepFicExt;
    return parties.Rep + parties.Fic + QStringLiteral(".gpx");
}

int32_t IndiceEnergie(int32_t TempsMs)
{
    return TempsMs / kMsParValeurEnergieFichier + 1;
}

void EcrireFichierEnergie(const QString& Fichier, int32_t Duree, int32_t NbValeurs,
                          const std::vector<uint8_t>& Valeurs)
{
    QFile f;
    ouvrir(f, Fichier, QIODevice::ReadWrite);
    const int32_t n =
        std::max<int32_t>(0, std::min<int32_t>(NbValeurs, static_cast<int32_t>(Valeurs.size()) - 1));
    const int32_t nbRecords = (n + kValeursParRecordEnergie - 1) / kValeursParRecordEnergie;
    // The fields no reader uses are blanks, as is the tail of the last record's values.
    QByteArray tout(static_cast<qsizetype>(nbRecords) * kOctetsRecordEnergie, ' ');
    const QByteArray duree = vl::core::N2S(Duree, kChamp, 0, QStringLiteral("0")).toLatin1();
    const QByteArray total = vl::core::N2S(n, kChamp, 0, QStringLiteral("0")).toLatin1();
    for (int32_t r = 0; r < nbRecords; ++r) {
        char* record = tout.data() + static_cast<qsizetype>(r) * kOctetsRecordEnergie;
        const int32_t premier = r * kValeursParRecordEnergie + 1;
        const int32_t dans = std::min(kValeursParRecordEnergie, n - premier + 1);
        const QByteArray nb = vl::core::N2S(dans, kChamp, 0, QStringLiteral("0")).toLatin1();
        std::memcpy(record, duree.constData(), kChamp);
        std::memcpy(record + kChamp, total.constData(), kChamp);
        std::memcpy(record + 2 * kChamp, nb.constData(), kChamp);
        std::memcpy(record + kDebutValeurs, Valeurs.data() + premier, static_cast<size_t>(dans));
    }
    if (f.write(tout) != tout.size())
        vl::raiseVbError(75);
}

int32_t DureeFichierEnergie(const QString& Fichier)
{
    QFile f(vl::paths::toHost(Fichier));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    QByteArray record = f.read(kChamp);
    record.append(QByteArray(kChamp - record.size(), ' '));
    return static_cast<int32_t>(std::min<int64_t>(lireChamp(record.constData()), INT32_MAX));
}

void LireFichierEnergie(const QString& Fichier, int32_t& NbValeurs, std::vector<uint8_t>& Valeurs)
{
    QFile f;
    ouvrir(f, Fichier, QIODevice::ReadOnly);
    const QByteArray tout = f.readAll();
    QByteArray premier = tout.left(kOctetsRecordEnergie);
    premier.append(QByteArray(kDebutValeurs - std::min<qsizetype>(premier.size(), kDebutValeurs), ' '));
    const int32_t n =
        static_cast<int32_t>(std::min<int64_t>(lireChamp(premier.constData() + kChamp), INT32_MAX));
    NbValeurs = n;
    Valeurs.assign(static_cast<size_t>(n) + 1, 0);
    // A last record that ends after its values' first byte still counts (halves to even).
    const auto nbRecords =
        static_cast<int64_t>(std::nearbyint(static_cast<double>(tout.size()) / kOctetsRecordEnergie));
    int64_t indice = 0;
    for (int64_t r = 0; r < nbRecords && indice < n; ++r) {
        const qsizetype debut = static_cast<qsizetype>(r) * kOctetsRecordEnergie;
        char champ[kChamp];
        std::memset(champ, ' ', kChamp);
        for (int i = 0; i < kChamp && debut + 2 * kChamp + i < tout.size(); ++i)
            champ[i] = tout[debut + 2 * kChamp + i];
        const int64_t dans = std::min<int64_t>(lireChamp(champ), kValeursParRecordEnergie);
        for (int64_t j = 0; j < dans && indice < n; ++j) {
            ++indice;
            const qsizetype o = debut + kDebutValeurs + static_cast<qsizetype>(j);
            const auto v = o < tout.size() ? static_cast<uint8_t>(tout[o]) : uint8_t{0};
            Valeurs[static_cast<size_t>(indice)] = v == 0 ? 1 : v;
        }
    }
    // Values that no record holds (a truncated file) are still never 0.
    for (int64_t i = indice + 1; i <= n; ++i)
        Valeurs[static_cast<size_t>(i)] = 1;
}

} // namespace vl::sound
