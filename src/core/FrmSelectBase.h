#pragma once
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"

#include <cstdint>

namespace vl::core {

// The base picker "Choix de la base", shown at start-up when the site holds two or more
// bases. Each entry of ComboBase carries its base number (counted from 0) as item data, so
// a base without configuration folder, which has no entry, never shifts the choice onto its
// neighbour.
class FrmSelectBase : public vl::ui::Form {
public:
    static FrmSelectBase& instance();

    // 0 "Base:", 1 "Velmora", 2 "Sélectionnez la base".
    vl::ui::ControlArray<vl::ui::Label> Label;
    vl::ui::ComboBox ComboBase;
    // 0 "Valider" (Enter), 1 "Quitter" (Escape).
    vl::ui::ControlArray<vl::ui::CommandButton> CommandFermer;

    void vider();
    void ajouterBase(const QString& lib, int16_t noBase);
    int nombreEntrees() const { return ComboBase.ListCount(); }
    void selectionner(int index);

    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    void CommandFermer_Click(int index);
    void ComboBase_Click();

private:
    FrmSelectBase();
    // Places every control at its design place, divided by the display scale factor.
    void disposer();

    bool choixFait_ = false;
};

} // namespace vl::core
