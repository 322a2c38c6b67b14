#include "ConfigTestSupport.h"

#include "core/Lib_Look.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/MyFrame.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Shape.h"
#include "platform/ui/SftTabs.h"

using namespace vl::core;

namespace {

const QString kLook = QStringLiteral("Software\\Brenmark\\Velmora\\Look");
constexpr int32_t kFondDefaut = 255 + 256 * 239 + 65536 * 178; // 11726847
constexpr int32_t kOmbreBouton = static_cast<int32_t>(0x80000010);

class LookTest : public vl::test::RunTest {
protected:
    void style(const QString& s)
    {
        vl::registry::seed::setString(vl::registry::Root::LocalMachine, kLook, QStringLiteral("Style"), s);
    }
};

TEST_F(LookTest, StyleFromTheRegistry)
{
    struct Cas {
        const char* valeur; // nullptr: no value
        int32_t avant, style, cadreLarge;
    };
    const Cas cas[] = {
        {nullptr, 0, 15, 0}, {"4", 0, 4, 1}, {"abc", 7, 0, 0}, {"18.5", 0, 18, 0}, // halves to even
        {"25", 3, 3, 0}, // no such style: nothing changes
    };
    for (const Cas& c : cas) {
        vl::registry::deleteValue(vl::registry::Root::LocalMachine, kLook, QStringLiteral("Style"));
        if (c.valeur)
            style(QString::fromLatin1(c.valeur));
        PbLLookStyle = c.avant;
        PbLLookCadreLarge = 0;
        InitGeneralLook(-1);
        EXPECT_EQ(PbLLookStyle, c.style) << (c.valeur ? c.valeur : "none");
        EXPECT_EQ(PbLLookCadreLarge, c.cadreLarge) << (c.valeur ? c.valeur : "none");
    }
    // An argument other than -1 is the style.
    InitGeneralLook(10);
    EXPECT_EQ(PbLLookStyle, 10);
    EXPECT_EQ(PbLLookCadreLarge, 1);
}

TEST_F(LookTest, Style17MovesTo15Once)
{
    style(QStringLiteral("17"));
    InitGeneralLook(-1);
    EXPECT_EQ(PbLLookStyle, 15);
    // Once the move is marked done, a user who chose 17 again keeps it.
    vl::registry::seed::setString(vl::registry::Root::LocalMachine, kLook, QStringLiteral("StyleBis"),
                                  QStringLiteral("Ok"));
    InitGeneralLook(-1);
    EXPECT_EQ(PbLLookStyle, 17);
    EXPECT_EQ(PbLLookCadreLarge, 1);
}

TEST_F(LookTest, ScreenScaleFactor)
{
    for (const auto& [twips, facteur] : {std::pair{12, 1.25f}, std::pair{15, 1.0f}, std::pair{10, 1.0f}}) {
        vl::ui::ScopedScreen ecran(QSize(1280, 1024), twips);
        InitGeneralLook(3);
        EXPECT_EQ(PbFEchelleEcran, facteur) << twips;
    }
}

class FenetreLook : public vl::ui::Form {
public:
    FenetreLook()
        : vl::ui::Form(QStringLiteral("FrmLook")), texte(*this, QStringLiteral("Text1")),
          ombre(*this, QStringLiteral("TextOmbre")), liste(*this, QStringLiteral("List1")),
          points3(*this, QStringLiteral("Label1"), QStringLiteral("...")),
          points4(*this, QStringLiteral("Label2"), QStringLiteral("....")),
          coche(*this, QStringLiteral("Check1")), cadre(*this, QStringLiteral("MyFrameInfos")),
          cadreBoutons(*this, QStringLiteral("MyFramePtxBtn")),
          panneau(*this, QStringLiteral("MyFrameListe")),
          panneauPointeurs(*this, QStringLiteral("MyFramePointeurs")),
          fond(*this, QStringLiteral("ShapeFond2")), barre(*this, QStringLiteral("ShapeBarre"))
    {
        ombre.setBackColor(kOmbreBouton);
    }
    vl::ui::TextBox texte;
    vl::ui::TextBox ombre;
    vl::ui::ListBox liste;
    vl::ui::Label points3;
    vl::ui::Label points4;
    vl::ui::CheckBox coche;
    vl::ui::Frame cadre;
    vl::ui::Frame cadreBoutons;
    vl::ui::MyFrame panneau;
    vl::ui::MyFrame panneauPointeurs;
    vl::ui::Shape fond;
    vl::ui::Shape barre;
};

TEST_F(LookTest, FramePanelsLabelsAndShapes)
{
    const int32_t gris = 182 + 256 * 182 + 65536 * 182;
    struct Cas {
        int32_t style;
        int32_t haut, bas, bordure, cadre;
    };
    const Cas cas[] = {
        {15, 0xFEFCFC, 0x505050, 0x505050, gris},
        {17, 0xD9CEC5, 0xBBAA9A, 0xBBAA9A, 245 * 65536 + 242 * 256 + 238},
        {4, 0xFFF7F2, 0xEAD2BE, 0xEAD2BE, 0xF0F0F0},
        {10, 0xFFF7F2, 0xEAD2BE, 0x505050, 255 * 65536 + 219 * 256 + 191},
        {11, 0xFFF7F2, 0xEAD2BE, 0x505050, 255 * 65536 + 239 * 256 + 227},
    };
    for (const Cas& c : cas) {
        FenetreLook f;
        f.barre.setBackColor(0x123456);
        PbLLookStyle = c.style;
        LookFenetre(f);
        SCOPED_TRACE(c.style);
        EXPECT_EQ(f.panneau.HeaderColorTopLeft(), c.haut);
        EXPECT_EQ(f.panneau.HeaderColorTopRight(), c.haut);
        EXPECT_EQ(f.panneau.HeaderColorBottomLeft(), c.bas);
        EXPECT_EQ(f.panneau.HeaderColorBottomRight(), c.bas);
        EXPECT_EQ(f.panneau.BorderColor(), c.bordure);
        EXPECT_EQ(f.panneau.BorderWidth(), 1);
        EXPECT_FALSE(f.panneau.CornerTopLeft());
        EXPECT_FALSE(f.panneau.CornerTopRight());
        EXPECT_EQ(f.panneau.AppearanceThemes(), 3);
        EXPECT_EQ(f.panneau.ForeColor(), 0);
        EXPECT_EQ(f.panneau.Font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(f.panneau.Font().pointSize(), 8);
        EXPECT_EQ(f.panneauPointeurs.Font().family(), QStringLiteral("Arial Rounded MT Bold"));
        EXPECT_EQ(f.panneauPointeurs.Font().pointSize(), 16);
        EXPECT_TRUE(f.panneauPointeurs.Font().bold());
        // Styles 15 and 17 give the frames the face colour in the second pass.
        EXPECT_EQ(f.panneau.BackColor(), c.cadre);
        // Only the background shapes take the face colour.
        EXPECT_EQ(f.fond.BackColor(), StyleDeLook(c.style).couleurFace);
        EXPECT_EQ(f.barre.BackColor(), 0x123456);
        // Labels become transparent.
        EXPECT_EQ(f.points4.BackStyle(), 0);
    }
    // The buttons' panel keeps its own header.
    FenetreLook g;
    PbLLookStyle = 17;
    LookFenetre(g);
    EXPECT_EQ(g.cadreBoutons.BackColor(), 64 + 256 * 64 + 65536 * 64);
}

TEST_F(LookTest, WindowColoursFollowTheStyleAndTheGeneralColours)
{
    FenetreLook f;
    PbLLookStyle = 15;
    LookFenetre(f);
    // No settings yet: black text on the default background, under style 15.
    EXPECT_EQ(f.texte.ForeColor(), 0);
    EXPECT_EQ(f.texte.BackColor(), kFondDefaut);
    EXPECT_EQ(f.liste.BackColor(), kFondDefaut);
    EXPECT_EQ(f.ombre.BackColor(), kOmbreBouton);
    EXPECT_EQ(f.points3.Caption(), QString());
    EXPECT_EQ(f.points4.Caption(), QStringLiteral("...."));
    EXPECT_EQ(f.coche.BackColor(), 182 + 256 * 182 + 65536 * 182);
    EXPECT_EQ(f.cadre.BackColor(), 182 + 256 * 182 + 65536 * 182);
    EXPECT_EQ(f.cadreBoutons.BackColor(), 64 + 256 * 64 + 65536 * 64);
    EXPECT_EQ(f.cadre.Font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(f.cadre.Font().bold());

    // Other styles leave text and list boxes their own colours.
    FenetreLook g;
    PbLLookStyle = 3;
    LookFenetre(g);
    EXPECT_EQ(g.texte.BackColor(), -1);
    EXPECT_EQ(g.liste.ForeColor(), -1);
    EXPECT_EQ(g.cadre.BackColor(), 240 + 256 * 240 + 65536 * 240);

    // The settings file's general colours, and the look dialog's while the settings window is loaded.
    EcritureIni(QStringLiteral("C:\\Velmora\\Settings\\VL3_Library\\VL3_Library.Ini"),
                QStringLiteral("Couleur"), QStringLiteral("General_15_Fond"), QStringLiteral("255"));
    PbLLookStyle = 17;
    LookFenetre(g);
    EXPECT_EQ(g.texte.BackColor(), 255);
    PbBFrmSetupCharge = true;
    PbCouleursLookDialogue = {65280, 16711680};
    LookFenetre(g);
    EXPECT_EQ(g.texte.ForeColor(), 65280);
    EXPECT_EQ(g.texte.BackColor(), 16711680);
    PbCouleursLookDialogue = {};
}

// A window with the main tab control and the song-nature tabs, the one tab control that
// style 15 draws square and without a bold caption.
class FenetreOnglets : public vl::ui::Form {
public:
    FenetreOnglets()
        : vl::ui::Form(QStringLiteral("FrmOnglets")), principal(*this, QStringLiteral("SftTabsMain")),
          natures(*this, QStringLiteral("SftTabsMusNatureMorceau"))
    {
        for (const char* t : {"Musique", "Publicité", "Incidents"})
            principal.addTab(QString::fromUtf8(t));
        for (const char* t : {"Tous", "Musique", "Jingle", "Liner"})
            natures.addTab(QString::fromUtf8(t));
    }
    vl::ui::SftTabs principal;
    vl::ui::SftTabs natures;
};

TEST_F(LookTest, Style15DrawsTheTabsItselfWithItsColours)
{
    constexpr int32_t gris = 225 + 256 * 225 + 65536 * 225;
    constexpr int32_t face = 182 + 256 * 182 + 65536 * 182;
    constexpr int32_t bleuClair = 195 + 256 * 221 + 65536 * 245;
    constexpr int32_t bleu = 119 + 256 * 190 + 65536 * 242;
    struct Cas {
        const char* nom;
        int style;
        bool gras;
    };
    FenetreOnglets f;
    PbLLookStyle = 15;
    LookFenetre(f);
    for (const Cas& c : {Cas{"SftTabsMain", 36, true}, Cas{"SftTabsMusNatureMorceau", 38, false}}) {
        SCOPED_TRACE(c.nom);
        const vl::ui::SftTabs& o =
            QLatin1String(c.nom) == QLatin1String("SftTabsMain") ? f.principal : f.natures;
        EXPECT_FALSE(o.UseThemes());
        EXPECT_EQ(o.Style(), c.style);
        EXPECT_EQ(o.BoldActive(), c.gras);
        EXPECT_FALSE(o.Fixed());
        EXPECT_EQ(o.ClientAreaBorder(), 1);
        EXPECT_EQ(o.Font().family(), QStringLiteral("Arial"));
        for (int t = 0; t < o.TabCount(); ++t) {
            EXPECT_EQ(o.TabBackColorStart(t), gris) << t;
            EXPECT_EQ(o.TabBackColorEnd(t), face) << t;
            EXPECT_EQ(o.TabBackColorActiveStart(t), bleuClair) << t;
            EXPECT_EQ(o.TabBackColorActiveEnd(t), bleu) << t;
            EXPECT_EQ(o.TabBackColorActive(t), bleu) << t;
        }
    }
    // Before the main window is loaded the song natures open on their second tab.
    EXPECT_EQ(f.principal.Current(), 0);
    EXPECT_EQ(f.natures.Current(), 1);

    // Other styles leave the tabs to the platform's look.
    FenetreOnglets g;
    PbLLookStyle = 3;
    LookFenetre(g);
    for (const vl::ui::SftTabs* o : {&g.principal, &g.natures}) {
        EXPECT_TRUE(o->UseThemes());
        EXPECT_EQ(o->ClientAreaBorder(), 0);
        EXPECT_EQ(o->TabBackColorStart(0), -1);
        EXPECT_EQ(o->TabBackColorActive(0), -1);
        EXPECT_EQ(o->Font().family(), QStringLiteral("Arial"));
    }
}

} // namespace
