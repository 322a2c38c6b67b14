#include "grids/Lib_PropertyGrid_Publicite.h"

#include "core/Globals.h"
#include "core/LIB_KWS.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid.h"
#include "grids/ReglagesTableur.h"
#include "grids/StructuresData.h"
#include "platform/error/VbError.h"
#include "platform/propertygrid/PropertyGrid.h"
#include "settings/FrmDetailDonnees.h"
#include "settings/FrmSetup.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace vl::grids {

namespace {

using namespace vl::propertygrid;
using vl::mainwindow::ControlesPages;

constexpr vl::core::Module kLib{"Lib_PropertyGrid"};
constexpr int32_t kRouge = 255;
constexpr int32_t kNoir = 0;
const QString kMasqueTelephone = QStringLiteral("00-00-00-00-00");
const QString kLitteralTelephone = QStringLiteral("__-__-__-__-__");

QString txt(const char* s)
{
    return QString::fromUtf8(s);
}

PropertyItem& objet(PropertyItem* p)
{
    if (!p)
        vl::raiseVbError(91); // the category or parent of a failed step
    return *p;
}

// One builder's run: every step guarded on its own, so that a failed item leaves the rest
// of the sheet built; the frame keeps the first visible row and greys at the end.
class Construction {
public:
    Construction(const char* procedure, PropertyGrid& grille)
        : id_(kLib(procedure)), grille_(grille), cadre_(grille)
    {
    }

    const vl::core::Identity& id() const { return id_; }
    PropertyGrid& grille() { return grille_; }

    template <class F> void pas(F&& f) { vl::core::guard(id_, std::forward<F>(f)); }

    PropertyItem* categorie(const QString& caption, int id = 0)
    {
        PropertyItem* c = nullptr;
        pas([&] { c = &grille_.AddCategory(caption); });
        if (id)
            pas([&] { objet(c).setId(id); });
        return c;
    }

    PropertyItem* item(PropertyItem* parent, int kind, const QString& caption, const QVariant& valeur, int id,
                       const QString& aide = {})
    {
        PropertyItem* r = nullptr;
        pas([&] {
            r = &objet(parent).AddChildItem(kind, caption);
            if (id)
                r->setId(id);
            if (!aide.isEmpty())
                r->setDescription(aide);
        });
        if (valeur.isValid())
            pas([&] { objet(r).setValue(valeur); });
        return r;
    }

    template <class F> void sur(PropertyItem* it, F&& f)
    {
        pas([&] { f(objet(it)); });
    }
    void ouvrir(PropertyItem* it, bool on = true)
    {
        sur(it, [on](PropertyItem& i) { i.setExpanded(on); });
    }
    void lectureSeule(PropertyItem* it, bool on = true)
    {
        sur(it, [on](PropertyItem& i) { i.setReadOnly(on); });
    }
    void cache(PropertyItem* it, bool on = true)
    {
        sur(it, [on](PropertyItem& i) { i.setHidden(on); });
    }
    // An added in-place button with its caption and tooltip.
    void bouton(PropertyItem* it, const QString& caption, const QString& tip, bool toujours = false)
    {
        sur(it, [&](PropertyItem& i) { i.Buttons().Add(caption, tip, toujours); });
    }
    // The item's own "..." button, shown on every row.
    void boutonPropreVisible(PropertyItem* it)
    {
        sur(it, [](PropertyItem& i) {
            if (InplaceButton* b = i.Buttons().Find(1))
                b->setShowAlways(true);
        });
    }
    void fin()
    {
        pas([&] { cadre_.done(); });
    }

private:
    vl::core::Identity id_;
    PropertyGrid& grille_;
    SheetRebuild cadre_;
};

PropertyGrid& feuillePub(int n)
{
    return ControlesPages::instance().PropertyGridPub(n);
}

const vl::core::StructureBase& baseCourante()
{
    return vl::core::PbTBase.at(size_t(vl::core::PbINoBase));
}

// The stations of the current base as check boxes, each with its bit; flags of stations
// beyond the base's number are not shown.
void stations(Construction& b, PropertyItem* it, const Stations10& drapeaux)
{
    b.sur(it, [&](PropertyItem& i) {
        const vl::core::StructureBase& base = baseCourante();
        const int n = std::clamp<int>(base.NbStation, 0, vl::core::kNbStationsMax);
        int32_t valeur = 0;
        for (int s = 1; s <= n; ++s) {
            const int32_t bit = int32_t(1) << (s - 1);
            i.Choices().Add(base.Station[size_t(s - 1)].Lib, bit);
            if (drapeaux[size_t(s)])
                valeur += bit;
        }
        i.setValue(valeur);
    });
}

QVariant date(const QDateTime& d)
{
    return QVariant(d.date());
}

QString decimal(int64_t n)
{
    return QString::number(n);
}

QString duree(float secondes)
{
    return vl::core::N2S(double(secondes), 5, 1, QStringLiteral("0"));
}

// A "choice from a list" of the 31 advertising voice labels.
void voix(Construction& b, PropertyItem* it)
{
    b.sur(it, [](PropertyItem& i) {
        for (int v = 0; v <= vl::settings::kNbVoix; ++v)
            i.Choices().Add(vl::settings::PbSLibVoix[size_t(v)], v);
    });
}

void positions(Construction& b, PropertyItem* it)
{
    b.sur(it, [](PropertyItem& i) {
        const auto& lib = servicesPublicite().LibPosition;
        for (int16_t p = 0; p <= 4; ++p)
            i.Choices().Add(lib ? lib(p) : QString(), p);
    });
}

// The journal's date "YYYYMMDD" as the sheets show a date; a field that is not eight digits
// shows nothing rather than a made-up date.
QString dateJournal(const QString& champ)
{
    static const QRegularExpression huitChiffres(QStringLiteral("^[0-9]{8}$"));
    if (!huitChiffres.match(champ).hasMatch())
        return {};
    const QDate d = vl::core::S2D(champ).date();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString heureJournal(const QString& champ)
{
    return champ.mid(0, 2) + u':' + champ.mid(2, 2) + u':' + champ.mid(4, 2);
}

// The web-sync category of a reference record: "Synchroniser", its state and web id, and
// the date and time of its synchronisation when the journal holds one.
struct Synchro {
    const char* type;
    QString id;
    bool synchroniser;
    QString etat;
    int32_t idWeb;
    std::array<int, 5> ids; // Synchroniser, Etat, Id Web, Date, HH:MM:SS
    const char* aide;
};

void categorieKWS(Construction& b, const Synchro& s)
{
    PropertyItem* kws = b.categorie(QStringLiteral("KWS"));
    b.sur(kws, [](PropertyItem& c) { c.setCaptionForeColor(kRouge); });
    PropertyItem* sync =
        b.item(kws, ItemBool, QStringLiteral("Synchroniser"), s.synchroniser, s.ids[0], txt(s.aide));
    (void)sync;
    auto ligne = [&](const QString& caption, const QString& valeur, int id) {
        PropertyItem* it = b.item(kws, ItemString, caption, valeur, id);
        b.lectureSeule(it);
        b.cache(it, !s.synchroniser);
    };
    ligne(QStringLiteral("Etat"), vl::core::StatusLib(s.etat), s.ids[1]);
    ligne(QStringLiteral("Id Web"), decimal(s.idWeb), s.ids[2]);
    if (s.idWeb != 0) {
        b.pas([&] {
            using namespace vl::core;
            const int16_t station = int16_t(StationCourante());
            PbSCle = CleJournalSynchro(txt(s.type), station, s.id);
            PbIOP = 5;
            PbINoCle = 0;
            PbINoFichier = 8;
            BTRieve(PbINoBase, PbIOP, PbSCle, PbINoCle, PbINoFichier, station, b.id().text());
            if (PbIStatus != 0)
                return;
            const RecordJournalKWS& j = std::as_const(Current<8>());
            const QString jour = dateJournal(j.date());
            const QString heure = heureJournal(j.time());
            ligne(QStringLiteral("Date"), jour, s.ids[3]);
            ligne(QStringLiteral("HH:MM:SS"), heure, s.ids[4]);
        });
    }
    b.ouvrir(kws);
}

// The two outside advertising systems, read-only information under "Systèmes Tiers".
struct Tiers {
    QString importGie;
    int32_t idGie;
    QString importMaya;
    int32_t idMaya;
    const char* quoi;   // "cette campagne est une campagne" / "ce message est un message"
    const char* deQuoi; // "de la campagne" / "du message"
};

void systemesTiers(Construction& b, PropertyItem* cat, const Tiers& t)
{
    const bool gie = t.importGie == QLatin1String("O");
    const bool maya = t.importMaya == QLatin1String("O");
    PropertyItem* tiers = b.item(cat, ItemString, txt("Systèmes Tiers"), QString(), 0);
    b.lectureSeule(tiers);
    auto systeme = [&](const QString& nom, bool importe, int32_t id) {
        PropertyItem* s = b.item(tiers, ItemString, nom, QString(), 0);
        b.lectureSeule(s);
        PropertyItem* i = b.item(s, ItemBool, QStringLiteral("Import ") + nom, importe, 0,
                                 QStringLiteral("Indique si %1 %2").arg(txt(t.quoi), nom));
        b.lectureSeule(i);
        PropertyItem* n =
            b.item(s, ItemString, QStringLiteral("Id ") + nom, importe ? decimal(id) : QString(), 0,
                   txt("N° d'identification %1 %2").arg(txt(t.deQuoi), nom));
        b.lectureSeule(n);
        b.ouvrir(s, importe);
    };
    systeme(QStringLiteral("GIE"), gie, t.idGie);
    systeme(QStringLiteral("Maya"), maya, t.idMaya);
    b.ouvrir(tiers, gie || maya);
}

PropertyItem* etatWeb(Construction& b, const QString& etat, int32_t idWeb)
{
    PropertyItem* kws = b.categorie(QStringLiteral("KWS"));
    b.sur(kws, [](PropertyItem& c) { c.setCaptionForeColor(kRouge); });
    b.lectureSeule(b.item(kws, ItemString, QStringLiteral("Etat"), vl::core::StatusLib(etat), 120));
    b.lectureSeule(b.item(kws, ItemString, QStringLiteral("Id Web"), decimal(idWeb), 121));
    return kws;
}

void telephone(Construction& b, PropertyItem* it)
{
    b.sur(it, [](PropertyItem& i) { i.setMask(kMasqueTelephone, kLitteralTelephone); });
}

// A row with no caption and no value whose one button sends a mail to the address above.
void ligneMail(Construction& b, PropertyItem* cat, int id)
{
    PropertyItem* it = b.item(cat, ItemString, QString(), QString(), id);
    b.sur(it, [](PropertyItem& i) { i.setFlags(EditNone); });
    b.bouton(it, QStringLiteral("Envoyer un mail..."), QString(), true);
}

// A text chosen through a picker only: its own "..." button, shown on every row.
void parSelecteur(Construction& b, PropertyItem* it)
{
    b.sur(it, [](PropertyItem& i) { i.setFlags(EditButton); });
    b.boutonPropreVisible(it);
}

// A category that runs an action through its one button.
PropertyItem* ligneAction(Construction& b, const QString& caption, int id, const QString& bouton,
                          const QString& tip, const QString& aide = {})
{
    PropertyItem* c = b.categorie(caption, id);
    if (!aide.isEmpty())
        b.sur(c, [&](PropertyItem& i) { i.setDescription(aide); });
    b.sur(c, [](PropertyItem& i) { i.setValueForeColor(kNoir); });
    b.bouton(c, bouton, tip, true);
    return c;
}

QString texteSetup(const std::unique_ptr<vl::ui::ControlArray<vl::ui::TextBox>>& tableau, int i)
{
    if (!tableau || !tableau->exists(i))
        vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
    return (*tableau)(i).Text();
}

bool cocheSetup(const std::unique_ptr<vl::ui::ControlArray<vl::ui::CheckBox>>& tableau, int i)
{
    if (!tableau || !tableau->exists(i))
        vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
    return (*tableau)(i).Value() == 1;
}

} // namespace

// ---- Shared pieces

ServicesPublicite& servicesPublicite()
{
    // Code installed by the layers above, not values of a run: a reset keeps it.
    static ServicesPublicite s;
    return s;
}

QString CleJournalSynchro(const QString& Type, int NoStation, const QString& Id)
{
    QString blanc(QStringLiteral(" "));
    return QStringLiteral("S") + Type + vl::core::N2S(NoStation, 2, 0, QStringLiteral("0")) +
           vl::core::Calibre(Id, blanc, 10);
}

QString CheminImageMessage(const QString& DossierImage, const QString& IdCampagne, const QString& IdMessage)
{
    const QString nom = (IdCampagne + u'_' + IdMessage).trimmed();
    // The ids come from the database: a name that would leave the folder is no picture of
    // this message.
    if (nom.contains(u'\\') || nom.contains(u'/') || nom.contains(u':') || nom.contains(QStringLiteral("..")))
        return {};
    QString dossier = DossierImage;
    if (!dossier.isEmpty() && !dossier.endsWith(u'\\'))
        dossier += u'\\';
    return dossier + QStringLiteral("Message\\") + nom + QStringLiteral(".jpg");
}

std::function<void()> constructeurPublicite(int16_t NoTableurPub)
{
    switch (NoTableurPub) {
    case 0:
        return &InitGeneralPropertyGridPublicite_01_Campagne;
    case 1:
        return &InitGeneralPropertyGridPublicite_02_Client;
    case 2:
        return &InitGeneralPropertyGridPublicite_03_Produit;
    case 3:
        return &InitGeneralPropertyGridPublicite_04_Secteur;
    case 4:
        return &InitGeneralPropertyGridPublicite_05_Commercial;
    case 5:
        return &InitGeneralPropertyGridPublicite_06_Promotion;
    case 6:
        return &InitGeneralPropertyGridPublicite_07_Canevas;
    case 7:
        return &InitGeneralPropertyGridPublicite_08_Remplissage;
    case 8:
        return &InitGeneralPropertyGridPublicite_09_Certificat;
    default:
        return {};
    }
}

// ---- Campaign

static void corps_InitGeneralPropertyGridPublicite_01_Campagne()
{
    const DonneesCampagne& r = StructureDataCampagne;
    Construction b("InitGeneralPropertyGridPublicite_01_Campagne", feuillePub(0));
    const int16_t base = vl::core::PbINoBase;
    const int16_t station = int16_t(StationCourante());
    const int nature = r.TypeContrat == QLatin1String("  ")   ? 1
                       : r.TypeContrat == QLatin1String(" F") ? 2
                                                              : 0;

    PropertyItem* cat = b.categorie(QStringLiteral("Campagne"));
    PropertyItem* it = b.item(cat, ItemString, QStringLiteral("Id"), r.IdCampagne, 100,
                              txt("N° d'identification de la campagne"));
    b.lectureSeule(it);
    it = b.item(cat, ItemEnum, QStringLiteral("Nature"), QVariant(), 116);
    b.sur(it, [&](PropertyItem& i) {
        i.Choices().Add(QStringLiteral("Contrat"), 1);
        i.Choices().Add(QStringLiteral("Floating"), 2);
        i.setValue(nature);
        i.setReadOnly(!r.IdCampagne.trimmed().isEmpty());
    });
    it = b.item(cat, ItemString, QStringLiteral("IdClient"), r.IdClient, 112);
    b.lectureSeule(it);
    b.cache(it);
    it = b.item(cat, ItemString, QStringLiteral("Client"), r.LibelleClient, 113);
    b.bouton(it, QStringLiteral("Cam"), QStringLiteral("Visualiser les campagnes du client"));
    b.bouton(it, QStringLiteral("..."), txt("Sélectionner un client"));
    b.item(cat, ItemString, txt("Libellé"), r.Libelle, 101);
    it = b.item(cat, ItemString, QStringLiteral("IdCommercial"), r.IdCommercial, 114);
    b.lectureSeule(it);
    b.cache(it);
    it = b.item(cat, ItemString, QStringLiteral("Commercial"), QVariant(), 115);
    b.sur(it, [&](PropertyItem& i) {
        const auto& lib = servicesPublicite().LibCommercial;
        i.setValue(lib ? lib(base, station, r.IdCommercial) : QString());
    });
    b.sur(it, [](PropertyItem& i) { i.setFlags(EditButton); });
    it = b.item(cat, ItemEnum, QStringLiteral("Couleur"), QVariant(), 119);
    b.sur(it, [&](PropertyItem& i) {
        const auto& setup = vl::settings::FrmSetup::instance();
        for (int n = 0; n < 10; ++n)
            i.Choices().Add(texteSetup(setup.TextePubModePlanification, n), n);
        i.setValue(int32_t(r.Couleur));
        if (r.Couleur < 0 || r.Couleur > 9)
            return;
        const int32_t couleur = setup.ColorPickerModePlanification[size_t(r.Couleur)];
        if (couleur != 0)
            i.setValueBackColor(couleur);
    });
    b.ouvrir(cat);

    cat = b.categorie(txt("Validité"));
    it = b.item(cat, ItemOption, QStringLiteral("Stations"), QVariant(), 105,
                txt("Liste des stations où la campagne est active"));
    stations(b, it, r.Stations);
    b.item(
        cat, ItemBool, txt("Campagne récurrente"), r.Recurrente, 117,
        txt("Saisie de la campagne sur x semaine(s) type et duplication de la saisie sur toute la période"));
    it = b.item(cat, ItemNumber, QStringLiteral("Nombre de semaines"), int32_t(r.NbSemainesType), 118,
                QStringLiteral("Nombre de semaines type à saisir"));
    b.sur(it, [&](PropertyItem& i) {
        i.setRange(1, 6);
        i.setHidden(!r.Recurrente);
    });
    b.item(cat, ItemDate, txt("Début"), date(r.DateDebut), 102, txt("Date de début de la campagne"));
    b.item(cat, ItemDate, QStringLiteral("Fin"), date(r.DateFin), 103,
           QStringLiteral("Date de fin de la campagne"));
    it = b.item(cat, ItemNumber, QStringLiteral("Semaines"), int32_t(r.NbSemaines), 104,
                QStringLiteral("Nombre de semaines de la campagne"));
    b.lectureSeule(it);
    const std::array<std::pair<const char*, const char*>, 2> heures{
        std::pair{"Heure de début", "Heure de début de passage de la campagne"},
        std::pair{"Heure de fin", "Heure de fin de passage de la campagne"}};
    for (int h = 0; h < 2; ++h) {
        it = b.item(cat, ItemNumber, txt(heures[size_t(h)].first),
                    int32_t(h == 0 ? r.HeureDebut : r.HeureFin), 106 + h, txt(heures[size_t(h)].second));
        b.sur(it, [&](PropertyItem& i) {
            i.setRange(0, 23);
            i.setHidden(nature != 2);
        });
    }
    b.item(cat, ItemBool, txt("Tranche horaire imposée"), r.TrancheImposee == QLatin1String("O"), 108,
           txt("Autorise/Interdit le déplacement des spots hors de leurs heures de validité"));
    b.item(cat, ItemBool, QStringLiteral("Campagne VIP"), r.EcranEcrin == QLatin1String("1"), 109,
           txt("Place le message dans un écran spécifique: l'écran écrin. Il n'y a qu'un seul message dans "
               "ces écrans."));
    it = b.item(cat, ItemString, QStringLiteral("IdExclusion"), r.IdExclusion, 110);
    b.lectureSeule(it);
    b.cache(it);
    it = b.item(cat, ItemString, QStringLiteral("Exclusion"), r.LibelleExclusion, 111,
                QStringLiteral("Exclusion sur la campagne"));
    b.sur(it, [](PropertyItem& i) { i.setFlags(EditNone); });
    b.bouton(it, QStringLiteral("RAZ"), txt("Remise à zéro de l'exclusion"));
    b.bouton(it, QStringLiteral("..."), txt("Sélectionner une exclusion"));
    b.ouvrir(cat);

    cat = b.categorie(QStringLiteral("Divers"));
    it = b.item(cat, ItemDate, txt("Création"), date(r.DateCreation), 0,
                txt("Date de création de la campagne"));
    b.lectureSeule(it);
    systemesTiers(
        b, cat,
        {r.ImportGie, r.IdGie, r.ImportMaya, r.IdMaya, "cette campagne est une campagne", "de la campagne"});
    b.ouvrir(cat);

    b.ouvrir(etatWeb(b, r.EtatSynchro, r.IdWeb), false);
    b.fin();
}

// ---- Campaign message

static void corps_InitGeneralPropertyGridPublicite_01_Campagne_Message()
{
    if (vl::core::PbBFermetureEnCours)
        return;
    DonneesDetailMessage& r = StructureDataDetailMessage;
    const DonneesCampagne& campagne = StructureDataCampagne;
    Construction b("InitGeneralPropertyGridPublicite_01_Campagne_Message",
                   ControlesPages::instance().PropertyGridPubDetail(0));

    PropertyItem* cat = b.categorie(QStringLiteral("Message"));
    b.lectureSeule(b.item(cat, ItemString, QStringLiteral("Id Campagne"), r.IdCampagne, 2000,
                          txt("N° d'identification de la campagne")));
    b.lectureSeule(b.item(cat, ItemString, QStringLiteral("Id Message"), r.IdMessage, 2001,
                          txt("N° d'identification du message")));
    b.item(cat, ItemString, txt("Libellé"), r.Libelle, 2002, txt("Libellé du message"));
    PropertyItem* it = b.item(cat, ItemString, QStringLiteral("IdProduit"), r.IdProduit, 2003);
    b.lectureSeule(it);
    b.cache(it);
    it = b.item(cat, ItemString, QStringLiteral("Produit"), r.LibelleProduit, 2004);
    b.sur(it, [](PropertyItem& i) { i.setFlags(EditButton); });
    systemesTiers(b, cat,
                  {r.ImportGie, r.IdGie, r.ImportMaya, r.IdMaya, "ce message est un message", "du message"});
    b.ouvrir(cat);

    cat = b.categorie(QStringLiteral("Passages"));
    struct Mode {
        int id;
        const char* caption;
        const char* code;
    };
    static constexpr std::array<Mode, 7> modes{{{2005, "Saisie: Globale", "1"},
                                                {2006, "Saisie: Tranche", "5"},
                                                {2007, "Saisie: Heure", "4"},
                                                {2008, "Saisie: 1/2 heure", "3"},
                                                {2009, "Saisie: Ecran", "2"},
                                                {2010, "Saisie: Tranche+Heure", "6"},
                                                {2011, "Saisie: Générale", "7"}}};
    for (size_t m = 0; m < modes.size(); ++m) {
        const QString valeur =
            r.ModeSaisie == QLatin1String(modes[m].code) ? txt("Mode sélectionné") : QString();
        it = b.item(cat, ItemString, txt(modes[m].caption), valeur, modes[m].id,
                    QStringLiteral("Ordres de passage"));
        b.sur(it, [](PropertyItem& i) { i.setFlags(EditNone); });
        b.bouton(it, QStringLiteral("..."), QStringLiteral("Saisie / Modification des ordres de passage"));
        b.sur(it, [&](PropertyItem& i) {
            // A recurring campaign is entered globally only, whatever the settings offer.
            const bool visible =
                campagne.Recurrente
                    ? m == 0
                    : cocheSetup(vl::settings::FrmSetup::instance().CheckSaisieOrdresDePassage, int(m));
            i.setHidden(!visible);
        });
    }
    b.ouvrir(cat);

    cat = b.categorie(QStringLiteral("Impression"));
    for (const auto& [id, caption, aide] :
         {std::tuple{2020, "Grille synthétique",
                     "Impression des ordres de passage dans une grille synthétique"},
          std::tuple{2021, "Feuille détaillée",
                     "Impression des ordres de passage dans une feuille détaillée"}}) {
        it = b.item(cat, ItemString, txt(caption), QString(), id, txt(aide));
        b.sur(it, [](PropertyItem& i) { i.setFlags(EditNone); });
        b.bouton(it, QStringLiteral("..."), QStringLiteral("Impression des ordres de passage"));
    }
    b.ouvrir(cat);

    cat = b.categorie(txt("Détail"));
    it = b.item(cat, ItemEnum, QStringLiteral("Voix de début"), QVariant(), 2022);
    voix(b, it);
    b.sur(it, [&](PropertyItem& i) { i.setValue(int32_t(r.VoixDebut)); });
    it = b.item(cat, ItemEnum, QStringLiteral("Voix de fin"), QVariant(), 2023);
    voix(b, it);
    b.sur(it, [&](PropertyItem& i) { i.setValue(int32_t(r.VoixFin)); });
    it = b.item(cat, ItemEnum, QStringLiteral("Position"), QVariant(), 2024,
                QStringLiteral("Position du spot dans l'écran"));
    positions(b, it);
    b.sur(it, [&](PropertyItem& i) { i.setValue(int32_t(r.Position)); });
    it = b.item(cat, ItemNumber, QStringLiteral("Rotation"), int32_t(r.NbRotations), 2025,
                QStringLiteral("Nombre de rotations pour ce message"));
    b.sur(it, [](PropertyItem& i) { i.setRange(1, 99, RangeStyle::Slider); });
    const QString& type = campagne.TypeContrat;
    const bool sansFloating = type == QLatin1String("  ") || type == QLatin1String(" S") ||
                              type == QLatin1String(" P") || type == QLatin1String(" C");
    it = b.item(cat, ItemNumber, txt("Spots à planifier"), int32_t(r.NbSpotsAPlanifier), 2030,
                txt("Floating: Nombre maximum de spots à planifier sur la période"));
    b.cache(it, sansFloating);
    it = b.item(cat, ItemNumber, txt("Spots planifiés"), int32_t(r.NbSpotsPlanifies), 2031,
                txt("Floating: Nombre de spots déjà planifiés"));
    b.cache(it, sansFloating);
    const bool theorique = r.TypeDuree == QLatin1String("T");
    it = b.item(cat, ItemString, txt("Durée du son"), duree(r.DureeSon), 2026, txt("Durée en seconde"));
    b.lectureSeule(it, !theorique);
    b.lectureSeule(
        b.item(cat, ItemString, txt("Durée de jeu"), duree(r.DureeJeu), 2027, txt("Durée en seconde")));
    b.lectureSeule(b.item(cat, ItemString, txt("Type de durée"), theorique ? txt("Théorique") : txt("Réelle"),
                          2028, txt("Indique si cette durée est théorique ou réelle")));
    b.item(cat, ItemBool, QStringLiteral("Message Ecrin"), r.EcranEcrin == QLatin1String("1"), 2029,
           txt("Indique si le message doit être placé dans un écran écrin (écran seul)"));
    b.ouvrir(cat);

    cat = b.categorie(txt("Données associées"), 2040);
    b.sur(cat, [](PropertyItem& c) {
        c.setCaptionForeColor(kRouge);
        c.setDescription(txt("Données associées au message (Image, Vidéo,...)"));
    });

    cat = b.categorie(QStringLiteral("Image"), 2041);
    b.sur(cat, [](PropertyItem& c) { c.setValueForeColor(kNoir); });
    b.bouton(cat, QStringLiteral("RAZ"), QStringLiteral("Supprimer l'image"));
    b.bouton(cat, QStringLiteral("Editer"), QStringLiteral("Editer l'image"));
    b.pas([&] {
        QString chemin;
        if (r.Image) {
            chemin = CheminImageMessage(baseCourante().DossierImage, r.IdCampagne, r.IdMessage);
            if (chemin.isEmpty())
                vl::core::TraceLog(vl::core::PbINoBase, -1, -1,
                                   QStringLiteral("%1: image refusée, nom de fichier non valide: %2_%3")
                                       .arg(b.id().text(), r.IdCampagne, r.IdMessage));
        }
        r.FichierImage = chemin;
    });
    it = b.item(cat, ItemPicture, QStringLiteral("Image standard"), QVariant(), 2042);
    b.sur(it, [&](PropertyItem& i) {
        const bool charger =
            !r.FichierImage.isEmpty() && vl::core::File_Exist(r.FichierImage, b.id().text(), true);
        i.setPictureFile(r.FichierImage, charger);
    });
    b.sur(it, [](PropertyItem& i) {
        if (InplaceButton* bouton = i.Buttons().Find(1)) {
            bouton->setCaption(QStringLiteral("..."));
            bouton->setToolTip(QStringLiteral("Charger un fichier image"));
        }
    });
    b.pas([&] {
        if (const auto& suivre = servicesPublicite().SuivreImage)
            suivre(r.FichierImage, 0, b.id().text());
    });
    b.ouvrir(cat);

    b.ouvrir(etatWeb(b, r.EtatSynchro, r.IdWeb), false);
    b.fin();
}

// ---- Client, product, sector, salesperson

static void corps_InitGeneralPropertyGridPublicite_02_Client()
{
    const DonneesClient& r = StructureDataClient;
    Construction b("InitGeneralPropertyGridPublicite_02_Client", feuillePub(1));
    PropertyItem* cat = b.categorie(QStringLiteral("Client"));
    b.lectureSeule(b.item(cat, ItemString, QStringLiteral("Id"), r.IdClient, 2500,
                          txt("N° d'identification du client")));
    const std::array<std::tuple<const char*, const QString*, int>, 8> textes{{
        {"Libellé", &r.Libelle, 2501},
        {"Adresse", &r.Adresse, 2502},
        {"", &r.AdresseSuite, 2503},
        {"Code postal", &r.CodePostal, 2504},
        {"Ville", &r.Ville, 2505},
        {"Interlocuteur", &r.Interlocuteur, 2506},
        {"Directeur", &r.Directeur, 2507},
        {"Chef Pub.", &r.ChefPub, 2508},
    }};
    for (const auto& [caption, valeur, id] : textes)
        b.item(cat, ItemString, txt(caption), *valeur, id);
    PropertyItem* it = b.item(cat, ItemString, txt("Secteur d'activité"), r.IdSecteur, 2520);
    b.cache(it);
    parSelecteur(b, b.item(cat, ItemString, txt("Secteur d'activité"), r.LibelleSecteur, 2521));
    b.cache(b.item(cat, ItemString, QStringLiteral("Commercial"), r.IdCommercial, 2522));
    parSelecteur(b, b.item(cat, ItemString, QStringLiteral("Commercial"), r.LibelleCommercial, 2523));
    it = b.item(cat, ItemNumber, QStringLiteral("Maximum"), int32_t(r.MaxParEcran), 2509,
                txt("Nombre maximum de planification autorisé par écran"));
    b.sur(it, [](PropertyItem& i) { i.setRange(1, 99); });
    for (int t = 1; t <= 5; ++t)
        telephone(b, b.item(cat, ItemString, QStringLiteral("Téléphone %1").arg(t), r.Telephones[size_t(t)],
                            2509 + t, txt("N° de téléphone")));
    telephone(b, b.item(cat, ItemString, QStringLiteral("Fax"), r.Fax, 2515, txt("N° de fax")));
    b.item(cat, ItemString, QStringLiteral("Email"), r.Email, 2516, QStringLiteral("Email du client"));
    ligneMail(b, cat, 2517);
    b.ouvrir(cat);
    categorieKWS(b, {kJournalClient,
                     r.IdClient,
                     r.Synchroniser,
                     r.EtatSynchro,
                     r.IdWeb,
                     {2526, 2524, 2525, 2527, 2528},
                     "Indique s'il faut synchroniser ce client avec la base web"});
    b.fin();
}

static void corps_InitGeneralPropertyGridPublicite_03_Produit()
{
    const DonneesProduit& r = StructureDataProduit;
    Construction b("InitGeneralPropertyGridPublicite_03_Produit", feuillePub(2));
    PropertyItem* cat = b.categorie(QStringLiteral("Produit"));
    b.lectureSeule(b.item(cat, ItemString, QStringLiteral("Id"), r.IdProduit, 3000,
                          txt("N° d'identification du produit")));
    b.item(cat, ItemString, txt("Libellé"), r.Libelle, 3001, txt("Libellé du produit"));
    b.boutonPropreVisible(b.item(cat, ItemColor, QStringLiteral("Couleur"), r.Couleur, 3002));
    b.item(cat, ItemBool, QStringLiteral("Exclusif"), r.Exclusif, 3003,
           txt("Indique si ce produit ne peut être diffusé qu'un certain nombre de fois par écran"));
    PropertyItem* it =
        b.item(cat, ItemNumber, QStringLiteral("Maximum"), int32_t(r.MaxParEcran), 3004,
               txt("Nombre maximum de diffusion autorisé par écran pour les produits exclusifs"));
    b.sur(it, [](PropertyItem& i) { i.setRange(1, 99); });
    b.item(cat, ItemBool, QStringLiteral("Non adjacent"), r.NonAdjacent, 3005,
           txt("Indique si on veut interdire de placer 2 produits identiques consécutivement dans la "
               "planification"));
    b.ouvrir(cat);

    auto nomenclature = [&](const char* caption, int id, const char* aide) {
        PropertyItem* c = b.categorie(txt(caption), id);
        b.sur(c, [&](PropertyItem& i) {
            if (aide)
                i.setDescription(txt(aide));
            i.setValueForeColor(kNoir);
        });
        b.bouton(c, QStringLiteral("..."), txt("Sélectionner la nomenclature"), true);
        return c;
    };
    cat = nomenclature("Nomenclature nationale", 3006, "Equivalence avec la nomenclature nationale");
    b.pas([&] {
        const QString fichier = vl::core::PbSDossierProgramme + txt(kFichierNomenclature);
        if (vl::core::File_Exist(fichier, b.id().text(), true))
            cat = nomenclature("Nomenclature autorisée par le GIE", 3007, nullptr);
    });
    const std::array<std::tuple<const char*, const QString*, int>, 5> codes{{
        {"Famille", &r.NomenclatureFamille, 3008},
        {"Classe", &r.NomenclatureClasse, 3009},
        {"Secteur", &r.NomenclatureSecteur, 3010},
        {"Variété", &r.NomenclatureVariete, 3011},
        {"Libellé", &r.LibelleNomenclature, 3012},
    }};
    for (const auto& [caption, valeur, id] : codes)
        b.lectureSeule(b.item(cat, ItemString, txt(caption), *valeur, id));
    b.ouvrir(cat);
    categorieKWS(b, {kJournalProduit,
                     r.IdProduit,
                     r.Synchroniser,
                     r.EtatSynchro,
                     r.IdWeb,
                     {3022, 3020, 3021, 3023, 3024},
                     "Indique s'il faut synchroniser ce produit avec la base web"});
    b.fin();
}

static void corps_InitGeneralPropertyGridPublicite_04_Secteur()
{
    const DonneesSecteur& r = StructureDataSecteur;
    Construction b("InitGeneralPropertyGridPublicite_04_Secteur", feuillePub(3));
    PropertyItem* cat = b.categorie(QStringLiteral("Secteur"));
    b.lectureSeule(b.item(cat, ItemString, QStringLiteral("Id"), r.IdSecteur, 3100,
                          txt("N° d'identification du secteur")));
    b.item(cat, ItemString, txt("Libellé"), r.Libelle, 3101, txt("Libellé du secteur d'activité"));
    b.ouvrir(cat);
    categorieKWS(b, {kJournalSecteur,
                     r.IdSecteur,
                     r.Synchroniser,
                     r.EtatSynchro,
                     r.IdWeb,
                     {3104, 3102, 3103, 3105, 3106},
                     "Indique s'il faut synchroniser ce secteur avec la base web"});
    b.fin();
}

static void corps_InitGeneralPropertyGridPublicite_05_Commercial()
{
    const DonneesCommercial& r = StructureDataCommercial;
    Construction b("InitGeneralPropertyGridPublicite_05_Commercial", feuillePub(4));
    PropertyItem* cat = b.categorie(QStringLiteral("Commercial"));
    b.lectureSeule(b.item(cat, ItemString, QStringLiteral("Id"), r.IdCommercial, 3200,
                          txt("N° d'identification du commercial")));
    b.item(cat, ItemString, QStringLiteral("Nom"), r.Nom, 3201, QStringLiteral("Nom du commercial"));
    b.item(cat, ItemString, txt("Prénom"), r.Prenom, 3202, txt("Prénom du commercial"));
    b.item(cat, ItemString, QStringLiteral("Email"), r.Email, 3205, QStringLiteral("Email du commercial"));
    b.item(cat, ItemString, QStringLiteral("Web: Id"), r.WebIdentifiant, 3203);
    // Masked before it holds anything: the password is never drawn, not even for one pass.
    PropertyItem* pw = b.item(cat, ItemString, QStringLiteral("Web: PW"), QVariant(), 3204);
    b.sur(pw, [&](PropertyItem& i) {
        i.setPassword(true);
        i.setValue(r.WebMotDePasse);
    });
    ligneMail(b, cat, 3206);
    telephone(b, b.item(cat, ItemString, QStringLiteral("Téléphone 1"), r.Telephone1, 3207,
                        txt("N° de téléphone du commercial")));
    telephone(b, b.item(cat, ItemString, QStringLiteral("Téléphone 2"), r.Telephone2, 3208,
                        txt("N° de téléphone du commercial")));
    b.ouvrir(cat);
    categorieKWS(b, {kJournalCommercial,
                     r.IdCommercial,
                     r.Synchroniser,
                     r.EtatSynchro,
                     r.IdWeb,
                     {3211, 3209, 3210, 3212, 3213},
                     "Indique s'il faut synchroniser ce commercial avec la base web"});
    b.fin();
}

// ---- Promotion

static void corps_InitGeneralPropertyGridPublicite_06_Promotion()
{
    const DonneesPromotion& r = StructureDataPromotion;
    {
        Construction b("InitGeneralPropertyGridPublicite_06_Promotion", feuillePub(5));
        PropertyItem* cat = b.categorie(QStringLiteral("Promotion"));
        b.lectureSeule(b.item(cat, ItemString, QStringLiteral("Id"), r.IdCampagne, 3300,
                              txt("N° d'identification de la promotion")));
        b.lectureSeule(b.item(cat, ItemString, QStringLiteral("Id Spot"), r.IdMessage, 3301,
                              txt("N° d'identification du spot de la promotion")));
        b.lectureSeule(b.item(cat, ItemString, QStringLiteral("Rotation"), decimal(r.Rotation), 3310,
                              txt("N° de rotation")));
        PropertyItem* it = b.item(cat, ItemString, QStringLiteral("Nb Rotation"), decimal(r.NbRotations),
                                  3311, QStringLiteral("Nombre maximum de rotation"));
        b.lectureSeule(it);
        b.cache(it);
        b.item(cat, ItemString, txt("Libellé Message"), r.LibelleMessage, 3302,
               QStringLiteral("Nom du message de la promotion"));
        const QString campagne = r.LibelleCampagne.trimmed().toUpper();
        if (!campagne.isEmpty() && campagne != r.LibelleMessage.trimmed().toUpper())
            b.item(cat, ItemString, txt("Libellé Campagne"), r.LibelleCampagne, 3303,
                   QStringLiteral("Nom de la campagne de la promotion"));
        b.ouvrir(cat);

        cat = b.categorie(txt("Validité"));
        b.item(cat, ItemBool, QStringLiteral("Actif"), r.Actif, 3304, QStringLiteral("Promotion active"));
        b.item(cat, ItemDate, txt("Début"), date(r.DateDebut), 3305, txt("Date de début de la promotion"));
        b.item(cat, ItemDate, QStringLiteral("Fin"), date(r.DateFin), 3306,
               QStringLiteral("Date de fin de la promotion"));
        it = b.item(cat, ItemOption, QStringLiteral("Stations"), QVariant(), 3309,
                    txt("Liste des stations où la promotion est active"));
        stations(b, it, r.Stations);
        it = b.item(cat, ItemNumber, txt("Heure de début"), int32_t(r.HeureDebut), 3307,
                    txt("Heure de début de passage de la promotion"));
        b.sur(it, [](PropertyItem& i) { i.setRange(0, 23); });
        it = b.item(cat, ItemNumber, QStringLiteral("Heure de fin"), int32_t(r.HeureFin), 3308,
                    QStringLiteral("Heure de fin de passage de la promotion"));
        b.sur(it, [](PropertyItem& i) { i.setRange(0, 23); });
        it = b.item(cat, ItemString, QStringLiteral("IdExclusion"), r.IdExclusion, 3319);
        b.lectureSeule(it);
        b.cache(it);
        it = b.item(cat, ItemString, QStringLiteral("Exclusion"), r.LibelleExclusion, 3320,
                    QStringLiteral("Exclusion sur la promotion"));
        b.sur(it, [](PropertyItem& i) { i.setFlags(EditNone); });
        b.bouton(it, QStringLiteral("RAZ"), txt("Remise à zéro de l'exclusion"));
        b.bouton(it, QStringLiteral("..."), txt("Sélectionner une exclusion"));
        b.ouvrir(cat);

        cat = b.categorie(txt("Détail"));
        b.lectureSeule(
            b.item(cat, ItemString, txt("Durée Son"), duree(r.DureeSon), 3312, txt("Durée en seconde")));
        it = b.item(cat, ItemEnum, QStringLiteral("Groupe"), QVariant(), 3313);
        b.sur(it, [&](PropertyItem& i) {
            for (int g = 0; g <= 9; ++g)
                i.Choices().Add(QString::number(g), g);
            i.setValue(int32_t(r.Groupe));
        });
        it = b.item(cat, ItemEnum, QStringLiteral("Voix de début"), QVariant(), 3314);
        voix(b, it);
        b.sur(it, [&](PropertyItem& i) { i.setValue(int32_t(r.VoixDebut)); });
        it = b.item(cat, ItemEnum, QStringLiteral("Voix de fin"), QVariant(), 3315);
        voix(b, it);
        b.sur(it, [&](PropertyItem& i) { i.setValue(int32_t(r.VoixFin)); });
        it = b.item(cat, ItemEnum, QStringLiteral("Position"), QVariant(), 3316,
                    txt("Position du spot dans l'écran"));
        positions(b, it);
        b.sur(it, [&](PropertyItem& i) { i.setValue(int32_t(r.Position)); });
        b.item(cat, ItemBool, QStringLiteral("Insertion automatique"), r.InsertionAuto, 3317,
               QStringLiteral(
                   "Autorise l'insertion de cette promotion en comblage automatique dans le Carvane"));
        it = b.item(cat, ItemNumber, QStringLiteral("Maximum par jour"), int32_t(r.MaxParJour), 3318,
                    txt("Nombre maximum de diffusion autorisé par jour"));
        b.sur(it, [](PropertyItem& i) { i.setRange(0, 99); });
        b.ouvrir(cat);

        cat = b.categorie(txt("Données associées"));
        it = b.item(cat, ItemString, QStringLiteral("IdProduit"), r.IdProduit, 3321);
        b.lectureSeule(it);
        b.cache(it);
        it = b.item(cat, ItemString, QStringLiteral("Produit"), r.LibelleProduit, 3322,
                    QStringLiteral("Produit de la promotion"));
        b.sur(it, [](PropertyItem& i) { i.setFlags(EditNone); });
        b.bouton(it, QStringLiteral("..."), txt("Sélectionner un produit"));
        it = b.item(cat, ItemString, QStringLiteral("IdClient"), r.IdClient, 3323);
        b.lectureSeule(it);
        b.cache(it);
        it = b.item(cat, ItemString, QStringLiteral("Client"), r.LibelleClient, 3324,
                    QStringLiteral("Client de la promotion"));
        b.sur(it, [](PropertyItem& i) { i.setFlags(EditNone); });
        b.bouton(it, QStringLiteral("..."), txt("Sélectionner un client"));
        b.ouvrir(cat);

        cat = b.categorie(QStringLiteral("Son"));
        b.lectureSeule(b.item(cat, ItemString, QStringLiteral("Fichier son"), r.FichierSon, 3325));
        b.lectureSeule(b.item(cat, ItemNumber, txt("Durée en ms"), r.DureeSonMs, 3326,
                              QStringLiteral("Durée en millisecondes")));
        const QDate jour = r.DateFichier.date();
        const QString modification = !jour.isValid() || jour.year() == 1899
                                         ? QString()
                                         : r.DateFichier.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        // Both rows carry 3328; a search by id finds "Modification", which comes first.
        b.lectureSeule(b.item(cat, ItemString, QStringLiteral("Modification"), modification, 3328,
                              QStringLiteral("Date de modification du fichier")));
        b.lectureSeule(b.item(cat, ItemString, QStringLiteral("Code Morceau"), r.SongId, 3328));
        b.ouvrir(cat);
        b.fin();
    }
    vl::core::guard(kLib("InitGeneralPropertyGridPublicite_06_Promotion"), [&] {
        if (const auto& preparer = servicesPublicite().PreparerPreEcoute)
            preparer(r.SongId, r.LibelleMessage, r.FichierSon, r.DureeSonMs);
    });
}

// ---- Template

static void corps_InitGeneralPropertyGridPublicite_07_Canevas()
{
    const DonneesCanevas& r = StructureDataCanevas;
    Construction b("InitGeneralPropertyGridPublicite_07_Canevas", feuillePub(6));
    PropertyItem* cat = b.categorie(QStringLiteral("Canevas"));
    b.lectureSeule(b.item(cat, ItemString, QStringLiteral("Id"), r.IdCanevas, 3400,
                          txt("N° d'identification du canevas")));
    b.item(cat, ItemString, txt("Libellé"), r.Libelle, 3401, QStringLiteral("Nom du canevas"));
    PropertyItem* it =
        b.item(cat, ItemEnum, txt("Mode préférentiel"), QVariant(), 3402, txt("Mode de saisie préférentiel"));
    b.sur(it, [&](PropertyItem& i) {
        const char* modes[] = {"Général", "Tranche", "Heure", "1/2 Heure", "Ecran", "Tranche + Heure"};
        for (int m = 0; m < 6; ++m)
            i.Choices().Add(txt(modes[m]), m);
        i.setValue(int32_t(r.ModePrefere));
    });
    b.ouvrir(cat);

    cat = b.categorie(txt("Validité"));
    it = b.item(cat, ItemOption, QStringLiteral("Stations"), QVariant(), 3403,
                txt("Liste des stations où le canevas est actif"));
    stations(b, it, r.Stations);
    b.ouvrir(cat);

    cat = b.categorie(txt("Détail"));
    b.item(cat, ItemNumber, txt("Nombre à saisir"), r.NbASaisir, 3404,
           txt("Nombre de spots à mettre dans les cases sélectionnées"));
    PropertyItem* total = b.item(cat, ItemNumber, QStringLiteral("Total spots saisis"), r.NbSpotsSaisis, 3405,
                                 QStringLiteral("Nombre de spots saisis dans le canevas"));
    b.lectureSeule(total);
    const std::array<std::tuple<const char*, int32_t, const char*>, 5> comptes{{
        {"Jour", r.NbSpotsJour, "les journées"},
        {"Tranche", r.NbSpotsTranche, "les tranches"},
        {"Heure", r.NbSpotsHeure, "les heures"},
        {"1/2 Heure", r.NbSpotsDemiHeure, "les 1/2 heures"},
        {"Ecran", r.NbSpotsEcran, "les écrans"},
    }};
    int id = 3406;
    for (const auto& [caption, valeur, quoi] : comptes)
        b.lectureSeule(b.item(total, ItemNumber, txt(caption), valeur, id++,
                              QStringLiteral("Nombre de spots saisis pour ") + txt(quoi)));
    b.ouvrir(cat);
    b.ouvrir(total);
    categorieKWS(b, {kJournalCanevas,
                     r.IdCanevas,
                     r.Synchroniser,
                     r.EtatSynchro,
                     r.IdWeb,
                     {3411, 3412, 3413, 3414, 3415},
                     "Indique s'il faut synchroniser ce canevas avec la base web"});
    b.fin();
}

// ---- Fill rate

static void corps_InitGeneralPropertyGridPublicite_08_Remplissage()
{
    const DonneesRemplissage& r = StructureDataRemplissage;
    Construction b("InitGeneralPropertyGridPublicite_08_Remplissage", feuillePub(7));
    PropertyItem* cat = b.categorie(txt("Période"));
    b.item(cat, ItemDate, txt("Début"), date(r.DateDebut), 3500,
           txt("Date de début de la période à afficher"));
    b.item(cat, ItemDate, QStringLiteral("Fin"), date(r.DateFin), 3501,
           txt("Date de fin de la période à afficher"));
    b.ouvrir(cat);

    cat = b.categorie(QStringLiteral("Zones"));
    PropertyItem* it = b.item(cat, ItemOption, QStringLiteral("Stations"), QVariant(), 3502,
                              txt("Liste des stations où le remplissage sera évalué"));
    stations(b, it, r.Stations);
    b.ouvrir(cat);

    cat = b.categorie(txt("Colonnes affichées"));
    // The day column is shown or not by the record alone.
    b.cache(b.item(cat, ItemBool, QStringLiteral("Jour"), r.ColonneJour, 3505));
    b.item(cat, ItemBool, QStringLiteral("Tranche"), r.ColonneTranche, 3506);
    b.item(cat, ItemBool, QStringLiteral("Heure"), r.ColonneHeure, 3507);
    b.ouvrir(cat);

    cat = b.categorie(txt("Lignes affichées"));
    struct Ligne {
        const char* caption;
        bool valeur;
        int id;
    };
    auto groupe = [&](const char* caption, int id, std::initializer_list<Ligne> lignes) {
        PropertyItem* g = b.item(cat, ItemGroup, txt(caption), QVariant(), id);
        b.sur(g, [](PropertyItem& i) {
            i.setReadOnly(true);
            i.setCaptionForeColor(kNoir);
        });
        for (const Ligne& l : lignes)
            b.item(g, ItemBool, txt(l.caption), l.valeur, l.id);
        b.ouvrir(g);
    };
    groupe("Entête", 3520,
           {{"Local", r.EnteteLocal, 3521},
            {"Local Extra", r.EnteteLocalExtra, 3522},
            {"National", r.EnteteNational, 3523},
            {"Global", r.EnteteGlobal, 3524}});
    groupe("Local", 3530,
           {{"Dispo. (Durée)", r.LocalDispoDuree, 3533},
            {"Dispo. (Extra)", r.LocalDispoExtra, 3534},
            {"Disponible (Nb)", r.LocalDisponibleNb, 3535},
            {"Planifié (Durée)", r.LocalPlanifieDuree, 3531},
            {"Planifié (%)", r.LocalPlanifiePourcentage, 3532}});
    groupe("National", 3540,
           {{"Planifié (Durée)", r.NationalPlanifieDuree, 3541},
            {"Planifié (%)", r.NationalPlanifiePourcentage, 3542}});
    groupe("Global", 3550,
           {{"Planifié (Durée)", r.GlobalPlanifieDuree, 3551},
            {"Planifié (%)", r.GlobalPlanifiePourcentage, 3552}});
    b.ouvrir(cat);

    b.ouvrir(ligneAction(b, QStringLiteral("Remplissage"), 3503, QStringLiteral("Calculer"),
                         QStringLiteral("Calcul du taux de remplissage"),
                         QStringLiteral("Calcul du taux de remplissage")));
    const QString transfert = QStringLiteral(
        "Transfert sur le Net des taux de remplissage pour l'exploitation par les commerciaux");
    b.ouvrir(ligneAction(b, QStringLiteral("Velmora Appli"), 3504, QStringLiteral("Exporter"), transfert,
                         transfert));
    b.fin();
}

// ---- Certificate

static void corps_InitGeneralPropertyGridPublicite_09_Certificat()
{
    const DonneesCertificat& r = StructureDataCertificat;
    Construction b("InitGeneralPropertyGridPublicite_09_Certificat", feuillePub(8));
    PropertyItem* cat = b.categorie(QStringLiteral("Client"));
    PropertyItem* it = b.item(cat, ItemString, QStringLiteral("IdClient"), r.IdClient, 3600);
    b.lectureSeule(it);
    b.cache(it);
    parSelecteur(b, b.item(cat, ItemString, QStringLiteral("Client"), r.LibelleClient, 3601));
    b.ouvrir(cat);

    cat = b.categorie(txt("Période"));
    b.item(cat, ItemDate, txt("Début"), date(r.DateDebut), 3602,
           txt("Date de début de la période à afficher"));
    b.item(cat, ItemDate, QStringLiteral("Fin"), date(r.DateFin), 3603,
           txt("Date de fin de la période à afficher"));
    b.ouvrir(cat);

    cat = b.categorie(QStringLiteral("Zones"));
    it = b.item(cat, ItemOption, QStringLiteral("Stations"), QVariant(), 3604,
                txt("Liste des stations où le Certificat sera évalué"));
    stations(b, it, r.Stations);
    b.ouvrir(cat);

    cat = ligneAction(b, QStringLiteral("Certificat"), 3605, txt("Relevé"),
                      txt("Relevé des spots diffusés sur la période"));
    b.item(cat, ItemBool, txt("Afficher le détail"), r.AfficherDetail, 3606);
    b.ouvrir(cat);
    b.fin();
}

// ---- Entry points: a builder never lets an error out (a sheet that cannot be reached, say).

void InitGeneralPropertyGridPublicite_01_Campagne()
{
    vl::core::guard(kLib("InitGeneralPropertyGridPublicite_01_Campagne"),
                    corps_InitGeneralPropertyGridPublicite_01_Campagne);
}

void InitGeneralPropertyGridPublicite_01_Campagne_Message()
{
    vl::core::guard(kLib("InitGeneralPropertyGridPublicite_01_Campagne_Message"),
                    corps_InitGeneralPropertyGridPublicite_01_Campagne_Message);
}

void InitGeneralPropertyGridPublicite_02_Client()
{
    vl::core::guard(kLib("InitGeneralPropertyGridPublicite_02_Client"),
                    corps_InitGeneralPropertyGridPublicite_02_Client);
}

void InitGeneralPropertyGridPublicite_03_Produit()
{
    vl::core::guard(kLib("InitGeneralPropertyGridPublicite_03_Produit"),
                    corps_InitGeneralPropertyGridPublicite_03_Produit);
}

void InitGeneralPropertyGridPublicite_04_Secteur()
{
    vl::core::guard(kLib("InitGeneralPropertyGridPublicite_04_Secteur"),
                    corps_InitGeneralPropertyGridPublicite_04_Secteur);
}

void InitGeneralPropertyGridPublicite_05_Commercial()
{
    vl::core::guard(kLib("InitGeneralPropertyGridPublicite_05_Commercial"),
                    corps_InitGeneralPropertyGridPublicite_05_Commercial);
}

void InitGeneralPropertyGridPublicite_06_Promotion()
{
    vl::core::guard(kLib("InitGeneralPropertyGridPublicite_06_Promotion"),
                    corps_InitGeneralPropertyGridPublicite_06_Promotion);
}

void InitGeneralPropertyGridPublicite_07_Canevas()
{
    vl::core::guard(kLib("InitGeneralPropertyGridPublicite_07_Canevas"),
                    corps_InitGeneralPropertyGridPublicite_07_Canevas);
}

void InitGeneralPropertyGridPublicite_08_Remplissage()
{
    vl::core::guard(kLib("InitGeneralPropertyGridPublicite_08_Remplissage"),
                    corps_InitGeneralPropertyGridPublicite_08_Remplissage);
}

void InitGeneralPropertyGridPublicite_09_Certificat()
{
    vl::core::guard(kLib("InitGeneralPropertyGridPublicite_09_Certificat"),
                    corps_InitGeneralPropertyGridPublicite_09_Certificat);
}

} // namespace vl::grids
