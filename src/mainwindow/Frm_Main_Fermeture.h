#pragma once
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

protected:
    Frm_Main_Fermeture() = default;
    void annoncerFermeture(const QString& texte);
};

} // namespace vl::mainwindow
