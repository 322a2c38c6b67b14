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

// How a copy answers a request to quit: accepted (it closes now), or refused with the
// reason it gave its own user. Answering more than once changes nothing.
using ReponseFermeture = std::function<void(bool Acceptee, const QString& Raison)>;

// The request another copy sends (a later start, a copy ending on a database error): this
// copy's quit checks, then its closing. It runs from the event loop, after the request was
// read. The main window installs its own; by default the answer is yes and the event loop
// is left.
void DefinirDemandeDeFermeture(std::function<void(ReponseFermeture)> quitter);

// When an earlier copy runs: waits Attente ms (events keep flowing), tests again, and
// asks it to quit if it is still there. When it refuses (its own checks: notices still to
// send, a recording, data not saved), or does not answer, the user is told why and this
// start ends through the termination service. Always answers True.
bool TesterPrevInstance(int32_t& Attente);

// Asks every other running copy of the programs of this user on the workstation to quit,
// through the same request (they run their own checks); answers how many were asked. The
// copies find each other by their sockets in the user's runtime folder.
int DemanderFermetureAutresCopies();
// The program's title by which copies of the program find each other (the program's
// name until changed). It is not the windows' titles: those are exactly their captions.
QString& TitreApplication();

// The lock file and socket of this program under the run root (host paths).
QString cheminMutexProgramme();
QString cheminSocketProgramme();
// The folder of the copies' sockets in the user's runtime folder, and this copy's socket.
QString dossierCopies();
QString cheminSocketCopie();

} // namespace vl::core
