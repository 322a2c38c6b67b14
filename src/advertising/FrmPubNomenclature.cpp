#include "advertising/FrmPubNomenclature.h"

namespace vl::advertising {

FrmPubNomenclature& FrmPubNomenclature::instance()
{
    // Lives until the process ends, like the program's other windows.
    static FrmPubNomenclature* form = new FrmPubNomenclature();
    return *form;
}

FrmPubNomenclature::FrmPubNomenclature() : vl::ui::Form(QStringLiteral("FrmPubNomenclature"))
{
    setCaption(QStringLiteral("Nomenclature"));
}

void FrmPubNomenclature::InitSettingsNomenclature() {}

} // namespace vl::advertising
