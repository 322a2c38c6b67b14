#include "sound/editeursimple/Lib_EditeurSimple.h"

#include "platform/reset/ResetRegistry.h"

namespace vl::sound {

LibEditeurSimpleState libEditeurSimpleState;

namespace {
const vl::reset::Registration kReset("Lib_EditeurSimple", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libEditeurSimpleState); });

} // namespace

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
