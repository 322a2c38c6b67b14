#include "core/forms/FrmMusCategorie.h"

#include "core/forms/Grilles.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Crochets.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

#include <exception>

namespace vl::music {

namespace {

using IL = std::initializer_list<int>;

void onglets(vl::ui::SftTabs& t, std::initializer_list<const char*> captions)
{
    for (const char* c : captions)
        t.addTab(QString::fromUtf8(c));
}

}  // namespace

FenetreRegles::FenetreRegles(const QString& nom, const QString& caption, bool categorie)
    : vl::ui::Form(nom, &vl::mainwindow::Frm_Main::instance()),
      onglets_(*this, categorie ? QStringLiteral("SftTabsMusCategorie") : QStringLiteral("SftTabsMusSujet")),
      prioritesTV_(onglets_,
                   categorie ? QStringLiteral("SftTabsMusCatPrioritesTV") : QStringLiteral("SftTabsMusSujPrioritesTV")),
      arbre_(onglets_, categorie ? QStringLiteral("TreeViewMusCatPriorite") : QStringLiteral("TreeViewMusSujPriorite")),
      priorite_(onglets_, categorie ? QStringLiteral("SftTabsMusCatPriorite") : QStringLiteral("SftTabsMusSujPriorite")),
      cpstt_(priorite_,
             categorie ? QStringLiteral("SftTabsMusCatPrioriteCPSTT") : QStringLiteral("SftTabsMusSujPrioriteCPSTT")),
      has_(priorite_, categorie ? QStringLiteral("SftTabsMusCatPrioriteHAS") : QStringLiteral("SftTabsMusSujPrioriteHAS")),
      affinites_(
          QStringLiteral("fpSpreadMusPrioriteAffinites"),
          [this](int) {
              grillesRegles_.push_back(std::make_unique<vl::spread::Spread>());
              return std::make_unique<GrilleSurPage>(cpstt_, QStringLiteral("fpSpreadMusPrioriteAffinites"),
                                                     *grillesRegles_.back());
          },
          categorie ? IL{0, 1, 2, 3, 4} : IL{5, 6, 7, 8, 9}),
      verification_(
          QStringLiteral("fpSpreadMusPrioriteVerification"),
          [this](int) {
              grillesRegles_.push_back(std::make_unique<vl::spread::Spread>());
              return std::make_unique<GrilleSurPage>(has_, QStringLiteral("fpSpreadMusPrioriteVerification"),
                                                     *grillesRegles_.back());
          },
          categorie ? IL{0, 1, 2} : IL{3, 4, 5}),
      liaisons_(
          QStringLiteral("fpSpreadMusPrioriteLiaisons"),
          [this](int) {
              grillesRegles_.push_back(std::make_unique<vl::spread::Spread>());
              return std::make_unique<GrilleSurPage>(priorite_, QStringLiteral("fpSpreadMusPrioriteLiaisons"),
                                                     *grillesRegles_.back());
          },
          categorie ? IL{0} : IL{1}),
      separation_(
          QStringLiteral("fpSpreadMusPrioriteSeparation"),
          [this](int) {
              grillesRegles_.push_back(std::make_unique<vl::spread::Spread>());
              return std::make_unique<GrilleSurPage>(priorite_, QStringLiteral("fpSpreadMusPrioriteSeparation"),
                                                     *grillesRegles_.back());
          },
          categorie ? IL{0} : IL{1}),
      passagesRegle_(
          QStringLiteral("fpSpreadMusPrioritePassages"),
          [this](int) {
              grillesRegles_.push_back(std::make_unique<vl::spread::Spread>());
              return std::make_unique<GrilleSurPage>(priorite_, QStringLiteral("fpSpreadMusPrioritePassages"),
                                                     *grillesRegles_.back());
          },
          categorie ? IL{0} : IL{1}),
      categorie_(categorie)
{
    setCaption(caption);
    // Laid over the main window's page as part of it: owned by the main window, so that it
    // stays above it, and without a frame of its own.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    if (categorie) {
        onglets(onglets_, {"Priorités", "Passages", "Pile", "Historique", "Horloges", "Diffusion", "Recycling"});
        onglets(priorite_, {"Liaisons", "Affinités", "Vérification", "Séparation", "Passages",
                            "Séparation: Opt. Durées/Quotas", "Duplication"});
        grillesRegles_.push_back(std::make_unique<vl::spread::Spread>());
        separationOptDuree_ = std::make_unique<GrilleSurPage>(
            priorite_, QStringLiteral("fpSpreadMusPrioriteSeparationOptDuree"), *grillesRegles_.back());
        separationOptDuree_->setIndex(0);
    } else {
        onglets(onglets_, {"Priorités", "Passages", "Pile", "Historique", "Horloges", "Diffusion"});
        onglets(priorite_, {"Liaisons", "Affinités", "Vérification", "Séparation", "Passages", "Duplication"});
    }
    onglets(prioritesTV_, {"Règles"});
    onglets(cpstt_, {"Couleur", "Puissance", "Style", "Type", "Tempo"});
    onglets(has_, {"Hier", "Jour d'avant", "Semaine"});

    static const char* const kCat[] = {"fpSpreadMusCatPassages", "fpSpreadMusCatPile", "fpSpreadMusCatHistorique",
                                       "fpSpreadMusCatHorloges", "fpSpreadMusCatDiffusion",
                                       "fpSpreadMusCatRecycling"};
    static const char* const kSuj[] = {"fpSpreadMusSujPassages", "fpSpreadMusSujPile", "fpSpreadMusSujHistorique",
                                       "fpSpreadMusSujHorloges", "fpSpreadMusSujDiffusion"};
    vl::grids::Grilles& g = vl::grids::Grilles::instance();
    const int n = categorie ? g.NbGrillesCategorie() : g.NbGrillesSujet();
    for (int i = 0; i < n; ++i)
        rotation_.push_back(std::make_unique<GrilleSurPage>(
            onglets_, QString::fromLatin1(categorie ? kCat[i] : kSuj[i]),
            categorie ? g.grilleCategorie(i) : g.grilleSujet(i)));
    remettreDessin();

    // Switching a page lays it out first: the layout places only the pages current when it
    // runs. The rule strip places nothing and has no such switch.
    const QString prefixe = categorie ? QStringLiteral("SftTabsMusCat") : QStringLiteral("SftTabsMusSuj");
    const auto basculer = [this](const QString& handler) {
        return [this, handler] {
            vl::forms::appeler(vl::forms::crochets().PageBasculee, Name() + QLatin1Char(':') + handler);
        };
    };
    onglets_.Switched = basculer(onglets_.Name() + QStringLiteral("_Switched"));
    priorite_.Switched = basculer(prefixe + QStringLiteral("Priorite_Switched"));
    cpstt_.Switched = basculer(prefixe + QStringLiteral("PrioriteCPSTT_Switched"));
    has_.Switched = basculer(prefixe + QStringLiteral("PrioriteHAS_Switched"));
}

void FenetreRegles::remettreDessin()
{
    Move(0, 0, 12735, 6315);
    onglets_.Move(60, 60, 12615, 6195);
    onglets_.place(prioritesTV_, 0);
    prioritesTV_.Move(60, 393, 12435, 360);
    onglets_.place(arbre_, 0);
    arbre_.Move(60, 1120, 4935, 4935);
    onglets_.place(priorite_, 0);
    priorite_.Move(5025, 1710, 7530, 4345);
    priorite_.place(cpstt_, 1);
    cpstt_.Move(60, 390, 7410, 3905);
    priorite_.place(has_, 2);
    has_.Move(60, 390, 7410, 3905);
    for (GrilleSurPage& a : affinites_) {
        cpstt_.place(a, a.Index() % 5);
        a.Move(60, 360, 7290, 3465);
    }
    static const int kHauteursVerif[] = {1515, 1515, 2655};
    for (GrilleSurPage& v : verification_) {
        has_.place(v, v.Index() % 3);
        v.Move(60, 420, 7290, kHauteursVerif[v.Index() % 3]);
    }
    for (GrilleSurPage& l : liaisons_) {
        priorite_.place(l, 0);
        l.Move(60, 420, 7410, 1995);
    }
    for (GrilleSurPage& s : separation_) {
        priorite_.place(s, 3);
        s.Move(60, 420, 7410, 1755);
    }
    for (GrilleSurPage& p : passagesRegle_) {
        priorite_.place(p, 4);
        p.Move(60, 420, 7410, 1515);
    }
    if (separationOptDuree_) {
        priorite_.place(*separationOptDuree_, 5);
        separationOptDuree_->Move(60, 420, 7410, 1755);
    }
    for (size_t i = 0; i < rotation_.size(); ++i) {
        onglets_.place(*rotation_[i], static_cast<int>(i) + 1);
        rotation_[i]->Move(60, i == 0 ? 720 : 360, 12495, i == 0 ? 5085 : 5395);
    }
    for (vl::ui::SftTabs* t : {&onglets_, &prioritesTV_, &priorite_, &cpstt_, &has_})
        t->setCurrent(0);
    // The rule grids as made: start-up gives them their sheets and layouts.
    for (const auto& g : grillesRegles_)
        g->Reset();
}

GrilleSurPage& FenetreRegles::fpSpreadMusPrioriteSeparationOptDuree(int i)
{
    if (!separationOptDuree_ || i != 0)
        vl::raiseVbError(vl::vberr::ControlArrayElementMissing);
    return *separationOptDuree_;
}

VueRegles FenetreRegles::vue()
{
    VueRegles v{*this,       onglets_, prioritesTV_, arbre_, priorite_, cpstt_, has_, {}, {},
                liaisons_(categorie_ ? 0 : 1), separation_(categorie_ ? 0 : 1),
                passagesRegle_(categorie_ ? 0 : 1), separationOptDuree_.get(), {}, categorie_ ? 0 : 1,
                categorie_ ? 0 : 5, categorie_ ? 0 : 3};
    for (GrilleSurPage& a : affinites_)
        v.affinites.push_back(&a);
    for (GrilleSurPage& g : verification_)
        v.verification.push_back(&g);
    for (const auto& r : rotation_)
        v.rotation.push_back(r.get());
    return v;
}

FrmMusCategorie::FrmMusCategorie() : FenetreRegles(QStringLiteral("FrmMusCategorie"), QStringLiteral("Catégorie"), true)
{
    // Over the passages pane, on its tab.
    onglets_.place(ComboMusCatStatsTypeJournee, 1);
    ComboMusCatStatsTypeJournee.Move(60, 375, 3015, 315);
}

namespace {
FrmMusCategorie*& instanceFrmMusCategorie()
{
    static FrmMusCategorie* f = nullptr;
    return f;
}

// A new run finds the window hidden, as designed.
const vl::reset::Registration kResetFrmMusCategorie("FrmMusCategorie", vl::reset::Stage::Windows, [] {
    if (FrmMusCategorie* f = instanceFrmMusCategorie()) {
        f->Hide();
        f->remettreDessin();
    }
});
} // namespace

FrmMusCategorie& FrmMusCategorie::instance()
{
    // Loaded at start-up and kept to the end of the run.
    FrmMusCategorie*& f = instanceFrmMusCategorie();
    if (!f)
        f = new FrmMusCategorie();
    return *f;
}

FrmMusSujet::FrmMusSujet() : FenetreRegles(QStringLiteral("FrmMusSujet"), QStringLiteral("Sujet"), false)
{
    // Over the passages pane, on its tab.
    onglets_.place(ComboMusSujStatsTypeJournee, 1);
    ComboMusSujStatsTypeJournee.Move(60, 375, 3015, 315);
}

namespace {
FrmMusSujet*& instanceFrmMusSujet()
{
    static FrmMusSujet* f = nullptr;
    return f;
}

// A new run finds the window hidden, as designed.
const vl::reset::Registration kResetFrmMusSujet("FrmMusSujet", vl::reset::Stage::Windows, [] {
    if (FrmMusSujet* f = instanceFrmMusSujet()) {
        f->Hide();
        f->remettreDessin();
    }
});
} // namespace

FrmMusSujet& FrmMusSujet::instance()
{
    FrmMusSujet*& f = instanceFrmMusSujet();
    if (!f)
        f = new FrmMusSujet();
    return *f;
}

}  // namespace vl::music
