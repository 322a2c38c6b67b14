#include "music/FrmSelectData.h"

#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Look.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "grids/ReglagesTableur.h"
#include "music/FenetreSelection.h"
#include "platform/reset/ResetRegistry.h"
#include "settings/FrmSetupServeursFTP.h"

#include <utility>

namespace vl::music {

using namespace vl::core;

namespace {

const Module kFrm{"FrmSelectData"};

constexpr int16_t kFichierCodes = 21;
// The start and end keys of a walk carry 40 characters of padding after the kind.
constexpr int kLargeurBorne = 40;
// The visible column's width, in the grid's character unit.
constexpr double kLargeurLibelle = 98;

FrmSelectData*& instanceFrm()
{
    static FrmSelectData* form = nullptr;
    return form;
}

// A new run starts without the window: its first use loads it again.
const vl::reset::Registration kReset("FrmSelectData", vl::reset::Stage::Windows,
                                     [] { delete std::exchange(instanceFrm(), nullptr); });

// The nature filter of the category list, on the first three characters of the code (exact).
bool categorieDeNature(const QString& code, int16_t nature)
{
    static const char* const kPrefixes[] = {"JIN", "LIN", "RUB", "INF", "EMI", "ANN", "CHR", "SPE"};
    const QString debut = code.left(3);
    if (nature == 0) {
        for (const char* p : kPrefixes)
            if (debut == QLatin1String(p))
                return false;
        return debut != QLatin1String("PRE");
    }
    // Jingles, like any number outside the table, take every category.
    if (nature < 2 || nature > 8)
        return true;
    return debut == QLatin1String(kPrefixes[nature - 1]);
}

} // namespace

FrmSelectData& FrmSelectData::instance()
{
    FrmSelectData*& f = instanceFrm();
    if (!f)
        f = new FrmSelectData();
    return *f;
}

FrmSelectData::FrmSelectData()
    : vl::ui::Form(QStringLiteral("FrmSelectData")), fpSpreadSelection(*new vl::spread::Spread()),
      TexteRecherche(*this, QStringLiteral("TexteRecherche")),
      TimerSelectData(*this, QStringLiteral("TimerSelectData"), 10, true), grille_(&fpSpreadSelection),
      hote_(*this, QStringLiteral("fpSpreadSelection"), *grille_),
      labelRecherche_(*this, QStringLiteral("Label1"), QStringLiteral("Recherche")),
      valider_(*this, QStringLiteral("CommandFermer"), QStringLiteral("Valider")),
      abandonner_(*this, QStringLiteral("CommandFermer"), QStringLiteral("Abandonner"))
{
    setCaption(QStringLiteral("Sélection"));
    // A fixed frame without close box: the window closes by its two buttons or a double-click.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const double echelle = PbFEchelleEcran > 0 ? PbFEchelleEcran : 1.0;
    Move(0, 0, 12090 / echelle, 7980 / echelle);
    hote_.Move(120, 120, 11850, 6780);
    labelRecherche_.Move(120, 7080, 1000, 300);
    TexteRecherche.Move(1140, 7020, 4800, 360);
    valider_.setIndex(0);
    abandonner_.setIndex(1);
    valider_.Move(7800, 7000, 2000, 420);
    abandonner_.Move(9960, 7000, 2000, 420);
    valider_.Click = [this] { CommandFermer_Click(0); };
    abandonner_.Click = [this] { CommandFermer_Click(1); };
    TexteRecherche.Change = [this] { TexteRecherche_Change(); };
    TimerSelectData.Tick = [this] { TimerSelectData_Timer(); };
    QObject::connect(grille_.get(), &vl::spread::Spread::Click, this,
                     [this](int c, int r) { fpSpreadSelection_Click(c, r); });
    QObject::connect(grille_.get(), &vl::spread::Spread::DblClick, this,
                     [this](int c, int r) { fpSpreadSelection_DblClick(c, r); });
}

FrmSelectData::~FrmSelectData() = default;

void FrmSelectData::Form_Load()
{
    LookEtPosition(*this, kFrm("Form_Load"));
    InitTableur();
}

void FrmSelectData::InitTableur()
{
    const Identity id = kFrm("InitTableur");
    guard(id, [&] {
        const vl::grids::ReglagesLook& look = vl::grids::reglagesLook();
        vl::spread::Spread& g = fpSpreadSelection;
        g.setReDraw(false);
        g.setSheet(1);
        g.setCol(-1);
        g.setRow(-1);
        g.setBackColor(255 + 204 * 256 + 128 * 65536);
        g.setCellType(vl::spread::CellType::StaticText);
        g.setGrayAreaBackColor(look.ColorPickerFond22);
        if (look.CheckModeGrise == 1) {
            // The system colour of an inactive window's border.
            g.setSelForeColor(0x8000000B);
            g.setSelBackColor(0x8000000B);
        } else {
            g.setSelForeColor(look.ColorPickerTexte14);
            g.setSelBackColor(look.ColorPickerFond14);
        }
        g.setOperationMode(vl::spread::OperationMode::RowMode);
        g.setScrollBars(int(vl::spread::ScrollBars::Vertical));
        g.setDisplayRowHeaders(false);
        g.setUserResize(int(vl::spread::UserResize::None));
        g.SetOddEvenRowColor(look.ColorPickerFond21, look.ColorPickerTexte21, look.ColorPickerFond20,
                             look.ColorPickerTexte20);
    });
    guard(id, [&] { fpSpreadSelection.setReDraw(true); });
}

void FrmSelectData::Form_QueryUnload(bool& Cancel, int UnloadMode)
{
    // The close box (or the window manager's close) answers as "Abandonner" and keeps the
    // window loaded for the next use.
    if (UnloadMode != vl::ui::vbFormControlMenu)
        return;
    Cancel = true;
    CommandFermer_Click(1);
}

void FrmSelectData::Form_Unload(bool& Cancel)
{
    if (Cancel)
        return;
    SauverPosition(*this, kFrm("Form_Unload"));
}

void FrmSelectData::fpSpreadSelection_Click(int /*Col*/, int Row)
{
    guard(kFrm("fpSpreadSelection_Click"), [&] { NoLigneSelectionnee = Row; });
}

void FrmSelectData::fpSpreadSelection_DblClick(int /*Col*/, int Row)
{
    guard(kFrm("fpSpreadSelection_DblClick"), [&] { NoLigneSelectionnee = Row; });
    CommandFermer_Click(0);
}

void FrmSelectData::CommandFermer_Click(int Index)
{
    const Identity id = kFrm("CommandFermer_Click");
    guard(id, [&] {
        if (Index == 0 && NoLigneSelectionnee > 0 && NoLigneSelectionnee <= fpSpreadSelection.MaxRows()) {
            PbIUserResponse = 1;
            fpSpreadSelection.SetActiveCell(1, NoLigneSelectionnee);
            PbSLibSelectionne = fpSpreadSelection.GetText(1, NoLigneSelectionnee);
            PbSIdSelectionne = fpSpreadSelection.GetText(2, NoLigneSelectionnee);
        } else {
            PbIUserResponse = 2;
        }
    });
    guard(id, [&] { TexteRecherche.setText(QString()); });
    guard(id, [&] {
        setModalResult(PbIUserResponse);
        Hide();
    });
}

void FrmSelectData::TexteRecherche_Change()
{
    guard(kFrm("TexteRecherche_Change"), [&] {
        const QString texte = TexteRecherche.Text().trimmed();
        vl::spread::Spread& g = fpSpreadSelection;
        if (texte.isEmpty() || g.MaxRows() < 1) {
            if (g.MaxRows() >= 1)
                g.setTopRow(1);
            return;
        }
        // Every kind searches its label column.
        const int ligne = g.SearchCol(1, 1, -1, texte);
        if (ligne > 0)
            g.setTopRow(ligne);
    });
}

void FrmSelectData::TimerSelectData_Timer()
{
    guard(kFrm("TimerSelectData_Timer"), [&] { FocusRecherche(*this, TimerSelectData, TexteRecherche); });
}

// ---- Fills ----------------------------------------------------------------------------------------

bool FrmSelectData::debutRemplissage(const char* procedure, int16_t type, const QString& caption,
                                     const QString& entete1, const QString& entete2)
{
    const Identity id = kFrm(procedure);
    Load();
    if (Visible())
        return false;
    guard(id, [&] {
        NoTypeSelection = type;
        setCaption(caption);
        NoLigneSelectionnee = 0;
        // An answer belongs to one use: until this one closes, the caller reads a cancel.
        PbIUserResponse = 2;
        // Each showing puts the focus into the search box again.
        TimerSelectData.setEnabled(true);
    });
    guard(id, [&] {
        vl::spread::Spread& g = fpSpreadSelection;
        g.setSheet(1);
        g.setReDraw(false);
        g.setMaxCols(2);
        g.setMaxRows(0);
        g.SetText(1, 0, entete1);
        g.SetText(2, 0, entete2);
        g.setColWidth(1, kLargeurLibelle);
        g.setColWidth(2, 0);
        g.setCol(2);
        g.setRow(-1);
        g.setColHidden(true);
    });
    return true;
}

void FrmSelectData::ajouterLigne(const QString& libelle, const QString& id)
{
    vl::spread::Spread& g = fpSpreadSelection;
    const int ligne = g.MaxRows() + 1;
    g.setMaxRows(ligne);
    g.SetText(1, ligne, libelle);
    g.SetText(2, ligne, id);
}

void FrmSelectData::finRemplissage(const char* procedure, const QString& idCourant, bool trier)
{
    const Identity id = kFrm(procedure);
    vl::spread::Spread& g = fpSpreadSelection;
    if (trier)
        guard(id, [&] {
            if (g.MaxRows() > 1)
                g.Sort(-1, 1, -1, g.MaxRows(), {1}, {vl::spread::SortOrder::Ascending});
        });
    guard(id, [&] {
        if (g.MaxRows() > 0)
            g.setTopRow(1);
        g.ClearSelection();
        const QString cherche = idCourant.trimmed();
        if (cherche.isEmpty())
            return;
        for (int r = 1; r <= g.MaxRows(); ++r) {
            if (g.GetText(2, r).trimmed() != cherche)
                continue;
            g.SetSelection(1, r, g.MaxCols(), r);
            g.SetActiveCell(1, r);
            NoLigneSelectionnee = r;
            return;
        }
    });
    guard(id, [&] { g.setReDraw(true); });
}

void FrmSelectData::remplirCodes(const char* procedure, int16_t NoBase, int16_t NoStation, int16_t type,
                                 const QString& genre, const QString& entete, const QString& repli,
                                 const QString& idCourant, bool (*garde)(const QString&, int16_t),
                                 int16_t nature)
{
    const Identity id = kFrm(procedure);
    if (!debutRemplissage(procedure, type, QStringLiteral("Sélection"), QStringLiteral("Libellé"), entete))
        return;
    guard(id, [&] {
        KeyRangeWalk parcours(NoBase, NoStation, kFichierCodes, 0, id.text());
        parcours.setPrefixe(genre, int(genre.size()) + kLargeurBorne);
        parcours.parcourir([&](const QString&) {
            guard(id, [&] {
                RecordCode& r = Current<kFichierCodes>();
                const QString code = r.code();
                if (garde && !garde(code, nature))
                    return;
                QString libelle = r.label().trimmed();
                if (libelle.isEmpty()) {
                    libelle = repli + code;
                    r.label() = libelle;
                }
                ajouterLigne(libelle, code);
            });
            return true;
        });
    });
    finRemplissage(procedure, idCourant, true);
}

void FrmSelectData::remplirPublicite(const char* procedure, int16_t fichier, int16_t type,
                                     const QString& entete, const QString& repli, const QString& idCourant)
{
    const Identity id = kFrm(procedure);
    if (!debutRemplissage(procedure, type, QStringLiteral("Sélection"), QStringLiteral("Libellé"), entete))
        return;
    guard(id, [&] {
        const int16_t station = static_cast<int16_t>(vl::grids::StationCourante());
        KeyRangeWalk parcours(PbINoBase, station, fichier, 1, id.text());
        // No kind in front: the walk takes every record, whatever its label begins with.
        parcours.setBornes(QString(kLargeurBorne, QChar(0)), QString(kLargeurBorne, QChar(0xFF)));
        parcours.parcourir([&](const QString&) {
            guard(id, [&] {
                QString code;
                QString libelle;
                const auto lire = [&](auto& r, auto&& champ) {
                    code = r.code();
                    libelle = QString(champ(r)).trimmed();
                    if (libelle.isEmpty()) {
                        libelle = repli + code;
                        champ(r) = libelle;
                    }
                };
                switch (fichier) {
                case 1:
                    lire(Current<1>(), [](RecordCommercial& r) { return r.surname(); });
                    break;
                case 2:
                    lire(Current<2>(), [](RecordSecteurActivite& r) { return r.label(); });
                    break;
                case 3:
                    lire(Current<3>(), [](RecordClient& r) { return r.name(); });
                    break;
                default:
                    lire(Current<4>(), [](RecordProduit& r) { return r.label(); });
                    break;
                }
                ajouterLigne(libelle, code);
            });
            return true;
        });
    });
    finRemplissage(procedure, idCourant, true);
}

void FrmSelectData::InitAlbum(const QString& AlbumId)
{
    remplirCodes("InitAlbum", PbINoBase, int16_t(vl::grids::StationCourante()), 7, QStringLiteral("ALBUM"),
                 QStringLiteral("AlbumId"), QStringLiteral("Album: "), AlbumId);
}

void FrmSelectData::InitDebut(const QString& DebutId)
{
    remplirCodes("InitDebut", PbINoBase, int16_t(vl::grids::StationCourante()), 9, QStringLiteral("CODEI"),
                 QStringLiteral("DebutId"), QStringLiteral("Début: "), DebutId);
}

void FrmSelectData::InitDistributeur(const QString& DistributeurId)
{
    remplirCodes("InitDistributeur", PbINoBase, int16_t(vl::grids::StationCourante()), 12,
                 QStringLiteral("DISTR"), QStringLiteral("DistributeurId"), QStringLiteral("Distributeur: "),
                 DistributeurId);
}

void FrmSelectData::InitExclusion(const QString& ExclusionId)
{
    remplirCodes("InitExclusion", PbINoBase, int16_t(vl::grids::StationCourante()), 3,
                 QStringLiteral("EXCLU"), QStringLiteral("ExclusionId"), QStringLiteral("Exclusion: "),
                 ExclusionId);
}

void FrmSelectData::InitFin(const QString& FinId)
{
    remplirCodes("InitFin", PbINoBase, int16_t(vl::grids::StationCourante()), 10, QStringLiteral("CODEO"),
                 QStringLiteral("FinId"), QStringLiteral("Fin: "), FinId);
}

void FrmSelectData::InitLabel(const QString& LabelId)
{
    remplirCodes("InitLabel", PbINoBase, int16_t(vl::grids::StationCourante()), 11, QStringLiteral("LABEL"),
                 QStringLiteral("LabelId"), QStringLiteral("Label: "), LabelId);
}

void FrmSelectData::InitLot(const QString& LotId)
{
    remplirCodes("InitLot", PbINoBase, int16_t(vl::grids::StationCourante()), 8, QStringLiteral("PAQUE"),
                 QStringLiteral("LotId"), QStringLiteral("Lot: "), LotId);
}

void FrmSelectData::InitCategorie(int16_t NoBase, int16_t NoStation, const QString& CategorieId,
                                  int16_t NoNature)
{
    remplirCodes("InitCategorie", NoBase, NoStation, 6, QStringLiteral("CATEG"),
                 QStringLiteral("CategorieId"), QStringLiteral("Catégorie: "), CategorieId,
                 &categorieDeNature, NoNature);
}

void FrmSelectData::InitSujet(int16_t NoBase, int16_t NoStation, const QString& SujetId)
{
    remplirCodes("InitSujet", NoBase, NoStation, 5, QStringLiteral("THEME"), QStringLiteral("SujetId"),
                 QStringLiteral("Sujet: "), SujetId);
}

void FrmSelectData::InitCommercial(const QString& CommercialId)
{
    remplirPublicite("InitCommercial", 1, 4, QStringLiteral("CommercialId"), QStringLiteral("Commercial: "),
                     CommercialId);
}

void FrmSelectData::InitSecteurActivite(const QString& SecteurActiviteId)
{
    remplirPublicite("InitSecteurActivite", 2, 14, QStringLiteral("SecteurId"), QStringLiteral("Secteur: "),
                     SecteurActiviteId);
}

void FrmSelectData::InitClient(const QString& ClientId)
{
    remplirPublicite("InitClient", 3, 2, QStringLiteral("ClientId"), QStringLiteral("Client: "), ClientId);
}

void FrmSelectData::InitProduit(const QString& ProduitId)
{
    remplirPublicite("InitProduit", 4, 1, QStringLiteral("IdProduit"), QStringLiteral("Produit: "),
                     ProduitId);
}

void FrmSelectData::InitServeurFTP(const QString& IdServeur)
{
    const Identity id = kFrm("InitServeurFTP");
    if (!debutRemplissage("InitServeurFTP", 13, QStringLiteral("Liste des serveurs FTP"),
                          QStringLiteral("Serveur"), QStringLiteral("Id")))
        return;
    guard(id, [&] {
        auto& ftp = vl::settings::FrmSetupServeursFTP::instance();
        ftp.Load();
        for (int i = ftp.TexteFTPServeur.LBound(); i <= ftp.TexteFTPServeur.UBound(); ++i)
            guard(id, [&] { ajouterLigne(ftp.TexteFTPServeur(i).Text(), QString::number(i)); });
    });
    finRemplissage("InitServeurFTP", IdServeur, false);
}

} // namespace vl::music
