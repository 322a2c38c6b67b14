#pragma once
#include <QString>
#include <functional>

namespace vl::mainwindow {
class ControlesPages;
}

// What a low module asks of a window's behaviour, which lives above it with the window's
// own subsystem. The window's module installs each hook when the program starts; until
// then a call does nothing, as for a window that is not loaded.
namespace vl::forms {

struct Crochets {
    // An incident line was added to the incident list of base NoBase: the background form
    // ticks the base's incident box and the main window raises its alarm.
    std::function<void(int NoBase)> IncidentAjoute;
    // A page of the category or subject window was switched: the main window's layout pass
    // lays it out. `Appelant` is the handler's identity for a report.
    std::function<void(const QString& Appelant)> PageBasculee;
    // The page controls were made: the main window ties their tab switches to its layout.
    std::function<void(vl::mainwindow::ControlesPages&)> OngletsPagesCrees;
};

Crochets& crochets();

// Calls a hook when it is installed.
template <typename F, typename... A> void appeler(const F& crochet, A&&... args)
{
    if (crochet)
        crochet(std::forward<A>(args)...);
}

} // namespace vl::forms
