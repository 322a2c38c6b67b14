#pragma once
#include <QString>
#include <functional>

// The signals by which the system asks a program to end: SIGTERM (the session or the
// service manager closing), SIGINT (Ctrl+C in its terminal) and SIGHUP (its terminal gone).
// Their handler only writes the signal's number to a pipe; the program's answer runs from
// the event loop, where it can end in order.
namespace vl::process {

// Installs the handlers of the three signals; `onSignal` is then called from the event
// loop with the number of each signal received. A later call replaces the callback.
// Answers false when the handlers could not be installed. Needs the application object.
bool watchEndSignals(std::function<void(int signalNumber)> onSignal);
// Gives the three signals back their default handling and forgets the callback.
void stopWatchingEndSignals();
// "SIGTERM", "SIGINT", "SIGHUP", else "signal N".
QString endSignalName(int signalNumber);

} // namespace vl::process
