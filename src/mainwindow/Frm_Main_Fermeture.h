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

protected:
    Frm_Main_Fermeture() = default;
    void annoncerFermeture(const QString& texte);
};

} // namespace vl::mainwindow
