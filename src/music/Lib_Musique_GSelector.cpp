// The list of the links between this library's songs, artists and categories and the items
// of the G-Selector scheduler: one sheet per station, the links of the kind chosen in the
// tab's menu, in key order.
#include "core/FrmMsg.h"
#include "core/Edition.h"
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Grilles.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Cadence.h"
#include "music/Lib_Musique_GSelector.h"
#include "platform/clock/Clock.h"

#include <QRegularExpression>

namespace vl::music {

using namespace vl::core;

namespace {

constexpr int16_t kFichierLiens = 52;
const Module kMusique{"Lib_Musique"};

// The kind of the links shown: artists, categories, else songs, as the tab's menu is ticked.
QString genreDesLiens()
{
    auto& f = vl::mainwindow::Frm_Main::instance();
    if (f.Mnu(QStringLiteral("MnuGS"), 1).Checked())
        return QStringLiteral("A");
    if (f.Mnu(QStringLiteral("MnuGS"), 2).Checked())
        return QStringLiteral("C");
    return QStringLiteral("M");
}

void ligneLien(int16_t, int16_t, int16_t NoTableur, int32_t NoLig)
{
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
    const RecordGSelectorEquivalence& l = Current<kFichierLiens>();
    g.SetText(1, NoLig, l.kind());
    g.SetText(2, NoLig, l.localCode());
    g.SetText(3, NoLig, l.title().trimmed());
    g.SetText(4, NoLig, l.unused10());
    // A number, blanks around allowed, shows without its leading zeros; anything else as typed.
    const QString id = l.gSelectorId().trimmed();
    static const QRegularExpression kNombre(QStringLiteral("^[0-9]+$"));
    g.SetText(5, NoLig, kNombre.match(id).hasMatch() ? QString::number(id.toLongLong()) : id);
    g.SetText(6, NoLig, l.artistName().trimmed());
    g.SetText(7, NoLig, l.gSelectorGuid());
}

} // namespace

void RechercheDansLaBase_25_GSelector(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int16_t,
                                      int16_t, const QString&)
{
    const Identity id = kMusique("RechercheDansLaBase_25_GSelector");
    const QString ident = id.text();
    vl::spread::Spread* grille = nullptr;
    guard(id, [&] {
        grille = &vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
        grille->setReDraw(false);
        grille->setSheet(NoStation);
        grille->setMaxRows(0);
    });
    if (!grille)
        return;
    vl::spread::Spread& g = *grille;
    // Without the scheduler the link files are not opened: the sheet stays empty.
    if (!vl::isSoundEdition() && !UseGSelector()) {
        tolerate(id, [&] { g.setReDraw(true); });
        return;
    }
    Cadence cadence;
    guard(id, [&] {
        KeyRangeWalk parcours(NoBase, NoStation, kFichierLiens, 0, ident);
        parcours.setPrefixe(genreDesLiens(), 9);
        parcours.Arret = [] { return PbBStopRecherche; };
        parcours.parcourir([&](const QString&) {
            guard(id, [&] {
                const RecordGSelectorEquivalence& l = Current<kFichierLiens>();
                if (cadence.due()) {
                    const QString etape = (QString(l.localCode()) + u' ' + QString(l.title())).trimmed();
                    tolerate(id, [&] { FrmMsg::instance().LabelMsgInit().setCaption(etape); });
                    vl::clock::doEvents();
                }
                g.setSheet(NoStation);
                const int32_t ligne = g.MaxRows() + 1;
                g.setMaxRows(ligne);
                bool suppr = false;
                AfficherDataDansGrille(NoBase, NoStation, NoTableur, ligne, suppr);
            });
            return true;
        });
    });
    guard(id, [&] {
        g.setReDraw(true);
        g.setSheet(NoStation);
        if (g.MaxRows() >= 1) {
            g.SetSelection(1, 1, g.MaxCols(), 1);
            SelectLigneMusMaster(NoTableur, 1, -1, false, true);
        }
    });
}

void InstallerGSelector(RecherchesMusique& r, std::array<LigneMusique, 30>& l)
{
    r.GSelector = RechercheDansLaBase_25_GSelector;
    l[24] = ligneLien;
}

} // namespace vl::music
