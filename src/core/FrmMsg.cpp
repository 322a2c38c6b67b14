#include "core/FrmMsg.h"

#include "core/Globals.h"

namespace vl::core {

FrmMsg& FrmMsg::instance()
{
    // Lives until the process ends, like the program's other windows.
    static FrmMsg* form = new FrmMsg();
    return *form;
}

FrmMsg::FrmMsg() : vl::ui::Form(QStringLiteral("FrmMsg"))
{
    setCaption(QStringLiteral("Velmora"));
    setWindowFlag(Qt::Tool);
    Move(0, 0, 6000, 1200);
    labelMsgInit_ = std::make_unique<vl::ui::Label>(*this, QStringLiteral("LabelMsgInit"));
    labelMsgInit_->Move(120, 120, 5700, 600);
}

void FrmMsg::Form_Load()
{
    PbBFrmMsgCharge = true;
}

void FrmMsg::Form_Unload(bool& /*Cancel*/)
{
    PbBFrmMsgCharge = false;
}

} // namespace vl::core
