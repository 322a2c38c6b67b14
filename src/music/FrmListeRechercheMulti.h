#pragma once
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The multi-criteria song search "Recherche Multi-critères": up to ten rules (criterion,
// operator, value), every rule or any one of them, over the songs of the ticked natures of
// one station; the songs found go to the song grid of the music tab, by title. A search can
// be kept under a name as a "LISTE" record of the station's coded-list file.
namespace vl::music {

// The window's shared flags, as a new run finds them.
struct RechercheMultiState {
    // The window is loaded (from its load to its unload).
    bool PbBRechercheMultiOuverte = false;
    // The main window hid the loaded window on a tab switch.
    bool PbBRechercheMultiMasquee = false;
};
extern RechercheMultiState rechercheMultiState;
inline bool& PbBRechercheMultiOuverte = rechercheMultiState.PbBRechercheMultiOuverte;
inline bool& PbBRechercheMultiMasquee = rechercheMultiState.PbBRechercheMultiMasquee;

// A hidden work list of the window: texts in the order they were added, and beside them an
// index of the whole texts folded to capitals, so that the exact, case-ignoring lookup the
// search makes for every song costs one hash probe instead of a pass over the list.
class ListeRecherche {
public:
    void AddItem(const QString& texte);
    void Clear();
    int ListCount() const { return static_cast<int>(textes_.size()); }
    const QString& List(int index) const { return textes_.at(index); }
    // Whether an entry equals the text in full, case ignored. The index is made at the
    // first lookup: the lists that are only read in order never pay for it.
    bool contient(const QString& texte) const;
    // Adds the text unless an equal entry (case ignored) is there; answers whether it did.
    bool ajouterUnique(const QString& texte);
    const QStringList& textes() const { return textes_; }

private:
    void indexer() const;

    QStringList textes_;
    mutable QSet<QString> index_;
    mutable bool indexe_ = false;
};

// The songs of the ticked natures as one walk of the song file found them, in that order:
// their codes, their titles and, per criterion the search needs, the values the matcher
// looks up (blank ones left out). Every rule of a search reads this one walk instead of
// walking the file again.
struct MorceauxLus {
    bool pret = false;
    QSet<int> criteres;
    bool titres = false;
    std::vector<QString> codes;
    std::vector<QString> libelles;
    // Per criterion: the values of song i are valeurs[debut[i]] to valeurs[debut[i + 1] - 1].
    struct Valeurs {
        std::vector<QString> valeurs;
        std::vector<uint32_t> debut;
    };
    QHash<int, Valeurs> parCritere;
    void vider() { *this = MorceauxLus(); }
};

class FrmListeRechercheMulti : public vl::ui::Form {
public:
    static FrmListeRechercheMulti& instance();

    // Where a running search stands.
    enum class Phase { Repos, Candidats, Filtre, Morceaux, Combinaison, LectureFinale };

    // ---- Controls ----------------------------------------------------------------------
    vl::ui::ComboBox ComboReponses;
    vl::ui::ControlArray<vl::ui::CheckBox> CheckNature;
    vl::ui::Frame FrameRegles;
    vl::ui::ControlArray<vl::ui::ComboBox> ComboCritere;
    vl::ui::ControlArray<vl::ui::ComboBox> ComboOperation;
    vl::ui::ControlArray<vl::ui::Label> Label2;
    vl::ui::ControlArray<vl::ui::TextBox> TexteValeurSup;
    vl::ui::ControlArray<vl::ui::TextBox> TexteValeur;
    vl::ui::ControlArray<vl::ui::PictureBox> ImagePlus;
    vl::ui::ControlArray<vl::ui::PictureBox> ImageMoins;
    vl::ui::CommandButton CommandTester;
    vl::ui::CommandButton CommandStopper;
    vl::ui::CommandButton CommandFermer;
    vl::ui::CommandButton CommandNew;
    vl::ui::CommandButton CommandDelete;
    vl::ui::CommandButton CommandSave;
    vl::ui::TextBox TexteNomListe;
    vl::ui::Label LabelCodeListe;

    // Hidden lists: the work lists of the rule being run (candidate labels and codes,
    // accepted labels and codes), the songs of each rule, the combined result.
    std::array<ListeRecherche, 4> Liste;
    std::array<ListeRecherche, 10> ListeMorceaux;
    ListeRecherche ListeMorceauxGlobale;

    // ---- Window state ------------------------------------------------------------------
    int16_t NoBase = 0;
    int16_t NoStation = 1;
    int16_t NbRegles = 1;
    bool ArretDemande = false;
    Phase phase() const { return phase_; }
    bool enRecherche() const { return phase_ != Phase::Repos; }

    // ---- Public operations -------------------------------------------------------------
    void InitGeneral(int16_t Base, int16_t Station);
    void Rechercher();

    // ---- Events ------------------------------------------------------------------------
    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;
    void Form_Unload(bool& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void CommandTester_Click();
    void CommandStopper_Click();
    void CommandFermer_Click();
    void ComboCritere_Click(int Index);
    void ComboOperation_Click(int Index);
    void ImagePlus_Click(int Index);
    void ImageMoins_Click(int Index);
    void CommandNew_Click();
    void CommandSave_Click();
    void CommandDelete_Click();
    void LabelCodeListe_Change();

    // ---- Criteria, operators, candidates ------------------------------------------------
    void InitCritere(int16_t Row);
    void InitOperation(int16_t Row, int16_t Kind);
    void LireAnnees();
    void LireBPM();
    void LireDurees();
    void LireArtistes();
    void LireTitres();
    void LoadAELDFLD(const QString& Kind);

    // ---- Filters and matching ----------------------------------------------------------
    void FiltrerChaine(int16_t Operation, const QString& Valeur);
    void FiltrerNumerique(int16_t Operation, const QString& Valeur, const QString& ValeurSup);
    void AjouterMorceaux(int16_t Critere, int16_t NoRegle);
    bool AjouterMorceauxTest(const QString& Valeur, int16_t NoRegle);

    void AjusterHauteur();

    // The value typed for a numeric criterion as its candidates are written: a whole
    // number brought to the width of the candidates (years 4, tempos 3, durations 4
    // digits), zero-padded, and one wider than them written as all nines (above every
    // candidate); any other text of a year or a tempo as typed; a duration is the number
    // its text begins with, 0 when none.
    static QString ValeurNumerique(int16_t Critere, const QString& Texte);

    // The values a song carries for a criterion, in the order they are looked up.
    static QStringList ValeursDuMorceau(int16_t Critere);
    static void valeursDuMorceau(int16_t Critere, std::vector<QString>& Valeurs);

private:
    FrmListeRechercheMulti();

    // Lets the message loop run when the walk's cadence says so; answers the stop request.
    bool ceder();
    // The numbers first to last, zero-padded to the width, as label and code of the candidates.
    void listerNombres(int premier, int dernier, int largeur);
    // The walk of the ticked natures; the visitor answers false to end the whole walk.
    void parcourirNatures(const QString& Appelant, bool arretable, const std::function<bool()>& Visite);
    // The songs of the ticked natures with the values of the criterion (and the titles when
    // asked); one walk per search, made at its first need.
    const MorceauxLus& morceaux(int Critere, bool Titres);
    MorceauxLus lus_;
    // The song the matcher is looking at, when it reads the walk already made.
    const QString* codeCourant_ = nullptr;
    QSet<int> criteresVoulus_;
    bool ecrireListe(const QString& Code, const QString& Appelant);

    Phase phase_ = Phase::Repos;
    uint64_t dernierCede_ = 0;
    bool premierCede_ = true;
    // A close asked while a search ran: the window unloads, in that way, once it returns.
    int fermetureDemandee_ = -1;
};

} // namespace vl::music
