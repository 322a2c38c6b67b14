#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace vl::mainwindow {

// The main window: start-up object and hub. Only what configuration and trace need of it
// so far: its caption (the title of the program's boxes) and its incident lists.
class Frm_Main {
public:
    static Frm_Main& instance();

    QString Caption() const { return caption_; }
    void setCaption(const QString& c) { caption_ = c; }

    // One incident list per base; element 0 always exists.
    int ListeIncidentsCount() const { return static_cast<int>(listeIncidents_.size()); }
    QStringList& ListeIncidents(int index) { return listeIncidents_.at(static_cast<size_t>(index)); }
    // Loads incident lists up to `index` (one per base of the site).
    void chargerListeIncidents(int index);

    // Raised by the background form when an incident line arrives: the caption then
    // begins with "Err: " until the user acknowledges it.
    void AlarmeIncident();
    void AcquitterIncident();
    bool alarmeEnCours() const { return alarme_; }

private:
    Frm_Main();
    QString caption_ = QStringLiteral("Velmora");
    std::vector<QStringList> listeIncidents_;
    bool alarme_ = false;
};

}  // namespace vl::mainwindow
