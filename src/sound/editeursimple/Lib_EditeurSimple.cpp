#include "sound/editeursimple/Lib_EditeurSimple.h"

#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

namespace vl::sound {

LibEditeurSimpleState libEditeurSimpleState;

namespace {
const vl::reset::Registration kReset("Lib_EditeurSimple", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libEditeurSimpleState); });

struct FormatPcm {
    int canaux = 0;
    int frequence = 0;
    int bits = 0;
};

// The PCM samples of a RIFF/WAVE file, or nothing.
bool lirePcm(const QByteArray& f, FormatPcm& fmt, QByteArray& donnees)
{
    if (f.size() < 12 || !f.startsWith("RIFF") || f.mid(8, 4) != "WAVE")
        return false;
    qsizetype pos = 12;
    bool fmtLu = false;
    while (pos + 8 <= f.size()) {
        const QByteArray id = f.mid(pos, 4);
        const auto taille = static_cast<qsizetype>(qFromLittleEndian<quint32>(f.constData() + pos + 4));
        const qsizetype debut = pos + 8;
        if (taille < 0 || debut + taille > f.size() + 1)
            return false;
        if (id == "fmt " && taille >= 16) {
            const char* p = f.constData() + debut;
            if (qFromLittleEndian<quint16>(p) != 1)
                return false; // not PCM
            fmt.canaux = qFromLittleEndian<quint16>(p + 2);
            fmt.frequence = static_cast<int>(qFromLittleEndian<quint32>(p + 4));
            fmt.bits = qFromLittleEndian<quint16>(p + 14);
            fmtLu = true;
        } else if (id == "data") {
            if (!fmtLu)
                return false;
            donnees = f.mid(debut, std::min(taille, f.size() - debut));
            return fmt.canaux > 0 && fmt.frequence > 0 && (fmt.bits == 8 || fmt.bits == 16);
        }
        pos = debut + taille + (taille & 1);
    }
    return false;
}

} // namespace

bool EnergieLit(int32_t& NbValeurs, const QString& FichierSon, int32_t DureeAttendue,
                std::vector<int16_t>& Valeurs)
{
    (void)DureeAttendue;
    NbValeurs = 0;
    Valeurs.clear();
    QFile fichier(vl::paths::toHost(FichierSon));
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    FormatPcm fmt;
    QByteArray donnees;
    if (!lirePcm(fichier.readAll(), fmt, donnees))
        return false;
    const int octets = fmt.bits / 8;
    const qsizetype trame = static_cast<qsizetype>(octets) * fmt.canaux;
    const qsizetype nbTrames = donnees.size() / trame;
    const qsizetype parTranche =
        std::max<qsizetype>(1, static_cast<qsizetype>(fmt.frequence) * kMsParValeurEnergie / 1000);
    for (qsizetype t0 = 0; t0 < nbTrames; t0 += parTranche) {
        int pic = 0;
        const qsizetype fin = std::min(nbTrames, t0 + parTranche);
        for (qsizetype t = t0; t < fin; ++t)
            for (int c = 0; c < fmt.canaux; ++c) {
                const char* p = donnees.constData() + t * trame + c * octets;
                const int v =
                    octets == 2 ? qFromLittleEndian<qint16>(p) : (static_cast<unsigned char>(*p) - 128) * 256;
                pic = std::max(pic, std::min(32767, std::abs(v)));
            }
        Valeurs.push_back(static_cast<int16_t>(pic));
    }
    NbValeurs = static_cast<int32_t>(Valeurs.size());
    return NbValeurs > 0;
}

void InitDataAffichage()
{
    AffichageES.NbValeurs = 0;
    AffichageES.Valeurs.clear();
    AffichageES.MsParValeur = 1;
    AffichageES.MarqueDebut = 0;
    AffichageES.MarqueFin = 0;
}

void GestionAffichageSpectre()
{
    AffichageES.Redessins << QStringLiteral("Spectre");
}

void GestionAffichagePointeur(int16_t Mode)
{
    AffichageES.Redessins << QStringLiteral("Pointeur %1").arg(Mode);
}

void AffichePositionTeteLecture(int32_t Position)
{
    AffichageES.TeteLecture = Position;
}

} // namespace vl::sound
