#include "mainwindow/Frm_Main_Evenements.h"

#include "core/Edition.h"
#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Systeme_Info.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "mainwindow/Lib_PanneauSon.h"
#include "platform/error/VbError.h"

namespace vl::mainwindow {

using namespace vl::ui;

Frm_Main* fabriquerFrm_Main()
{
    return new Frm_Main_Evenements();
}

namespace {
// Every program that holds the main window's handlers makes its main window with them.
const bool kFabriqueInstallee = (Frm_Main::setFabrique(&fabriquerFrm_Main), true);
} // namespace

Frm_Main_Evenements& Frm_Main_Evenements::instance()
{
    (void)kFabriqueInstallee;
    return static_cast<Frm_Main_Evenements&>(Frm_Main::instance());
}

Frm_Main_Evenements::Frm_Main_Evenements()
{
    relierEvenements();
}

void Frm_Main_Evenements::relierEvenements()
{
    SftTabsMain.Switched = [this] { SftTabsMain_Switched(); };
    TexteRecherche.Change = [this] { TexteRecherche_Change(); };
    TexteRecherche.KeyDown = [this](int& k, int s) { TexteRecherche_KeyDown(k, s); };
    ComboRecherche.on(&Control::Click, [this](int i) { ComboRecherche_Click(i); });
    PushButtonMenu.on(&Control::Click, [this](int i) { PushButtonMenu_Click(i); });
    PushButtonMenu.on(&PushButton::DropDown, [this](int i) { PushButtonMenu_DropDown(i); });
    CommandIncidentsPurge.on(&Control::Click, [this](int i) { CommandIncidentsPurge_Click(i); });

    Mnu(QStringLiteral("MnuQuitter"))->Click = [this] { MnuQuitter_Click(); };
    Mnu(QStringLiteral("Mnu99APropos"))->Click = [this] { Mnu99APropos_Click(); };
    Mnu(QStringLiteral("Mnu01Options"))->Click = [this] { Mnu01Options_Click(); };
    // The song sheet shows its banks from its next build while this is checked.
    Mnu(QStringLiteral("MnuMorBanks"))->Click = [this] {
        vl::ui::Menu* m = Mnu(QStringLiteral("MnuMorBanks"));
        m->setChecked(!m->Checked());
    };
    for (int i = 0; i <= 1; ++i) {
        Mnu(QStringLiteral("Mnu02Onglet"), i).Click = [this, i] { Mnu02Onglet_Click(i); };
        Mnu(QStringLiteral("Mnu02OngletSuivant"), i).Click = [this, i] { Mnu02OngletSuivant_Click(i); };
        Mnu(QStringLiteral("MnuDonnees"), i).Click = [this, i] { MnuDonnees_Click(i); };
        Mnu(QStringLiteral("Mnu01Log"), i).Click = [this, i] { Mnu01Log_Click(i); };
        Mnu(QStringLiteral("MnuWhatNews"), i).Click = [this, i] { MnuWhatNews_Click(i); };
        Mnu(QStringLiteral("MnuEditeur"), i).Click = [i] { MnuEditeur_Click(i); };
    }
    for (int i = 0; i <= 3; ++i)
        Mnu(QStringLiteral("MnuTypeSon"), i).Click = [i] { MnuTypeSon_Click(i); };
    Mnu(QStringLiteral("Mnu01Player"))->Click = [this] { Mnu01Player_Click(); };
    relierGrillesMusique();
}

void Frm_Main_Evenements::reinitialiser()
{
    Frm_Main::reinitialiser();
    annoncees_.clear();
    etatFenetre_ = 0;
    stationEnCours_ = false;
    suppressionEnCours_ = false;
    derniereBarreEspace_ = 0;
    derniereTouche_ = 0;
    clavierOccupe_ = false;
    arret_ = false;
    interrompu_ = false;
    chargementEnCours_ = false;
    finDeSession_ = false;
    reponseDemande_ = nullptr;
    demandeExterne_ = false;
    BInfpSpreadMusiqueClick = false;
    BInfpSpreadMusiqueMouseDown = false;
}

QString Frm_Main_Onglets::CaptionSansErreur()
{
    return QStringLiteral("Velmora: Library - ") + vl::core::VersionApplication();
}

void Frm_Main_Evenements::AlarmeIncident()
{
    alarme_ = true;
    if (!Caption().startsWith(QLatin1String("Err: ")))
        setCaption(QStringLiteral("Err: ") + Caption());
    if (!PbBQuitter)
        Frm_MainBis_Evenements::instance().TimerFlash.setEnabled(true);
    for (int t = 0; t < SftTabsMain.TabCount(); ++t)
        if (SftTabsMain.TabTag(t) == QLatin1String("Incidents"))
            SftTabsMain.setTabVisible(t, true);
    afficherIncidents();
}

} // namespace vl::mainwindow
