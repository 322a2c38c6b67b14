#pragma once
#include "mainwindow/Frm_Main_Onglets.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace vl::mainwindow {

class Frm_Main_Evenements;

// The main window's load: the start-up sequence, its steps and their announcements.
class Frm_Main_Demarrage : public Frm_Main_Onglets {
public:
    // ---- Start-up -------------------------------------------------------------------------
    void Form_Initialize() override;
    void Form_Load() override;
    void InitGeneral(bool& Arret);
    void InitGeneralSysteme();
    void CreationDesObjets();

    // One step of start-up or shutdown: its caption on the wait window (none for a step
    // that is not announced) and its work.
    struct Etape {
        QString caption;
        std::function<void(Frm_Main_Evenements&)> action;
        // The announcement lets events through (a few of the general initialisation's do not).
        bool cede = true;
        // Runs also when start-up was told to stop.
        bool toujours = false;
    };
    // The steps of the load and of the general initialisation, in order.
    static const std::vector<Etape>& etapesChargement();
    static const std::vector<Etape>& etapesInitGeneral();
    // The captions announced during this run, in order (start-up and shutdown).
    const QStringList& etapesAnnoncees() const { return annoncees_; }
    // Shows a step on the wait window and in the trace while start-up runs.
    void Annonce(const QString& caption, bool yield = true);

protected:
    Frm_Main_Demarrage() = default;
    void executer(const std::vector<Etape>& etapes, const QString& identite);
    // The load runs: an end asked from outside meanwhile waits for it to stop.
    bool chargementEnCours_ = false;
    // The system asked the program to end (its session, a signal): no step runs any more.
    bool finDeSession_ = false;
    void chargerFrmSetup();
};

} // namespace vl::mainwindow
