#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/DataList.h"
#include "platform/ui/Form.h"

#include <QComboBox>
#include <QPointer>
#include <cstdint>
#include <memory>

namespace vl::core {

// The base picker "Choix de la base". Each entry of ComboBase carries its base number
// (counted from 0) as item data, so a base without configuration folder, which has no
// entry, never shifts the choice onto its neighbour.
class FrmSelectBase : public vl::ui::Form {
public:
    static FrmSelectBase& instance();

    vl::ui::DataList ComboBase{QStringLiteral("ComboBase")};
    vl::ui::CommandButton& CommandFermer(int index) { return index == 0 ? *valider_ : *quitter_; }

    void vider();
    void ajouterBase(const QString& lib, int16_t noBase);
    int nombreEntrees() const { return ComboBase.ListCount(); }
    void selectionner(int index);

    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;

    void CommandFermer_Click(int index);
    void ComboBase_Click();

private:
    FrmSelectBase();
    void rafraichir();

    std::unique_ptr<vl::ui::Label> labelTitre_;
    std::unique_ptr<vl::ui::Label> labelBase_;
    std::unique_ptr<vl::ui::CommandButton> valider_;
    std::unique_ptr<vl::ui::CommandButton> quitter_;
    QPointer<QComboBox> combo_;
    bool choixFait_ = false;
};

} // namespace vl::core
