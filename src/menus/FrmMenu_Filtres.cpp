#include "menus/FrmMenu_Filtres.h"

#include "core/Lib_Public_Erreur.h"
#include "core/forms/FrmMenu.h"

namespace vl::menus {

namespace {

void basculer(const QString& identite, const QString& entree, int index = -1)
{
    vl::core::guard(identite, [&] {
        FrmMenu& m = FrmMenu::instance();
        vl::ui::Menu& e = index < 0 ? *m.Mnu(entree) : m.Mnu(entree, index);
        e.setChecked(!e.Checked());
    });
}

} // namespace

void AfficherMorceauxArtiste()
{
    basculer(QStringLiteral("FrmMenu:AfficherMorceauxArtiste"),
             QStringLiteral("Mnu15AfficherMorceauxArtiste"));
}

void AfficherMorceaux()
{
    basculer(QStringLiteral("FrmMenu:AfficherMorceaux"), QStringLiteral("Mnu16AfficherMorceaux"));
}

void Mnu13AfficherDataSons_Click()
{
    basculer(QStringLiteral("FrmMenu:Mnu13AfficherDataSons_Click"), QStringLiteral("Mnu13AfficherDataSons"));
}

void Mnu13Masquer_Click(int16_t Index)
{
    basculer(QStringLiteral("FrmMenu:Mnu13Masquer_Click"), QStringLiteral("Mnu13Masquer"), Index);
}

void Mnu13RechercheMC_Click() {}

} // namespace vl::menus
