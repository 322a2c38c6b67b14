#include "music/FenetreSelection.h"

#include "core/Globals.h"
#include "core/Lib_Look.h"
#include "core/Lib_Public_Settings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

namespace vl::music {

using namespace vl::core;

void LookEtPosition(vl::ui::Form& Feuille, const Identity& Id, std::source_location Ou)
{
    guard(Id, [&] { LookFenetre(Feuille); }, Ou);
    guard(
        Id,
        [&] {
            QString suffixe;
            PositionFeuille(Feuille, suffixe);
        },
        Ou);
}

void SauverPosition(vl::ui::Form& Feuille, const Identity& Id, std::source_location Ou)
{
    guard(
        Id,
        [&] {
            QString suffixe;
            PositionFeuilleSauvegarde(Feuille, suffixe);
        },
        Ou);
}

void FocusRecherche(vl::ui::Form& Feuille, vl::ui::Timer& Minuterie, vl::ui::TextBox& Recherche)
{
    if (PbBFermetureEnCours) {
        Minuterie.setEnabled(false);
        return;
    }
    if (!Feuille.Visible())
        return;
    Minuterie.setEnabled(false);
    Recherche.SetFocus();
}

} // namespace vl::music
