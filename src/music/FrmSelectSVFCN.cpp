#include "music/FrmSelectSVFCN.h"

#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Look.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "grids/ReglagesTableur.h"
#include "music/FenetreSelection.h"
#include "music/Lib_Musique_Cadence.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

#include <utility>

namespace vl::music {

using namespace vl::core;

namespace {

// The window's reports keep the identity the station's trace readers know.
const Module kFrm{"FrmelectSVFCN"};

constexpr int16_t kFichierCodes = 21;
constexpr int kLargeurCode = 5;
constexpr int kLargeurBorne = 10;

FrmSelectSVFCN*& instanceFrm()
{
    static FrmSelectSVFCN* form = nullptr;
    return form;
}

const vl::reset::Registration kReset("FrmSelectSVFCN", vl::reset::Stage::Windows,
                                     [] { delete std::exchange(instanceFrm(), nullptr); });

// The classification kinds and the attribute whose five labels they list: 0 colour, 1 power,
// 2 style, 3 type, 4 tempo; -1 for any other kind. Case matters: "COU" and "cou" differ.
int attribut(const QString& genre, bool& majuscule)
{
    static const char* const kMaj[] = {"COU", "PUI", "STY", "TYP", "TEM"};
    static const char* const kMin[] = {"cou", "pui", "sty", "typ", "tem"};
    for (int i = 0; i < 5; ++i) {
        if (genre == QLatin1String(kMaj[i])) {
            majuscule = true;
            return i;
        }
        if (genre == QLatin1String(kMin[i])) {
            majuscule = false;
            return i;
        }
    }
    return -1;
}

// The kinds whose codes are one character, kept trimmed.
bool codeCourt(const QString& genre)
{
    for (const char* g : {"SONOR", "VOIX ", "LIB01", "LIB02", "LIB03"})
        if (genre == QLatin1String(g))
            return true;
    return false;
}

// The number the text begins with (its leading digits), 0 when it begins with none.
int valeurEntiere(const QString& texte)
{
    int n = 0;
    for (QChar c : texte) {
        if (!c.isDigit() || c.unicode() > u'9')
            break;
        n = n * 10 + (c.unicode() - u'0');
        if (n > 1'000'000)
            break;
    }
    return n;
}

} // namespace

FrmSelectSVFCN& FrmSelectSVFCN::instance()
{
    FrmSelectSVFCN*& f = instanceFrm();
    if (!f)
        f = new FrmSelectSVFCN();
    return *f;
}

FrmSelectSVFCN::FrmSelectSVFCN()
    : vl::ui::Form(QStringLiteral("FrmSelectSVFCN")),
      ListeSVFCN(*this, QStringLiteral("ListeSVFCN"), false, vl::ui::vbMultiSelectNone,
                 vl::ui::vbListBoxCheckbox),
      CheckCocher(*this, QStringLiteral("CheckCocher"), QStringLiteral("(Dé)Cocher")),
      valider_(*this, QStringLiteral("CommandFermer"), QStringLiteral("Valider")),
      abandonner_(*this, QStringLiteral("CommandFermer"), QStringLiteral("Abandonner"))
{
    setCaption(QStringLiteral("Codes non adjacents"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const double echelle = PbFEchelleEcran > 0 ? PbFEchelleEcran : 1.0;
    Move(0, 0, 3825 / echelle, 3750 / echelle);
    ListeSVFCN.setIndex(0);
    ListeSVFCN.Move(60, 60, 3705, 2820);
    CheckCocher.Move(60, 2940, 1500, 300);
    valider_.setIndex(0);
    abandonner_.setIndex(1);
    valider_.Move(60, 3300, 1800, 390);
    abandonner_.Move(1965, 3300, 1800, 390);
    valider_.Click = [this] { CommandFermer_Click(0); };
    abandonner_.Click = [this] { CommandFermer_Click(1); };
    CheckCocher.Click = [this] { CheckCocher_Click(); };
}

FrmSelectSVFCN::~FrmSelectSVFCN() = default;

void FrmSelectSVFCN::Form_Load()
{
    LookEtPosition(*this, kFrm("Form_Load"));
}

void FrmSelectSVFCN::Form_QueryUnload(bool& Cancel, int UnloadMode)
{
    // The close box answers as "Abandonner": the caller reads a cancel, never the answer of
    // an earlier use, and the window stays loaded for the next one.
    if (UnloadMode != vl::ui::vbFormControlMenu)
        return;
    Cancel = true;
    CommandFermer_Click(1);
}

void FrmSelectSVFCN::Form_Unload(bool& Cancel)
{
    if (Cancel)
        return;
    SauverPosition(*this, kFrm("Form_Unload"));
}

void FrmSelectSVFCN::ajouter(const QString& libelle, const QString& code, bool coche)
{
    ListeSVFCN.AddItem(libelle);
    ListeSVFCNCode.AddItem(code);
    if (coche)
        ListeSVFCN.setSelected(ListeSVFCN.ListCount() - 1, true);
}

void FrmSelectSVFCN::InitSVFCN(int16_t NoBase, int16_t NoStation, const QString& Entete_,
                               const QString& CodesConcatenes, const QString& FrmCaption, int32_t NbMaxCode_,
                               QString& CodeCPSTT_)
{
    const Identity id = kFrm("InitSVFCN");
    if (PbBFermetureEnCours)
        return;
    Load();
    // A use in progress keeps its list: the window on screen is never refilled under the user.
    if (Visible())
        return;
    guard(id, [&] {
        setCaption(FrmCaption);
        NbMaxCode = NbMaxCode_;
        Entete = Entete_;
        CodeCPSTT = CodeCPSTT_;
        // An answer belongs to one use.
        PbIUserResponse = 2;
        ListeSVFCN.Clear();
        ListeSVFCNCode.Clear();
    });
    bool majuscule = false;
    const int attr = attribut(Entete, majuscule);
    guard(id, [&] {
        if (Entete == QLatin1String("SEMAI")) {
            int derniere = -1;
            for (int i = 1; i <= NbMaxCode; ++i) {
                const bool coche = CodesConcatenes.mid(i - 1, 1) == QLatin1String("O");
                ajouter(QStringLiteral("Semaine %1").arg(i, 2, 10, QLatin1Char('0')), QString::number(i),
                        coche);
                if (coche)
                    derniere = i - 1;
            }
            // Brings the ticked weeks into view.
            if (derniere >= 0)
                ListeSVFCN.setListIndex(std::min(derniere + 5, ListeSVFCN.ListCount() - 1));
        } else if (Entete == QStringLiteral("année")) {
            for (int annee = 1950; annee <= 2050; ++annee) {
                const QString texte = QString::number(annee);
                ajouter(texte, texte, texte == CodesConcatenes);
            }
        } else if (Entete == QLatin1String("quotas")) {
            const char16_t* const libelles[] = {u"Français", u"Etranger", u"Instrumental",
                                                u"Nouveau Talent/Prod."};
            for (int i = 0; i < 4; ++i)
                ajouter(QString::fromUtf16(libelles[i]), QString::number(i + 1), false);
        } else if (attr >= 0) {
            for (int i = 0; i < 5; ++i) {
                const bool coche = majuscule && !CodesConcatenes.mid(i, 1).trimmed().isEmpty();
                ajouter(vl::grids::TexteMusAttribut(attr, i), QString::number(i + 1), coche);
            }
            if (!majuscule) {
                const int valeur = valeurEntiere(CodesConcatenes);
                if (valeur > 0) {
                    if (valeur > ListeSVFCN.ListCount())
                        raiseVbError(vberr::InvalidPropertyArrayIndex);
                    ListeSVFCN.setSelected(valeur - 1, true);
                }
            }
        } else if (Entete.trimmed().isEmpty()) {
            // No kind: its range would hold every entry of every kind of the file, so the list
            // stays empty.
        } else {
            const bool court = codeCourt(Entete);
            KeyRangeWalk parcours(NoBase, NoStation, kFichierCodes, 1, id.text());
            parcours.setBornes(Entete + QString(kLargeurBorne, QChar(0)),
                               Entete + QString(kLargeurBorne, QChar(0xFF)));
            Cadence cadence;
            parcours.parcourir([&](const QString&) {
                guard(id, [&] {
                    const RecordCode& r = Current<kFichierCodes>();
                    const QString stocke = r.code();
                    const QString code = court ? stocke.trimmed() : stocke;
                    bool coche = false;
                    if (court) {
                        coche = !code.isEmpty() && CodesConcatenes.contains(code);
                    } else {
                        for (int s = 0; s < NbMaxCode && !coche; ++s) {
                            const QString place = CodesConcatenes.mid(s * kLargeurCode, kLargeurCode);
                            if (place.size() < kLargeurCode)
                                break;
                            coche = place == code;
                        }
                    }
                    ajouter(r.label().trimmed(), code, coche);
                    if (cadence.due())
                        vl::clock::doEvents();
                });
                return true;
            });
        }
    });
}

void FrmSelectSVFCN::CheckCocher_Click()
{
    guard(kFrm("CheckCocher_Click"), [&] {
        const bool coche = CheckCocher.Value() == vl::ui::vbChecked;
        for (int i = 0; i < ListeSVFCN.ListCount(); ++i)
            ListeSVFCN.setSelected(i, coche);
    });
}

void FrmSelectSVFCN::CommandFermer_Click(int Index)
{
    const Identity id = kFrm("CommandFermer_Click");
    if (Index == 0) {
        guard(id, [&] {
            PbSIdSelectionne.clear();
            PbSLibSelectionne.clear();
            bool majuscule = false;
            const int attr = attribut(Entete, majuscule);
            const int n = std::min(ListeSVFCN.ListCount(), ListeSVFCNCode.ListCount());
            if (Entete == QLatin1String("SEMAI")) {
                for (int i = 0; i < n; ++i)
                    PbSIdSelectionne += ListeSVFCN.Selected(i) ? QLatin1Char('O') : QLatin1Char('N');
            } else if (attr >= 0 && majuscule) {
                for (int i = 0; i < n; ++i) {
                    if (!ListeSVFCN.Selected(i)) {
                        PbSIdSelectionne += QLatin1Char(' ');
                        continue;
                    }
                    PbSIdSelectionne += ListeSVFCNCode.List(i);
                    if (!PbSLibSelectionne.isEmpty())
                        PbSLibSelectionne += QStringLiteral(", ");
                    PbSLibSelectionne += ListeSVFCN.List(i);
                }
            } else {
                const bool sponsors = Entete == QLatin1String("SPONS");
                int pris = 0;
                for (int i = 0; i < n && pris < NbMaxCode; ++i) {
                    if (!ListeSVFCN.Selected(i))
                        continue;
                    PbSIdSelectionne += ListeSVFCNCode.List(i);
                    if (sponsors) {
                        if (pris > 0)
                            PbSLibSelectionne += QStringLiteral(", ");
                    } else {
                        PbSLibSelectionne += QLatin1Char('|');
                    }
                    PbSLibSelectionne += ListeSVFCN.List(i);
                    ++pris;
                }
            }
        });
        PbIUserResponse = 1;
    } else {
        PbIUserResponse = 2;
    }
    guard(id, [&] {
        setModalResult(PbIUserResponse);
        Hide();
    });
}

} // namespace vl::music
