#include "core/forms/Grilles.h"

#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

namespace vl::grids {

namespace {
Grilles*& instanceGrilles()
{
    static Grilles* g = nullptr;
    return g;
}

// The grids outlive a run, like the windows that show them: a new run finds each of
// them empty, with its defaults, and the item trees without items.
const vl::reset::Registration kReset("Grilles", vl::reset::Stage::Windows, [] {
    if (Grilles* g = instanceGrilles())
        g->remettreAZero();
});
} // namespace

Grilles& Grilles::instance()
{
    // Lives until the process ends, like the windows that show these grids.
    Grilles*& g = instanceGrilles();
    if (!g)
        g = new Grilles();
    return *g;
}

void Grilles::remettreAZero()
{
    for (auto* v : {&musique_, &detail_, &publicite_, &historique_, &semaineCode_, &cat_, &suj_})
        for (const auto& s : *v)
            s->Reset();
    for (Spread* s : {exclusion_.get(), conversion_.get(), artiste_.get()})
        s->Reset();
    for (vl::ui::TreeView& t : TreeViewSemaine)
        t.Clear();
}

Grilles::Grilles()
    : vl::ui::Form(QStringLiteral("Grilles")),
      TreeViewSemaine(*this, QStringLiteral("TreeViewSemaine"), {0, 1, 2, 3}),
      musique_(creer(kNbTableursMusique)), detail_(creer(kNbTableursMusique)),
      publicite_(creer(kNbTableursPublicite)), historique_(creer(2)), semaineCode_(creer(4)),
      cat_(creer(6)), suj_(creer(5)), exclusion_(std::make_unique<Spread>()),
      conversion_(std::make_unique<Spread>()), artiste_(std::make_unique<Spread>())
{
}

std::vector<std::unique_ptr<Spread>> Grilles::creer(int n)
{
    std::vector<std::unique_ptr<Spread>> v;
    v.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        v.push_back(std::make_unique<Spread>());
    return v;
}

Spread& Grilles::element(const std::vector<std::unique_ptr<Spread>>& v, int index)
{
    if (index < 0 || index >= int(v.size()))
        vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
    return *v[size_t(index)];
}

Spread& Grilles::fpSpreadMusique(int index) const { return element(musique_, index); }
Spread& Grilles::fpSpreadMusiqueDetail(int index) const { return element(detail_, index); }
Spread& Grilles::fpSpreadPublicite(int index) const { return element(publicite_, index); }
Spread& Grilles::fpSpreadMusMorceauHistorique(int index) const { return element(historique_, index); }
Spread& Grilles::fpSpreadMusSemaineCode(int index) const { return element(semaineCode_, index); }

}  // namespace vl::grids
