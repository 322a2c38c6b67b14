#include "sound/conversion/Lib_Conversion.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/forms/Grilles.h"
#include "grids/Lib_Tableur.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/Interaction.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/spread/Spread.h"
#include "sound/conversion/Lib_Convert.h"

namespace vl::sound {

LibConversionState libConversionState;

namespace {
vl::spread::Spread& grilleDeLaFenetre()
{
    return vl::grids::Grilles::instance().fpSpreadConversion();
}
} // namespace

Convertisseur& convertisseur()
{
    static Convertisseur c;
    return c;
}

std::function<vl::spread::Spread&()>& grilleConversion()
{
    static std::function<vl::spread::Spread&()> g = grilleDeLaFenetre;
    return g;
}

namespace {
// A new run has no converter of a test and shows the queue in the window's own grid.
const vl::reset::Registration kReset("Lib_Conversion", vl::reset::Stage::Values, [] {
    vl::reset::renew(libConversionState);
    convertisseur() = nullptr;
    grilleConversion() = grilleDeLaFenetre;
});
} // namespace

int NbLignesDonnees(const vl::spread::Spread& Grille)
{
    for (int r = Grille.MaxRows(); r >= 1; --r)
        for (int c = 1; c <= Grille.MaxCols(); ++c)
            if (!Grille.GetText(c, r).isEmpty())
                return r;
    return 0;
}

void AfficherPopupConvert(int Index, const QString& Texte, bool Erreur)
{
    StructureNoticeConversion& n = PopupControlConvert.at(static_cast<size_t>(Index));
    n.Titre = QStringLiteral("Conversion terminée");
    n.Texte = Texte;
    n.Erreur = Erreur;
    n.Visible = true;
    vl::interaction::current().msgBox(
        Texte, Erreur ? vl::interaction::vbExclamation : vl::interaction::vbInformation, n.Titre);
}

namespace {

// Appends one order's columns as a new last row of a sheet.
void ajouterLigne(vl::spread::Spread& g, int feuille,
                  const std::array<QString, kNbColonnesConversion + 1>& ligne)
{
    g.setSheet(feuille);
    const int r = NbLignesDonnees(g) + 1;
    if (g.MaxRows() < r)
        g.setMaxRows(r);
    if (g.MaxCols() < kNbColonnesConversion)
        g.setMaxCols(kNbColonnesConversion);
    for (int c = 1; c <= kNbColonnesConversion; ++c)
        g.SetText(c, r, ligne[static_cast<size_t>(c)]);
}

} // namespace

void ConversionDesSons(int16_t Mode)
{
    (void)Mode;
    vl::spread::Spread& g = grilleConversion()();
    int conversions = 0;
    int erreurs = 0;
    for (;;) {
        if (vl::core::PbBFermetureEnCours)
            break;
        g.setSheet(kFeuilleAConvertir);
        if (NbLignesDonnees(g) < 1)
            break;
        std::array<QString, kNbColonnesConversion + 1> ligne;
        for (int c = 1; c <= kNbColonnesConversion; ++c)
            ligne[static_cast<size_t>(c)] = g.GetText(c, 1);
        g.DeleteRows(1, 1);
        if (g.MaxRows() > 0)
            g.setMaxRows(g.MaxRows() - 1);

        QString explication;
        const Convertisseur& conv = convertisseur();
        bool ok = false;
        if (conv) {
            ok = conv(ligne[kColSource], ligne[kColCible], ligne[kColTiming], explication);
        } else {
            ok = ConvertSon(ligne[kColSource], ligne[kColCible], ligne[kColParam1], ligne[kColParam1 + 1],
                            ligne[kColParam1 + 2], ligne[kColParam1 + 3], ligne[kColParam1 + 4], true);
            if (!ok)
                explication = PbSConvertErreur;
        }
        if (ok) {
            ++conversions;
            ajouterLigne(g, kFeuilleConvertis, ligne);
        } else {
            ++erreurs;
            ligne[kColCible] = explication.isEmpty() ? QStringLiteral("Erreur de conversion") : explication;
            ajouterLigne(g, kFeuilleErreurs, ligne);
        }
        vl::clock::doEvents();
    }
    g.setSheet(kFeuilleAConvertir);
    if (conversions + erreurs > 0)
        AfficherPopupConvert(0, QStringLiteral("Conversions: %1\nErreurs: %2").arg(conversions).arg(erreurs),
                             erreurs > 0);
}

void InitGeneralTableurMusique_01_Morceau_03_Conversion()
{
    try {
        vl::spread::Spread& g = grilleConversion()();
        int16_t alterne = 0;
        float police = 0;
        vl::grids::InitGeneralTableurMusique_00_Look_Tableur(g, 3, alterne, police);
        for (int16_t s = 1; s <= g.SheetCount(); ++s)
            vl::grids::InitGeneralTableurMusique_01_Morceau_03_Conversion_Sheet(s, -1, -1);
    } catch (const std::exception& e) {
        vl::core::trapError(
            e, QStringLiteral("Lib_Conversion:InitGeneralTableurMusique_01_Morceau_03_Conversion"));
    }
}

} // namespace vl::sound
