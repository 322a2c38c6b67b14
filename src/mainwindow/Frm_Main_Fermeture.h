#pragma once
#include "core/Lib_Public_Instance.h"
#include "mainwindow/Frm_Main_Demarrage.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace vl::mainwindow {

// The main window's quit command and its unload: the checks before quitting and the
// shutdown's steps.
class Frm_Main_Fermeture : public Frm_Main_Demarrage {
public:
    // The steps of the unload, in order.
    static const std::vector<Etape>& etapesDechargement();
    // ---- Quit and shutdown ----------------------------------------------------------------
    void Quitter() override;
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;
    void FermetureApplication();
    void Form_Unload(bool& Cancel) override;

    // ---- Ends asked from outside ----------------------------------------------------------
    // The system ends the program (its session closing, a signal named by `Raison`): the
    // window unloads as at a session's end, without a question, and the program ends. Asked
    // while the window loads, the load stops first.
    void FinDeSession(const QString& Raison);
    // The unload of a session's end, once the load has stopped.
    void terminerSession();
    // Another copy asks this one to quit (a later start, a copy ending on a database
    // error): the quit command's checks run, without its last question, since the user's
    // new start or the error asked for the end. The answer goes back before the closing
    // starts, or, when a check refuses, with the reason the user was shown.
    void DemandeDeFermeture(vl::core::ReponseFermeture Repondre);

protected:
    Frm_Main_Fermeture() = default;
    void annoncerFermeture(const QString& texte);
    // The closing starts: a copy that asked for it learns that it was granted.
    void accepterDemandeDeFermeture();

    // The answer owed to a copy whose request to quit is being checked.
    vl::core::ReponseFermeture reponseDemande_;
    // The quit checks run for another copy's request.
    bool demandeExterne_ = false;
};

} // namespace vl::mainwindow
