#pragma once
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <QString>

namespace vl::settings {

// The FTP servers window: one address box per server slot (ten, 0 to 9), filled from the FTP
// servers' settings file when the window loads; it stays loaded, so its boxes hold what the
// user typed last, saved or not.
class FrmSetupServeursFTP : public vl::ui::Form {
public:
    static constexpr int kNbServeurs = 10;
    static FrmSetupServeursFTP& instance();

    vl::ui::ControlArray<vl::ui::TextBox> TexteFTPServeur;

    void Form_Load() override;
    // Each slot's address: key "Serveur" of section "FTP_" + the two-digit slot number of
    // "VL3_Library_FTP.Ini".
    void InitSettingsServeursFTP();
    // The FTP servers' settings file of the workstation.
    static QString NomFichierFTP();

private:
    FrmSetupServeursFTP();
};

} // namespace vl::settings
