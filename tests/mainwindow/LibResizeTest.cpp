// The main window's layout pass run on the real window offscreen, its geometry read back.
#include "core/Globals.h"
#include "core/Edition.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/Grilles.h"
#include "grids/Lib_Tableur_Priorites.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "mainwindow/Lib_Resize.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "core/forms/FrmMusCategorie.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "support/Golden.h"
#include "platform/reset/ResetRegistry.h"
#include "support/TempRoot.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QDir>
#include <QPixmap>
#include <gtest/gtest.h>
#include <iostream>
#include <functional>
#include <map>
#include <tuple>

namespace {

using vl::mainwindow::ControlesPages;
using vl::mainwindow::Frm_Main;
using vl::mainwindow::Frm_Main_Evenements;
using vl::mainwindow::ResizeCurrentOngletMain;
using vl::music::FrmMusCategorie;
using vl::music::FrmMusSujet;
using vl::ui::Control;

struct Rect {
    double l, t, w, h;
    bool v;
    bool operator==(const Rect&) const = default;
};
void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "(" << r.l << ", " << r.t << ") " << r.w << " x " << r.h << (r.v ? "" : " hidden");
}

Rect geo(const Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height(), c.Visible()}; }
Rect geo(const vl::ui::Form& f) { return {f.Left(), f.Top(), f.Width(), f.Height(), f.Visible()}; }

// Every control of the three windows by name and index.
using Photo = std::map<std::tuple<QString, QString, int>, Rect>;
Photo photo()
{
    Photo p;
    for (vl::ui::Form* f : std::initializer_list<vl::ui::Form*>{&Frm_Main_Evenements::instance(), &FrmMusCategorie::instance(),
                                                                 &FrmMusSujet::instance()}) {
        p[{f->Name(), QString(), -1}] = geo(*f);
        for (Control* c : f->Controls())
            p[{f->Name(), c->Name(), c->Index()}] = geo(*c);
    }
    return p;
}

class LibResize : public ::testing::Test {
protected:
    Frm_Main_Evenements& f = Frm_Main_Evenements::instance();
    ControlesPages& c = ControlesPages::instance();
    vl::test::TempRoot root_;
    vl::test::User user_;

    void SetUp() override
    {
        // A failing statement is written to the trace log of the base.
        vl::core::PbTBase[0].DossierLogHisto = QStringLiteral("C:\\Logs\\");
        QDir().mkpath(root_.hostPath(QStringLiteral("C/Logs")));
        vl::core::PbBFrmSetupCharge = true;
        vl::core::PbBFrmMainCharge = true;
        c.MnuSonCartoucheur().setChecked(false);
        f.SftTabsMain.setCurrent(0);
        f.SftTabsMusique.setCurrent(0);
        f.SftTabsPublicite.setCurrent(0);
        f.Move(0, 0, 20445, 12600);
        principal(20295, 10575);
        erreurs_ = vl::core::reportedErrors().size();
    }
    void principal(double w, double h) { f.SftTabsMain.Move(0, 510, w, h); }
    void passe() { ResizeCurrentOngletMain(0, 0, QStringLiteral("LibResizeTest:passe")); }
    qsizetype nouvellesErreurs() const
    {
        const QStringList& r = vl::core::reportedErrors();
        for (qsizetype i = erreurs_; i < r.size(); ++i)
            std::cerr << r[i].toStdString() << "\n";
        return r.size() - erreurs_;
    }

    qsizetype erreurs_ = 0;
};

// ---- Places of the controls ----------------------------------------------------------------

QString twips(double v)
{
    return QString::number(v, 'g', 10);
}

// A control's place: window and name, index, left, top, width x height in twips, "hidden"
// when it is (unless `visibility` is false), and the two ends of a line.
QString place(const Control& c, bool visibility = true)
{
    QString s = (c.parentForm() ? c.parentForm()->Name() : QStringLiteral("?")) + QLatin1Char('.') + c.Name();
    if (c.Index() >= 0)
        s += QLatin1Char('(') + QString::number(c.Index()) + QLatin1Char(')');
    s += QStringLiteral(": %1 %2 %3 x %4")
             .arg(twips(c.Left()), twips(c.Top()), twips(c.Width()), twips(c.Height()));
    if (visibility && !c.Visible())
        s += QStringLiteral(" hidden");
    if (const auto* l = dynamic_cast<const vl::mainwindow::Ligne*>(&c))
        s += QStringLiteral(" line (%1, %2)-(%3, %4)")
                 .arg(twips(l->X1()), twips(l->Y1()), twips(l->X2()), twips(l->Y2()));
    return s;
}

// The text of the golden dump: titled sections of control places.
class Places {
public:
    void section(const QString& title) { text_ += QStringLiteral("\n== ") + title + QLatin1Char('\n'); }
    void operator()(std::initializer_list<const Control*> controls)
    {
        for (const Control* c : controls)
            text_ += place(*c) + QLatin1Char('\n');
    }
    // Controls whose visibility follows something else than the layout.
    void geometry(std::initializer_list<const Control*> controls)
    {
        for (const Control* c : controls)
            text_ += place(*c, false) + QLatin1Char('\n');
    }
    void window(const vl::ui::Form& f)
    {
        text_ += f.Name() + QStringLiteral(": %1 %2 %3 x %4")
                                .arg(twips(f.Left()), twips(f.Top()), twips(f.Width()), twips(f.Height()));
        text_ += f.Visible() ? QStringLiteral("\n") : QStringLiteral(" hidden\n");
    }
    const QString& text() const { return text_; }

private:
    QString text_ =
        QStringLiteral("# Places of the main window's controls after the layout pass, in twips:\n"
                       "# left top width x height. Made by LibResize.PlacesAfterThePass;\n"
                       "# VL_UPDATE_GOLDEN=1 rewrites it after a change of layout that is meant.\n");
};

// The places the pass gives at given window sizes, tabs and settings, against the golden
// file. Each section starts from the window at its design size, as every test does; the
// tests below check what the pass does (what it leaves alone, its limits, its shares).
TEST_F(LibResize, PlacesAfterThePass)
{
    Places p;
    auto neuf = [&](const QString& titre) {
        // Each section starts from a new run, as a test of its own would.
        vl::reset::resetAll(vl::reset::Stage::Values);
        SetUp();
        vl::mainwindow::PbBEditeurSimple = false;
        vl::sound::PbINoSortieEditeur = 0;
        p.section(titre);
    };
    // The sub-tab strip of the song page is the music tab's left column less 30 twips.
    auto pageSon = [&](double largeur) { principal(largeur + 30 + 120 + 5100 + 120, 10575); };

    neuf(QStringLiteral("Window 15000 wide, menu buttons 4 and 6 of 400 and 1200"));
    f.setWidth(15000);
    f.PushButtonMenu(4).setWidth(400);
    f.PushButtonMenu(6).setWidth(1200);
    passe();
    p({&f.SftTabsMusique, &f.PushButtonMenu(4), &f.PushButtonMenu(6)});

    neuf(QStringLiteral("No current main tab, music tab 3"));
    f.SftTabsMain.setCurrent(-1);
    f.SftTabsMusique.setCurrent(3);
    passe();
    p({&f.SftTabsMusique, &c.fpSpreadMusique(3)});

    neuf(QStringLiteral("Song page"));
    passe();
    p({&c.fpSpreadMusique(0), &c.SftTabsMusMorceau, &c.PictureButtonsMusCSSD, &c.PropertyGridMus(0),
       &c.SftTabsCart});
    p.section(QStringLiteral("Song page, nature 2 (\"Jingle\")"));
    c.SftTabsMusNatureMorceau.setCurrent(2);
    passe();
    for (const vl::ui::TreeView& t : c.TreeViewCategories)
        p({&t});
    p({&c.fpSpreadMusique(0), &c.PropertyGridMus(0)});

    neuf(QStringLiteral("Song page with the cartridge panel"));
    c.MnuSonCartoucheur().setChecked(true);
    passe();
    p({&c.PropertyGridMus(0), &c.SftTabsCart});
    for (int j = 0; j < 8; ++j)
        p({&c.PictureCartouche(j)});
    // A cartridge's counter and bar show with what it holds.
    for (int j = 0; j < 4; ++j)
        p.geometry({&c.ProgressBarCart(j), &c.SftButtonEjectCartouche(j), &c.LabelChronoCartouche(j)});
    p.section(QStringLiteral("Song page with the cartridge panel, sub-page 1 (\"Image\")"));
    c.SftTabsMusMorceau.setCurrent(1);
    passe();
    p({&c.SftTabsCart, &c.PropertyGridMus(0)});
    p.section(QStringLiteral("Song page, sub-page 1, the cartridge panel switched off"));
    c.MnuSonCartoucheur().setChecked(false);
    passe();
    p({&c.SftTabsCart});

    neuf(QStringLiteral("Song page, sub-page 1"));
    c.SftTabsMusMorceau.setCurrent(1);
    passe();
    p({&c.ImageMusMorArt(0), &c.ImageMusMorArt(2)});
    p.section(QStringLiteral("Song page, sub-page 2"));
    c.SftTabsMusMorceau.setCurrent(2);
    passe();
    p({&c.ImageMorceauArtisteVideo(0)});
    p.section(QStringLiteral("Song page, sub-page 3"));
    c.SftTabsMusMorceau.setCurrent(3);
    passe();
    p({&c.fpSpreadMusMorceauHistorique(0)});

    neuf(QStringLiteral("Sound panel on a page 16875 wide"));
    pageSon(16875);
    passe();
    p({&c.SftTabsMusMorceau, &c.StatusBarPtx, &c.FrameEditeurMP2, &c.fpSpreadPointeurs, &c.SftButtonSavePTX,
       &c.PictureMP2(0), &c.PictureMP2(1), &c.PictureChrono(0), &c.PicturePointeursToolsBar(0),
       &c.MyFramePointeurs, &c.LabelMousePos, &c.SftButtonEcouteFadeInFadeOut(1), &c.LabelTypeDeFin,
       &c.ComboTypeDeFin, &c.ComboVersionSon, &c.MyFramePointeursSteps, &c.LabelDuration,
       &c.PicturePointeursToolsBar(1), &c.LabelPlayPosition});

    neuf(QStringLiteral("Simple editor on a page 16875 wide"));
    pageSon(16875);
    vl::mainwindow::PbBEditeurSimple = true;
    passe();
    p({&c.FrameMasquePtx, &c.PictureBMPTravail, &c.VScrollZoom, &c.HScrollESLateral, &c.LineTeteLectureES,
       &c.LineIntroESBMPGlobal(0)});
    vl::mainwindow::PbBEditeurSimple = false;

    neuf(QStringLiteral("Artist page, content 3000 high, sub-page 1"));
    principal(20295, 3000 + 450 + 420);
    f.SftTabsMusique.setCurrent(1);
    c.SftTabsMusArtiste.setCurrent(1);
    passe();
    p({&c.fpSpreadMusique(1), &c.SftTabsMusArtiste, &c.ImageMusMorArt(1), &c.fpSpreadMusiqueArtiste(0),
       &c.PropertyGridMus(1)});
    p.section(QStringLiteral("Artist page, content 3000 high, sub-page 2"));
    c.SftTabsMusArtiste.setCurrent(2);
    passe();
    p({&c.ImageMorceauArtisteVideo(1)});

    neuf(QStringLiteral("List pages"));
    const struct {
        int page;
        double contenu;
        bool detail;
    } listes[] = {{3, 1000, false}, {24, 1000, false}, {5, 1000, true},  {7, 1000, true},
                  {21, 1000, true}, {12, 1000, true},  {22, 1000, true}, {14, 10, true}};
    for (const auto& k : listes) {
        p.section(QStringLiteral("List page %1, content %2 high").arg(k.page).arg(k.contenu));
        principal(20295, k.contenu + 450 + 420);
        f.SftTabsMusique.setCurrent(k.page);
        passe();
        p({&c.fpSpreadMusique(k.page)});
        if (k.detail)
            p({&c.fpSpreadMusiqueDetail(k.page)});
    }

    neuf(QStringLiteral("Page 23 (layout D with the detail command bar), content 1000 high"));
    principal(20295, 1000 + 450 + 420);
    f.SftTabsMusique.setCurrent(23);
    passe();
    p({&c.PictureButtonsMusCSSDDetail, &c.PropertyGridMusDetail(23), &c.PropertyGridMus(23)});
    p.section(QStringLiteral("Page 5, content 1000 high"));
    f.SftTabsMusique.setCurrent(5);
    passe();
    p({&c.PictureButtonsMusCSSDDetail, &c.PropertyGridMus(5), &c.fpSpreadExclusion});
    p.section(QStringLiteral("Page 24 (G-Selector), content 1000 high"));
    f.SftTabsMusique.setCurrent(24);
    passe();
    p({&c.PropertyGridMus(24)});

    neuf(QStringLiteral("Week page, music tab 12000 x 6000"));
    principal(12120, 6420);
    f.SftTabsMusique.setCurrent(4);
    c.PropertyGridMus(4).setVisible(true);
    for (int k = 0; k < 4; ++k) {
        p.section(QStringLiteral("Week page, music tab 12000 x 6000, sub-page %1").arg(k));
        c.SftTabsSemaine.setCurrent(k);
        passe();
        p({&c.SftTabsSemaine, &vl::grids::Grilles::instance().TreeViewSemaine(k),
           &c.fpSpreadMusique(k == 0 ? 4 : 25 + k)});
    }

    neuf(QStringLiteral("Advertising pages"));
    f.SftTabsMain.setCurrent(1);
    const struct {
        int page;
        double contenu;
        bool detail, bis;
    } pubs[] = {{0, 1000, true, true}, {1, 1000, true, false}, {6, 1000, true, false},
                {0, 30, false, false}, {0, 10, false, false},  {3, 1000, false, false}};
    for (const auto& k : pubs) {
        p.section(QStringLiteral("Advertising page %1, content %2 high").arg(k.page).arg(k.contenu));
        principal(20295, k.contenu + 450 + 420);
        f.SftTabsPublicite.setCurrent(k.page);
        passe();
        p({&c.fpSpreadPublicite(k.page)});
        if (k.detail)
            p({&c.fpSpreadPubliciteDetail(k.page)});
        if (k.bis)
            p({&c.fpSpreadPubliciteDetailBis(k.page)});
    }

    neuf(QStringLiteral("Category page and its window, music tab 12000 x 8000"));
    principal(12120, 8420);
    f.SftTabsMusique.setCurrent(2);
    passe();
    FrmMusCategorie& w = FrmMusCategorie::instance();
    p({&c.SftTabsMusCatSuj, &c.fpSpreadMusique(2), &c.PictureButtonsMusCSSD, &c.PropertyGridMus(2),
       &c.PropertyGridMus(29)});
    p.window(w);
    p({&w.SftTabsMusCatPrioritesTV, &w.TreeViewMusCatPriorite, &w.SftTabsMusCatPriorite,
       &w.fpSpreadMusPrioriteLiaisons(0)});

    EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("mainwindow/lib_resize_places.txt"), p.text()));
    EXPECT_EQ(nouvellesErreurs(), 0);
}

// ---- Frame of the pass --------------------------------------------------------------------

TEST_F(LibResize, GuardsLeaveEverythingAsItWas)
{
    struct Cas {
        bool setup, main, quitte;
    } const cas[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const Cas& k : cas) {
        vl::core::PbBFrmSetupCharge = k.setup;
        vl::core::PbBFrmMainCharge = k.main;
        vl::mainwindow::PbBQuitter = k.quitte;
        // The category page's switch runs the pass too, which does nothing either.
        f.SftTabsMusique.setCurrent(2);
        const Photo avant = photo();
        passe();
        EXPECT_EQ(photo(), avant);
        EXPECT_FALSE(FrmMusCategorie::instance().Visible());
    }
    vl::mainwindow::PbBQuitter = false;
}

TEST_F(LibResize, SheetWidthButtonsStandBeforeTheEndOfTheirBars)
{
    passe();
    // The sheet width buttons stand 380 twips before the end of their bars.
    EXPECT_EQ(c.PushButtonMusPub(0).Left(), c.PictureButtonsMusCSSD.Width() - 380);
    EXPECT_EQ(c.PushButtonMusPub(1).Left(), c.PictureButtonsPubCSSD.Width() - 380);
    EXPECT_EQ(nouvellesErreurs(), 0);
}

TEST_F(LibResize, SheetWidthChoiceGivesTheRightHandColumn)
{
    const std::pair<int16_t, double> cas[] = {{0, 5100}, {1, 7650}, {2, 10200}, {3, 0}};
    for (const auto& [choix, largeur] : cas) {
        vl::mainwindow::PbICoeffLargeur = choix;
        passe();
        EXPECT_EQ(c.PictureButtonsMusCSSD.Width(), largeur) << choix;
        // The music left column: 20175 - 120 - the column, less the nature strip.
        EXPECT_EQ(c.fpSpreadMusique(0).Width(), 20175 - 120 - largeur - 315) << choix;
    }
}

TEST_F(LibResize, NoCurrentMainTabMakesTheMusicTabCurrentAndLaysItOut)
{
    f.SftTabsMain.setCurrent(-1);
    f.SftTabsMusique.setCurrent(3);
    passe();
    // Its places are those of PlacesAfterThePass.
    EXPECT_EQ(f.SftTabsMain.Current(), 0);
    EXPECT_TRUE(c.fpSpreadMusique(3).Visible());
}

TEST_F(LibResize, AMainTabNarrowerThanTheMarginsGivesZeroSizes)
{
    principal(100, 300);
    passe();
    EXPECT_EQ(f.SftTabsMusique.Width(), 0);
    EXPECT_EQ(f.SftTabsMusique.Height(), 0);
    EXPECT_EQ(nouvellesErreurs(), 0);
}

TEST_F(LibResize, AFailingStatementIsReportedWithItsLineAndThePassGoesOn)
{
    // A width that no 32-bit measure holds.
    principal(3.0e9, 10575);
    passe();
    EXPECT_EQ(nouvellesErreurs(), 1);
    EXPECT_EQ(vl::core::PbLErrNumber, vl::vberr::Overflow);
    EXPECT_GT(vl::core::PbLErl, 0);
    EXPECT_TRUE(vl::core::reportedErrors().back().contains(QStringLiteral("Lib_Resize:ResizeCurrentOngletMain")));
    // The measure kept its value (0) and the rest was laid out.
    EXPECT_EQ(f.SftTabsMusique.Width(), 0);
    EXPECT_EQ(f.SftTabsMusique.Height(), 10155);
}

TEST_F(LibResize, AMainTabOfAnotherTagRunsOnlyTheClosingStep)
{
    passe();
    f.SftTabsMain.setTabTag(0, QStringLiteral("Autre"));
    principal(15000, 8000);
    c.PictureButtonsMusCSSD.setWidth(4000);
    const Photo avant = photo();
    passe();
    f.SftTabsMain.setTabTag(0, QStringLiteral("Musique"));
    Photo apres = photo();
    // Only the sheet width button of the music bar moved, to 380 twips before the bar's end.
    EXPECT_EQ(c.PushButtonMusPub(0).Left(), 4000 - 380);
    apres[{QStringLiteral("Frm_Main"), QStringLiteral("PushButtonMusPub"), 0}] =
        avant.at({QStringLiteral("Frm_Main"), QStringLiteral("PushButtonMusPub"), 0});
    EXPECT_EQ(apres, avant);
    EXPECT_FALSE(FrmMusCategorie::instance().Visible());
    EXPECT_EQ(nouvellesErreurs(), 0);
}

// ---- Song page ------------------------------------------------------------------------------

TEST_F(LibResize, AListAreaHigherThanTheContentGivesTheListNoHeight)
{
    // A music content of 5000 twips, under the strip's 6465.
    principal(20295, 5000 + 450 + 420);
    c.SftTabsMusNatureMorceau.setCurrent(3);
    passe();
    EXPECT_EQ(c.fpSpreadMusique(0).Height(), 0);
    EXPECT_EQ(c.TreeViewCategories(4).Height(), 0);
    EXPECT_EQ(c.SftTabsMusMorceau.Top(), 360 + 30);
    EXPECT_EQ(c.SftTabsMusMorceau.Height(), 6465);
    EXPECT_EQ(c.PropertyGridMus(0).Height(), 5000 - 495);
    EXPECT_EQ(nouvellesErreurs(), 0);
}

TEST_F(LibResize, CartridgesStandBesideTheSoundPanelOnly)
{
    passe();
    const double pleine = c.PropertyGridMus(0).Height();
    c.MnuSonCartoucheur().setChecked(true);
    passe();
    // The panel stands under the property sheet, which gives it the room; four
    // cartridges of eight show. (Their places: PlacesAfterThePass.)
    EXPECT_TRUE(c.SftTabsCart.Visible());
    EXPECT_EQ(c.SftTabsCart.Left(), c.PropertyGridMus(0).Left());
    EXPECT_LT(c.PropertyGridMus(0).Top() + c.PropertyGridMus(0).Height(), c.SftTabsCart.Top());
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(c.PictureCartouche(j).Visible(), j < 4) << j;

    // Page "Image": the panel keeps its place and the sheet its full height.
    c.SftTabsMusMorceau.setCurrent(1);
    passe();
    EXPECT_TRUE(c.SftTabsCart.Visible());
    EXPECT_EQ(c.PropertyGridMus(0).Height(), pleine);

    c.MnuSonCartoucheur().setChecked(false);
    passe();
    EXPECT_FALSE(c.SftTabsCart.Visible());
}

TEST_F(LibResize, ConversionColumnsShareWhatColumnZeroLeaves)
{
    vl::spread::Spread& g = c.fpSpreadConversion.Grille();
    g.setSheetCount(2);
    for (int s = 1; s <= 2; ++s) {
        g.setSheet(s);
        g.setMaxCols(3);
        g.setColWidth(0, g.TwipsToColWidth(600));
    }
    c.SftTabsMusMorceau.setCurrent(4);
    passe();
    EXPECT_EQ(c.fpSpreadConversion.Width(), 14805);
    const double t = g.ColWidthToTwips(g.ColWidth(0));
    const double unites = std::nearbyint((14805 - 330 - t) / 120);
    for (int s = 1; s <= 2; ++s) {
        g.setSheet(s);
        EXPECT_NEAR(g.ColWidth(1), 0.4 * unites, 0.01) << s;
        EXPECT_NEAR(g.ColWidth(3), 0.2 * unites, 0.01) << s;
    }
}

// ---- Sound panel ---------------------------------------------------------------------------

class PanneauSon : public LibResize {
protected:
    // The sub-tab strip is the music tab's left column less 30 twips.
    void page(double largeur) { principal(largeur + 30 + 120 + 5100 + 120, 10575); }
};

TEST_F(PanneauSon, TimeMarksAreSpacedByTheRoundedStep)
{
    const std::pair<double, double> cas[] = {{16875, 1389}, {16880, 1390}, {16890, 1390}};
    for (const auto& [largeurPage, pas] : cas) {
        page(largeurPage);
        passe();
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(c.LineMP2Tps(k).X1(), k * pas) << largeurPage << " mark " << k;
            EXPECT_EQ(c.LineMP2Tps(k).X2(), k * pas);
        }
        EXPECT_EQ(c.LineMP2Tps(10).X1(), 10 * pas - 30) << largeurPage;
        EXPECT_EQ(c.LabelMP2RepereTps(0).Left(), 0);
        EXPECT_EQ(c.LabelMP2RepereTps(5).Left(), 5 * pas - 315);
        EXPECT_EQ(c.LabelMP2RepereTps(10).Left(), 10 * pas - 630 - 30);
    }
}

TEST_F(PanneauSon, LevelBarsFollowTheEditorsOutput)
{
    struct Cas {
        int32_t nature;
        bool directX, pcx;
    } const cas[] = {{1, true, false}, {2, false, true}, {0, false, true}};
    for (const Cas& k : cas) {
        vl::sound::PbLNaturePipeOut[0] = k.nature;
        passe();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(c.ProgressBarLevelDirectX(i).Visible(), k.directX) << k.nature;
            EXPECT_EQ(c.ProgressBarLevelPCXTools(i).Visible(), k.pcx) << k.nature;
        }
    }
    // An output number outside 0 to 4 is reported and leaves the bars alone.
    vl::sound::PbINoSortieEditeur = 7;
    vl::sound::PbLNaturePipeOut[0] = 1;
    passe();
    EXPECT_EQ(nouvellesErreurs(), 1);
    EXPECT_EQ(vl::core::PbLErrNumber, vl::vberr::SubscriptOutOfRange);
    EXPECT_TRUE(c.ProgressBarLevelPCXTools(0).Visible());
}

TEST_F(PanneauSon, SimpleEditorCoversTheWaveform)
{
    page(16875);
    vl::mainwindow::PbBEditeurSimple = true;
    passe();
    // Its views cover the waveform (their places: PlacesAfterThePass), their marks as
    // high as its picture.
    EXPECT_TRUE(c.FrameMasquePtx.Visible());
    EXPECT_EQ(c.FrameMasquePtx.Left(), c.PictureMP2(1).Left());
    EXPECT_EQ(c.FrameMasquePtx.Width(), c.PictureMP2(1).Width());
    EXPECT_EQ(c.LineTeteLectureES.Y2(), c.PictureBMPTravail.Height());
    EXPECT_EQ(c.LineIntroESBMPGlobal(0).Y2(), c.PictureBMPTravail.Height());

    vl::mainwindow::PbBEditeurSimple = false;
    c.PictureBMPTravail.setWidth(100);
    passe();
    EXPECT_FALSE(c.FrameMasquePtx.Visible());
    EXPECT_EQ(c.PictureBMPTravail.Width(), 100);
}

TEST_F(PanneauSon, CueGridColumnsShareItsWidth)
{
    vl::spread::Spread& g = c.fpSpreadPointeurs.Grille();
    c.fpSpreadPointeurs.setWidth(3400);
    struct Cas {
        int colonnes;
        double col11, derniere;
    } const cas[] = {{13, 125.0 / 120, 7.5833}, {12, 125.0 / 120, 8.625}};
    for (const Cas& k : cas) {
        g.setMaxCols(k.colonnes);
        vl::mainwindow::LargeurColsfpSpreadPointeurs();
        for (int i = 1; i <= 10; ++i)
            EXPECT_NEAR(g.ColWidth(i), 200.0 / 120, 1e-3) << k.colonnes << " col " << i;
        EXPECT_NEAR(g.ColWidth(11), k.col11, 1e-3) << k.colonnes;
        EXPECT_NEAR(g.ColWidth(k.colonnes), k.derniere, 1e-3) << k.colonnes;
        EXPECT_TRUE(g.ReDraw());
    }
}

// ---- Artist, list and week pages --------------------------------------------------------------

TEST_F(LibResize, ArtistPageAtAContentHeightOf3000)
{
    principal(20295, 3000 + 450 + 420);
    f.SftTabsMusique.setCurrent(1);
    c.SftTabsMusArtiste.setCurrent(1);
    passe();
    // The sub-tab control stands 30 twips under the list; the grid runs from the picture
    // to the control's margin; the property sheet ends with the content. (The places:
    // PlacesAfterThePass.)
    const Control& liste = c.fpSpreadMusique(1);
    EXPECT_EQ(c.SftTabsMusArtiste.Top(), liste.Top() + liste.Height() + 30);
    const Control& image = c.ImageMusMorArt(1);
    EXPECT_EQ(image.Width(), image.Height());
    EXPECT_GT(c.fpSpreadMusiqueArtiste(0).Left(), image.Left() + image.Width());
    EXPECT_EQ(c.fpSpreadMusiqueArtiste(0).Left() + c.fpSpreadMusiqueArtiste(0).Width(),
              c.SftTabsMusArtiste.Width() - 120);
    EXPECT_EQ(c.PropertyGridMus(1).Top() + c.PropertyGridMus(1).Height(), 360 + 3000);

    // The video picture: 16:9 at the height of the artist's picture.
    c.SftTabsMusArtiste.setCurrent(2);
    passe();
    EXPECT_FLOAT_EQ(float(c.ImageMorceauArtisteVideo(1).Width()), float(16.0 / 9.0 * image.Height()));
}

TEST_F(LibResize, ArtistPageAtItsLimits)
{
    f.SftTabsMusique.setCurrent(1);
    // A sub-tab control lower than its 470 twips of margins: zero heights, never negative.
    principal(20295, 1000 + 450 + 420);
    c.SftTabsMusArtiste.setCurrent(1);
    passe();
    EXPECT_EQ(c.SftTabsMusArtiste.Height(), 450);
    EXPECT_EQ(geo(c.ImageMusMorArt(1)), (Rect{60, 420, 0, 0, true}));
    EXPECT_EQ(c.fpSpreadMusiqueArtiste(0).Height(), 0);
    EXPECT_EQ(c.fpSpreadMusiqueArtiste(0).Left(), 120);

    // A taller window: the picture grows and the grid moves right and narrows by as much.
    principal(20295, 3000 + 450 + 420);
    passe();
    const double gauche = c.fpSpreadMusiqueArtiste(0).Left();
    const double largeur = c.fpSpreadMusiqueArtiste(0).Width();
    principal(20295, 3200 + 450 + 420);
    passe();
    const double plus = c.ImageMusMorArt(1).Width() - 880;
    EXPECT_EQ(plus, 90);  // the sub-tab control's share of the 200 more: 0.45 x 200
    EXPECT_EQ(c.fpSpreadMusiqueArtiste(0).Left(), gauche + plus);
    EXPECT_EQ(c.fpSpreadMusiqueArtiste(0).Width(), largeur - plus);

    // A property sheet taller than the content: 0.
    principal(20295, 400 + 450 + 420);
    passe();
    EXPECT_EQ(c.PropertyGridMus(1).Height(), 0);

    // No current sub-page: the columns are placed, no page control is touched.
    principal(20295, 10575);
    c.SftTabsMusArtiste.setCurrent(-1);
    const Photo avant = photo();
    passe();
    const Photo apres = photo();
    for (const Control* ctl : std::initializer_list<const Control*>{
             &c.fpSpreadMusiqueDetail(1), &c.ImageMusMorArt(1), &c.fpSpreadMusiqueArtiste(0),
             &c.ImageMorceauArtisteVideo(1), &c.fpSpreadMusMorceauHistorique(1)}) {
        const auto cle = std::make_tuple(QStringLiteral("Frm_Main"), ctl->Name(), ctl->Index());
        EXPECT_EQ(apres.at(cle), avant.at(cle)) << ctl->Name().toStdString();
    }
    EXPECT_EQ(c.fpSpreadMusique(1).Height(), std::nearbyint(0.55 * 9705));

    // The 200 % sheets on a narrow music tab: no left column, the right one at iLeft.
    vl::mainwindow::PbICoeffLargeur = 2;
    principal(10000, 10575);
    passe();
    EXPECT_EQ(c.fpSpreadMusique(1).Width(), 0);
    EXPECT_EQ(c.SftTabsMusArtiste.Width(), 0);
    EXPECT_EQ(c.PictureButtonsMusCSSD.Left(), 60);
    EXPECT_EQ(c.PropertyGridMus(1).Left(), 60);
    EXPECT_EQ(nouvellesErreurs(), 0);
}

// The list and its detail grid share the content's height, the detail under the list.
// (Each one's share: PlacesAfterThePass.)
TEST_F(LibResize, ListPagesShareTheContentHeight)
{
    const struct {
        int page;
        double contenu;  // lHauteur
        bool detail;
    } cas[] = {{3, 1000, false}, {24, 1000, false}, {5, 1000, true},  {7, 1000, true},
               {21, 1000, true}, {12, 1000, true},  {22, 1000, true}, {14, 10, true}};
    for (const auto& k : cas) {
        principal(20295, k.contenu + 450 + 420);
        f.SftTabsMusique.setCurrent(k.page);
        passe();
        const Control& liste = c.fpSpreadMusique(k.page);
        if (!k.detail) {
            EXPECT_EQ(liste.Height(), k.contenu) << k.page;
            continue;
        }
        const Control& detail = c.fpSpreadMusiqueDetail(k.page);
        EXPECT_GT(liste.Height(), 0) << k.page;
        EXPECT_GT(detail.Height(), 0) << k.page;
        EXPECT_EQ(liste.Height() + detail.Height(), k.contenu) << k.page;
        EXPECT_EQ(detail.Top(), liste.Top() + liste.Height()) << k.page;
    }
    EXPECT_EQ(nouvellesErreurs(), 0);
}

TEST_F(LibResize, SecondSheetsAndTheExclusionGridFillTheRightColumn)
{
    principal(20295, 1000 + 450 + 420);
    // Layout D with the detail command bar: the second sheet starts under it.
    f.SftTabsMusique.setCurrent(23);
    passe();
    EXPECT_TRUE(c.PictureButtonsMusCSSDDetail.Visible());
    const Control& barre = c.PictureButtonsMusCSSDDetail;
    EXPECT_EQ(barre.Top(), c.fpSpreadMusiqueDetail(23).Top());
    EXPECT_EQ(c.PropertyGridMusDetail(23).Top(), barre.Top() + barre.Height());
    EXPECT_EQ(c.PropertyGridMusDetail(23).Top() + c.PropertyGridMusDetail(23).Height(),
              c.fpSpreadMusiqueDetail(23).Top() + c.fpSpreadMusiqueDetail(23).Height());
    // The first sheet is shorter than the command bar would need: 0, never negative.
    EXPECT_EQ(c.PropertyGridMus(23).Height(), 0);

    // Any other page hides the detail bar again.
    f.SftTabsMusique.setCurrent(5);
    passe();
    EXPECT_FALSE(c.PictureButtonsMusCSSDDetail.Visible());
    // The exclusion grid stands beside the detail grid, in the right-hand column.
    EXPECT_EQ(geo(c.fpSpreadExclusion),
              (Rect{c.PropertyGridMus(5).Left(), c.fpSpreadMusiqueDetail(5).Top(),
                    c.PropertyGridMus(5).Width(), c.fpSpreadMusiqueDetail(5).Height(), true}));

    // G-Selector: the sheet is as high as the list.
    f.SftTabsMusique.setCurrent(24);
    passe();
    EXPECT_EQ(c.PropertyGridMus(24).Height(), c.fpSpreadMusique(24).Height());
}

TEST_F(LibResize, ClockSheetEndsLevelWithTheListAndNarrowTabsGiveNoLeftColumn)
{
    principal(20295, 1000 + 450 + 420);
    f.SftTabsMusique.setCurrent(3);
    passe();
    EXPECT_EQ(c.PropertyGridMus(3).Top() + c.PropertyGridMus(3).Height(),
              c.fpSpreadMusique(3).Top() + c.fpSpreadMusique(3).Height());
    // Layout D on a window so low that the first sheet has no room: the second keeps the detail's height.
    principal(20295, 1000 + 450 + 420);
    f.SftTabsMusique.setCurrent(8);
    passe();
    EXPECT_EQ(c.PropertyGridMus(8).Height(), 0);
    EXPECT_EQ(c.PropertyGridMusDetail(8).Height(), 650);
    EXPECT_EQ(c.PropertyGridMusDetail(8).Top(), c.fpSpreadMusiqueDetail(8).Top());

    vl::mainwindow::PbICoeffLargeur = 2;
    principal(10000, 10575);
    for (int page : {3, 5, 9, 13, 21, 24}) {
        f.SftTabsMusique.setCurrent(page);
        passe();
        EXPECT_EQ(c.fpSpreadMusique(page).Width(), 0) << page;
        EXPECT_EQ(c.PictureButtonsMusCSSD.Left(), 60) << page;
        if (page != 3 && page != 24) {
            EXPECT_EQ(c.fpSpreadMusiqueDetail(page).Width(), 0) << page;
        }
    }
    EXPECT_EQ(nouvellesErreurs(), 0);
}

TEST_F(LibResize, EverySheetOfTheListFollowsTheNewWidth)
{
    vl::spread::Spread& g = c.fpSpreadMusique(3).Grille();
    const int feuilles = g.SheetCount();
    g.setSheetCount(2);
    f.SftTabsMusique.setCurrent(3);
    passe();
    double avant[2];
    for (int s = 1; s <= 2; ++s) {
        g.setSheet(s);
        avant[s - 1] = g.ColWidth(2);
    }
    principal(20295 + 1200, 10575);
    passe();
    // The stretch column of each sheet takes the 1200 twips more: ten units.
    for (int s = 1; s <= 2; ++s) {
        g.setSheet(s);
        EXPECT_NEAR(g.ColWidth(2), avant[s - 1] + 10, 0.01) << s;
    }
    g.setSheetCount(feuilles);
    EXPECT_EQ(nouvellesErreurs(), 0);
}

TEST_F(LibResize, WeekPageAtItsLimits)
{
    vl::grids::Grilles& g = vl::grids::Grilles::instance();
    f.SftTabsMusique.setCurrent(0);
    passe();
    const Rect barre = geo(c.PictureButtonsMusCSSD);
    f.SftTabsMusique.setCurrent(4);

    // A week tab less than 510 twips higher than the save bar: the tree gets 0.
    principal(12120, 390 + 500 + 400 + 420);
    passe();
    EXPECT_EQ(g.TreeViewSemaine(0).Height(), 0);
    // The command bar of the music pages is neither moved nor hidden here.
    EXPECT_EQ(geo(c.PictureButtonsMusCSSD), barre);

    // A tree wider than the week tab less 120: the grid gets no width.
    principal(12120, 6420);
    g.TreeViewSemaine(0).setWidth(20000);
    passe();
    EXPECT_EQ(c.fpSpreadMusique(4).Width(), 0);
    g.TreeViewSemaine(0).setWidth(3000);

    // No current page: the tab control is sized, no tree and no grid is touched.
    c.SftTabsSemaine.setCurrent(-1);
    principal(15120, 7420);
    double hauteurs[4];
    for (int k = 0; k < 4; ++k)
        hauteurs[k] = g.TreeViewSemaine(k).Height();
    const Photo avant = photo();
    passe();
    const Photo apres = photo();
    EXPECT_EQ(c.SftTabsSemaine.Width(), 14880);
    EXPECT_EQ(c.SftTabsSemaine.Height(), 6610);
    for (int k : {4, 26, 27, 28}) {
        const auto cle = std::make_tuple(QStringLiteral("Frm_Main"), QStringLiteral("fpSpreadMusique"), k);
        EXPECT_EQ(apres.at(cle), avant.at(cle)) << k;
    }
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(g.TreeViewSemaine(k).Height(), hauteurs[k]) << k;
}

TEST_F(LibResize, WeekPageFillsTheMusicTab)
{
    principal(12120, 6420);  // the music tab 12000 x 6000
    f.SftTabsMusique.setCurrent(4);
    vl::grids::Grilles& g = vl::grids::Grilles::instance();
    c.PropertyGridMus(4).setVisible(true);
    // Each sub-page's grid runs from its tree to the tab control's margin. (The places:
    // PlacesAfterThePass.)
    for (int k = 0; k < 4; ++k) {
        c.SftTabsSemaine.setCurrent(k);
        passe();
        const Control& grille = c.fpSpreadMusique(k == 0 ? 4 : 25 + k);
        EXPECT_EQ(grille.Left(), g.TreeViewSemaine(k).Left() + g.TreeViewSemaine(k).Width()) << k;
        EXPECT_EQ(grille.Left() + grille.Width(), c.SftTabsSemaine.Width() - 60) << k;
    }
    EXPECT_FALSE(c.PropertyGridMus(4).Visible());
    // The sheet width choice does not touch this page.
    Photo avant = photo();
    vl::mainwindow::PbICoeffLargeur = 2;
    passe();
    vl::mainwindow::PbICoeffLargeur = 0;
    Photo apres = photo();
    // Only the closing step's width buttons follow the choice.
    for (Photo* p : {&avant, &apres})
        for (auto& [cle, r] : *p)
            if (std::get<1>(cle) == QLatin1String("PushButtonMusPub"))
                r = Rect{};
    EXPECT_EQ(apres, avant);
}

// ---- Advertising and incidents ------------------------------------------------------------------

// The grids of a page share the content's height. (Each one's share: PlacesAfterThePass.)
TEST_F(LibResize, AdvertisingPagesShareTheContentHeight)
{
    struct Cas {
        int page;
        double contenu;
        bool detail, bis;
    } const cas[] = {{0, 1000, true, true}, {1, 1000, true, false}, {6, 1000, true, false},
                     {0, 30, false, false}, {0, 10, false, false},  {3, 1000, false, false}};
    f.SftTabsMain.setCurrent(1);
    for (const Cas& k : cas) {
        principal(20295, k.contenu + 450 + 420);
        f.SftTabsPublicite.setCurrent(k.page);
        passe();
        double total = c.fpSpreadPublicite(k.page).Height();
        EXPECT_GT(total, 0) << k.page << " " << k.contenu;
        if (k.detail)
            total += c.fpSpreadPubliciteDetail(k.page).Height();
        if (k.bis)
            total += c.fpSpreadPubliciteDetailBis(k.page).Height();
        if (k.detail || k.page == 3) {
            EXPECT_EQ(total, k.contenu) << k.page;
        } else {
            EXPECT_LT(total, k.contenu) << k.page << " " << k.contenu;
        }
        EXPECT_EQ(c.PictureButtonsPubCSSDDetail.Visible(), k.page == 0);
        EXPECT_FALSE(FrmMusCategorie::instance().Visible());
        EXPECT_FALSE(FrmMusSujet::instance().Visible());
    }
}

TEST_F(LibResize, WiderSheetsNarrowTheAdvertisingGrids)
{
    f.SftTabsMain.setCurrent(1);
    f.SftTabsPublicite.setCurrent(2);
    passe();
    const double avant = c.fpSpreadPublicite(2).Width();
    vl::mainwindow::PbICoeffLargeur = 1;
    passe();
    EXPECT_EQ(c.fpSpreadPublicite(2).Width(), avant - 2550);
    EXPECT_EQ(c.PictureButtonsPubCSSD.Width(), 7650);
    EXPECT_EQ(c.PushButtonMusPub(1).Left(), 7270);
}

TEST_F(LibResize, FillRatePageLeavesTheCommandBarAlone)
{
    f.SftTabsMain.setCurrent(1);
    f.SftTabsPublicite.setCurrent(2);
    passe();
    const Rect barre = geo(c.PictureButtonsPubCSSD);
    f.SftTabsPublicite.setCurrent(7);
    passe();
    EXPECT_EQ(geo(c.PictureButtonsPubCSSD), barre);
    EXPECT_EQ(c.PropertyGridPub(7).Top(), 360);
    EXPECT_EQ(c.PropertyGridPub(7).Height(), c.fpSpreadPublicite(7).Height());
}

TEST_F(LibResize, AdvertisingTabAtItsLimits)
{
    f.SftTabsMain.setCurrent(1);
    // A tab lower than its 450 twips of margins: every height 0.
    principal(20295, 400 + 420);
    for (int page = 0; page < 9; ++page) {
        f.SftTabsPublicite.setCurrent(page);
        passe();
        EXPECT_EQ(c.fpSpreadPublicite(page).Height(), 0) << page;
        EXPECT_EQ(c.PropertyGridPub(page).Height(), 0) << page;
    }
    EXPECT_EQ(c.PropertyGridPubDetail(0).Height(), 0);

    // The 200 % sheets on a narrow tab: no left column, the right one at iLeft.
    vl::mainwindow::PbICoeffLargeur = 2;
    principal(10000, 10575);
    for (int page : {0, 1, 3, 6}) {
        f.SftTabsPublicite.setCurrent(page);
        passe();
        EXPECT_EQ(c.fpSpreadPublicite(page).Width(), 0) << page;
        EXPECT_EQ(c.PictureButtonsPubCSSD.Left(), 60) << page;
    }

    // No current advertising page: only the tab control and the hidden message bar change.
    vl::mainwindow::PbICoeffLargeur = 0;
    f.SftTabsPublicite.setCurrent(0);
    passe();
    ASSERT_TRUE(c.PictureButtonsPubCSSDDetail.Visible());
    f.SftTabsPublicite.setCurrent(-1);
    principal(18000, 9000);
    Photo avant = photo();
    passe();
    Photo apres = photo();
    EXPECT_FALSE(c.PictureButtonsPubCSSDDetail.Visible());
    EXPECT_EQ(geo(f.SftTabsPublicite), (Rect{60, 360, 18000 - 120, 9000 - 420, true}));
    for (Photo* p : {&avant, &apres})
        for (const char* nom : {"SftTabsPublicite", "PictureButtonsPubCSSDDetail", "PushButtonMusPub"})
            for (auto it = p->begin(); it != p->end();)
                it = std::get<1>(it->first) == QLatin1String(nom) ? p->erase(it) : std::next(it);
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(nouvellesErreurs(), 0);
}

TEST_F(LibResize, IncidentListAndItsPurgeButton)
{
    f.SftTabsMain.setCurrent(2);
    passe();
    vl::ui::Control& liste = f.ListeIncidentsListe(0);
    vl::ui::Control& purge = f.CommandIncidentsPurge(0);
    EXPECT_EQ(liste.Width(), 20295 - 195);
    EXPECT_EQ(liste.Height(), 10575 - 1080);
    EXPECT_EQ(purge.Top(), liste.Top() + liste.Height() + 80);
    EXPECT_EQ(purge.Left() + purge.Width(), 20295 - 210);
}

// ---- Category and subject windows --------------------------------------------------------------

TEST_F(LibResize, CategoryPageAndItsWindow)
{
    principal(12120, 8420);  // the music tab 12000 x 8000
    f.SftTabsMusique.setCurrent(2);
    passe();
    FrmMusCategorie& w = FrmMusCategorie::instance();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(FrmMusSujet::instance().Visible());
    // The window stands over the page, under the list and as wide as it; the command bar
    // and the property sheet right of the sub-tab control. (The places: PlacesAfterThePass.)
    const Control& liste = c.fpSpreadMusique(2);
    EXPECT_EQ(w.Width(), liste.Width());
    EXPECT_EQ(w.Top(), f.Top() + f.SftTabsMain.Top() + f.SftTabsMusique.Top() + c.SftTabsMusCatSuj.Top() + 360
                           + liste.Height() + vl::mainwindow::kDecalageHautFenetreRegles);
    EXPECT_EQ(w.Left(), f.Left() + f.SftTabsMain.Left() + f.SftTabsMusique.Left() + c.SftTabsMusCatSuj.Left() + 60
                            + 30);
    EXPECT_EQ(c.PictureButtonsMusCSSD.Left(), c.SftTabsMusCatSuj.Left() + c.SftTabsMusCatSuj.Width());
    EXPECT_EQ(c.PropertyGridMus(2).Left(), c.PictureButtonsMusCSSD.Left());
    EXPECT_TRUE(c.PropertyGridMus(2).Visible());
    EXPECT_FALSE(c.PropertyGridMus(29).Visible());
}

TEST_F(LibResize, SubjectPageShowsTheSubjectWindowAndItsGrids)
{
    principal(12120, 8420);
    f.SftTabsMusique.setCurrent(2);
    c.SftTabsMusCatSuj.setCurrent(1);
    FrmMusSujet& w = FrmMusSujet::instance();
    w.SftTabsMusSujPriorite.setCurrent(1);
    w.SftTabsMusSujPrioriteCPSTT.setCurrent(3);
    passe();
    EXPECT_FALSE(FrmMusCategorie::instance().Visible());
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(c.PropertyGridMus(29).Visible());
    EXPECT_FALSE(c.PropertyGridMus(2).Visible());
    // "Type" of the affinities: element 8, under its tab control.
    EXPECT_EQ(w.fpSpreadMusPrioriteAffinites(8).Top(), 360);
    EXPECT_EQ(w.fpSpreadMusPrioriteAffinites(8).Width(), w.SftTabsMusSujPrioriteCPSTT.Width() - 120);
    EXPECT_EQ(w.fpSpreadMusPrioriteAffinites(8).Height(), w.SftTabsMusSujPrioriteCPSTT.Height() - 440);

    // The plays page starts lower and is shorter than the other rotation grids.
    w.SftTabsMusSujet.setCurrent(1);
    passe();
    EXPECT_EQ(w.fpSpreadMusSujPassages().Top(), 720);
    EXPECT_EQ(w.fpSpreadMusSujPassages().Height(), w.SftTabsMusSujet.Height() - 830);
    w.SftTabsMusSujet.setCurrent(2);
    passe();
    EXPECT_EQ(w.fpSpreadMusSujPile().Top(), 360);
    EXPECT_EQ(w.fpSpreadMusSujPile().Height(), w.SftTabsMusSujet.Height() - 440);
}

TEST_F(LibResize, HalfOfTheListHeightRoundsToEven)
{
    // lHauteur 1030 in the category page: 360.5 rounds to 360, the window gets 670.
    principal(20295, 1030 + 450 + 390 + 420);
    f.SftTabsMusique.setCurrent(2);
    passe();
    ASSERT_EQ(c.SftTabsMusCatSuj.Height() - 450, 1030);
    EXPECT_EQ(c.fpSpreadMusique(2).Height(), 360);
    EXPECT_EQ(FrmMusCategorie::instance().Height(), 670);
}

TEST_F(LibResize, CategoryPageAtItsLimits)
{
    f.SftTabsMusique.setCurrent(2);
    FrmMusCategorie& w = FrmMusCategorie::instance();
    // The 200 % sheets on a narrow music tab: the list, the window's tab control and the
    // rule strip get no width.
    vl::mainwindow::PbICoeffLargeur = 2;
    principal(10000, 8420);
    passe();
    EXPECT_EQ(c.fpSpreadMusique(2).Width(), 0);
    EXPECT_EQ(w.SftTabsMusCategorie.Width(), 0);
    EXPECT_EQ(w.SftTabsMusCatPrioritesTV.Width(), 0);
    EXPECT_EQ(c.SftTabsMusCatSuj.Width(), 0);

    // Neither sub-tab current: only the sub-tab control and the command bar are placed.
    vl::mainwindow::PbICoeffLargeur = 0;
    principal(12120, 8420);
    c.SftTabsMusCatSuj.setCurrent(-1);
    Photo avant = photo();
    passe();
    Photo apres = photo();
    EXPECT_EQ(c.SftTabsMusCatSuj.Width(), 6780);
    EXPECT_EQ(c.PictureButtonsMusCSSD.Left(), c.SftTabsMusCatSuj.Left() + 6780);
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(FrmMusSujet::instance().Visible());
    for (Photo* p : {&avant, &apres})
        for (const char* nom : {"SftTabsMusique", "SftTabsMusCatSuj", "PictureButtonsMusCSSD", "PushButtonMusPub",
                                "PictureButtonsMusCSSDDetail"})
            for (auto it = p->begin(); it != p->end();)
                it = std::get<1>(it->first) == QLatin1String(nom) ? p->erase(it) : std::next(it);
    for (Photo* p : {&avant, &apres})
        for (const char* nom : {"FrmMusCategorie", "FrmMusSujet"})
            p->erase({QString::fromLatin1(nom), QString(), -1});
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(nouvellesErreurs(), 0);
}

// A rule grid of two value columns after a row-header column of 600 twips.
void grilleRegle(vl::spread::Spread& g, int lignes = 5)
{
    g.setSheetCount(2);
    for (int s = 1; s <= 2; ++s) {
        g.setSheet(s);
        g.setMaxCols(2);
        g.setMaxRows(lignes);
        g.setColWidth(0, 5);
        g.setColWidth(1, 1);
        g.setColWidth(2, 1);
    }
    g.setSheet(1);
}

// Both value columns of every sheet take half of what column 0 and the margin leave (180
// twips for the week of checks, 120 for every other rule grid).
void colonnesPartagees(vl::spread::Spread& g, double largeur, int marge = 120)
{
    const double moitie = std::max(0.0, std::nearbyint(largeur - g.ColWidthToTwips(5) - marge)) / 2 / 120;
    for (int s = 1; s <= g.SheetCount(); ++s) {
        g.setSheet(s);
        EXPECT_NEAR(g.ColWidth(1), moitie, 1e-6) << s;
        EXPECT_NEAR(g.ColWidth(2), moitie, 1e-6) << s;
    }
    g.setSheet(1);
}

TEST_F(LibResize, RuleGridsAreFittedToTheirNewWidth)
{
    principal(16120, 8420);  // the music tab 16000 x 8000: the window 10660 wide
    f.SftTabsMusique.setCurrent(2);
    FrmMusCategorie& w = FrmMusCategorie::instance();
    struct Cas {
        int parametre;
        vl::spread::Spread* grille;
    } const cas[] = {
        {0, &w.fpSpreadMusPrioriteLiaisons(0).Grille()},
        {3, &w.fpSpreadMusPrioriteSeparation(0).Grille()},
        {4, &w.fpSpreadMusPrioritePassages(0).Grille()},
        // The separation grid of optimised orders is fitted by the same layout.
        {5, &w.fpSpreadMusPrioriteSeparationOptDuree(0).Grille()},
    };
    for (const Cas& k : cas) {
        grilleRegle(*k.grille);
        w.SftTabsMusCatPriorite.setCurrent(k.parametre);
        passe();
        EXPECT_EQ(k.grille->Width(), w.SftTabsMusCatPriorite.Width() - 120) << k.parametre;
        colonnesPartagees(*k.grille, k.grille->Width());
    }

    // Affinities: the columns and the five rows share the grid's width and height, the
    // rows at 22 twips a unit.
    vl::spread::Spread& a = w.fpSpreadMusPrioriteAffinites(2).Grille();
    grilleRegle(a);
    w.SftTabsMusCatPriorite.setCurrent(1);
    w.SftTabsMusCatPrioriteCPSTT.setCurrent(2);
    passe();
    colonnesPartagees(a, a.Width());
    const double entete = a.RowHeightToTwips(a.RowHeight(0));
    for (int r = 1; r <= 5; ++r)
        EXPECT_NEAR(a.RowHeight(r), (a.Height() - 350 - entete) / 22 / 5, 1e-9) << r;

    // Verification, "Semaine" of the subject window: element 5, under its tab control.
    c.SftTabsMusCatSuj.setCurrent(1);
    FrmMusSujet& ws = FrmMusSujet::instance();
    vl::spread::Spread& v = ws.fpSpreadMusPrioriteVerification(5).Grille();
    grilleRegle(v);
    ws.SftTabsMusSujPriorite.setCurrent(2);
    ws.SftTabsMusSujPrioriteHAS.setCurrent(2);
    passe();
    EXPECT_EQ(ws.fpSpreadMusPrioriteVerification(5).Top(), 420);
    EXPECT_EQ(v.Width(), ws.SftTabsMusSujPrioriteHAS.Width() - 120);
    EXPECT_EQ(v.Height(), 2655);
    colonnesPartagees(v, v.Width(), 180);
    EXPECT_EQ(nouvellesErreurs(), 0);
}

TEST_F(LibResize, DuplicationTabsAndTabsWithoutCurrentPagePlaceNoRuleGrid)
{
    principal(16120, 8420);
    f.SftTabsMusique.setCurrent(2);
    FrmMusCategorie& w = FrmMusCategorie::instance();
    FrmMusSujet& ws = FrmMusSujet::instance();
    struct Cas {
        int sousOnglet;
        vl::ui::SftTabs* parametres;
        int duplication;
    } const cas[] = {{0, &w.SftTabsMusCatPriorite, 6}, {1, &ws.SftTabsMusSujPriorite, 5}};
    for (const Cas& k : cas) {
        c.SftTabsMusCatSuj.setCurrent(k.sousOnglet);
        k.parametres->setCurrent(k.duplication);
        const Photo avant = photo();
        passe();
        const Photo apres = photo();
        for (const auto& [cle, r] : avant)
            if (std::get<1>(cle).startsWith(QLatin1String("fpSpreadMusPriorite"))) {
                EXPECT_EQ(apres.at(cle), r) << std::get<1>(cle).toStdString() << " " << std::get<2>(cle);
            }
    }

    // An affinity tab control with no current tab places no grid.
    c.SftTabsMusCatSuj.setCurrent(0);
    w.SftTabsMusCatPriorite.setCurrent(1);
    w.SftTabsMusCatPrioriteCPSTT.setCurrent(-1);
    vl::spread::Spread& a = w.fpSpreadMusPrioriteAffinites(0).Grille();
    grilleRegle(a);
    const Photo avant = photo();
    passe();
    const Photo apres = photo();
    for (int e = 0; e < 5; ++e) {
        const auto cle = std::make_tuple(QStringLiteral("FrmMusCategorie"),
                                         QStringLiteral("fpSpreadMusPrioriteAffinites"), e);
        EXPECT_EQ(apres.at(cle), avant.at(cle)) << e;
    }
    EXPECT_EQ(a.ColWidth(1), 1);
    EXPECT_EQ(nouvellesErreurs(), 0);
}

TEST_F(LibResize, RuleGridLayoutsBuildTheLinkSheetsAndRestWhileQuitting)
{
    vl::spread::Spread g;
    g.setSheetCount(2);
    vl::grids::InitGeneralTableurMusique_Priorites_01_Liaisons(g, -1, 0);
    for (int s = 1; s <= 2; ++s) {
        g.setSheet(s);
        EXPECT_EQ(g.MaxCols(), 2);
        EXPECT_EQ(g.MaxRows(), 5);
        EXPECT_EQ(g.GetText(1, 0), QStringLiteral("Valeur minimum"));
        EXPECT_EQ(g.GetText(2, 0), QStringLiteral("Valeur maximum"));
        EXPECT_EQ(g.GetText(0, 1), QStringLiteral("Couleur"));
        EXPECT_EQ(g.GetText(0, 5), QStringLiteral("Tempo"));
    }

    // While quitting, no layout touches its grid.
    vl::spread::Spread q;
    grilleRegle(q);
    q.setWidth(4000);
    q.setHeight(3000);
    vl::mainwindow::PbBQuitter = true;
    vl::grids::InitGeneralTableurMusique_Priorites_01_Liaisons(q, -1, -1);
    vl::grids::InitGeneralTableurMusique_Priorites_02_Affinites(q, 0, 0, -1);
    vl::grids::InitGeneralTableurMusique_Priorites_03_Verification(q, 0, 0, -1);
    vl::grids::InitGeneralTableurMusique_Priorites_04_Separation(q, 0, -1);
    vl::grids::InitGeneralTableurMusique_Priorites_05_Passages(q, 0, -1);
    vl::mainwindow::PbBQuitter = false;
    EXPECT_EQ(q.ColWidth(1), 1);
    EXPECT_EQ(q.MaxRows(), 5);
    // Verification elements above 5 do nothing either.
    vl::grids::InitGeneralTableurMusique_Priorites_03_Verification(q, 6, 0, -1);
    EXPECT_EQ(q.ColWidth(1), 1);
    vl::grids::InitGeneralTableurMusique_Priorites_03_Verification(q, 5, 0, -1);
    colonnesPartagees(q, 4000, 180);
}

// ---- Switches of the tab controls whose pages the pass arranges -----------------------------

TEST_F(LibResize, SwitchingAPageLaysItOut)
{
    passe();
    principal(17000, 9000);  // a new size that no pass has seen yet
    struct Cas {
        const char* nom;
        std::function<void()> basculer;
        std::function<bool()> place;
    } const cas[] = {
        {"song sub-tabs",
         [&] { c.SftTabsMusMorceau.setCurrent(3); },
         [&] { return c.fpSpreadMusMorceauHistorique(0).Width() == c.SftTabsMusMorceau.Width() - 120; }},
        {"music tabs",
         [&] { f.SftTabsMusique.setCurrent(3); },
         [&] { return c.fpSpreadMusique(3).Width() == 17000 - 120 - 120 - 5100; }},
        {"week sub-tabs",
         [&] {
             f.SftTabsMusique.setCurrent(4);
             c.SftTabsSemaine.setCurrent(2);
         },
         [&] { return c.fpSpreadMusique(27).Height() == c.SftTabsSemaine.Height() - 450; }},
        {"artist sub-tabs",
         [&] {
             f.SftTabsMusique.setCurrent(1);
             principal(17500, 9000);
             c.SftTabsMusArtiste.setCurrent(3);
         },
         [&] { return c.fpSpreadMusMorceauHistorique(1).Width() == c.SftTabsMusArtiste.Width() - 120; }},
        {"advertising tabs",
         [&] {
             f.SftTabsMain.setCurrent(1);
             principal(16000, 9000);
             f.SftTabsPublicite.setCurrent(4);
         },
         [&] { return c.fpSpreadPublicite(4).Width() == 16000 - 120 - 120 - 5100; }},
    };
    for (const Cas& k : cas) {
        k.basculer();
        EXPECT_TRUE(k.place()) << k.nom;
    }
    EXPECT_FALSE(f.PushButtonMenu(2).Enabled());
    EXPECT_EQ(nouvellesErreurs(), 0);
}

TEST_F(LibResize, CartridgeMenuSwitchesThePanelAndIsRemembered)
{
    const QString dossier = vl::core::PbSDossierSettings;
    vl::core::PbSDossierSettings = QStringLiteral("C:\\Settings\\");
    QDir().mkpath(root_.hostPath(QStringLiteral("C/Settings")));
    const QString ini =
        vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), vl::programName());
    passe();
    vl::ui::Menu& menu = c.MnuSonCartoucheur();
    for (const bool coche : {true, false}) {
        menu.raiseClick();
        EXPECT_EQ(menu.Checked(), coche);
        EXPECT_EQ(c.SftTabsCart.Visible(), coche);
        EXPECT_EQ(c.PropertyGridMus(0).Height(), coche ? 2745 : 9210);
        EXPECT_EQ(vl::core::LectureIni(ini, QStringLiteral("Cartouchier"), QStringLiteral("Actif"), QString()),
                  coche ? QStringLiteral("1") : QStringLiteral("0"));
    }
    vl::core::PbSDossierSettings = dossier;
}

TEST_F(LibResize, NatureSwitchShowsTheTreeOfTheNatureOnly)
{
    passe();
    for (int nature : {3, 0, 10, 1}) {
        c.SftTabsMusNatureMorceau.setCurrent(nature);
        for (vl::ui::TreeView& t : c.TreeViewCategories)
            EXPECT_EQ(t.Visible(), t.Index() == nature - 1) << nature << " tree " << t.Index();
        // The list starts after the tree, or after the strip alone on "Masquer".
        EXPECT_EQ(c.fpSpreadMusique(0).Left(), nature == 0 ? 375 : 375 + 3435) << nature;
    }
}

TEST_F(LibResize, CategorySubTabsAndWindowTabsLayOutOnTheirSwitch)
{
    principal(16120, 8420);
    f.SftTabsMusique.setCurrent(2);
    FrmMusCategorie& w = FrmMusCategorie::instance();
    FrmMusSujet& ws = FrmMusSujet::instance();
    EXPECT_TRUE(w.Visible());

    // The subject sub-tab: its window shows, the category commands are disabled.
    c.SftTabsMusCatSuj.setCurrent(1);
    EXPECT_TRUE(ws.Visible());
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(f.PushButtonMenu(2).Enabled());
    c.SftTabsMusCatSuj.setCurrent(0);
    EXPECT_TRUE(f.PushButtonMenu(2).Enabled());

    // Each tab control of the window places its new page and fits its grid.
    vl::spread::Spread& sep = w.fpSpreadMusPrioriteSeparation(0).Grille();
    grilleRegle(sep);
    w.SftTabsMusCatPriorite.setCurrent(3);
    EXPECT_EQ(sep.Width(), w.SftTabsMusCatPriorite.Width() - 120);
    colonnesPartagees(sep, sep.Width());

    w.SftTabsMusCatPriorite.setCurrent(2);
    w.SftTabsMusCatPrioriteHAS.setCurrent(1);
    EXPECT_EQ(w.fpSpreadMusPrioriteVerification(1).Width(), w.SftTabsMusCatPrioriteHAS.Width() - 120);

    w.SftTabsMusCategorie.setCurrent(4);
    EXPECT_EQ(w.fpSpreadMusCatHorloges().Width(), w.SftTabsMusCategorie.Width() - 120);
    EXPECT_EQ(w.fpSpreadMusCatHorloges().Height(), w.SftTabsMusCategorie.Height() - 440);
    EXPECT_EQ(nouvellesErreurs(), 0);
}

// ---- Invariants over a sweep of sizes --------------------------------------------------------

TEST_F(LibResize, EveryPageAtEverySizeIsStableAndNeverNegative)
{
    const double tailles[][2] = {{20295, 10575}, {30000, 16000}, {12120, 8420}, {6000, 3000}, {900, 700},
                                 {100, 50},      {0, 0}};
    for (int16_t choix : {int16_t(0), int16_t(2)}) {
        vl::mainwindow::PbICoeffLargeur = choix;
        for (const auto& t : tailles) {
            principal(t[0], t[1]);
            for (int onglet = 0; onglet < 3; ++onglet) {
                f.SftTabsMain.setCurrent(onglet);
                const int pages = onglet == 0 ? 26 : onglet == 1 ? 9 : 1;
                for (int page = 0; page < pages; ++page) {
                    for (int sous = 0; sous < (onglet == 0 && page == 2 ? 2 : 1); ++sous) {
                        if (onglet == 0) {
                            f.SftTabsMusique.setCurrent(page);
                            c.SftTabsMusCatSuj.setCurrent(sous);
                        } else if (onglet == 1) {
                            f.SftTabsPublicite.setCurrent(page);
                        }
                        passe();
                        const Photo une = photo();
                        passe();
                        // The overlay windows are top-level: the window system keeps its
                        // own least size for them, so only their contents are compared.
                        Photo deux = photo();
                        Photo avant = une;
                        for (Photo* p : {&avant, &deux})
                            for (const char* w : {"FrmMusCategorie", "FrmMusSujet"})
                                p->erase({QString::fromLatin1(w), QString(), -1});
                        ASSERT_EQ(deux, avant) << "second pass, tab " << onglet << " page " << page;
                        for (const auto& [cle, r] : une) {
                            ASSERT_GE(r.w, 0) << std::get<1>(cle).toStdString();
                            ASSERT_GE(r.h, 0) << std::get<1>(cle).toStdString();
                        }
                        const bool cat = FrmMusCategorie::instance().Visible();
                        const bool suj = FrmMusSujet::instance().Visible();
                        EXPECT_FALSE(cat && suj);
                        EXPECT_EQ(cat, onglet == 0 && page == 2 && sous == 0);
                        EXPECT_EQ(suj, onglet == 0 && page == 2 && sous == 1);
                        // The right column starts at the list's right edge.
                        if (onglet == 0 && page != 2 && page != 4) {
                            const Control& l = c.fpSpreadMusique(page);
                            EXPECT_EQ(c.PictureButtonsMusCSSD.Left(), l.Left() + l.Width()) << page;
                        }
                        if (onglet == 1 && page < 7) {
                            const Control& l = c.fpSpreadPublicite(page);
                            EXPECT_EQ(c.PictureButtonsPubCSSD.Left(), l.Left() + l.Width()) << page;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(nouvellesErreurs(), 0);
}

TEST_F(LibResize, ControlsOfPagesNotCurrentAreUntouched)
{
    principal(20295, 10575);
    f.SftTabsMusique.setCurrent(1);
    c.SftTabsMusArtiste.setCurrent(0);
    passe();
    const Photo avant = photo();
    principal(15000, 8000);
    passe();
    const Photo apres = photo();
    // The song page, the lists and the advertising tab are not current: they stay.
    for (const char* nom : {"SftTabsMusMorceau", "SftTabsMusNatureMorceau", "SftTabsPublicite", "SftTabsSemaine"}) {
        const auto cle = std::make_tuple(QStringLiteral("Frm_Main"), QString::fromLatin1(nom), -1);
        EXPECT_EQ(apres.at(cle), avant.at(cle)) << nom;
    }
    for (int page : {0, 3, 12, 24}) {
        const auto cle = std::make_tuple(QStringLiteral("Frm_Main"), QStringLiteral("fpSpreadMusique"), page);
        EXPECT_EQ(apres.at(cle), avant.at(cle)) << page;
    }
    // Within the artist page, only the current sub-page moved.
    const auto image = std::make_tuple(QStringLiteral("Frm_Main"), QStringLiteral("ImageMusMorArt"), 1);
    EXPECT_EQ(apres.at(image), avant.at(image));
}

// Pictures of the window for a person to look at: set VL_LAYOUT_SHOTS to a folder.
TEST_F(LibResize, PicturesOfTheWindowWhenAsked)
{
    const QString dossier = qEnvironmentVariable("VL_LAYOUT_SHOTS");
    if (dossier.isEmpty())
        GTEST_SKIP() << "VL_LAYOUT_SHOTS not set";
    QDir().mkpath(dossier);
    // On screen without loading the window: its load is the program's start-up.
    f.QWidget::setVisible(true);
    const struct {
        double w, h;
        int onglet, page;
        const char* nom;
    } vues[] = {{21000, 13000, 0, 0, "song-large"},      {17000, 10000, 0, 0, "song-small"},
                {21000, 13000, 0, 2, "category-large"},  {17000, 10000, 0, 2, "category-small"},
                {21000, 13000, 1, 0, "campaigns-large"}, {17000, 10000, 1, 0, "campaigns-small"},
                {17000, 10000, 0, 1, "artist-small"},    {17000, 10000, 0, 4, "week-small"},
                {17000, 10000, 0, 23, "sponsoring-small"}};
    for (const auto& v : vues) {
        f.Move(0, 0, v.w, v.h);
        principal(v.w - 150, v.h - 2025);
        f.SftTabsMain.setCurrent(v.onglet);
        (v.onglet == 0 ? f.SftTabsMusique : f.SftTabsPublicite).setCurrent(v.page);
        passe();
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        // The whole screen, so that the category window shows where it lies over the page.
        const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
        const QPixmap image = ecran.isNull() ? f.grab() : ecran;
        ASSERT_TRUE(image.save(dossier + QLatin1Char('/') + QLatin1String(v.nom) + QStringLiteral(".png")));
    }
    f.QWidget::setVisible(false);
}

}  // namespace
