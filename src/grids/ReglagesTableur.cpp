#include "grids/ReglagesTableur.h"

#include "core/Lib_Public_Conversion.h"
#include "core/forms/Frm_Main.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"
#include "settings/FrmSetup.h"

namespace vl::grids {

std::vector<bool> colonnesVisiblesParDefaut()
{
    std::vector<bool> v(129, false);
    for (int e = 0; e <= 14; ++e)
        v[size_t(e)] = true;
    return v;
}

namespace {
// The look of a new workstation.
ReglagesLook reglagesNeufs()
{
    ReglagesLook l;
    l.ListeMorceauxColVisibles = colonnesVisiblesParDefaut();
    return l;
}
} // namespace

ReglagesLook& reglagesLook()
{
    static ReglagesLook r = reglagesNeufs();
    return r;
}

namespace {
// A new run starts from the look of a new workstation until the look window reads its own.
const vl::reset::Registration kResetLook("ReglagesLook", vl::reset::Stage::Values,
                                         [] { reglagesLook() = reglagesNeufs(); });
} // namespace

Color CouleurFondLook(int entree)
{
    const ReglagesLook& l = reglagesLook();
    switch (entree) {
    case 14: return l.ColorPickerFond14;
    case 15: return l.ColorPickerFond15;
    case 16: return l.ColorPickerFond16;
    case 17: return l.ColorPickerFond17;
    case 18: return l.ColorPickerFond18;
    case 19: return l.ColorPickerFond19;
    case 20: return l.ColorPickerFond20;
    case 21: return l.ColorPickerFond21;
    case 22: return l.ColorPickerFond22;
    default: {
        const auto it = l.ColorPickerFond.find(entree);
        return it == l.ColorPickerFond.end() ? 0 : it->second;
    }
    }
}

Color CouleurTexteLook(int entree)
{
    const ReglagesLook& l = reglagesLook();
    switch (entree) {
    case 14: return l.ColorPickerTexte14;
    case 15: return l.ColorPickerTexte15;
    case 16: return l.ColorPickerTexte16;
    case 17: return l.ColorPickerTexte17;
    case 18: return l.ColorPickerTexte18;
    case 19: return l.ColorPickerTexte19;
    case 20: return l.ColorPickerTexte20;
    case 21: return l.ColorPickerTexte21;
    case 23: return l.ColorPickerTexte23;
    default: {
        const auto it = l.ColorPickerTexte.find(entree);
        return it == l.ColorPickerTexte.end() ? 0 : it->second;
    }
    }
}

float TaillePoliceLook(int entree)
{
    const ReglagesLook& l = reglagesLook();
    QString texte;
    switch (entree) {
    case 0: texte = l.TexteTaillePolice0; break;
    case 2: texte = l.TexteTaillePolice2; break;
    case 3: texte = l.TexteTaillePolice3; break;
    default: {
        const auto it = l.TexteTaillePolice.find(entree);
        if (it != l.TexteTaillePolice.end())
            texte = it->second;
    }
    }
    return static_cast<float>(vl::core::vbVal(texte));
}

namespace {
const vl::reset::Registration kReset("ReglagesTableur", vl::reset::Stage::Values,
                                     [] { reglagesLook() = reglagesNeufs(); });

vl::ui::ComboBox& listeStations()
{
    return vl::mainwindow::Frm_Main::instance().ComboRecherche(2);
}

// Text of element i of one of the settings window's text-box arrays; a missing element
// raises error 9 as the window's own array would.
QString texte(const std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>>& tableau, int i)
{
    if (!tableau || !tableau->exists(i))
        vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
    return (*tableau)(i).Text();
}

int nombre(const std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>>& tableau)
{
    return tableau ? tableau->Count() : 0;
}

}  // namespace

QString NomStation(int index)
{
    auto& l = listeStations();
    return index >= 0 && index < l.ListCount() ? l.List(index) : QString();
}

int NbStationsListe() { return listeStations().ListCount(); }
int StationCourante() { return listeStations().ListIndex() + 1; }

using vl::settings::FrmSetup;
QString TexteMusTypeJournee(int i) { return texte(FrmSetup::instance().TexteMusTypeJournee, i); }
QString TexteMusStrategie(int i) { return texte(FrmSetup::instance().TexteMusStrategie, i); }
int NbTexteMusStrategie() { return nombre(FrmSetup::instance().TexteMusStrategie); }
QString TexteMusTranche(int i) { return texte(FrmSetup::instance().TexteMusTranche, i); }
int NbTexteMusTranche() { return nombre(FrmSetup::instance().TexteMusTranche); }
QString TexteMusGroupeHorloge(int i) { return texte(FrmSetup::instance().TexteMusGroupeHorloge, i); }
int NbTexteMusGroupeHorloge() { return nombre(FrmSetup::instance().TexteMusGroupeHorloge); }
QString TexteMusFCN(int i) { return texte(FrmSetup::instance().TexteMusFCN, i); }
QString TexteMusSSCat(int i) { return texte(FrmSetup::instance().TexteMusSSCat, i); }

QString TexteMusAttribut(int attribut, int i)
{
    FrmSetup& s = FrmSetup::instance();
    switch (attribut) {
    case 0: return texte(s.TexteMusCouleur, i);
    case 1: return texte(s.TexteMusPuissance, i);
    case 2: return texte(s.TexteMusStyle, i);
    case 3: return texte(s.TexteMusType, i);
    case 4: return texte(s.TexteMusTempo, i);
    default: vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
    }
}

}  // namespace vl::grids
