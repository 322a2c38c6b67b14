#pragma once
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"

#include <memory>

#include <QString>
#include <cstdint>

namespace vl::mainwindow {

// The about window: the program's title and version, and the system information.
class FrmAbout : public vl::ui::Form {
public:
    static FrmAbout& instance();

    vl::ui::Label lblTitle;
    vl::ui::Label lblVersion;
    vl::ui::Label Label1;
    vl::ui::Label lblCopyright;
    vl::ui::Label lblDisclaimer;
    vl::ui::CommandButton cmdOK;
    vl::ui::CommandButton cmdSysInfo;

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void StartSysInfo();
    // Reads a registry value as text (a 4-byte value as its decimal text); false with an
    // empty value when it cannot be read.
    static bool GetKeyValue(int32_t Racine, const QString& Cle, const QString& NomValeur, QString& Valeur);

private:
    FrmAbout();
};

// The debug window: one list sized to the window.
class FrmDebugEcran : public vl::ui::Form {
public:
    static FrmDebugEcran& instance();

    vl::ui::ListBox& ListeDebug();

    void Form_Load() override;
    void Form_Unload(bool& Cancel) override;
    void Form_Resize() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void InitGeneralDebug() {}

private:
    FrmDebugEcran();
    std::unique_ptr<vl::ui::ListBox> listeDebug_;
};

} // namespace vl::mainwindow
