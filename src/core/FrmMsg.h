#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <memory>

namespace vl::core {

// The wait window: shows the current step of a long job in LabelMsgInit.
class FrmMsg : public vl::ui::Form {
public:
    static FrmMsg& instance();

    vl::ui::Label& LabelMsgInit() { return *labelMsgInit_; }

    void Form_Load() override;
    void Form_Unload(bool& Cancel) override;

private:
    FrmMsg();
    std::unique_ptr<vl::ui::Label> labelMsgInit_;
};

} // namespace vl::core
