#include "grids/Lib_PropertyGrid_Morceau.h"

#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/LIB_KWS.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/Lib_Systeme_Info.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid.h"
#include "grids/Lib_PropertyGrid_Feuille.h"
#include "grids/ReglagesTableur.h"
#include "grids/StructuresData.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/propertygrid/PropertyGrid.h"
#include "platform/reset/ResetRegistry.h"

#include <array>
#include <optional>
#include <source_location>
#include <tuple>
#include <utility>

namespace vl::grids {

namespace {

using namespace vl::propertygrid;
using vl::core::Failure;
using vl::mainwindow::ControlesPages;

constexpr vl::core::Module kLib{"Lib_PropertyGrid"};
constexpr int16_t kFichierCodes = 21;
constexpr int kPremierIdTable = 1001;
constexpr int kDernierIdTable = 1900;

constexpr std::array<const char*, 9> kNatures{"", "JIN", "LIN", "RUB", "INF", "EMI", "ANN", "CHR", "SPE"};
constexpr std::array<const char*, 9> kLibellesNature{
    "Musique", "Jingle", "Liner", "Rubrique", "Information", "Emission", "Annonce", "Chronique", "Speak"};

QString txt(const char* s)
{
    return QString::fromUtf8(s);
}

// A build asked while one runs (a hook that lets events in, a handler of an event of the
// build) is made once, after the running one.
struct FeuilleMorceauState {
    bool EnCours = false;
    bool Redemandee = false;
};
FeuilleMorceauState feuilleMorceauState;
const vl::reset::Registration kReset("FeuilleMorceau", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(feuilleMorceauState); });

using feuille::Feuille;
using feuille::objet;

// The stored expanded state of the category or item, read once it has its id and items.
void ouvrirSelonTable(Feuille& f, PropertyItem* it, int id)
{
    f.pas([&] {
        const auto& lire = servicesMorceau().EtatOuvert;
        const bool ouvert = id >= kPremierIdTable && id <= kDernierIdTable && lire && lire(id);
        objet(it).setExpanded(ouvert);
    });
}

// What every category reads: the grid, the base, the station and the song.
struct Contexte {
    Feuille& f;
    int16_t NoBase;
    int16_t NoStation;
    DonneesMorceau& m;
};

bool ongletVisible(int n)
{
    const std::vector<bool>& v = reglagesLook().CheckMusTabVisible;
    return n >= 0 && n < int(v.size()) && v[size_t(n)];
}

bool blanc(const QString& s)
{
    return s.trimmed().isEmpty();
}

// "MMM:SS" of a number of seconds: the minutes on three digits (only the rightmost three
// are kept), the seconds on two.
QString mmmss(int32_t secondes)
{
    using vl::core::N2S;
    const QString zero = QStringLiteral("0");
    return N2S(double(secondes / 60), 3, 0, zero) + u':' + N2S(double(secondes % 60), 2, 0, zero);
}

QString avecDeuxPoints(QString s)
{
    return s.replace(u'.', u':');
}

// ---- The categories, in the order of the sheet

void duplication(Contexte& c)
{
    if (!c.m.Duplication)
        return;
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(QStringLiteral("Duplication"));
    const std::array<std::tuple<int, const char*, bool>, 3> options{{
        {1900, "Image", c.m.DuplicationImage()},
        {1901, "Bloc-Notes", c.m.DuplicationBlocNote()},
        {1902, "Fichier Son", c.m.DuplicationFichierSon()},
    }};
    for (const auto& [id, caption, valeur] : options)
        f.item(cat, ItemBool, txt(caption), valeur, id);
    int16_t podcast = 0;
    f.pas([&] { podcast = vl::core::TypeDePodcast(); });
    if (podcast == 0 || podcast == 2)
        f.item(cat, ItemBool, QStringLiteral("Podcast"), c.m.DuplicationPodcast(), 1903);
    f.ouvrir(cat, true);
}

void morceau(Contexte& c)
{
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(QStringLiteral("Morceau"), 1001);
    PropertyItem* nature = f.item(cat, ItemEnum, QStringLiteral("Nature"), c.m.Nature + 1, 1002,
                                  QStringLiteral("Nature du morceau"));
    if (!blanc(c.m.SongId))
        f.lectureSeule(nature);
    for (int n = 0; n <= 8; ++n)
        f.choix(nature, txt(kLibellesNature[size_t(n)]), n + 1);
    PropertyItem* id =
        f.item(cat, ItemString, QStringLiteral("Id"), c.m.SongId, 1003, txt("N° d'identification"));
    f.lectureSeule(id);
    f.longueurMax(f.item(cat, ItemString, txt("Libellé"), c.m.Titre, 1005), 40);
    f.longueurMax(f.item(cat, ItemString, txt("Libellé d'export"), c.m.LibelleExport, 1006), 40);
    f.longueurMax(f.item(cat, ItemString, QStringLiteral("Version"), c.m.Version, 1007), 20);
    ouvrirSelonTable(f, cat, 1001);
}

// The search row's colours: caption in the read-only colour's background with the text in
// colour 15's background, which the value cell takes as its background too.
void couleursRecherche(Feuille& f, PropertyItem* it)
{
    const ReglagesLook& look = reglagesLook();
    f.sur(it, [&](PropertyItem& i) { i.setCaptionBackColor(int32_t(look.ColorPickerFond18)); });
    f.sur(it, [&](PropertyItem& i) { i.setCaptionForeColor(int32_t(look.ColorPickerFond15)); });
    f.sur(it, [&](PropertyItem& i) { i.setValueBackColor(int32_t(look.ColorPickerFond15)); });
}

void artistes(Contexte& c)
{
    Feuille& f = c.f;
    const QString aide =
        txt("Tapez les premières lettres du nom de l'artiste pour avoir une liste restreinte "
            "des artistes");
    const QString liste = QStringLiteral("Liste     ");
    PropertyItem* cat = f.categorie(QStringLiteral("Artistes"), 1008);
    f.cache(f.item(cat, ItemString, QStringLiteral("Artiste principal Id"), c.m.Artistes[1], 1009));
    couleursRecherche(
        f, f.item(cat, ItemString, QStringLiteral("Recherche"), c.m.ArtistePrincipalRecherche, 1011, aide));
    PropertyItem* l1 = f.item(cat, ItemEnum, liste, QVariant(), 1012);
    f.cache(l1, blanc(c.m.ArtistePrincipalRecherche));
    couleursRecherche(f, l1);
    f.cache(f.item(cat, ItemEnum, liste, QVariant(), 1013));
    PropertyItem* principal =
        f.item(cat, ItemString, QStringLiteral("Artiste principal"), c.m.Artiste1Libelle, 1010);
    f.flags(principal, blanc(c.m.Artistes[1]) ? EditText : EditNone);
    f.bouton(principal, QStringLiteral("..."), txt("Sélectionner un artiste"));

    f.cache(f.item(principal, ItemString, QStringLiteral("Artiste secondaire Id"), c.m.Artistes[2], 1014));
    couleursRecherche(f, f.item(principal, ItemString, QStringLiteral("Recherche"),
                                c.m.ArtisteSecondaireRecherche, 1016, aide));
    PropertyItem* l2 = f.item(principal, ItemEnum, liste, QVariant(), 1017);
    f.cache(l2, blanc(c.m.ArtisteSecondaireRecherche));
    couleursRecherche(f, l2);
    f.cache(f.item(principal, ItemEnum, liste, QVariant(), 1018));
    PropertyItem* second =
        f.item(principal, ItemString, QStringLiteral("Artiste secondaire"), c.m.Artiste2Libelle, 1015);
    f.flags(second, blanc(c.m.Artistes[2]) ? EditText : EditNone);
    f.bouton(second, QStringLiteral("RAZ"), txt("Remise à zéro de l'artiste"));
    f.bouton(second, QStringLiteral("..."), txt("Sélectionner un artiste"));
    f.ouvrir(principal, !blanc(c.m.Artistes[1]));
    ouvrirSelonTable(f, cat, 1008);
}

void categorie(Contexte& c)
{
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(txt("Catégorie"), 1020);
    vl::ui::DataList& liste = vl::mainwindow::Frm_MainBis::instance().ListeCategories;
    const ServicesMorceau& s = servicesMorceau();
    if (liste.ListCount() == 0 && s.ChargerListeCategories)
        f.pas([&] { s.ChargerListeCategories(c.NoBase, c.NoStation); });
    // The entries the song's nature accepts, each with its count from 1.
    std::vector<QString> acceptees;
    f.pas([&] {
        for (int i = 0; i < liste.ListCount(); ++i) {
            const QString& e = liste.List(i);
            if (!s.SelectListeCategories || s.SelectListeCategories(c.m.SongId, c.m.Nature, e.mid(30, 3)))
                acceptees.push_back(e);
        }
    });
    int position = 0;
    if (!blanc(c.m.Categorie))
        for (size_t i = 0; i < acceptees.size(); ++i)
            if (acceptees[i].mid(30, 5) == c.m.Categorie) {
                position = int(i) + 1;
                break;
            }
    PropertyItem* ids = f.item(cat, ItemEnum, txt("Catégorie Id"), position, 1021);
    f.cache(ids);
    for (size_t i = 0; i < acceptees.size(); ++i)
        f.choix(ids, acceptees[i].mid(30, 5), int32_t(i) + 1);
    PropertyItem* libelles = f.item(cat, ItemEnum, txt("Catégorie"), position, 1022);
    for (size_t i = 0; i < acceptees.size(); ++i)
        f.choix(libelles, acceptees[i].left(30).trimmed(), int32_t(i) + 1);
    PropertyItem* sous = f.item(libelles, ItemEnum, txt("Sous Catégorie"), c.m.SousCategorie + 1, 1023,
                                txt("Permet de différencier les morceaux dans une même catégorie"));
    for (int i = 0; i < 9; ++i)
        f.pas([&] { objet(sous).Choices().Add(TexteMusSSCat(i), i + 1); });
    f.ouvrir(libelles, c.m.SousCategorie > 0);
    ouvrirSelonTable(f, cat, 1020);
}

void caracteristiques(Contexte& c)
{
    Feuille& f = c.f;
    const bool musique = c.m.Nature == 0;
    PropertyItem* cat = f.categorie(txt("Caractéristiques"), 1025);
    f.cache(f.item(cat, ItemString, QStringLiteral("Album Id"), c.m.Album, 1026));
    PropertyItem* album = f.item(cat, ItemString, QStringLiteral("Album"), c.m.AlbumLibelle, 1027);
    f.flags(album, EditNone);
    f.bouton(album, QStringLiteral("RAZ"), txt("Remise à zéro de l'album"));
    f.bouton(album, QStringLiteral("..."), txt("Sélectionner un album"));
    f.cache(album, !ongletVisible(12) || !musique);
    f.cache(f.item(cat, ItemString, QStringLiteral("Exclusion Id"), c.m.Exclusion, 1028));
    PropertyItem* exclusion =
        f.item(cat, ItemString, QStringLiteral("Exclusion"), c.m.ExclusionLibelle, 1029);
    f.flags(exclusion, EditNone);
    f.bouton(exclusion, QStringLiteral("RAZ"), txt("Remise à zéro de l'exclusion"));
    f.bouton(exclusion, QStringLiteral("..."), txt("Sélectionner une exclusion"));

    PropertyItem* quota = f.item(cat, ItemEnum, QStringLiteral("Quota"), c.m.Quota, 1232,
                                 txt("Morceau faisant partie des quotas de chanson française"));
    for (const auto& [caption, data] :
         {std::pair{"Français", 1}, {"Etranger", 2}, {"Instrumental", 3}, {"Nouveau Talent/Prod.", 4}})
        f.choix(quota, txt(caption), data);
    f.cache(quota, !musique);
    f.cache(f.item(cat, ItemBool, QStringLiteral("Live"), c.m.Live, 1230, QStringLiteral("Morceau en Live")),
            !musique);
    f.cache(f.item(cat, ItemBool, QStringLiteral("Open Air"), c.m.OpenAir, 1231, txt("Morceau ''fort''")),
            !musique);
    f.item(cat, ItemBool, txt("Protégé"), c.m.Protege, 1236,
           txt("Morceau protégé en diffusion: il ne pourra pas être coupé par une optimisation"));
    f.item(cat, ItemNumber, txt("Année"), c.m.Annee, 1234, txt("Année de sortie du morceau"));
    PropertyItem* bpm =
        f.item(cat, ItemNumber, QStringLiteral("BPM"), c.m.BPM, 1235, QStringLiteral("BPM du morceau"));
    f.sur(bpm, [](PropertyItem& i) { i.setRange(40, 240); });
    f.cache(bpm, !musique);
    PropertyItem* coef =
        f.item(cat, ItemNumber, QStringLiteral("Coefficient"), c.m.Coefficient, 1237,
               QStringLiteral("Coefficient de remise dans la pile lors de la programmation"));
    f.sur(coef, [](PropertyItem& i) { i.setRange(10, 100); });
    PropertyItem* diffusions =
        f.item(cat, ItemString, QStringLiteral("Nombre de diffusion"), QString::number(c.m.NbDiffusions),
               1238, QStringLiteral("Nombre de diffusion pour ce morceau"));
    f.bouton(diffusions, QStringLiteral("RAZ"), txt("Remise à zéro du nombre de diffusion"));
    ouvrirSelonTable(f, cat, 1025);
}

void dates(Contexte& c)
{
    Feuille& f = c.f;
    using vl::core::S2D;
    PropertyItem* cat = f.categorie(QStringLiteral("Dates"), 1239);
    PropertyItem* premiere = f.item(cat, ItemDate, txt("Première diffusion"), S2D(c.m.DatePremiereDiffusion),
                                    1240, txt("Date de première diffusion"));
    f.lectureSeule(premiere);
    f.cache(premiere, blanc(c.m.DatePremiereDiffusion));
    f.lectureSeule(f.item(cat, ItemDate, txt("Création"), c.m.DateCreation, 1241,
                          txt("Date de création de la fiche morceau")));
    f.lectureSeule(f.item(cat, ItemDate, QStringLiteral("Modification"), c.m.DateModification, 1242,
                          txt("Dernière date de modification de la fiche morceau")));
    // A music code begins with three digits.
    const QString debut = c.m.SongId.left(3);
    if (debut >= QLatin1String("000") && debut <= QLatin1String("999") && !blanc(c.m.Prog))
        f.lectureSeule(f.item(cat, ItemDate, QStringLiteral("Programmation"), S2D(c.m.Prog), 1243,
                              QStringLiteral("Dernière date de programmation du morceau")));
    ouvrirSelonTable(f, cat, 1239);
}

// A category of codes of one list: a hidden item of the codes and a read-only one of their
// labels; nothing is typed, the category's own button "Saisie" opens the picker.
void codes(Contexte& c, const QString& caption, int id, const QString& libelles, const QString& aide,
           const QString& champ, const QString& type, bool cinqCaracteres, int ongletLook = -1)
{
    Feuille& f = c.f;
    QString ids;
    QString libs;
    f.pas([&] {
        if (cinqCaracteres)
            InitGeneralPropertyGridMusique_01_Morceau_IdLib_SujAutComInt(c.NoBase, c.NoStation, champ, type,
                                                                         15, ids, libs);
        else
            InitGeneralPropertyGridMusique_04_Horloge_Squelette_IdLib_SVFCN(c.NoBase, c.NoStation, champ,
                                                                            type, ids, libs);
    });
    PropertyItem* cat = f.categorie(caption, id);
    f.flags(cat, EditButton);
    f.boutonPropre(cat, QStringLiteral("Saisie"), QStringLiteral("Saisie / Modification"));
    f.sur(cat, [](PropertyItem& i) { i.setValueForeColor(0); });
    f.cache(f.item(cat, ItemString, QStringLiteral("Id"), ids, id + 1));
    PropertyItem* l = f.item(cat, ItemString, libelles, libs, id + 2, aide);
    f.lectureSeule(l);
    f.sur(l, [](PropertyItem& i) { i.setMultiLine(40, 4); });
    f.ouvrir(cat, !blanc(libs));
    if (ongletLook >= 0)
        f.cache(cat, !ongletVisible(ongletLook));
}

void listesDeCodes(Contexte& c)
{
    const QString max15 = QStringLiteral("Maximum 15");
    codes(c, txt("Sonorités"), 1030, txt("Liste Sonorités"), QStringLiteral("Maximum 5"), c.m.Sonorite,
          QStringLiteral("SONOR"), false);
    codes(c, QStringLiteral("Voix"), 1033, QStringLiteral("Liste Voix"), QStringLiteral("Maximum 5"),
          c.m.Voix, QStringLiteral("VOIX "), false);
    const std::array<std::tuple<int, const QString*, const char*>, 3> libres{{
        {1036, &c.m.Frequence, "LIB01"},
        {1039, &c.m.Climat, "LIB02"},
        {1042, &c.m.NatureId, "LIB03"},
    }};
    for (int n = 0; n < 3; ++n) {
        const auto& [id, champ, type] = libres[size_t(n)];
        QString nom;
        c.f.pas([&] { nom = TexteMusFCN(n); });
        codes(c, nom, id, QStringLiteral("Liste ") + nom, max15, *champ, QString::fromLatin1(type), false,
              9 + n);
    }
    codes(c, QStringLiteral("Sujets"), 1045, QStringLiteral("Liste Sujet"), max15, c.m.Sujets,
          QStringLiteral("THEME"), true);
}

void durees(Contexte& c)
{
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(txt("Durées"), 1060);
    c.m.DureeJeuAffichee = mmmss(c.m.DureeJeu);
    PropertyItem* jeu = f.item(cat, ItemString, txt("Durée de jeu"), QVariant(), 1061,
                               txt("Durée de jeu du morceau en MMM:SS"));
    f.sur(jeu, [&](PropertyItem& i) {
        i.setMask(QStringLiteral("000:00"), QStringLiteral("___:__"));
        i.setValue(avecDeuxPoints(c.m.DureeJeuAffichee));
    });
    f.cache(f.item(cat, ItemString, txt("Durée de jeu en s"), QString::number(c.m.DureeJeu), 1062));
    PropertyItem* intro = f.item(cat, ItemString, txt("Durée de l'intro"), QVariant(), 1063,
                                 txt("Durée de l'intro du morceau en MM:SS"));
    f.sur(intro, [&](PropertyItem& i) {
        i.setMask(QStringLiteral("00:00"), QStringLiteral("__:__"));
        i.setValue(avecDeuxPoints(c.m.IntroAffichee));
    });
    f.cache(f.item(cat, ItemNumber, txt("Durée de l'intro en s"), c.m.Intro, 1064));
    f.item(cat, ItemBool, txt("Durée théorique active"), c.m.DureeTheoriqueActive, 1065);
    c.m.DureeTheoriqueAffichee = mmmss(c.m.DureeTheorique);
    PropertyItem* theorique = f.item(cat, ItemString, txt("Durée théorique"), QVariant(), 1066,
                                     txt("Durée théorique du morceau en MMM:SS"));
    f.sur(theorique, [&](PropertyItem& i) {
        i.setMask(QStringLiteral("000:00"), QStringLiteral("___:__"));
        i.setValue(avecDeuxPoints(c.m.DureeTheoriqueAffichee));
    });
    f.cache(theorique, !c.m.DureeTheoriqueActive);
    f.cache(f.item(cat, ItemNumber, txt("Durée théorique en s"), c.m.DureeTheorique, 1067));
    f.cache(f.item(cat, ItemBool, QStringLiteral("Pitcher"), c.m.Pitcher, 1068,
                   txt("Pitcher la diffusion du son sur la durée théorique")),
            !c.m.DureeTheoriqueActive);
    ouvrirSelonTable(f, cat, 1060);
}

bool coche(const QString& drapeaux, int n)
{
    return n >= 1 && n <= drapeaux.size() && drapeaux.at(n - 1) == u'O';
}

// Hidden for the periods that do not use it; a period outside 0 to 3 leaves it as it is.
void selonPeriode(Feuille& f, PropertyItem* it, int16_t periode, std::initializer_list<int16_t> montree)
{
    if (periode < 0 || periode > 3)
        return;
    bool voir = false;
    for (int16_t p : montree)
        voir = voir || p == periode;
    f.cache(it, !voir);
}

void validite(Contexte& c)
{
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(txt("Validité"), 1070);
    f.flags(cat, EditNone);
    f.bouton(cat, QStringLiteral("..."), txt("Gérer les périodes des validité"));

    PropertyItem* stations = f.item(cat, ItemString, QStringLiteral("Stations"), QString(), 1071,
                                    QStringLiteral("Gestion des zones actives"));
    ouvrirSelonTable(f, stations, 1071);
    for (int n = 0; n < kNbLibellesStation; ++n) {
        QString libelle;
        f.pas([&] {
            if (servicesMorceau().LibStation)
                libelle = servicesMorceau().LibStation(int16_t(n));
        });
        f.cache(f.item(stations, ItemBool, libelle, coche(c.m.ValiditeStations, n + 1), 1072 + n),
                blanc(libelle));
    }
    PropertyItem* semaines = f.item(cat, ItemString, QStringLiteral("Semaine du mois"), QString(), 1244,
                                    QStringLiteral("Gestion des semaines dans le mois"));
    ouvrirSelonTable(f, semaines, 1244);
    for (int n = 1; n <= 5; ++n)
        f.item(semaines, ItemBool, txt("Semaine n°") + QString::number(n), coche(c.m.SemainesDuMois, n),
               1244 + n);
    PropertyItem* tranches = f.item(cat, ItemString, QStringLiteral("Tranches"), QString(), 1082,
                                    QStringLiteral("Gestion des Tranches. Cochez pour interdire."));
    ouvrirSelonTable(f, tranches, 1082);
    int nbTranches = 0;
    f.pas([&] { nbTranches = NbTexteMusTranche(); });
    for (int n = 0; n < nbTranches; ++n) {
        QString nom;
        f.pas([&] { nom = TexteMusTranche(n); });
        f.cache(f.item(tranches, ItemBool, nom, coche(c.m.ValiditeTranches, n + 1), 1083 + n), blanc(nom));
    }
    PropertyItem* periode =
        f.item(cat, ItemEnum, txt("Période"), c.m.ValiditePeriode + 1, 1092, txt("Nature de la période"));
    for (const auto& [caption, data] :
         {std::pair{"Permanente", 1}, {"Par date", 2}, {"Par semaine", 3}, {"Par anniversaire", 4}})
        f.choix(periode, txt(caption), data);
    // A date of the year 1999 is the record's empty date: it shows as the moment of the build.
    const auto dateOuMaintenant = [&](QDateTime& d) {
        if (d.date().year() == 1999)
            d = vl::clock::Now();
    };
    const QString aideDate = txt(". Pour les validités par anniversaire, seuls les jours et mois comptent.");
    dateOuMaintenant(c.m.ValiditeDebut);
    selonPeriode(f,
                 f.item(cat, ItemDate, txt("Début"), c.m.ValiditeDebut, 1093,
                        txt("Date de début de validité") + aideDate),
                 c.m.ValiditePeriode, {1, 3});
    dateOuMaintenant(c.m.ValiditeFin);
    selonPeriode(f,
                 f.item(cat, ItemDate, QStringLiteral("Fin"), c.m.ValiditeFin, 1094,
                        txt("Date de fin de validité") + aideDate),
                 c.m.ValiditePeriode, {1, 3});
    QString actives;
    for (int n = 1; n <= 53; ++n)
        if (coche(c.m.ValiditeSemaines, n))
            actives += vl::core::N2S(n, 2, 0, QStringLiteral("0")) + u',';
    PropertyItem* semainesAn = f.item(cat, ItemString, QStringLiteral("Semaines"), actives, 1095);
    selonPeriode(f, semainesAn, c.m.ValiditePeriode, {2});
    f.flags(semainesAn, EditNone);
    f.bouton(semainesAn, QStringLiteral("..."), QStringLiteral("Modifier les semaines actives"));
    f.cache(f.item(cat, ItemString, QStringLiteral("Semaines Id"), c.m.ValiditeSemaines, 1096));
    ouvrirSelonTable(f, cat, 1070);
}

void couleurPuissance(Contexte& c)
{
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(QStringLiteral("Couleur, Puissance, Style, Type, Tempo"), 1200);
    const std::array<std::tuple<const char*, int, int16_t, int>, 9> lignes{{
        {"Couleur", 1201, c.m.Couleur, 0},
        {"Puissance début", 1202, c.m.Puissance[1], 1},
        {"Puissance milieu", 1203, c.m.Puissance[2], 1},
        {"Puissance fin", 1204, c.m.Puissance[3], 1},
        {"Style", 1205, c.m.Style, 2},
        {"Type", 1206, c.m.Type, 3},
        {"Tempo début", 1207, c.m.Tempo[1], 4},
        {"Tempo milieu", 1208, c.m.Tempo[2], 4},
        {"Tempo fin", 1209, c.m.Tempo[3], 4},
    }};
    for (const auto& [caption, id, valeur, echelle] : lignes) {
        PropertyItem* it = f.item(cat, ItemEnum, txt(caption), valeur, 0);
        f.choix(it, QString(), 0);
        for (int i = 0; i < 5; ++i)
            f.pas([&, e = echelle] { objet(it).Choices().Add(TexteMusAttribut(e, i), i + 1); });
        f.sur(it, [id = id](PropertyItem& p) { p.setId(id); });
    }
    ouvrirSelonTable(f, cat, 1200);
}

// A reference of the "Divers" category: hidden code, label changed only by its buttons.
void reference(Feuille& f, PropertyItem* cat, int id, const char* caption, const QString& code,
               const QString& libelle, int onglet, const char* raz, const char* choisir)
{
    f.cache(f.item(cat, ItemString, txt(caption) + QStringLiteral(" Id"), code, id));
    PropertyItem* it = f.item(cat, ItemString, txt(caption), libelle, id + 1);
    f.flags(it, EditNone);
    f.bouton(it, QStringLiteral("RAZ"), txt(raz));
    f.bouton(it, QStringLiteral("..."), txt(choisir));
    f.cache(it, !ongletVisible(onglet));
}

void personnes(Contexte& c, PropertyItem* cat, int id, const char* caption, const char* liste,
               const QString& champ, const QString& type, int onglet)
{
    Feuille& f = c.f;
    QString ids;
    QString libs;
    f.pas([&] {
        InitGeneralPropertyGridMusique_01_Morceau_IdLib_SujAutComInt(c.NoBase, c.NoStation, champ, type, 10,
                                                                     ids, libs);
    });
    f.cache(f.item(cat, ItemString, txt(caption) + QStringLiteral(" Id"), ids, id));
    PropertyItem* saisie = f.item(cat, ItemString, txt(caption), QString(), id + 1);
    f.flags(saisie, EditButton);
    f.boutonPropre(saisie, QStringLiteral("Saisie"), QStringLiteral("Saisie / Modification"));
    f.cache(saisie, !ongletVisible(onglet));
    PropertyItem* l = f.item(cat, ItemString, txt(liste), libs, id + 2, QStringLiteral("Maximum 10"));
    f.lectureSeule(l);
    f.sur(l, [](PropertyItem& i) { i.setMultiLine(40, 4); });
    f.cache(l, !ongletVisible(onglet));
}

void divers(Contexte& c)
{
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(QStringLiteral("Divers"), 1100);
    f.cache(cat, c.m.Nature != 0);
    reference(f, cat, 1101, "Lot", c.m.Lot, c.m.LotLibelle, 13, "Remise à zéro du Lot",
              "Sélectionner un Lot");
    reference(f, cat, 1103, "Début", c.m.Debut, c.m.DebutLibelle, 14, "Remise à zéro du Début",
              "Sélectionner un Début");
    reference(f, cat, 1105, "Fin", c.m.Fin, c.m.FinLibelle, 15, "Remise à zéro de la Fin",
              "Sélectionner une Fin");
    personnes(c, cat, 1107, "Auteur", "Liste des Auteurs", c.m.Auteurs, QStringLiteral("AUTEU"), 16);
    personnes(c, cat, 1110, "Compositeur", "Liste des Compositeurs", c.m.Compositeurs,
              QStringLiteral("COMPO"), 17);
    personnes(c, cat, 1113, "Interprète", "Liste des Interprètes", c.m.Interpretes, QStringLiteral("INTER"),
              18);
    reference(f, cat, 1116, "Label", c.m.Label, c.m.LabelLibelle, 19, "Remise à zéro du Label",
              "Sélectionner un Label");
    reference(f, cat, 1118, "Distributeur", c.m.Distributeur, c.m.DistributeurLibelle, 20,
              "Remise à zéro du Distributeur", "Sélectionner un Distributeur");
    ouvrirSelonTable(f, cat, 1100);
}

// The caption of association kind n (0 to 15) in the kind list; the free lists carry the
// names the settings give them.
QString LibelleTypeAssociation(int16_t n)
{
    static constexpr std::array<const char*, 16> kTypes{
        "Aucune", "Morceau", "Artiste", "Voix", "Sonorité", "", "", "", "Couleur", "Puissance", "Style",
        "Type", "Tempo", "Quotas", "Année", "Catégorie"};
    if (n >= 5 && n <= 7)
        return TexteMusFCN(n - 5);
    return n >= 0 && n <= 15 ? txt(kTypes[size_t(n)]) : QString();
}

// A rule's separation in days, hours and minutes, shown only while the rule is active.
void separation(Feuille& f, PropertyItem* cat, int premierId, bool actif, int16_t jour, int16_t heure,
                int16_t minute)
{
    const std::array<std::tuple<const char*, int16_t, int, const char*>, 3> lignes{{
        {"Jour", jour, 99, "Séparation en Jour"},
        {"Heure", heure, 23, "Séparation en Heure"},
        {"Minute", minute, 59, "Séparation en Minute"},
    }};
    int id = premierId;
    for (const auto& [caption, valeur, max, aide] : lignes) {
        PropertyItem* it = f.item(cat, ItemNumber, txt(caption), valeur, id++, txt(aide));
        f.cache(it, !actif);
        f.sur(it, [m = max](PropertyItem& i) { i.setRange(0, m); });
    }
}

QString titreMorceau(Contexte& c, const QString& code)
{
    const auto& lib = servicesMorceau().LibMorceau;
    return lib ? lib(c.NoBase, c.NoStation, code, 0) : QString();
}

void protection(Contexte& c)
{
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(txt("Morceau protégé"), 1550);
    f.item(cat, ItemBool, QStringLiteral("Actif"), c.m.ProtegeActif, 1551);
    separation(f, cat, 1552, c.m.ProtegeActif, c.m.ProtegeJour, c.m.ProtegeHeure, c.m.ProtegeMinute);
    f.ouvrir(cat, c.m.ProtegeActif);
}

void interdits(Contexte& c)
{
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(QStringLiteral("Morceaux interdits"), 1220);
    f.sur(cat, [](PropertyItem& i) { i.setValueForeColor(0); });
    f.bouton(cat, QStringLiteral("RAZ"), QStringLiteral("RAZ des morceaux interdits"));
    f.bouton(cat, QStringLiteral("Saisie"), QStringLiteral("Saisie / Modification"));
    f.item(cat, ItemBool, QStringLiteral("Actif"), c.m.InterditActif, 1221);
    separation(f, cat, 1222, c.m.InterditActif, c.m.InterditJour, c.m.InterditHeure, c.m.InterditMinute);
    QString ids;
    QString titres;
    f.pas([&] {
        InitGeneralPropertyGridMusique_01_Morceau_Morceaux_Interdits(c.NoBase, c.NoStation,
                                                                     c.m.MorceauxInterdits, ids, titres);
    });
    f.cache(f.item(cat, ItemString, QStringLiteral("Id"), ids, 1225));
    PropertyItem* liste = f.item(cat, ItemString, QStringLiteral("Liste"), titres, 1226,
                                 QStringLiteral("Maximum 5"));
    f.lectureSeule(liste);
    f.sur(liste, [](PropertyItem& i) { i.setMultiLine(40, 4); });
    f.cache(liste, !c.m.InterditActif);
    f.ouvrir(cat, !blanc(titres));
}

void enteteEtPied(Contexte& c)
{
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(txt("Entête et Pied de morceau"), 1250);
    const std::array<std::tuple<int, const char*, const QString*, const char*, const char*>, 2> lignes{{
        {1251, "Entête", &c.m.Entete, "Remise à zéro de l'entête", "Sélectionner un entête"},
        {1253, "Pied", &c.m.Pied, "Remise à zéro du pied", "Sélectionner un pied"},
    }};
    for (const auto& [id, caption, code, raz, choisir] : lignes) {
        PropertyItem* cache = f.item(cat, ItemString, txt(caption) + QStringLiteral(" Id"), *code, id);
        f.flags(cache, EditButton);
        f.cache(cache);
        QString titre;
        f.pas([&, code = code] { titre = titreMorceau(c, *code); });
        // Only its buttons change the reference: a typed title would not be kept.
        PropertyItem* it = f.item(cat, ItemString, txt(caption), titre, id + 1);
        f.flags(it, EditNone);
        f.bouton(it, QStringLiteral("RAZ"), txt(raz));
        f.bouton(it, QStringLiteral("..."), txt(choisir));
    }
    f.ouvrir(cat, !blanc(c.m.Entete + c.m.Pied));
}

void classifications(Contexte& c)
{
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(QStringLiteral("Classifications diverses"), 1260);
    QString toutes;
    for (int n = 1; n <= 3; ++n) {
        const QString texte = c.m.Classifications[size_t(n)].trimmed();
        toutes += texte;
        f.longueurMax(f.item(cat, ItemString, QStringLiteral("Classification %1").arg(n), texte, 1260 + n),
                      10);
    }
    f.ouvrir(cat, !blanc(toutes));
}

void association(Contexte& c)
{
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(QStringLiteral("Association"), 1270);
    PropertyItem* type = f.item(cat, ItemEnum, QStringLiteral("Association"), c.m.TypeAssociation, 1271,
                                txt("Type d'association du morceau"));
    for (int n = 0; n <= 15; ++n) {
        QString caption;
        f.pas([&] { caption = LibelleTypeAssociation(int16_t(n)); });
        f.choix(type, caption, n);
    }
    f.cache(f.item(cat, ItemString, QStringLiteral("Association Id"), c.m.Association, 1272));
    c.m.AssociationLibelle.clear();
    f.pas([&] { c.m.AssociationLibelle = LibelleAssociation(c.NoBase, c.NoStation, c.m.TypeAssociation,
                                                              c.m.Association); });
    PropertyItem* libelle = f.item(cat, ItemString, txt("Libellé"), c.m.AssociationLibelle, 1273);
    f.flags(libelle, EditNone);
    f.bouton(libelle, QStringLiteral("..."), txt("Sélectionner une association"));
    f.cache(libelle, c.m.TypeAssociation == 0);
    f.ouvrir(cat, c.m.TypeAssociation != 0);
}

bool gestionDesBanques()
{
    const vl::ui::Menu* m = vl::mainwindow::Frm_Main::instance().Mnu(QStringLiteral("MnuMorBanks"));
    return m && m->Checked();
}

struct BanquesState {
    // Whether the banks the sheet cannot number were traced in this run.
    bool TropSignale = false;
};
BanquesState banquesState;
const vl::reset::Registration kResetBanques("FeuilleMorceauBanques", vl::reset::Stage::Values,
                                            [] { vl::reset::renew(banquesState); });

void banques(Contexte& c)
{
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(QStringLiteral("Banques"), 1450);
    const QString aide = txt("Banques auxquelles peut appartenir le morceau");
    f.sur(cat, [&](PropertyItem& i) { i.setDescription(aide); });
    vl::ui::DataList& liste = vl::mainwindow::Frm_MainBis::instance().ListeTriee;
    const QString appelant = kLib("InitGeneralPropertyGridMusique_01_Morceau").text();
    f.pas([&] {
        liste.Clear();
        vl::core::KeyRangeWalk walk(c.NoBase, c.NoStation, kFichierCodes, 0, appelant);
        walk.setPrefixe(QStringLiteral("BANKS"), 10);
        walk.parcourir([&](const QString&) {
            vl::core::RecordCode& r = vl::core::Current<kFichierCodes>();
            liste.AddItem(r.label().str().leftJustified(30, u' ', true) +
                          r.code().str().leftJustified(5, u' ', true));
            return true;
        });
    });
    const bool avecCode = !blanc(c.m.SongId);
    int n = 0;
    f.pas([&] {
        for (; n < liste.ListCount() && n < kNbBanquesMax; ++n) {
            const QString ligne = liste.List(n);
            const QString code = ligne.mid(30, 5);
            bool membre = false;
            if (avecCode) {
                QString cle = QStringLiteral("BANKS") + code + c.m.SongId.leftJustified(8, u' ', true);
                membre = vl::core::AppelBase(c.NoBase, c.NoStation, 29, 5, 0, cle, appelant) == 0;
            }
            PropertyItem* it =
                f.item(cat, ItemBool, ligne.left(30).trimmed(), membre, kPremierIdBanque + n);
            f.sur(it, [&](PropertyItem& i) { i.setTag(code); });
        }
    });
    // Past 99 banks the ids would reach the next category's: those banks are not shown.
    if (liste.ListCount() > kNbBanquesMax && !banquesState.TropSignale) {
        banquesState.TropSignale = true;
        vl::core::TraceLog(c.NoBase, -1, -1,
                           QStringLiteral("Banques: %1 banques, seules les %2 premieres sont affichees")
                               .arg(liste.ListCount())
                               .arg(kNbBanquesMax));
    }
    f.ouvrir(cat, true);
}

// A limit of the sound: "Actif", then numbers shown only while it is active.
void limite(Contexte& c, const char* caption, int id, bool actif, const char* aideActif,
            std::initializer_list<std::tuple<const char*, int16_t, int, int, const char*>> nombres)
{
    Feuille& f = c.f;
    PropertyItem* cat = f.categorie(txt(caption), id);
    f.item(cat, ItemBool, QStringLiteral("Actif"), actif, id + 1, txt(aideActif));
    int n = id + 2;
    for (const auto& [libelle, valeur, min, max, aide] : nombres) {
        PropertyItem* it = f.item(cat, ItemNumber, txt(libelle), valeur, n++, txt(aide));
        f.sur(it, [mi = min, ma = max](PropertyItem& i) { i.setRange(mi, ma); });
        f.cache(it, !actif);
    }
    f.ouvrir(cat, actif);
}

void limitesDeDiffusion(Contexte& c)
{
    limite(c, "Diffusion du son", 1350, c.m.DiffusionMaxActive,
           "Active le compteur de diffusion avant de bloquer la diffusion du son",
           {{"Nb diffusion max", c.m.DiffusionMax, 1, 9, "Nombre de diffusions maximum du son"},
            {"Nb diffusion", c.m.DiffusionNombre, 1, 9, "Nombre de diffusion en cours"}});
    limite(c, "Date de modification du son trop ancienne", 1360, c.m.EcartActif,
           "Active le test sur la dernière date de modification du son (pour ne pas diffuser un son "
           "trop ancien)",
           {{"Nb minimum de jours", c.m.EcartJours, 0, 30,
             "Nombre de jours max depuis la dernière modification du son"},
            {"Nb minimum d'heures", c.m.EcartHeures, 0, 23,
             "Nombre d'heures max depuis la dernière modification du son"},
            {"Nb minimum de minutes", c.m.EcartMinutes, 0, 59,
             "Nombre de minutes max depuis la dernière modification du son"}});
}

void banquesSiDemandees(Contexte& c)
{
    if (gestionDesBanques())
        banques(c);
}

void son(Contexte& c)
{
    Feuille& f = c.f;
    const ReglagesLook& look = reglagesLook();
    PropertyItem* cat = f.categorie(QStringLiteral("Son"), 1400);
    f.item(cat, ItemString, QStringLiteral("Fichier Velmora"), c.m.FichierSon, 1401);
    f.item(cat, ItemString, txt("Fichier importé"), c.m.FichierImporte, 1402);
    PropertyItem* versions = f.item(cat, ItemString, QStringLiteral("Versions du son"), QString(), 1409);
    f.bouton(versions, txt("Créer..."), txt("Créer les différentes versions du son..."));
    f.ouvrir(versions, false);
    // A song reached through the versions list of the main window shows no version rows:
    // the list keeps the versions of the song the user came from.
    bool parVersion = false;
    f.pas([&] { parVersion = ControlesPages::instance().ComboVersionSon.Tag() == QLatin1String("2"); });
    if (!parVersion) {
        for (int n = 0; n < 9; ++n) {
            const QString nom = look.TexteVersionSon[size_t(n)];
            const QString& code = c.m.SongIdVersions[size_t(n)];
            PropertyItem* cle = f.item(versions, ItemString, nom, code, 1410 + n);
            f.flags(cle, EditButton);
            f.cache(cle);
            QString titre;
            f.pas([&] {
                if (const auto& lib = servicesMorceau().LibMorceau)
                    titre = lib(c.NoBase, c.NoStation, code, -1);
            });
            PropertyItem* it = f.item(versions, ItemString, nom, titre, 0);
            if (const Color couleur = look.ColorPickerVersionsSon[size_t(n)])
                f.sur(it, [couleur](PropertyItem& i) { i.setValueBackColor(int32_t(couleur)); });
            f.sur(it, [n](PropertyItem& i) { i.setId(1419 + n); });
            f.bouton(it, QStringLiteral("RAZ"), txt("Remise à zéro du morceau"));
            f.bouton(it, QStringLiteral("..."), txt("Sélectionner un morceau"));
            f.cache(it, blanc(nom));
            if (!blanc(code))
                f.ouvrir(versions, true);
        }
    }
    // The category opens when a version is named or a file was just imported.
    bool ouvert = false;
    f.sur(versions, [&](PropertyItem& i) { ouvert = i.Expanded(); });
    f.ouvrir(cat, ouvert || !blanc(c.m.FichierImporte));
    if (look.CheckVersionSon0 == 0)
        f.cache(versions);
}

// A picture item: its path, and the picture decoded from the file when it has content.
void image(Feuille& f, PropertyItem* cat, const char* caption, const QString& chemin, int id,
           const QString& appelant)
{
    PropertyItem* it = f.item(cat, ItemPicture, txt(caption), QVariant(), id);
    bool present = false;
    f.pas([&] { present = !chemin.isEmpty() && vl::core::File_Exist(chemin, appelant, true); });
    f.pas([&] {
        PropertyItem& i = objet(it);
        i.setPictureFile(chemin, false);
        if (!present)
            return;
        try {
            i.setPictureFile(chemin, true);
        } catch (const vl::VbError& e) {
            if (e.number() != vl::vberr::InvalidPicture)
                throw;
            vl::raiseVbError(vl::vberr::InvalidPicture,
                             QStringLiteral("Err: Unable to load picture file: ") + chemin);
        }
    });
    f.boutonPropre(it, QStringLiteral("..."), QStringLiteral("Charger un fichier image"));
}

void donneesAssociees(Contexte& c)
{
    Feuille& f = c.f;
    const QString appelant = kLib("InitGeneralPropertyGridMusique_01_Morceau").text();
    const vl::core::StructureBase& base = vl::core::PbTBase[size_t(c.NoBase)];
    const QString code = c.m.SongId.trimmed();
    PropertyItem* entete = f.categorie(txt("Données associées"), 1500);
    f.sur(entete, [](PropertyItem& i) { i.setCaptionForeColor(255); });
    const QString aide = txt("Données associées au morceau (Image, Vidéo,...)");
    f.sur(entete, [&](PropertyItem& i) { i.setDescription(aide); });

    PropertyItem* cat = f.categorie(QStringLiteral("Image"), 1050);
    f.sur(cat, [](PropertyItem& i) { i.setValueForeColor(0); });
    f.bouton(cat, QStringLiteral("RAZ"), txt("Supprimer l'image"));
    f.bouton(cat, QStringLiteral("Editer Std"), txt("Editer l'image Standard"));
    f.bouton(cat, QStringLiteral("Editer DAB"), txt("Editer l'image DAB+"));
    if (code.isEmpty()) {
        c.m.ImageStandard.clear();
        c.m.ImageDAB.clear();
    } else {
        c.m.ImageStandard = base.DossierImage + QStringLiteral("Morceau\\") + code + QStringLiteral(".jpg");
        c.m.ImageDAB = base.DossierImage + QStringLiteral("Morceau\\") + code + QStringLiteral("_DAB.jpg");
    }
    image(f, cat, "Image standard", c.m.ImageStandard, 1051, appelant);
    image(f, cat, "Image DAB+", c.m.ImageDAB, 1052, appelant);
    f.pas([&] {
        if (const auto& charger = servicesMorceau().ChargerFrmPicture)
            charger(c.m.ImageStandard, 0);
    });
    ouvrirSelonTable(f, cat, 1050);

    PropertyItem* video = f.categorie(txt("Vidéo"), 1600);
    f.sur(video, [](PropertyItem& i) { i.setValueForeColor(0); });
    f.bouton(video, QStringLiteral("RAZ"), txt("Supprimer le lien vers le fichier vidéo"));
    f.bouton(video, QStringLiteral("Visualiser"), txt("Visualiser la vidéo"));
    f.bouton(f.item(video, ItemString, QStringLiteral("Fichier"), c.m.FichierVideo, 1601),
             QStringLiteral("..."), txt("Sélectionner un fichier vidéo"));
    ouvrirSelonTable(f, video, 1600);

    PropertyItem* note = f.categorie(QStringLiteral("Bloc-Note"), 1056);
    f.flags(note, EditButton);
    f.boutonPropre(note, QStringLiteral("Editer"), QStringLiteral("Saisie / Modification"));
    f.sur(note, [](PropertyItem& i) { i.setValueForeColor(0); });
    c.m.FichierBlocNote = base.DossierNotes + QStringLiteral("Disque\\") + code + QStringLiteral(".rtf");
    bool existe = false;
    f.pas([&] { existe = !code.isEmpty() && vl::core::File_Exist(c.m.FichierBlocNote, appelant, false); });
    PropertyItem* fichier = f.item(note, ItemString, QStringLiteral("Fichier Bloc-Note"),
                                   c.m.FichierBlocNote, 1057, txt("Bloc note lié au morceau"));
    f.lectureSeule(fichier);
    f.cache(fichier, !existe);
    ouvrirSelonTable(f, note, 1056);

    // Addresses are shown as text: nothing is opened while the sheet is built.
    PropertyItem* internet = f.categorie(QStringLiteral("Internet"), 1300);
    PropertyItem* url = f.item(internet, ItemString, QStringLiteral("URL du clip"), c.m.UrlClip, 1304);
    f.flags(url, EditText | EditButton);
    f.boutonPropre(url, {}, QStringLiteral("Visualiser..."));
    PropertyItem* recherche = f.item(internet, ItemString, QStringLiteral("Recherche"), QString(), 1301);
    f.bouton(f.item(recherche, ItemString, QStringLiteral("Google"), QString(), 1302),
             QStringLiteral("..."), QStringLiteral("Recherche Google..."));
    f.bouton(f.item(recherche, ItemString, QStringLiteral("iTunes"), QString(), 1303),
             QStringLiteral("..."), QStringLiteral("Recherche iTunes..."));
    f.ouvrir(recherche, true);
    ouvrirSelonTable(f, internet, 1300);
}

// The number an id carries after its three-letter prefix.
int32_t numeroDe(const QString& id)
{
    return vl::core::vbValLong(id.mid(3));
}

QString idEmission(int32_t numero)
{
    return QStringLiteral("POD") + vl::core::N2S(double(numero), 5, 0, QStringLiteral("0"));
}

// The articles of one show (an id of 8 characters) or of every show (an empty id), on
// key 1 of file 44, in key order; the visitor answers false to end the walk.
void articles(Contexte& c, const QString& emission, const std::function<bool()>& visite)
{
    vl::core::KeyRangeWalk walk(c.NoBase, c.NoStation, 44, 1,
                                kLib("InitGeneralPropertyGridMusique_01_Morceau").text());
    walk.setPrefixe(emission, 21);
    walk.parcourir([&](const QString&) { return visite(); });
}

void podcast(Contexte& c)
{
    using vl::core::Current;
    Feuille& f = c.f;
    DonneesMorceau& m = c.m;
    PropertyItem* cat = f.categorie(QStringLiteral("Podcast"), 1310);
    PropertyItem* actif = f.item(cat, ItemBool, QStringLiteral("Podcast actif"), m.Podcast, 1311,
                                 txt("Précise si ce morceau va déclencher un upload automatique lors de sa "
                                     "diffusion vers votre Podcast"));
    f.ouvrir(actif, true);
    int16_t variante = 0;
    f.pas([&] { variante = vl::core::TypeDePodcast(); });
    if (variante >= 1 && variante <= 3) {
        const int id = 1312 + variante;
        const bool envoi = variante == 3;
        PropertyItem* it = f.item(actif, ItemString, envoi ? QStringLiteral("Envoi") : txt("Paramètres"),
                                  QVariant(), id);
        f.flags(it, EditNone);
        f.bouton(it, QStringLiteral("..."),
                 envoi ? txt("Envoyer le morceau sur le site") : txt("Paramétrer le Podcast du morceau"));
        f.cache(it, !m.Podcast);
        f.ouvrir(cat, m.Podcast);
        return;
    }
    // The show and article other readers left in the shared buffers, put back at the end.
    const QString emissionLue = Current<43>().code().str();
    const QString articleLu = Current<44>().code().str();
    m.PodcastEmissionArticle = 0;
    m.PodcastOrdre = 0;
    m.PodcastArticle = 0;
    if (m.Podcast && !blanc(m.SongId)) {
        const QString songId = m.SongId.leftJustified(8, u' ', true);
        // The key order puts the highest show, order and song code last: the last article
        // of the song met is the one the sheet keeps.
        f.pas([&] {
            articles(c, m.PodcastEmission == 0 ? QString() : idEmission(m.PodcastEmission), [&] {
                vl::core::RecordPodcastArticle& a = Current<44>();
                if (a.songCode().str() == songId) {
                    m.PodcastEmissionArticle = numeroDe(a.showId());
                    m.PodcastOrdre = vl::core::vbValLong(a.orderNumber());
                    m.PodcastArticle = numeroDe(a.code());
                }
                return true;
            });
        });
    }
    if (m.Duplication)
        m.PodcastEmissionArticle = m.PodcastEmission;
    else
        m.PodcastEmission = m.PodcastEmissionArticle;
    m.Article = m.PodcastArticle;

    PropertyItem* emission = f.item(actif, ItemEnum, txt("Emission"), m.PodcastEmission, 1320,
                                    txt("Choisissez une émission pour le Podcast"));
    f.sur(emission, [](PropertyItem& i) { i.Choices().Clear(); });
    if (m.Podcast) {
        f.pas([&] { PodcastLectureEmission(c.NoBase, c.NoStation, objet(emission)); });
        if (emissionLue.startsWith(QLatin1String("POD")))
            f.pas([&] {
                QString cle = emissionLue;
                vl::core::AppelBase(c.NoBase, c.NoStation, 43, 5, 0, cle,
                                    kLib("InitGeneralPropertyGridMusique_01_Morceau").text());
            });
    }
    f.cache(emission, !m.Podcast);
    PropertyItem* article = f.item(actif, ItemEnum, QStringLiteral("Article"), m.Article, 1321,
                                   txt("Choisissez un article pour l'émission"));
    f.sur(article, [](PropertyItem& i) { i.Choices().Clear(); });
    if (m.Podcast) {
        f.choix(article, QStringLiteral("Nouvel article"), 0);
        if (m.PodcastEmissionArticle >= 1) {
            // Highest order first: the key order, read from its end.
            std::vector<std::pair<QString, int32_t>> liste;
            f.pas([&] {
                articles(c, idEmission(m.PodcastEmissionArticle), [&] {
                    vl::core::RecordPodcastArticle& a = Current<44>();
                    liste.emplace_back(a.label().str().trimmed(), numeroDe(a.code()));
                    return true;
                });
            });
            for (auto it = liste.rbegin(); it != liste.rend(); ++it)
                f.choix(article, it->first, it->second);
        }
    }
    f.cache(article, !m.Podcast);
    if (articleLu.startsWith(QLatin1String("ART")))
        f.pas([&] {
            QString cle = articleLu;
            vl::core::AppelBase(c.NoBase, c.NoStation, 44, 5, 0, cle,
                                kLib("InitGeneralPropertyGridMusique_01_Morceau").text());
        });
    PropertyItem* generer = f.item(actif, ItemString, txt("Générer"), QString(), 1312,
                                   txt("Génère un podcast immédiatement"));
    f.bouton(generer, QStringLiteral("..."), txt("Envoie tous les podcats de cette émission"));
    f.cache(generer, !m.Podcast);
    f.ouvrir(cat, m.Podcast);
}

void scenarios(Contexte& c)
{
    Feuille& f = c.f;
    DonneesMorceau& m = c.m;
    PropertyItem* cat = f.categorie(txt("Scénarios"), 1602);
    f.sur(cat, [](PropertyItem& i) { i.setCaptionForeColor(255); });
    const auto liste = [&](int id, const char* caption, int16_t valeur, const char* aide,
                           std::initializer_list<const char*> choix) {
        PropertyItem* it = f.item(cat, ItemEnum, txt(caption), valeur, id, txt(aide));
        int data = 0;
        for (const char* ch : choix)
            f.choix(it, txt(ch), data++);
    };
    liste(1603, "Son", m.ScenarioSon, "Précise le son qui doit être diffusé à l'antenne",
          {"Fichier son", "Fichier vidéo"});
    liste(1604, "Image", m.ScenarioImage, "Précise ce qui doit être affiché à l'écran",
          {"Aucun", "Image", "Selon le planning"});
    liste(1605, "Site Web", m.ScenarioSiteWeb, "Précise ce qui doit être affiché sur le site Web",
          {"Aucun", "Image", "Vidéo", "Selon le planning"});
    liste(1606, "Web TV", m.ScenarioWebTV, "Précise ce qui doit être affiché sur le site Web",
          {"Aucun", "Image", "Vidéo", "Selon le planning"});
    f.ouvrir(cat, true);
}

// A category that only shows values, in red like the other headings of outside data.
PropertyItem* valeursExternes(Feuille& f, const QString& caption, bool ouvert,
                              std::initializer_list<std::tuple<int, QString, QString>> items)
{
    PropertyItem* cat = f.categorie(caption);
    f.sur(cat, [](PropertyItem& i) { i.setCaptionForeColor(255); });
    for (const auto& [id, libelle, valeur] : items)
        f.lectureSeule(f.item(cat, ItemString, libelle, valeur, id));
    f.ouvrir(cat, ouvert);
    return cat;
}

void identifiantsExternes(Contexte& c)
{
    Feuille& f = c.f;
    DonneesMorceau& m = c.m;
    QString etat;
    f.pas([&] { etat = vl::core::StatusLib(m.Web); });
    valeursExternes(f, QStringLiteral("KWS"), false,
                    {{1650, QStringLiteral("Etat"), etat},
                     {1651, QStringLiteral("Id Web"), QString::number(m.WebNumero)}});
    int16_t reseau = 0;
    f.pas([&] { reseau = vl::core::ReseauRadio(); });
    if (reseau == 1 || reseau == 2) {
        const QString nom = reseau == 1 ? QStringLiteral("Belvane") : QStringLiteral("Orvana");
        valeursExternes(f, nom, true,
                        {{1700, QStringLiteral("Titre"), m.TitreReseau},
                         {1701, QStringLiteral("Artiste"), m.Artiste},
                         {1702, QStringLiteral("ICO Type"), m.IcoType},
                         {1703, txt("Durée (ms)"), m.DureeMs},
                         {1704, QStringLiteral("Id ") + nom, m.IdReseau},
                         {1705, QStringLiteral("Id ITunes"), m.IdITunes}});
    }
    bool gselector = false;
    f.pas([&] { gselector = vl::core::UseGSelector(); });
    if (gselector)
        valeursExternes(f, QStringLiteral("G-Selector"), true,
                        {{1710, QStringLiteral("Id G-Selector"), m.IdGSelector},
                         {1711, QStringLiteral("GUID G-Selector"), m.GuidGSelector}});
}

// The rows the look settings hide.
void lignesMasquees(Feuille& f)
{
    for (const LigneVisible& l : reglagesLook().ListeMorceauxLigVisibles) {
        if (l.Selected)
            continue;
        f.pas([&] {
            if (PropertyItem* it = f.grille().FindItem(int(vl::core::vbValLong(l.Id))))
                it->setHidden(true);
        });
    }
}

void construire()
{
    PropertyGrid& grille = ControlesPages::instance().PropertyGridMus(0);
    Feuille f(grille, kLib("InitGeneralPropertyGridMusique_01_Morceau"));
    DonneesMorceau& m = FicheMorceau;
    Contexte c{f, vl::core::PbINoBase, 1, m};
    f.pas([&] { c.NoStation = int16_t(StationCourante()); });
    f.pas([&] { m.Nature = NatureDuCode(m.Duplication ? m.CodeOrigine : m.SongId); });
    SheetRebuild cadre(grille);
    for (auto etape : {&duplication, &morceau, &artistes, &categorie, &caracteristiques, &dates,
                       &listesDeCodes, &durees, &validite, &couleurPuissance, &divers, &protection,
                       &interdits, &enteteEtPied, &classifications, &association, &banquesSiDemandees,
                       &limitesDeDiffusion, &son, &donneesAssociees, &podcast,
                       &scenarios, &identifiantsExternes})
        f.pas([&] { etape(c); });
    lignesMasquees(f);
    f.pas([&] { cadre.done(); });
}

// One code read from file 21 by its key 0 (kind + code); its trimmed label when found.
std::optional<QString> libelleCode(int16_t NoBase, int16_t NoStation, const QString& Type,
                                   const QString& Code, const QString& Appelant)
{
    using namespace vl::core;
    PbIOP = 5;
    PbSCle = Type + Code;
    PbINoCle = 0;
    PbINoFichier = kFichierCodes;
    BTRieve(NoBase, PbIOP, PbSCle, PbINoCle, PbINoFichier, NoStation, Appelant);
    if (PbIStatus != 0)
        return std::nullopt;
    return Current<kFichierCodes>().label().str().trimmed();
}

void ajouter(QString& Ids, QString& Libelles, const QString& code, const QString& libelle)
{
    if (Ids.isEmpty()) {
        Ids = code;
        Libelles = libelle;
    } else {
        Ids += code;
        Libelles += QStringLiteral(", ") + libelle;
    }
}

} // namespace

int16_t NatureDuCode(const QString& Code)
{
    if (blanc(Code))
        return 0;
    const QString debut = Code.left(3);
    for (int n = 1; n <= 8; ++n)
        if (debut == QLatin1String(kNatures[size_t(n)]))
            return int16_t(n);
    return 0;
}

QString LibelleNature(int16_t Nature)
{
    return Nature >= 0 && Nature <= 8 ? txt(kLibellesNature[size_t(Nature)]) : QString();
}

void InitGeneralPropertyGridMusique_01_Morceau()
{
    if (vl::core::PbBQuitter)
        return;
    FeuilleMorceauState& s = feuilleMorceauState;
    if (s.EnCours) {
        s.Redemandee = true;
        return;
    }
    s.EnCours = true;
    do {
        s.Redemandee = false;
        vl::core::guard(kLib("InitGeneralPropertyGridMusique_01_Morceau"), [] { construire(); });
    } while (s.Redemandee && !vl::core::PbBQuitter);
    s.EnCours = false;
}

void InitGeneralPropertyGridMusique_01_Morceau_IdLib_SujAutComInt(int16_t NoBase, int16_t NoStation,
                                                                  const QString& Codes, const QString& Type,
                                                                  int16_t NbCodes, QString& Ids,
                                                                  QString& Libelles)
{
    const auto id = kLib("InitGeneralPropertyGridMusique_01_Morceau_IdLib_SujAutComInt");
    const QString appelant = id.text();
    Ids.clear();
    Libelles.clear();
    for (int n = 0; n < NbCodes; ++n) {
        vl::core::guard(id, [&] {
            const QString code = Codes.mid(n * 5, 5).leftJustified(5, u' ');
            if (blanc(code))
                return;
            if (const auto libelle = libelleCode(NoBase, NoStation, Type, code, appelant))
                ajouter(Ids, Libelles, code, *libelle);
        });
    }
}

void InitGeneralPropertyGridMusique_04_Horloge_Squelette_IdLib_SVFCN(int16_t NoBase, int16_t NoStation,
                                                                     const QString& Codes,
                                                                     const QString& Type, QString& Ids,
                                                                     QString& Libelles)
{
    const auto id = kLib("InitGeneralPropertyGridMusique_04_Horloge_Squelette_IdLib_SVFCN");
    const QString appelant = id.text();
    Ids.clear();
    Libelles.clear();
    for (const QChar ch : Codes) {
        vl::core::guard(id, [&] {
            if (ch == u' ')
                return;
            if (const auto libelle =
                    libelleCode(NoBase, NoStation, Type, QString(ch) + QStringLiteral("    "), appelant))
                ajouter(Ids, Libelles, QString(ch), *libelle);
        });
    }
}

void InitGeneralPropertyGridMusique_01_Morceau_Morceaux_Interdits(int16_t NoBase, int16_t NoStation,
                                                                  const QString& Codes, QString& Ids,
                                                                  QString& Titres)
{
    const auto id = kLib("InitGeneralPropertyGridMusique_01_Morceau_Morceaux_Interdits");
    Ids.clear();
    Titres.clear();
    for (int n = 0; n < 5; ++n) {
        vl::core::guard(id, [&] {
            const QString code = Codes.mid(n * 8, 8).leftJustified(8, u' ');
            if (blanc(code))
                return;
            const auto& lib = servicesMorceau().LibMorceau;
            const QString titre = lib ? lib(NoBase, NoStation, code, 0) : QString();
            if (!titre.isEmpty())
                ajouter(Ids, Titres, code, titre);
        });
    }
}

QString LibelleAssociation(int16_t NoBase, int16_t NoStation, int16_t Type, const QString& Id)
{
    using namespace vl::core;
    const QString appelant = kLib("InitGeneralPropertyGridMusique_01_Morceau").text();
    const QString id = Id.leftJustified(10, u' ', true);
    const auto lire = [&](int16_t fichier, const QString& cle) {
        QString k = cle;
        return AppelBase(NoBase, NoStation, fichier, 5, 0, k, appelant) == 0;
    };
    const auto code = [&](const char* kind, const QString& repli) {
        const auto l = libelleCode(NoBase, NoStation, QString::fromLatin1(kind), id.left(5), appelant);
        return l ? *l : repli + id;
    };
    switch (Type) {
    case 1:
        return lire(22, id.left(8)) ? Current<22>().title().str().trimmed()
                                    : QStringLiteral("Morceau: ") + id;
    case 2:
        return lire(20, id.left(5)) ? Current<20>().name().str().trimmed() : QStringLiteral("Artiste: ") + id;
    case 3: return code("VOIX ", QStringLiteral("Voix: "));
    case 4: return code("SONOR", txt("Sonorité: "));
    case 5:
    case 6:
    case 7: {
        const QString nom = TexteMusFCN(Type - 5);
        return code(Type == 5 ? "LIB01" : Type == 6 ? "LIB02" : "LIB03", nom + QStringLiteral(": "));
    }
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: {
        // Values 1 to 5 of the scale; anything else (a blank id the kind list just cleared)
        // names no value.
        const int32_t n = vbValLong(id);
        return n >= 1 && n <= 5 ? TexteMusAttribut(Type - 8, int(n) - 1) : QString();
    }
    case 13: {
        const QChar q = id.at(0);
        return q == u'O'   ? txt("Français")
               : q == u'N' ? QStringLiteral("Etranger")
               : q == u'-' ? QStringLiteral("Instrumental")
               : q == u'1' ? QStringLiteral("Nouveaux Talents")
                           : QString();
    }
    case 14: return id.left(4);
    case 15: return code("CATEG", txt("Catégorie: "));
    default: return QString();
    }
}

ServicesMorceau& servicesMorceau()
{
    // Code installed by the layers above, not values of a run: a reset keeps it.
    static ServicesMorceau s;
    return s;
}

} // namespace vl::grids
