#pragma once
#include "core/forms/Lib_Resize_Controles.h"
#include "platform/spread/Spread.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace vl::music {

// The one-list picker "Sélection": the entries of one kind (a label and a hidden id per row),
// filled by one Init per kind, shown modally by its caller, hidden (never unloaded) by
// "Valider", "Abandonner" or a double-click, and reused for every later pick.
class FrmSelectData : public vl::ui::Form {
public:
    static FrmSelectData& instance();
    ~FrmSelectData() override;

    // The answer of the last use: 1 validated with a row, 2 cancelled or validated without
    // one; the id (column 2) and the label (column 1) of the validated row. A cancel leaves
    // the two texts as they were.
    int32_t PbIUserResponse = 0;
    QString PbSIdSelectionne;
    QString PbSLibSelectionne;

    // Which Init built the list (1 to 14, 0 before any) and the chosen row (0: none).
    int16_t NoTypeSelection = 0;
    int32_t NoLigneSelectionnee = 0;

    // ---- The fills, one per kind; none shows the window.
    // Coded-list entries of the current base and station.
    void InitAlbum(const QString& AlbumId);
    void InitDebut(const QString& DebutId);
    void InitDistributeur(const QString& DistributeurId);
    void InitExclusion(const QString& ExclusionId);
    void InitFin(const QString& FinId);
    void InitLabel(const QString& LabelId);
    void InitLot(const QString& LotId);
    // Categories of one sound nature and subjects, of the base and station given.
    void InitCategorie(int16_t NoBase, int16_t NoStation, const QString& CategorieId, int16_t NoNature);
    void InitSujet(int16_t NoBase, int16_t NoStation, const QString& SujetId);
    // The advertising reference records of the current base.
    void InitCommercial(const QString& CommercialId);
    void InitSecteurActivite(const QString& SecteurActiviteId);
    void InitClient(const QString& ClientId);
    void InitProduit(const QString& ProduitId);
    // The ten FTP server slots of the settings, in slot order.
    void InitServeurFTP(const QString& IdServeur);

    // ---- Controls
    vl::spread::Spread& fpSpreadSelection;
    vl::ui::TextBox TexteRecherche;
    vl::ui::CommandButton& CommandFermer(int index) { return index == 0 ? valider_ : abandonner_; }
    vl::ui::Timer TimerSelectData;

    // ---- Handlers
    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;
    void Form_Unload(bool& Cancel) override;
    void fpSpreadSelection_Click(int Col, int Row);
    void fpSpreadSelection_DblClick(int Col, int Row);
    void CommandFermer_Click(int Index);
    void TexteRecherche_Change();
    void TimerSelectData_Timer();

private:
    FrmSelectData();
    void InitTableur();
    // The common start of a fill: kind, caption, no chosen row, a new answer, empty list under
    // its two headers. False, and nothing changed, while the window is on screen: the list in
    // the user's hands is never rebuilt under them.
    bool debutRemplissage(const char* procedure, int16_t type, const QString& caption, const QString& entete1,
                          const QString& entete2);
    void ajouterLigne(const QString& libelle, const QString& id);
    // The common end: sort (unless asked not to), preselect, redraw.
    void finRemplissage(const char* procedure, const QString& idCourant, bool trier);
    // A coded-list fill of file 21: the entries of one kind, those that `garde` lets through.
    void remplirCodes(const char* procedure, int16_t NoBase, int16_t NoStation, int16_t type,
                      const QString& genre, const QString& entete, const QString& repli,
                      const QString& idCourant, bool (*garde)(const QString& code, int16_t nature) = nullptr,
                      int16_t nature = 0);
    // An advertising fill: every record of the file by its label key.
    void remplirPublicite(const char* procedure, int16_t fichier, int16_t type, const QString& entete,
                          const QString& repli, const QString& idCourant);

    std::unique_ptr<vl::spread::Spread> grille_;
    vl::mainwindow::GrilleSurPage hote_;
    vl::ui::Label labelRecherche_;
    vl::ui::CommandButton valider_;
    vl::ui::CommandButton abandonner_;
};

} // namespace vl::music
