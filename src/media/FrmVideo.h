#pragma once
#include "platform/ui/Form.h"

// The video player window.
namespace vl::media {

// Set at the end of the video player window's load, cleared by its unload.
extern bool PbBFrmVideoChargee;

// The video player window, shown modeless over the main window. Its player is not built
// yet: the window opens empty.
class FrmVideo : public vl::ui::Form {
public:
    static FrmVideo& instance();

    void Form_Load() override;
    void Form_Unload(bool& Cancel) override;

private:
    FrmVideo();
};

} // namespace vl::media
