#pragma once
#include <QString>

// The song equivalences between the stations of a base, loaded once at start-up.
namespace vl::music {

// The values of a new run, as start-up finds them.
struct LibEquivalenceState {
    // Every song code that takes part in an equivalence, each followed by ",".
    QString PbSMorceauxEquivalents;
};
extern LibEquivalenceState libEquivalenceState;
inline QString& PbSMorceauxEquivalents = libEquivalenceState.PbSMorceauxEquivalents;

// Loads the equivalences of the current base (file 46) into the hidden lists of the
// background form: ListeEquivalence(0) and ListeEquivalenceLib(0) the equivalence codes, list
// s (1 to the stations of the search bar's list) the equivalent song of station s and its
// display title at the same index, empty where the station has none; only equivalences of a
// song of station 1 with at least one other are loaded.
void InitEquivalences();

// Whether a song takes part in a loaded equivalence (its code compared ignoring case).
bool AUneEquivalence(const QString& SongId);
// The index, in equivalence list Liste (1 to 10), of the first entry equal to the code
// ignoring case; -1 when none.
int IndexEquivalence(int Liste, const QString& SongId);

} // namespace vl::music
