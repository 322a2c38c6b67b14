// The main housekeeping tick: modifier keys, the companion windows that follow the main
// window, and the deferred requests other modules post.
#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "mainwindow/Frm_Main.h"
#include "mainwindow/Frm_MainBis.h"
#include "mainwindow/Lib_Main.h"
#include "mainwindow/Lib_Resize.h"
#include "mainwindow/Lib_Resize_Controles.h"
#include "music/FrmMusCategorie.h"
#include "platform/clock/Clock.h"

#include <cmath>

namespace vl::mainwindow {

void Frm_MainBis::TimerMain_Timer()
{
    const QString id = QStringLiteral("Frm_MainBis:TimerMain_Timer");
    if (PbBQuitter) {
        TimerMain.setEnabled(false);
        return;
    }
    auto etape = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            vl::core::trapError(e, id);
        }
    };

    etape([&] {
        if (etatTouches)
            vl::core::TouchesEnfoncees(etatTouches());
    });

    etape([&] {
        Frm_Main& main = Frm_Main::instance();
        const auto top = static_cast<int32_t>(std::nearbyint(main.Top()));
        const auto left = static_cast<int32_t>(std::nearbyint(main.Left()));
        if (!PremierPassage) {
            PremierPassage = true;
            MainTop = top;
            MainLeft = left;
        }
        if (top == MainTop && left == MainLeft)
            return;
        // The category and subject windows sit just under their list grid, slightly indented.
        ControlesPages& pages = ControlesPages::instance();
        auto suivre = [&](vl::ui::Form& fenetre, vl::ui::Control& grille) {
            if (!fenetre.Visible())
                return;
            fenetre.setTop(main.Top() + main.SftTabsMain.Top() + main.SftTabsMusique.Top() +
                           pages.SftTabsMusCatSuj.Top() + grille.Top() + grille.Height() +
                           kDecalageHautFenetreRegles);
            fenetre.setLeft(main.Left() + main.SftTabsMain.Left() + main.SftTabsMusique.Left() +
                            pages.SftTabsMusCatSuj.Left() + grille.Left() + 30);
        };
        etape([&] { suivre(vl::music::FrmMusCategorie::instance(), pages.fpSpreadMusique(2)); });
        etape([&] { suivre(vl::music::FrmMusSujet::instance(), pages.fpSpreadMusique(29)); });
        MainTop = top;
        MainLeft = left;
    });

    etape([&] {
        StructureDemandeDetail& d = DemandeDetailDifferee;
        if (PbBCheckArtistesEnCours || vl::core::PbBUtilitaireEnCours || !d.AFaire)
            return;
        // A request whose time has passed before a tick could serve it is left alone: the
        // row it was made for is no longer the one the user is on.
        if (d.Expiration > vl::clock::GetTickCount64()) {
            d.AFaire = false;
            const int16_t station =
                static_cast<int16_t>(Frm_Main::instance().ComboRecherche(2).ListIndex() + 1);
            if (SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD)
                SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD(vl::core::PbINoBase, station, d.Onglet,
                                                                d.Nature, d.Code);
        }
    });

    etape([&] {
        StructureDemandeTotaux& t = DemandeTotauxSpot;
        if (!t.AFaire || vl::clock::GetTickCount64() < t.Expiration)
            return;
        t.AFaire = false;
        const int grilles = NbGrillesPassagesGlobale ? NbGrillesPassagesGlobale() : 0;
        for (int i = 0; i < grilles && i + 1 < static_cast<int>(t.ARafraichir.size()); ++i)
            for (int j = 1; j <= 10; ++j) {
                bool& drapeau = t.ARafraichir[static_cast<size_t>(i + 1)][static_cast<size_t>(j)];
                if (!drapeau)
                    continue;
                drapeau = false;
                etape([&] {
                    if (MAJNbSpot)
                        MAJNbSpot(static_cast<int16_t>(i + 1), static_cast<int16_t>(j));
                });
            }
    });
}

} // namespace vl::mainwindow
