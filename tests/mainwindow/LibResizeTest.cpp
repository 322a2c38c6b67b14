// The main window's layout pass run on the real window offscreen, its geometry read back.
#include "core/Globals.h"
#include "core/Edition.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Systeme_Settings.h"
#include "grids/Grilles.h"
#include "grids/Lib_Tableur_Priorites.h"
#include "mainwindow/Frm_Main.h"
#include "mainwindow/Lib_Main.h"
#include "mainwindow/Lib_Resize.h"
#include "mainwindow/Lib_Resize_Controles.h"
#include "music/FrmMusCategorie.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "mainwindow/MainWindowTestSupport.h"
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
    for (vl::ui::Form* f : std::initializer_list<vl::ui::Form*>{&Frm_Main::instance(), &FrmMusCategorie::instance(),
                                                                 &FrmMusSujet::instance()}) {
        p[{f->Name(), QString(), -1}] = geo(*f);
        for (Control* c : f->Controls())
            p[{f->Name(), c->Name(), c->Index()}] = geo(*c);
    }
    return p;
}

class LibResize : public ::testing::Test {
protected:
    Frm_Main& f = Frm_Main::instance();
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

TEST_F(LibResize, DesignSizeGivesTheMusicFrameAndTheRightHandButtons)
{
    f.setWidth(15000);
    f.PushButtonMenu(4).setWidth(400);
    f.PushButtonMenu(6).setWidth(1200);
    passe();
    EXPECT_EQ(geo(f.SftTabsMusique), (Rect{60, 360, 20175, 10155, true}));
    EXPECT_EQ(f.PushButtonMenu(4).Left(), 14420);
    EXPECT_EQ(f.PushButtonMenu(6).Left(), 13220);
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
    EXPECT_EQ(f.SftTabsMain.Current(), 0);
    EXPECT_EQ(geo(f.SftTabsMusique), (Rect{60, 360, 20175, 10155, true}));
    EXPECT_EQ(geo(c.fpSpreadMusique(3)), (Rect{60, 360, 20175 - 120 - 5100, 10155 - 450, true}));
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

TEST_F(LibResize, SongPageAtDesignSize)
{
    passe();
    EXPECT_EQ(geo(c.fpSpreadMusique(0)), (Rect{375, 360, 14640, 3240, true}));
    EXPECT_EQ(c.SftTabsMusMorceau.Left(), 60);
    EXPECT_EQ(c.SftTabsMusMorceau.Top(), 3630);
    EXPECT_EQ(c.SftTabsMusMorceau.Width(), 14925);
    EXPECT_EQ(c.SftTabsMusMorceau.Height(), 6465);
    EXPECT_EQ(geo(c.PictureButtonsMusCSSD), (Rect{15015, 360, 5100, 495, true}));
    EXPECT_EQ(geo(c.PropertyGridMus(0)), (Rect{15015, 855, 5100, 9210, true}));
    EXPECT_FALSE(c.SftTabsCart.Visible());

    c.SftTabsMusNatureMorceau.setCurrent(2);  // "Jingle"
    passe();
    for (vl::ui::TreeView& t : c.TreeViewCategories) {
        EXPECT_EQ(t.Left(), 375);
        EXPECT_EQ(t.Top(), 360);
        EXPECT_EQ(t.Width(), 3435);
        EXPECT_EQ(t.Height(), 3240);
    }
    EXPECT_EQ(geo(c.fpSpreadMusique(0)), (Rect{3810, 360, 11205, 3240, true}));
    EXPECT_EQ(c.PropertyGridMus(0).Left(), 15015);
}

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
    c.MnuSonCartoucheur().setChecked(true);
    passe();
    EXPECT_EQ(c.PropertyGridMus(0).Height(), 2745);
    EXPECT_EQ(geo(c.SftTabsCart), (Rect{15015, 3630, 5100, 6465, true}));
    const double tops[] = {420, 1920, 3420, 4920};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(geo(c.PictureCartouche(j)), (Rect{60, tops[j], 4980, 1455, true})) << j;
        EXPECT_EQ(c.ProgressBarCart(j).Width(), 4125);
        EXPECT_EQ(c.SftButtonEjectCartouche(j).Left(), 4170);
        EXPECT_EQ(c.LabelChronoCartouche(j).Left(), 4065);
    }
    for (int j = 4; j < 8; ++j)
        EXPECT_FALSE(c.PictureCartouche(j).Visible()) << j;

    // Page "Image": the panel keeps its place and the sheet its full height.
    c.SftTabsMusMorceau.setCurrent(1);
    passe();
    EXPECT_TRUE(c.SftTabsCart.Visible());
    EXPECT_EQ(c.PropertyGridMus(0).Height(), 9210);

    c.MnuSonCartoucheur().setChecked(false);
    passe();
    EXPECT_FALSE(c.SftTabsCart.Visible());
}

TEST_F(LibResize, SongSubPagesAtDesignSize)
{
    c.SftTabsMusMorceau.setCurrent(1);
    passe();
    EXPECT_EQ(geo(c.ImageMusMorArt(0)), (Rect{60, 420, 5995, 5995, true}));
    EXPECT_EQ(geo(c.ImageMusMorArt(2)), (Rect{6085, 420, 7993, 5995, true}));

    c.SftTabsMusMorceau.setCurrent(2);
    passe();
    EXPECT_EQ(c.ImageMorceauArtisteVideo(0).Height(), 5995);
    EXPECT_FLOAT_EQ(float(c.ImageMorceauArtisteVideo(0).Width()), float(16.0 / 9.0 * 5995));

    c.SftTabsMusMorceau.setCurrent(3);
    passe();
    EXPECT_EQ(geo(c.fpSpreadMusMorceauHistorique(0)), (Rect{60, 420, 14805, 5995, true}));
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

TEST_F(PanneauSon, PageOf16875Twips)
{
    page(16875);
    passe();
    ASSERT_EQ(c.SftTabsMusMorceau.Width(), 16875);
    EXPECT_EQ(geo(c.StatusBarPtx), (Rect{30, 6180, 16815, 255, true}));
    EXPECT_EQ(c.FrameEditeurMP2.Left(), 0);
    EXPECT_EQ(c.FrameEditeurMP2.Width(), 13890);
    EXPECT_EQ(c.fpSpreadPointeurs.Width(), 13365);
    EXPECT_EQ(c.SftButtonSavePTX.Left(), 13380);
    for (Control* ctl : std::initializer_list<Control*>{&c.PictureMP2(0), &c.PictureMP2(1), &c.PictureChrono(0),
                                                        &c.PicturePointeursToolsBar(0)})
        EXPECT_EQ(ctl->Width(), 13860) << ctl->Name().toStdString();
    EXPECT_EQ(c.PicturePointeursToolsBar(0).Left(), 840);
    EXPECT_EQ(c.MyFramePointeurs.Left(), 0);
    EXPECT_EQ(c.MyFramePointeurs.Top(), 370);
    EXPECT_EQ(c.MyFramePointeurs.Width(), 16815);
    EXPECT_EQ(c.LabelMousePos.Left(), 15525);

    EXPECT_EQ(c.SftButtonEcouteFadeInFadeOut(1).Left(), 13080);
    EXPECT_EQ(c.LabelTypeDeFin.Left(), 13890);
    EXPECT_EQ(c.LabelTypeDeFin.Top(), 1380);
    EXPECT_EQ(c.ComboTypeDeFin.Left(), 15090);
    EXPECT_EQ(c.ComboTypeDeFin.Top(), 1320);
    EXPECT_EQ(c.ComboVersionSon.Left(), 13890);
    EXPECT_EQ(c.ComboVersionSon.Top(), 1680);
    EXPECT_EQ(c.MyFramePointeursSteps.Left(), 13890);
    EXPECT_EQ(c.MyFramePointeursSteps.Top(), 2040);
    EXPECT_EQ(c.LabelDuration.Left(), 14895);
    EXPECT_EQ(c.PicturePointeursToolsBar(1).Top(), 4760);
    EXPECT_EQ(c.LabelPlayPosition.Top(), 4820);
}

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
    EXPECT_EQ(geo(c.FrameMasquePtx), (Rect{0, 540, 13860, c.FrameMasquePtx.Height(), true}));
    EXPECT_EQ(geo(c.PictureBMPTravail), (Rect{0, 660, 13590, 1920, true}));
    EXPECT_EQ(c.VScrollZoom.Left(), 13605);
    EXPECT_EQ(geo(c.HScrollESLateral), (Rect{0, 2610, 13590, 255, true}));
    EXPECT_EQ(c.LineTeteLectureES.Y2(), 1920);
    EXPECT_EQ(c.LineIntroESBMPGlobal(0).Y2(), 1920);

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
    EXPECT_EQ(c.fpSpreadMusique(1).Height(), 1650);
    EXPECT_EQ(c.SftTabsMusArtiste.Top(), 360 + 1650 + 30);
    EXPECT_EQ(c.SftTabsMusArtiste.Height(), 1350);
    EXPECT_EQ(geo(c.ImageMusMorArt(1)), (Rect{60, 420, 880, 880, true}));
    EXPECT_EQ(c.fpSpreadMusiqueArtiste(0).Left(), 1000);
    EXPECT_EQ(c.fpSpreadMusiqueArtiste(0).Left() + c.fpSpreadMusiqueArtiste(0).Width(),
              c.SftTabsMusArtiste.Width() - 120);
    EXPECT_EQ(c.PropertyGridMus(1).Top() + c.PropertyGridMus(1).Height(), 360 + 3000);

    c.SftTabsMusArtiste.setCurrent(2);
    passe();
    EXPECT_NEAR(c.ImageMorceauArtisteVideo(1).Width(), 1564.44, 0.01);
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

struct CasListe {
    int page;
    double contenu;  // lHauteur
    double liste, detail;
};

TEST_F(LibResize, ListPagesShareTheContentHeight)
{
    const CasListe cas[] = {
        {3, 1000, 1000, -1},  {24, 1000, 1000, -1}, {5, 1000, 350, 650},  {7, 1000, 350, 650},
        {21, 1000, 350, 650}, {12, 1000, 550, 450}, {22, 1000, 550, 450}, {14, 10, 6, 4},
    };
    for (const CasListe& k : cas) {
        principal(20295, k.contenu + 450 + 420);
        f.SftTabsMusique.setCurrent(k.page);
        passe();
        EXPECT_EQ(c.fpSpreadMusique(k.page).Height(), k.liste) << k.page;
        if (k.detail >= 0) {
            EXPECT_EQ(c.fpSpreadMusiqueDetail(k.page).Height(), k.detail) << k.page;
            EXPECT_EQ(c.fpSpreadMusiqueDetail(k.page).Top(), 360 + k.liste) << k.page;
        }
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
    EXPECT_EQ(c.PictureButtonsMusCSSDDetail.Top(), 710);
    EXPECT_EQ(c.PropertyGridMusDetail(23).Top(), 710 + 495);
    EXPECT_EQ(c.PropertyGridMusDetail(23).Height(), 650 - 495);
    // The first sheet is shorter than the command bar would need: 0, never negative.
    EXPECT_EQ(c.PropertyGridMus(23).Height(), 0);

    // Any other page hides the detail bar again.
    f.SftTabsMusique.setCurrent(5);
    passe();
    EXPECT_FALSE(c.PictureButtonsMusCSSDDetail.Visible());
    EXPECT_EQ(geo(c.fpSpreadExclusion), (Rect{c.PropertyGridMus(5).Left(), 710, 5100, 650, true}));

    // G-Selector: the sheet is as high as the list.
    f.SftTabsMusique.setCurrent(24);
    passe();
    EXPECT_EQ(c.PropertyGridMus(24).Height(), 1000);
    EXPECT_EQ(c.PropertyGridMus(24).Top(), 855);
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
    for (int k = 0; k < 4; ++k) {
        c.SftTabsSemaine.setCurrent(k);
        passe();
        const int grille = k == 0 ? 4 : 25 + k;
        EXPECT_EQ(c.SftTabsSemaine.Width(), 11880);
        EXPECT_EQ(c.SftTabsSemaine.Height(), 5610);
        EXPECT_EQ(g.TreeViewSemaine(k).Height(), 4600) << k;
        EXPECT_EQ(c.fpSpreadMusique(grille).Width(), 8760) << k;
        EXPECT_EQ(c.fpSpreadMusique(grille).Height(), 5160) << k;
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

TEST_F(LibResize, AdvertisingPagesShareTheContentHeight)
{
    struct Cas {
        int page;
        double contenu, liste, detail, bis;
    } const cas[] = {{0, 1000, 550, 315, 135}, {1, 1000, 550, 450, -1}, {6, 1000, 600, 400, -1},
                     {0, 30, 16, -1, -1},      {0, 10, 6, -1, -1},      {3, 1000, 1000, -1, -1}};
    f.SftTabsMain.setCurrent(1);
    for (const Cas& k : cas) {
        principal(20295, k.contenu + 450 + 420);
        f.SftTabsPublicite.setCurrent(k.page);
        passe();
        EXPECT_EQ(c.fpSpreadPublicite(k.page).Height(), k.liste) << k.page << " " << k.contenu;
        if (k.detail >= 0) {
            EXPECT_EQ(c.fpSpreadPubliciteDetail(k.page).Height(), k.detail) << k.page;
        }
        if (k.bis >= 0) {
            EXPECT_EQ(c.fpSpreadPubliciteDetailBis(k.page).Height(), k.bis) << k.page;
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
    EXPECT_EQ(c.SftTabsMusCatSuj.Width(), 6780);
    EXPECT_EQ(c.SftTabsMusCatSuj.Height(), 7610);
    EXPECT_EQ(geo(c.fpSpreadMusique(2)), (Rect{60, 360, 6660, 2506, true}));
    EXPECT_EQ(w.Width(), 6660);
    EXPECT_EQ(w.Height(), 4654);
    EXPECT_EQ(w.Top(), f.Top() + f.SftTabsMain.Top() + f.SftTabsMusique.Top() + c.SftTabsMusCatSuj.Top() + 360
                           + 2506 + vl::mainwindow::kDecalageHautFenetreRegles);
    EXPECT_EQ(w.Left(), f.Left() + f.SftTabsMain.Left() + f.SftTabsMusique.Left() + c.SftTabsMusCatSuj.Left() + 60
                            + 30);
    EXPECT_EQ(w.SftTabsMusCatPrioritesTV.Width(), 6480);
    EXPECT_EQ(c.PictureButtonsMusCSSD.Left(), c.SftTabsMusCatSuj.Left() + 6780);
    EXPECT_EQ(geo(c.PropertyGridMus(2)), (Rect{c.SftTabsMusCatSuj.Left() + 6780, 855, 5100, 7070, true}));
    EXPECT_FALSE(c.PropertyGridMus(29).Visible());

    // Inside the window, tab "Priorités", parameter tab "Liaisons".
    EXPECT_EQ(w.TreeViewMusCatPriorite.Top(), 1120);
    EXPECT_EQ(w.TreeViewMusCatPriorite.Height(), 3454);
    EXPECT_EQ(geo(w.SftTabsMusCatPriorite), (Rect{5025, 1710, 1575, 2854, true}));
    EXPECT_EQ(w.fpSpreadMusPrioriteLiaisons(0).Width(), 1455);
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

// Both value columns of every sheet take half of what column 0 and the margin leave.
void colonnesPartagees(vl::spread::Spread& g, double largeur)
{
    const double moitie = std::max(0.0, std::nearbyint(largeur - g.ColWidthToTwips(5) - 120)) / 2 / 120;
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

    // Affinities: the columns and the five rows share the grid's width and height.
    vl::spread::Spread& a = w.fpSpreadMusPrioriteAffinites(2).Grille();
    grilleRegle(a);
    w.SftTabsMusCatPriorite.setCurrent(1);
    w.SftTabsMusCatPrioriteCPSTT.setCurrent(2);
    passe();
    colonnesPartagees(a, a.Width());
    const double entete = a.RowHeightToTwips(a.RowHeight(0));
    for (int r = 1; r <= 5; ++r)
        EXPECT_NEAR(a.RowHeightToTwips(a.RowHeight(r)), (a.Height() - 350 - entete) / 5, 20) << r;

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
    colonnesPartagees(v, v.Width());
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
    colonnesPartagees(q, 4000);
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
