// The rules of the multi-criteria search: criteria and operators of a rule row, the
// candidate values of each criterion, the filters that accept candidates and the walk that
// collects the songs carrying an accepted value.
#include "music/FrmListeRechercheMulti.h"

#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "grids/ReglagesTableur.h"
#include "music/Lib_Library.h"

namespace vl::music {

using vl::core::guard;
using vl::core::Identity;
using vl::core::KeyRangeWalk;
using vl::core::Module;

namespace {

const Module kFrm{"FrmListeRecherche"};
constexpr int16_t kFichierArtistes = 20;
constexpr int16_t kFichierCodes = 21;
constexpr int16_t kFichierMorceaux = 22;

struct Critere {
    int id;
    const char* libelle; // nullptr: the name of a free list
    int libre;           // the free list (0 to 2), -1 for the others
};
// In the order of the list: the search and the saved searches go by the id, never by the place.
constexpr Critere kCriteres[] = {
    {0, "Album", -1},      {1, "Année", -1},     {2, "Artiste", -1},     {3, "Auteur", -1},
    {5, "BPM", -1},        {4, "Catégorie", -1}, {6, "Compositeur", -1}, {11, "Durée (en seconde)", -1},
    {7, "Interprète", -1}, {8, "Sonorité", -1},  {9, "Titre", -1},       {10, "Voix", -1},
    {12, nullptr, 0},      {13, nullptr, 1},     {14, nullptr, 2},       {15, "Sujet", -1},
};

struct Operateur {
    int id;
    const char* libelle;
};
constexpr Operateur kTexte[] = {{0, "contient"},  {1, "ne contient pas"}, {2, "est"},
                                {3, "n'est pas"}, {4, "commence par"},    {5, "se termine par"}};
constexpr Operateur kNombre[] = {
    {2, "est"}, {3, "n'est pas"}, {6, "est supérieur à"}, {7, "est inférieur à"}, {8, "est entre"}};
constexpr Operateur kBooleen[] = {{9, "est vrai"}, {10, "est faux"}};

// Appends the texts of a run of fixed-width fields, one value per field.
void valeurs(std::vector<QString>& out, const vl::core::rec::TextArrayRef& champs)
{
    for (int i = 0; i < champs.count(); ++i)
        out.push_back(champs[i].str());
}

// One value per character of a field of one-character codes.
void caracteres(std::vector<QString>& out, const QString& champ)
{
    for (const QChar c : champ)
        out.push_back(QString(c));
}

} // namespace

// ---- Criteria and operators -----------------------------------------------------------------

void FrmListeRechercheMulti::InitCritere(int16_t Row)
{
    const Identity id = kFrm("InitCritere");
    guard(id, [&] {
        vl::ui::ComboBox& c = ComboCritere(Row);
        c.Clear();
        for (const Critere& k : kCriteres) {
            c.AddItem(k.libelle ? QString::fromUtf8(k.libelle) : vl::grids::TexteMusFCN(k.libre));
            c.setItemData(c.NewIndex(), k.id);
        }
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == QLatin1String("Titre")) {
                c.setListIndex(i);
                break;
            }
    });
}

void FrmListeRechercheMulti::InitOperation(int16_t Row, int16_t Kind)
{
    const Identity id = kFrm("InitOperation");
    guard(id, [&] {
        vl::ui::ComboBox& o = ComboOperation(Row);
        o.Clear();
        auto ajouter = [&o](const auto& table) {
            for (const Operateur& op : table) {
                o.AddItem(QString::fromUtf8(op.libelle));
                o.setItemData(o.NewIndex(), op.id);
            }
        };
        if (Kind == 1)
            ajouter(kTexte);
        else if (Kind == 2)
            ajouter(kNombre);
        else if (Kind == 3)
            ajouter(kBooleen);
        o.setTag(QString::number(Kind));
        // An empty list refuses the choice; the failure is reported and the list stays empty.
        o.setListIndex(0);
    });
}

// ---- Candidates -------------------------------------------------------------------------------

void FrmListeRechercheMulti::listerNombres(int premier, int dernier, int largeur)
{
    for (int v = premier; v <= dernier; ++v) {
        const QString t = vl::core::N2S(v, static_cast<int16_t>(largeur), 0, QStringLiteral("0"));
        Liste[0].AddItem(t);
        Liste[1].AddItem(t);
        if (ceder())
            return;
    }
}

void FrmListeRechercheMulti::LireAnnees()
{
    guard(kFrm("LireAnnees"), [&] { listerNombres(1950, 2050, 4); });
}

void FrmListeRechercheMulti::LireBPM()
{
    guard(kFrm("LireBPM"), [&] { listerNombres(60, 180, 3); });
}

void FrmListeRechercheMulti::LireDurees()
{
    guard(kFrm("LireDurees"), [&] { listerNombres(1, 3600, 4); });
}

void FrmListeRechercheMulti::LireArtistes()
{
    const Identity id = kFrm("LireArtistes");
    guard(id, [&] {
        KeyRangeWalk parcours(NoBase, NoStation, kFichierArtistes, 0, id.text());
        parcours.setBornes(QString(5, QChar(0)), QString(5, QChar(0xFF)));
        parcours.Arret = [this] { return ArretDemande; };
        parcours.parcourir([&](const QString&) {
            const vl::core::RecordArtiste& a = vl::core::Current<kFichierArtistes>();
            Liste[0].AddItem(a.name().trimmed());
            Liste[1].AddItem(a.code().trimmed());
            return !ceder();
        });
    });
}

void FrmListeRechercheMulti::parcourirNatures(const QString& Appelant, bool arretable,
                                              const std::function<bool()>& Visite)
{
    bool fin = false;
    for (int16_t i = 0; i < 9 && !fin; ++i) {
        if (CheckNature(i).Value() != vl::ui::vbChecked)
            continue;
        QString inf;
        QString sup;
        MusMorceauxCreateCleInfCleSup(i, inf, sup);
        KeyRangeWalk parcours(NoBase, NoStation, kFichierMorceaux, 0, Appelant);
        parcours.setBornes(inf, sup);
        if (arretable)
            parcours.Arret = [this] { return ArretDemande; };
        parcours.parcourir([&](const QString&) {
            if (!Visite())
                fin = true;
            return !fin;
        });
        if (arretable && ArretDemande)
            return;
    }
}

const MorceauxLus& FrmListeRechercheMulti::morceaux(int Critere, bool Titres)
{
    if (lus_.pret && (Critere < 0 || lus_.criteres.contains(Critere)) && (!Titres || lus_.titres))
        return lus_;
    lus_.vider();
    lus_.criteres = criteresVoulus_;
    if (Critere >= 0)
        lus_.criteres.insert(Critere);
    lus_.titres = Titres || lus_.criteres.contains(9);
    const QList<int> criteres = lus_.criteres.values();
    for (int c : criteres)
        lus_.parCritere[c].debut.push_back(0);
    // Every key is in the table before its values are addressed: no later insertion moves them.
    std::vector<std::pair<int, MorceauxLus::Valeurs*>> valeursParCritere;
    for (int c : criteres)
        valeursParCritere.emplace_back(c, &lus_.parCritere[c]);
    parcourirNatures(kFrm("LireTitres").text(), true, [&] {
        const vl::core::RecordMorceau& m = vl::core::Current<kFichierMorceaux>();
        lus_.codes.push_back(m.code());
        if (lus_.titres)
            lus_.libelles.push_back(m.title().trimmed());
        for (auto& [c, v] : valeursParCritere) {
            const size_t avant = v->valeurs.size();
            valeursDuMorceau(static_cast<int16_t>(c), v->valeurs);
            // Blank values are never looked up.
            size_t garde = avant;
            for (size_t k = avant; k < v->valeurs.size(); ++k)
                if (!v->valeurs[k].trimmed().isEmpty())
                    v->valeurs[garde++] = std::move(v->valeurs[k]);
            v->valeurs.resize(garde);
            v->debut.push_back(static_cast<uint32_t>(garde));
        }
        return !ceder();
    });
    lus_.pret = true;
    return lus_;
}

void FrmListeRechercheMulti::LireTitres()
{
    const Identity id = kFrm("LireTitres");
    guard(id, [&] {
        const MorceauxLus& lus = morceaux(-1, true);
        for (size_t i = 0; i < lus.codes.size(); ++i) {
            Liste[0].AddItem(lus.libelles[i]);
            Liste[1].AddItem(lus.codes[i]);
            if (ceder())
                break;
        }
    });
    if (!enRecherche())
        lus_.vider();
}

void FrmListeRechercheMulti::LoadAELDFLD(const QString& Kind)
{
    const Identity id = kFrm("LoadAELDFLD");
    guard(id, [&] {
        KeyRangeWalk parcours(NoBase, NoStation, kFichierCodes, 1, id.text());
        parcours.setBornes(Kind + QString(10, QChar(0)), Kind + QString(10, QChar(0xFF)));
        parcours.Arret = [this] { return ArretDemande; };
        parcours.parcourir([&](const QString&) {
            const vl::core::RecordCode& c = vl::core::Current<kFichierCodes>();
            Liste[0].AddItem(c.label().trimmed());
            Liste[1].AddItem(c.code().trimmed());
            return !ceder();
        });
    });
}

// ---- Filters --------------------------------------------------------------------------------

void FrmListeRechercheMulti::FiltrerChaine(int16_t Operation, const QString& Valeur)
{
    guard(kFrm("FiltrerChaine"), [&] {
        const QString v = Valeur.trimmed();
        if (v.isEmpty())
            return;
        const QString vMaj = v.toUpper();
        for (int i = 0; i < Liste[0].ListCount(); ++i) {
            const QString& l = Liste[0].List(i);
            bool accepte = false;
            switch (Operation) {
            case 0:
                accepte = l.contains(v, Qt::CaseInsensitive);
                break;
            case 1:
                accepte = !l.contains(v, Qt::CaseInsensitive);
                break;
            case 2:
                accepte = l.toUpper() == vMaj;
                break;
            case 3:
                accepte = l.toUpper() != vMaj;
                break;
            case 4:
                accepte = l.startsWith(v, Qt::CaseInsensitive);
                break;
            case 5:
                accepte = l.trimmed().endsWith(v, Qt::CaseInsensitive);
                break;
            default:
                break;
            }
            if (accepte) {
                Liste[2].AddItem(l);
                Liste[3].AddItem(Liste[1].List(i));
            }
        }
    });
}

void FrmListeRechercheMulti::FiltrerNumerique(int16_t Operation, const QString& Valeur,
                                              const QString& ValeurSup)
{
    guard(kFrm("FiltrerNumerique"), [&] {
        const QString v = Valeur.trimmed();
        if (v.isEmpty())
            return;
        for (int i = 0; i < Liste[0].ListCount(); ++i) {
            const QString& l = Liste[0].List(i);
            // Character codes, a prefix before the longer text.
            const int c = QString::compare(l, v, Qt::CaseSensitive);
            bool accepte = false;
            switch (Operation) {
            case 0:
                accepte = c == 0;
                break;
            case 1:
                accepte = c != 0;
                break;
            case 2:
                accepte = c > 0;
                break;
            case 3:
                accepte = c < 0;
                break;
            case 4:
                accepte = c >= 0 && QString::compare(l, ValeurSup, Qt::CaseSensitive) <= 0;
                break;
            default:
                break;
            }
            if (accepte) {
                Liste[2].AddItem(l);
                Liste[3].AddItem(Liste[1].List(i));
            }
        }
    });
}

QString FrmListeRechercheMulti::ValeurNumerique(int16_t Critere, const QString& Texte)
{
    const int largeur = Critere == 5 ? 3 : 4;
    const QString t = Texte.trimmed();
    double nombre = 0;
    bool entier = !t.isEmpty();
    for (const QChar c : t)
        entier = entier && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (Critere == 11)
        nombre = vl::core::vbVal(Texte); // a text that is not a number counts as 0
    else if (entier)
        nombre = t.toDouble();
    else
        return Texte;
    // A number wider than the candidates lies above every one of them.
    double plafond = 1;
    for (int i = 0; i < largeur; ++i)
        plafond *= 10;
    if (nombre >= plafond - 0.5)
        return QString(largeur, QLatin1Char('9'));
    return vl::core::N2S(nombre, static_cast<int16_t>(largeur), 0, QStringLiteral("0"));
}

// ---- Matching -------------------------------------------------------------------------------

QStringList FrmListeRechercheMulti::ValeursDuMorceau(int16_t Critere)
{
    std::vector<QString> v;
    valeursDuMorceau(Critere, v);
    return QStringList(v.begin(), v.end());
}

void FrmListeRechercheMulti::valeursDuMorceau(int16_t Critere, std::vector<QString>& v)
{
    vl::core::RecordMorceau& m = vl::core::Current<kFichierMorceaux>();
    switch (Critere) {
    case 0:
        v.push_back(m.albumCode().str());
        break;
    case 1:
        v.push_back(m.releaseYear().str());
        break;
    case 2:
        valeurs(v, m.artistCodes());
        break;
    case 3:
        valeurs(v, m.authors());
        break;
    case 4:
        v.push_back(m.categoryCode().str());
        break;
    case 5:
        v.push_back(m.bpm().str());
        break;
    case 6:
        valeurs(v, m.composers());
        break;
    case 7:
        valeurs(v, m.performers());
        break;
    case 8:
        caracteres(v, m.sonorityCode().str());
        break;
    case 9:
        v.push_back(m.code().str());
        break;
    case 10:
        caracteres(v, m.voiceCode().str());
        break;
    case 11: {
        // Six digits split over two fields, compared in the four-digit form of the candidates:
        // a song past 9999 seconds has no such form.
        const QString six = m.durationHigh().str() + m.durationLow().str();
        if (six.trimmed().isEmpty())
            break;
        const int64_t secondes = vl::core::vbValLong(six);
        if (secondes >= 0 && secondes <= 9999)
            v.push_back(vl::core::N2S(static_cast<double>(secondes), 4, 0, QStringLiteral("0")));
        break;
    }
    case 12:
        caracteres(v, m.freeList1Value().str());
        break;
    case 13:
        caracteres(v, m.freeList2Value().str());
        break;
    case 14:
        caracteres(v, m.freeList3Value().str());
        break;
    case 15:
        valeurs(v, m.subjects());
        break;
    default:
        break;
    }
}

bool FrmListeRechercheMulti::AjouterMorceauxTest(const QString& Valeur, int16_t NoRegle)
{
    return guard(
        kFrm("AjouterMorceauxTest"),
        [&] {
            if (Valeur.trimmed().isEmpty() || NoRegle < 1 || NoRegle > 10)
                return false;
            if (!Liste[3].contient(Valeur))
                return false;
            ListeMorceaux[static_cast<size_t>(NoRegle - 1)].AddItem(
                codeCourant_ ? *codeCourant_ : vl::core::Current<kFichierMorceaux>().code().str());
            return true;
        },
        false);
}

void FrmListeRechercheMulti::AjouterMorceaux(int16_t Critere, int16_t NoRegle)
{
    const Identity id = kFrm("AjouterMorceaux");
    if (NoRegle < 1 || NoRegle > 10)
        return;
    guard(id, [&] {
        // Nothing accepted: no song can match.
        if (Liste[3].ListCount() == 0 || Critere < 0 || Critere > 15)
            return;
        const MorceauxLus& lus = morceaux(Critere, false);
        const auto trouve = lus.parCritere.constFind(Critere);
        if (trouve == lus.parCritere.cend())
            return;
        const MorceauxLus::Valeurs& v = *trouve;
        for (size_t i = 0; i + 1 < v.debut.size() && i < lus.codes.size(); ++i) {
            codeCourant_ = &lus.codes[i];
            guard(id, [&] {
                for (uint32_t k = v.debut[i]; k < v.debut[i + 1]; ++k)
                    if (AjouterMorceauxTest(v.valeurs[k], NoRegle))
                        break;
            });
            ceder();
        }
        codeCourant_ = nullptr;
    });
    if (!enRecherche())
        lus_.vider();
}

} // namespace vl::music
