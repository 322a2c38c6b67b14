#pragma once
#include <QString>
#include <cstdint>
#include <functional>

// One running copy of each program per user and run root: the most recent start wins.
namespace vl::core {

// The program's named mutex, taken by the main window's load before it tests for an
// earlier copy. Answers true when no earlier copy held it. It also opens the local
// socket through which a later copy asks this one to quit.
bool CreerMutexProgramme();
// Releases the mutex and closes the socket (the main window's unload, tests).
void LibererMutexProgramme();

// The request a later copy sends: this copy's normal quit sequence. The main window
// installs its own (the closing procedure); by default the event loop is left.
void DefinirDemandeDeFermeture(std::function<void()> quitter);

// When an earlier copy runs: waits Attente ms (events keep flowing), tests again, and
// asks it to quit if it is still there. Always answers True.
bool TesterPrevInstance(int32_t& Attente);
// The program's title by which copies of the program find each other (the program's
// name until changed). It is not the windows' titles: those are exactly their captions.
QString& TitreApplication();

// The lock file and socket of this program under the run root (host paths).
QString cheminMutexProgramme();
QString cheminSocketProgramme();

} // namespace vl::core
