// The main housekeeping tick: modifier keys, the companion windows that follow the main
// window, and the deferred requests other modules post.
#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "mainwindow/Lib_Resize.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "core/forms/FrmMusCategorie.h"
#include "platform/clock/Clock.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcxstatus/Lib_PCXStatus.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <algorithm>
#include <cmath>

namespace vl::mainwindow {

void Frm_MainBis_Evenements::suiviPreEcoute()
{
    using namespace vl::sound;
    const QString id = QStringLiteral("Frm_MainBis:TimerMain_Timer");
    const int16_t p = PbINoPlayer;
    if (p < 0 || p >= static_cast<int16_t>(PreEcouteEtat.size()))
        vl::raiseVbError(9);
    const auto ip = static_cast<size_t>(p);
    const StructurePreEcouteEtat& e = PreEcouteEtat[ip];
    if (!e.Charge || !e.EnLecture || e.EnPause || PbLDureePreEcoute < 1)
        return;
    if (PbINoSortie < 0 || PbINoSortie >= kNbSorties)
        vl::raiseVbError(9);
    const int32_t natureSortie = PbLNaturePipeOut[static_cast<size_t>(PbINoSortie)];
    vl::core::guard(id, [&] {
        if (natureSortie == kNatureDirectX) {
            PlayerEtat[ip] = DirectXStatutPlayer(PbINoSortie, p);
        } else if (natureSortie == kNaturePCX) {
            const int16_t s = StreamGetStatus(PbINoSortie, p, 0, id);
            if (s == 3)
                PlayerEtat[ip] = kPlayerLecture;
            else if (s >= 0 && s <= 6)
                PlayerEtat[ip] = kPlayerRien;
        }
    });
    double position = 0;
    vl::core::guard(id, [&] {
        if (natureSortie == kNatureDirectX) {
            position = std::nearbyint(DirectXPositionPlayer(PbINoSortie, p));
        } else if (natureSortie == kNaturePCX) {
            int32_t passe = 0;
            int32_t reste = 0;
            TOOLStreamGetInfo(PbINoSortie, 0, p, passe, reste);
            position = passe;
        }
    });
    double largeur = 0;
    vl::core::guard(id, [&] {
        switch (PlayerEtat[ip]) {
        case kPlayerRien:
        case kPlayerArret:
            PreEcouteSon(2, LabelFichierSonPreEcoute.Caption());
            break;
        case kPlayerLecture:
            if (PbLDureePreEcoute >= 1 && PbBFrmPlayerOuvert)
                largeur = std::max(0.0, std::nearbyint(BarresPreEcoute.LargeurOut * position /
                                                       static_cast<double>(PbLDureePreEcoute)));
            break;
        default:
            break;
        }
    });
    vl::core::guard(id, [&] {
        if (PbBFrmPlayerOuvert) {
            BarresPreEcoute.LargeurIn = largeur;
            BarresPreEcoute.InDevant = true;
            AfficherProgressionPreEcoute();
        }
    });
}

void Frm_MainBis_Evenements::TimerMain_Timer()
{
    const QString id = QStringLiteral("Frm_MainBis:TimerMain_Timer");
    if (PbBQuitter) {
        TimerMain.setEnabled(false);
        return;
    }
    vl::core::guard(id, [&] { ControlesPages::instance().StatusBarPtx.setPanelText(2, QString()); });

    vl::core::guard(id, [&] {
        if (etatTouches)
            vl::core::TouchesEnfoncees(etatTouches());
    });

    vl::core::guard(id, [&] {
        Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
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
        vl::core::guard(id,
                        [&] { suivre(vl::music::FrmMusCategorie::instance(), pages.fpSpreadMusique(2)); });
        vl::core::guard(id, [&] { suivre(vl::music::FrmMusSujet::instance(), pages.fpSpreadMusique(29)); });
        MainTop = top;
        MainLeft = left;
    });

    vl::core::guard(id, [&] { suiviPreEcoute(); });

    vl::core::guard(id, [&] {
        StructureDemandeDetail& d = DemandeDetailDifferee;
        if (PbBCheckArtistesEnCours || vl::core::PbBUtilitaireEnCours || !d.AFaire)
            return;
        // A pending request is served at the first tick that may, whatever its age: a tick
        // delayed by a modal box or a long step must not leave the selected row's detail
        // pane empty. A newer selection has already replaced an older request.
        d.AFaire = false;
        const int16_t station =
            static_cast<int16_t>(Frm_Main_Evenements::instance().ComboRecherche(2).ListIndex() + 1);
        if (SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD)
            SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD(vl::core::PbINoBase, station, d.Onglet, d.Nature,
                                                            d.Code);
    });

    vl::core::guard(id, [&] {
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
                vl::core::guard(id, [&] {
                    if (MAJNbSpot)
                        MAJNbSpot(static_cast<int16_t>(i + 1), static_cast<int16_t>(j));
                });
            }
    });
}

} // namespace vl::mainwindow
