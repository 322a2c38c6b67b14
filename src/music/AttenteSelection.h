#pragma once
#include <QString>

#include <cstdint>

namespace vl::ui {
class Form;
class ListBox;
class DataList;
} // namespace vl::ui

// The wait of a caller on a picker shown modeless: the caller yields to the message loop until
// the picker clears its waiting flag or the program quits.
namespace vl::music {

// The flags of the two modeless pickers: loaded from their load to their unload; a caller
// waits while the waiting flag is set.
struct SelectionsState {
    bool PbBFrmSelectArtistesCharge = false;
    bool PbBFrmSelectArtistesAttente = false;
    bool PbBFrmSelectMorceauxCharge = false;
    bool PbBFrmSelectMorceauxAttente = false;
};
extern SelectionsState selectionsState;

inline bool& PbBFrmSelectArtistesCharge = selectionsState.PbBFrmSelectArtistesCharge;
inline bool& PbBFrmSelectArtistesAttente = selectionsState.PbBFrmSelectArtistesAttente;
inline bool& PbBFrmSelectMorceauxCharge = selectionsState.PbBFrmSelectMorceauxCharge;
inline bool& PbBFrmSelectMorceauxAttente = selectionsState.PbBFrmSelectMorceauxAttente;

// Runs a nested event loop until `Attente` is false or the application is about to quit;
// returns at once when it is already false. Never spins: the loop sleeps until an event comes.
void AttendreFinSelection(const bool& Attente);
// Told by a picker each time it clears its waiting flag: the waits in progress look again.
void SignalerFinSelection();

// The codes a caller holds, as the multiple pickers look them up: CodesConcatenes padded with
// blanks or cut to NbMaxCode codes of Largeur characters, each followed by ",", the blank ones
// left out.
QString CodesVoulus(const QString& CodesConcatenes, int32_t NbMaxCode, int Largeur);
// Ticks again the rows of a kept list: every tick off, then each row whose code (Codes, row
// for row) is among the wanted codes ticked, its code taken out of them, until none is left.
void CocherCodesVoulus(vl::ui::ListBox& Liste, const vl::ui::DataList& Codes, QString Voulus);

// Sets the waiting flag, shows the picker modeless above its owner and waits as above.
void MontrerEtAttendre(vl::ui::Form& Picker, bool& Attente, vl::ui::Form* Proprietaire);

} // namespace vl::music
