#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The UDP targets of the change notices, as the network settings keep them: up to 8
// on-air workstations, each an address or host name and four ports (0 or blank: the
// port is not used), and the sending of one text to every port of one target.
namespace vl::mainwindow {

struct CibleUDP {
    QString Adresse; // "IP ou nom du poste cible"
    QString Port;    // first port; 0 or blank leaves the whole target out of the notices
    QString PortB;
    QString PortC;
    QString PortD;
};

inline constexpr int kNbCiblesUDP = 8;

// Targets 0 to 7, with the ports they have before any setting is read.
std::array<CibleUDP, kNbCiblesUDP>& CiblesUDP();

// The values of a new run, as start-up finds them.
struct CiblesUDPState {
    // At least one target address is filled in; nothing is queued without one.
    bool PbBCibleUDP = false;
};
extern CiblesUDPState ciblesUDPState;

inline bool& PbBCibleUDP = ciblesUDPState.PbBCibleUDP;

// Sets a target's address as its box's change does, PbBCibleUDP with it.
void setAdresseCibleUDP(int NoAdresse, const QString& Adresse);
// Recomputes PbBCibleUDP from the addresses.
void MAJCibleUDP();

// Sends Chaine to each port of target NoAdresse whose value is above 0, in the order
// first, second, third, fourth, through the background form's senders (socket 0),
// more than 24 ms apart. A step that fails with error 126 is tried again after 1000 ms,
// at most three times per call. Never raises.
void SendMessageUDP(int16_t NoAdresse, const QString& Chaine, const QString& SubAppelant);

// Targets and flag back to their state at start-up.
void resetCiblesUDP();

} // namespace vl::mainwindow
