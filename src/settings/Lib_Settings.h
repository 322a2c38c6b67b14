#pragma once
#include <QString>
#include <cstdint>

// Typed reads of the general settings. The settings window's controls are the store: these
// read them, so a value the user has just changed (saved or not) is the one returned.
namespace vl::settings {

// The behaviour options, by their box in the settings window.
enum class Comportement : int {
    DbleClick = 0,
    SautDePage = 1,
    MorceauHistorique = 2,
    VoirCategoriesActives = 3,
    QuestionMemorisationSteps = 4,
    AvertirSiCampagneNonActiveSurStation = 5,
    NePasMAJLibelleArticlePodcast = 6,
    AfficherEquivalences = 7,
    AccesVPN = 8,
    LastStation = 9,
    CartTpsRestant = 10,
};
bool OptionComportement(Comportement Option);

// The workstation's label of station index 0 to 9, and whether its "Actif" box is on.
QString LibelleStationPoste(int Index);
bool StationActivePoste(int Index);
// Whether the station index 0 to 9 is selected in the GIE list.
bool StationGIE(int Index);

// Campaign entry: days of history, column widths of the global and simplified entry, new
// campaigns on the current station only, and the entry modes 1 to 7 offered.
int32_t NbJoursHistorique();
int32_t LargeurColonneSaisieGlobale();
int32_t LargeurColonneSaisieSimplifiee();
bool CampagneStationEnCoursSeulement();
bool ModeDeSaisieOffert(int Mode);

// Cue-point editor: the local sound folder and the listening times (seconds, 1 to 600)
// before and after a point.
QString DossierLocalPointeurs();
int32_t DureeEcouteAvant();
int32_t DureeEcouteApres();

// The clock group of the clock record in the buffer, for a nature "G" (0 otherwise): two
// digits when the format is "G" and they name a group of the settings, else one digit.
int16_t DetermineNoGroupe(const QString& Nature, const QString& Format);
// The day part of the settings window that holds an hour (0 to 23): the first part whose
// start is not after the hour and whose end is not before it; 0 when none holds it, and
// while the program is quitting.
int16_t DetermineNoTranche(int16_t Heure);

} // namespace vl::settings
