#pragma once
#include "core/Lib_Public_Erreur.h"
#include "platform/error/VbError.h"
#include "platform/propertygrid/PropertyGrid.h"

#include <functional>
#include <source_location>
#include <utility>

// What the sheet builders share: a build whose every statement is guarded on its own, and
// the sheet's convention for adding categories, items, buttons and choices.
namespace vl::grids::feuille {

using namespace vl::propertygrid;

inline PropertyItem& objet(PropertyItem* p)
{
    if (!p)
        vl::raiseVbError(91); // the category or parent of a failed step
    return *p;
}

// One build of a property sheet: every statement guarded on its own under the builder's
// identity. An invalid value given to the grid (380) or an invalid picture (481) fills the
// last-error fields and goes to the diagnostic log only; any other failure is reported.
// Either way the build goes on with the next statement.
class Feuille {
public:
    Feuille(PropertyGrid& grille, vl::core::Identity id) : id_(std::move(id)), grille_(grille) {}

    PropertyGrid& grille() { return grille_; }

    template <class F> void pas(F&& f, std::source_location where = std::source_location::current())
    {
        try {
            f();
        } catch (...) {
            const vl::core::Failure e = vl::core::currentFailure(where);
            if (e.number == vl::vberr::InvalidPropertyValue || e.number == vl::vberr::InvalidPicture) {
                vl::core::PbLErrNumber = e.number;
                vl::core::PbSErrSource = e.source;
                vl::core::PbSErrDescription = e.description;
                vl::core::PbLErl = e.line;
                vl::core::tolerateCurrent(id_, where);
                return;
            }
            vl::core::trapCurrent(id_, where);
        }
    }

    PropertyItem* categorie(const QString& caption, int id = 0)
    {
        PropertyItem* c = nullptr;
        pas([&] { c = &grille_.AddCategory(caption); });
        if (id)
            pas([&] { objet(c).setId(id); });
        return c;
    }

    // An item by the sheet's convention: added with its kind, caption and first value, then
    // its id and its help text.
    PropertyItem* item(PropertyItem* parent, int kind, const QString& caption, const QVariant& valeur, int id,
                       const QString& aide = {})
    {
        PropertyItem* r = nullptr;
        pas([&] { r = &objet(parent).AddChildItem(kind, caption); });
        if (valeur.isValid())
            pas([&] { objet(r).setValue(valeur); });
        if (id)
            pas([&] { objet(r).setId(id); });
        if (!aide.isEmpty())
            pas([&] { objet(r).setDescription(aide); });
        return r;
    }

    template <class F>
    void sur(PropertyItem* it, F&& f, std::source_location w = std::source_location::current())
    {
        pas([&] { f(objet(it)); }, w);
    }
    void cache(PropertyItem* it, bool on = true)
    {
        sur(it, [on](PropertyItem& i) { i.setHidden(on); });
    }
    void lectureSeule(PropertyItem* it)
    {
        sur(it, [](PropertyItem& i) { i.setReadOnly(true); });
    }
    void flags(PropertyItem* it, int f)
    {
        sur(it, [f](PropertyItem& i) { i.setFlags(f); });
    }
    void longueurMax(PropertyItem* it, int n)
    {
        sur(it, [n](PropertyItem& i) { i.setMaxLength(n); });
    }
    void ouvrir(PropertyItem* it, bool on)
    {
        sur(it, [on](PropertyItem& i) { i.setExpanded(on); });
    }
    // An added in-place button: number, then caption and tooltip; shown at all times.
    void bouton(PropertyItem* it, const QString& caption, const QString& tip)
    {
        sur(it, [&](PropertyItem& i) { i.Buttons().Add(caption, tip, true); });
    }
    // The item's own button (edit flags 2): shown at all times, with the caption given.
    void boutonPropre(PropertyItem* it, const QString& caption = {}, const QString& tip = {})
    {
        sur(it, [&](PropertyItem& i) {
            if (InplaceButton* b = i.Buttons().Find(1)) {
                b->setShowAlways(true);
                if (!caption.isEmpty())
                    b->setCaption(caption);
                if (!tip.isEmpty())
                    b->setToolTip(tip);
            }
        });
    }
    void choix(PropertyItem* it, const QString& caption, int32_t data)
    {
        sur(it, [&](PropertyItem& i) { i.Choices().Add(caption, data); });
    }

private:
    vl::core::Identity id_;
    PropertyGrid& grille_;
};

} // namespace vl::grids::feuille
