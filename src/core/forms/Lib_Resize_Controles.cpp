#include "core/forms/Lib_Resize_Controles.h"

#include "core/forms/Grilles.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Crochets.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace vl::mainwindow {

namespace {

using vl::ui::CommandButton;
using vl::ui::PictureBox;
using vl::ui::SftTabs;
using vl::ui::TreeView;

Frm_Main& fm() { return Frm_Main::instance(); }
vl::grids::Grilles& grilles() { return vl::grids::Grilles::instance(); }

// The grids that the grid framework does not hold yet (the advertising detail grids, the
// cue-point grid) are made here, once, for the whole run.
vl::spread::Spread& nouvelleGrille()
{
    static std::vector<std::unique_ptr<vl::spread::Spread>> grilles;
    grilles.push_back(std::make_unique<vl::spread::Spread>());
    return *grilles.back();
}

const char* const kNatures[] = {"Masquer", "Musique", "Jingle", "Liner", "Rubrique", "Information",
                                "Emission", "Annonce", "Chronique", "Speak", "Banque"};
const char* const kCSSD[] = {"Créer", "Supprimer", "Sauvegarder", "Dupliquer"};

// The page of the music tab control, or the inner tab control, that holds each list grid.
SftTabs& conteneurListe(ControlesPages& p, int n)
{
    if (n == 2 || n == 29)
        return p.SftTabsMusCatSuj;
    if (n == 4 || (n >= 26 && n <= 28))
        return p.SftTabsSemaine;
    return fm().SftTabsMusique;
}

int ongletListe(int n)
{
    if (n == 2)
        return 0;
    if (n == 29)
        return 1;
    if (n == 4)
        return 0;
    if (n >= 26 && n <= 28)
        return n - 25;
    return n;
}

void onglets(SftTabs& t, std::initializer_list<const char*> captions)
{
    for (const char* c : captions)
        t.addTab(QString::fromUtf8(c));
}

void boutonsCSSD(vl::ui::ControlArray<CommandButton>& a)
{
    for (CommandButton& b : a) {
        b.setCaption(QString::fromUtf8(kCSSD[b.Index()]));
        b.Move(60 + 1155 * b.Index(), 60, 1140, 375);
    }
}

}  // namespace

// ---- GrilleSurPage ------------------------------------------------------------------------

GrilleSurPage::GrilleSurPage(vl::ui::Container& container, const QString& name, vl::spread::Spread& grille)
    : vl::ui::Control(container, name), grille_(&grille)
{
    grille.setParent(container.containerWidget());
    setWidget(&grille);
}

GrilleSurPage::~GrilleSurPage()
{
    grille_->setParent(nullptr);
    setWidget(nullptr);
}

void GrilleSurPage::geometryChanged()
{
    // The grid keeps its own twips, which its column fits read.
    grille_->Move(static_cast<int>(std::lround(Left())), static_cast<int>(std::lround(Top())),
                  static_cast<int>(std::lround(Width())), static_cast<int>(std::lround(Height())));
}

Cartouche::Cartouche(SftTabs& panneau, int index)
    : PictureCartouche(panneau, QStringLiteral("PictureCartouche")),
      PictureBoutonsCartouche(PictureCartouche, QStringLiteral("PictureBoutonsCartouche")),
      SftButtonEjectCartouche(PictureCartouche, QStringLiteral("SftButtonEjectCartouche"), QStringLiteral("Eject")),
      LabelChronoCartouche(PictureCartouche, QStringLiteral("LabelChronoCartouche"), QStringLiteral("00:00")),
      ProgressBarCart(PictureCartouche, QStringLiteral("ProgressBarCart")),
      LabelTitreCartouche(PictureCartouche, QStringLiteral("LabelTitreCartouche"), QStringLiteral("Titre du morceau"))
{
    PictureCartouche.setIndex(index);
    PictureBoutonsCartouche.setIndex(index);
    SftButtonEjectCartouche.setIndex(index);
    LabelChronoCartouche.setIndex(index);
    ProgressBarCart.setIndex(index);
    LabelTitreCartouche.setIndex(index);
    PictureCartouche.setBorderStyle(1);
    panneau.place(PictureCartouche, index < 4 ? 0 : 1);
}

// ---- Ligne ------------------------------------------------------------------------------

LibResizeControlesState libResizeControlesState;

namespace {
const vl::reset::Registration kReset("Lib_Resize_Controles", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libResizeControlesState); });

class DessinLigne : public QWidget {
public:
    DessinLigne(QWidget* parent, Ligne& ligne) : QWidget(parent), ligne_(ligne)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QColor(0, 0, 0));
        const auto x = [&](double t) { return static_cast<int>((t - ligne_.Left()) / 15.0); };
        const auto y = [&](double t) { return static_cast<int>((t - ligne_.Top()) / 15.0); };
        p.drawLine(x(ligne_.X1()), y(ligne_.Y1()), x(ligne_.X2()), y(ligne_.Y2()));
    }

private:
    Ligne& ligne_;
};

}  // namespace

Ligne::Ligne(vl::ui::Container& container, const QString& name) : vl::ui::Control(container, name)
{
    setWidget(new DessinLigne(container.containerWidget(), *this));
    suivre();
}

void Ligne::setX1(double v) { x1_ = v; suivre(); }
void Ligne::setY1(double v) { y1_ = v; suivre(); }
void Ligne::setX2(double v) { x2_ = v; suivre(); }
void Ligne::setY2(double v) { y2_ = v; suivre(); }

void Ligne::suivre()
{
    // A line of no width still shows one pixel.
    Move(std::min(x1_, x2_), std::min(y1_, y2_), std::max(std::abs(x2_ - x1_), 15.0),
         std::max(std::abs(y2_ - y1_), 15.0));
    if (widget())
        widget()->update();
}

// ---- ControlesPages ----------------------------------------------------------------------

namespace {
ControlesPages*& instanceControlesPages()
{
    static ControlesPages* p = nullptr;
    return p;
}

// A new run finds every control of the pages at its design place.
const vl::reset::Registration kResetControlesPages("ControlesPages", vl::reset::Stage::Windows, [] {
    if (ControlesPages* f = instanceControlesPages())
        f->remettreDessin();
});
} // namespace

ControlesPages& ControlesPages::instance()
{
    // Lives as long as the main window that holds these controls.
    ControlesPages*& p = instanceControlesPages();
    if (!p)
        p = new ControlesPages();
    return *p;
}

ControlesPages::ControlesPages()
    : PictureButtonsMusCSSD(fm().SftTabsMusique, QStringLiteral("PictureButtonsMusCSSD")),
      CommandButtonMusCSSD(PictureButtonsMusCSSD, QStringLiteral("CommandButtonMusCSSD"), {0, 1, 2, 3}),
      PictureButtonsMusCSSDDetail(fm().SftTabsMusique, QStringLiteral("PictureButtonsMusCSSDDetail")),
      CommandButtonMusCSSDDetail(PictureButtonsMusCSSDDetail, QStringLiteral("CommandButtonMusCSSDDetail"),
                                 {0, 1, 2, 3}),
      SftTabsMusNatureMorceau(fm().SftTabsMusique, QStringLiteral("SftTabsMusNatureMorceau")),
      TreeViewCategories(fm().SftTabsMusique, QStringLiteral("TreeViewCategories"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
      SftTabsMusMorceau(fm().SftTabsMusique, QStringLiteral("SftTabsMusMorceau")),
      SftTabsCart(fm().SftTabsMusique, QStringLiteral("SftTabsCart")),
      SftTabsMusArtiste(fm().SftTabsMusique, QStringLiteral("SftTabsMusArtiste")),
      SftTabsMusCatSuj(fm().SftTabsMusique, QStringLiteral("SftTabsMusCatSuj")),
      SftTabsSemaine(fm().SftTabsMusique, QStringLiteral("SftTabsSemaine")),
      PictureButtonMusSemaine(SftTabsSemaine, QStringLiteral("PictureButtonMusSemaine"), {0, 1, 2, 3}),
      ImageMusMorArt(
          QStringLiteral("ImageMusMorArt"),
          [this](int i) {
              SftTabs& t = i == 1 ? SftTabsMusArtiste : SftTabsMusMorceau;
              return std::make_unique<PictureBox>(t, QStringLiteral("ImageMusMorArt"));
          },
          {0, 1, 2}),
      ImageMorceauArtisteVideo(
          QStringLiteral("ImageMorceauArtisteVideo"),
          [this](int i) {
              SftTabs& t = i == 1 ? SftTabsMusArtiste : SftTabsMusMorceau;
              return std::make_unique<PictureBox>(t, QStringLiteral("ImageMorceauArtisteVideo"));
          },
          {0, 1}),
      fpSpreadMusique(
          QStringLiteral("fpSpreadMusique"),
          [this](int n) {
              return std::make_unique<GrilleSurPage>(conteneurListe(*this, n), QStringLiteral("fpSpreadMusique"),
                                                     grilles().fpSpreadMusique(n));
          },
          {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
           28, 29}),
      fpSpreadMusiqueDetail(
          QStringLiteral("fpSpreadMusiqueDetail"),
          [this](int n) {
              SftTabs& t = n == 1 ? SftTabsMusArtiste : fm().SftTabsMusique;
              return std::make_unique<GrilleSurPage>(t, QStringLiteral("fpSpreadMusiqueDetail"),
                                                     grilles().fpSpreadMusiqueDetail(n));
          },
          {1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25}),
      fpSpreadMusMorceauHistorique(
          QStringLiteral("fpSpreadMusMorceauHistorique"),
          [this](int n) {
              SftTabs& t = n == 1 ? SftTabsMusArtiste : SftTabsMusMorceau;
              return std::make_unique<GrilleSurPage>(t, QStringLiteral("fpSpreadMusMorceauHistorique"),
                                                     grilles().fpSpreadMusMorceauHistorique(n));
          },
          {0, 1}),
      fpSpreadMusiqueArtiste(
          QStringLiteral("fpSpreadMusiqueArtiste"),
          [this](int) {
              return std::make_unique<GrilleSurPage>(SftTabsMusArtiste, QStringLiteral("fpSpreadMusiqueArtiste"),
                                                     grilles().fpSpreadMusiqueArtiste());
          },
          {0}),
      fpSpreadExclusion(fm().SftTabsMusique, QStringLiteral("fpSpreadExclusion"), grilles().fpSpreadExclusion()),
      fpSpreadConversion(SftTabsMusMorceau, QStringLiteral("fpSpreadConversion"), grilles().fpSpreadConversion()),
      PropertyGridMus(fm().SftTabsMusique, QStringLiteral("PropertyGridMus"),
                      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                       29}),
      PropertyGridMusDetail(fm().SftTabsMusique, QStringLiteral("PropertyGridMusDetail"),
                            {6, 7, 8, 9, 10, 11, 21, 23, 25}),
      MyFramePointeurs(SftTabsMusMorceau, QStringLiteral("MyFramePointeurs")),
      LabelMousePos(MyFramePointeurs, QStringLiteral("LabelMousePos")),
      PicturePointeursToolsBar(SftTabsMusMorceau, QStringLiteral("PicturePointeursToolsBar"), {0, 1}),
      FrameEditeurMP2(SftTabsMusMorceau, QStringLiteral("FrameEditeurMP2")),
      PictureChrono(FrameEditeurMP2, QStringLiteral("PictureChrono"), {0}),
      PictureMP2(FrameEditeurMP2, QStringLiteral("PictureMP2"), {0, 1}),
      LineMP2Tps(FrameEditeurMP2, QStringLiteral("LineMP2Tps"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
      LabelMP2RepereTps(FrameEditeurMP2, QStringLiteral("LabelMP2RepereTps"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
      fpSpreadPointeurs(FrameEditeurMP2, QStringLiteral("fpSpreadPointeurs"), nouvelleGrille()),
      SftButtonSavePTX(FrameEditeurMP2, QStringLiteral("SftButtonSavePTX"), QStringLiteral("OK")),
      FrameMasquePtx(FrameEditeurMP2, QStringLiteral("FrameMasquePtx")),
      PictureBMPGlobal(FrameMasquePtx, QStringLiteral("PictureBMPGlobal")),
      PictureBMPTravail(FrameMasquePtx, QStringLiteral("PictureBMPTravail")),
      VScrollZoom(FrameMasquePtx, QStringLiteral("VScrollZoom"), vl::ui::ScrollBar::Vertical),
      HScrollESLateral(FrameMasquePtx, QStringLiteral("HScrollESLateral"), vl::ui::ScrollBar::Horizontal),
      LineTeteLectureES(PictureBMPTravail, QStringLiteral("LineTeteLectureES")),
      LineFadeInESBMPGlobal1(PictureBMPGlobal, QStringLiteral("LineFadeInESBMPGlobal1"), {0}),
      LineFadeInESBMPGlobal2(PictureBMPGlobal, QStringLiteral("LineFadeInESBMPGlobal2"), {0}),
      LineFadeInESBMPGlobal3(PictureBMPGlobal, QStringLiteral("LineFadeInESBMPGlobal3"), {0}),
      LineFadeOutESBMPGlobal1(PictureBMPGlobal, QStringLiteral("LineFadeOutESBMPGlobal1"), {0}),
      LineFadeOutESBMPGlobal2(PictureBMPGlobal, QStringLiteral("LineFadeOutESBMPGlobal2"), {0}),
      LineFadeOutESBMPGlobal3(PictureBMPGlobal, QStringLiteral("LineFadeOutESBMPGlobal3"), {0}),
      LineStartNextESBMPGlobal(PictureBMPGlobal, QStringLiteral("LineStartNextESBMPGlobal"), {0}),
      LineIntroESBMPGlobal(PictureBMPGlobal, QStringLiteral("LineIntroESBMPGlobal"), {0}),
      SftButtonEcouteFadeInFadeOut(SftTabsMusMorceau, QStringLiteral("SftButtonEcouteFadeInFadeOut"), {0, 1}),
      LabelTypeDeFin(SftTabsMusMorceau, QStringLiteral("LabelTypeDeFin"), QStringLiteral("Type de fin")),
      ComboTypeDeFin(SftTabsMusMorceau, QStringLiteral("ComboTypeDeFin"), vl::ui::vbComboDropdownList),
      ComboVersionSon(SftTabsMusMorceau, QStringLiteral("ComboVersionSon"), vl::ui::vbComboDropdownList),
      MyFramePointeursSteps(SftTabsMusMorceau, QStringLiteral("MyFramePointeursSteps")),
      LabelDuration(SftTabsMusMorceau, QStringLiteral("LabelDuration")),
      LabelPlayPosition(SftTabsMusMorceau, QStringLiteral("LabelPlayPosition")),
      ProgressBarLevelDirectX(SftTabsMusMorceau, QStringLiteral("ProgressBarLevelDirectX"), {0, 1}),
      ProgressBarLevelPCXTools(SftTabsMusMorceau, QStringLiteral("ProgressBarLevelPCXTools"), {0, 1}),
      StatusBarPtx(SftTabsMusMorceau, QStringLiteral("StatusBarPtx")),
      PictureButtonsPubCSSD(fm().SftTabsPublicite, QStringLiteral("PictureButtonsPubCSSD")),
      CommandButtonPubCSSD(PictureButtonsPubCSSD, QStringLiteral("CommandButtonPubCSSD"), {0, 1, 2, 3}),
      PictureButtonsPubCSSDDetail(fm().SftTabsPublicite, QStringLiteral("PictureButtonsPubCSSDDetail")),
      CommandButtonPubCSSDDetail(PictureButtonsPubCSSDDetail, QStringLiteral("CommandButtonPubCSSDDetail"),
                                 {0, 1, 2, 3}),
      fpSpreadPublicite(
          QStringLiteral("fpSpreadPublicite"),
          [](int n) {
              return std::make_unique<GrilleSurPage>(fm().SftTabsPublicite, QStringLiteral("fpSpreadPublicite"),
                                                     grilles().fpSpreadPublicite(n));
          },
          {0, 1, 2, 3, 4, 5, 6, 7, 8}),
      fpSpreadPubliciteDetail(
          QStringLiteral("fpSpreadPubliciteDetail"),
          [](int) {
              return std::make_unique<GrilleSurPage>(fm().SftTabsPublicite, QStringLiteral("fpSpreadPubliciteDetail"),
                                                     nouvelleGrille());
          },
          {0, 1, 6}),
      fpSpreadPubliciteDetailBis(
          QStringLiteral("fpSpreadPubliciteDetailBis"),
          [](int) {
              return std::make_unique<GrilleSurPage>(fm().SftTabsPublicite,
                                                     QStringLiteral("fpSpreadPubliciteDetailBis"), nouvelleGrille());
          },
          {0}),
      PropertyGridPub(fm().SftTabsPublicite, QStringLiteral("PropertyGridPub"), {0, 1, 2, 3, 4, 5, 6, 7, 8}),
      PropertyGridPubDetail(fm().SftTabsPublicite, QStringLiteral("PropertyGridPubDetail"), {0}),
      PushButtonMusPub0(PictureButtonsMusCSSD, QStringLiteral("PushButtonMusPub"), QStringLiteral("%")),
      PushButtonMusPub1(PictureButtonsPubCSSD, QStringLiteral("PushButtonMusPub"), QStringLiteral("%"))
{
    PushButtonMusPub0.setIndex(0);
    PushButtonMusPub1.setIndex(1);
    PushButtonMusPub0.setToolTipText(QStringLiteral("Largeur de la grille de saisie"));
    PushButtonMusPub1.setToolTipText(QStringLiteral("Largeur de la grille de saisie"));
    boutonsCSSD(CommandButtonMusCSSD);
    boutonsCSSD(CommandButtonMusCSSDDetail);
    boutonsCSSD(CommandButtonPubCSSD);
    boutonsCSSD(CommandButtonPubCSSDDetail);
    for (const char* n : kNatures)
        SftTabsMusNatureMorceau.addTab(QString::fromUtf8(n));
    onglets(SftTabsMusMorceau, {"Son", "Image", "Vidéo", "Historique", "Conversions"});
    onglets(SftTabsCart, {"Cartouchier A", "Cartouchier B"});
    onglets(SftTabsMusArtiste, {"Morceaux", "Images", "Vidéos", "Historique"});
    onglets(SftTabsMusCatSuj, {"Catégorie", "Sujet"});
    onglets(SftTabsSemaine, {"Horloge", "Stratégie", "Tranche", "Optimisation"});
    for (int j = 0; j < 8; ++j)
        cartouches.push_back(std::make_unique<Cartouche>(SftTabsCart, j));
    remettreDessin();
    vl::forms::appeler(vl::forms::crochets().OngletsPagesCrees, *this);
}

Cartouche& ControlesPages::cartouche(int j) const
{
    if (j < 0 || j >= NbCartouches())
        vl::raiseVbError(vl::vberr::ControlArrayElementMissing);
    return *cartouches[static_cast<size_t>(j)];
}

vl::ui::PushButton& ControlesPages::PushButtonMusPub(int i)
{
    if (i == 0)
        return PushButtonMusPub0;
    if (i == 1)
        return PushButtonMusPub1;
    vl::raiseVbError(vl::vberr::ControlArrayElementMissing);
}

vl::ui::Menu& ControlesPages::MnuSonCartoucheur()
{
    if (vl::ui::Menu* m = fm().Mnu(QStringLiteral("MnuSonCartoucheur")))
        return *m;
    if (!mnuSonCartoucheur_) {
        vl::ui::Menu* sons = fm().Mnu(QStringLiteral("MnuPointeurs"));
        mnuSonCartoucheur_ = sons ? std::make_unique<vl::ui::Menu>(*sons, QStringLiteral("MnuSonCartoucheur"),
                                                                   QStringLiteral("Cartouchier"))
                                  : std::make_unique<vl::ui::Menu>(fm(), QStringLiteral("MnuSonCartoucheur"),
                                                                   QStringLiteral("Cartouchier"));
    }
    return *mnuSonCartoucheur_;
}

void ControlesPages::remettreDessin()
{
    SftTabs& mus = fm().SftTabsMusique;
    SftTabs& pub = fm().SftTabsPublicite;

    // Shared by every music page: the command bars and the sheet width button.
    mus.place(PictureButtonsMusCSSD, -1);
    PictureButtonsMusCSSD.Move(13710, 360, 5100, 495);
    PictureButtonsMusCSSD.setEnabled(true);
    mus.place(PictureButtonsMusCSSDDetail, -1);
    PictureButtonsMusCSSDDetail.Move(13710, 3915, 5100, 495);
    PictureButtonsMusCSSDDetail.setVisible(false);
    PushButtonMusPub0.Move(4720, 60, 330, 375);

    // Song page.
    mus.place(SftTabsMusNatureMorceau, 0);
    SftTabsMusNatureMorceau.Move(60, 360, 315, 3240);
    for (TreeView& t : TreeViewCategories) {
        mus.place(t, 0);
        t.Move(375, 360, 3435, 3240);
        t.setVisible(false);
    }
    mus.place(SftTabsMusMorceau, 0);
    SftTabsMusMorceau.Move(60, 3630, 13620, 6465);
    mus.place(SftTabsCart, 0);
    SftTabsCart.Move(13710, 3630, 5100, 6465);
    SftTabsCart.setVisible(false);
    for (int j = 0; j < NbCartouches(); ++j) {
        Cartouche& c = cartouche(j);
        c.PictureCartouche.Move(60, 420 + 1500 * (j % 4), 4980, 1455);
        c.PictureBoutonsCartouche.Move(0, 0, 4980, 420);
        c.SftButtonEjectCartouche.Move(4170, 480, 750, 375);
        c.LabelChronoCartouche.Move(4065, 900, 855, 255);
        c.ProgressBarCart.Move(0, 1155, 4125, 255);
        c.LabelTitreCartouche.Move(60, 480, 4005, 615);
    }
    SftTabsMusMorceau.place(ImageMusMorArt(0), 1);
    ImageMusMorArt(0).Move(60, 420, 5995, 5995);
    SftTabsMusMorceau.place(ImageMusMorArt(2), 1);
    ImageMusMorArt(2).Move(6085, 420, 7993, 5995);
    SftTabsMusMorceau.place(ImageMorceauArtisteVideo(0), 2);
    ImageMorceauArtisteVideo(0).Move(60, 420, 10658, 5995);
    SftTabsMusMorceau.place(fpSpreadMusMorceauHistorique(0), 3);
    fpSpreadMusMorceauHistorique(0).Move(60, 420, 13500, 5995);
    SftTabsMusMorceau.place(fpSpreadConversion, 4);
    fpSpreadConversion.Move(60, 420, 13500, 5995);

    // Sound panel.
    SftTabsMusMorceau.place(MyFramePointeurs, 0);
    MyFramePointeurs.Move(0, 370, 13560, 480);
    LabelMousePos.Move(12270, 150, 1260, 255);
    for (PictureBox& b : PicturePointeursToolsBar) {
        SftTabsMusMorceau.place(b, 0);
        b.Move(840, b.Index() == 0 ? 870 : 4760, b.Index() == 0 ? 12780 : 6000, 420);
    }
    SftTabsMusMorceau.place(FrameEditeurMP2, 0);
    FrameEditeurMP2.Move(0, 1320, 10635, 3420);
    PictureChrono(0).Move(0, 0, 10605, 300);
    PictureMP2(0).Move(0, 300, 10605, 240);
    PictureMP2(1).Move(0, 540, 10605, 1920);
    for (Ligne& l : LineMP2Tps) {
        l.setY1(300);
        l.setY2(2460);
        l.ZOrder(0);
    }
    for (vl::ui::Label& l : LabelMP2RepereTps) {
        l.Move(0, 30, 630, 240);
        l.ZOrder(0);
    }
    fpSpreadPointeurs.Move(0, 2490, 10080, 900);
    SftButtonSavePTX.Move(10095, 2490, 495, 900);
    FrameMasquePtx.Move(0, 540, 10605, 2880);
    FrameMasquePtx.setVisible(false);
    PictureBMPGlobal.Move(0, 0, 10605, 600);
    PictureBMPTravail.Move(0, 660, 10335, 1920);
    VScrollZoom.Move(10350, 660, 255, 1920);
    HScrollESLateral.Move(0, 2610, 10335, 255);
    for (vl::ui::SftButton& b : SftButtonEcouteFadeInFadeOut) {
        SftTabsMusMorceau.place(b, 0);
        // On the transport row, at either end of the editor frame.
        b.Move(b.Index() == 0 ? 30 : 9825, 4760, 795, 420);
        b.setCaption(b.Index() == 0 ? QStringLiteral("In") : QStringLiteral("Out"));
    }
    for (vl::ui::Control* ctl : std::initializer_list<vl::ui::Control*>{
             &LabelTypeDeFin, &ComboTypeDeFin, &ComboVersionSon, &MyFramePointeursSteps, &LabelDuration,
             &LabelPlayPosition, &StatusBarPtx})
        SftTabsMusMorceau.place(*ctl, 0);
    LabelTypeDeFin.Move(10635, 1380, 1140, 255);
    ComboTypeDeFin.Move(11835, 1320, 1725, 315);
    ComboVersionSon.Move(10635, 1680, 2925, 315);
    MyFramePointeursSteps.Move(10635, 2040, 2955, 2655);
    LabelDuration.Move(11640, 4800, 1890, 255);
    LabelPlayPosition.Move(6900, 4820, 1500, 255);
    for (vl::ui::ProgressBar& b : ProgressBarLevelDirectX) {
        SftTabsMusMorceau.place(b, 0);
        b.Move(840, 5280 + 180 * b.Index(), 6000, 150);
    }
    for (vl::ui::ProgressBar& b : ProgressBarLevelPCXTools) {
        SftTabsMusMorceau.place(b, 0);
        b.setMax(32767); // the VU amplitude's full scale
        b.Move(840, 5280 + 180 * b.Index(), 6000, 150);
        b.setVisible(false);
    }
    StatusBarPtx.Move(30, 6180, 13560, 255);
    // Sound file, play state, times, selection start and end, file date, waiting texts.
    StatusBarPtx.clearPanels();
    for (double largeur : {4200.0, 1200.0, 2000.0, 1400.0, 1400.0, 1800.0, 1560.0})
        StatusBarPtx.addPanel(largeur);

    // Artist page.
    mus.place(SftTabsMusArtiste, 1);
    SftTabsMusArtiste.Move(60, 5700, 13620, 4650);
    SftTabsMusArtiste.place(fpSpreadMusiqueDetail(1), 0);
    SftTabsMusArtiste.place(ImageMusMorArt(1), 1);
    SftTabsMusArtiste.place(fpSpreadMusiqueArtiste(0), 1);
    SftTabsMusArtiste.place(ImageMorceauArtisteVideo(1), 2);
    SftTabsMusArtiste.place(fpSpreadMusMorceauHistorique(1), 3);
    for (vl::ui::Control* c : std::initializer_list<vl::ui::Control*>{
             &fpSpreadMusiqueDetail(1), &ImageMusMorArt(1), &fpSpreadMusiqueArtiste(0),
             &ImageMorceauArtisteVideo(1), &fpSpreadMusMorceauHistorique(1)})
        c->Move(60, 420, 4000, 4000);

    // Category and subject page, week page.
    mus.place(SftTabsMusCatSuj, 2);
    SftTabsMusCatSuj.Move(60, 360, 13530, 10410);
    mus.place(SftTabsSemaine, 4);
    SftTabsSemaine.Move(60, 360, 18750, 10410);
    for (int k = 0; k < grilles().TreeViewSemaine.Count(); ++k) {
        TreeView& t = grilles().TreeViewSemaine(k);
        SftTabsSemaine.place(t, k);
        t.Move(60, 420, 3000, 9390);
        t.setVisible(true);
    }
    for (PictureBox& b : PictureButtonMusSemaine) {
        SftTabsSemaine.place(b, b.Index());
        b.Move(60, 9840, 3000, 500);
    }

    // List grids and their sheets.
    for (GrilleSurPage& g : fpSpreadMusique) {
        conteneurListe(*this, g.Index()).place(g, ongletListe(g.Index()));
        const bool semaine = g.Index() == 4 || (g.Index() >= 26 && g.Index() <= 28);
        g.Move(semaine ? 3060 : 60, semaine ? 420 : 360, 13590, 3400);
    }
    for (GrilleSurPage& g : fpSpreadMusiqueDetail)
        if (g.Index() != 1) {
            mus.place(g, g.Index());
            g.Move(60, 3790, 13590, 6360);
        }
    mus.place(fpSpreadExclusion, 5);
    fpSpreadExclusion.Move(13650, 3790, 5100, 6360);
    for (vl::propertygrid::PropertyGrid& p : PropertyGridMus) {
        p.Reset();
        mus.place(p, p.Index() == 29 ? 2 : p.Index());
        p.Move(13650, 855, 5100, 9210);
        p.setVisible(p.Index() != 29);
    }
    for (vl::propertygrid::PropertyGrid& p : PropertyGridMusDetail) {
        p.Reset();
        mus.place(p, p.Index());
        p.Move(13650, 3790, 5100, 6360);
    }

    // Advertising tab.
    pub.place(PictureButtonsPubCSSD, -1);
    PictureButtonsPubCSSD.Move(13710, 360, 5100, 495);
    PictureButtonsPubCSSD.setEnabled(true);
    pub.place(PictureButtonsPubCSSDDetail, -1);
    PictureButtonsPubCSSDDetail.Move(13710, 5700, 5100, 495);
    PictureButtonsPubCSSDDetail.setVisible(false);
    PushButtonMusPub1.Move(4720, 60, 330, 375);
    for (GrilleSurPage& g : fpSpreadPublicite) {
        pub.place(g, g.Index());
        g.Move(60, 360, 13590, 5500);
    }
    for (GrilleSurPage& g : fpSpreadPubliciteDetail) {
        pub.place(g, g.Index());
        g.Move(60, 5860, 13590, 3000);
    }
    for (GrilleSurPage& g : fpSpreadPubliciteDetailBis) {
        pub.place(g, g.Index());
        g.Move(60, 8860, 13590, 1500);
    }
    for (vl::propertygrid::PropertyGrid& p : PropertyGridPub) {
        p.Reset();
        pub.place(p, p.Index());
        p.Move(13650, 855, 5100, 5000);
    }
    for (vl::propertygrid::PropertyGrid& p : PropertyGridPubDetail) {
        p.Reset();
        pub.place(p, p.Index());
        p.Move(13650, 6195, 5100, 4000);
    }

    // The music command bars stand on every music page; the week page, which has no right
    // column, covers them with its opaque tab control.
    PictureButtonsMusCSSD.ZOrder(1);
    PictureButtonsMusCSSDDetail.ZOrder(1);
    if (SftTabsSemaine.widget())
        SftTabsSemaine.widget()->setAutoFillBackground(true);

    for (SftTabs* t : {&SftTabsMusNatureMorceau, &SftTabsMusMorceau, &SftTabsCart, &SftTabsMusArtiste,
                       &SftTabsMusCatSuj, &SftTabsSemaine})
        t->setCurrent(0);
}

}  // namespace vl::mainwindow
