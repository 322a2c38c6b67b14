#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/DataList.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Timer.h"

#include <QString>
#include <cstdint>

namespace vl::music {

// The artist picker "Sélection des artistes": the artists of a station in name order (those
// whose name begins with a given text, when one is given), with a tick per artist. Shown
// modeless while its caller waits on PbBFrmSelectArtistesAttente; hidden between uses, its
// lists kept for the next call that asks for the same start of name on the same base and
// station.
class FrmSelectArtistes : public vl::ui::Form {
public:
    static FrmSelectArtistes& instance();
    ~FrmSelectArtistes() override;

    // The answer: 1 validated (also with nothing ticked), 2 abandoned; the ticked artists'
    // codes run together and their names joined with ", ", in list order.
    int32_t PbIUserResponse = 0;
    QString PbSIdSelectionne;
    QString PbSLibSelectionne;

    // Fills and ticks the lists; CodesConcatenes holds the codes already chosen, 5 characters
    // each; at most NbMaxCode artists may be ticked.
    void InitArtistes(int16_t NoBase, int16_t NoStation, const QString& CodesConcatenes, int32_t NbMaxCode,
                      const QString& DebutDuNom);
    // Shows the picker modeless above its owner and returns once it answered.
    void Selectionner(vl::ui::Form* Proprietaire);

    // ---- Controls: the visible list of names with ticks and, row for row, the codes and the
    // search forms of the names.
    vl::ui::ListBox ListeArtiste;
    vl::ui::DataList ListeArtisteCode{QStringLiteral("ListeArtiste(1)")};
    vl::ui::DataList ListeArtisteRecherche{QStringLiteral("ListeArtiste(2)")};
    vl::ui::TextBox TexteRecherche;
    vl::ui::CommandButton& CommandFermer(int index) { return index == 0 ? valider_ : abandonner_; }
    vl::ui::Timer TimerSelectData;

    // ---- Handlers
    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;
    void Form_Unload(bool& Cancel) override;
    void ListeArtiste_Click(int Item);
    void TexteRecherche_Change();
    void TimerSelectData_Timer();
    void CommandFermer_Click(int Index);

private:
    FrmSelectArtistes();
    void vider();

    vl::ui::Label labelRecherche_;
    vl::ui::CommandButton valider_;
    vl::ui::CommandButton abandonner_;
    int32_t nbMaxCode_ = 1;
    // What the lists were read for: start of name, base and station.
    QString debutDuNom_;
    int16_t base_ = -1;
    int16_t station_ = -1;
    bool remplissage_ = false;
    bool clicEnCours_ = false;
};

} // namespace vl::music
