// Every test starts from a new run of the program, whatever an earlier test of the same
// process left behind: the modules' values, the windows that live for the whole run and
// the services a test can replace.
#include "core/Edition.h"
#include "core/FrmMsg.h"
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Conversion.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "platform/clock/Clock.h"
#include "platform/process/Termination.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/ui/Screen.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX_Liberation.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace vl::core;

// Left installed on purpose by a test, never taken back.
vl::clock::FakeClock horlogeOubliee(0xFFFFFF00u);
vl::process::RecordingTermination finOubliee;

// One kind of state: how a new run finds it, and how a test leaves it behind.
struct Etat {
    const char* nom;
    std::function<bool()> neuf;
    std::function<void()> laisser;
};

const std::vector<Etat>& etats()
{
    static const std::vector<Etat> e = {
        {"program-wide switches", [] { return !PbBFermetureEnCours && PbINoBase == 0; },
         [] {
             PbBFermetureEnCours = true;
             PbINoBase = 3;
         }},
        {"a value with its own start", [] { return PbSFormatDate == QStringLiteral("dd/MM/yyyy"); },
         [] { PbSFormatDate = QStringLiteral("yyyy"); }},
        {"the site", [] { return PbTBase[0].DossierData.isEmpty(); },
         [] { PbTBase[0].DossierData = QStringLiteral("C:\\Data\\"); }},
        {"the database layer",
         [] { return !PbBFichierOuvert[0][1][22] && PbSBlocPosition[0][1][22][0] == ' '; },
         [] {
             PbBFichierOuvert[0][1][22] = true;
             PbSBlocPosition[0][1][22].fill(0);
         }},
        {"the last error and the reports", [] { return PbLErrNumber == 0 && reportedErrors().isEmpty(); },
         [] {
             PbLErrNumber = 53;
             reportedErrors() << QStringLiteral("Err: 53");
         }},
        {"the edition", [] { return !vl::isSoundEdition(); }, [] { vl::setEdition(vl::Edition::Sound); }},
        {"the trace", [] { return etatTraceLog().JourDerniereEntete.isEmpty() && FreeFile() == 1; },
         [] {
             etatTraceLog().JourDerniereEntete = QStringLiteral("01/01/2026");
             ReserverNumeroFichier(1);
         }},
        {"the main window's values", [] { return vl::mainwindow::PbINbBase == 1; },
         [] { vl::mainwindow::PbINbBase = 4; }},
        {"a sound module", [] { return vl::sound::PbINoSortieEditeur == 0; },
         [] { vl::sound::PbINoSortieEditeur = 7; }},
        {"the settings window",
         [] {
             return vl::settings::FrmSetup::instance().Caption() == QStringLiteral("Options") &&
                    vl::settings::FrmSetup::instance().ListeLog.isEmpty();
         },
         [] {
             vl::settings::FrmSetup::instance().ListeLog << QStringLiteral("ligne");
             vl::settings::FrmSetup::instance().setCaption(QStringLiteral("Autre"));
         }},
        {"the wait window",
         [] { return !PbBFrmMsgCharge && vl::ui::Forms::find(QStringLiteral("FrmMsg")) == nullptr; },
         [] {
             FrmMsg::instance().Load();
             PbBFrmMsgCharge = true;
         }},
        {"the background form", [] { return vl::core::ListeLogTemp().isEmpty(); },
         [] { vl::core::ListeLogTemp() << QStringLiteral("ligne"); }},
        {"the main window",
         [] {
             return vl::mainwindow::Frm_Main::instance().ListeIncidents(0).isEmpty() &&
                    !vl::mainwindow::Frm_Main::instance().alarmeEnCours();
         },
         [] {
             vl::mainwindow::Frm_Main::instance().ListeIncidents(0) << QStringLiteral("incident");
             vl::mainwindow::Frm_Main_Evenements::instance().AlarmeIncident();
         }},
        {"the pages laid out again",
         [] { return vl::mainwindow::ControlesPages::instance().StatusBarPtx.PanelCount() == 7; },
         [] { vl::mainwindow::ControlesPages::instance().StatusBarPtx.addPanel(100); }},
        {"the clock and the tick count's wraps",
         [] { return &vl::clock::current() != &horlogeOubliee && GetTickCount64() < (int64_t(1) << 32); },
         [] {
             vl::clock::install(&horlogeOubliee);
             GetTickCount64();
             horlogeOubliee.advance(0x200); // the 32-bit count wraps once
             GetTickCount64();
         }},
        {"the termination service", [] { return &vl::process::currentTermination() != &finOubliee; },
         [] { vl::process::installTermination(&finOubliee); }},
        {"the screen", [] { return vl::ui::Screen::Width() != 100.0 * 7; },
         [] { vl::ui::Screen::fix(QSize(100, 100), 7); }},
    };
    return e;
}

void trouverNeufPuisLaisser()
{
    for (const Etat& e : etats())
        EXPECT_TRUE(e.neuf()) << e.nom;
    for (const Etat& e : etats())
        e.laisser();
}

// Two tests that find every kind of state new and leave it changed: whichever runs second,
// in any order, shows that what the first left is gone.
TEST(FreshRun, OneTestLeavesEveryKindOfStateBehind)
{
    trouverNeufPuisLaisser();
}

TEST(FreshRun, AnotherTestFindsNoneOfIt)
{
    trouverNeufPuisLaisser();
}

// The same within one test, for a process that runs a single test.
TEST(FreshRun, ResettingEverythingGivesANewRun)
{
    for (const Etat& e : etats())
        e.laisser();
    EXPECT_TRUE(vl::reset::resetAll().isEmpty());
    for (const Etat& e : etats())
        EXPECT_TRUE(e.neuf()) << e.nom;
}

} // namespace
