#include "settings/FrmSetup.h"

#include "core/FrmMsg.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Look.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/Lib_Systeme_Info.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/Interaction.h"
#include "platform/reset/ResetRegistry.h"
#include "settings/FrmSetup_Codes.h"

namespace vl::settings {

using namespace vl::core;
using vl::ui::CheckBox;
using vl::ui::ComboBox;
using vl::ui::ControlArray;
using vl::ui::TextBox;

FrmSetupState frmSetupState;

namespace {
const vl::reset::Registration kReset("FrmSetup", vl::reset::Stage::Windows,
                                     [] { FrmSetup::resetInstance(); });
} // namespace

std::array<bool*, kNbGroupes> DrapeauxGroupes()
{
    return {&PbBChangeSettings,         &PbBChangePriorites,       &PbBChangeEcrans,     &PbBChangeConvert,
            &PbBChangeSignatures,       &PbBChangeCodes,           &PbBChangePodcast,    &PbBChangeVersionSon,
            &PbBChangeDonneesAssociees, &PbBChangeCouleurCampagne, &PbBChangeRemplissage};
}

namespace {

FrmSetup*& instancePtr()
{
    static FrmSetup* form = nullptr;
    return form;
}

// The start-up flag of the main window: while it is set each load step shows itself.
bool& PbBInModeDemarrage()
{
    return vl::core::PbBInitEnCours;
}

// The design indices 0 to n - 1 of a control array of the window.
#define VL_INDICES_1 0
#define VL_INDICES_2 VL_INDICES_1, 1
#define VL_INDICES_3 VL_INDICES_2, 2
#define VL_INDICES_5 VL_INDICES_3, 3, 4
#define VL_INDICES_7 VL_INDICES_5, 5, 6
#define VL_INDICES_8 VL_INDICES_7, 7
#define VL_INDICES_9 VL_INDICES_8, 8
#define VL_INDICES_10 VL_INDICES_9, 9
#define VL_INDICES_11 VL_INDICES_10, 10
#define VL_INDICES_13 VL_INDICES_11, 11, 12
#define VL_INDICES_16 VL_INDICES_13, 13, 14, 15
#define VL_INDICES_18 VL_INDICES_16, 16, 17
#define VL_INDICES_20 VL_INDICES_18, 18, 19
#define VL_INDICES_30 VL_INDICES_20, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29

template <class T> std::unique_ptr<ControlArray<T>> tableau(vl::ui::Container& c, const QString& nom, int n)
{
    auto fabrique = [&c, nom](int) {
        if constexpr (std::is_same_v<T, ComboBox>)
            return std::make_unique<T>(c, nom, vl::ui::vbComboDropdownList);
        else if constexpr (std::is_same_v<T, vl::ui::ScrollBar>)
            return std::make_unique<T>(c, nom, vl::ui::ScrollBar::Slider);
        else
            return std::make_unique<T>(c, nom);
    };
    switch (n) {
    case 1:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_1});
    case 2:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_2});
    case 3:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_3});
    case 5:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_5});
    case 7:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_7});
    case 8:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_8});
    case 9:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_9});
    case 10:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_10});
    case 11:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_11});
    case 13:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_13});
    case 16:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_16});
    case 18:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_18});
    case 20:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_20});
    default:
        return std::make_unique<ControlArray<T>>(nom, fabrique, std::initializer_list<int>{VL_INDICES_30});
    }
}

constexpr const char* kLegendes[FrmSetup::kNbEtapes + 1] = {
    "",
    "Library: Setup: Init: General",
    "Library: Setup: Init: PCXTools",
    "Library: Setup: Init: Settings",
    "Library: Setup: Init: Settings: Codes",
    "Library: Setup: Init: Settings VL3",
    "Library: Setup: Init: SettingsLook",
    "Library: Setup: Init: SettingsDossiers",
    "Library: Setup: Init: Settings: Signatures",
    "Library: Setup: Init: SettingsRecorder",
    "Library: Setup: Init: SettingsConvert",
    "Library: Setup: Init: SettingsUDP",
    "Library: Setup: Init: SettingsServeursFTP",
    "Library: Setup: Init: SettingsBreaks",
    "Library: Setup: Init: Register",
    "Library: Setup: Init: Podcast",
    "Library: Setup: Init: Version: Son",
    "Library: Setup: Init: Données associées",
    "Library: Setup: Init: Couleur Campagne",
    "Library: Setup: Init: Remplissage",
    "Library: Setup: Init: Grid",
    "Library: Setup: Init: TreeView: Priority",
};

} // namespace

// ---- Construction ----------------------------------------------------------------------------

MoteurSonPage& moteurSonPage()
{
    static MoteurSonPage m;
    return m;
}

FrmSetup& FrmSetup::instance()
{
    // Lives until the process ends, like the program's other windows.
    FrmSetup*& f = instancePtr();
    if (!f)
        f = new FrmSetup();
    return *f;
}

void FrmSetup::resetInstance()
{
    FrmSetup*& f = instancePtr();
    delete f;
    f = nullptr;
    PbBInModeChargement = false;
    PbBFrmSetupLoaded = false;
    vl::reset::renew(frmSetupState);
}

FrmSetup::FrmSetup() : vl::ui::Form(QStringLiteral("FrmSetup"))
{
    setCaption(QStringLiteral("Options"));
    Move(0, 0, 12000, 10080);
    construireControles();
    construireMenus();
    chargeurs_[1] = [this] { InitGeneral(); };
    chargeurs_[2] = [] {
        if (moteurSonPage().InitGeneralPCXTools)
            moteurSonPage().InitGeneralPCXTools();
    };
    chargeurs_[3] = [this] { InitSettings(); };
    chargeurs_[4] = [] { InitSettingsCodes(); };
    sauvegardes_[1] = [this] { SaveSettings(); };
    sauvegardes_[5] = [this] { SaveSettingsSignatures(); };
}

void FrmSetup::GestionCartesPCXOut(int16_t NoSortie, bool Actif)
{
    // The device list stays enabled: it is also the DirectX output's list of devices.
    vl::core::guard(QStringLiteral("FrmSetup:GestionCartesPCXOut"), [&] {
        if (SliderDigitalLevelOut->exists(NoSortie))
            (*SliderDigitalLevelOut)(NoSortie).setEnabled(Actif);
        if (CheckSortieNumerique->exists(NoSortie))
            (*CheckSortieNumerique)(NoSortie).setEnabled(Actif);
        if (ComboForcerCarteOut->exists(NoSortie))
            (*ComboForcerCarteOut)(NoSortie).setEnabled(Actif);
    });
}

void FrmSetup::GestionCartesPCXIn(bool Actif)
{
    vl::core::guard(QStringLiteral("FrmSetup:GestionCartesPCXIn"), [&] {
        for (vl::ui::Control* c : std::initializer_list<vl::ui::Control*>{
                 CheckNumeriqueIn.get(), ComboClockNoBoardIn.get(), ComboClockUERIn.get(),
                 ComboEntreeeNumeriqueClock.get(), ComboDigitalInputSource.get(), &(*ComboForcerCarteIn)(0),
                 &(*CommandReInitPipeIn)(0)})
            c->setEnabled(Actif);
    });
}

void FrmSetup::DirectXUpdateInputCombos(int16_t NoPipe, const QString& SubAppelant)
{
    const QString appelant = SubAppelant + QStringLiteral(">FrmSetup:DirectXUpdateInputCombos");
    auto etape = [&](auto&& f) { vl::core::guard(appelant, f); };
    // Statements whose failure is no fault: a selection the list cannot take is skipped.
    auto sansErreur = [&](auto&& f) { vl::core::tolerate(appelant, f); };
    MoteurSonPage& moteur = moteurSonPage();
    int16_t& canal = PbTDirectXRecorder.Channel;
    vl::ui::ComboBox& canaux = (*ComboCanalIn)(NoPipe);
    auto trace = [&](const QString& fin) {
        vl::core::TraceLog(
            -1, NoPipe, -1,
            QStringLiteral(">>>>>NoChannel In Set to %1 |Sub:%2:%3").arg(canal).arg(appelant, fin));
    };
    int16_t device = -1;
    etape([&] {
        canaux.Clear();
        device = static_cast<int16_t>((*ComboPeripheriqueIn)(NoPipe).ListIndex());
    });
    etape([&] {
        const int16_t n = moteur.NombreCanauxEntree ? moteur.NombreCanauxEntree(NoPipe, device) : int16_t{0};
        for (int16_t c = 0; c < n; ++c)
            canaux.AddItem(moteur.NomCanalEntree(NoPipe, device, c));
    });
    etape([&] {
        if (canal <= canaux.ListCount() - 1) {
            canaux.setListIndex(canal);
            trace(QStringLiteral("E"));
        }
    });
    if (canaux.ListIndex() < 0) {
        canal = 0;
        sansErreur([&] { canaux.setListIndex(0); });
        trace(QStringLiteral("A"));
    }
    if (canaux.ListIndex() < 0) {
        sansErreur([&] {
            if (moteur.CanalParDefautEntree)
                canaux.setListIndex(moteur.CanalParDefautEntree(NoPipe, device));
        });
        canal = static_cast<int16_t>(canaux.ListIndex());
        trace(QStringLiteral("B"));
    }
    etape([&] {
        const int choisi = canaux.ListIndex();
        if (choisi < 0 || !moteur.ChoisirCanalEntree)
            return;
        const int32_t r = moteur.ChoisirCanalEntree(NoPipe, device, static_cast<int16_t>(choisi));
        if (r != 0 && moteur.ErreurEnregistreur)
            moteur.ErreurEnregistreur(
                r, NoPipe,
                QStringLiteral("SetInputDeviceChannelDefault |NoDeviceIn: %1 ComboCanalIn: %2")
                    .arg(device)
                    .arg(choisi),
                appelant);
    });
    etape([&] {
        if (moteur.FormatsEntree)
            moteur.FormatsEntree(NoPipe);
    });
}

QString FrmSetup::LegendeEtape(int Etape)
{
    return Etape >= 1 && Etape <= kNbEtapes ? QString::fromUtf8(kLegendes[Etape]) : QString();
}

void FrmSetup::setChargeur(int Etape, std::function<void()> Chargeur)
{
    if (Etape >= 1 && Etape <= kNbEtapes)
        chargeurs_[static_cast<size_t>(Etape)] = std::move(Chargeur);
}

void FrmSetup::setSauvegarde(int Ordre, std::function<void()> Procedure)
{
    if (Ordre >= 1 && Ordre <= kNbGroupes)
        sauvegardes_[static_cast<size_t>(Ordre)] = std::move(Procedure);
}

// ---- Load sequence ---------------------------------------------------------------------------

void FrmSetup::annoncerEtape(const QString& Legende)
{
    AnnonceEtape(Legende);
}

void AnnonceEtape(const QString& Legende)
{
    if (!PbBInModeDemarrage())
        return;
    FrmMsg& msg = FrmMsg::instance();
    msg.LabelMsgInit().setCaption(Legende);
    vl::clock::doEvents();
    TraceLog(-1, -1, -1, QStringLiteral("----- ") + msg.LabelMsgInit().Caption() + QStringLiteral(" -----"));
}

void FrmSetup::Form_Load()
{
    const QString identite = QStringLiteral("FrmSetup:Form_Load");
    if (PvBDejaCharge) {
        // The sequence never runs twice in one run, even after the shutdown unloaded the
        // window: a second load turns into an immediate unload.
        chargementRefuse_ = true;
        guard(identite, [&] { Unload(vl::ui::vbFormCode); });
        chargementRefuse_ = false;
        return;
    }
    PvBDejaCharge = true;
    guard(identite,
          [&] { setCaption(QStringLiteral("Options: Velmora: Library - ") + VersionApplication()); });
    PbBInModeChargement = true;
    guard(identite, [&] { LookFenetre(*this); });
    guard(identite, [&] {
        QString suffixe;
        PositionFeuille(*this, suffixe);
    });
    guard(identite, [&] { setHeight(10080); });

    for (int etape = 1; etape <= kNbEtapes; ++etape) {
        guard(identite, [&] { annoncerEtape(LegendeEtape(etape)); });
        if (etape == 5) {
            // The peripherals of every base that exists; a base without folders cannot
            // name its peripheral file and is passed over with one line in the trace.
            const int n = std::min<int>(vl::core::PbINbBase, kNbBasesMax);
            for (int16_t b = 0; b < n; ++b) {
                guard(identite, [&] {
                    if (PbTBase[static_cast<size_t>(b)].DossierConfig.trimmed().isEmpty()) {
                        TraceLog(b, -1, -1, QStringLiteral("FrmSetup: Base without folders: skipped"), true);
                        return;
                    }
                    if (InitSettingsVL3)
                        InitSettingsVL3(b);
                });
            }
            guard(identite, [&] {
                SftTabsOptions->setTabVisible(5, false);
                SftTabsOptions->setTabEnabled(5, false);
            });
            continue;
        }
        const auto& chargeur = chargeurs_[static_cast<size_t>(etape)];
        if (chargeur)
            guard(identite, chargeur);
    }
    guard(identite, [&] { annoncerEtape(QStringLiteral("Library: Setup: Loaded")); });
    PbBFrmSetupLoaded = true;
    PbBInModeChargement = false;
}

void FrmSetup::Form_Activate()
{
    try {
        const int courante = SftTabsOptions->Current();
        if (courante >= 0 && SftTabsOptions->TabVisible(courante) && SftTabsOptions->TabEnabled(courante))
            return;
        for (int i = 0; i < SftTabsOptions->TabCount(); ++i) {
            if (SftTabsOptions->TabVisible(i) && SftTabsOptions->TabEnabled(i)) {
                SftTabsOptions->setCurrent(i);
                return;
            }
        }
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("FrmSetup:Form_Activate"));
    }
}

void FrmSetup::CommandFermer_Click()
{
    try {
        Hide();
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("FrmSetup:CommandFermer_Click"));
    }
}

// ---- Closing ---------------------------------------------------------------------------------

void FrmSetup::Form_QueryUnload(bool& Cancel, int UnloadMode)
{
    try {
        if (UnloadMode == vl::ui::vbFormControlMenu && !chargementRefuse_) {
            Hide();
            Cancel = true;
        }
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("FrmSetup:Form_QueryUnload"));
    }
}

void FrmSetup::Form_Unload(bool& Cancel)
{
    if (Cancel || chargementRefuse_)
        return;
    const QString identite = QStringLiteral("FrmSetup:Form_Unload");
    try {
        QString suffixe;
        PositionFeuilleSauvegarde(*this, suffixe);
    } catch (const std::exception& e) {
        trapError(e, identite);
    }
    bool change = false;
    for (bool* d : DrapeauxGroupes())
        change = change || *d;
    if (change) {
        int reponse = 0;
        try {
            reponse = Question(QStringLiteral("Voulez-vous enregistrer les options ?"),
                               vl::interaction::vbYesNo + vl::interaction::vbQuestion, Caption());
        } catch (const std::exception& e) {
            trapError(e, identite);
        }
        if (reponse == vl::interaction::vbYes)
            sauverGroupes(identite, false);
        for (bool* d : DrapeauxGroupes())
            *d = false;
    }
    PbBFrmSetupLoaded = false;
}

// ---- Saving by groups ------------------------------------------------------------------------

void FrmSetup::sauverGroupes(const QString& Identite, bool SablierIci)
{
    // The hourglass shows, and paints, on the main window (and here when the window is in
    // use) before the first file is written.
    try {
        SablierOn(vl::mainwindow::Frm_Main::instance());
        if (SablierIci)
            SablierOn(*this);
        vl::clock::doEvents();
    } catch (const std::exception& e) {
        trapError(e, Identite);
    }
    const auto drapeaux = DrapeauxGroupes();
    for (int ordre = 1; ordre <= kNbGroupes; ++ordre) {
        try {
            const auto& procedure = sauvegardes_[static_cast<size_t>(ordre)];
            // The conversion group lives in the workstation's file only: after an import
            // that file stays as imported until the next start.
            if (ordre == 4 && importEffectue_)
                continue;
            if (*drapeaux[static_cast<size_t>(ordre - 1)] && procedure)
                procedure();
        } catch (const std::exception& e) {
            trapError(e, Identite);
        }
    }
    try {
        if (SablierIci)
            SablierOff(*this);
        SablierOff(vl::mainwindow::Frm_Main::instance());
    } catch (const std::exception& e) {
        trapError(e, Identite);
    }
}

void FrmSetup::CommandSave_Click()
{
    sauverGroupes(QStringLiteral("FrmSetup:CommandSave_Click"), true);
}

// ---- Change handlers of the general page -----------------------------------------------------

void FrmSetup::CheckComportement_Click(int Index)
{
    try {
        if (Index == 8) {
            vl::core::PbBPosteVPN = (*CheckComportement)(8).Value() == vl::ui::vbChecked;
        }
        if (!PbBInModeChargement)
            PbBChangeSettings = true;
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("FrmSetup:CheckComportement_Click"));
    }
}

void FrmSetup::TextePtx_Change(int Index)
{
    try {
        if (Index == 1 || Index == 2) {
            TextBox& t = (*TextePtx)(Index);
            const double v = vbVal(t.Text());
            // Setting the text runs this handler again, which then finds it in bounds.
            if (v < 1)
                t.setText(QStringLiteral("1"));
            else if (v > 600)
                t.setText(QStringLiteral("600"));
        }
        if (!PbBInModeChargement)
            PbBChangeSettings = true;
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("FrmSetup:TextePtx_Change"));
    }
}

void FrmSetup::CheckSaisieOrdresDePassage_Click(int Index)
{
    try {
        // At least one entry mode stays offered: the last box turned off comes back on.
        bool unAuMoins = false;
        for (auto& c : *CheckSaisieOrdresDePassage)
            unAuMoins = unAuMoins || c.Value() == vl::ui::vbChecked;
        if (!unAuMoins)
            (*CheckSaisieOrdresDePassage)(Index).setValue(vl::ui::vbChecked);
        if (!PbBInModeChargement)
            PbBChangeSettings = true;
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("FrmSetup:CheckSaisieOrdresDePassage_Click"));
    }
}

void FrmSetup::CommandPtx_Click()
{
    try {
        const QString choisi = FolderSelect(this, (*TextePtx)(0).Text(), QString());
        if (choisi == QLatin1String("*"))
            return;
        (*TextePtx)(0).setText(CheckRep(choisi));
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("FrmSetup:CommandPtx_Click"));
    }
}

void FrmSetup::MnuDivers_Click(int Index)
{
    try {
        if (Index >= 0 && Index <= 2 && AfficherSousFenetre)
            AfficherSousFenetre(Index);
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("FrmSetup:MnuDivers_Click"));
    }
}

void FrmSetup::MnuLookListe_Click(int Index)
{
    try {
        if ((Index == 0 || Index == 1) && AfficherLook)
            AfficherLook(Index);
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("FrmSetup:MnuLookListe_Click"));
    }
}

// ---- Controls and menus ----------------------------------------------------------------------

void FrmSetup::construireControles()
{
    SftTabsOptions = std::make_unique<vl::ui::SftTabs>(*this, QStringLiteral("SftTabsOptions"));
    for (const char* page :
         {"Général", "Musique", "Publicité", "Périphériques son", "Périphériques divers", "Log"})
        SftTabsOptions->addTab(QString::fromUtf8(page));
    SftTabsOptions->Move(0, 0, 11800, 9000);
    vl::ui::Container& c = *SftTabsOptions;

    CommandFermer = std::make_unique<vl::ui::CommandButton>(*this, QStringLiteral("CommandFermer"),
                                                            QStringLiteral("Fermer"));
    CommandFermer->Click = [this] { CommandFermer_Click(); };
    CommandSave = std::make_unique<vl::ui::CommandButton>(*this, QStringLiteral("CommandSave"),
                                                          QStringLiteral("Enregistrer"));
    CommandSave->Click = [this] { CommandSave_Click(); };
    CommandPtx =
        std::make_unique<vl::ui::CommandButton>(c, QStringLiteral("CommandPtx"), QStringLiteral("..."));
    CommandPtx->Click = [this] { CommandPtx_Click(); };

    auto marque = [] {
        if (!PbBInModeChargement)
            PbBChangeSettings = true;
    };

    TexteLibelleStation = tableau<TextBox>(c, QStringLiteral("TexteLibelleStation"), 10);
    TexteLibelleStation->on(&TextBox::Change, [marque](int) { marque(); });
    CheckZoneActive = tableau<CheckBox>(c, QStringLiteral("CheckZoneActive"), 10);
    CheckZoneActive->on(&vl::ui::Control::Click, [marque](int) { marque(); });
    ListeGIEActif = std::make_unique<vl::ui::ListBox>(c, QStringLiteral("ListeGIEActif"), false,
                                                      vl::ui::vbMultiSelectSimple);
    ListeGIEActif->Click = marque;
    TextePubCampagnes = tableau<TextBox>(c, QStringLiteral("TextePubCampagnes"), 3);
    TextePubCampagnes->on(&TextBox::Change, [marque](int) { marque(); });
    CheckPubCampagnes = tableau<CheckBox>(c, QStringLiteral("CheckPubCampagnes"), 1);
    CheckPubCampagnes->on(&vl::ui::Control::Click, [marque](int) { marque(); });
    CheckSaisieOrdresDePassage = tableau<CheckBox>(c, QStringLiteral("CheckSaisieOrdresDePassage"), 7);
    for (auto& b : *CheckSaisieOrdresDePassage)
        b.setValue(vl::ui::vbChecked);
    CheckSaisieOrdresDePassage->on(&vl::ui::Control::Click,
                                   [this](int i) { CheckSaisieOrdresDePassage_Click(i); });
    TextePtx = tableau<TextBox>(c, QStringLiteral("TextePtx"), 3);
    TextePtx->on(&TextBox::Change, [this](int i) { TextePtx_Change(i); });
    CheckComportement = tableau<CheckBox>(c, QStringLiteral("CheckComportement"), 11);
    CheckComportement->on(&vl::ui::Control::Click, [this](int i) { CheckComportement_Click(i); });

    ComboNatureTrancheIn = tableau<ComboBox>(c, QStringLiteral("ComboNatureTrancheIn"), 1);
    ComboPeripheriqueIn = tableau<ComboBox>(c, QStringLiteral("ComboPeripheriqueIn"), 1);
    ComboNatureTrancheOut = tableau<ComboBox>(c, QStringLiteral("ComboNatureTrancheOut"), 1);
    ComboForcerCarteIn = tableau<ComboBox>(c, QStringLiteral("ComboForcerCarteIn"), 1);
    ComboForcerCarteOut = tableau<ComboBox>(c, QStringLiteral("ComboForcerCarteOut"), 1);
    TexteTailleBuffer = std::make_unique<TextBox>(c, QStringLiteral("TexteTailleBuffer"));
    TexteTailleBuffer->setText(QStringLiteral("500"));
    CheckNumeriqueIn = std::make_unique<CheckBox>(c, QStringLiteral("CheckNumeriqueIn"));
    // Analog level of each output in dB: 0 is the full level, the volume drops below it.
    SliderAnalogLevelOut = tableau<vl::ui::ScrollBar>(c, QStringLiteral("SliderAnalogLevelOut"), 5);
    for (vl::ui::ScrollBar& curseur : *SliderAnalogLevelOut) {
        curseur.setMin(-100);
        curseur.setMax(0);
    }
    SliderDigitalLevelOut = tableau<vl::ui::ScrollBar>(c, QStringLiteral("SliderDigitalLevelOut"), 5);
    for (vl::ui::ScrollBar& curseur : *SliderDigitalLevelOut) {
        curseur.setMin(-100);
        curseur.setMax(0);
    }
    ComboPeripheriqueOut = tableau<ComboBox>(c, QStringLiteral("ComboPeripheriqueOut"), 5);
    // The output's kind and device go to the sound engine at once; the loading of the page
    // leaves the kind's set-up to its own load.
    for (const char* nature : {"Aucune", "DirectX", "PCX"})
        (*ComboNatureTrancheOut)(0).AddItem(QString::fromUtf8(nature));
    ComboNatureTrancheOut->on(&vl::ui::Control::Click, [this](int i) {
        const int16_t nature = static_cast<int16_t>((*ComboNatureTrancheOut)(i).ListIndex());
        if (moteurSonPage().NatureSortieChoisie)
            vl::core::guard(QStringLiteral("FrmSetup:ComboNatureTrancheOut_Click"),
                            [&] { moteurSonPage().NatureSortieChoisie(static_cast<int16_t>(i), nature); });
    });
    ComboPeripheriqueOut->on(&vl::ui::Control::Click, [this](int i) {
        if (PbBInModeChargement)
            return;
        const int16_t device = static_cast<int16_t>((*ComboPeripheriqueOut)(i).ListIndex());
        if (i == 0)
            PbTSortie0.DeviceDirectX = device;
        if (moteurSonPage().PeripheriqueSortieChoisi)
            vl::core::guard(QStringLiteral("FrmSetup:ComboPeripheriqueOut_Click"), [&] {
                moteurSonPage().PeripheriqueSortieChoisi(static_cast<int16_t>(i), device);
            });
    });
    for (const char* nature : {"Aucune", "DirectX", "PCX"})
        (*ComboNatureTrancheIn)(0).AddItem(QString::fromUtf8(nature));
    ComboNatureTrancheIn->on(&vl::ui::Control::Click, [this](int i) {
        if (PbBInModeChargement)
            return;
        const int16_t nature = static_cast<int16_t>((*ComboNatureTrancheIn)(i).ListIndex());
        vl::core::guard(QStringLiteral("FrmSetup:ComboNatureTrancheIn_Click"), [&] {
            // The DirectX recorder lists its formats in the background: the background
            // form's timer asks again until they are known.
            vl::mainwindow::Frm_MainBis::instance().TimerFormat.setEnabled(nature == 1);
            // Only a DirectX input has channels to choose.
            (*ComboCanalIn)(0).setEnabled(nature == 1);
            if (nature != 1)
                (*ComboCanalIn)(0).Clear();
            if (moteurSonPage().NatureEntreeChoisie)
                moteurSonPage().NatureEntreeChoisie(nature);
            if (nature == 0)
                GestionCartesPCXIn(false);
        });
    });
    ComboPeripheriqueIn->on(&vl::ui::Control::Click, [this, marque](int i) {
        if (PbBInModeChargement)
            return;
        const int16_t device = static_cast<int16_t>((*ComboPeripheriqueIn)(i).ListIndex());
        const QString id = QStringLiteral("FrmSetup:ComboPeripheriqueIn_Click");
        if (i == 0 && (*ComboNatureTrancheIn)(0).ListIndex() == 1) {
            PbTDirectXRecorder.Device = device;
            if (device >= 0)
                vl::core::guard(id, [&] {
                    MoteurSonPage& moteur = moteurSonPage();
                    // Older recorder controls open the chosen device only when told to.
                    const float version = moteur.VersionEnregistreur ? moteur.VersionEnregistreur() : 0.0f;
                    if (version >= 3) {
                        DirectXUpdateInputCombos(0, id + QStringLiteral(":A"));
                        return;
                    }
                    const int32_t r = moteur.ChangerPeripheriqueEntree
                                          ? moteur.ChangerPeripheriqueEntree(0, device)
                                          : int32_t{0};
                    if (r == 0)
                        DirectXUpdateInputCombos(0, id + QStringLiteral(":B"));
                    else if (moteur.ErreurEnregistreur)
                        moteur.ErreurEnregistreur(r, 0, QStringLiteral("RecorderChangeInputDevice"),
                                                  id + QStringLiteral(" Device:") + QString::number(device));
                });
        } else if (i == 0 && (*ComboNatureTrancheIn)(0).ListIndex() == 2) {
            // The board's input is opened again by "Re-Init" or at the next start.
            PbTEntree0.DevicePCX = device;
        }
        marque();
    });
    ComboCanalIn = tableau<ComboBox>(c, QStringLiteral("ComboCanalIn"), 1);
    ComboCanalIn->on(&vl::ui::Control::Click, [this, marque](int) {
        const QString id = QStringLiteral("FrmSetup:ComboCanalIn_Click");
        const int choisi = (*ComboCanalIn)(0).ListIndex();
        // The refresh selects a channel in the list it has just rebuilt: that is no choice.
        if (frmSetupState.RafraichissementEnCours) {
            vl::core::TraceLog(
                -1, 0, -1,
                QStringLiteral(">>>>>NoChannel In Set to %1 |Sub:%2:F: InProcess").arg(choisi).arg(id));
            return;
        }
        frmSetupState.RafraichissementEnCours = true;
        vl::core::guard(id, [&] {
            PbTDirectXRecorder.Channel = static_cast<int16_t>(choisi);
            vl::core::TraceLog(-1, 0, -1,
                               QStringLiteral(">>>>>NoChannel In Set to %1 |Sub:%2:D").arg(choisi).arg(id));
            DirectXUpdateInputCombos(0, id);
            marque();
        });
        frmSetupState.RafraichissementEnCours = false;
    });
    SliderAnalogLevelOut->on(&vl::ui::ScrollBar::Scroll, [this](int i) {
        if (PbBInModeChargement)
            return;
        const auto niveau = static_cast<float>((*SliderAnalogLevelOut)(i).Value());
        if (i == 0)
            PbTSortie0.NiveauAnalogique = niveau;
        if (moteurSonPage().NiveauxSortie)
            vl::core::guard(QStringLiteral("FrmSetup:SliderAnalogLevelOut_Scroll"), [&] {
                moteurSonPage().NiveauxSortie(static_cast<int16_t>(i), niveau,
                                              static_cast<float>((*SliderDigitalLevelOut)(i).Value()), true);
            });
    });
    CheckSortieNumerique = tableau<CheckBox>(c, QStringLiteral("CheckSortieNumerique"), 1);
    (*CheckSortieNumerique)(0).setCaption(QStringLiteral("Actif"));
    const int liste = vl::ui::vbComboDropdownList;
    ComboDigitalInputSource = std::make_unique<ComboBox>(c, QStringLiteral("ComboDigitalInputSource"), liste);
    ComboEntreeeNumeriqueClock =
        std::make_unique<ComboBox>(c, QStringLiteral("ComboEntreeeNumeriqueClock"), liste);
    ComboClockNoBoardIn = std::make_unique<ComboBox>(c, QStringLiteral("ComboClockNoBoardIn"), liste);
    ComboClockUERIn = std::make_unique<ComboBox>(c, QStringLiteral("ComboClockUERIn"), liste);
    ComboInputFormats = std::make_unique<ComboBox>(c, QStringLiteral("ComboInputFormats"), liste);
    ComboInputQuality = std::make_unique<ComboBox>(c, QStringLiteral("ComboInputQuality"), liste);
    CommandReInitPipeIn = tableau<vl::ui::CommandButton>(c, QStringLiteral("CommandReInitPipeIn"), 1);
    (*CommandReInitPipeIn)(0).setCaption(QStringLiteral("Re-Init"));
    construireControlesPCX(c);

    TextePodcastEmission = tableau<TextBox>(c, QStringLiteral("TextePodcastEmission"), 9);
    TextePodcastArticle = tableau<TextBox>(c, QStringLiteral("TextePodcastArticle"), 2);
    ComboPodcastArticles = tableau<ComboBox>(c, QStringLiteral("ComboPodcastArticles"), 3);
    CheckRemplissageColonneVisible =
        tableau<CheckBox>(c, QStringLiteral("CheckRemplissageColonneVisible"), 2);
    CheckRemplissageLigneVisible = tableau<CheckBox>(c, QStringLiteral("CheckRemplissageLigneVisible"), 13);

    TexteMusStrategie = tableau<TextBox>(c, QStringLiteral("TexteMusStrategie"), 9);
    TexteMusTypeJournee = tableau<TextBox>(c, QStringLiteral("TexteMusTypeJournee"), 16);
    ComboTypeJour = tableau<ComboBox>(c, QStringLiteral("ComboTypeJour"), 2);
    TexteMusGroupeHorloge = tableau<TextBox>(c, QStringLiteral("TexteMusGroupeHorloge"), 18);
    TexteMusTranche = tableau<TextBox>(c, QStringLiteral("TexteMusTranche"), 9);
    TexteMusSSCat = tableau<TextBox>(c, QStringLiteral("TexteMusSSCat"), 9);
    TexteMusFCN = tableau<TextBox>(c, QStringLiteral("TexteMusFCN"), 3);
    TexteMusCouleur = tableau<TextBox>(c, QStringLiteral("TexteMusCouleur"), 5);
    TexteMusPuissance = tableau<TextBox>(c, QStringLiteral("TexteMusPuissance"), 5);
    TexteMusStyle = tableau<TextBox>(c, QStringLiteral("TexteMusStyle"), 5);
    TexteMusType = tableau<TextBox>(c, QStringLiteral("TexteMusType"), 5);
    TexteMusTempo = tableau<TextBox>(c, QStringLiteral("TexteMusTempo"), 5);
    CheckMusDivers = tableau<CheckBox>(c, QStringLiteral("CheckMusDivers"), 3);
    TexteLib = tableau<TextBox>(c, QStringLiteral("TexteLib"), 20);
    TexteChaine = tableau<TextBox>(c, QStringLiteral("TexteChaine"), 20);
    TexteFluxWebLib = tableau<TextBox>(c, QStringLiteral("TexteFluxWebLib"), 20);
    TexteFluxWebURL = tableau<TextBox>(c, QStringLiteral("TexteFluxWebURL"), 20);
    for (auto* a : {TexteMusStrategie.get(), TexteMusTypeJournee.get(), TexteMusGroupeHorloge.get(),
                    TexteMusTranche.get(), TexteMusSSCat.get(), TexteMusFCN.get(), TexteMusCouleur.get(),
                    TexteMusPuissance.get(), TexteMusStyle.get(), TexteMusType.get(), TexteMusTempo.get(),
                    TexteLib.get(), TexteChaine.get(), TexteFluxWebLib.get(), TexteFluxWebURL.get()})
        a->on(&TextBox::Change, [marque](int) { marque(); });
    CheckMusDivers->on(&vl::ui::Control::Click, [marque](int) { marque(); });

    TexteMusOptimisationCategorieLibelle =
        tableau<TextBox>(c, QStringLiteral("TexteMusOptimisationCategorieLibelle"), 5);
    TexteMusOptimisationCategorieEcart =
        tableau<TextBox>(c, QStringLiteral("TexteMusOptimisationCategorieEcart"), 5);
    TexteMusOptimisationCategorieEcartAvant =
        tableau<TextBox>(c, QStringLiteral("TexteMusOptimisationCategorieEcartAvant"), 5);
    TexteMusOptimisationCategorieEcartApres =
        tableau<TextBox>(c, QStringLiteral("TexteMusOptimisationCategorieEcartApres"), 5);
    for (auto* a :
         {TexteMusOptimisationCategorieLibelle.get(), TexteMusOptimisationCategorieEcart.get(),
          TexteMusOptimisationCategorieEcartAvant.get(), TexteMusOptimisationCategorieEcartApres.get()})
        a->on(&TextBox::Change, [marque](int) { marque(); });
    ComboMusOptCatAInsId = tableau<ComboBox>(c, QStringLiteral("ComboMusOptCatAInsId"), 5);
    ComboMusOptCatAInsLib = tableau<ComboBox>(c, QStringLiteral("ComboMusOptCatAInsLib"), 5);
    // The code list and the label list run in parallel, position for position.
    ComboMusOptCatAInsId->on(&vl::ui::Control::Click, [this](int i) {
        try {
            ComboBox& lib = (*ComboMusOptCatAInsLib)(i);
            const int p = (*ComboMusOptCatAInsId)(i).ListIndex();
            if (p < lib.ListCount())
                lib.setListIndex(p);
        } catch (const std::exception& e) {
            trapError(e, QStringLiteral("FrmSetup:ComboMusOptCatAInsId_Click"));
        }
    });
    ComboMusOptCatAInsLib->on(&vl::ui::Control::Click, [marque](int) { marque(); });

    auto grille = [this](int lignes, int colonnes) {
        auto g = std::make_unique<vl::spread::Spread>(SftTabsOptions->containerWidget());
        g->hide();
        g->setSheetCount(9);
        for (int s = 1; s <= 9; ++s) {
            g->setSheet(s);
            g->setMaxRows(lignes);
            g->setMaxCols(colonnes);
        }
        g->setSheet(1);
        return g;
    };
    fpSpreadMusPrioriteMAM = grille(12, 12);
    fpSpreadMusPrioriteBPM = grille(5, 2);
    fpSpreadMusPrioriteLiaisons = grille(5, 2);
    fpSpreadMusPrioriteJourAvant = grille(1, 7);
    for (auto& g : fpSpreadMusPrioriteAffinites)
        g = grille(5, 5);
    for (auto& g : fpSpreadMusPrioriteQuotas)
        g = grille(24, 14);
    TreeViewPrioriteParDefaut =
        std::make_unique<vl::ui::TreeView>(c, QStringLiteral("TreeViewPrioriteParDefaut"));
    ComboMethodeLib = tableau<ComboBox>(c, QStringLiteral("ComboMethodeLib"), 5);
    ComboMethodeCode = tableau<ComboBox>(c, QStringLiteral("ComboMethodeCode"), 5);
    ComboMethodeOrdre = tableau<ComboBox>(c, QStringLiteral("ComboMethodeOrdre"), 5);
    ComboMethodeOrdre->on(&vl::ui::Control::Click, [marque](int) { marque(); });
    ComboMethode = std::make_unique<ComboBox>(c, QStringLiteral("ComboMethode"), liste);
    ComboMethode->Click = [this] { ComboMethode_Click(); };
    TexteLibMethode = std::make_unique<TextBox>(c, QStringLiteral("TexteLibMethode"));
    TexteLibMethode->Change = [this] {
        const int m = ComboMethode->ListIndex();
        if (m >= 0 && m < kNbMethodes)
            PbSLibMethode[static_cast<size_t>(m)] = TexteLibMethode->Text();
    };
    TextePlageFin = tableau<TextBox>(c, QStringLiteral("TextePlageFin"), 5);

    auto signature = [] {
        if (!PbBInModeChargement)
            PbBChangeSignatures = true;
    };
    LabelPrePostSignatureSongId = tableau<vl::ui::Label>(c, QStringLiteral("LabelPrePostSignatureSongId"), 2);
    LabelPrePostSignatureSongId->on(&vl::ui::Label::Change, [signature](int) { signature(); });
    LabelPrePostSignatureTitre = tableau<vl::ui::Label>(c, QStringLiteral("LabelPrePostSignatureTitre"), 2);
    ComboEcranParSujet = tableau<ComboBox>(c, QStringLiteral("ComboEcranParSujet"), 2);
    ComboEcranParSujet->on(&vl::ui::Control::Click, [this](int i) { ComboEcranParSujet_Click(i); });
    TexteDureePrePostSignature = std::make_unique<TextBox>(c, QStringLiteral("TexteDureePrePostSignature"));
    TexteDureePrePostSignature->Change = signature;
    CheckTetePiedEcran = tableau<CheckBox>(c, QStringLiteral("CheckTetePiedEcran"), 2);
    for (auto& g : fpSpreadEcranPrePostSignature) {
        g = std::make_unique<vl::spread::Spread>(SftTabsOptions->containerWidget());
        g->hide();
    }
    CheckTetePiedEcran->on(&vl::ui::Control::Click, [signature](int) { signature(); });

    TexteVoix = tableau<TextBox>(c, QStringLiteral("TexteVoix"), 30);
    TexteVoix->on(&TextBox::Change, [marque](int) { marque(); });
    TextePubModePlanification = tableau<TextBox>(c, QStringLiteral("TextePubModePlanification"), 10);
    (*TextePubModePlanification)(0).setText(QStringLiteral("Aucune"));
    for (int i = 1; i < 10; ++i)
        (*TextePubModePlanification)(i).setText(QStringLiteral("Couleur %1").arg(i));
    TextePubModePlanification->on(&TextBox::Change, [marque](int) { marque(); });
    ComboTrancheDeb = tableau<ComboBox>(c, QStringLiteral("ComboTrancheDeb"), 18);
    ComboTrancheFin = tableau<ComboBox>(c, QStringLiteral("ComboTrancheFin"), 18);
    TextePubImpressionAdresse = tableau<TextBox>(c, QStringLiteral("TextePubImpressionAdresse"), 7);
    TextePubImpressionAdresse->on(&TextBox::Change, [marque](int) { marque(); });
    CheckPubImpression = tableau<CheckBox>(c, QStringLiteral("CheckPubImpression"), 2);
    CheckPubImpression->on(&vl::ui::Control::Click, [marque](int) { marque(); });
    ComboEcransJours = tableau<ComboBox>(c, QStringLiteral("ComboEcransJours"), 1);
    ListePubDuplicationJour = std::make_unique<vl::ui::ListBox>(c, QStringLiteral("ListePubDuplicationJour"));
    ComboPrePostPubNbEcran = tableau<ComboBox>(c, QStringLiteral("ComboPrePostPubNbEcran"), 8);
    ComboPrePostPubNbEcran->on(&vl::ui::Control::Click, [this](int i) { ComboPrePostPubNbEcran_Click(i); });
    ComboTypeJourneeStation = std::make_unique<ComboBox>(c, QStringLiteral("ComboTypeJourneeStation"), liste);
    DTPickerDateTypeJour = tableau<vl::ui::DTPicker>(c, QStringLiteral("DTPickerDateTypeJour"), 3);
    for (auto* g :
         {&fpSpreadEcransLignes, &fpSpreadEcransPosition, &fpSpreadEcransDuree, &fpSpreadEcransOrdre,
          &fpSpreadEcransNature, &fpSpreadEcransComblage, &fpSpreadEcransSaisie}) {
        *g = std::make_unique<vl::spread::Spread>(SftTabsOptions->containerWidget());
        (*g)->hide();
    }
    ComboEcransHeure = std::make_unique<ComboBox>(c, QStringLiteral("ComboEcransHeure"), liste);
    ListeEcransHeuresDuplication =
        std::make_unique<vl::ui::ListBox>(c, QStringLiteral("ListeEcransHeuresDuplication"));
}

void FrmSetup::construireMenus()
{
    using vl::ui::Menu;
    MnuMain = std::make_unique<Menu>(*this, QStringLiteral("MnuMain"), QStringLiteral("Menu"));
    MnuMainSave =
        std::make_unique<Menu>(*MnuMain, QStringLiteral("MnuMainSave"), QStringLiteral("Enregistrer"));
    MnuMainSave->Click = [this] { CommandSave_Click(); };
    MnuMainSep10 = std::make_unique<Menu>(*MnuMain, QStringLiteral("MnuMainSep10"), QStringLiteral("-"));
    MnuFileExport =
        std::make_unique<Menu>(*MnuMain, QStringLiteral("MnuFileImportExport"),
                               QString::fromUtf8("Exporter sur le serveur le paramétrage local..."));
    MnuFileExport->setIndex(0);
    MnuFileExport->Click = [this] { MnuFileImportExport_Click(0); };
    MnuFileImport = std::make_unique<Menu>(*MnuMain, QStringLiteral("MnuFileImportExport"),
                                           QString::fromUtf8("Importer en local le paramétrage exporté..."));
    MnuFileImport->setIndex(1);
    MnuFileImport->Click = [this] { MnuFileImportExport_Click(1); };
    MnuMainSep90 = std::make_unique<Menu>(*MnuMain, QStringLiteral("MnuMainSep90"), QStringLiteral("-"));
    MnuMainFermer =
        std::make_unique<Menu>(*MnuMain, QStringLiteral("MnuMainFermer"), QStringLiteral("Fermer"));
    MnuMainFermer->Click = [this] { CommandFermer_Click(); };

    MnuDiversMain = std::make_unique<Menu>(*this, QStringLiteral("MnuDiversMain"), QStringLiteral("Divers"));
    const char* divers[] = {"Dossiers", "Réseau", "Serveurs FTP"};
    for (int i = 0; i < 3; ++i) {
        MnuDivers[static_cast<size_t>(i)] =
            std::make_unique<Menu>(*MnuDiversMain, QStringLiteral("MnuDivers"), QString::fromUtf8(divers[i]));
        MnuDivers[static_cast<size_t>(i)]->setIndex(i);
        MnuDivers[static_cast<size_t>(i)]->Click = [this, i] { MnuDivers_Click(i); };
    }
    MnuLook = std::make_unique<Menu>(*this, QStringLiteral("MnuLook"), QStringLiteral("Look"));
    const char* look[] = {"Couleurs", "Divers"};
    for (int i = 0; i < 2; ++i) {
        MnuLookListe[static_cast<size_t>(i)] =
            std::make_unique<Menu>(*MnuLook, QStringLiteral("MnuLookListe"), QString::fromUtf8(look[i]));
        MnuLookListe[static_cast<size_t>(i)]->setIndex(i);
        MnuLookListe[static_cast<size_t>(i)]->Click = [this, i] { MnuLookListe_Click(i); };
    }
}

// ---- Files of the workstation and of the bases -----------------------------------------------

QString FichierSettingsPoste()
{
    return NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
}

QString FichierConfigBase(int16_t NoBase, const QString& Nom)
{
    return CheckRep(PbTBase.at(static_cast<size_t>(NoBase)).DossierConfig) + Nom;
}

QString FichierLocalBase(int16_t NoBase, const QString& Nom)
{
    return CheckRep(PbTBase.at(static_cast<size_t>(NoBase)).DossierLocalIni) + Nom;
}

void RapatrierCopieLocale(int16_t NoBase, const QString& Nom, const QString& Appelant)
{
    const QString partage = FichierConfigBase(NoBase, Nom);
    if (!File_Exist(partage, Appelant, false))
        return;
    // An unreadable shared copy leaves the local copy in use, with an incident line.
    int32_t fenetre = 0;
    if (!File_Copy(partage, FichierLocalBase(NoBase, Nom),
                   fof::Silent + fof::FilesOnly + fof::NoConfirmMkdir + fof::NoErrorUi + fof::NoRecursion,
                   fenetre))
        TraceLog(NoBase, -1, -1,
                 QStringLiteral("Settings: Shared file not copied, local copy kept: ") + partage, true);
}

void RenvoyerCopieLocale(int16_t NoBase, const QString& Nom)
{
    const QString local = FichierLocalBase(NoBase, Nom);
    if (!File_Exist(local, QStringLiteral("FrmSetup:SaveSettings"), false))
        return;
    int32_t fenetre = 0;
    File_Copy(local, FichierConfigBase(NoBase, Nom),
              fof::Silent + fof::FilesOnly + fof::NoConfirmMkdir + fof::NoErrorUi + fof::NoRecursion,
              fenetre);
}

QString LibelleStationParDefaut(int Index)
{
    return QStringLiteral("Station ") + N2S(Index + 1, 2, 0, QStringLiteral("0"));
}

QString AbreviationJour(int Jour)
{
    return Libelle(QStringLiteral("Jour"), Jour, 3).left(3).toUpper();
}

} // namespace vl::settings
