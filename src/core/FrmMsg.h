#pragma once
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <memory>

namespace vl::core {

// The wait window: shows the current step of a long job in LabelMsgInit, always on top,
// centred at the top of the screen, with rounded corners.
class FrmMsg : public vl::ui::Form {
public:
    static FrmMsg& instance();

    vl::ui::Label& LabelMsgInit() { return *labelMsgInit_; }
    // "Patientez S.V.P." twice, white over black, the second 45 twips further right and down.
    vl::ui::ControlArray<vl::ui::Label> LabelPatientez;

    void Form_Load() override;
    void Form_Unload(bool& Cancel) override;

private:
    FrmMsg();
    std::unique_ptr<vl::ui::Label> labelMsgInit_;
};

} // namespace vl::core
