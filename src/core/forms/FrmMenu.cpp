#include "core/forms/FrmMenu.h"

#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

namespace vl::menus {

int16_t PbIFiltreNature = 0;
int16_t PbIFiltreSons = 0;
int16_t PbIFiltreSonsPub = 0;
int16_t PbIFiltreHorlogeType = 0;
int16_t PbIFiltreHorlogeGroupe = 0;
int16_t PbIFiltreArtiste = 0;
int16_t PbIPasSpots = 0;
int16_t PbIRechercheSur = 0;
bool PbBMasquerMorceauxStationNonActive = false;
bool PbBMasquerMorceauxCategorieNonActive = false;
bool PbBAfficherDataSons = false;

namespace {

// The pop-ups and their entries in order; "-" is a separator; an index of 0 or more
// makes an element of a menu array.
struct MenuDessin {
    const char* parent;
    const char* nom;
    int index;
    const char* caption;
};

constexpr MenuDessin kMenus[] = {
    {nullptr, "Mnu13Main", -1, "Filtres"},
    {"Mnu13Main", "Mnu13Nature", 0, "Toutes"},
    {"Mnu13Main", "Mnu13Nature", 1, "Musique"},
    {"Mnu13Main", "Mnu13Nature", 2, "Jingle"},
    {"Mnu13Main", "Mnu13Nature", 3, "Liner"},
    {"Mnu13Main", "Mnu13Nature", 4, "Rubrique"},
    {"Mnu13Main", "Mnu13Nature", 5, "Information"},
    {"Mnu13Main", "Mnu13Nature", 6, "Emission"},
    {"Mnu13Main", "Mnu13Nature", 7, "Annonce"},
    {"Mnu13Main", "Mnu13Nature", 8, "Chronique"},
    {"Mnu13Main", "Mnu13Nature", 9, "Speak"},
    {"Mnu13Main", "Mnu13Sep20", -1, "-"},
    {"Mnu13Main", "Mnu13FiltreSons", 0, "Tous"},
    {"Mnu13Main", "Mnu13FiltreSons", 1, "Sans Son"},
    {"Mnu13Main", "Mnu13FiltreSons", 2, "Avec Son"},
    {"Mnu13Main", "Mnu13Sep30", -1, "-"},
    {"Mnu13Main", "Mnu13Masquer", 0, "Masquer les morceaux non actifs sur la station"},
    {"Mnu13Main", "Mnu13Masquer", 1, "Masquer les morceaux dont la catégorie est non active sur la station"},
    {"Mnu13Main", "Mnu13Sep40", -1, "-"},
    {"Mnu13Main", "Mnu13TV", 0, "Recherche sur le Titre"},
    {"Mnu13Main", "Mnu13TV", 1, "Recherche sur la Version"},
    {"Mnu13Main", "Mnu13TV", 2, "Recherche sur Titre et Version"},
    {"Mnu13Main", "Mnu13Sep50", -1, "-"},
    {"Mnu13Main", "Mnu13RechercheMC", -1, "Recherche Multi-Critères..."},
    {"Mnu13Main", "Mnu13Sep80", -1, "-"},
    {"Mnu13Main", "Mnu13AfficherDataSons", -1, "Afficher les données sur les sons"},
    {"Mnu13Main", "Mnu13Sep60", -1, "-"},
    {"Mnu13Main", "Mnu13FiltreSSCategorieMain", -1, "Sous-Catégorie"},
    {"Mnu13FiltreSSCategorieMain", "Mnu13FiltreSSCategorie", 0, "Toutes"},
    {"Mnu13FiltreSSCategorieMain", "Mnu13FiltreSSCategorie", 1, "1"},
    {"Mnu13FiltreSSCategorieMain", "Mnu13FiltreSSCategorie", 2, "2"},
    {"Mnu13FiltreSSCategorieMain", "Mnu13FiltreSSCategorie", 3, "3"},
    {"Mnu13FiltreSSCategorieMain", "Mnu13FiltreSSCategorie", 4, "4"},
    {"Mnu13FiltreSSCategorieMain", "Mnu13FiltreSSCategorie", 5, "5"},
    {"Mnu13FiltreSSCategorieMain", "Mnu13FiltreSSCategorie", 6, "6"},
    {"Mnu13FiltreSSCategorieMain", "Mnu13FiltreSSCategorie", 7, "7"},
    {"Mnu13FiltreSSCategorieMain", "Mnu13FiltreSSCategorie", 8, "8"},
    {"Mnu13FiltreSSCategorieMain", "Mnu13FiltreSSCategorie", 9, "9"},
    {nullptr, "Mnu14Main", -1, "Filtres"},
    {"Mnu14Main", "Mnu14Type", 0, "Toutes"},
    {"Mnu14Main", "Mnu14Type", 1, "Linéaires"},
    {"Mnu14Main", "Mnu14Type", 2, "Aléatoires"},
    {"Mnu14Main", "Mnu14Type", 3, "Cycliques"},
    {"Mnu14Main", "Mnu14Type", 4, "Emissions"},
    {"Mnu14Main", "Mnu14Sep10", -1, "-"},
    {"Mnu14Main", "Mnu14Groupe", 0, "Tous"},
    {"Mnu14Main", "Mnu14Groupe", 1, "Groupe 01"},
    {"Mnu14Main", "Mnu14Groupe", 2, "Groupe 02"},
    {"Mnu14Main", "Mnu14Groupe", 3, "Groupe 03"},
    {"Mnu14Main", "Mnu14Groupe", 4, "Groupe 04"},
    {"Mnu14Main", "Mnu14Groupe", 5, "Groupe 05"},
    {"Mnu14Main", "Mnu14Groupe", 6, "Groupe 06"},
    {"Mnu14Main", "Mnu14Groupe", 7, "Groupe 07"},
    {"Mnu14Main", "Mnu14Groupe", 8, "Groupe 08"},
    {"Mnu14Main", "Mnu14Groupe", 9, "Groupe 09"},
    {"Mnu14Main", "Mnu14Groupe", 10, "Groupe 10"},
    {"Mnu14Main", "Mnu14Groupe", 11, "Groupe 11"},
    {"Mnu14Main", "Mnu14Groupe", 12, "Groupe 12"},
    {"Mnu14Main", "Mnu14Groupe", 13, "Groupe 13"},
    {"Mnu14Main", "Mnu14Groupe", 14, "Groupe 14"},
    {"Mnu14Main", "Mnu14Groupe", 15, "Groupe 15"},
    {"Mnu14Main", "Mnu14Groupe", 16, "Groupe 16"},
    {"Mnu14Main", "Mnu14Groupe", 17, "Groupe 17"},
    {"Mnu14Main", "Mnu14Groupe", 18, "Groupe 18"},
    {nullptr, "Mnu15Main", -1, "Filtres"},
    {"Mnu15Main", "Mnu15Filtre", 0, "Tous"},
    {"Mnu15Main", "Mnu15Filtre", 1, "Au moins un Titre"},
    {"Mnu15Main", "Mnu15Filtre", 2, "Aucun Titre"},
    {"Mnu15Main", "Mnu15Sep10", -1, "-"},
    {"Mnu15Main", "Mnu15AfficherMorceauxArtiste", -1, "Afficher les morceaux de l'artiste"},
    {nullptr, "Mnu16Main", -1, "Filtres"},
    {"Mnu16Main", "Mnu16AfficherMorceaux", -1, "Afficher les morceaux"},
    {nullptr, "Mnu25Main", -1, "Filtres"},
    {"Mnu25Main", "Mnu25FiltreSons", 0, "Tous"},
    {"Mnu25Main", "Mnu25FiltreSons", 1, "Sans son"},
    {"Mnu25Main", "Mnu25FiltreSons", 2, "Avec son"},
    {nullptr, "Mnu26Main", -1, "Gérer"},
    {"Mnu26Main", "Mnu26", 0, "Sur toutes les stations"},
    {"Mnu26Main", "Mnu26", 1, "Sur la station en cours"},
    {"Mnu26Main", "Mnu26", 2, "Sur les stations sélectionnées"},
    {nullptr, "Mnu38Main", -1, "Big Data"},
    {"Mnu38Main", "Mnu38Service", 0, "Music Story..."},
    {"Mnu38Main", "Mnu38Service", 1, "Musicovery..."},
};

QString cleMenu(const QString& nom, int index)
{
    return index < 0 ? nom : nom + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

FrmMenu*& instancePtr()
{
    static FrmMenu* f = nullptr;
    return f;
}


// A new run finds the menu form as designed and the filters of the lists at their start.
const vl::reset::Registration kReset("FrmMenu", vl::reset::Stage::Windows, [] {
    FrmMenu::resetInstance();
    PbIFiltreNature = 0;
    PbIFiltreSons = 0;
    PbIFiltreSonsPub = 0;
    PbIFiltreHorlogeType = 0;
    PbIFiltreHorlogeGroupe = 0;
    PbIFiltreArtiste = 0;
    PbIPasSpots = 0;
    PbIRechercheSur = 0;
    PbBMasquerMorceauxStationNonActive = false;
    PbBMasquerMorceauxCategorieNonActive = false;
    PbBAfficherDataSons = false;
});

FrmMenu::Branchement& branchement()
{
    static FrmMenu::Branchement b = nullptr;
    return b;
}
} // namespace

FrmMenu::FrmMenu() : vl::ui::Form(QStringLiteral("FrmMenu"))
{
    using vl::ui::Menu;
    setCaption(QStringLiteral("Menu"));
    MnuDupliquerSemaineMain =
        std::make_unique<Menu>(*this, QStringLiteral("MnuDupliquerSemaineMain"), QStringLiteral("Dupliquer"));
    // A pop-up: its entries show from the grids' right-click menus, not from a menu bar.
    MnuDupliquerSemaineMain->setVisible(false);
    MnuDupliquerSemaine = std::make_unique<vl::ui::ControlArray<Menu>>(
        QStringLiteral("MnuDupliquerSemaine"),
        [this](int i) {
            return std::make_unique<Menu>(*MnuDupliquerSemaineMain, QStringLiteral("MnuDupliquerSemaine"),
                                          QStringLiteral("Type de journée ") + QString::number(i + 1));
        },
        std::initializer_list<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    creerMenus();
    if (branchement())
        branchement()(*this);
}

void FrmMenu::setBranchement(Branchement b)
{
    branchement() = b;
}

void FrmMenu::creerMenus()
{
    using vl::ui::Menu;
    for (const MenuDessin& d : kMenus) {
        const QString nom = QString::fromLatin1(d.nom);
        const QString caption = QString::fromUtf8(d.caption);
        std::unique_ptr<Menu> m;
        if (!d.parent) {
            m = std::make_unique<Menu>(*this, nom, caption);
            // Pop-ups: they show under the buttons and the lists, never in a menu bar.
            m->setVisible(false);
        } else {
            m = std::make_unique<Menu>(*menusParNom_.at(QString::fromLatin1(d.parent)), nom, caption);
        }
        if (d.index >= 0)
            m->setIndex(d.index);
        menusParNom_[cleMenu(nom, d.index)] = m.get();
        menus_.push_back(std::move(m));
    }
}

vl::ui::Menu* FrmMenu::Mnu(const QString& name) const
{
    const auto it = menusParNom_.find(name);
    return it == menusParNom_.end() ? nullptr : it->second;
}

vl::ui::Menu& FrmMenu::Mnu(const QString& name, int index) const
{
    vl::ui::Menu* m = Mnu(cleMenu(name, index));
    if (!m)
        vl::raiseVbError(vl::vberr::ControlArrayElementMissing);
    return *m;
}

FrmMenu& FrmMenu::instance()
{
    FrmMenu*& f = instancePtr();
    if (!f)
        f = new FrmMenu();
    if (!f->IsLoaded())
        f->Load();
    return *f;
}

void FrmMenu::resetInstance()
{
    FrmMenu*& f = instancePtr();
    delete f;
    f = nullptr;
}

} // namespace vl::menus
