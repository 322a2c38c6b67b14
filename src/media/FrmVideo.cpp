#include "media/FrmVideo.h"

namespace vl::media {

bool PbBFrmVideoChargee = false;

FrmVideo& FrmVideo::instance()
{
    // Lives until the process ends, like the program's other windows.
    static FrmVideo* form = new FrmVideo();
    return *form;
}

FrmVideo::FrmVideo() : vl::ui::Form(QStringLiteral("FrmVideo"))
{
    setCaption(QStringLiteral("Player Vidéo"));
    Move(0, 0, 9600, 7200);
}

void FrmVideo::Form_Load()
{
    PbBFrmVideoChargee = true;
}

void FrmVideo::Form_Unload(bool& /*Cancel*/)
{
    PbBFrmVideoChargee = false;
}

} // namespace vl::media
