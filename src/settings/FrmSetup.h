#pragma once
#include "platform/spread/Spread.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SftTabs.h"
#include "platform/ui/TreeView.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/Globals.h"
#include "core/Lib_Public_Trace.h"

namespace vl::settings {

// ---- Flags of the settings window ---------------------------------------------------------------
// The window's values are being loaded: change handlers mark no group as changed. The trace
// also waits for this flag before it keeps any line, so both read the one variable.
inline bool& PbBInModeChargement = vl::core::PbBFrmSetupEnChargement;
// The load sequence has run to its end; cleared by the window's unload.
inline bool& PbBFrmSetupLoaded = vl::core::PbBFrmSetupCharge;

inline constexpr int kNbGroupes = 11;
// The eleven flags in save order.
std::array<bool*, kNbGroupes> DrapeauxGroupes();

// The scheduling rules (1 to 75) and the optimisation methods.
inline constexpr int kNbRegles = 75;
inline constexpr int kNbMethodes = 10;

// ---- Devices of the workstation held by the window ----------------------------------------------
// The DirectX recorder settings of a sound input (only input 0 is used).
struct StructureDirectXRecorder {
    int16_t Device = 0;
    int16_t Channel = 0;
    int16_t Format = 1;
    int16_t Quality = 0;
    QString LibQuality;
    int16_t Characteristic = 0;
};

// The players and recorders chosen for output 0 and input 0, and their levels in dB.
struct StructurePeripheriqueSon {
    int16_t DeviceDirectX = 0;
    int16_t DevicePCX = 0;
    float NiveauNumerique = 0.0f;
    float NiveauAnalogique = -24.0f;
};

// One automation peripheral of a base (24 inputs and 24 outputs per base).
struct StructurePeripheriqueVL3 {
    QString Libelle;
    int16_t Nature = 0;     // 1 "Clavier" ... 6 "GPIO Wheatstone"
    int16_t Connecteur = 0; // from 0
    QString UDPAdresse;
    QString UDPPort;
    QString UDPCommande;
};
inline constexpr int kNbPeripheriquesVL3 = 24;
struct StructurePeripheriquesBase {
    std::array<StructurePeripheriqueVL3, kNbPeripheriquesVL3> In;
    std::array<StructurePeripheriqueVL3, kNbPeripheriquesVL3> Out;
};

// The values of a new run, as start-up finds them.
struct FrmSetupState {
    // The change flag of each settings group, in the order a save runs their procedures.
    bool PbBChangeSettings = false;
    bool PbBChangePriorites = false;
    bool PbBChangeEcrans = false;
    bool PbBChangeConvert = false;
    bool PbBChangeSignatures = false;
    bool PbBChangeCodes = false;
    bool PbBChangePodcast = false;
    bool PbBChangeVersionSon = false;
    bool PbBChangeDonneesAssociees = false;
    bool PbBChangeCouleurCampagne = false;
    bool PbBChangeRemplissage = false;
    // The program runs in its development mode (its own folder could not be read): the
    // history floor of the campaigns is 90 days instead of 180.
    bool PbBModeDeveloppement = false;
    // The default priority of each scheduling rule (index 1 to 75; 0 unused).
    std::array<int16_t, kNbRegles + 1> PbIPrioriteParDefaut{};
    // The labels of the ten optimisation methods.
    std::array<QString, kNbMethodes> PbSLibMethode;
    StructureDirectXRecorder PbTDirectXRecorder;
    // The channel list is being rebuilt: the selection it makes is not a user's choice.
    bool RafraichissementEnCours = false;
    StructurePeripheriqueSon PbTSortie0;
    StructurePeripheriqueSon PbTEntree0;
    std::array<StructurePeripheriquesBase, vl::core::kNbBasesMax> PbTPeripheriquesVL3;
};
extern FrmSetupState frmSetupState;

inline bool& PbBChangeSettings = frmSetupState.PbBChangeSettings;
inline bool& PbBChangePriorites = frmSetupState.PbBChangePriorites;
inline bool& PbBChangeEcrans = frmSetupState.PbBChangeEcrans;
inline bool& PbBChangeConvert = frmSetupState.PbBChangeConvert;
inline bool& PbBChangeSignatures = frmSetupState.PbBChangeSignatures;
inline bool& PbBChangeCodes = frmSetupState.PbBChangeCodes;
inline bool& PbBChangePodcast = frmSetupState.PbBChangePodcast;
inline bool& PbBChangeVersionSon = frmSetupState.PbBChangeVersionSon;
inline bool& PbBChangeDonneesAssociees = frmSetupState.PbBChangeDonneesAssociees;
inline bool& PbBChangeCouleurCampagne = frmSetupState.PbBChangeCouleurCampagne;
inline bool& PbBChangeRemplissage = frmSetupState.PbBChangeRemplissage;
inline bool& PbBModeDeveloppement = frmSetupState.PbBModeDeveloppement;
inline auto& PbIPrioriteParDefaut = frmSetupState.PbIPrioriteParDefaut;
inline auto& PbSLibMethode = frmSetupState.PbSLibMethode;
inline StructureDirectXRecorder& PbTDirectXRecorder = frmSetupState.PbTDirectXRecorder;
inline StructurePeripheriqueSon& PbTSortie0 = frmSetupState.PbTSortie0;
inline StructurePeripheriqueSon& PbTEntree0 = frmSetupState.PbTEntree0;
inline auto& PbTPeripheriquesVL3 = frmSetupState.PbTPeripheriquesVL3;

// ---- The window -----------------------------------------------------------------------------------
// The settings window: loaded once at start-up, kept hidden, and the program's store of
// settings. Its controls are the settings that the rest of the program reads.
// What the sound engine does for the audio page: the engine, a higher layer, fills these in.
struct MoteurSonPage {
    // The kind of an output was chosen (0 none, 1 DirectX, 2 PCX).
    std::function<void(int16_t NoSortie, int16_t Nature)> NatureSortieChoisie;
    // The device of an output was chosen.
    std::function<void(int16_t NoSortie, int16_t Device)> PeripheriqueSortieChoisi;
    // The stored levels of an output were read (Appliquer false), or its analog slider was
    // moved (Appliquer true: the players take the new level).
    std::function<void(int16_t NoSortie, float Analogique, float Numerique, bool Appliquer)> NiveauxSortie;
    // The PCX set-up of the page, step 2 of the load sequence.
    std::function<void()> InitGeneralPCXTools;
    // The kind of the input was chosen; the recording formats of its chosen device are
    // to be listed again.
    std::function<void(int16_t Nature)> NatureEntreeChoisie;
    std::function<void(int16_t NoEntree)> FormatsEntree;
    // The input's recorder control: its version, the lines of a device and the one it
    // records from, the device it opens (older controls), and the report of a failed call.
    std::function<float()> VersionEnregistreur;
    std::function<int16_t(int16_t NoEntree, int16_t Device)> NombreCanauxEntree;
    std::function<QString(int16_t NoEntree, int16_t Device, int16_t Canal)> NomCanalEntree;
    std::function<int16_t(int16_t NoEntree, int16_t Device)> CanalParDefautEntree;
    std::function<int32_t(int16_t NoEntree, int16_t Device, int16_t Canal)> ChoisirCanalEntree;
    std::function<int32_t(int16_t NoEntree, int16_t Device)> ChangerPeripheriqueEntree;
    std::function<void(int32_t Resultat, int16_t NoEntree, const QString& Methode,
                       const QString& SubAppelant)>
        ErreurEnregistreur;
    // The board controls: "Re-Init" of an output or of the input, a level slider of the
    // input (Numerique: the digital one) or the digital slider of an output, the input's
    // "Actif" box and its digital source list.
    std::function<void(int16_t NoSortie)> ReInitSortiePCX;
    std::function<void()> ReInitEntreePCX;
    std::function<void(bool Numerique, float Niveau)> NiveauEntreePCX;
    std::function<void(int16_t NoSortie, float Niveau)> NiveauNumeriqueSortiePCX;
    std::function<void(bool Actif)> EntreeNumeriquePCX;
    std::function<void(int32_t Source)> SourceNumeriquePCX;
};
MoteurSonPage& moteurSonPage();

class FrmSetup : public vl::ui::Form {
public:
    static FrmSetup& instance();
    // Drops the window and every value it holds, as at the start of a run (tests).
    static void resetInstance();

    // The trace lines of the run, in order, until the trace writes them to the day's file.
    QStringList& ListeLog = vl::core::ListeLog();

    // ---- Steps of the load sequence and group saves provided by the settings pages ----
    // Steps 1 to 21 of the load sequence; a step without a loader only announces itself.
    static constexpr int kNbEtapes = 21;
    static QString LegendeEtape(int Etape);
    void setChargeur(int Etape, std::function<void()> Chargeur);
    // The peripheral loader of step 5, run once per base.
    std::function<void(int16_t NoBase)> InitSettingsVL3;
    // Save procedure of each group (order 1 to 11); each clears its own flag.
    void setSauvegarde(int Ordre, std::function<void()> Procedure);
    // The recorder sections, written by the general group's save.
    std::function<void()> SaveSettingsRecorder;

    // ---- Events and operations ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;
    void Form_Unload(bool& Cancel) override;
    void CommandFermer_Click();
    void CommandSave_Click();

    void InitGeneral();
    // Enables or disables the board-only controls of the current output, whatever output
    // is named.
    void GestionCartesPCXOut(int16_t NoSortie, bool Actif);
    // Enables or disables the board-only controls of the input.
    void GestionCartesPCXIn(bool Actif);
    // Lists the channels of the DirectX input's chosen device, selects and applies the stored
    // one (else the first, else the device's default), then lists the device's formats.
    void DirectXUpdateInputCombos(int16_t NoPipe, const QString& SubAppelant);
    void InitSettings();
    void SaveSettings();
    void CheckComportement_Click(int Index);
    void TextePtx_Change(int Index);
    void CheckSaisieOrdresDePassage_Click(int Index);
    void CommandPtx_Click();
    void MnuDivers_Click(int Index);
    void MnuLookListe_Click(int Index);
    void MnuFileImportExport_Click(int Index);
    // The sub-windows the settings pages provide (folders, network, FTP, look).
    std::function<void(int Index)> AfficherSousFenetre;
    std::function<void(int Page)> AfficherLook;

    // Whether the import replaced the workstation's settings file during this run: the
    // running program then leaves that file as the import brought it.
    bool ImportEffectue() const { return importEffectue_; }

    // ---- Controls ----
    std::unique_ptr<vl::ui::SftTabs> SftTabsOptions;
    std::unique_ptr<vl::ui::CommandButton> CommandFermer;
    std::unique_ptr<vl::ui::CommandButton> CommandSave;
    std::unique_ptr<vl::ui::CommandButton> CommandPtx;

    // General page.
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteLibelleStation;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::CheckBox>> CheckZoneActive;
    std::unique_ptr<vl::ui::ListBox> ListeGIEActif;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TextePubCampagnes;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::CheckBox>> CheckPubCampagnes;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::CheckBox>> CheckSaisieOrdresDePassage;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TextePtx;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::CheckBox>> CheckComportement;

    // Sound pages: the kinds and devices of input 0 and output 0.
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboNatureTrancheIn;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboPeripheriqueIn;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboCanalIn;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboNatureTrancheOut;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboForcerCarteIn;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboForcerCarteOut;
    std::unique_ptr<vl::ui::TextBox> TexteTailleBuffer;
    std::unique_ptr<vl::ui::CheckBox> CheckNumeriqueIn;
    // The analog level of each output, and whether the first output's digital output is on.
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ScrollBar>> SliderAnalogLevelOut;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ScrollBar>> SliderDigitalLevelOut;
    // The output devices of each output, filled by the sound engine's set-up.
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboPeripheriqueOut;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::CheckBox>> CheckSortieNumerique;
    std::unique_ptr<vl::ui::ComboBox> ComboDigitalInputSource;
    std::unique_ptr<vl::ui::ComboBox> ComboEntreeeNumeriqueClock;
    std::unique_ptr<vl::ui::ComboBox> ComboClockNoBoardIn;
    std::unique_ptr<vl::ui::ComboBox> ComboClockUERIn;
    std::unique_ptr<vl::ui::ComboBox> ComboInputFormats;
    std::unique_ptr<vl::ui::ComboBox> ComboInputQuality;
    // Re-initialises the board input; the DirectX input has no use for it.
    std::unique_ptr<vl::ui::ControlArray<vl::ui::CommandButton>> CommandReInitPipeIn;
    // Board outputs and input: formats asked of a pipe, clocks, digital output format,
    // input levels, and the recorder's settings (FrmSetup_PCX.cpp).
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ListBox>> ListeFormatsOut;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ListBox>> ListeFormatsIn;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboSortieNumeriqueClock;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboClockNoBoardOut;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboClockUEROut;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboSortieNumeriqueFormat;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::CommandButton>> CommandReInitPipeOut;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ScrollBar>> SliderAnalogLevelIn;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ScrollBar>> SliderDigitalLevelIn;
    std::unique_ptr<vl::ui::ComboBox> ComboRecorderStartConditionOnStart;
    std::unique_ptr<vl::ui::ComboBox> ComboRecorderStartConditionSeuilStart;
    std::unique_ptr<vl::ui::ComboBox> ComboRecorderStartConditionSeuilEnd;
    std::unique_ptr<vl::ui::ComboBox> ComboRecordFormatCompression;
    std::unique_ptr<vl::ui::ComboBox> ComboRecordFormatLayer;
    std::unique_ptr<vl::ui::ComboBox> ComboRecordFormatBitRate;
    std::unique_ptr<vl::ui::ComboBox> ComboRecordFormatFrequence;
    std::unique_ptr<vl::ui::TextBox> TexteRecorderStartConditionStartDuration;
    std::unique_ptr<vl::ui::TextBox> TexteRecorderStartConditionEndDuration;
    std::unique_ptr<vl::ui::TextBox> TexteRecorderStartPos;
    std::unique_ptr<vl::ui::TextBox> TexteRecorderEndPos;
    std::unique_ptr<vl::ui::TextBox> TexteRecorderStartPosCut;
    // Each option group in its own frame, so that the two groups do not exclude each other.
    std::unique_ptr<vl::ui::Frame> FrameRecorderStartCondition;
    std::unique_ptr<vl::ui::Frame> FrameRecorderOverWrite;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::OptionButton>> OptionRecorderStartCondition;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::OptionButton>> OptionRecorderOverWrite;

    // Music page: label lists, options, commands and web streams, optimisation.
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusStrategie;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusTypeJournee;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboTypeJour;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusGroupeHorloge;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusTranche;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusSSCat;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusFCN;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusCouleur;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusPuissance;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusStyle;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusType;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusTempo;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::CheckBox>> CheckMusDivers;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteLib;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteChaine;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteFluxWebLib;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteFluxWebURL;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusOptimisationCategorieLibelle;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusOptimisationCategorieEcart;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusOptimisationCategorieEcartAvant;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteMusOptimisationCategorieEcartApres;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboMusOptCatAInsId;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboMusOptCatAInsLib;
    // Per optimisation method and row: the upper bound of the gap range in seconds, the
    // category code inserted and the insertion order.
    // The rule grids of the music page, one sheet per strategy (1 to 9): morning protection
    // (rows: morning hours 0 to 11, columns: afternoon hours 12 to 23), BPM variation and
    // links (5 rows, 2 columns), day before (1 row, 7 days), the five affinity grids (5 x 5)
    // and the two quota grids (24 hours, minimum and maximum of each of the 7 days).
    std::unique_ptr<vl::spread::Spread> fpSpreadMusPrioriteMAM;
    std::unique_ptr<vl::spread::Spread> fpSpreadMusPrioriteBPM;
    std::unique_ptr<vl::spread::Spread> fpSpreadMusPrioriteLiaisons;
    std::unique_ptr<vl::spread::Spread> fpSpreadMusPrioriteJourAvant;
    std::array<std::unique_ptr<vl::spread::Spread>, 5> fpSpreadMusPrioriteAffinites;
    std::array<std::unique_ptr<vl::spread::Spread>, 2> fpSpreadMusPrioriteQuotas;
    // Recomputes the totals of a column of a quota grid (provided by the music page).
    std::function<void(int Grille, int Colonne, int Ligne)> PrioriteChange;
    // The default rule tree: one node per rule, keyed by the rule number.
    std::unique_ptr<vl::ui::TreeView> TreeViewPrioriteParDefaut;
    std::array<std::array<int16_t, 5>, kNbMethodes> PvIMethodePlageFin{};
    std::array<std::array<QString, 5>, kNbMethodes> PvSMethodeCode{};
    std::array<std::array<int16_t, 5>, kNbMethodes> PvIMethodeOrdre{};
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboMethodeLib;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboMethodeCode;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboMethodeOrdre;
    std::unique_ptr<vl::ui::ComboBox> ComboMethode;
    std::unique_ptr<vl::ui::TextBox> TexteLibMethode;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TextePlageFin;

    // Signatures and break filling by subject.
    std::unique_ptr<vl::ui::ControlArray<vl::ui::Label>> LabelPrePostSignatureSongId;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::Label>> LabelPrePostSignatureTitre;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboEcranParSujet;
    // The code of the filling subject, 5 characters padded with blanks.
    QString PvSComblageParSujet;
    std::unique_ptr<vl::ui::TextBox> TexteDureePrePostSignature;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::CheckBox>> CheckTetePiedEcran;
    // Specific pre-signatures, specific post-signatures, break heads and break feet: one row
    // per day, hour and break (7 x 24 x 8), columns "Clé", "Code", "SongId" (hidden), "Titre".
    std::array<std::unique_ptr<vl::spread::Spread>, 4> fpSpreadEcranPrePostSignature;
    // Fills the 8 rows of one hour from its stored text (8 entries of 10 characters), from
    // the row after RowCounter, and advances RowCounter by 8.
    void PrePostTetePiedLoad(vl::spread::Spread& Grille, int32_t& RowCounter, const QString& Texte,
                             int16_t NoBase, int16_t NoStation);

    // The settings that need the open database of the base: optimisation categories and
    // methods, filling subjects, signature songs. Runs after the base's files are open,
    // and again after a category is saved or deleted.
    void InitSettingsVL3AvecPervasive(int16_t NoBase);
    // Loads the break grids for the current base and weekday, keeping the break group's
    // change flag as it was. The break settings page is not built yet: the grids stay as
    // the window's load left them.
    void EcransChangeBaseJour();
    // Places the marker of the main window's analog level scale for the current output's
    // level. The audio device settings are not built yet: nothing moves.
    void AffichePositionNiveauAnalogiqueDeLaCarte();
    // Writes the signature group back in the forms the loader reads, through the local
    // copies of the base's shared files, and clears its flag.
    void SaveSettingsSignatures();
    void ComboMethode_Click();
    void ComboEcranParSujet_Click(int Index);
    // Combos 0, 1, 5 and 7 give how many breaks per hour signature grid 0, 1, 2 or 3 shows;
    // combos 2, 3, 4 and 6 the day it shows.
    void ComboPrePostPubNbEcran_Click(int Index);

    // Podcast page: the defaults of a new show (box 8: its feed category) and of a new
    // article (box 0: the uploaded file's name, box 1: the grouping code; lists 0 to 2: the
    // audio type, sampling frequency and bit rate, each entry's data the value).
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TextePodcastEmission;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TextePodcastArticle;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboPodcastArticles;

    // Fill rate: the columns (0 "Tranches", 1 "Heures") and the rows (0 to 12) the
    // workstation shows.
    std::unique_ptr<vl::ui::ControlArray<vl::ui::CheckBox>> CheckRemplissageColonneVisible;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::CheckBox>> CheckRemplissageLigneVisible;

    // Advertising page: voices, day parts, certificate printing, day lists.
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TexteVoix;
    // The ten planning modes of the campaigns (their colours): each one's label and colour
    // (0, black, is no colour).
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TextePubModePlanification;
    std::array<int32_t, 10> ColorPickerModePlanification{};
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboTrancheDeb;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboTrancheFin;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>> TextePubImpressionAdresse;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::CheckBox>> CheckPubImpression;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboEcransJours;
    std::unique_ptr<vl::ui::ListBox> ListePubDuplicationJour;
    std::unique_ptr<vl::ui::ControlArray<vl::ui::ComboBox>> ComboPrePostPubNbEcran;
    std::unique_ptr<vl::ui::ComboBox> ComboTypeJourneeStation;
    // The dates the day-type commands of the advertising page work from; today at each start.
    std::unique_ptr<vl::ui::ControlArray<vl::ui::DTPicker>> DTPickerDateTypeJour;
    // The break grids of a weekday: lines, position, duration, order, nature, filling and
    // entry mode of the 8 breaks of each hour.
    std::unique_ptr<vl::spread::Spread> fpSpreadEcransLignes;
    std::unique_ptr<vl::spread::Spread> fpSpreadEcransPosition;
    std::unique_ptr<vl::spread::Spread> fpSpreadEcransDuree;
    std::unique_ptr<vl::spread::Spread> fpSpreadEcransOrdre;
    std::unique_ptr<vl::spread::Spread> fpSpreadEcransNature;
    std::unique_ptr<vl::spread::Spread> fpSpreadEcransComblage;
    std::unique_ptr<vl::spread::Spread> fpSpreadEcransSaisie;
    std::unique_ptr<vl::ui::ComboBox> ComboEcransHeure;
    std::unique_ptr<vl::ui::ListBox> ListeEcransHeuresDuplication;
    // Lays out one break grid: 8 columns "Ecran 01" to "Ecran 08", 24 rows "00 H" to
    // "23 H", cells chosen from the given list (each choice followed by a tab).
    void InitGeneralTableursEcran(vl::spread::Spread& Grille, const QString& Choix);

    // Menus.
    std::unique_ptr<vl::ui::Menu> MnuMain;
    std::unique_ptr<vl::ui::Menu> MnuMainSave;
    std::unique_ptr<vl::ui::Menu> MnuMainSep10;
    std::unique_ptr<vl::ui::Menu> MnuFileExport;
    std::unique_ptr<vl::ui::Menu> MnuFileImport;
    std::unique_ptr<vl::ui::Menu> MnuMainSep90;
    std::unique_ptr<vl::ui::Menu> MnuMainFermer;
    std::unique_ptr<vl::ui::Menu> MnuDiversMain;
    std::array<std::unique_ptr<vl::ui::Menu>, 3> MnuDivers;
    std::unique_ptr<vl::ui::Menu> MnuLook;
    std::array<std::unique_ptr<vl::ui::Menu>, 2> MnuLookListe;

private:
    FrmSetup();
    void construireControles();
    void construireControlesPCX(vl::ui::Container& c);
    void construireMenus();
    void annoncerEtape(const QString& Legende);
    void sauverGroupes(const QString& Identite, bool SablierIci);

    bool PvBDejaCharge = false;
    bool chargementRefuse_ = false;
    bool importEffectue_ = false;
    std::array<std::function<void()>, kNbEtapes + 1> chargeurs_;
    std::array<std::function<void()>, kNbGroupes + 1> sauvegardes_;
};

// The workstation's settings file "VL3_Library.Ini".
QString FichierSettingsPoste();
// The file of a base's configuration folder, and of its local settings folder.
QString FichierConfigBase(int16_t NoBase, const QString& Nom);
QString FichierLocalBase(int16_t NoBase, const QString& Nom);
// Brings the configuration folder's copy of a shared file over the local copy, when it exists.
void RapatrierCopieLocale(int16_t NoBase, const QString& Nom, const QString& Appelant);
// Sends the local copy back to the configuration folder, when it exists.
void RenvoyerCopieLocale(int16_t NoBase, const QString& Nom);

// While the program starts: shows a step's caption on the wait window, lets it repaint
// and writes "----- " + caption + " -----" to the trace.
void AnnonceEtape(const QString& Legende);

// "Station " and the station number on two digits.
QString LibelleStationParDefaut(int Index);
// The three-letter upper-case day abbreviation of weekday 1 (Monday) to 7.
QString AbreviationJour(int Jour);

} // namespace vl::settings
