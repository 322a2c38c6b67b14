#include "mainwindow/Lib_Resize.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "grids/Lib_Tableur.h"
#include "grids/Lib_Tableur_Priorites.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "core/forms/FrmMusCategorie.h"
#include "music/Lib_Musique.h"
#include "platform/error/VbError.h"
#include "sound/directx/Lib_DirectX_Liberation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <source_location>

namespace vl::mainwindow {

namespace {

using vl::ui::Control;

// ---- Arithmetic of the pass: 32-bit measures, single-precision properties ---------------

// A value computed in double precision, stored as a measure: nearest, halves to even.
// An overflow is placed on the statement that stores it.
int32_t R(double x, std::source_location ou = std::source_location::current())
{
    const double r = std::nearbyint(x);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        vl::raiseVbError(vl::vberr::Overflow, ou);
    return static_cast<int32_t>(r);
}

// Integer arithmetic of measures: an overflow of 32 bits is a run-time error.
int32_t I(int64_t x, std::source_location ou = std::source_location::current())
{
    if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max())
        vl::raiseVbError(vl::vberr::Overflow, ou);
    return static_cast<int32_t>(x);
}

// The clamp: a negative measure becomes 0.
int32_t Z(int32_t v)
{
    vl::core::CheckValiditeValeurMin(v, 0, 0);
    return v;
}

// A property as the pass reads it: single precision.
double P(double property) { return static_cast<double>(static_cast<float>(property)); }
// A value as the pass writes it: single precision.
double V(double value) { return static_cast<double>(static_cast<float>(value)); }

struct Passe {
    Frm_Main_Evenements& f = Frm_Main_Evenements::instance();
    ControlesPages& c = ControlesPages::instance();
    QString identite = QStringLiteral("Lib_Resize:ResizeCurrentOngletMain");
    int16_t bResize = 0;
    int32_t iEtatFenetre = 0;
    QString sSub;

    int32_t iTop = 0, iLeft = 0, lLargeur = 0, lHauteur = 0, LargeurPG = 0;
    int16_t NoTableur = 0;
    QString sOnglet;

    // One statement under the pass's guard, then the pass goes on with the next one. A
    // failure without a line of its own is reported on the statement's.
    template <class F> void S(F&& fn, std::source_location ou = std::source_location::current())
    {
        vl::core::guard(identite, fn, ou);
    }

    // Top, Left, Width, Height of a row of a page table, each its own statement.
    void TLWH(Control& ctl, double t, double l, double w, double h)
    {
        S([&] { ctl.setTop(V(t)); });
        S([&] { ctl.setLeft(V(l)); });
        S([&] { ctl.setWidth(V(w)); });
        S([&] { ctl.setHeight(V(h)); });
    }

    // The right-hand column of a list page: the command bar and the property sheet.
    double colonneDroite(const Control& liste) { return P(liste.Width()) + P(liste.Left()); }

    void run();
    void musique();
    void morceau();
    void panneauSon();
    void artiste();
    void categorieSujet();
    void fenetreRegles(vl::music::VueRegles v);
    void listes();
    void semaine();
    void publicite();
    void incidents();
    void refitMusique(int16_t n);
};

void Passe::refitMusique(int16_t n)
{
    int nb = 0;
    S([&] { nb = c.fpSpreadMusique(n).SheetCount(); });
    for (int16_t s = 1; s <= nb; ++s)
        vl::grids::InitGeneralTableurMusique(n, s, 0, -1);
}

void Passe::run()
{
    S([&] { sOnglet = f.TagOngletCourant(); });
    S([&] {
        bool categorie = false;
        bool sujet = false;
        if (sOnglet == QLatin1String("Musique")) {
            NoTableur = vl::music::DetermineNoTableur();
            if (NoTableur == 2 || NoTableur == 29) {
                const int t = c.SftTabsMusCatSuj.Current();
                categorie = t == 0;
                sujet = t == 1;
            }
        }
        vl::music::FrmMusCategorie::instance().setVisible(categorie);
        vl::music::FrmMusSujet::instance().setVisible(sujet);
    });
    S([&] {
        switch (PbICoeffLargeur) {
        case 0: LargeurPG = 5100; break;
        case 1: LargeurPG = R(5100 * 1.5); break;
        case 2: LargeurPG = 10200; break;
        default: break;
        }
    });
    S([&] { f.PushButtonMenu(4).setLeft(V(P(f.Width()) - P(f.PushButtonMenu(4).Width()) - 180)); });
    S([&] { f.PushButtonMenu(6).setLeft(V(P(f.PushButtonMenu(4).Left()) - P(f.PushButtonMenu(6).Width()))); });
    S([&] {
        if (f.SftTabsMain.Current() < 0)
            f.SftTabsMain.setCurrent(0);
    });
    iTop = 360;
    iLeft = 60;
    S([&] { lLargeur = Z(R(P(f.SftTabsMain.Width()) - 120)); });
    S([&] { lHauteur = Z(R(P(f.SftTabsMain.Height()) - 420)); });

    S([&] { sOnglet = f.TagOngletCourant(); });
    if (sOnglet == QLatin1String("Musique"))
        musique();
    else if (sOnglet == QLatin1String("Publicite"))
        publicite();
    else if (sOnglet == QLatin1String("Incidents"))
        incidents();

    // The sheet width buttons stand 380 twips before the right end of their bars.
    S([&] { c.PushButtonMusPub(0).setLeft(V(P(c.PictureButtonsMusCSSD.Width()) - 380)); });
    S([&] { c.PushButtonMusPub(1).setLeft(V(P(c.PictureButtonsPubCSSD.Width()) - 380)); });
}

void Passe::musique()
{
    vl::ui::SftTabs& mus = f.SftTabsMusique;
    S([&] { mus.setTop(V(iTop)); });
    S([&] { mus.setLeft(60); });
    S([&] { mus.setWidth(V(lLargeur)); });
    S([&] { mus.setHeight(V(lHauteur)); });
    iTop = 360;
    S([&] { lLargeur = Z(R(P(mus.Width()) - 120 - LargeurPG)); });
    S([&] { lHauteur = Z(R(P(mus.Height()) - 450)); });
    S([&] { NoTableur = vl::music::DetermineNoTableur(); });
    S([&] { c.PictureButtonsMusCSSDDetail.setVisible(false); });

    if (NoTableur == 0)
        morceau();
    else if (NoTableur == 1)
        artiste();
    else if (NoTableur == 2 || NoTableur == 29)
        categorieSujet();
    else if (NoTableur == 3 || (NoTableur >= 5 && NoTableur <= 25))
        listes();
    else if (NoTableur == 4)
        semaine();
}

// ---- Song page -----------------------------------------------------------------------------

void Passe::morceau()
{
    vl::ui::SftTabs& nature = c.SftTabsMusNatureMorceau;
    vl::ui::SftTabs& strip = c.SftTabsMusMorceau;
    GrilleSurPage& liste = c.fpSpreadMusique(0);
    vl::propertygrid::PropertyGrid& pg = c.PropertyGridMus(0);
    int32_t lHauteurListe = 0, lLargeurListe = 0, lHauteurPG = 0;

    // A. The list area.
    S([&] { lHauteurListe = Z(R(lHauteur - P(strip.Height()))); });
    S([&] {
        if (nature.Current() == 0)
            lLargeurListe = Z(R(lLargeur - P(nature.Width())));
        else
            lLargeurListe = Z(R(lLargeur - P(nature.Width()) - P(c.TreeViewCategories(0).Width())));
    });
    S([&] { nature.setTop(V(iTop)); });
    S([&] { nature.setLeft(V(iLeft)); });
    S([&] { nature.setHeight(V(lHauteurListe)); });
    S([&] {
        if (nature.Current() == 0) {
            S([&] { liste.setTop(V(iTop)); });
            S([&] { liste.setLeft(V(P(nature.Width()) + iLeft)); });
            S([&] { liste.setWidth(V(lLargeurListe)); });
            S([&] { liste.setHeight(V(lHauteurListe)); });
        } else {
            for (vl::ui::TreeView& t : c.TreeViewCategories) {
                S([&] { t.setTop(V(iTop)); });
                S([&] { t.setLeft(V(P(nature.Width()) + iLeft)); });
                S([&] { t.setHeight(V(lHauteurListe)); });
                S([&] { t.setWidth(V(P(c.TreeViewCategories(0).Width()))); });
            }
            S([&] { liste.setTop(V(iTop)); });
            S([&] { liste.setLeft(V(P(nature.Width()) + iLeft + P(c.TreeViewCategories(0).Width()))); });
            S([&] { liste.setWidth(V(lLargeurListe)); });
            S([&] { liste.setHeight(V(lHauteurListe)); });
        }
    });

    // B. The sub-tab strip, 30 twips under the list.
    S([&] { lLargeur = Z(I(int64_t(lLargeur) - 30)); });
    S([&] { strip.setTop(V(double(I(int64_t(iTop) + lHauteurListe + 30)))); });
    S([&] { strip.setLeft(V(iLeft)); });
    S([&] { strip.setWidth(V(lLargeur)); });

    // C. The right-hand column.
    S([&] { c.PictureButtonsMusCSSD.setTop(V(iTop)); });
    S([&] { c.PictureButtonsMusCSSD.setLeft(V(P(liste.Left()) + P(liste.Width()))); });
    S([&] { c.PictureButtonsMusCSSD.setWidth(V(LargeurPG)); });
    S([&] { c.PictureButtonsMusCSSD.setEnabled(true); });
    S([&] { pg.setTop(V(iTop + P(c.PictureButtonsMusCSSD.Height()))); });
    S([&] { pg.setLeft(V(P(liste.Left()) + P(liste.Width()))); });
    S([&] { pg.setWidth(V(LargeurPG)); });
    S([&] { lHauteurPG = R(lHauteur - P(c.PictureButtonsMusCSSD.Height())); });

    // D. The cartridge panel, beside the sound panel only.
    bool coche = false;
    S([&] { coche = c.MnuSonCartoucheur().Checked(); });
    if (coche) {
        bool son = false;
        S([&] { son = strip.Current() == 0; });
        if (son) {
            vl::ui::SftTabs& cart = c.SftTabsCart;
            int32_t lLargeurCart = 0, lLargeurBarreCart = 0;
            S([&] { lHauteurPG = R(lHauteurPG - P(strip.Height())); });
            S([&] { cart.setTop(V(P(strip.Top()))); });
            S([&] { cart.setLeft(V(P(pg.Left()))); });
            S([&] { cart.setWidth(V(P(pg.Width()))); });
            S([&] { cart.setHeight(V(P(strip.Height()))); });
            S([&] { lLargeurCart = Z(R(P(cart.Width()) - 120)); });
            S([&] { lLargeurBarreCart = Z(R(lLargeurCart - P(c.LabelChronoCartouche(0).Width()))); });
            for (int j = 0; j < c.NbCartouches(); ++j)
                S([&] { c.PictureCartouche(j).setVisible(false); });
            int premier = 0, dernier = 0;
            S([&] {
                const int page = cart.Current();
                premier = page == 0 ? 0 : page == 1 ? 4 : 0;
                dernier = page == 0 ? 3 : page == 1 ? 7 : 0;
            });
            int32_t lTopCart = 420;
            for (int j = premier; j <= dernier; ++j) {
                S([&] { c.PictureCartouche(j).setTop(V(lTopCart)); });
                S([&] { c.PictureCartouche(j).setLeft(60); });
                S([&] { c.PictureCartouche(j).setWidth(V(lLargeurCart)); });
                S([&] { c.PictureBoutonsCartouche(j).setWidth(V(lLargeurCart)); });
                S([&] {
                    c.SftButtonEjectCartouche(j).setLeft(
                        V(lLargeurCart - P(c.SftButtonEjectCartouche(j).Width()) - 60));
                });
                S([&] {
                    c.LabelChronoCartouche(j).setLeft(V(lLargeurCart - P(c.LabelChronoCartouche(j).Width()) - 60));
                });
                S([&] { c.ProgressBarCart(j).setWidth(V(lLargeurBarreCart)); });
                S([&] { c.PictureCartouche(j).setVisible(true); });
                S([&] { lTopCart = I(int64_t(lTopCart) + 1500); });
            }
            S([&] { cart.setVisible(true); });
        }
    } else {
        S([&] { c.SftTabsCart.setVisible(false); });
    }

    // E. The property sheet's height.
    S([&] {
        lHauteurPG = Z(lHauteurPG);
        pg.setHeight(V(lHauteurPG));
    });

    // F. The columns of every sheet of the song list.
    refitMusique(0);

    // G. The current page of the sub-tab strip.
    int32_t lHauteurOnglet = 0;
    S([&] { lHauteurOnglet = Z(R(P(strip.Height()) - 470)); });
    S([&] { lLargeur = Z(R(P(strip.Width()) - 120)); });
    int page = -1;
    S([&] { page = strip.Current(); });
    switch (page) {
    case 0: panneauSon(); break;
    case 1: {
        Control& image = c.ImageMusMorArt(0);
        Control& image2 = c.ImageMusMorArt(2);
        S([&] { image.setTop(420); });
        S([&] { image.setLeft(60); });
        S([&] { image.setHeight(V(lHauteurOnglet)); });
        S([&] { image.setWidth(V(lHauteurOnglet)); });
        S([&] { image2.setTop(420); });
        S([&] { image2.setLeft(V(P(image.Left()) + P(image.Width()) + 30)); });
        S([&] { image2.setHeight(V(lHauteurOnglet)); });
        S([&] { image2.setWidth(V(R(4.0 / 3.0 * lHauteurOnglet))); });
        break;
    }
    case 2: {
        Control& video = c.ImageMorceauArtisteVideo(0);
        S([&] { video.setTop(420); });
        S([&] { video.setLeft(60); });
        S([&] { video.setHeight(V(lHauteurOnglet)); });
        S([&] { video.setWidth(V(16.0 / 9.0 * lHauteurOnglet)); });
        break;
    }
    case 3:
    case 4: {
        Control& g = page == 3 ? static_cast<Control&>(c.fpSpreadMusMorceauHistorique(0))
                               : static_cast<Control&>(c.fpSpreadConversion);
        S([&] { g.setTop(420); });
        S([&] { g.setLeft(60); });
        S([&] { g.setHeight(V(lHauteurOnglet)); });
        S([&] { g.setWidth(V(lLargeur)); });
        if (page == 4) {
            vl::spread::Spread& conv = c.fpSpreadConversion.Grille();
            S([&] {
                const double t = conv.ColWidthToTwips(conv.ColWidth(0));
                lLargeur = Z(R((P(c.fpSpreadConversion.Width()) - 330 - t) / 120));
            });
            int nb = 0;
            S([&] { nb = conv.SheetCount(); });
            for (int s = 1; s <= nb; ++s) {
                S([&] { conv.setSheet(s); });
                S([&] { conv.setColWidth(1, 0.4 * lLargeur); });
                S([&] { conv.setColWidth(2, 0.4 * lLargeur); });
                S([&] { conv.setColWidth(3, 0.2 * lLargeur); });
            }
        }
        break;
    }
    default:
        break;
    }
    // H. After a real resize the editor's sound is opened again at the new size; that
    // step comes with the cue-point editor (bResize, iEtatFenetre and sSub are its inputs).
}

// ---- Sound panel ----------------------------------------------------------------------------

void Passe::panneauSon()
{
    vl::ui::SftTabs& page = c.SftTabsMusMorceau;
    vl::ui::Frame& cadre = c.FrameEditeurMP2;
    Control& status = c.StatusBarPtx;
    Control& grille = c.fpSpreadPointeurs;
    Control& ok = c.SftButtonSavePTX;
    Control& ecoute1 = c.SftButtonEcouteFadeInFadeOut(1);

    S([&] { status.setLeft(30); });
    S([&] { lLargeur = Z(R(P(page.Width()) - 60)); });
    S([&] { status.setWidth(V(lLargeur)); });
    S([&] { status.setTop(V(P(page.Height()) - P(status.Height()) - 30)); });
    S([&] { lLargeur = Z(R(P(page.Width()) - P(c.MyFramePointeursSteps.Width()) - 30)); });
    S([&] { cadre.setLeft(0); });
    S([&] { cadre.setWidth(V(lLargeur)); });
    S([&] { lLargeur = Z(R(lLargeur - P(ok.Width()) - 30)); });
    S([&] { grille.setWidth(V(lLargeur)); });
    S([&] { lLargeur = R(lLargeur + P(ok.Width())); });
    S([&] { ok.setLeft(V(P(grille.Left()) + P(grille.Width()) + 15)); });
    LargeurColsfpSpreadPointeurs();
    S([&] { c.PictureMP2(0).setWidth(V(lLargeur)); });
    S([&] { c.PictureMP2(1).setWidth(V(lLargeur)); });
    S([&] { c.PictureChrono(0).setWidth(V(lLargeur)); });
    S([&] { c.SftButtonEcouteFadeInFadeOut(0).setLeft(30); });
    S([&] { ecoute1.setLeft(V(P(cadre.Left()) + P(cadre.Width()) - P(ecoute1.Width()) - 15)); });
    S([&] { c.PicturePointeursToolsBar(0).setLeft(840); });
    S([&] { c.PicturePointeursToolsBar(0).setWidth(V(lLargeur)); });
    S([&] { lLargeur = Z(R(P(page.Width()) - 600)); });
    S([&] { c.MyFramePointeurs.setTop(370); });
    S([&] { c.MyFramePointeurs.setLeft(V(P(cadre.Left()))); });
    S([&] { c.MyFramePointeurs.setWidth(V(double(I(int64_t(lLargeur) + 540)))); });
    S([&] { c.LabelMousePos.setLeft(V(P(c.MyFramePointeurs.Width()) - P(c.LabelMousePos.Width()) - 30)); });

    // The column right of the editor frame.
    S([&] { c.LabelTypeDeFin.setLeft(V(P(ecoute1.Left()) + P(ecoute1.Width()) + 15)); });
    S([&] { c.LabelTypeDeFin.setTop(V(P(cadre.Top()) + 60)); });
    S([&] { c.ComboTypeDeFin.setLeft(V(P(c.LabelTypeDeFin.Left()) + 1200)); });
    S([&] { c.ComboTypeDeFin.setTop(V(P(cadre.Top()))); });
    S([&] { c.ComboVersionSon.setLeft(V(P(c.LabelTypeDeFin.Left()))); });
    S([&] { c.ComboVersionSon.setTop(V(P(c.ComboTypeDeFin.Top()) + P(c.ComboTypeDeFin.Height()) + 45)); });
    S([&] { c.MyFramePointeursSteps.setLeft(V(P(c.LabelTypeDeFin.Left()))); });
    S([&] {
        c.MyFramePointeursSteps.setTop(V(P(c.ComboVersionSon.Top()) + P(c.ComboVersionSon.Height()) + 45));
    });
    // The panel's own margin setting of 15 has no equivalent in our frame: its margins are fixed.
    S([&] {
        c.LabelDuration.setLeft(V(P(c.MyFramePointeursSteps.Left()) + P(c.MyFramePointeursSteps.Width())
                                  - P(c.LabelDuration.Width()) - 60));
    });

    // The time marks, spaced by the rounded step.
    int32_t lPasTps = 0;
    const int nb = c.LineMP2Tps.Count();
    S([&] { lPasTps = R(P(cadre.Width()) / (nb - 1)); });
    int32_t x = 0;
    for (int k = 0; k < nb; ++k) {
        Ligne& ligne = c.LineMP2Tps(k);
        vl::ui::Label& repere = c.LabelMP2RepereTps(k);
        S([&] { ligne.setX1(V(x)); });
        S([&] { ligne.setX2(V(x)); });
        if (k == 0) {
            S([&] { repere.setLeft(V(x)); });
        } else if (k == nb - 1) {
            S([&] { ligne.setX1(V(x - 30)); });
            S([&] { ligne.setX2(V(x - 30)); });
            S([&] { repere.setLeft(V(x - P(repere.Width()) - 30)); });
        } else {
            S([&] { repere.setLeft(V(x - P(repere.Width()) / 2)); });
        }
        S([&] { x = I(int64_t(x) + lPasTps); });
    }

    // The level bars of the editor's output: 1 DirectX, 2 Digigram PCX.
    S([&] {
        const int16_t sortie = vl::sound::PbINoSortieEditeur;
        if (sortie < 0 || sortie > 4)
            vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
        const int32_t nature = vl::sound::PbLNaturePipeOut[size_t(sortie)];
        if (nature == 1) {
            c.ProgressBarLevelPCXTools(0).setVisible(false);
            c.ProgressBarLevelPCXTools(1).setVisible(false);
            c.ProgressBarLevelDirectX(0).setVisible(true);
            c.ProgressBarLevelDirectX(1).setVisible(true);
        } else if (nature == 2) {
            c.ProgressBarLevelDirectX(0).setVisible(false);
            c.ProgressBarLevelDirectX(1).setVisible(false);
            c.ProgressBarLevelPCXTools(0).setVisible(true);
            c.ProgressBarLevelPCXTools(1).setVisible(true);
        }
    });
    S([&] { c.PicturePointeursToolsBar(1).setTop(V(P(cadre.Top()) + 3440)); });
    S([&] { c.PicturePointeursToolsBar(1).ZOrder(0); });
    S([&] { c.LabelPlayPosition.setTop(V(P(c.PicturePointeursToolsBar(1).Top()) + 60)); });

    // The simple editor covers the standard waveform.
    if (PbBEditeurSimple) {
        vl::ui::Frame& masque = c.FrameMasquePtx;
        Control& travail = c.PictureBMPTravail;
        S([&] { masque.setVisible(true); });
        S([&] { masque.setTop(V(P(c.PictureMP2(1).Top()))); });
        S([&] { masque.setLeft(V(P(c.PictureMP2(1).Left()))); });
        S([&] { masque.setWidth(V(P(c.PictureMP2(1).Width()))); });
        S([&] { masque.ZOrder(0); });
        S([&] { c.PictureBMPGlobal.setTop(0); });
        S([&] { c.PictureBMPGlobal.setLeft(0); });
        S([&] { c.PictureBMPGlobal.setWidth(V(P(masque.Width()))); });
        S([&] { travail.setLeft(0); });
        S([&] { lLargeur = Z(R(P(masque.Width()) - P(c.VScrollZoom.Width()) - 15)); });
        S([&] { travail.setWidth(V(lLargeur)); });
        S([&] { lHauteur = R(P(travail.Height())); });
        for (Ligne* l : {&c.LineTeteLectureES, &c.LineFadeInESBMPGlobal1(0), &c.LineFadeInESBMPGlobal2(0),
                         &c.LineFadeInESBMPGlobal3(0), &c.LineFadeOutESBMPGlobal1(0), &c.LineFadeOutESBMPGlobal2(0),
                         &c.LineFadeOutESBMPGlobal3(0), &c.LineStartNextESBMPGlobal(0), &c.LineIntroESBMPGlobal(0)})
            S([&] { l->setY2(V(lHauteur)); });
        S([&] { c.VScrollZoom.setLeft(V(P(travail.Left()) + P(travail.Width()) + 15)); });
        S([&] { c.HScrollESLateral.setLeft(V(P(travail.Left()))); });
        S([&] { c.HScrollESLateral.setTop(V(P(travail.Top()) + P(travail.Height()) + 30)); });
        S([&] { c.HScrollESLateral.setWidth(V(P(travail.Width()))); });
    } else {
        S([&] { c.FrameMasquePtx.setVisible(false); });
    }
}

// ---- Artist page ---------------------------------------------------------------------------

void Passe::artiste()
{
    GrilleSurPage& liste = c.fpSpreadMusique(1);
    vl::ui::SftTabs& onglets = c.SftTabsMusArtiste;
    vl::propertygrid::PropertyGrid& pg = c.PropertyGridMus(1);
    int32_t lHauteurListe = 0, lHauteurDetail = 0, lHauteurPG = 0, lHauteurOnglet = 0;

    S([&] { lHauteurListe = R(0.55 * lHauteur); });
    S([&] { lHauteurDetail = I(int64_t(lHauteur) - lHauteurListe); });

    TLWH(liste, iTop, iLeft, lLargeur, lHauteurListe);
    S([&] { onglets.setTop(V(P(liste.Height()) + iTop + 30)); });
    S([&] { onglets.setLeft(V(iLeft)); });
    S([&] { onglets.setWidth(V(lLargeur)); });
    S([&] { onglets.setHeight(V(lHauteurDetail)); });
    const double droite = colonneDroite(liste);
    S([&] { c.PictureButtonsMusCSSD.setTop(V(iTop)); });
    S([&] { c.PictureButtonsMusCSSD.setLeft(V(droite)); });
    S([&] { c.PictureButtonsMusCSSD.setWidth(V(LargeurPG)); });
    S([&] { c.PictureButtonsMusCSSD.setEnabled(true); });
    S([&] { pg.setTop(V(P(c.PictureButtonsMusCSSD.Height()) + iTop)); });
    S([&] { pg.setLeft(V(droite)); });
    S([&] { pg.setWidth(V(LargeurPG)); });
    S([&] { lHauteurPG = Z(R(lHauteur - P(c.PictureButtonsMusCSSD.Height()))); });
    S([&] { pg.setHeight(V(lHauteurPG)); });

    S([&] { lHauteurOnglet = Z(R(P(onglets.Height()) - 470)); });
    S([&] { lLargeur = Z(R(P(onglets.Width()) - 120)); });

    // Top, Left, Height, Width: the order of the page table.
    auto TLHW = [&](Control& ctl, double h, double w) {
        S([&] { ctl.setTop(420); });
        S([&] { ctl.setLeft(60); });
        S([&] { ctl.setHeight(V(h)); });
        S([&] { ctl.setWidth(V(w)); });
    };
    int page = -1;
    S([&] { page = onglets.Current(); });
    switch (page) {
    case 0: TLHW(c.fpSpreadMusiqueDetail(1), lHauteurOnglet, lLargeur); break;
    case 1: {
        Control& image = c.ImageMusMorArt(1);
        Control& grille = c.fpSpreadMusiqueArtiste(0);
        TLHW(image, lHauteurOnglet, lHauteurOnglet);
        S([&] { grille.setTop(420); });
        S([&] { grille.setLeft(V(P(image.Left()) + P(image.Width()) + 60)); });
        S([&] { grille.setHeight(V(lHauteurOnglet)); });
        S([&] { grille.setWidth(V(Z(R(P(onglets.Width()) - P(grille.Left()) - 120)))); });
        break;
    }
    case 2: TLHW(c.ImageMorceauArtisteVideo(1), lHauteurOnglet, 16.0 / 9.0 * lHauteurOnglet); break;
    case 3: TLHW(c.fpSpreadMusMorceauHistorique(1), lHauteurOnglet, lLargeur); break;
    default: break;
    }
    refitMusique(1);
}

// ---- List pages ----------------------------------------------------------------------------

void Passe::listes()
{
    const int16_t n = NoTableur;
    if (n >= 26 && n <= 28)
        return;
    GrilleSurPage& liste = c.fpSpreadMusique(n);
    Control& barre = c.PictureButtonsMusCSSD;
    int32_t lHauteurListe = 0, lHauteurDetail = 0, lHauteurPG = 0, lHauteurPGDetail = 0;

    auto colonne = [&](bool hauteurApresLargeur, int32_t* hauteurPG) {
        const double droite = colonneDroite(liste);
        vl::propertygrid::PropertyGrid& pg = c.PropertyGridMus(n);
        S([&] { barre.setTop(V(iTop)); });
        S([&] { barre.setLeft(V(droite)); });
        S([&] { barre.setWidth(V(LargeurPG)); });
        S([&] { barre.setEnabled(true); });
        S([&] { pg.setTop(V(P(barre.Height()) + iTop)); });
        S([&] { pg.setLeft(V(droite)); });
        S([&] { pg.setWidth(V(LargeurPG)); });
        if (hauteurApresLargeur)
            S([&] { lHauteurPG = Z(R(lHauteur - P(barre.Height()))); });
        S([&] { pg.setHeight(V(*hauteurPG)); });
    };
    auto listeEtDetail = [&] {
        TLWH(liste, iTop, iLeft, lLargeur, lHauteurListe);
        GrilleSurPage& detail = c.fpSpreadMusiqueDetail(n);
        TLWH(detail, P(liste.Height()) + iTop, iLeft, lLargeur, lHauteurDetail);
    };

    if (n == 3) {
        TLWH(liste, iTop, iLeft, lLargeur, lHauteur);
        colonne(true, &lHauteurPG);
    } else if (n == 24) {
        lHauteurListe = lHauteur;
        TLWH(liste, iTop, iLeft, lLargeur, lHauteurListe);
        colonne(false, &lHauteurListe);
    } else if (n == 5 || (n >= 6 && n <= 11) || n == 21 || n == 23 || n == 25) {
        const bool barreDetail = n == 21 || n == 23 || n == 25;
        S([&] { lHauteurListe = R(0.35 * lHauteur); });
        S([&] { lHauteurDetail = I(int64_t(lHauteur) - lHauteurListe); });
        S([&] { lHauteurPG = R(lHauteurListe - P(barre.Height())); });
        lHauteurPGDetail = lHauteurDetail;
        if (barreDetail)
            S([&] { lHauteurPGDetail = R(lHauteurPGDetail - P(c.PictureButtonsMusCSSDDetail.Height())); });
        S([&] { lHauteurPG = Z(lHauteurPG); });
        S([&] { lHauteurPGDetail = Z(lHauteurPGDetail); });
        listeEtDetail();
        colonne(false, &lHauteurPG);
        GrilleSurPage& detail = c.fpSpreadMusiqueDetail(n);
        Control& second = n == 5 ? static_cast<Control&>(c.fpSpreadExclusion)
                                 : static_cast<Control&>(c.PropertyGridMusDetail(n));
        TLWH(second, P(detail.Top()), P(c.PropertyGridMus(n).Left()), LargeurPG, lHauteurPGDetail);
        if (barreDetail) {
            Control& bd = c.PictureButtonsMusCSSDDetail;
            S([&] { bd.setTop(V(P(detail.Top()))); });
            S([&] { bd.setLeft(V(colonneDroite(liste))); });
            S([&] { bd.setWidth(V(LargeurPG)); });
            S([&] { bd.setEnabled(true); });
            S([&] { bd.setVisible(true); });
            S([&] { second.setTop(V(P(bd.Top()) + P(bd.Height()))); });
        }
    } else {
        S([&] { lHauteurListe = R(0.55 * lHauteur); });
        S([&] { lHauteurDetail = I(int64_t(lHauteur) - lHauteurListe); });
        listeEtDetail();
        colonne(true, &lHauteurPG);
    }
    refitMusique(n);
}

// ---- Category and subject page, and the window laid over it ---------------------------------

void Passe::categorieSujet()
{
    vl::ui::SftTabs& mus = f.SftTabsMusique;
    vl::ui::SftTabs& catSuj = c.SftTabsMusCatSuj;
    Control& barre = c.PictureButtonsMusCSSD;
    int32_t lHauteurListe = 0, lHauteurDetail = 0;

    // A. The sub-tab control and the measures of the page.
    S([&] { lLargeur = Z(R(P(mus.Width()) - 120 - LargeurPG)); });
    S([&] { lHauteur = Z(R(P(mus.Height()) - 390)); });
    S([&] { catSuj.setWidth(V(lLargeur)); });
    S([&] { catSuj.setHeight(V(lHauteur)); });
    S([&] { lLargeur = Z(R(P(mus.Width()) - 240 - LargeurPG)); });
    S([&] { lHauteur = Z(R(P(catSuj.Height()) - 450)); });
    S([&] { lHauteurListe = R(0.35 * lHauteur); });
    S([&] { lHauteurDetail = I(int64_t(lHauteur) - lHauteurListe); });

    // B. The list and the window over the main window.
    S([&] {
        const int sub = catSuj.Current();
        if (sub != 0 && sub != 1)
            return;
        GrilleSurPage& liste = c.fpSpreadMusique(sub == 0 ? 2 : 29);
        vl::music::FenetreRegles& fenetre = sub == 0 ? static_cast<vl::music::FenetreRegles&>(
                                                           vl::music::FrmMusCategorie::instance())
                                                     : vl::music::FrmMusSujet::instance();
        vl::music::VueRegles v = fenetre.vue();
        TLWH(liste, iTop, iLeft, lLargeur, lHauteurListe);
        // Screen positions: the sums run in single precision, as the properties do.
        S([&] {
            const float haut = float(f.Top()) + float(f.SftTabsMain.Top()) + float(mus.Top()) + float(catSuj.Top())
                               + float(liste.Top()) + float(liste.Height()) + float(kDecalageHautFenetreRegles);
            fenetre.setTop(V(R(haut)));
        });
        S([&] {
            const float gauche = float(f.Left()) + float(f.SftTabsMain.Left()) + float(mus.Left())
                                 + float(catSuj.Left()) + float(liste.Left()) + float(kDecalageGaucheFenetreRegles);
            fenetre.setLeft(V(R(gauche)));
        });
        S([&] { fenetre.setWidth(V(lLargeur)); });
        S([&] { fenetre.setHeight(V(lHauteurDetail)); });
        S([&] { v.onglets.setWidth(V(lLargeur)); });
        S([&] { v.onglets.setHeight(V(lHauteurDetail)); });
        S([&] { lLargeur = Z(I(int64_t(lLargeur) - 180)); });
        S([&] { v.prioritesTV.setWidth(V(lLargeur)); });
    });

    // C. The command bar.
    S([&] { barre.setTop(V(iTop)); });
    S([&] { barre.setLeft(V(P(catSuj.Left()) + P(catSuj.Width()))); });
    S([&] { barre.setWidth(V(LargeurPG)); });
    S([&] { barre.setEnabled(true); });
    S([&] { lHauteur = Z(R(P(catSuj.Height()) - 540)); });

    // D. The property sheet of the current sub-tab.
    S([&] {
        const int sub = catSuj.Current();
        if (sub != 0 && sub != 1)
            return;
        vl::propertygrid::PropertyGrid& pg = c.PropertyGridMus(sub == 0 ? 2 : 29);
        S([&] { c.PropertyGridMus(sub == 0 ? 29 : 2).setVisible(false); });
        S([&] { pg.setTop(V(iTop + P(barre.Height()))); });
        S([&] { pg.setLeft(V(P(catSuj.Left()) + P(catSuj.Width()))); });
        S([&] { pg.setWidth(V(LargeurPG)); });
        S([&] { pg.setHeight(V(lHauteur)); });
        S([&] { pg.setVisible(true); });
    });

    // E. Inside the window.
    S([&] {
        const int sub = catSuj.Current();
        if (sub == 0)
            fenetreRegles(vl::music::FrmMusCategorie::instance().vue());
        else if (sub == 1)
            fenetreRegles(vl::music::FrmMusSujet::instance().vue());
    });

    // F. The columns of the list; they also fit the window's rotation grids.
    S([&] {
        const int sub = catSuj.Current();
        if (sub == 0)
            refitMusique(2);
        else if (sub == 1)
            refitMusique(29);
    });
}

void Passe::fenetreRegles(vl::music::VueRegles v)
{
    S([&] { lLargeur = Z(R(P(v.onglets.Width()) - 120)); });
    S([&] { lHauteur = Z(R(P(v.onglets.Height()) - 440)); });
    const int onglet = v.onglets.Current();
    if (onglet == 0) {
        S([&] { v.prioritesTV.setLeft(60); });
        S([&] { v.prioritesTV.setTop(393); });
        S([&] { lHauteur = Z(R(P(v.onglets.Height()) - 440 - 760)); });
        S([&] { v.arbre.setTop(1120); });
        S([&] { v.arbre.setLeft(60); });
        S([&] { v.arbre.setHeight(V(lHauteur)); });
        S([&] { lHauteur = Z(I(int64_t(lHauteur) - 600)); });
        S([&] { v.priorite.setTop(1710); });
        S([&] { v.priorite.setHeight(V(lHauteur)); });
        S([&] { v.priorite.setLeft(V(P(v.arbre.Left()) + P(v.arbre.Width()) + 30)); });
        S([&] { lLargeur = Z(R(P(v.onglets.Width()) - P(v.priorite.Left()) - 60)); });
        S([&] { v.priorite.setWidth(V(lLargeur)); });
        S([&] { lHauteur = Z(R(P(v.priorite.Height()) - 440)); });
        S([&] { lLargeur = Z(R(P(v.priorite.Width()) - 120)); });

        // The parameter tabs: the subject window has no optimised-order separation tab.
        int p = v.priorite.Current();
        if (!v.separationOptDuree && p == 5)
            p = 6;
        // Each grid is placed before its layout fits the columns to its new width.
        auto haut = [&](GrilleSurPage& g, void (*ajuster)(vl::spread::Spread&, int16_t, int16_t)) {
            S([&] { g.setTop(420); });
            S([&] { g.setLeft(60); });
            S([&] { g.setWidth(V(lLargeur)); });
            ajuster(g.Grille(), 0, -1);
        };
        switch (p) {
        case 0: haut(v.liaisons, vl::grids::InitGeneralTableurMusique_Priorites_01_Liaisons); break;
        case 1: {
            S([&] { v.cpstt.setTop(390); });
            S([&] { v.cpstt.setLeft(60); });
            S([&] { v.cpstt.setHeight(V(lHauteur)); });
            S([&] { v.cpstt.setWidth(V(lLargeur)); });
            S([&] { lHauteur = Z(R(P(v.cpstt.Height()) - 440)); });
            S([&] { lLargeur = Z(R(P(v.cpstt.Width()) - 120)); });
            const int a = v.cpstt.Current();
            if (a >= 0 && a <= 4 && a < int(v.affinites.size())) {
                GrilleSurPage& g = *v.affinites[size_t(a)];
                S([&] { g.setTop(360); });
                S([&] { g.setHeight(V(lHauteur)); });
                S([&] { g.setWidth(V(lLargeur)); });
                vl::grids::InitGeneralTableurMusique_Priorites_02_Affinites(
                    g.Grille(), static_cast<int16_t>(v.baseAffinites + a), 0, -1);
            }
            break;
        }
        case 2: {
            S([&] { v.has.setTop(390); });
            S([&] { v.has.setLeft(60); });
            S([&] { v.has.setHeight(V(lHauteur)); });
            S([&] { v.has.setWidth(V(lLargeur)); });
            S([&] { lLargeur = Z(R(P(v.has.Width()) - 120)); });
            const int h = v.has.Current();
            if (h >= 0 && h <= 2 && h < int(v.verification.size())) {
                GrilleSurPage& g = *v.verification[size_t(h)];
                S([&] { g.setTop(420); });
                S([&] { g.setWidth(V(lLargeur)); });
                vl::grids::InitGeneralTableurMusique_Priorites_03_Verification(
                    g.Grille(), static_cast<int16_t>(v.baseVerification + h), 0, -1);
            }
            break;
        }
        case 3: haut(v.separation, vl::grids::InitGeneralTableurMusique_Priorites_04_Separation); break;
        case 4: haut(v.passagesRegle, vl::grids::InitGeneralTableurMusique_Priorites_05_Passages); break;
        case 5: haut(*v.separationOptDuree, vl::grids::InitGeneralTableurMusique_Priorites_04_Separation); break;
        default: break;
        }
    } else if (onglet >= 1 && onglet <= int(v.rotation.size())) {
        GrilleSurPage& g = *v.rotation[size_t(onglet - 1)];
        if (onglet == 1)
            S([&] { lHauteur = Z(I(int64_t(lHauteur) - 390)); });
        S([&] { g.setTop(onglet == 1 ? 720 : 360); });
        S([&] { g.setLeft(60); });
        S([&] { g.setHeight(V(lHauteur)); });
        S([&] { g.setWidth(V(lLargeur)); });
    }
}

// ---- Week page -----------------------------------------------------------------------------

void Passe::semaine()
{
    vl::ui::SftTabs& sem = c.SftTabsSemaine;
    vl::grids::Grilles& g = vl::grids::Grilles::instance();
    S([&] { c.PropertyGridMus(4).setVisible(false); });
    S([&] { lLargeur = Z(R(P(f.SftTabsMusique.Width()) - 120)); });
    S([&] { lHauteur = Z(R(P(f.SftTabsMusique.Height()) - 390)); });
    S([&] { sem.setWidth(V(lLargeur)); });
    S([&] { sem.setHeight(V(lHauteur)); });
    S([&] { lHauteur = Z(R(P(sem.Height()) - P(c.PictureButtonMusSemaine(0).Height()) - 510)); });
    S([&] { g.TreeViewSemaine(sem.Current()).setHeight(V(lHauteur)); });
    S([&] { lLargeur = Z(R(P(sem.Width()) - 120 - P(g.TreeViewSemaine(sem.Current()).Width()))); });
    S([&] { lHauteur = Z(R(P(sem.Height()) - 450)); });
    int16_t grille = -1;
    S([&] {
        static const int16_t kGrilles[] = {4, 26, 27, 28};
        const int k = sem.Current();
        if (k >= 0 && k <= 3)
            grille = kGrilles[k];
    });
    if (grille < 0)
        return;
    S([&] { c.fpSpreadMusique(grille).setHeight(V(lHauteur)); });
    S([&] { c.fpSpreadMusique(grille).setWidth(V(lLargeur)); });
    refitMusique(grille);
}

// ---- Advertising and incidents -----------------------------------------------------------

void Passe::publicite()
{
    vl::ui::SftTabs& pub = f.SftTabsPublicite;
    S([&] { pub.setTop(V(iTop)); });
    S([&] { pub.setLeft(60); });
    S([&] { pub.setWidth(V(lLargeur)); });
    S([&] { pub.setHeight(V(lHauteur)); });
    iTop = 360;
    S([&] { lLargeur = Z(R(P(pub.Width()) - 120 - LargeurPG)); });
    S([&] { lHauteur = Z(R(P(pub.Height()) - 450)); });
    int n = -1;
    S([&] { n = pub.Current(); });
    S([&] { c.PictureButtonsPubCSSDDetail.setVisible(false); });
    if (n < 0 || n > 8)
        return;

    GrilleSurPage& liste = c.fpSpreadPublicite(n);
    Control& barre = c.PictureButtonsPubCSSD;
    int32_t lHauteurListe = 0, lHauteurBas = 0, lHauteurDetail = 0, lHauteurDetailBis = 0, lHauteurPG = 0,
            lHauteurPGDetail = 0;
    auto colonne = [&](bool hauteurApresLargeur) {
        const double droite = colonneDroite(liste);
        vl::propertygrid::PropertyGrid& pg = c.PropertyGridPub(n);
        S([&] { barre.setTop(V(iTop)); });
        S([&] { barre.setLeft(V(droite)); });
        S([&] { barre.setWidth(V(LargeurPG)); });
        S([&] { barre.setEnabled(true); });
        S([&] { pg.setTop(V(P(barre.Height()) + iTop)); });
        S([&] { pg.setLeft(V(droite)); });
        S([&] { pg.setWidth(V(LargeurPG)); });
        if (hauteurApresLargeur)
            S([&] { lHauteurPG = Z(R(lHauteur - P(barre.Height()))); });
        S([&] { pg.setHeight(V(lHauteurPG)); });
    };

    switch (n) {
    case 0: {
        Control& bd = c.PictureButtonsPubCSSDDetail;
        S([&] { lHauteurListe = R(0.55 * lHauteur); });
        S([&] { lHauteurBas = I(int64_t(lHauteur) - lHauteurListe); });
        S([&] { lHauteurPGDetail = R(lHauteurBas - P(bd.Height())); });
        S([&] { lHauteurBas = Z(lHauteurBas); });
        S([&] { lHauteurPGDetail = Z(lHauteurPGDetail); });
        S([&] { lHauteurDetail = R(0.7 * lHauteurBas); });
        S([&] { lHauteurDetailBis = I(int64_t(lHauteur) - lHauteurListe - lHauteurDetail); });
        S([&] { lHauteurPG = R(lHauteurListe - P(barre.Height())); });
        S([&] { lHauteurPG = Z(lHauteurPG); });
        S([&] { lHauteurDetailBis = Z(lHauteurDetailBis); });
        GrilleSurPage& detail = c.fpSpreadPubliciteDetail(0);
        GrilleSurPage& bis = c.fpSpreadPubliciteDetailBis(0);
        TLWH(liste, iTop, iLeft, lLargeur, lHauteurListe);
        TLWH(detail, P(liste.Height()) + iTop, iLeft, lLargeur, lHauteurDetail);
        TLWH(bis, P(detail.Height()) + P(detail.Top()), iLeft, lLargeur, lHauteurDetailBis);
        colonne(false);
        S([&] { bd.setTop(V(P(detail.Top()))); });
        S([&] { bd.setLeft(V(colonneDroite(liste))); });
        S([&] { bd.setWidth(V(LargeurPG)); });
        S([&] { bd.setEnabled(true); });
        S([&] { bd.setVisible(true); });
        TLWH(c.PropertyGridPubDetail(0), P(detail.Top()) + P(bd.Height()), P(c.PropertyGridPub(0).Left()),
             LargeurPG, lHauteurPGDetail);
        break;
    }
    case 1:
    case 6: {
        S([&] { lHauteurListe = R((n == 1 ? 0.55 : 0.6) * lHauteur); });
        if (n == 1) {
            S([&] { lHauteurDetail = I(int64_t(lHauteur) - lHauteurListe); });
            S([&] { lHauteurPG = R(lHauteur - P(barre.Height())); });
            S([&] { lHauteurPG = Z(lHauteurPG); });
            S([&] { lHauteurDetail = Z(lHauteurDetail); });
        } else {
            S([&] { lHauteurDetail = Z(I(int64_t(lHauteur) - lHauteurListe)); });
        }
        GrilleSurPage& detail = c.fpSpreadPubliciteDetail(n);
        TLWH(liste, iTop, iLeft, lLargeur, lHauteurListe);
        TLWH(detail, P(liste.Height()) + iTop, iLeft, lLargeur, lHauteurDetail);
        colonne(n == 6);
        break;
    }
    case 2:
    case 3:
    case 4:
    case 5:
        TLWH(liste, iTop, iLeft, lLargeur, lHauteur);
        colonne(true);
        break;
    case 7:
    case 8:
        TLWH(liste, iTop, iLeft, lLargeur, lHauteur);
        TLWH(c.PropertyGridPub(n), iTop, colonneDroite(liste), LargeurPG, lHauteur);
        return;  // no command bar and no refit on these pages
    default:
        return;
    }
    int nb = 0;
    S([&] { nb = liste.SheetCount(); });
    for (int16_t s = 1; s <= nb; ++s)
        vl::grids::InitGeneralTableurPublicite(static_cast<int16_t>(n), s, 0, -1);
}

void Passe::incidents()
{
    Control& liste = f.ListeIncidentsListe(0);
    Control& purge = f.CommandIncidentsPurge(0);
    S([&] { lLargeur = Z(R(P(f.SftTabsMain.Width()) - 195)); });
    S([&] { liste.setWidth(V(lLargeur)); });
    S([&] { lHauteur = Z(R(P(f.SftTabsMain.Height()) - 960 - 120)); });
    S([&] { liste.setHeight(V(lHauteur)); });
    S([&] { purge.setTop(V(P(liste.Top()) + P(liste.Height()) + 80)); });
    S([&] { purge.setLeft(V(P(f.SftTabsMain.Width()) - P(purge.Width()) - 210)); });
}

}  // namespace

void LargeurColsfpSpreadPointeurs()
{
    Passe p;
    p.identite = QStringLiteral("Lib_Resize:LargeurColsfpSpreadPointeurs");
    GrilleSurPage& g = p.c.fpSpreadPointeurs;
    vl::spread::Spread& grille = g.Grille();
    int32_t lLargeurCol = 0;
    int32_t lCumul = 0;
    p.S([&] { lLargeurCol = R(P(g.Width()) / 17); });
    p.S([&] { grille.setReDraw(false); });
    int nb = 0;
    p.S([&] { nb = grille.MaxCols(); });
    for (int i = 1; i <= nb; ++i) {
        if (i == nb) {
            // Never below 0: a grid too narrow for its columns keeps a last column of no width.
            p.S([&] { grille.setColWidth(i, std::max((P(g.Width()) - lCumul) / 120 - 2, 0.0)); });
        } else if (i == 11 || i == 12) {
            p.S([&] { grille.setColWidth(i, lLargeurCol / 1.6 / 120); });
            p.S([&] { lCumul = R(lCumul + lLargeurCol / 1.6); });
        } else {
            p.S([&] { grille.setColWidth(i, lLargeurCol / 120.0); });
            p.S([&] { lCumul = I(int64_t(lCumul) + lLargeurCol); });
        }
    }
    // Redrawing comes back even when a step above failed.
    p.S([&] { grille.setReDraw(true); });
}

void ResizeCurrentOngletMain(int16_t bResize, int32_t iEtatFenetre, const QString& sSub)
{
    if (!vl::core::PbBFrmSetupCharge)
        return;
    if (!vl::core::PbBFrmMainCharge)
        return;
    if (PbBQuitter)
        return;
    Passe p;
    p.bResize = bResize;
    p.iEtatFenetre = iEtatFenetre;
    p.sSub = sSub;
    // A failure outside any single statement (a missing element of a control array) is
    // reported too: the pass never throws at its caller.
    p.S([&] { p.run(); });
}

}  // namespace vl::mainwindow
