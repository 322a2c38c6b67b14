#include "mainwindow/Frm_MainBis_Evenements.h"

#include "core/forms/Crochets.h"
#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Info.h"
#include "grids/Lib_PropertyGrid_Publicite.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/pointeurs/Lib_Pointeurs.h"
#include "sound/preecoute/FrmPlayer.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QUdpSocket>
#include <utility>

namespace vl::mainwindow {

FrmMainBisState frmMainBisState;

namespace {
const vl::reset::Registration kReset("Frm_MainBis", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(frmMainBisState); });

const QString kForm = QStringLiteral("Frm_MainBis");

QString identite(const char* procedure)
{
    return kForm + QLatin1Char(':') + QLatin1String(procedure);
}

// A handler that the shutdown stops: the first tick after the flag switches its timer off.
bool arretSiQuitter(vl::ui::Timer& timer)
{
    if (!PbBQuitter)
        return false;
    timer.setEnabled(false);
    return true;
}

} // namespace

Frm_MainBis* fabriquerFrm_MainBis()
{
    return new Frm_MainBis_Evenements();
}

namespace {
// Every program that holds the background form's handlers makes that form with them.
const bool kFabriqueInstallee = (Frm_MainBis::setFabrique(&fabriquerFrm_MainBis), true);
} // namespace

Frm_MainBis_Evenements& Frm_MainBis_Evenements::instance()
{
    (void)kFabriqueInstallee;
    return static_cast<Frm_MainBis_Evenements&>(Frm_MainBis::instance());
}

Frm_MainBis_Evenements::Frm_MainBis_Evenements()
{
    TimerMain.Tick = [this] { TimerMain_Timer(); };
    TimerPtx.Tick = [this] { TimerPtx_Timer(); };
    TimerConvert.Tick = [this] { TimerConvert_Timer(); };
    for (int i = 0; i < 8; ++i) {
        TimerCart(i).Tick = [this, i] { TimerCart_Timer(i); };
        LabelCartSongId(i).Change = [this, i] { LabelCartSongId_Change(i); };
    }
    Timer30s.Tick = [this] { Timer30s_Timer(); };
    TimerActivite.Tick = [this] { TimerActivite_Timer(); };
    TimerUDP.Tick = [this] { TimerUDP_Timer(); };
    TimerFlash.Tick = [this] { TimerFlash_Timer(); };
    TimerFocus.Tick = [this] { TimerFocus_Timer(); };
    TimerFormat.Tick = [this] { TimerFormat_Timer(); };
    LabelCodeMorceau.Change = [this] { LabelCodeMorceau_Change(); };
    LabelCodeMorceauPreEcoute.Change = [this] { LabelCodeMorceauPreEcoute_Change(); };
    LabelCodeMorceauES.Change = [this] { LabelCodeMorceauES_Change(); };
    positionCurseur = [] { return QCursor::pos(); };
    etatTouches = [] {
        const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
        return static_cast<int16_t>((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                                    (m & Qt::AltModifier ? 4 : 0));
    };
    envoiDatagramme = [this](int16_t index, const QString& adresse, int32_t port, const QString& message) {
        if (vl::core::PbLVersionWindows == 10)
            SendDataUDPSocketWrench(index, adresse, port, message);
        else
            SendDataUDPSocket(index, adresse, port, message);
    };
}


Frm_MainBis_Evenements::~Frm_MainBis_Evenements() = default;

void Frm_MainBis_Evenements::reinitialiser()
{
    PremierPassage = false;
    MainTop = 0;
    MainLeft = 0;
    DemandeDetailDifferee = {};
    DemandeTotauxSpot = {};
    FocusEnCours = false;
    FlashEtat = false;
    ActiviteEnCours = false;
    DernierCurseurX = 0;
    DernierCurseurY = 0;
    JourPurgeSonsTemporaires.clear();
    JourMAJDureesPiles.clear();
    premierTick30s_ = true;
    RequeteWebLancee = false;
    ReponseWebRecue = false;
    ReponseWebOK = false;
    ErreurWeb.clear();
    verificationEnCours_ = false;
    envoiEnCours_ = false;
    ListeUDP.Clear();
    ListeDeleteFiles.Clear();
    ListeLogPointeurs.Clear();
    ListeLogPointeurs.setTag(QString());
    Timer30s.setInterval(1000);
    TimerUDP.setInterval(5000);
    PbSJourPurgeEnregistrements.clear();
    PbINbEssaisFormatsEntree = 0;
    PbSCategoriesTimingVersion.clear();
    PbBRelancerPreEcoute = false;
    DernierTpsPasse = 0;
    DernierTpsRestant = 0;
    NbTicksFiges = 0;
    CartEnCours = false;
    EditeurSimpleEnCours = false;
    TaskDialogIcone = 0;
    TaskDialogActif = true;
    boutonsLecturePresses = nullptr;
    LabelPipeStatus.setCaption(QStringLiteral("1"));
    LabelStreamStatus.setCaption(QStringLiteral("1"));
}

// ---- Form events -------------------------------------------------------------------------------

void Frm_MainBis_Evenements::Form_Load()
{
    // Nothing to prepare: every control exists from construction, so whichever module
    // touches the form first finds it complete.
}

void Frm_MainBis_Evenements::Form_Unload(bool& Cancel)
{
    (void)Cancel;
    if (vl::core::PbLVersionWindows == 10) {
        for (QUdpSocket* s : socketWrenchUDP_) {
            try {
                if (!s || s->state() != QAbstractSocket::ConnectedState)
                    continue;
                s->disconnectFromHost();
                if (s->state() == QAbstractSocket::UnconnectedState || s->waitForDisconnected(1000))
                    vl::core::TraceLog(-1, -1, -1, QStringLiteral("UDP: SocketWrenchUDP.Disconnect: True"));
                else
                    vl::core::TraceLog(-1, -1, -1,
                                       QStringLiteral("Err: UDP: SocketWrenchUDP.Disconnect: ") +
                                           QString::number(static_cast<int>(s->error())) +
                                           QStringLiteral(": ") + s->errorString());
            } catch (const std::exception& e) {
                vl::core::trapError(e, identite("Form_Unload"));
            }
        }
    }
    for (vl::ui::Timer* t : {&TimerMain, &TimerPtx, &TimerConvert, &Timer30s, &TimerActivite, &TimerUDP,
                             &TimerFlash, &TimerFocus, &TimerFormat})
        t->setEnabled(false);
    for (auto& t : timerCart_)
        t->setEnabled(false);
}

void Frm_MainBis_Evenements::Form_KeyDown(int& KeyCode, int Shift)
{
    try {
        Frm_Main_Evenements::instance().GestionClavier(static_cast<int16_t>(KeyCode), static_cast<int16_t>(Shift),
                                            identite("Form_KeyDown"));
    } catch (const std::exception& e) {
        vl::core::trapError(e, identite("Form_KeyDown"));
    }
}

// ---- Incidents, flash and focus ----------------------------------------------------------------

int16_t Frm_MainBis_Evenements::CheckIncidents(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= checkIncidents_.size())
        return 0;
    return checkIncidents_[static_cast<size_t>(index)];
}

namespace {
// The trace ticks the incident box of the base that had an incident.
const bool kIncidentsRelies = [] {
    vl::forms::crochets().IncidentAjoute = [](int NoBase) { Frm_MainBis_Evenements::instance().CocherCheckIncidents(NoBase); };
    return true;
}();

// The promotion sheet hands its sound to pre-listening: the code label stops a running
// pre-listening and marks it to go on, which then starts the new sound from its beginning.
const bool kPreEcoutePromotion = [] {
    vl::grids::servicesPublicite().PreparerPreEcoute = [](const QString& Code, const QString& Titre,
                                                          const QString& Fichier, int32_t DureeMs) {
        using namespace vl::sound;
        Frm_MainBis_Evenements& bis = Frm_MainBis_Evenements::instance();
        bis.LabelCodeMorceauPreEcoute.setCaption(Code);
        if (PbBFrmPlayerOuvert && FrmPlayer::instance().LabelTitrePreEcoute.exists(PbINoPlayer))
            FrmPlayer::instance().LabelTitrePreEcoute(PbINoPlayer).setCaption(Titre);
        bis.LabelFichierSonPreEcoute.setCaption(Fichier);
        PbLDureePreEcoute = DureeMs;
        if (!PbBRelancerPreEcoute)
            return;
        PbLPositionPreEcoute = 0;
        PbLFadeInPreEcoute = 0;
        PreEcouteSon(0, Fichier);
        PbBRelancerPreEcoute = false;
    };
    return true;
}();
} // namespace

void Frm_MainBis_Evenements::CocherCheckIncidents(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= checkIncidents_.size())
        index = 0;
    int16_t& v = checkIncidents_[static_cast<size_t>(index)];
    // A box already ticked raises no click: the ticks between two handlings count as one.
    if (v == 1)
        return;
    v = 1;
    CheckIncidents_Click(index);
}

void Frm_MainBis_Evenements::CheckIncidents_Click(int index)
{
    const QString id = identite("CheckIncidents_Click");
    if (PbBQuitter)
        return;
    int16_t& v = checkIncidents_[static_cast<size_t>(index)];
    if (v != 1)
        return;
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    if (vl::core::PbBFrmMainCharge) {
        try {
            main.AlarmeIncident();
        } catch (const std::exception& e) {
            vl::core::trapError(e, id);
        }
    } else {
        try {
            main.setCaption(QStringLiteral("Err: ") + Frm_Main_Evenements::CaptionSansErreur());
        } catch (const std::exception& e) {
            vl::core::trapError(e, id);
        }
        TimerFlash.setEnabled(!PbBQuitter);
        CheckIncidentsFeuilleNonChargee = 1;
    }
    v = 0;
}

void Frm_MainBis_Evenements::TimerFocus_Timer()
{
    if (PbBQuitter) {
        TimerFocus.setEnabled(false);
        FocusEnCours = false;
        return;
    }
    if (FocusEnCours)
        return;
    FocusEnCours = true;
    try {
        TimerFocus.setEnabled(false);
        vl::sound::SetFocusFrm_Main();
    } catch (const std::exception& e) {
        vl::core::trapError(e, identite("TimerFocus_Timer"));
    }
    FocusEnCours = false;
}

void Frm_MainBis_Evenements::TimerFlash_Timer()
{
    if (arretSiQuitter(TimerFlash))
        return;
    try {
        FlashEtat = !FlashEtat;
        // The hidden form's own caption is what the system flashes; the main window's
        // caption carries the "Err: " mark. Asking for the user's attention is the
        // nearest the desktop offers to an inverted caption.
        if (FlashEtat && isVisible())
            QApplication::alert(this, 0);
    } catch (const std::exception& e) {
        vl::core::trapError(e, identite("TimerFlash_Timer"));
    }
}

// ---- Sound labels ----------------------------------------------------------------------------

void Frm_MainBis_Evenements::LabelCodeMorceau_Change()
{
    using vl::sound::DernierSonEditeur;
    using vl::sound::SonEnEdition;
    const QString id = identite("LabelCodeMorceau_Change");
    try {
        if (ListeLogPointeurs.ListCount() > 0 && !ListeLogPointeurs.Tag().trimmed().isEmpty()) {
            vl::sound::FlushLogEditeur();
            if (!DernierSonEditeur.Code.trimmed().isEmpty())
                UDPAddSonEtMAJTimingSurVersion(DernierSonEditeur.Code, DernierSonEditeur.Categorie, id);
        }
    } catch (const std::exception& e) {
        vl::core::trapError(e, id);
    }
    ListeLogPointeurs.setTag(SonEnEdition.FichierLog);
    DernierSonEditeur.Code = SonEnEdition.Code;
    DernierSonEditeur.Categorie = SonEnEdition.Categorie;
    DernierSonEditeur.FichierSon = SonEnEdition.FichierSon;
}

void Frm_MainBis_Evenements::LabelCodeMorceauPreEcoute_Change()
{
    using namespace vl::sound;
    const QString id = identite("LabelCodeMorceauPreEcoute_Change");
    try {
        if (PbINoPlayer < 0 || PbINoPlayer >= static_cast<int16_t>(PlayerEtat.size()))
            vl::raiseVbError(9);
        if (PlayerEtat[static_cast<size_t>(PbINoPlayer)] == kPlayerLecture) {
            PbBRelancerPreEcoute = true;
            PreEcouteSon(2, LabelFichierSonPreEcoute.Caption());
        } else {
            PbBRelancerPreEcoute = false;
        }
    } catch (const std::exception& e) {
        vl::core::trapError(e, id);
    }
}

// ---- Shared question dialog ----------------------------------------------------------------

void Frm_MainBis_Evenements::TaskDialog_ButtonClicked(int32_t Id, bool& Close)
{
    PbLTaskDialogBouton = Id;
    Close = true;
}

void Frm_MainBis_Evenements::TaskDialog_RadioButtonClicked(int32_t Id)
{
    PbLTaskDialogRadioExport = Id;
    PbLTaskDialogRadio = Id;
}

} // namespace vl::mainwindow
