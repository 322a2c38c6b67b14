#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/DataList.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"

#include <QString>
#include <cstdint>

namespace vl::music {

// The checklist picker: the codes of one kind with a tick each (coded-list kinds of a station,
// weeks, years, quota classes, the five classification steps), shown modally; its answer is the
// ticked codes run together in the kind's format and their labels.
class FrmSelectSVFCN : public vl::ui::Form {
public:
    static FrmSelectSVFCN& instance();
    ~FrmSelectSVFCN() override;

    int32_t PbIUserResponse = 0;
    QString PbSIdSelectionne;
    QString PbSLibSelectionne;
    // Kept from the last fill.
    int32_t NbMaxCode = 0;
    QString Entete;
    QString CodeCPSTT;

    // Fills the list for the kind Entete and ticks the codes of CodesConcatenes; NoBase and
    // NoStation name the coded-list file read for a database kind.
    void InitSVFCN(int16_t NoBase, int16_t NoStation, const QString& Entete, const QString& CodesConcatenes,
                   const QString& FrmCaption, int32_t NbMaxCode, QString& CodeCPSTT);

    // ---- Controls: the labels with their ticks and, entry for entry, the codes.
    vl::ui::ListBox ListeSVFCN;
    vl::ui::DataList ListeSVFCNCode{QStringLiteral("ListeSVFCN(1)")};
    vl::ui::CheckBox CheckCocher;
    vl::ui::CommandButton& CommandFermer(int index) { return index == 0 ? valider_ : abandonner_; }

    // ---- Handlers
    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;
    void Form_Unload(bool& Cancel) override;
    void CheckCocher_Click();
    void CommandFermer_Click(int Index);

private:
    FrmSelectSVFCN();
    void ajouter(const QString& libelle, const QString& code, bool coche);

    vl::ui::CommandButton valider_;
    vl::ui::CommandButton abandonner_;
};

} // namespace vl::music
