#include "grids/Lib_PropertyGrid_Artiste.h"

#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/LIB_KWS.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid.h"
#include "grids/Lib_PropertyGrid_Feuille.h"
#include "grids/Lib_PropertyGrid_Morceau.h"
#include "grids/ReglagesTableur.h"
#include "grids/StructuresData.h"

#include <array>
#include <optional>
#include <tuple>

namespace vl::grids {

namespace {

using namespace vl::propertygrid;
using feuille::Feuille;
using feuille::objet;
using vl::mainwindow::ControlesPages;

constexpr vl::core::Module kLib{"Lib_PropertyGrid"};

QString txt(const char* s)
{
    return QString::fromUtf8(s);
}

bool blanc(const QString& s)
{
    return s.trimmed().isEmpty();
}

struct Contexte {
    Feuille& f;
    int16_t NoBase;
    int16_t NoStation;
    DonneesArtiste& a;
};

PropertyItem* nombre(Feuille& f, PropertyItem* cat, const char* caption, int16_t valeur, int id, int max,
                     const char* aide, bool cache)
{
    PropertyItem* it = f.item(cat, ItemNumber, txt(caption), valeur, id, txt(aide));
    f.sur(it, [max](PropertyItem& i) { i.setRange(0, max); });
    f.cache(it, cache);
    return it;
}

void duplication(Contexte& c)
{
    if (!c.a.Duplication)
        return;
    PropertyItem* cat = c.f.categorie(QStringLiteral("Duplication"));
    c.f.item(cat, ItemBool, QStringLiteral("Image"), c.a.DuplicationImage(), 2900);
    c.f.item(cat, ItemBool, QStringLiteral("Bloc-Notes"), c.a.DuplicationBlocNote(), 2901);
    c.f.ouvrir(cat, true);
}

void artiste(Contexte& c)
{
    Feuille& f = c.f;
    DonneesArtiste& a = c.a;
    PropertyItem* cat = f.categorie(QStringLiteral("Artiste"));
    f.lectureSeule(f.item(cat, ItemString, QStringLiteral("Id"), a.Code, 2000, txt("N° d'identification")));
    f.longueurMax(f.item(cat, ItemString, txt("Libellé"), a.Libelle, 2002), 30);
    f.item(cat, ItemString, txt("Libellé de tri"), a.LibelleTri, 2001);
    f.item(cat, ItemString, txt("Libellé d'export"), a.LibelleExport, 2003);
    PropertyItem* quota =
        f.item(cat, ItemEnum, QStringLiteral("Quota"), a.Quota, 2030, txt("Quota de musique française"));
    int data = 0;
    for (const char* q : {"Français", "Etranger", "Instrumental", "Nouveau Talent/Prod."})
        f.choix(quota, txt(q), data++);
    nombre(f, cat, "Nombre maximum", a.NbMaxPassagesJour, 2031, 99, "Nombre maximum de passages par jour",
           false);
    f.item(cat, ItemBool, QStringLiteral("Exclure SACEM"), a.ExclureSacem, 2032,
           txt("Exclure du relevé SACEM"));
    if (a.NbDiffusionsRenseigne != QLatin1String("O"))
        a.NbDiffusions = 0;
    f.bouton(f.item(cat, ItemString, QStringLiteral("Diffusion"), QString::number(a.NbDiffusions), 2033,
                    QStringLiteral("Nombre de diffusion pour cet artiste")),
             QStringLiteral("RAZ"), txt("Remise à zéro du nombre de diffusion"));
    PropertyItem* id = f.item(cat, ItemString, QStringLiteral("IdExclusion"), a.IdExclusion, 2040);
    f.lectureSeule(id);
    f.cache(id);
    PropertyItem* exclusion = f.item(cat, ItemString, QStringLiteral("Exclusion"), a.LibelleExclusion, 2041,
                                     txt("Exclusion sur l'Artiste"));
    f.flags(exclusion, EditNone);
    f.bouton(exclusion, QStringLiteral("RAZ"), txt("Remise à zéro de l'exclusion"));
    f.bouton(exclusion, QStringLiteral("..."), txt("Sélectionner une exclusion"));
    f.ouvrir(cat, true);
}

void protection(Contexte& c)
{
    Feuille& f = c.f;
    DonneesArtiste& a = c.a;
    PropertyItem* cat = f.categorie(txt("Artiste protégé"));
    f.item(cat, ItemBool, QStringLiteral("Actif"), a.SeparationActive, 2042, txt("Artiste protégé"));
    const bool cache = !a.SeparationActive;
    nombre(f, cat, "Jour", a.SeparationJour, 2043, 99, "Séparation en Jour", cache);
    nombre(f, cat, "Heure", a.SeparationHeure, 2044, 23, "Séparation en Heure", cache);
    nombre(f, cat, "Minute", a.SeparationMinute, 2045, 59, "Séparation en Minute", cache);
    f.ouvrir(cat, true);
}

// A category of codes: nothing typed, its own button "Saisie" opens the picker.
PropertyItem* codes(Feuille& f, const QString& caption, int id)
{
    PropertyItem* cat = f.categorie(caption, id);
    f.flags(cat, EditButton);
    f.boutonPropre(cat, QStringLiteral("Saisie"), QStringLiteral("Saisie / Modification"));
    f.sur(cat, [](PropertyItem& i) { i.setValueForeColor(0); });
    return cat;
}

void listeCodes(Feuille& f, PropertyItem* cat, int id, const QString& ids, const QString& libs, int lignes,
                bool cacheListe = false)
{
    f.cache(f.item(cat, ItemString, QStringLiteral("Id"), ids, id));
    PropertyItem* l =
        f.item(cat, ItemString, QStringLiteral("Liste"), libs, id + 1, QStringLiteral("Maximum 5"));
    f.lectureSeule(l);
    f.sur(l, [lignes](PropertyItem& i) { i.setMultiLine(40, lignes); });
    f.cache(l, cacheListe);
    f.ouvrir(cat, !blanc(libs));
}

void listesDeCodes(Contexte& c)
{
    Feuille& f = c.f;
    DonneesArtiste& a = c.a;
    PropertyItem* interdits = codes(f, QStringLiteral("Artistes interdits"), 2046);
    f.item(interdits, ItemBool, QStringLiteral("Actif"), a.InterditActif, 2047,
           txt("Artiste interdit actif"));
    const bool cache = !a.InterditActif;
    nombre(f, interdits, "Jour", a.InterditJour, 2048, 99, "Séparation en Jour", cache);
    nombre(f, interdits, "Heure", a.InterditHeure, 2049, 23, "Séparation en Heure", cache);
    nombre(f, interdits, "Minute", a.InterditMinute, 2050, 59, "Séparation en Minute", cache);
    QString ids;
    QString libs;
    f.pas([&] {
        InitGeneralPropertyGridMusique_02_Artiste_Artistes_Interdits(c.NoBase, c.NoStation,
                                                                     a.ArtistesInterdits, ids, libs);
    });
    listeCodes(f, interdits, 2051, ids, libs, 4, cache);

    const std::array<std::tuple<const char*, int, const QString*, const char*>, 2> unCaractere{{
        {"Sonorités par défaut", 2053, &a.SonoritesDefaut, "SONOR"},
        {"Voix par défaut", 2056, &a.VoixDefaut, "VOIX "},
    }};
    for (const auto& [caption, id, champ, type] : unCaractere) {
        QString i;
        QString l;
        f.pas([&, champ = champ, type = type] {
            InitGeneralPropertyGridMusique_04_Horloge_Squelette_IdLib_SVFCN(c.NoBase, c.NoStation, *champ,
                                                                            QString::fromLatin1(type), i, l);
        });
        listeCodes(f, codes(f, txt(caption), id), id + 1, i, l, 4);
    }
    PropertyItem* groupes = codes(f, QStringLiteral("Groupes"), 2059);
    f.pas([&] {
        InitGeneralPropertyGridMusique_02_Artiste_Groupes(c.NoBase, c.NoStation, a.Groupes, ids, libs);
    });
    listeCodes(f, groupes, 2060, ids, libs, 8);
}

void donneesAssociees(Contexte& c)
{
    Feuille& f = c.f;
    DonneesArtiste& a = c.a;
    const QString appelant = kLib("InitGeneralPropertyGridMusique_02_Artiste").text();
    const vl::core::StructureBase& base = vl::core::PbTBase[size_t(c.NoBase)];
    const QString code = a.Code.trimmed();
    PropertyItem* entete = f.categorie(txt("Données associées"), 2100);
    f.sur(entete, [](PropertyItem& i) { i.setCaptionForeColor(255); });
    const QString aide = txt("Données associées à l'artiste (Image, Vidéo,...)");
    f.sur(entete, [&](PropertyItem& i) { i.setDescription(aide); });

    PropertyItem* cat = f.categorie(QStringLiteral("Image"), 2101);
    f.sur(cat, [](PropertyItem& i) { i.setDescription(txt("Images de l'artiste")); });
    f.bouton(cat, QStringLiteral("RAZ"), txt("Supprimer l'image"));
    f.bouton(cat, QStringLiteral("Editer"), txt("Editer l'image"));
    f.bouton(cat, QStringLiteral("Importer"), txt("Importer l'image de Music-Story..."));
    a.FichierImage = code.isEmpty()
                         ? QString()
                         : base.DossierImage + QStringLiteral("Artiste\\") + code + QStringLiteral(".jpg");
    PropertyItem* image = f.item(cat, ItemPicture, QStringLiteral("Image standard"), QVariant(), 2102);
    bool present = false;
    f.pas([&] { present = !code.isEmpty() && vl::core::File_Exist(a.FichierImage, appelant, true); });
    f.sur(image, [&](PropertyItem& i) { i.setPictureFile(a.FichierImage, false); });
    if (present)
        f.sur(image, [&](PropertyItem& i) { i.setPictureFile(a.FichierImage, true); });
    f.pas([&] {
        if (const auto& charger = servicesMorceau().ChargerFrmPicture)
            charger(a.FichierImage, 0);
    });
    f.ouvrir(cat, true);

    f.categorie(txt("Vidéos"), 2200);

    PropertyItem* note = f.categorie(QStringLiteral("Bloc-Note"), 2062);
    f.flags(note, EditButton);
    f.boutonPropre(note, QStringLiteral("Editer"), QStringLiteral("Saisie / Modification"));
    a.FichierBlocNote = base.DossierNotes + QStringLiteral("Artiste\\") + code + QStringLiteral(".rtf");
    bool existe = false;
    f.pas([&] { existe = !code.isEmpty() && vl::core::File_Exist(a.FichierBlocNote, appelant, false); });
    PropertyItem* fichier = f.item(note, ItemString, QStringLiteral("Fichier Bloc-Note"), a.FichierBlocNote,
                                   2063, txt("Bloc note lié à l'artiste"));
    f.lectureSeule(fichier);
    f.cache(fichier, !existe);
    f.ouvrir(note, true);
}

// A link typed by the user, shown with a button of its own; nothing is opened by the build.
void lien(Feuille& f, PropertyItem* parent, const char* caption, const QString& valeur, int id,
          const char* tip)
{
    PropertyItem* it = f.item(parent, ItemString, txt(caption), valeur, id);
    f.flags(it, EditText | EditButton);
    f.boutonPropre(it, {}, txt(tip));
}

void internet(Contexte& c)
{
    Feuille& f = c.f;
    DonneesArtiste& a = c.a;
    PropertyItem* cat = f.categorie(QStringLiteral("Internet"));
    lien(f, cat, "Site Web", a.SiteWeb, 2004, "Visualiser le site...");
    PropertyItem* reseaux = f.item(cat, ItemString, QStringLiteral("Réseaux sociaux"), QString(), 2005);
    f.bouton(reseaux, QStringLiteral("Importer"),
             txt("Récupérer les données des Réseaux Sociaux de Music Story"));
    lien(f, reseaux, "Facebook", a.Facebook, 2006, "Visualiser...");
    lien(f, reseaux, "Twitter", a.Twitter, 2007, "Visualiser...");
    lien(f, reseaux, "YouTube Channel", a.YouTube, 2008, "Visualiser...");
    lien(f, reseaux, "Music Brainz", a.MusicBrainz, 2009, "Visualiser...");
    lien(f, reseaux, "Spotify", a.Spotify, 2010, "Visualiser...");
    f.ouvrir(reseaux, true);
    PropertyItem* recherche = f.item(cat, ItemString, QStringLiteral("Recherche"), QString(), 2020);
    f.bouton(f.item(recherche, ItemString, QStringLiteral("Google"), QString(), 2021), QStringLiteral("..."),
             QStringLiteral("Recherche Google..."));
    f.bouton(f.item(recherche, ItemString, QStringLiteral("iTunes"), QString(), 2022), QStringLiteral("..."),
             QStringLiteral("Recherche iTunes..."));
    PropertyItem* ms = f.item(recherche, ItemString, QStringLiteral("Music-Story"), QString(), 2023,
                              txt("Accès à la base de données Music-Story. Nécessite un abonnement aux "
                                  "services proposés par Music-Story."));
    f.bouton(ms, QStringLiteral("..."), QStringLiteral("Rechercher sur Music-Story..."));
    PropertyItem* id = f.item(ms, ItemString, QStringLiteral("Id"), a.IdMusicStory, 2024);
    bool fenetre = false;
    f.pas([&] {
        if (const auto& ouverte = servicesArtiste().FenetreMSOuverte)
            fenetre = ouverte();
    });
    const bool cache = !fenetre && blanc(a.IdMusicStory);
    f.cache(id, cache);
    f.bouton(id, QStringLiteral("Attacher"), txt("Attacher cet artiste VL à l'artiste Music-Story..."));
    f.bouton(id, QStringLiteral("RAZ"), txt("Détacher cet artiste VL à l'artiste Music-Story..."));
    f.ouvrir(ms, !cache);
    f.ouvrir(recherche, true);
    f.ouvrir(cat, true);
}

void identifiantsEtDates(Contexte& c)
{
    Feuille& f = c.f;
    DonneesArtiste& a = c.a;
    PropertyItem* kws = f.categorie(QStringLiteral("KWS"));
    f.sur(kws, [](PropertyItem& i) { i.setCaptionForeColor(255); });
    QString etat;
    f.pas([&] { etat = vl::core::StatusLib(a.EtatWeb); });
    f.lectureSeule(f.item(kws, ItemString, QStringLiteral("Etat"), etat, 2300));
    f.lectureSeule(f.item(kws, ItemString, QStringLiteral("Id Web"), QString::number(a.IdWeb), 2301));
    f.ouvrir(kws, false);
    bool gselector = false;
    f.pas([&] { gselector = vl::core::UseGSelector(); });
    if (gselector) {
        PropertyItem* g = f.categorie(QStringLiteral("G-Selector"));
        f.sur(g, [](PropertyItem& i) { i.setCaptionForeColor(255); });
        f.lectureSeule(f.item(g, ItemString, QStringLiteral("Id G-Selector"), a.IdGSelector, 2350));
        f.ouvrir(g, true);
    }
    PropertyItem* dates = f.categorie(QStringLiteral("Dates"));
    QString modification;
    f.pas([&] {
        if (!blanc(a.DateModification))
            modification = vl::core::S2D(a.DateModification).date().toString(QStringLiteral("yyyy-MM-dd"));
    });
    f.lectureSeule(f.item(dates, ItemString, QStringLiteral("Modification"), modification, 2360));
    f.ouvrir(dates, true);
}

void construire()
{
    PropertyGrid& grille = ControlesPages::instance().PropertyGridMus(1);
    // A damaged picture leaves its item empty and goes to the diagnostic log: the artist's
    // picture panel, filled by the same selection, has already told the user about that file.
    Feuille f(grille, kLib("InitGeneralPropertyGridMusique_02_Artiste"));
    Contexte c{f, vl::core::PbINoBase, 1, FicheArtiste};
    f.pas([&] { c.NoStation = int16_t(StationCourante()); });
    SheetRebuild cadre(grille);
    for (auto etape : {&duplication, &artiste, &protection, &listesDeCodes, &donneesAssociees, &internet,
                       &identifiantsEtDates})
        f.pas([&] { etape(c); });
    f.pas([&] { cadre.done(); });
}

// The labels of five codes of five characters, each read by its key in one file.
void libellesDeCodes(const vl::core::Identity& id, const QString& Codes, QString& Ids, QString& Libelles,
                     const std::function<std::optional<QString>(const QString& code)>& lire)
{
    Ids.clear();
    Libelles.clear();
    for (int n = 0; n < 5; ++n) {
        vl::core::guard(id, [&] {
            const QString code = Codes.mid(n * 5, 5).leftJustified(5, u' ');
            if (blanc(code))
                return;
            const auto libelle = lire(code);
            if (!libelle)
                return;
            if (Ids.isEmpty()) {
                Ids = code;
                Libelles = *libelle;
            } else {
                Ids += code;
                Libelles += QStringLiteral(", ") + *libelle;
            }
        });
    }
}

} // namespace

void InitGeneralPropertyGridMusique_02_Artiste()
{
    vl::core::guard(kLib("InitGeneralPropertyGridMusique_02_Artiste"), [] { construire(); });
}

void InitGeneralPropertyGridMusique_02_Artiste_Artistes_Interdits(int16_t NoBase, int16_t NoStation,
                                                                  const QString& Codes, QString& Ids,
                                                                  QString& Libelles)
{
    const auto id = kLib("InitGeneralPropertyGridMusique_02_Artiste_Artistes_Interdits");
    const QString appelant = id.text();
    libellesDeCodes(id, Codes, Ids, Libelles, [&](const QString& code) -> std::optional<QString> {
        QString cle = code;
        if (vl::core::AppelBase(NoBase, NoStation, 20, 5, 0, cle, appelant) != 0)
            return std::nullopt;
        return vl::core::Current<20>().name().str().trimmed();
    });
}

void InitGeneralPropertyGridMusique_02_Artiste_Groupes(int16_t NoBase, int16_t NoStation,
                                                       const QString& Codes, QString& Ids, QString& Libelles)
{
    const auto id = kLib("InitGeneralPropertyGridMusique_02_Artiste_Groupes");
    const QString appelant = id.text();
    libellesDeCodes(id, Codes, Ids, Libelles, [&](const QString& code) -> std::optional<QString> {
        QString cle = QStringLiteral("GROUP") + code;
        if (vl::core::AppelBase(NoBase, NoStation, 21, 5, 0, cle, appelant) != 0)
            return std::nullopt;
        return vl::core::Current<21>().label().str().trimmed();
    });
}

ServicesArtiste& servicesArtiste()
{
    // Code installed by the layers above, not values of a run: a reset keeps it.
    static ServicesArtiste s;
    return s;
}

} // namespace vl::grids
