#pragma once
#include "platform/spread/Spread.h"
#include "platform/ui/Control.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SftButton.h"
#include "platform/ui/SftTabs.h"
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

// A property sheet's place on a page. The sheet's items come with the property-grid
// layer; the layout gives it its place, its size and its visibility.
class ProprieteSurPage : public vl::ui::PictureBox {
public:
    ProprieteSurPage(vl::ui::Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("PropertyGrid"); }
};

// One cartridge of the cartridge panel: its frame and the parts the layout fits.
struct Cartouche {
    Cartouche(vl::ui::SftTabs& panneau, int index);
    vl::ui::PictureBox PictureCartouche;
    vl::ui::PictureBox PictureBoutonsCartouche;
    vl::ui::SftButton SftButtonEjectCartouche;
    vl::ui::Label LabelChronoCartouche;
    vl::ui::ProgressBar ProgressBarCart;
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
    vl::ui::ControlArray<ProprieteSurPage> PropertyGridMus;
    vl::ui::ControlArray<ProprieteSurPage> PropertyGridMusDetail;
    std::vector<std::unique_ptr<Cartouche>> cartouches;
    vl::ui::PictureBox& PictureCartouche(int j) const { return cartouche(j).PictureCartouche; }
    vl::ui::PictureBox& PictureBoutonsCartouche(int j) const { return cartouche(j).PictureBoutonsCartouche; }
    vl::ui::SftButton& SftButtonEjectCartouche(int j) const { return cartouche(j).SftButtonEjectCartouche; }
    vl::ui::Label& LabelChronoCartouche(int j) const { return cartouche(j).LabelChronoCartouche; }
    vl::ui::ProgressBar& ProgressBarCart(int j) const { return cartouche(j).ProgressBarCart; }
    int NbCartouches() const { return static_cast<int>(cartouches.size()); }

    // ---- Advertising tab
    vl::ui::PictureBox PictureButtonsPubCSSD;
    vl::ui::ControlArray<vl::ui::CommandButton> CommandButtonPubCSSD;
    vl::ui::PictureBox PictureButtonsPubCSSDDetail;
    vl::ui::ControlArray<vl::ui::CommandButton> CommandButtonPubCSSDDetail;
    vl::ui::ControlArray<GrilleSurPage> fpSpreadPublicite;
    vl::ui::ControlArray<GrilleSurPage> fpSpreadPubliciteDetail;
    vl::ui::ControlArray<GrilleSurPage> fpSpreadPubliciteDetailBis;
    vl::ui::ControlArray<ProprieteSurPage> PropertyGridPub;
    vl::ui::ControlArray<ProprieteSurPage> PropertyGridPubDetail;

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
