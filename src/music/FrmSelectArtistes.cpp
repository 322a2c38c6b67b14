#include "music/FrmSelectArtistes.h"

#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Look.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Settings.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "grids/ReglagesTableur.h"
#include "music/FenetreSelection.h"
#include "music/AttenteSelection.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique_Cadence.h"
#include "platform/interaction/Interaction.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"

#include <utility>

namespace vl::music {

using namespace vl::core;

namespace {

const Module kFrm{"FrmSelectArtistes"};

constexpr int16_t kFichierArtistes = 20;
constexpr int kLargeurCode = 5;
constexpr int kLargeurLibelle = 30;
// Key 2 holds the first 20 characters of the name.
constexpr int kLargeurCleNom = 20;

FrmSelectArtistes*& instanceFrm()
{
    static FrmSelectArtistes* form = nullptr;
    return form;
}

const vl::reset::Registration kReset("FrmSelectArtistes", vl::reset::Stage::Windows,
                                     [] { delete std::exchange(instanceFrm(), nullptr); });

} // namespace

FrmSelectArtistes& FrmSelectArtistes::instance()
{
    FrmSelectArtistes*& f = instanceFrm();
    if (!f)
        f = new FrmSelectArtistes();
    return *f;
}

FrmSelectArtistes::FrmSelectArtistes()
    : vl::ui::Form(QStringLiteral("FrmSelectArtistes")),
      ListeArtiste(*this, QStringLiteral("ListeArtiste"), false, vl::ui::vbMultiSelectNone,
                   vl::ui::vbListBoxCheckbox),
      TexteRecherche(*this, QStringLiteral("TexteRecherche")),
      TimerSelectData(*this, QStringLiteral("TimerSelectData"), 10, true),
      labelRecherche_(*this, QStringLiteral("Label1"), QStringLiteral("Recherche")),
      valider_(*this, QStringLiteral("CommandFermer"), QStringLiteral("Valider")),
      abandonner_(*this, QStringLiteral("CommandFermer"), QStringLiteral("Abandonner"))
{
    setCaption(QStringLiteral("Sélection des artistes"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Move(0, 0, 5400, 8400);
    ListeArtiste.setIndex(0);
    ListeArtiste.Move(120, 120, 5040, 6600);
    labelRecherche_.Move(120, 6900, 1000, 300);
    TexteRecherche.Move(1140, 6840, 4020, 360);
    valider_.setIndex(0);
    abandonner_.setIndex(1);
    valider_.Move(1020, 7380, 2000, 420);
    abandonner_.Move(3160, 7380, 2000, 420);
    valider_.Click = [this] { CommandFermer_Click(0); };
    abandonner_.Click = [this] { CommandFermer_Click(1); };
    ListeArtiste.ItemCheck = [this](int item) { ListeArtiste_Click(item); };
    TexteRecherche.Change = [this] { TexteRecherche_Change(); };
    TimerSelectData.Tick = [this] { TimerSelectData_Timer(); };
}

FrmSelectArtistes::~FrmSelectArtistes() = default;

void FrmSelectArtistes::Form_Load()
{
    LookEtPosition(*this, kFrm("Form_Load"));
    guard(kFrm("Form_Load"), [&] {
        // Both buttons take the window's background, as the look gave it.
        const QColor fond = palette().color(QPalette::Window);
        const int32_t couleur = fond.red() + fond.green() * 256 + fond.blue() * 65536;
        valider_.setBackColor(couleur);
        abandonner_.setBackColor(couleur);
    });
    PbBFrmSelectArtistesCharge = true;
}

void FrmSelectArtistes::Form_QueryUnload(bool& /*Cancel*/, int UnloadMode)
{
    // The close box answers as "Abandonner"; the window then unloads.
    if (UnloadMode == vl::ui::vbFormControlMenu)
        CommandFermer_Click(1);
}

void FrmSelectArtistes::Form_Unload(bool& Cancel)
{
    if (Cancel)
        return;
    SauverPosition(*this, kFrm("Form_Unload"));
    guard(kFrm("Form_Unload"), [&] {
        // A caller still waiting (the program quitting) reads a cancel.
        if (PbBFrmSelectArtistesAttente)
            PbIUserResponse = 2;
        PbBFrmSelectArtistesAttente = false;
        PbBFrmSelectArtistesCharge = false;
        vider();
    });
    SignalerFinSelection();
}

void FrmSelectArtistes::vider()
{
    remplissage_ = true;
    ListeArtiste.Clear();
    ListeArtisteCode.Clear();
    ListeArtisteRecherche.Clear();
    debutDuNom_.clear();
    base_ = station_ = -1;
    remplissage_ = false;
}

void FrmSelectArtistes::Selectionner(vl::ui::Form* Proprietaire)
{
    if (PbBFrmSelectArtistesAttente)
        return;
    guard(kFrm("Selectionner"), [&] { MontrerEtAttendre(*this, PbBFrmSelectArtistesAttente, Proprietaire); });
}

void FrmSelectArtistes::InitArtistes(int16_t NoBase, int16_t NoStation, const QString& CodesConcatenes,
                                     int32_t NbMaxCode, const QString& DebutDuNom)
{
    const Identity id = kFrm("InitArtistes");
    const QString appelant = id.text();
    // A use in progress keeps its list and its caller: a second caller finds a cancel.
    if (PbBFermetureEnCours || PbBFrmSelectArtistesAttente)
        return;
    Load();
    guard(id, [&] { AfficherFrmMsg(-1, appelant); });
    QString voulus;
    guard(id, [&] {
        nbMaxCode_ = NbMaxCode;
        // An answer belongs to one use.
        PbIUserResponse = 2;
        TimerSelectData.setEnabled(true);
        voulus = CodesVoulus(CodesConcatenes, NbMaxCode, kLargeurCode);
    });
    remplissage_ = true;
    const bool garder =
        ListeArtiste.ListCount() > 0 && debutDuNom_ == DebutDuNom && base_ == NoBase && station_ == NoStation;
    if (garder) {
        guard(id, [&] { CocherCodesVoulus(ListeArtiste, ListeArtisteCode, voulus); });
    } else {
        vl::ui::DataList& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
        guard(id, [&] {
            vider();
            remplissage_ = true;
            debutDuNom_ = DebutDuNom;
            base_ = NoBase;
            station_ = NoStation;
            triee.Clear();
        });
        guard(id, [&] {
            const bool parNom = !DebutDuNom.trimmed().isEmpty();
            KeyRangeWalk parcours(NoBase, NoStation, kFichierArtistes, parNom ? 2 : 0, appelant);
            if (parNom) {
                // Only the typed start is upper-cased: the padding keeps its codes 0 and 255, so
                // that names beginning with an accented letter stay inside the range.
                const QString debut = vl::text::upper1252(DebutDuNom.left(kLargeurCleNom));
                parcours.setBornes(debut.leftJustified(kLargeurCleNom, QChar(0)),
                                   debut.leftJustified(kLargeurCleNom, QChar(0xFF)));
            } else {
                parcours.setBornes(QString(kLargeurCode, QChar(0)), QString(kLargeurCode, QChar(0xFF)));
            }
            Cadence cadence;
            parcours.parcourir([&](const QString&) {
                guard(id, [&] {
                    const RecordArtiste& a = Current<kFichierArtistes>();
                    const QString code = a.code();
                    const QString nom = a.name().trimmed();
                    const QString montre = nom.isEmpty() ? QStringLiteral("Artiste: ") + code : nom;
                    const QString recherche = nom.isEmpty() ? montre : NettoieLibelleArtiste(nom);
                    triee.AddItem(montre.leftJustified(kLargeurLibelle, QLatin1Char(' '), true) + code +
                                  recherche);
                    if (cadence.due())
                        vl::clock::doEvents();
                });
                return true;
            });
        });
        guard(id, [&] {
            for (int i = 0; i < triee.ListCount(); ++i) {
                const QString& ligne = triee.List(i);
                const QString code = ligne.mid(kLargeurLibelle, kLargeurCode);
                ListeArtiste.AddItem(ligne.left(kLargeurLibelle).trimmed());
                ListeArtisteCode.AddItem(code);
                ListeArtisteRecherche.AddItem(ligne.mid(kLargeurLibelle + kLargeurCode));
                if (!voulus.isEmpty() && voulus.contains(code, Qt::CaseInsensitive))
                    ListeArtiste.setSelected(ListeArtiste.ListCount() - 1, true);
            }
            triee.Clear();
        });
    }
    remplissage_ = false;
    guard(id, [&] { AfficherFrmMsg(0, appelant); });
}

void FrmSelectArtistes::ListeArtiste_Click(int Item)
{
    if (remplissage_ || clicEnCours_)
        return;
    clicEnCours_ = true;
    guard(kFrm("ListeArtiste_Click"), [&] {
        if (ListeArtiste.SelCount() <= nbMaxCode_)
            return;
        if (nbMaxCode_ == 1) {
            // One artist at most: the click moves the tick.
            for (int i = 0; i < ListeArtiste.ListCount(); ++i)
                if (i != Item && ListeArtiste.Selected(i))
                    ListeArtiste.setSelected(i, false);
            ListeArtiste.setSelected(Item, true);
            return;
        }
        Question(QStringLiteral("Nombre maximum de sélection dépassé: ") + QString::number(nbMaxCode_) +
                     QStringLiteral("\r\n\r\nSeuls les 1ers artistes seront sélectionnés."),
                 vl::interaction::vbInformation, vl::mainwindow::Frm_Main::instance().Caption());
        ListeArtiste.setSelected(Item, false);
    });
    clicEnCours_ = false;
}

void FrmSelectArtistes::TexteRecherche_Change()
{
    guard(kFrm("TexteRecherche_Change"),
          [&] { PlacerSurTexte(ListeArtiste, ListeArtisteRecherche, TexteRecherche.Text()); });
}

void FrmSelectArtistes::TimerSelectData_Timer()
{
    guard(kFrm("TimerSelectData_Timer"), [&] { FocusRecherche(*this, TimerSelectData, TexteRecherche); });
}

void FrmSelectArtistes::CommandFermer_Click(int Index)
{
    const Identity id = kFrm("CommandFermer_Click");
    const QString appelant = id.text();
    if (Index == 0) {
        guard(id, [&] {
            PbSIdSelectionne.clear();
            PbSLibSelectionne.clear();
        });
        for (int i = 0; i < ListeArtiste.ListCount(); ++i)
            guard(id, [&] {
                if (!ListeArtiste.Selected(i))
                    return;
                const QString code = ListeArtisteCode.List(i);
                QString libelle = ListeArtiste.List(i);
                // The name as stored now, from the station the list was read from.
                QString cle = code;
                if (AppelBase(base_, station_, kFichierArtistes, 5, 0, cle, appelant) == 0) {
                    const QString nom = Current<kFichierArtistes>().name().trimmed();
                    libelle = nom.isEmpty() ? QStringLiteral("Artiste: ") + code : nom;
                }
                PbSIdSelectionne += code;
                if (!PbSLibSelectionne.isEmpty())
                    PbSLibSelectionne += QStringLiteral(", ");
                PbSLibSelectionne += libelle;
            });
        PbIUserResponse = 1;
    } else {
        PbIUserResponse = 2;
    }
    PbBFrmSelectArtistesAttente = false;
    guard(id, [&] { Hide(); });
    SignalerFinSelection();
}

} // namespace vl::music
