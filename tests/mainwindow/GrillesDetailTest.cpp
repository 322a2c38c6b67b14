// The detail, pane and rule grids through the program's own start-up and layout pass.
#include "MainWindowTestSupport.h"

#include "core/forms/FrmMusCategorie.h"
#include "core/forms/Grilles.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "music/Lib_Musique_Regles.h"
#include "music/Lib_Musique_Priorites.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

using namespace vl::mainwindow;
using vl::music::FenetreRegles;
using vl::music::FrmMusCategorie;
using vl::music::FrmMusSujet;
using vl::spread::Spread;
using vl::test::MainWindowRun;

namespace {

// Every rule grid of a window.
std::vector<Spread*> grillesRegles(FenetreRegles& w, bool categorie)
{
    const int k = categorie ? 0 : 1, a = categorie ? 0 : 5, v = categorie ? 0 : 3;
    std::vector<Spread*> l = {&w.fpSpreadMusPrioriteLiaisons(k).Grille(),
                              &w.fpSpreadMusPrioriteSeparation(k).Grille(),
                              &w.fpSpreadMusPrioritePassages(k).Grille()};
    if (categorie)
        l.push_back(&w.fpSpreadMusPrioriteSeparationOptDuree(0).Grille());
    for (int i = a; i < a + 5; ++i)
        l.push_back(&w.fpSpreadMusPrioriteAffinites(i).Grille());
    for (int i = v; i < v + 3; ++i)
        l.push_back(&w.fpSpreadMusPrioriteVerification(i).Grille());
    return l;
}

class GrillesDetail : public MainWindowRun {
protected:
    Frm_Main_Evenements& f = Frm_Main_Evenements::instance();
    ControlesPages& c = ControlesPages::instance();

    void redimensionner(double largeur, double hauteur)
    {
        f.setWindowState(vl::ui::vbNormal);
        f.Move(0, 0, largeur, hauteur);
        f.Form_Resize();
    }
};

TEST_F(GrillesDetail, StartUpLeavesEveryRuleGridWithTheNineStrategiesAndStrategyOneCurrent)
{
    vl::music::PbINoStrategie = 3;
    ASSERT_NO_FATAL_FAILURE(startUp());
    EXPECT_EQ(vl::music::PbINoStrategie, 1);
    const auto& noms = *vl::settings::FrmSetup::instance().TexteMusStrategie;
    std::vector<Spread*> toutes = grillesRegles(FrmMusCategorie::instance(), true);
    for (Spread* g : grillesRegles(FrmMusSujet::instance(), false))
        toutes.push_back(g);
    ASSERT_EQ(toutes.size(), 23u);
    for (Spread* g : toutes) {
        ASSERT_EQ(g->SheetCount(), 9);
        for (int s = 1; s <= 9; ++s) {
            g->setSheet(s);
            EXPECT_EQ(g->SheetName(), QString::fromUtf8("Stratégie %1").arg(s));
            EXPECT_EQ(g->SheetName(), noms(s - 1).Text());
        }
    }
    // The detail grids and the panes are laid out too, before the window shows.
    const vl::grids::Grilles& g = vl::grids::Grilles::instance();
    Spread& artiste = g.fpSpreadMusiqueDetail(1);
    artiste.setSheet(1);
    EXPECT_EQ(artiste.SheetName(), QStringLiteral("Morceau"));
    artiste.setSheet(2);
    EXPECT_EQ(artiste.SheetName(), QStringLiteral("Son"));
    EXPECT_EQ(g.fpSpreadMusiqueArtiste().MaxCols(), 4);
    EXPECT_EQ(g.fpSpreadMusCatPassages().MaxRows(), 28);
    EXPECT_EQ(g.fpSpreadMusSujHistorique().MaxRows(), 168);
    EXPECT_EQ(g.fpSpreadMusiqueDetail(23).MaxCols(), 10);
}

// A resize of the main window refits the detail grids under the lists, the panes and the
// rule grids on show, and leaves their rows and what the rules put in them as they were.
TEST_F(GrillesDetail, AResizeRefitsWithoutTouchingRowsOrValues)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    redimensionner(20000, 12600);

    // The artist's songs under the artist list.
    f.SftTabsMusique.setCurrent(1);
    Spread& detail = c.fpSpreadMusiqueDetail(1).Grille();
    detail.setSheet(1);
    detail.setMaxRows(2);
    detail.SetText(2, 2, QStringLiteral("Un titre"));
    const double titre = detail.ColWidth(2), id = detail.ColWidth(1);
    redimensionner(16000, 11000);
    detail.setSheet(1);
    EXPECT_EQ(detail.MaxRows(), 2);
    EXPECT_EQ(detail.GetText(2, 2), QStringLiteral("Un titre"));
    EXPECT_LT(detail.ColWidth(2), titre);
    EXPECT_EQ(detail.ColWidth(1), id);

    // The category page: the link grid on show and the stack pane.
    f.SftTabsMusique.setCurrent(2);
    c.SftTabsMusCatSuj.setCurrent(0);
    FrmMusCategorie& w = FrmMusCategorie::instance();
    Spread& liaisons = w.fpSpreadMusPrioriteLiaisons(0).Grille();
    liaisons.setSheet(3);
    liaisons.SetText(1, 2, QStringLiteral("07"));
    liaisons.SetText(2, 2, QStringLiteral("11"));
    Spread& pile = vl::grids::Grilles::instance().fpSpreadMusCatPile();
    pile.setMaxRows(3);
    pile.SetText(10, 3, QStringLiteral("00012345"));
    redimensionner(20000, 12600);
    const double large = liaisons.ColWidth(1);
    redimensionner(15000, 11000);
    liaisons.setSheet(3);
    EXPECT_EQ(liaisons.GetText(1, 2), QStringLiteral("07"));
    EXPECT_EQ(liaisons.GetText(2, 2), QStringLiteral("11"));
    EXPECT_EQ(liaisons.GetText(1, 1), QStringLiteral("03"));
    EXPECT_EQ(liaisons.SheetName(), QString::fromUtf8("Stratégie 3"));
    EXPECT_LT(liaisons.ColWidth(1), large);
    EXPECT_NEAR(liaisons.ColWidth(1), std::max(0.0, liaisons.Width() - 1800.0 - 120) / 120 / 2, 1e-9);
    EXPECT_EQ(pile.MaxRows(), 3);
    EXPECT_EQ(pile.GetText(10, 3), QStringLiteral("00012345"));
    // The stack pane follows its window once shown.
    w.SftTabsMusCategorie.setCurrent(2);
    const double etroite = pile.ColWidth(5);
    redimensionner(21000, 12600);
    EXPECT_GT(pile.ColWidth(5), etroite);
    EXPECT_EQ(pile.MaxRows(), 3);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

// Pictures of the detail, pane and rule grids for a person to look at: run under a real
// display with VL_DETAIL_SHOTS set to a folder.
TEST_F(GrillesDetail, PicturesWhenAsked)
{
    const QString dossier = qEnvironmentVariable("VL_DETAIL_SHOTS");
    if (dossier.isEmpty())
        GTEST_SKIP() << "VL_DETAIL_SHOTS not set";
    QDir().mkpath(dossier);
    ASSERT_NO_FATAL_FAILURE(startUp());
    // Names given to the colours change the settings, which the end of the run offers to save.
    user_.expectMsgBox(QStringLiteral("Voulez-vous enregistrer les options ?"), vl::interaction::vbNo);
    auto& s = vl::settings::FrmSetup::instance();
    const char* const couleurs[] = {"Rouge", "Orange", "Vert", "Bleu", "Violet"};
    for (int i = 0; i < 5; ++i)
        (*s.TexteMusCouleur)(i).setText(QString::fromLatin1(couleurs[i]));
    vl::music::InitGeneralMusCatSujGrid();
    // A few rows as the fillers would write them.
    Spread& detail = c.fpSpreadMusiqueDetail(1).Grille();
    detail.setSheet(1);
    detail.setMaxRows(3);
    const char* const lignes[3][7] = {
        {"00012345", "Quand la musique est bonne", "", "4:31", "Goldman", "Gold", "FR"},
        {"00012346", "Envole-moi", "", "3:58", "Goldman", "Gold", "FR"},
        {"00012347", "Je te donne", "Version longue", "4:10", "Goldman", "Gold", ""}};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 7; ++col)
            detail.SetText(col + 1, r + 1, QString::fromUtf8(lignes[r][col]));
    Spread& images = c.fpSpreadMusiqueArtiste(0).Grille();
    images.setMaxRows(2);
    images.SetText(2, 1, QStringLiteral("Quand la musique est bonne"));
    images.SetText(2, 2, QStringLiteral("Envole-moi"));
    Spread& pile = vl::grids::Grilles::instance().fpSpreadMusCatPile();
    pile.setMaxRows(2);
    pile.SetText(1, 1, QStringLiteral("000001"));
    pile.SetText(2, 1, QStringLiteral("Quand la musique est bonne"));
    pile.SetText(10, 1, QStringLiteral("00012345"));

    FrmMusCategorie& w = FrmMusCategorie::instance();
    const struct {
        const char* nom;
        int musique, artiste, onglet, parametre, sous;
    } vues[] = {
        {"artist-detail", 1, 0, 0, 0, 0},    {"artist-pictures", 1, 1, 0, 0, 0},
        {"category-links", 2, 0, 0, 0, 0},   {"category-affinities", 2, 0, 0, 1, 0},
        {"category-week", 2, 0, 0, 2, 2},    {"category-passages", 2, 0, 1, 0, 0},
        {"category-stack", 2, 0, 2, 0, 0},   {"category-history", 2, 0, 3, 0, 0},
    };
    const struct {
        const char* nom;
        double w, h;
    } tailles[] = {{"large", 21000, 13500}, {"small", 15000, 10500}};
    for (const auto& t : tailles)
        for (const auto& v : vues) {
            f.SftTabsMusique.setCurrent(v.musique);
            c.SftTabsMusArtiste.setCurrent(v.artiste);
            c.SftTabsMusCatSuj.setCurrent(0);
            w.SftTabsMusCatPriorite.setCurrent(v.parametre);
            w.SftTabsMusCatPrioriteCPSTT.setCurrent(0);
            w.SftTabsMusCatPrioriteHAS.setCurrent(v.sous);
            w.SftTabsMusCategorie.setCurrent(v.onglet);
            redimensionner(t.w, t.h);
            for (int i = 0; i < 20; ++i) {
                QCoreApplication::processEvents();
                QThread::msleep(10);
            }
            const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
            const QPixmap image = ecran.isNull() ? f.grab() : ecran;
            const QString nom = QStringLiteral("/%1-%2.png").arg(QLatin1String(v.nom), QLatin1String(t.nom));
            ASSERT_TRUE(image.save(dossier + nom));
        }
}

} // namespace
