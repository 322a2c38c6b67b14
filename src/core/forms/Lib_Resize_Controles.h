#pragma once
#include "platform/propertygrid/PropertyGrid.h"
#include "platform/spread/Spread.h"
#include "platform/ui/Control.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MyFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SftButton.h"
#include "platform/ui/SftTabs.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TreeView.h"

#include <QString>

// The controls of the main window's pages that the layout pass places and that the
// window's own design does not hold: the music and advertising pages' command bars,
// sub-tab controls, trees, pictures, cartridges and property sheets, and the grids of
// the grid framework shown on those pages. They are made once, inside the main
// window's tab controls, on the first use.
namespace vl::mainwindow {

// A grid of the grid framework shown on a page of the main window: the control takes
// the grid's widget into its container, so that the grid follows the control's place,
// size and tab, and the grid's own twips stay those of the control.
class GrilleSurPage : public vl::ui::Control {
public:
    GrilleSurPage(vl::ui::Container& container, const QString& name, vl::spread::Spread& grille);
    // The grid belongs to the grid framework: it is handed back, never deleted here.
    ~GrilleSurPage() override;
    QString TypeName() const override { return QStringLiteral("fpSpread"); }
    vl::spread::Spread& Grille() const { return *grille_; }
    int SheetCount() const { return grille_->SheetCount(); }

protected:
    void geometryChanged() override;

private:
    vl::spread::Spread* grille_;
};

// A straight line drawn between two points of its container, in twips: the editor's
// time marks and its cue marks. Its Left, Top, Width and Height are its bounding box.
class Ligne : public vl::ui::Control {
public:
    Ligne(vl::ui::Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("Line"); }
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);

private:
    void suivre();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// The values of a new run, as start-up finds them.
struct LibResizeControlesState {
    // Set by the editor menu: the simple editor's views cover the standard waveform.
    bool PbBEditeurSimple = false;
};
extern LibResizeControlesState libResizeControlesState;

inline bool& PbBEditeurSimple = libResizeControlesState.PbBEditeurSimple;

// One cartridge of the cartridge panel: its frame and the parts the layout fits.
struct Cartouche {
    Cartouche(vl::ui::SftTabs& panneau, int index);
    vl::ui::PictureBox PictureCartouche;
    vl::ui::PictureBox PictureBoutonsCartouche;
    vl::ui::SftButton SftButtonEjectCartouche;
    vl::ui::Label LabelChronoCartouche;
    vl::ui::ProgressBar ProgressBarCart;
    vl::ui::Label LabelTitreCartouche;
};

class ControlesPages {
public:
    static ControlesPages& instance();

    // ---- Music tab
    vl::ui::PictureBox PictureButtonsMusCSSD;
    vl::ui::ControlArray<vl::ui::CommandButton> CommandButtonMusCSSD;
    vl::ui::PictureBox PictureButtonsMusCSSDDetail;
    vl::ui::ControlArray<vl::ui::CommandButton> CommandButtonMusCSSDDetail;
    vl::ui::SftTabs SftTabsMusNatureMorceau;
    vl::ui::ControlArray<vl::ui::TreeView> TreeViewCategories;
    vl::ui::SftTabs SftTabsMusMorceau;
    vl::ui::SftTabs SftTabsCart;
    vl::ui::SftTabs SftTabsMusArtiste;
    vl::ui::SftTabs SftTabsMusCatSuj;
    vl::ui::SftTabs SftTabsSemaine;
    vl::ui::ControlArray<vl::ui::PictureBox> PictureButtonMusSemaine;
    vl::ui::ControlArray<vl::ui::PictureBox> ImageMusMorArt;
    vl::ui::ControlArray<vl::ui::PictureBox> ImageMorceauArtisteVideo;
    vl::ui::ControlArray<GrilleSurPage> fpSpreadMusique;
    vl::ui::ControlArray<GrilleSurPage> fpSpreadMusiqueDetail;
    vl::ui::ControlArray<GrilleSurPage> fpSpreadMusMorceauHistorique;
    vl::ui::ControlArray<GrilleSurPage> fpSpreadMusiqueArtiste;
    GrilleSurPage fpSpreadExclusion;
    GrilleSurPage fpSpreadConversion;
    vl::ui::ControlArray<vl::propertygrid::PropertyGrid> PropertyGridMus;
    vl::ui::ControlArray<vl::propertygrid::PropertyGrid> PropertyGridMusDetail;
    std::vector<std::unique_ptr<Cartouche>> cartouches;
    vl::ui::PictureBox& PictureCartouche(int j) const { return cartouche(j).PictureCartouche; }
    vl::ui::PictureBox& PictureBoutonsCartouche(int j) const { return cartouche(j).PictureBoutonsCartouche; }
    vl::ui::SftButton& SftButtonEjectCartouche(int j) const { return cartouche(j).SftButtonEjectCartouche; }
    vl::ui::Label& LabelChronoCartouche(int j) const { return cartouche(j).LabelChronoCartouche; }
    vl::ui::ProgressBar& ProgressBarCart(int j) const { return cartouche(j).ProgressBarCart; }
    vl::ui::Label& LabelTitreCartouche(int j) const { return cartouche(j).LabelTitreCartouche; }
    int NbCartouches() const { return static_cast<int>(cartouches.size()); }

    // ---- Sound panel: the cue-point editor's page of the song sub-tabs
    vl::ui::MyFrame MyFramePointeurs;
    vl::ui::Label LabelMousePos;
    vl::ui::ControlArray<vl::ui::PictureBox> PicturePointeursToolsBar;
    vl::ui::Frame FrameEditeurMP2;
    vl::ui::ControlArray<vl::ui::PictureBox> PictureChrono;
    vl::ui::ControlArray<vl::ui::PictureBox> PictureMP2;
    vl::ui::ControlArray<Ligne> LineMP2Tps;
    vl::ui::ControlArray<vl::ui::Label> LabelMP2RepereTps;
    GrilleSurPage fpSpreadPointeurs;
    vl::ui::SftButton SftButtonSavePTX;
    vl::ui::Frame FrameMasquePtx;
    vl::ui::PictureBox PictureBMPGlobal;
    vl::ui::PictureBox PictureBMPTravail;
    vl::ui::ScrollBar VScrollZoom;
    vl::ui::ScrollBar HScrollESLateral;
    Ligne LineTeteLectureES;
    vl::ui::ControlArray<Ligne> LineFadeInESBMPGlobal1;
    vl::ui::ControlArray<Ligne> LineFadeInESBMPGlobal2;
    vl::ui::ControlArray<Ligne> LineFadeInESBMPGlobal3;
    vl::ui::ControlArray<Ligne> LineFadeOutESBMPGlobal1;
    vl::ui::ControlArray<Ligne> LineFadeOutESBMPGlobal2;
    vl::ui::ControlArray<Ligne> LineFadeOutESBMPGlobal3;
    vl::ui::ControlArray<Ligne> LineStartNextESBMPGlobal;
    vl::ui::ControlArray<Ligne> LineIntroESBMPGlobal;
    vl::ui::ControlArray<vl::ui::SftButton> SftButtonEcouteFadeInFadeOut;
    vl::ui::Label LabelTypeDeFin;
    vl::ui::ComboBox ComboTypeDeFin;
    vl::ui::ComboBox ComboVersionSon;
    vl::ui::MyFrame MyFramePointeursSteps;
    vl::ui::Label LabelDuration;
    vl::ui::Label LabelPlayPosition;
    vl::ui::ControlArray<vl::ui::ProgressBar> ProgressBarLevelDirectX;
    vl::ui::ControlArray<vl::ui::ProgressBar> ProgressBarLevelPCXTools;
    vl::ui::StatusBar StatusBarPtx;

    // ---- Advertising tab
    vl::ui::PictureBox PictureButtonsPubCSSD;
    vl::ui::ControlArray<vl::ui::CommandButton> CommandButtonPubCSSD;
    vl::ui::PictureBox PictureButtonsPubCSSDDetail;
    vl::ui::ControlArray<vl::ui::CommandButton> CommandButtonPubCSSDDetail;
    vl::ui::ControlArray<GrilleSurPage> fpSpreadPublicite;
    vl::ui::ControlArray<GrilleSurPage> fpSpreadPubliciteDetail;
    vl::ui::ControlArray<GrilleSurPage> fpSpreadPubliciteDetailBis;
    vl::ui::ControlArray<vl::propertygrid::PropertyGrid> PropertyGridPub;
    vl::ui::ControlArray<vl::propertygrid::PropertyGrid> PropertyGridPubDetail;

    // The property-sheet width buttons: 0 in the music bar, 1 in the advertising bar.
    vl::ui::PushButton PushButtonMusPub0;
    vl::ui::PushButton PushButtonMusPub1;
    vl::ui::PushButton& PushButtonMusPub(int i);

    // The check mark "Cartouchier" of the sound menu: the main window's own item when it
    // has one, else an item of that menu made here on first use.
    vl::ui::Menu& MnuSonCartoucheur();

    // Every control back to its design place, size, visibility and current tab (tests).
    void remettreDessin();

private:
    ControlesPages();
    Cartouche& cartouche(int j) const;
    std::unique_ptr<vl::ui::Menu> mnuSonCartoucheur_;
};

}  // namespace vl::mainwindow
