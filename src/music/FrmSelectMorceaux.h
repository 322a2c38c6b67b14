#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/DataList.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Timer.h"

#include <QString>
#include <cstdint>

namespace vl::music {

// The song picker "Sélection des Morceaux": the songs and other sound items of a station of
// one nature, of one category or whose title begins with a text, with a tick per item. Shown
// modeless while its caller waits on PbBFrmSelectMorceauxAttente; hidden between uses, its
// list kept for the next call on the same base and station until a caller or "Afficher"
// empties it.
class FrmSelectMorceaux : public vl::ui::Form {
public:
    static FrmSelectMorceaux& instance();
    ~FrmSelectMorceaux() override;

    // The answer: 1 validated, 2 abandoned; the ticked items' codes run together, and their
    // row texts, export labels and version texts each joined with ", ", in list order.
    int32_t PbIUserResponse = 0;
    QString PbSIdSelectionne;
    QString PbSLibSelectionne;
    QString PbSLibExportSelectionne;
    QString PbSLibVersionSelectionne;

    // The nine natures' labels (four in the sound edition).
    void InitGeneral();
    void InitMorceaux(int16_t NoBase, int16_t NoStation, int16_t NoNature, const QString& CategorieId,
                      const QString& CodesConcatenes, int32_t NbMaxCode, bool FiltrePodcast,
                      const QString& FiltreLibelle, bool ChargerBase);
    // Shows the picker modeless above its owner and returns once it answered.
    void Selectionner(vl::ui::Form* Proprietaire);

    // ---- Controls. The list's rows and, row for row, the codes, export labels and versions;
    // the category combo's labels and, entry for entry, the codes.
    vl::ui::ListBox ListeMorceau;
    vl::ui::DataList ListeMorceauCode{QStringLiteral("ListeMorceau(1)")};
    vl::ui::DataList ListeMorceauExport{QStringLiteral("ListeMorceau(2)")};
    vl::ui::DataList ListeMorceauVersion{QStringLiteral("ListeMorceau(3)")};
    vl::ui::ComboBox ComboNature;
    vl::ui::ComboBox ComboCategorie;
    vl::ui::DataList ComboCategorieId{QStringLiteral("ComboCategorie(1)")};
    vl::ui::CheckBox CheckMorceauPodcast;
    vl::ui::CommandButton CommandCharger;
    vl::ui::TextBox TexteRecherche;
    vl::ui::CommandButton& CommandFermer(int index) { return index == 0 ? valider_ : abandonner_; }
    vl::ui::Timer TimerSelectData;

    // ---- Handlers
    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;
    void Form_Unload(bool& Cancel) override;
    void ComboNature_Click();
    void CommandCharger_Click();
    void ListeMorceau_Click(int Item);
    void TexteRecherche_Change();
    void TimerSelectData_Timer();
    void CommandFermer_Click(int Index);

    // The title as the list shows it: the accented letters of the table made plain.
    static QString PlierTitre(const QString& Titre);

private:
    FrmSelectMorceaux();
    void viderListes();

    vl::ui::Label labelRecherche_;
    vl::ui::CommandButton valider_;
    vl::ui::CommandButton abandonner_;
    // Held from the last InitMorceaux, for "Afficher".
    int16_t noBase_ = 0;
    int16_t noStation_ = 1;
    int32_t nbMaxCode_ = 1;
    QString codes_;
    bool filtrePodcast_ = false;
    // The base and station the list was read from.
    int16_t listeBase_ = -1;
    int16_t listeStation_ = -1;
    bool remplissage_ = false;
    bool clicEnCours_ = false;
    // "Afficher" refills the list of the use in progress.
    bool dansAfficher_ = false;
};

} // namespace vl::music
