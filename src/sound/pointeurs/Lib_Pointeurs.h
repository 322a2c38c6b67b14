#pragma once
#include <QString>
#include <cstdint>

#include "platform/ui/DataList.h"

// What the background services need of the cue-point editor: the song it holds, the
// switches its cut, copy and paste raise, its log of edits and the way back to the main
// window's focus. The editor itself fills these.
namespace vl::sound {

struct StructureSonEnEdition {
    QString Code;       // 8-character song code, empty when the editor holds no sound
    QString Categorie;  // 5-character category code
    QString Version;    // the version text shown in the editor's title
    int32_t Duree = 0;  // ms
    QString FichierSon; // logical path of the sound file
    QString FichierLog; // logical path of the editor's log of edits for this song
};

// The song the editor announced last, kept while the next one loads.
struct StructureDernierSonEditeur {
    QString Code;
    QString Categorie;
    QString FichierSon;
};

// The values of a new run, as start-up finds them.
struct LibPointeursState {
    StructureSonEnEdition SonEnEdition;
    StructureDernierSonEditeur DernierSonEditeur;
    // A cut, copy or paste of the editor runs; its resulting sound file is being copied.
    bool PbBInModeMnuCopyCutPaste = false;
    bool PbBInModeCopyFichierSon = false;
    // The editor's clipboard sound file.
    QString PbSFichierChuteCut;
    vl::ui::DataList ListeLogPointeurs{QStringLiteral("ListeLogPointeurs")};
};
extern LibPointeursState libPointeursState;

inline StructureSonEnEdition& SonEnEdition = libPointeursState.SonEnEdition;
inline StructureDernierSonEditeur& DernierSonEditeur = libPointeursState.DernierSonEditeur;
inline bool& PbBInModeMnuCopyCutPaste = libPointeursState.PbBInModeMnuCopyCutPaste;
inline bool& PbBInModeCopyFichierSon = libPointeursState.PbBInModeCopyFichierSon;

// The editor's log of edits waiting to be written, with the file it goes to as its Tag;
// the background form shows it as its hidden list "ListeLogPointeurs".
vl::ui::DataList& ListeLogPointeurs();
// Appends the waiting lines of the editor's log (ListeLogPointeurs of the background
// form) to the file its Tag names, Windows-1252 with CRLF, and empties the list.
// Nothing is written while the Tag is blank.
void FlushLogEditeur();

// Puts the keyboard focus back on the main window's station box, unless the main
// window is hidden or maximised; a failure is ignored.
void SetFocusFrm_Main();

// Shows the PCX card's VU levels, left and right in dB, in the sound panel's two PCX level
// bars: 10^(level / 20) x 32767, the bars' full scale. A level above 0 dB fills its bar.
void AfficheNiveauPCXTools(float Gauche, float Droite);

// The editor's clipboard sound file, which its cut, copy and paste use: set at start-up,
// deleted at the shutdown when it holds a sound.
inline QString& PbSFichierChuteCut = libPointeursState.PbSFichierChuteCut;

// Sets the sound panel up at start-up: the editor's output and its temporary files. The
// players, levels, cue-point grid and mix settings come with the cue-point storage.
void InitGeneralPointeurs();
// Deletes the undo copies of a sound file (of the editor's current sound when the name
// is empty). The editor's undo is not built yet: there are no copies and nothing is
// deleted.
void RAZUndoFichierSonVL(const QString& FichierSon);

// The play length of a sound from its cue points, all in ms: it ends at the start of the
// next item when that lies inside the sound, else at the fade-out when that does, else at
// the sound's end; the fade-in position and the fade-in duration, when positive, come off
// its start. Never below 0.
int32_t DeterminePlayDurationCheckPtx(int32_t SoundDuration, int32_t StartNextPosition,
                                      int32_t FadeOutPosition, int32_t FadeInPosition,
                                      int32_t FadeInDuration);

// Every value above back to its state at start-up.
void resetLibPointeurs();

} // namespace vl::sound
