#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Globals.h"
#include "core/forms/Frm_Main.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Public_Interface.h"
#include "grids/StructuresData.h"
#include "sound/conversion/Lib_Convert.h"
#include "sound/transport/Lib_Transport.h"

// The main window shell's shared values: start-up, shutdown and the user's choices that
// the main window keeps for the whole run, with the small routines they need.
namespace vl::mainwindow {

// The program is quitting: timers, the trace and the error reporter stand still. Set
// early in the main window's unload and never cleared.
inline bool& PbBQuitter = vl::core::PbBFermetureEnCours;
// The closing procedure has started: set just before the main window unloads, cleared
// by Quitter on every path that does not close.
inline bool& PbBFermetureLancee = vl::core::PbBQuitterConfirme;

// The copy options of the songs and artists: the sheet records hold them (grids layer).
using vl::grids::DuplicationArtiste;
using vl::grids::DuplicationMorceau;
// Expanded state of each category of the song property sheet, item ids 1001 to 1900.
inline constexpr int kNbExpandedMorceau = 900;

// The values of a new run, as start-up finds them.
struct LibMainState {
    // An outside component the program needs is missing: start-up stops.
    bool PbBComposantsManquants = false;
    // The command line as received.
    QString PbSLigneCommande;
    // The queued change notices are sent without waiting for their due time.
    bool PbBEnvoiUDPImmediat = false;
    // The program's time format.
    QString PbSFormatHeure;
    // The play-from position the sound panel keeps from the mouse over the main waveform;
    // 0 until the mouse has moved there, never reset during a run.
    int32_t PbLPositionPlayFrom = 0;
    std::array<bool, kNbExpandedMorceau> PbBExpandedMorceau{};
};
extern LibMainState libMainState;

// Start-up runs with the wait window up.
using vl::core::PbBInitEnCours;
inline bool& PbBComposantsManquants = libMainState.PbBComposantsManquants;
inline QString& PbSLigneCommande = libMainState.PbSLigneCommande;
// The instance number the command line gives (0 without one).
inline int16_t& PbINoInstance = vl::core::PbIInstance;
inline bool& PbBEnvoiUDPImmediat = libMainState.PbBEnvoiUDPImmediat;
// This workstation reaches the database through a VPN (read here, set by the settings).
inline bool& PbBPosteVPN = vl::core::PbBPosteVPN;
// A sound conversion is running (read here, set by the conversion driver).
inline bool& PbBConversionEnCours = vl::sound::PbBConvertEnCours;
inline QString& PbSFormatHeure = libMainState.PbSFormatHeure;
// The title-bar allowance under the name the main window's handlers give it.
inline int32_t& PbLHauteurTitre = vl::core::PbIHauteurCadre;
// Property-sheet width choice 0, 1 or 2 ("100%", "150%", "200%").
using vl::core::PbICoeffLargeur;
// Number of bases of the site, set when the settings window loads.
using vl::core::PbINbBase;
// The keyboard's transport: when the play button last showed pressed (before the action)
// and when the last transport action from the keyboard ended; the background form's
// playback polling holds off for 250 ms after each.
inline uint64_t& PbCyTpsBoutonPlayEnfonce = vl::sound::PbCyDebutCommandeClavier;
inline uint64_t& PbCyTpsActionMagneto = vl::sound::PbCyFinCommandeClavier;
// The cue-point editor's sound plays.
inline bool& PbBSonEnLecture = vl::sound::PbBLectureEditeur;
inline int32_t& PbLPositionPlayFrom = libMainState.PbLPositionPlayFrom;
// Modifier keys of the last key event that recorded them.
inline bool& PbBShift = vl::core::PbBShift;
inline bool& PbBCtrl = vl::core::PbBCtrl;
inline bool& PbBAlt = vl::core::PbBAlt;
using vl::grids::PbTDuplicationArtiste;
using vl::grids::PbTDuplicationMorceau;
inline auto& PbBExpandedMorceau = libMainState.PbBExpandedMorceau;

// The program folder: a logical folder under the run root, so that everything the
// program writes stays there.
inline const QString kDossierProgramme = QStringLiteral("C:\\Velmora\\");

// Reads the command line's switches: "/Instance=" or "/I=" (instance 1 to 10),
// "/Wait=" (milliseconds waited here, events flowing) and "/IP=" (only logged).
void AnalyseChaineCommand(const QString& Ligne);
// The label of station index 0 to 9 of the current base.
QString LibStation(int16_t Index);
// The expanded states as one text, "1" or "0" per category, stored in chunks of 254.
QString TexteExpandedMorceau();
// Reads back the stored chunks (each made exactly 254 characters long).
void LireExpandedMorceau(const std::vector<QString>& Morceaux);
// A category or item of a music sheet opened or closed by the user: on the song sheet
// (Index 0) the stored state of ids 1001 to 1900 follows it.
void PropertyGridMus_ItemExpandChanged(int Index, int Id, bool Expanded);

// What the program needs installed besides itself, checked before anything starts.
struct Prerequis {
    QString nom;
    std::function<bool()> present;
    QString message;
};
std::vector<Prerequis>& prerequis();
// The maker's release server (a setting of the site, "Site"/"Serveur_Releases"), the
// components' installer and the revision history on it.
QString ServeurReleases();
QString AdresseInstallateurComposants();
QString AdresseHistoriqueRevisions();

} // namespace vl::mainwindow
