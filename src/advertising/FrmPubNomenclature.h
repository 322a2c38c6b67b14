#pragma once
#include "platform/ui/Form.h"

// The nomenclature window of the advertising side.
namespace vl::advertising {

// Loaded hidden at start-up and unloaded by the shutdown.
class FrmPubNomenclature : public vl::ui::Form {
public:
    static FrmPubNomenclature& instance();

    // Loads the standard and the advertising-exchange nomenclatures. The nomenclatures
    // are not built yet: nothing is loaded.
    void InitSettingsNomenclature();

private:
    FrmPubNomenclature();
};

} // namespace vl::advertising
