#pragma once
#include "core/forms/Frm_MainBis.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Detail.h"
#include "music/Lib_Musique_Selection.h"
#include "platform/ui/Controls.h"
#include "core/Lib_Public_Trace.h"
#include "sound/pointeurs/Lib_Pointeurs.h"
#include "platform/ui/DataList.h"
#include "platform/ui/Form.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Timer.h"

#include <QPoint>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QUdpSocket;

namespace vl::mainwindow {

// The hidden background form that lives for the whole run: it carries the program's
// periodic timers, the shared work lists, the labels and boxes other modules use as
// signals, the UDP sockets of the change notices and the latest-version check. It is
// loaded once at start-up and never shown.
class Frm_MainBis_Evenements final : public Frm_MainBis {
public:
    static Frm_MainBis_Evenements& instance();
    ~Frm_MainBis_Evenements() override;

    vl::ui::DataList& ListeLogPointeurs = vl::sound::ListeLogPointeurs();

    // ---- Trace lines waiting for the day's file -------------------------------------------
    QStringList& ListeLogTemp = vl::core::ListeLogTemp();

    // ---- Incident boxes ---------------------------------------------------------------------
    // Ticks the base's incident box: its click marks the main window and unticks it again.
    void CocherCheckIncidents(int index);
    int16_t CheckIncidents(int index) const;
    // Ticked instead while the main window is not loaded yet; replayed at the end of its load.
    int16_t CheckIncidentsFeuilleNonChargee = 0;


    // ---- Public methods -------------------------------------------------------------------
    // Stamps the song's version with its last sound change when its category asks for it,
    // then queues its change notice, due 20 seconds from now.
    void UDPAddSonEtMAJTimingSurVersion(QString SongId, QString CategorieId, QString SubAppelant);
    // One UDP datagram to one peer through socket `Index` (0 to 11), kept connected to
    // its peer between calls; never to 127.0.0.1; waits 200 ms after a write.
    void SendDataUDPSocketWrench(int16_t Index, QString AdresseIP, int32_t NoPort, QString Message);
    // One UDP datagram to one peer through the unconnected socket `Index`.
    void SendDataUDPSocket(int16_t Index, QString AdresseIP, int32_t NoPort, QString Message);
    // Asks the maker's web service for the latest version and tells the user.
    void Web_VerificationDerniereVersion();

    // ---- Handlers (run by their timers and controls; public so that tests drive them) ----
    void TimerMain_Timer();
    void TimerUDP_Timer();
    void TimerFocus_Timer();
    void TimerFlash_Timer();
    void Timer30s_Timer();
    void TimerActivite_Timer();
    void TimerFormat_Timer();
    void LabelCodeMorceau_Change();
    void LabelCodeMorceauPreEcoute_Change();
    void LabelCodeMorceauES_Change();
    void TimerPtx_Timer();
    void TimerConvert_Timer();
    void TimerCart_Timer(int Index);
    void LabelCartSongId_Change(int Index);
    void PopupControlConvert_ItemClick(int Index, int32_t IdItem);
    // Raised while a question with timer events waits: icons 1 and 2 alternate every 700 ms.
    void TaskDialog_Timer(int32_t Millisecondes, bool& Reinitialiser);
    void TaskDialog_ButtonClicked(int32_t Id, bool& Close);
    void TaskDialog_RadioButtonClicked(int32_t Id);

    // The modifier keys held now, as a shift mask (1 Shift, 2 Ctrl, 4 Alt); tests give their own.
    std::function<int16_t()> etatTouches;
    // The deferred work that the main timer serves, installed by the modules that own it:
    // the fill of the music browser's detail pane, the spot totals of one running-order
    // message and station, and how many message grids the global running order shows.
    std::function<void(int16_t NoBase, int16_t NoStation, int16_t Onglet, const QString& Nature,
                       const QString& Code)>
        SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD =
            &vl::music::SelectLigneMusMasterDetail_ACSHEGSVFCNALDFACILD;
    std::function<void(int16_t NoMessage, int16_t NoStation)> MAJNbSpot;
    std::function<int()> NbGrillesPassagesGlobale;

    // Whether one of the transport's play buttons (1, 2, 3, 7, 8) is down; the main
    // window's buttons unless a test gives its own.
    std::function<bool()> boutonsLecturePresses;
    // The main icon of the shared question dialog, and whether the dialog is enabled.
    int32_t TaskDialogIcone = 0;
    bool TaskDialogActif = true;

    // The screen position of the mouse cursor; tests give their own.
    std::function<QPoint()> positionCurseur;
    // The refresh of the rotation stacks' durations, run once a day while the user is
    // away; installed by the library data tools.
    std::function<void()> MAJDureesPiles;
    // How a port step of a change notice reaches the sender, so that the retries of a
    // failing step can be exercised; the senders themselves by default.
    std::function<void(int16_t Index, const QString& Adresse, int32_t Port, const QString& Message)>
        envoiDatagramme;

    // The form's private state back to its values at load (tests; a new run).
    void reinitialiser();

    // The server address of the latest-version check (a setting of the site).
    QString AdresseServiceWeb = QStringLiteral("https://www.velmora-radio.fr/KWS/DROITS/radio.php");
    // The product identifier sent with it.
    QString IdentifiantProduit = QStringLiteral("vl-library-57-9d1e-a2c6-1f0b4c7d93ea");
    // Milliseconds the check waits for an answer.
    uint64_t DelaiServiceWeb = 60000;

protected:
    void Form_Load() override;
    void Form_Unload(bool& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    friend Frm_MainBis* fabriquerFrm_MainBis();
    Frm_MainBis_Evenements();
    void CheckIncidents_Click(int index);
    void purgeEnregistrements();
    void suiviPreEcoute();
    bool boutonLecturePresse() const;
    void suiviPositionEditeur(int32_t nature, float niveau);
    // The recording input's follow-up; true when the tick ends there.
    bool suiviEnregistrement();
    int32_t DernierTpsPasse = 0;
    int32_t DernierTpsRestant = 0;
    int32_t NbTicksFiges = 0;
    bool CartEnCours = false;
    bool EditeurSimpleEnCours = false;
    bool envoiEnCours_ = false;

    std::array<int16_t, 5> checkIncidents_{};

    // The sockets of the change notices, made on first use.
    std::array<QUdpSocket*, 12> socketWrenchUDP_{};
    std::array<QUdpSocket*, 12> socketUDP_{};
    std::array<QString, 12> SocketWrenchAdresse;
    std::array<int32_t, 12> SocketWrenchPort{};

    // Private state of the timers.
    bool PremierPassage = false;
    int32_t MainTop = 0;
    int32_t MainLeft = 0;
    bool FocusEnCours = false;
    bool FlashEtat = false;
    bool ActiviteEnCours = false;
    int DernierCurseurX = 0;
    int DernierCurseurY = 0;
    QString JourPurgeSonsTemporaires;
    QString JourMAJDureesPiles;
    bool premierTick30s_ = true;

    // Latest-version request state.
    bool RequeteWebLancee = false;
    bool ReponseWebRecue = false;
    bool ReponseWebOK = false;
    QString ErreurWeb;
    bool verificationEnCours_ = false;
};

// A fill of the music browser's detail pane, posted by a selection to be done on a tick.
using vl::music::StructureDemandeDetail;
// A refresh of the spot totals, served once its time has come: a burst of changes is
// served once, after the last.
struct StructureDemandeTotaux {
    bool AFaire = false;
    uint64_t Expiration = 0;
    // [message 1..100][station 1..10]
    std::array<std::array<bool, 11>, 101> ARafraichir{};
};

// The values of a new run, as start-up finds them.
struct FrmMainBisState {
    // The day on which the recording purge last ran in this process, "YYYYMMDD".
    QString PbSJourPurgeEnregistrements;
    // Number of tries of the recording formats since the last success or input choice.
    int16_t PbINbEssaisFormatsEntree = 0;
    // Ids of the shared question dialog's last answer.
    int32_t PbLTaskDialogBouton = 0;
    int32_t PbLTaskDialogRadioExport = 0;
    int32_t PbLTaskDialogRadio = 0;
    StructureDemandeTotaux DemandeTotauxSpot;
    // The artist check batch is running: the detail pane waits.
    bool PbBCheckArtistesEnCours = false;
};
extern FrmMainBisState frmMainBisState;

inline QString& PbSJourPurgeEnregistrements = frmMainBisState.PbSJourPurgeEnregistrements;
inline int16_t& PbINbEssaisFormatsEntree = frmMainBisState.PbINbEssaisFormatsEntree;
inline int32_t& PbLTaskDialogBouton = frmMainBisState.PbLTaskDialogBouton;
inline int32_t& PbLTaskDialogRadioExport = frmMainBisState.PbLTaskDialogRadioExport;
inline int32_t& PbLTaskDialogRadio = frmMainBisState.PbLTaskDialogRadio;
using vl::music::PbSCategoriesTimingVersion;
using vl::music::DemandeDetailDifferee;
inline StructureDemandeTotaux& DemandeTotauxSpot = frmMainBisState.DemandeTotauxSpot;
inline bool& PbBCheckArtistesEnCours = frmMainBisState.PbBCheckArtistesEnCours;
// The pre-listening was playing when the song to pre-listen changed.
inline bool& PbBRelancerPreEcoute = vl::music::PbBPreEcouteARelancer;

// The reply reader of the latest-version check: the version "YYYY.MMDD" found in the
// web service's reply document, or an error with its description.
struct ReponseDerniereVersion {
    bool erreur = false;
    QString version;
    QString description;
};
ReponseDerniereVersion LectureReponseDerniereVersion(const QByteArray& Reponse, const QString& IdProduit);

// The version stamp of a song's last sound change, "dd/MM/yyyy hh:mm:ss", from the
// record's "YYYYMMDD" and "hhmmss" fields with the calendar's normalisation.
QString TimbreVersion(const QString& DateModifSon, const QString& HeureModifSon);

} // namespace vl::mainwindow
