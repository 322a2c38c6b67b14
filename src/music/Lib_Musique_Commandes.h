#pragma once
#include <QString>
#include <cstdint>

// The record commands of the music tab.
namespace vl::music {

// Deletes the records of the ticked lines of a music tab's list, one by one, yielding
// between two lines and stopping before the next one once the user asked to stop. The
// record deletions are not built yet: nothing is deleted.
void Supprimer(int16_t NoBase, int16_t NoStation, int16_t NoTableur, const QString& Appelant);

// Saves the current record of a tab as the "Sauvegarder" command does (for a song, with its
// secondary records, its sound-data record among them) on the workstation's station, a new
// song on every station; Sortie tells the caller whether it was saved. Only the songs are
// saved yet: for the other kinds nothing is written and Sortie is false.
void CommandButton_01_Sauvegarder(int16_t NoBase, int16_t NoStation, int16_t NoTableur, bool& Sortie);

} // namespace vl::music
