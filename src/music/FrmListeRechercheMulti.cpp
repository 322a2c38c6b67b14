#include "music/FrmListeRechercheMulti.h"

#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Look.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "music/Lib_Musique.h"
#include "platform/clock/Clock.h"
#include "platform/reset/ResetRegistry.h"

#include <QPainter>
#include <utility>

namespace vl::music {

using vl::core::guard;
using vl::core::Identity;
using vl::core::Module;

RechercheMultiState rechercheMultiState;

namespace {

const Module kFrm{"FrmListeRecherche"};
constexpr int16_t kFichierMorceaux = 22;
constexpr int kLigne = 480;        // height of a rule row in the frame
constexpr int kLargeValeur = 3015; // the value box covering "et" and the upper value
constexpr int kEtroiteValeur = 1400;

FrmListeRechercheMulti*& instancePtr()
{
    static FrmListeRechercheMulti* f = nullptr;
    return f;
}

const vl::reset::Registration kResetFenetre("FrmListeRechercheMulti", vl::reset::Stage::Windows,
                                            [] { delete std::exchange(instancePtr(), nullptr); });
const vl::reset::Registration kResetEtat("RechercheMultiState", vl::reset::Stage::Values,
                                         [] { vl::reset::renew(rechercheMultiState); });

QString fichierSettings()
{
    return vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
}

// The "+" and "-" images of the rule rows.
void dessinerSigne(QPainter& p, const vl::ui::PictureBox& b, bool plus)
{
    const int w = static_cast<int>(b.Width() / 15);
    const int h = static_cast<int>(b.Height() / 15);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(plus ? QColor(60, 140, 70) : QColor(180, 60, 50));
    p.setPen(Qt::NoPen);
    p.drawEllipse(0, 0, w - 1, h - 1);
    p.setPen(QPen(Qt::white, std::max(2, w / 7)));
    p.drawLine(w / 4, h / 2, w - w / 4, h / 2);
    if (plus)
        p.drawLine(w / 2, h / 4, w / 2, h - h / 4);
}

template <class T> std::unique_ptr<T> dansCadre(vl::ui::Frame& cadre, const char* nom)
{
    return std::make_unique<T>(cadre, QString::fromLatin1(nom));
}

} // namespace

// ---- Work lists ---------------------------------------------------------------------------

namespace {

// The text in capitals; codes and numbers, which have no small letter, as they are.
QString plier(const QString& texte)
{
    for (const QChar c : texte)
        if (c.unicode() >= 0x80 || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return texte.toUpper();
    return texte;
}

} // namespace

void ListeRecherche::AddItem(const QString& texte)
{
    textes_.append(texte);
    if (indexe_)
        index_.insert(plier(texte));
}

void ListeRecherche::Clear()
{
    textes_.clear();
    index_.clear();
    indexe_ = false;
}

void ListeRecherche::indexer() const
{
    if (indexe_)
        return;
    index_.reserve(textes_.size());
    for (const QString& t : textes_)
        index_.insert(plier(t));
    indexe_ = true;
}

bool ListeRecherche::contient(const QString& texte) const
{
    indexer();
    return index_.contains(plier(texte));
}

bool ListeRecherche::ajouterUnique(const QString& texte)
{
    indexer();
    const QString cle = plier(texte);
    if (index_.contains(cle))
        return false;
    textes_.append(texte);
    index_.insert(cle);
    return true;
}

// ---- The window -----------------------------------------------------------------------------

FrmListeRechercheMulti& FrmListeRechercheMulti::instance()
{
    FrmListeRechercheMulti*& f = instancePtr();
    if (!f)
        f = new FrmListeRechercheMulti();
    return *f;
}

FrmListeRechercheMulti::FrmListeRechercheMulti()
    : vl::ui::Form(QStringLiteral("FrmListeRechercheMulti")),
      ComboReponses(*this, QStringLiteral("ComboReponses"), vl::ui::vbComboDropdownList),
      CheckNature(*this, QStringLiteral("CheckNature"), {0, 1, 2, 3, 4, 5, 6, 7, 8}),
      FrameRegles(*this, QStringLiteral("FrameRegles"), QStringLiteral("Règles de recherche")),
      ComboCritere(QStringLiteral("ComboCritere"),
                   [this](int) {
                       return std::make_unique<vl::ui::ComboBox>(FrameRegles, QStringLiteral("ComboCritere"),
                                                                 vl::ui::vbComboDropdownList);
                   },
                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
      ComboOperation(QStringLiteral("ComboOperation"),
                     [this](int) {
                         return std::make_unique<vl::ui::ComboBox>(
                             FrameRegles, QStringLiteral("ComboOperation"), vl::ui::vbComboDropdownList);
                     },
                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
      Label2(QStringLiteral("Label2"),
             [this](int) { return dansCadre<vl::ui::Label>(FrameRegles, "Label2"); },
             {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
      // Made before the value boxes, so that a wide value box lies over them.
      TexteValeurSup(QStringLiteral("TexteValeurSup"),
                     [this](int) { return dansCadre<vl::ui::TextBox>(FrameRegles, "TexteValeurSup"); },
                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
      TexteValeur(QStringLiteral("TexteValeur"),
                  [this](int) { return dansCadre<vl::ui::TextBox>(FrameRegles, "TexteValeur"); },
                  {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
      ImagePlus(QStringLiteral("ImagePlus"),
                [this](int) { return dansCadre<vl::ui::PictureBox>(FrameRegles, "ImagePlus"); },
                {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
      ImageMoins(QStringLiteral("ImageMoins"),
                 [this](int) { return dansCadre<vl::ui::PictureBox>(FrameRegles, "ImageMoins"); },
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
      CommandTester(*this, QStringLiteral("CommandTester"), QStringLiteral("Chercher")),
      CommandStopper(*this, QStringLiteral("CommandStopper"), QStringLiteral("Stopper")),
      CommandFermer(*this, QStringLiteral("CommandFermer"), QStringLiteral("Fermer")),
      CommandNew(*this, QStringLiteral("CommandNew"), QStringLiteral("Nouveau")),
      CommandDelete(*this, QStringLiteral("CommandDelete"), QStringLiteral("Supprimer")),
      CommandSave(*this, QStringLiteral("CommandSave"), QStringLiteral("Enregistrer")),
      TexteNomListe(*this, QStringLiteral("TexteNomListe")),
      LabelCodeListe(*this, QStringLiteral("LabelCodeListe"))
{
    setCaption(QStringLiteral("Recherche Multi-critères"));
    setKeyPreview(true);
    Move(0, 0, 10140, 3000);
    ComboReponses.Move(60, 60, 3255, 315);
    static const char* const kNatures[] = {"Mus", "Jin", "Lin", "Rub", "Inf", "Emi", "Ann", "Chr", "Spe"};
    for (int i = 0; i < 9; ++i) {
        vl::ui::CheckBox& c = CheckNature(i);
        c.setCaption(QString::fromLatin1(kNatures[i]));
        c.Move(3420 + i * 735, 90, 720, 255);
    }
    FrameRegles.Move(60, 480, 9960, kLigne + 240);
    for (int r = 0; r < 10; ++r) {
        const int top = 300 + kLigne * r;
        ComboCritere(r).Move(60, top, 2175, 315);
        ComboOperation(r).Move(2280, top, 2175, 315);
        Label2(r).Move(5940, top + 30, 180, 255);
        Label2(r).setCaption(QStringLiteral("et"));
        TexteValeurSup(r).Move(6120, top, kEtroiteValeur, 315);
        TexteValeurSup(r).setMaxLength(30);
        TexteValeur(r).Move(4500, top, kLargeValeur, 315);
        TexteValeur(r).setMaxLength(30);
        ImagePlus(r).Move(7620, top + 30, 240, 240);
        ImageMoins(r).Move(7860, top + 30, 240, 240);
        vl::ui::PictureBox& plus = ImagePlus(r);
        plus.Paint = [&plus](QPainter& p) { dessinerSigne(p, plus, true); };
        vl::ui::PictureBox& moins = ImageMoins(r);
        moins.Paint = [&moins](QPainter& p) { dessinerSigne(p, moins, false); };
    }
    ComboCritere.on(&vl::ui::Control::Click, [this](int i) { ComboCritere_Click(i); });
    ComboOperation.on(&vl::ui::Control::Click, [this](int i) { ComboOperation_Click(i); });
    ImagePlus.on(&vl::ui::Control::Click, [this](int i) { ImagePlus_Click(i); });
    ImageMoins.on(&vl::ui::Control::Click, [this](int i) { ImageMoins_Click(i); });

    CommandSave.Move(60, 0, 1095, 375);
    CommandDelete.Move(1215, 0, 1095, 375);
    CommandNew.Move(2370, 0, 1095, 375);
    TexteNomListe.Move(3525, 30, 1335, 315);
    TexteNomListe.setMaxLength(30);
    TexteNomListe.setText(QStringLiteral("Liste"));
    CommandFermer.Move(6840, 0, 1000, 375);
    CommandTester.Move(7890, 0, 1000, 375);
    CommandStopper.Move(8940, 0, 1000, 375);
    CommandTester.setToolTipText(QStringLiteral("Tester la liste"));
    CommandStopper.setToolTipText(QStringLiteral("Tester la liste"));
    CommandStopper.setEnabled(false);
    for (vl::ui::Control* c : std::initializer_list<vl::ui::Control*>{
             &CommandNew, &CommandDelete, &CommandSave, &TexteNomListe, &LabelCodeListe})
        c->setVisible(false);
    CommandTester.Click = [this] { CommandTester_Click(); };
    CommandStopper.Click = [this] { CommandStopper_Click(); };
    CommandFermer.Click = [this] { CommandFermer_Click(); };
    CommandNew.Click = [this] { CommandNew_Click(); };
    CommandSave.Click = [this] { CommandSave_Click(); };
    CommandDelete.Click = [this] { CommandDelete_Click(); };
    LabelCodeListe.Change = [this] { LabelCodeListe_Change(); };
}

void FrmListeRechercheMulti::Form_Load()
{
    // Each load starts from the window's design, as a window unloaded and loaded again does.
    guard(kFrm("Form_Load"), [&] {
        for (int i = 0; i < 9; ++i)
            CheckNature(i).setValue(i == 1 || i == 2 ? vl::ui::vbUnchecked : vl::ui::vbChecked);
        for (int r = 0; r < 10; ++r) {
            TexteValeur(r).setText(QString());
            TexteValeurSup(r).setText(QString());
            TexteValeur(r).setWidth(kLargeValeur);
        }
        TexteNomListe.setText(QStringLiteral("Liste"));
        LabelCodeListe.setCaption(QString());
        NbRegles = 1;
        ArretDemande = false;
    });
    guard(kFrm("Form_Load"), [&] { vl::core::LookFenetre(*this); });
    guard(kFrm("Form_Load"), [&] {
        QString suffixe;
        vl::core::PositionFeuille(*this, suffixe);
    });
    PbBRechercheMultiOuverte = true;
}

void FrmListeRechercheMulti::InitGeneral(int16_t Base, int16_t Station)
{
    const Identity id = kFrm("InitGeneral");
    NoBase = Base;
    NoStation = Station;
    guard(id, [&] {
        vl::core::SettingsPointer(ImageMoins, QStringLiteral("Enlever une règle"), true, -1);
        vl::core::SettingsPointer(ImagePlus, QStringLiteral("Ajouter une règle"), true, -1);
    });
    guard(id, [&] {
        ComboReponses.Clear();
        ComboReponses.AddItem(QStringLiteral("Répondre à toutes les règles"));
        ComboReponses.AddItem(QStringLiteral("Répondre à une règle"));
        ComboReponses.setListIndex(0);
    });
    for (int16_t r = 0; r < 10; ++r)
        InitCritere(r);
    NbRegles = 1;
    AjusterHauteur();
}

// ---- Rule rows ------------------------------------------------------------------------------

void FrmListeRechercheMulti::ImagePlus_Click(int /*Index*/)
{
    guard(kFrm("ImagePlus_Click"), [&] {
        if (NbRegles >= 10 || enRecherche())
            return;
        ++NbRegles;
        if (ComboCritere(NbRegles - 1).ListCount() == 0)
            InitCritere(static_cast<int16_t>(NbRegles - 1));
        AjusterHauteur();
    });
}

void FrmListeRechercheMulti::ImageMoins_Click(int /*Index*/)
{
    guard(kFrm("ImageMoins_Click"), [&] {
        if (NbRegles < 2 || enRecherche())
            return;
        --NbRegles;
        AjusterHauteur();
    });
}

void FrmListeRechercheMulti::ComboCritere_Click(int Index)
{
    guard(kFrm("ComboCritere_Click"), [&] {
        vl::ui::ComboBox& c = ComboCritere(Index);
        if (c.ListIndex() < 0)
            return;
        const int32_t critere = c.ItemData(c.ListIndex());
        int16_t genre = 3;
        if (critere == 1 || critere == 5 || critere == 11)
            genre = 2;
        else if (critere >= 0 && critere <= 15)
            genre = 1;
        InitOperation(static_cast<int16_t>(Index), genre);
    });
}

void FrmListeRechercheMulti::ComboOperation_Click(int Index)
{
    guard(kFrm("ComboOperation_Click"), [&] {
        vl::ui::ComboBox& o = ComboOperation(Index);
        const bool entre = o.Tag() == QLatin1String("2") && o.ListIndex() == 4;
        TexteValeur(Index).setWidth(entre ? kEtroiteValeur : kLargeValeur);
    });
}

void FrmListeRechercheMulti::AjusterHauteur()
{
    // Layout only: a failure here leaves the window as it stands.
    vl::core::tolerate(kFrm("AjusterHauteur"), [&] {
        FrameRegles.setHeight(NbRegles * kLigne + 240);
        const double y = FrameRegles.Top() + FrameRegles.Height() + 60;
        for (vl::ui::CommandButton* b :
             {&CommandSave, &CommandDelete, &CommandNew, &CommandFermer, &CommandTester, &CommandStopper})
            b->setTop(y);
        TexteNomListe.setTop(y + 30);
        setHeight(CommandSave.Height() + y + vl::core::PbIHauteurCadre);
    });
}

// ---- Keys, closing ----------------------------------------------------------------------------

void FrmListeRechercheMulti::Form_KeyDown(int& /*KeyCode*/, int Shift)
{
    guard(kFrm("Form_KeyDown"), [&] { vl::core::TouchesEnfoncees(static_cast<int16_t>(Shift)); });
}

void FrmListeRechercheMulti::Form_KeyUp(int& /*KeyCode*/, int Shift)
{
    guard(kFrm("Form_KeyUp"), [&] { vl::core::TouchesEnfoncees(static_cast<int16_t>(Shift)); });
}

void FrmListeRechercheMulti::CommandFermer_Click()
{
    guard(kFrm("CommandFermer_Click"), [&] { Unload(vl::ui::vbFormCode); });
}

void FrmListeRechercheMulti::Form_QueryUnload(bool& Cancel, int UnloadMode)
{
    guard(kFrm("Form_QueryUnload"), [&] {
        if (enRecherche()) {
            // The run still uses the window's lists and controls: it is asked to stop, and
            // the window goes once it has returned.
            ArretDemande = true;
            fermetureDemandee_ = UnloadMode;
            Cancel = true;
            return;
        }
        vl::core::EcritureIni(fichierSettings(), QStringLiteral("FrmMusRechercheMC"),
                              QStringLiteral("Chargee"),
                              UnloadMode == vl::ui::vbFormOwner ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void FrmListeRechercheMulti::Form_Unload(bool& /*Cancel*/)
{
    guard(kFrm("Form_Unload"), [&] {
        QString suffixe;
        vl::core::PositionFeuilleSauvegarde(*this, suffixe);
    });
    PbBRechercheMultiOuverte = false;
    // A window unloaded while hidden must not leave the next one taken for hidden.
    PbBRechercheMultiMasquee = false;
}

// ---- The search -------------------------------------------------------------------------------

void FrmListeRechercheMulti::CommandStopper_Click()
{
    ArretDemande = true;
}

void FrmListeRechercheMulti::CommandTester_Click()
{
    const Identity id = kFrm("CommandTester_Click");
    const QString appelant = id.text();
    if (enRecherche())
        return;
    guard(id, [&] {
        CommandTester.setVisible(false);
        CommandFermer.setVisible(false);
        CommandStopper.setEnabled(true);
    });
    ArretDemande = false;
    fermetureDemandee_ = -1;
    guard(id, [&] {
        vl::core::AfficherFrmMsg(-1, appelant);
        vl::core::SablierOn(*this);
    });
    guard(id, [&] { Rechercher(); });
    guard(id, [&] {
        vl::core::SablierOff(*this);
        vl::core::AfficherFrmMsg(0, appelant);
    });
    guard(id, [&] {
        CommandTester.setVisible(true);
        CommandFermer.setVisible(true);
        CommandStopper.setEnabled(false);
    });
    if (fermetureDemandee_ >= 0) {
        const int mode = std::exchange(fermetureDemandee_, -1);
        guard(id, [&] { Unload(mode); });
    }
}

bool FrmListeRechercheMulti::ceder()
{
    const uint64_t maintenant = vl::clock::GetTickCount64();
    if (premierCede_ || maintenant - dernierCede_ >= 30) {
        premierCede_ = false;
        dernierCede_ = maintenant;
        vl::clock::doEvents();
    }
    return ArretDemande;
}

void FrmListeRechercheMulti::Rechercher()
{
    const Identity id = kFrm("Rechercher");
    struct Repos {
        Phase& phase;
        ~Repos() { phase = Phase::Repos; }
    } repos{phase_};
    premierCede_ = true;
    // The rules' criteria, so that the one walk of the songs keeps what every rule needs.
    lus_.vider();
    criteresVoulus_.clear();
    struct Oubli {
        MorceauxLus& lus;
        QSet<int>& voulus;
        ~Oubli()
        {
            lus.vider();
            voulus.clear();
        }
    } oubli{lus_, criteresVoulus_};
    guard(id, [&] {
        for (int r = 0; r < NbRegles; ++r) {
            const vl::ui::ComboBox& c = ComboCritere(r);
            if (c.ListIndex() >= 0)
                criteresVoulus_.insert(c.ItemData(c.ListIndex()));
        }
    });
    guard(id, [&] {
        ListeMorceauxGlobale.Clear();
        for (ListeRecherche& l : ListeMorceaux)
            l.Clear();
    });
    for (int16_t n = 1; n <= NbRegles && !ArretDemande; ++n) {
        const int r = n - 1;
        phase_ = Phase::Candidats;
        guard(id, [] { vl::clock::doEvents(); });
        if (ArretDemande)
            break;
        for (ListeRecherche& l : Liste)
            l.Clear();
        int32_t critere = -1;
        guard(id, [&] {
            const vl::ui::ComboBox& c = ComboCritere(r);
            critere = c.ListIndex() < 0 ? -1 : c.ItemData(c.ListIndex());
        });
        guard(id, [&] {
            static const char* const kGenres[] = {"ALBUM", nullptr, nullptr, "AUTEU", "CATEG", nullptr,
                                                  "COMPO", "INTER", "SONOR", nullptr, "VOIX ", nullptr,
                                                  "LIB01", "LIB02", "LIB03", "THEME"};
            switch (critere) {
            case 1:
                LireAnnees();
                break;
            case 5:
                LireBPM();
                break;
            case 11:
                LireDurees();
                break;
            case 2:
                LireArtistes();
                break;
            case 9:
                LireTitres();
                break;
            default:
                if (critere >= 0 && critere <= 15 && kGenres[critere])
                    LoadAELDFLD(QString::fromLatin1(kGenres[critere]));
            }
        });
        if (ArretDemande)
            break;
        phase_ = Phase::Filtre;
        guard(id, [&] {
            const vl::ui::ComboBox& o = ComboOperation(r);
            const int16_t position = static_cast<int16_t>(o.ListIndex());
            if (critere == 1 || critere == 5 || critere == 11)
                FiltrerNumerique(position,
                                 ValeurNumerique(static_cast<int16_t>(critere), TexteValeur(r).Text()),
                                 ValeurNumerique(static_cast<int16_t>(critere), TexteValeurSup(r).Text()));
            else
                FiltrerChaine(position, TexteValeur(r).Text());
        });
        if (ArretDemande)
            break;
        phase_ = Phase::Morceaux;
        AjouterMorceaux(static_cast<int16_t>(critere), n);
    }

    phase_ = Phase::Combinaison;
    guard(id, [&] {
        if (ComboReponses.ListIndex() == 0) {
            const ListeRecherche& premiere = ListeMorceaux[0];
            for (int i = 0; i < premiere.ListCount(); ++i) {
                if (ceder())
                    break;
                const QString& code = premiere.List(i);
                bool partout = true;
                for (int k = 1; k < NbRegles && partout; ++k)
                    partout = ListeMorceaux[static_cast<size_t>(k)].contient(code);
                if (partout)
                    ListeMorceauxGlobale.AddItem(code);
            }
        } else {
            for (int k = 0; k < NbRegles && !ArretDemande; ++k) {
                const ListeRecherche& l = ListeMorceaux[static_cast<size_t>(k)];
                for (int i = 0; i < l.ListCount(); ++i) {
                    if (ceder())
                        break;
                    ListeMorceauxGlobale.ajouterUnique(l.List(i));
                }
            }
        }
    });
    if (ArretDemande)
        return;

    phase_ = Phase::LectureFinale;
    auto& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
    bool complet = true;
    guard(id, [&] {
        triee.Clear();
        const QString appelant = id.text();
        QString blanc = QStringLiteral(" ");
        for (int i = 0; i < ListeMorceauxGlobale.ListCount(); ++i) {
            if (ceder()) {
                complet = false;
                break;
            }
            QString cle = ListeMorceauxGlobale.List(i);
            vl::core::BTRieve(NoBase, 5, cle, 0, kFichierMorceaux, NoStation, appelant);
            if (vl::core::PbIStatus != 0)
                continue;
            const vl::core::RecordMorceau& m = vl::core::Current<kFichierMorceaux>();
            triee.AddItem(vl::core::Calibre(m.title(), blanc, 40) + m.code());
        }
    });
    if (!complet || ArretDemande) {
        guard(id, [&] { triee.Clear(); });
        return;
    }
    guard(id, [&] { RechercheDansLaBase_01_Morceau_MultiCriteres(NoBase, NoStation); });
}

} // namespace vl::music
