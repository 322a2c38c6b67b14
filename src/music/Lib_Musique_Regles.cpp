#include "music/Lib_Musique_Regles.h"

#include "core/Lib_Public_Erreur.h"
#include "core/forms/FrmMusCategorie.h"
#include "grids/Lib_Tableur.h"
#include "grids/Lib_Tableur_Priorites.h"
#include "music/Lib_Musique_Priorites.h"

#include <functional>

namespace vl::music {

namespace {

constexpr vl::core::Module kLibMusique{"Lib_Musique"};

using vl::spread::Spread;

// Look, header clicks and layout of one rule grid; a failing grid leaves the others to go on.
template <class Layout>
void grilleRegle(const vl::core::Identity& id, const std::function<GrilleSurPage&()>& grille,
                 Layout&& layout)
{
    vl::core::guard(id, [&] {
        Spread& g = grille().Grille();
        int16_t alterne = -1;
        float taille = 10;
        vl::grids::InitGeneralTableurMusique_00_Look_Tableur(g, 9, alterne, taille);
        for (int s = 1; s <= g.SheetCount(); ++s) {
            g.setSheet(s);
            g.setUserColAction(0);
        }
        layout(g);
    });
}

} // namespace

void InitGeneralMusCatSujTV(vl::ui::TreeView& /*Arbre*/, int16_t /*Nature*/) {}

void InitGeneralMusCatSujGrid()
{
    const vl::core::Identity id = kLibMusique("InitGeneralMusCatSujGrid");
    vl::core::guard(id, [] { InitGeneralMusCatSujGridAction(0, FrmMusCategorie::instance()); });
    vl::core::guard(id, [] { InitGeneralMusCatSujGridAction(1, FrmMusSujet::instance()); });
}

void InitGeneralMusCatSujGridAction(int16_t NoFenetre, FenetreRegles& Fenetre)
{
    using namespace vl::grids;
    const vl::core::Identity id = kLibMusique("InitGeneralMusCatSujGridAction");
    FenetreRegles& w = Fenetre;
    const int16_t k = NoFenetre;
    PbINoStrategie = 1;
    using Simple = void (*)(Spread&, int16_t, int16_t);
    auto simple = [&](const std::function<GrilleSurPage&()>& grille, Simple layout) {
        grilleRegle(id, grille, [&](Spread& g) { layout(g, -1, -1); });
    };
    auto indexee = [&](const std::function<GrilleSurPage&()>& grille,
                       void (*layout)(Spread&, int16_t, int16_t, int16_t), int16_t element) {
        grilleRegle(id, grille, [&](Spread& g) { layout(g, element, -1, -1); });
    };
    simple([&]() -> GrilleSurPage& { return w.fpSpreadMusPrioriteLiaisons(k); },
           InitGeneralTableurMusique_Priorites_01_Liaisons);
    simple([&]() -> GrilleSurPage& { return w.fpSpreadMusPrioriteSeparation(k); },
           InitGeneralTableurMusique_Priorites_04_Separation);
    simple([&]() -> GrilleSurPage& { return w.fpSpreadMusPrioritePassages(k); },
           InitGeneralTableurMusique_Priorites_05_Passages);
    if (k != 0 && k != 1)
        return;
    if (k == 0)
        simple([&]() -> GrilleSurPage& { return w.fpSpreadMusPrioriteSeparationOptDuree(0); },
               InitGeneralTableurMusique_Priorites_04_Separation);
    // The subject window's affinity and verification grids follow the category window's
    // in their arrays: their elements pick their captions and their shapes.
    const int16_t affinite = k == 0 ? 0 : 5, verification = k == 0 ? 0 : 3;
    for (int16_t i = affinite; i <= affinite + 4; ++i)
        indexee([&, i]() -> GrilleSurPage& { return w.fpSpreadMusPrioriteAffinites(i); },
                InitGeneralTableurMusique_Priorites_02_Affinites, i);
    for (int16_t i = verification; i <= verification + 2; ++i)
        indexee([&, i]() -> GrilleSurPage& { return w.fpSpreadMusPrioriteVerification(i); },
                InitGeneralTableurMusique_Priorites_03_Verification, i);
}

} // namespace vl::music
