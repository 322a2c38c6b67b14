#include "music/FrmSelectMorceaux.h"

#include "core/Edition.h"
#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Look.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Station.h"
#include "core/Lib_Public_Titre.h"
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

#include <QHash>
#include <utility>

namespace vl::music {

using namespace vl::core;

namespace {

const Module kFrm{"FrmSelectMorceaux"};

constexpr int16_t kFichierCodes = 21;
constexpr int16_t kFichierMorceaux = 22;
constexpr int16_t kFichierRenseignements = 32;
constexpr int kLargeurCode = 8;
// Key 5 holds the first 20 characters of the title.
constexpr int kLargeurCleTitre = 20;
constexpr int kLargeurCleCategorie = 5;

// The sort line of an item: display title, code, first artist, export label, category, version.
constexpr int kLgTitre = 60;
constexpr int kLgArtiste = 5;
constexpr int kLgExport = 40;
constexpr int kLgCategorie = 5;
constexpr int kLgVersion = 20;

const char* const kPrefixes[] = {"JIN", "LIN", "RUB", "INF", "EMI", "ANN", "CHR", "SPE"};

FrmSelectMorceaux*& instanceFrm()
{
    static FrmSelectMorceaux* form = nullptr;
    return form;
}

const vl::reset::Registration kReset("FrmSelectMorceaux", vl::reset::Stage::Windows,
                                     [] { delete std::exchange(instanceFrm(), nullptr); });

// Whether a category code belongs to the nature of the combo's index.
bool categorieDeNature(const QString& code, int nature)
{
    const QString debut = code.left(3);
    if (nature == 0) {
        for (const char* p : kPrefixes)
            if (debut == QLatin1String(p))
                return false;
        return debut != QLatin1String("PRE");
    }
    if (nature < 1 || nature > 8)
        return true;
    return debut == QLatin1String(kPrefixes[nature - 1]);
}

// Whether an item's code belongs to the nature: three digits for music, the prefix otherwise;
// an index outside 0 to 8 keeps every item.
bool codeDeNature(const QString& code, int nature)
{
    const QString debut = code.left(3);
    if (nature == 0)
        return debut >= QLatin1String("000") && debut <= QLatin1String("999");
    if (nature < 1 || nature > 8)
        return true;
    return debut == QLatin1String(kPrefixes[nature - 1]);
}

} // namespace

FrmSelectMorceaux& FrmSelectMorceaux::instance()
{
    FrmSelectMorceaux*& f = instanceFrm();
    if (!f)
        f = new FrmSelectMorceaux();
    return *f;
}

FrmSelectMorceaux::FrmSelectMorceaux()
    : vl::ui::Form(QStringLiteral("FrmSelectMorceaux")),
      ListeMorceau(*this, QStringLiteral("ListeMorceau"), false, vl::ui::vbMultiSelectNone,
                   vl::ui::vbListBoxCheckbox),
      ComboNature(*this, QStringLiteral("ComboNature"), vl::ui::vbComboDropdownList),
      ComboCategorie(*this, QStringLiteral("ComboCategorie"), vl::ui::vbComboDropdownList),
      CheckMorceauPodcast(*this, QStringLiteral("CheckMorceauPodcast"),
                          QStringLiteral("N'afficher que les morceaux où le Podcast est activé")),
      CommandCharger(*this, QStringLiteral("CommandCharger"), QStringLiteral("Afficher")),
      TexteRecherche(*this, QStringLiteral("TexteRecherche")),
      TimerSelectData(*this, QStringLiteral("TimerSelectData"), 10, true),
      labelRecherche_(*this, QStringLiteral("Label1"), QStringLiteral("Recherche")),
      valider_(*this, QStringLiteral("CommandFermer"), QStringLiteral("Valider")),
      abandonner_(*this, QStringLiteral("CommandFermer"), QStringLiteral("Abandonner"))
{
    setCaption(QStringLiteral("Sélection des Morceaux"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Move(0, 0, 12000, 8400);
    ComboNature.Move(120, 120, 2400, 330);
    ComboCategorie.setIndex(0);
    ComboCategorie.Move(2640, 120, 4200, 330);
    CommandCharger.Move(6960, 90, 1500, 390);
    CheckMorceauPodcast.Move(120, 540, 6000, 300);
    ListeMorceau.setIndex(0);
    ListeMorceau.Move(120, 900, 11640, 5880);
    labelRecherche_.Move(120, 6960, 1000, 300);
    TexteRecherche.Move(1140, 6900, 4800, 360);
    valider_.setIndex(0);
    abandonner_.setIndex(1);
    valider_.Move(7620, 7380, 2000, 420);
    abandonner_.Move(9760, 7380, 2000, 420);
    valider_.Click = [this] { CommandFermer_Click(0); };
    abandonner_.Click = [this] { CommandFermer_Click(1); };
    CommandCharger.Click = [this] { CommandCharger_Click(); };
    ComboNature.Click = [this] { ComboNature_Click(); };
    ListeMorceau.ItemCheck = [this](int item) { ListeMorceau_Click(item); };
    TexteRecherche.Change = [this] { TexteRecherche_Change(); };
    TimerSelectData.Tick = [this] { TimerSelectData_Timer(); };
}

FrmSelectMorceaux::~FrmSelectMorceaux() = default;

QString FrmSelectMorceaux::PlierTitre(const QString& Titre)
{
    static const QHash<QChar, QChar> kPlis = [] {
        QHash<QChar, QChar> h;
        const auto vers = [&h](const char16_t* de, char16_t a) {
            for (const char16_t* c = de; *c; ++c)
                h.insert(QChar(*c), QChar(a));
        };
        vers(u"ÀÂÆ", u'A');
        vers(u"Ç", u'C');
        vers(u"ÈÉÊË", u'E');
        vers(u"ÎÏ", u'I');
        vers(u"ÔŒ", u'O');
        vers(u"ÙÛÜ", u'U');
        vers(u"àâæ", u'a');
        vers(u"ç", u'c');
        vers(u"èéêë", u'e');
        vers(u"îï", u'i');
        vers(u"ôœ", u'o');
        vers(u"ùûü", u'u');
        return h;
    }();
    QString r = Titre;
    for (QChar& c : r)
        c = kPlis.value(c, c);
    return r;
}

void FrmSelectMorceaux::Form_Load()
{
    LookEtPosition(*this, kFrm("Form_Load"));
    guard(kFrm("Form_Load"), [&] {
        noBase_ = PbINoBase;
        noStation_ = static_cast<int16_t>(vl::grids::StationCourante());
    });
    InitGeneral();
    PbBFrmSelectMorceauxCharge = true;
}

void FrmSelectMorceaux::InitGeneral()
{
    guard(kFrm("InitGeneral"), [&] {
        ExpandCombo(ComboCategorie, 0, 2);
        ComboNature.Clear();
        const bool son = isSoundEdition();
        const char16_t* const libelles[] = {u"Musique",  u"Jingle",      u"Liner",
                                            u"Rubrique", u"Information", u"Emission",
                                            u"Annonce",  u"Chronique",   u"Speak"};
        for (int i = 0; i < 9; ++i)
            // The sound edition knows four natures: music, jingles, features and news.
            if (!son || i == 0 || i == 1 || i == 3 || i == 4)
                ComboNature.AddItem(QString::fromUtf16(libelles[i]));
        ComboNature.setListIndex(0);
    });
}

void FrmSelectMorceaux::ComboNature_Click()
{
    const Identity id = kFrm("ComboNature_Click");
    const QString appelant = id.text();
    vl::ui::DataList& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
    guard(id, [&] {
        triee.Clear();
        ComboCategorie.Clear();
        ComboCategorieId.Clear();
        ComboCategorie.AddItem(QStringLiteral("Toutes catégories"));
        ComboCategorieId.AddItem(QString());
    });
    guard(id, [&] {
        int nature = ComboNature.ListIndex();
        if (isSoundEdition()) {
            // Its four natures are music, jingles, features and news.
            static const int kNatures[] = {0, 1, 3, 4};
            nature = nature >= 0 && nature < 4 ? kNatures[nature] : nature;
        }
        const QString genre = QStringLiteral("CATEG");
        KeyRangeWalk parcours(noBase_, noStation_, kFichierCodes, 1, appelant);
        parcours.setBornes(genre + QString(10, QChar(0)), genre + QString(10, QChar(0xFF)));
        parcours.parcourir([&](const QString&) {
            guard(id, [&] {
                const RecordCode& r = Current<kFichierCodes>();
                if (!EstCeQueLaCategorieEstActive() || r.kind() != genre)
                    return;
                const QString code = r.code();
                if (!isSoundEdition()
                        ? categorieDeNature(code, nature)
                        : (nature != 0
                               ? categorieDeNature(code, nature)
                               : !QStringList{"JIN", "LIN", "RUB", "INF", "PRE"}.contains(code.left(3))))
                    triee.AddItem(QString(r.label()) + code);
            });
            return true;
        });
    });
    guard(id, [&] {
        for (int i = 0; i < triee.ListCount(); ++i)
            guard(id, [&] {
                const QString ligne = triee.List(i);
                const QString code = ligne.mid(30, 5);
                QString cle = QStringLiteral("CAT_2") + code;
                bool retenue = true;
                if (AppelBase(noBase_, noStation_, kFichierCodes, 5, 0, cle, appelant) == 0)
                    retenue = EstCeQueLaStationDeLaCategorieEstActive(noStation_, appelant);
                if (!retenue)
                    return;
                ComboCategorie.AddItem(ligne.left(30).trimmed());
                ComboCategorieId.AddItem(code);
            });
        triee.Clear();
        ComboCategorie.setListIndex(0);
    });
}

void FrmSelectMorceaux::viderListes()
{
    remplissage_ = true;
    ListeMorceau.Clear();
    ListeMorceauCode.Clear();
    ListeMorceauExport.Clear();
    ListeMorceauVersion.Clear();
    listeBase_ = listeStation_ = -1;
    remplissage_ = false;
}

void FrmSelectMorceaux::Selectionner(vl::ui::Form* Proprietaire)
{
    if (PbBFrmSelectMorceauxAttente)
        return;
    guard(kFrm("Selectionner"), [&] { MontrerEtAttendre(*this, PbBFrmSelectMorceauxAttente, Proprietaire); });
}

void FrmSelectMorceaux::InitMorceaux(int16_t NoBase, int16_t NoStation, int16_t NoNature,
                                     const QString& CategorieId, const QString& CodesConcatenes,
                                     int32_t NbMaxCode, bool FiltrePodcast, const QString& FiltreLibelle,
                                     bool ChargerBase)
{
    const Identity id = kFrm("InitMorceaux");
    const QString appelant = id.text();
    // A use in progress keeps its list and its caller: a second caller finds a cancel.
    if (PbBFermetureEnCours || (PbBFrmSelectMorceauxAttente && !dansAfficher_))
        return;
    Load();
    vl::ui::Form& principale = vl::mainwindow::Frm_Main::instance();
    guard(id, [&] {
        AfficherFrmMsg(-1, appelant);
        SablierOn(principale);
    });
    QString voulus;
    QString categorie = CategorieId;
    guard(id, [&] {
        filtrePodcast_ = FiltrePodcast;
        noBase_ = NoBase;
        noStation_ = NoStation;
        nbMaxCode_ = NbMaxCode;
        codes_ = CodesConcatenes;
        PbIUserResponse = 2;
        TimerSelectData.setEnabled(true);
        voulus = CodesVoulus(CodesConcatenes, NbMaxCode, kLargeurCode);
    });
    guard(id, [&] {
        // Choosing the nature refills the categories with the base and station just held.
        if (ComboNature.ListIndex() == NoNature)
            ComboNature_Click();
        else
            ComboNature.setListIndex(NoNature);
    });
    guard(id, [&] {
        const QString tenus = CodesConcatenes.trimmed();
        if (!categorie.trimmed().isEmpty() || tenus.size() != kLargeurCode)
            return;
        QString cle = tenus;
        if (AppelBase(NoBase, NoStation, kFichierMorceaux, 5, 0, cle, appelant) != 0)
            return;
        categorie = Current<kFichierMorceaux>().categoryCode();
        const int i = ComboCategorieId.find(categorie, Qt::CaseSensitive);
        if (i >= 0)
            ComboCategorie.setListIndex(i);
    });
    remplissage_ = true;
    if (ListeMorceau.ListCount() > 0 && listeBase_ == NoBase && listeStation_ == NoStation) {
        guard(id, [&] { CocherCodesVoulus(ListeMorceau, ListeMorceauCode, voulus); });
    } else {
        vl::ui::DataList& triee = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
        guard(id, [&] {
            viderListes();
            remplissage_ = true;
            triee.Clear();
        });
        guard(id, [&] {
            int16_t cleNo = -1;
            QString bas;
            QString haut;
            if (!FiltreLibelle.trimmed().isEmpty()) {
                const QString debut = FiltreLibelle.left(kLargeurCleTitre);
                cleNo = 5;
                bas = debut.leftJustified(kLargeurCleTitre, QChar(0));
                haut = debut.leftJustified(kLargeurCleTitre, QChar(0xFF));
            } else if (!categorie.trimmed().isEmpty()) {
                cleNo = 4;
                bas = haut = categorie.leftJustified(kLargeurCleCategorie, QLatin1Char(' '), true);
            } else if (ChargerBase) {
                cleNo = 0;
                MusMorceauxCreateCleInfCleSup(NoNature, bas, haut);
            }
            if (cleNo < 0)
                return;
            const bool parTitre = cleNo == 5;
            // The walk ends where the key, folded as the engine folds it, passes the end bound.
            KeyRangeWalk parcours(NoBase, NoStation, kFichierMorceaux, cleNo, appelant);
            parcours.setBornes(bas, haut);
            Cadence cadence;
            parcours.parcourir([&](const QString&) {
                guard(id, [&] {
                    RecordMorceau& m = Current<kFichierMorceaux>();
                    if (filtrePodcast_ && m.podcastActive() != QLatin1String("O"))
                        return;
                    const QString code = m.code();
                    if (parTitre && !codeDeNature(code, NoNature))
                        return;
                    QString titre = m.title().trimmed();
                    // The placeholder goes into this list only: the shared song record stays as read.
                    if (titre.isEmpty())
                        titre = QStringLiteral("Morceau: ") + code;
                    titre = PlierTitre(titre);
                    QString exportation;
                    const QString version = m.versionLabel();
                    const QString artiste = m.artistCodes()[0];
                    const QString categ = m.categoryCode();
                    if (m.hasExportLabel() == QLatin1String("O")) {
                        QString cle = code + QStringLiteral("03");
                        if (AppelBase(NoBase, NoStation, kFichierRenseignements, 5, 0, cle, appelant) == 0)
                            exportation = Current<kFichierRenseignements>().text().str().left(40).trimmed();
                    }
                    const QString montre = TitreDuMorceau(titre, version, true);
                    triee.AddItem(montre.leftJustified(kLgTitre, QLatin1Char(' '), true) + code +
                                  artiste.leftJustified(kLgArtiste, QLatin1Char(' '), true) +
                                  exportation.leftJustified(kLgExport, QLatin1Char(' '), true) +
                                  categ.leftJustified(kLgCategorie, QLatin1Char(' '), true) +
                                  version.leftJustified(kLgVersion, QLatin1Char(' '), true));
                    if (cadence.due())
                        vl::clock::doEvents();
                });
                return true;
            });
        });
        guard(id, [&] {
            // Each label read once per fill: many rows share an artist or a category.
            QHash<QString, QString> artistes;
            QHash<QString, QString> categories;
            for (int i = 0; i < triee.ListCount(); ++i)
                guard(id, [&] {
                    const QString ligne = triee.List(i);
                    int p = 0;
                    const auto prendre = [&](int n) {
                        const QString s = ligne.mid(p, n);
                        p += n;
                        return s;
                    };
                    const QString montre = prendre(kLgTitre).trimmed();
                    const QString code = prendre(kLargeurCode);
                    const QString artiste = prendre(kLgArtiste);
                    const QString exportation = prendre(kLgExport).trimmed();
                    const QString categ = prendre(kLgCategorie);
                    const QString version = prendre(kLgVersion).trimmed();
                    auto a = artistes.find(artiste);
                    if (a == artistes.end()) {
                        bool esperluette = false;
                        bool exporter = false;
                        a = artistes.insert(artiste, LibArtiste(NoBase, NoStation, artiste, QString(),
                                                                esperluette, exporter));
                    }
                    auto c = categories.find(categ);
                    if (c == categories.end())
                        c = categories.insert(categ, LibCategorie(NoBase, NoStation, categ));
                    const QString sep = QStringLiteral(" - ");
                    ListeMorceau.AddItem(montre + sep + *a + sep + *c + sep + code);
                    ListeMorceauCode.AddItem(code);
                    ListeMorceauExport.AddItem(exportation);
                    ListeMorceauVersion.AddItem(version);
                    if (!voulus.isEmpty() && voulus.contains(code, Qt::CaseInsensitive))
                        ListeMorceau.setSelected(ListeMorceau.ListCount() - 1, true);
                });
            triee.Clear();
            listeBase_ = NoBase;
            listeStation_ = NoStation;
        });
    }
    remplissage_ = false;
    guard(id, [&] {
        SablierOff(principale);
        AfficherFrmMsg(0, appelant);
    });
}

void FrmSelectMorceaux::CommandCharger_Click()
{
    const Identity id = kFrm("CommandCharger_Click");
    if (PbBFermetureEnCours)
        return;
    int16_t nature = 0;
    QString categorie;
    bool podcast = false;
    guard(id, [&] {
        nature = static_cast<int16_t>(ComboNature.ListIndex());
        const int i = ComboCategorie.ListIndex();
        if (i > 0 && i < ComboCategorieId.ListCount())
            categorie = ComboCategorieId.List(i);
        viderListes();
        podcast = CheckMorceauPodcast.Visible() && CheckMorceauPodcast.Value() == vl::ui::vbChecked;
    });
    dansAfficher_ = true;
    InitMorceaux(noBase_, noStation_, nature, categorie, codes_, nbMaxCode_, podcast, QString(), true);
    dansAfficher_ = false;
    guard(id, [&] {
        if (ListeMorceau.ListCount() > 0 || !filtrePodcast_)
            return;
        const int reponse =
            Question(QStringLiteral("Il n'y a pas de morceaux pour lesquels le Podcast est actif.\r\n\r\n"
                                    "Voulez-vous afficher les morceaux non paramétrés pour le Podcast ?"),
                     vl::interaction::vbYesNo + vl::interaction::vbExclamation,
                     vl::mainwindow::Frm_Main::instance().Caption());
        if (reponse != vl::interaction::vbYes)
            return;
        filtrePodcast_ = false;
        dansAfficher_ = true;
        InitMorceaux(noBase_, noStation_, nature, categorie, codes_, nbMaxCode_, false, QString(), true);
        dansAfficher_ = false;
    });
}

void FrmSelectMorceaux::ListeMorceau_Click(int Item)
{
    if (remplissage_ || clicEnCours_)
        return;
    clicEnCours_ = true;
    guard(kFrm("ListeMorceau_Click"), [&] {
        if (ListeMorceau.SelCount() <= nbMaxCode_)
            return;
        Question(QStringLiteral("Nombre maximum de sélection dépassé: ") + QString::number(nbMaxCode_) +
                     QStringLiteral("\r\n\r\nSeuls les 1ers Morceaux seront sélectionnés."),
                 vl::interaction::vbInformation, vl::mainwindow::Frm_Main::instance().Caption());
        ListeMorceau.setSelected(Item, false);
    });
    clicEnCours_ = false;
}

void FrmSelectMorceaux::TexteRecherche_Change()
{
    if (PbBFermetureEnCours)
        return;
    guard(kFrm("TexteRecherche_Change"),
          [&] { PlacerSurTexte(ListeMorceau, ListeMorceau, TexteRecherche.Text()); });
}

void FrmSelectMorceaux::TimerSelectData_Timer()
{
    guard(kFrm("TimerSelectData_Timer"), [&] { FocusRecherche(*this, TimerSelectData, TexteRecherche); });
}

void FrmSelectMorceaux::CommandFermer_Click(int Index)
{
    const Identity id = kFrm("CommandFermer_Click");
    if (PbBFermetureEnCours)
        return;
    if (Index == 0) {
        guard(id, [&] {
            PbSIdSelectionne.clear();
            PbSLibSelectionne.clear();
            PbSLibExportSelectionne.clear();
            PbSLibVersionSelectionne.clear();
            bool premier = true;
            for (int i = 0; i < ListeMorceau.ListCount(); ++i) {
                if (!ListeMorceau.Selected(i))
                    continue;
                const QString sep = premier ? QString() : QStringLiteral(", ");
                premier = false;
                PbSIdSelectionne += ListeMorceauCode.List(i);
                PbSLibSelectionne += sep + ListeMorceau.List(i);
                PbSLibExportSelectionne += sep + ListeMorceauExport.List(i);
                PbSLibVersionSelectionne += sep + ListeMorceauVersion.List(i);
            }
        });
        if (PbSIdSelectionne.isEmpty()) {
            guard(id, [&] {
                Question(QStringLiteral("Vous devez sélectionner au moins un morceau."),
                         vl::interaction::vbExclamation, vl::mainwindow::Frm_Main::instance().Caption());
            });
            return;
        }
        PbIUserResponse = 1;
    } else {
        PbIUserResponse = 2;
    }
    PbBFrmSelectMorceauxAttente = false;
    guard(id, [&] { Hide(); });
    SignalerFinSelection();
}

void FrmSelectMorceaux::Form_QueryUnload(bool& Cancel, int UnloadMode)
{
    // The close box answers as "Abandonner" and keeps the window loaded with its lists.
    if (UnloadMode != vl::ui::vbFormControlMenu)
        return;
    Cancel = true;
    PbIUserResponse = 2;
    PbBFrmSelectMorceauxAttente = false;
    guard(kFrm("Form_QueryUnload"), [&] { Hide(); });
    SignalerFinSelection();
}

void FrmSelectMorceaux::Form_Unload(bool& Cancel)
{
    if (Cancel)
        return;
    SauverPosition(*this, kFrm("Form_Unload"));
    guard(kFrm("Form_Unload"), [&] {
        // A caller still waiting (the program quitting) reads a cancel.
        if (PbBFrmSelectMorceauxAttente)
            PbIUserResponse = 2;
        PbBFrmSelectMorceauxAttente = false;
        PbBFrmSelectMorceauxCharge = false;
        viderListes();
    });
    SignalerFinSelection();
}

} // namespace vl::music
