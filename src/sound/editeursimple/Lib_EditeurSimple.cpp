#include "sound/editeursimple/Lib_EditeurSimple.h"

#include "platform/audio/WavFile.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"

#include <algorithm>
#include <cstdlib>

namespace vl::sound {

LibEditeurSimpleState libEditeurSimpleState;

namespace {
const vl::reset::Registration kReset("Lib_EditeurSimple", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libEditeurSimpleState); });

} // namespace

bool EnergieLit(int32_t& NbValeurs, const QString& FichierSon, int32_t DureeAttendue,
                std::vector<int16_t>& Valeurs)
{
    (void)DureeAttendue;
    NbValeurs = 0;
    Valeurs.clear();
    vl::audio::WavReader wav;
    if (wav.open(vl::paths::toHost(FichierSon)) != vl::audio::WavReader::Status::Ok)
        return false;
    const int canaux = wav.format().channels;
    const int64_t parTranche =
        std::max<int64_t>(1, static_cast<int64_t>(wav.format().sampleRate) * kMsParValeurEnergie / 1000);
    std::vector<int16_t> tranche(static_cast<size_t>(parTranche * canaux));
    for (int64_t lues; (lues = wav.read(tranche.data(), parTranche)) > 0;) {
        int pic = 0;
        for (int64_t i = 0; i < lues * canaux; ++i)
            pic = std::max(pic, std::min(32767, std::abs(static_cast<int>(tranche[static_cast<size_t>(i)]))));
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
