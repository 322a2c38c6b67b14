#include "core/forms/Frm_Main.h"

#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

#include <QKeySequence>

namespace vl::mainwindow {

std::array<RechercheMemorisee, 26> PbTRecherche{};

namespace {

using namespace vl::ui;

// ---- The window's design: every value the procedures rely on, in one table -------------

// Place and size in twips, caption and tool tip of each control as the window is drawn.
struct Dessin {
    const char* nom;
    int index;
    double left, top, width, height;
    const char* caption;
    const char* toolTip;
};

constexpr Dessin kDessin[] = {
    {"Frm_Main", -1, 0, 0, 19200, 12600, "Velmora: Library", ""},
    {"Label1", 0, 120, 105, 900, 255, "Recherche", ""},
    {"TexteRecherche", -1, 1020, 60, 3000, 330, "", ""},
    {"ComboRecherche", 0, 4080, 60, 1500, 330, "", ""},
    {"ComboRecherche", 1, 5640, 60, 1500, 330, "", ""},
    {"ComboRecherche", 2, 7200, 60, 2400, 330, "", ""},
    {"PushButtonMenu", 0, 9720, 30, 1200, 390, "Afficher",
     "Afficher les données selon le critère de recherche"},
    {"PushButtonMenu", 1, 10980, 30, 1200, 390, "Supprimer", "Supprimer les lignes cochées"},
    {"PushButtonMenu", 2, 12240, 30, 1200, 390, "Filtrer", "Filtrer l'affichage des données"},
    {"PushButtonMenu", 3, 13500, 30, 1500, 390, "Gérer", "Gérer la MAJ des données dans la base"},
    {"PushButtonMenu", 4, 15060, 30, 480, 390, "", "Capturer l'écran"},
    {"PushButtonMenu", 5, 15600, 30, 1200, 390, "Big Data", "Accès aux données du Web"},
    {"PushButtonMenu", 6, 16860, 30, 900, 390, "KWS", "Velmora sur le net"},
    {"PushButtonMenu", 7, 17820, 30, 1200, 390, "Vidéo...", "Accès aux données Music-Story"},
    {"SftTabsMain", -1, 0, 510, 19050, 11310, "", ""},
    {"SftTabsMusique", -1, 60, 420, 18870, 10800, "", ""},
    {"SftTabsPublicite", -1, 60, 420, 18870, 10800, "", ""},
    {"ListeIncidents", 0, 60, 420, 18870, 10200, "", ""},
    {"CommandIncidentsPurge", 0, 60, 10710, 1200, 375, "Purger", ""},
    {"SftButtonMagneto", 0, 120, 9900, 450, 420, "", ""},
    {"LabelStep", 0, 120, 9480, 240, 240, "A", ""},
};

const Dessin& dessin(const char* nom, int index = -1)
{
    for (const Dessin& d : kDessin)
        if (qstrcmp(d.nom, nom) == 0 && d.index == index)
            return d;
    return kDessin[0];
}

void appliquer(Control& c, const Dessin& d)
{
    c.Move(d.left, d.top, d.width, d.height);
    if (*d.toolTip)
        c.setToolTipText(QString::fromUtf8(d.toolTip));
}

// The tabs of the three tab controls: caption shown and Tag.
struct Onglet {
    const char* controle;
    const char* caption;
    const char* tag;
};

constexpr Onglet kOnglets[] = {
    {"SftTabsMain", "Musique", "Musique"},
    {"SftTabsMain", "Publicité", "Publicite"},
    {"SftTabsMain", "Incidents", "Incidents"},
    {"SftTabsMusique", "Morceau", ""},
    {"SftTabsMusique", "Artiste", ""},
    {"SftTabsMusique", "Catégorie/Sujet", ""},
    {"SftTabsMusique", "Horloge", ""},
    {"SftTabsMusique", "Semaine", ""},
    {"SftTabsMusique", "Exclusion", ""},
    {"SftTabsMusique", "Groupe", ""},
    {"SftTabsMusique", "Sonorité", ""},
    {"SftTabsMusique", "Voix", ""},
    {"SftTabsMusique", "Libre 1", ""},
    {"SftTabsMusique", "Libre 2", ""},
    {"SftTabsMusique", "Libre 3", ""},
    {"SftTabsMusique", "Album", ""},
    {"SftTabsMusique", "Lot", ""},
    {"SftTabsMusique", "Début", ""},
    {"SftTabsMusique", "Fin", ""},
    {"SftTabsMusique", "Auteur", ""},
    {"SftTabsMusique", "Compositeur", ""},
    {"SftTabsMusique", "Interprète", ""},
    {"SftTabsMusique", "Label", ""},
    {"SftTabsMusique", "Distributeur", ""},
    {"SftTabsMusique", "Podcast", ""},
    {"SftTabsMusique", "Banque", ""},
    {"SftTabsMusique", "Sponsoring", ""},
    {"SftTabsMusique", "G-Selector", ""},
    {"SftTabsMusique", "Auto-Promo", ""},
    {"SftTabsPublicite", "Campagne", ""},
    {"SftTabsPublicite", "Client", ""},
    {"SftTabsPublicite", "Produit", ""},
    {"SftTabsPublicite", "Secteur", ""},
    {"SftTabsPublicite", "Commercial", ""},
    {"SftTabsPublicite", "Promotion", ""},
    {"SftTabsPublicite", "Canevas", ""},
    {"SftTabsPublicite", "Remplissage", ""},
    {"SftTabsPublicite", "Certificat", ""},
};

// The menu bar: top-level menus (no parent) and their entries in order; "-" is a
// separator; an index of 0 or more makes an element of a menu array.
struct MenuDessin {
    const char* parent;
    const char* nom;
    int index;
    const char* caption;
    const char* raccourci;
};

constexpr MenuDessin kMenus[] = {
    {nullptr, "Mnu01", -1, "&Fichier", ""},
    {"Mnu01", "Mnu01User", -1, "Changer d'utilisateur...", ""},
    {"Mnu01", "Mnu01Sep10", -1, "-", ""},
    {"Mnu01", "Mnu01Print", -1, "Imprimer...", "Ctrl+P"},
    {"Mnu01", "Mnu01Export", -1, "Exporter vers Excel", "Ctrl+E"},
    {"Mnu01", "Mnu01Sep20", -1, "-", ""},
    {"Mnu01", "Mnu01Options", -1, "Options...", "Ctrl+O"},
    {"Mnu01", "Mnu01Log", 0, "Log technique...", "Ctrl+F2"},
    {"Mnu01", "Mnu01Log", 1, "Log des suppressions...", ""},
    {"Mnu01", "Mnu01Player", -1, "Player...", ""},
    {"Mnu01", "Mnu01Sep30", -1, "-", ""},
    {"Mnu01", "MnuQuitter", -1, "Quitter", "Ctrl+Q"},
    {nullptr, "MnuDonneesMain", -1, "&Données", ""},
    {"MnuDonneesMain", "MnuCSSD", 0, "Créer", "Ctrl+N"},
    {"MnuDonneesMain", "MnuCSSD", 1, "Supprimer", "Shift+Del"},
    {"MnuDonneesMain", "MnuCSSD", 2, "Sauvegarder", "Ctrl+S"},
    {"MnuDonneesMain", "MnuCSSD", 3, "Dupliquer", "Ctrl+L"},
    {"MnuDonneesMain", "Mnu02Sep10", -1, "-", ""},
    {"MnuDonneesMain", "MnuDonnees", 0, "Afficher", "Ctrl+F5"},
    {"MnuDonneesMain", "MnuDonnees", 1, "Supprimer dans la liste", ""},
    {"MnuDonneesMain", "Mnu02Sep20", -1, "-", ""},
    {"MnuDonneesMain", "Mnu02Consolider", -1, "Consolider", ""},
    {"MnuDonneesMain", "Mnu02Sep30", -1, "-", ""},
    {"MnuDonneesMain", "Mnu02Onglet", 0, "Onglet Musique", "Ctrl+Shift+F1"},
    {"MnuDonneesMain", "Mnu02Onglet", 1, "Onglet Publicité", "Ctrl+Shift+F2"},
    {"MnuDonneesMain", "Mnu02OngletSuivant", 0, "Onglet suivant", "F6"},
    {"MnuDonneesMain", "Mnu02OngletSuivant", 1, "Onglet précédent", "Shift+F6"},
    {nullptr, "MnuMorMain", -1, "Morceaux", ""},
    {"MnuMorMain", "MnuMorSaveAllStations", -1, "Enregistrer les modifications sur toutes les stations", ""},
    {"MnuMorMain", "MnuMorSavePtx", -1,
     "Enregistrer immédiatement les modifications sur les pointeurs dans la base", ""},
    {"MnuMorMain", "MnuMorMasquerSonMorceau", -1, "Masquer la gestion des sons", ""},
    {"MnuMorMain", "MnuMorPlusDeColonnes", -1, "Afficher plus de colonnes", ""},
    {"MnuMorMain", "MnuMorBanks", -1, "Gestion des banques", ""},
    {nullptr, "MnuEcouteMain", -1, "Ecoute", ""},
    {nullptr, "MnuPointeurs", -1, "Sons", ""},
    {"MnuPointeurs", "MnuEditeur", 0, "Editeur standard", ""},
    {"MnuPointeurs", "MnuEditeur", 1, "Editeur simple", ""},
    {"MnuPointeurs", "MnuTypeSonSep10", -1, "-", ""},
    {"MnuPointeurs", "MnuTypeSon", 0, "Son mpeg 48000 Hz 256 KBits/s", ""},
    {"MnuPointeurs", "MnuTypeSon", 1, "Son wave 48000 Hz 16 bits", ""},
    {"MnuPointeurs", "MnuTypeSon", 2, "Son wave 44100 Hz 16 bits", ""},
    {"MnuPointeurs", "MnuTypeSon", 3, "Son wave 32000 Hz 16 bits", ""},
    {"MnuPointeurs", "MnuTypeSonConvert", -1, "Convertir le son dans la norme par défaut...", ""},
    {nullptr, "MnuArtMain", -1, "Artistes", ""},
    {"MnuArtMain", "MnuArtSaveAllStations", -1, "Enregistrer les modifications sur toutes les stations", ""},
    {nullptr, "MnuCatMain", -1, "Catégories/Sujets", ""},
    {"MnuCatMain", "MnuCatSaveAllStations", -1, "Enregistrer les modifications sur toutes les stations", ""},
    {nullptr, "MnuHorMain", -1, "Horloges", ""},
    {"MnuHorMain", "MnuHorSaveAllStations", -1, "Enregistrer les modifications sur toutes les stations", ""},
    {nullptr, "MnuSemMain", -1, "Semaines", ""},
    {"MnuSemMain", "MnuSemSaveAllStations", -1, "Enregistrer les modifications sur toutes les stations", ""},
    {nullptr, "MnuPodMain", -1, "Podcast", ""},
    {"MnuPodMain", "MnuPodSaveAllStations", -1, "Enregistrer les modifications sur toutes les stations", ""},
    {"MnuPodMain", "MnuPodLoadPicture", -1, "Afficher les images", ""},
    {nullptr, "MnuSponsorMain", -1, "Sponsor", ""},
    {"MnuSponsorMain", "MnuSponsorSaveAllStations", -1,
     "Enregistrer les modifications sur toutes les stations", ""},
    {nullptr, "MnuGSMain", -1, "G-Selector", ""},
    {"MnuGSMain", "MnuGS", 0, "Afficher les Morceaux", ""},
    {"MnuGSMain", "MnuGS", 1, "Afficher les Artistes", ""},
    {"MnuGSMain", "MnuGS", 2, "Afficher les Catégories", ""},
    {nullptr, "MnuAutoPromoMain", -1, "Auto-Promo", ""},
    {nullptr, "MnuCampagnesMain", -1, "Campagnes", ""},
    {"MnuCampagnesMain", "MnuCampagnes", 0, "Visualiser les campagnes", ""},
    {"MnuCampagnesMain", "MnuCampagnes", 1, "Visualiser le nombre de passages des Campagnes", ""},
    {nullptr, "MnuPromotionsMain", -1, "Promotions", ""},
    {"MnuPromotionsMain", "MnuPromotions", 0, "Visualiser les promotions", ""},
    {nullptr, "MnuClientsMain", -1, "Clients", ""},
    {"MnuClientsMain", "MnuClients", 0, "Visualiser les clients", ""},
    {nullptr, "MnuCertificatMain", -1, "Certificat", ""},
    {nullptr, "Mnu99", -1, "?", ""},
    {"Mnu99", "MnuWhatNews", 0, "Historique des révisions...", ""},
    {"Mnu99", "MnuWhatNews", 1, "Vérifier la dernière version disponible...", ""},
    {"Mnu99", "Mnu99Sep10", -1, "-", ""},
    {"Mnu99", "Mnu99APropos", -1, "A propos...", ""},
};

QString cleMenu(const QString& nom, int index)
{
    return index < 0 ? nom : nom + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace

namespace {
Frm_Main::Fabrique& fabrique()
{
    static Frm_Main::Fabrique f = nullptr;
    return f;
}

Frm_Main*& instanceFrm_Main()
{
    static Frm_Main* form = nullptr;
    return form;
}

// The window lives as long as the process: a new run puts it back as start-up finds it.
const vl::reset::Registration kResetFrm_Main("Frm_Main", vl::reset::Stage::Windows, [] {
    if (Frm_Main* f = instanceFrm_Main())
        f->reinitialiser();
});
} // namespace

void Frm_Main::setFabrique(Fabrique f)
{
    fabrique() = f;
}

Frm_Main& Frm_Main::instance()
{
    // Lives until the process ends, like the program's other windows.
    Frm_Main*& form = instanceFrm_Main();
    if (!form)
        form = fabrique() ? fabrique()() : new Frm_Main();
    return *form;
}

Frm_Main::Frm_Main()
    : vl::ui::Form(QStringLiteral("Frm_Main")), Label1(*this, QStringLiteral("Label1"), {0}),
      TexteRecherche(*this, QStringLiteral("TexteRecherche")),
      ComboRecherche(QStringLiteral("ComboRecherche"),
                     [this](int) {
                         return std::make_unique<ComboBox>(*this, QStringLiteral("ComboRecherche"),
                                                           vbComboDropdownList);
                     },
                     {0, 1, 2}),
      PushButtonMenu(QStringLiteral("PushButtonMenu"),
                     [this](int i) {
                         const bool deroulant = i == 2 || i == 3 || i == 5;
                         return std::make_unique<PushButton>(
                             *this, QStringLiteral("PushButtonMenu"),
                             QString::fromUtf8(dessin("PushButtonMenu", i).caption), deroulant);
                     },
                     {0, 1, 2, 3, 4, 5, 6, 7}),
      SftTabsMain(*this, QStringLiteral("SftTabsMain")),
      SftTabsMusique(SftTabsMain, QStringLiteral("SftTabsMusique")),
      SftTabsPublicite(SftTabsMain, QStringLiteral("SftTabsPublicite")),
      ListeIncidentsListe(SftTabsMain, QStringLiteral("ListeIncidents"), {0}),
      CommandIncidentsPurge(SftTabsMain, QStringLiteral("CommandIncidentsPurge"), {0}),
      SftButtonMagneto(QStringLiteral("SftButtonMagneto"),
                       [this](int) {
                           return std::make_unique<SftButton>(
                               SftTabsMusique, QStringLiteral("SftButtonMagneto"), QString(), true);
                       },
                       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
      LabelStep(SftTabsMusique, QStringLiteral("LabelStep"), {0}), listeIncidents_(1)
{
    setKeyPreview(true);
    const Dessin& f = dessin("Frm_Main");
    setCaption(QString::fromUtf8(f.caption));
    Move(f.left, f.top, f.width, f.height);
    creerMenus();
    placerControles();
}

void Frm_Main::creerMenus()
{
    for (const MenuDessin& d : kMenus) {
        const QString nom = QString::fromLatin1(d.nom);
        const QString caption = QString::fromUtf8(d.caption);
        std::unique_ptr<Menu> m;
        if (!d.parent) {
            m = std::make_unique<Menu>(*this, nom, caption);
        } else {
            Menu* parent = menusParNom_.at(QString::fromLatin1(d.parent));
            m = std::make_unique<Menu>(*parent, nom, caption);
        }
        if (d.index >= 0)
            m->setIndex(d.index);
        if (*d.raccourci)
            m->setShortcut(QKeySequence(QString::fromLatin1(d.raccourci)));
        menusParNom_[cleMenu(nom, d.index)] = m.get();
        menus_.push_back(std::move(m));
    }
}

void Frm_Main::placerControles()
{
    for (Label& l : Label1) {
        appliquer(l, dessin("Label1", l.Index()));
        l.setCaption(QString::fromUtf8(dessin("Label1", l.Index()).caption));
    }
    appliquer(TexteRecherche, dessin("TexteRecherche"));
    for (ComboBox& c : ComboRecherche)
        appliquer(c, dessin("ComboRecherche", c.Index()));
    for (PushButton& b : PushButtonMenu)
        appliquer(b, dessin("PushButtonMenu", b.Index()));
    appliquer(SftTabsMain, dessin("SftTabsMain"));

    for (const Onglet& o : kOnglets) {
        SftTabs& t = qstrcmp(o.controle, "SftTabsMain") == 0      ? SftTabsMain
                     : qstrcmp(o.controle, "SftTabsMusique") == 0 ? SftTabsMusique
                                                                  : SftTabsPublicite;
        t.addTab(QString::fromUtf8(o.caption), QString::fromUtf8(o.tag));
    }
    SftTabsMain.place(SftTabsMusique, 0);
    SftTabsMain.place(SftTabsPublicite, 1);
    appliquer(SftTabsMusique, dessin("SftTabsMusique"));
    appliquer(SftTabsPublicite, dessin("SftTabsPublicite"));
    for (ListBox& l : ListeIncidentsListe) {
        SftTabsMain.place(l, 2);
        appliquer(l, dessin("ListeIncidents", l.Index()));
    }
    for (CommandButton& b : CommandIncidentsPurge) {
        SftTabsMain.place(b, 2);
        appliquer(b, dessin("CommandIncidentsPurge", b.Index()));
        b.setCaption(QString::fromUtf8(dessin("CommandIncidentsPurge", b.Index()).caption));
    }
    // The sound panel's controls are placed and shown by the layout of the song page.
    for (SftButton& b : SftButtonMagneto) {
        SftTabsMusique.place(b, 0);
        const Dessin& d = dessin("SftButtonMagneto", 0);
        b.Move(d.left + 480 * b.Index(), d.top, d.width, d.height);
        b.setVisible(false);
    }
    for (Label& l : LabelStep) {
        SftTabsMusique.place(l, 0);
        appliquer(l, dessin("LabelStep", 0));
        l.setCaption(QString::fromUtf8(dessin("LabelStep", 0).caption));
        l.setVisible(false);
    }
    SftTabsMain.setCurrent(0);
    SftTabsMusique.setCurrent(0);
    SftTabsPublicite.setCurrent(0);
}

Menu* Frm_Main::Mnu(const QString& name) const
{
    const auto it = menusParNom_.find(name);
    return it == menusParNom_.end() ? nullptr : it->second;
}

Menu& Frm_Main::Mnu(const QString& name, int index) const
{
    Menu* m = Mnu(cleMenu(name, index));
    if (!m)
        vl::raiseVbError(vl::vberr::ControlArrayElementMissing);
    return *m;
}

void Frm_Main::reinitialiser()
{
    bModifMusique.fill(false);
    bModifArticlePodcast = false;
    bModifPublicite.fill(false);
    alarme_ = false;
    for (vl::ui::SftButton& b : SftButtonMagneto)
        b.setValue(false);
    for (int t = 0; t < SftTabsMain.TabCount(); ++t)
        SftTabsMain.setTabVisible(t, true);
    for (const auto& m : menus_) {
        m->setVisible(true);
        m->setChecked(false);
        m->setEnabled(true);
    }
    TexteRecherche.setText(QString());
    PbTRecherche.fill({});
    for (QStringList& l : listeIncidents_)
        l.clear();
    AcquitterIncident();
}

QString Frm_Main::TagOngletCourant() const
{
    const int t = SftTabsMain.Current();
    return t < 0 ? QString() : SftTabsMain.TabTag(t);
}

void Frm_Main::chargerListeIncidents(int index)
{
    if (index >= 0 && static_cast<size_t>(index) >= listeIncidents_.size())
        listeIncidents_.resize(static_cast<size_t>(index) + 1);
}

void Frm_Main::AcquitterIncident()
{
    alarme_ = false;
    if (Caption().startsWith(QLatin1String("Err: ")))
        setCaption(Caption().mid(5));
}

void Frm_Main::afficherIncidents()
{
    for (vl::ui::ListBox& l : ListeIncidentsListe) {
        const int n = l.Index();
        if (n < 0 || n >= ListeIncidentsCount())
            continue;
        const QStringList& lignes = listeIncidents_[static_cast<size_t>(n)];
        if (l.ListCount() > lignes.size())
            l.Clear();
        for (int i = l.ListCount(); i < lignes.size(); ++i)
            l.AddItem(lignes.at(i));
    }
}

} // namespace vl::mainwindow
