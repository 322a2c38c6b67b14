#include "core/Lib_Look.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/Frm_Main.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/MyFrame.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SftButton.h"
#include "platform/ui/SftTabs.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/VbColor.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <functional>

namespace vl::core {

LibLookState libLookState;

namespace {
const vl::reset::Registration kReset("Lib_Look", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libLookState); });

constexpr Module kLibLook{"Lib_Look"};

constexpr int32_t rgb(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}
constexpr int32_t kFaceSysteme = static_cast<int32_t>(0x8000000F);
constexpr int32_t kFondFenetreSysteme = static_cast<int32_t>(0x80000005);
constexpr int32_t kOmbreBouton = static_cast<int32_t>(0x80000010);
const QString kCleLook = QStringLiteral("Software\\Brenmark\\Velmora\\Look");

const StyleLook kStyles[21] = {
    {"\\Vista.cjstyles", "NormalBlack.ini", 0, kFaceSysteme, rgb(240, 240, 240)},
    {"\\Vista.cjstyles", "NormalBlack2.ini", 0, kFaceSysteme, rgb(240, 240, 240)},
    {"\\Vista.cjstyles", "NormalBlue.ini", 0, kFaceSysteme, rgb(240, 240, 240)},
    {"\\Vista.cjstyles", "NormalSilver.ini", 0, kFaceSysteme, rgb(240, 240, 240)},
    {"\\WinXP.Royale.cjstyles", "NormalRoyale.ini", 1, rgb(240, 240, 240), rgb(240, 240, 240)},
    {"\\WinXP.Luna.cjstyles", "NormalBlue.ini", 1, rgb(236, 233, 216), rgb(236, 233, 216)},
    {"\\WinXP.Luna.cjstyles", "NormalHomeStead.ini", 1, rgb(236, 233, 216), rgb(236, 233, 216)},
    {"\\WinXP.Luna.cjstyles", "NormalMetallic.ini", 1, rgb(224, 223, 227), rgb(224, 223, 227)},
    {"\\Codejock.cjstyles", "NormalBlue.ini", 1, rgb(235, 235, 228), rgb(235, 235, 228)},
    {"\\Codejock.cjstyles", "NormalBlack.ini", 1, rgb(232, 232, 232), rgb(232, 232, 232)},
    {"\\Office2007.cjstyles", "NormalVistaBlue.ini", 1, rgb(191, 219, 255), rgb(191, 219, 255)},
    {"\\Office2007.cjstyles", "LightBlue.ini", 1, rgb(227, 239, 255), rgb(227, 239, 255)},
    {"\\Office2007.cjstyles", "NormalAqua.ini", 1, rgb(237, 237, 237), rgb(237, 237, 237)},
    {"\\Office2007.cjstyles", "NormalVistaSilver.ini", 1, rgb(238, 238, 244), rgb(238, 238, 244)},
    {"\\Office2007.cjstyles", "NormalBlack.ini", 1, rgb(235, 235, 235), rgb(235, 235, 235)},
    {"\\iTunes", "Normalitunes.ini", 0, rgb(182, 182, 182), rgb(182, 182, 182)},
    {"\\Le5", "NormalBlue.ini", 1, rgb(236, 233, 216), rgb(236, 233, 216)},
    {"\\Thallos.cjstyles", "NormalThallos.ini", 1, rgb(238, 242, 245), rgb(238, 242, 245)},
    {"\\Tiger.cjstyles", "NormalAppleB.ini", 0, rgb(240, 240, 240), rgb(240, 240, 240)},
    {"\\Tiger.cjstyles", "NormalAppleG.ini", 0, rgb(240, 240, 240), rgb(240, 240, 240)},
    {"", "", 1, kFaceSysteme, kFaceSysteme},
};

// The caption band of the frame panels: top corners, bottom corners, border.
struct EnteteCadre {
    int32_t haut;
    int32_t bas;
    int32_t bordure;
};

EnteteCadre enteteCadre(int32_t style)
{
    switch (style) {
    case 17: // grey-blue
        return {rgb(197, 206, 217), rgb(154, 170, 187), rgb(154, 170, 187)};
    case 4: // blue, light border
        return {rgb(242, 247, 255), rgb(190, 210, 234), rgb(190, 210, 234)};
    case 10:
    case 11: // blue, dark border
        return {rgb(242, 247, 255), rgb(190, 210, 234), rgb(80, 80, 80)};
    default: // plain
        return {rgb(252, 252, 254), rgb(80, 80, 80), rgb(80, 80, 80)};
    }
}

// The skin is the application palette: the style's face colour on windows and buttons;
// style 20 leaves the windows unskinned.
void appliquerSkin(int32_t style)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    if (style == 20) {
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    }
    const int32_t face = kStyles[style].couleurFace;
    if (face == kFaceSysteme)
        return;
    QPalette p = QApplication::palette();
    const QColor c = vl::ui::colorFromVb(face);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    QApplication::setPalette(p);
}

// The vendor's frame panels are our frames named "MyFrame...".
bool estMyFrame(const vl::ui::Control& c)
{
    return c.TypeName() == QLatin1String("MyFrame") ||
           (c.TypeName() == QLatin1String("Frame") && c.Name().startsWith(QLatin1String("MyFrame")));
}

// The tab look of style 15: drawn by the control itself, light grey tabs fading to the
// face colour, the current tab blue; the song-nature tabs, a row of small sub-tabs, are
// square and keep a plain caption.
void lookOnglets15(vl::ui::SftTabs& onglets, int32_t face)
{
    onglets.setUseThemes(false);
    const bool natures = onglets.Name() == QLatin1String("SftTabsMusNatureMorceau");
    onglets.setStyle(natures ? 38 : 36);
    onglets.setBoldActive(!natures);
    onglets.setFixed(false);
    onglets.setClientAreaBorder(1);
    for (int t = 0; t < onglets.TabCount(); ++t) {
        onglets.setTabBackColorStart(t, rgb(225, 225, 225));
        onglets.setTabBackColorEnd(t, face);
        onglets.setTabBackColorActiveStart(t, rgb(195, 221, 245));
        onglets.setTabBackColorActiveEnd(t, rgb(119, 190, 242));
        onglets.setTabBackColorActive(t, rgb(119, 190, 242));
    }
}

} // namespace

const StyleLook& StyleDeLook(int32_t style)
{
    return kStyles[(style >= 0 && style <= 20) ? style : 0];
}

void InitGeneralLook(int32_t Style)
{
    const Identity identite = kLibLook("InitGeneralLook");
    int64_t style = Style;
    if (Style == -1) {
        QString texte;
        guard(identite, [&] {
            Reg_GetValue(HKEY_LOCAL_MACHINE, kCleLook, QStringLiteral("Style"), texte);
            if (vbVal(texte) == 17) {
                QString bis;
                Reg_GetValue(HKEY_LOCAL_MACHINE, kCleLook, QStringLiteral("StyleBis"), bis);
                if (bis.trimmed().isEmpty()) {
                    Reg_SetValue(HKEY_LOCAL_MACHINE, kCleLook, QStringLiteral("StyleBis"),
                                 QStringLiteral("Ok"), REG_SZ);
                    Reg_SetValue(HKEY_LOCAL_MACHINE, kCleLook, QStringLiteral("Style"), QStringLiteral("15"),
                                 REG_SZ);
                    // Our registry keeps the machine's values read-only: the move is made
                    // for this run even when it cannot be stored.
                    Reg_GetValue(HKEY_LOCAL_MACHINE, kCleLook, QStringLiteral("Style"), texte);
                    if (vbVal(texte) == 17)
                        texte = QStringLiteral("15");
                }
            }
        });
        if (texte.trimmed().isEmpty()) {
            style = 15;
            guard(identite, [] {
                Reg_SetValue(HKEY_LOCAL_MACHINE, kCleLook, QStringLiteral("Style"), QStringLiteral("15"),
                             REG_SZ);
            });
        } else {
            style = vbRound(vbVal(texte));
        }
    }
    if (style >= 0 && style <= 20) {
        const int32_t s = static_cast<int32_t>(style);
        guard(identite, [&] { appliquerSkin(s); });
        PbLLookStyle = s;
        PbLLookCadreLarge = kStyles[s].cadreLarge;
    }
    guard(identite, [] { PbFEchelleEcran = 1440 / vl::ui::Screen::TwipsPerPixelX() == 120 ? 1.25f : 1.0f; });
}

void LookFenetre(vl::ui::Form& Feuille)
{
    const std::vector<vl::ui::Control*> Controles = Feuille.Controls();
    const StyleLook& st = StyleDeLook(PbLLookStyle);
    const bool style15 = PbLLookStyle == 15;
    const bool style15ou17 = PbLLookStyle == 15 || PbLLookStyle == 17;
    int32_t texte = 0;
    int32_t fond = 0;
    const Identity identite = kLibLook("LookFenetre");
    guard(identite, [&] {
        if (PbBFrmSetupCharge) {
            texte = PbCouleursLookDialogue.texte;
            fond = PbCouleursLookDialogue.fond;
        } else {
            const QString f =
                NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
            texte = static_cast<int32_t>(vbVal(LectureIni(
                f, QStringLiteral("Couleur"), QStringLiteral("General_15_Texte"), QStringLiteral("0"))));
            fond = static_cast<int32_t>(
                vbVal(LectureIni(f, QStringLiteral("Couleur"), QStringLiteral("General_15_Fond"),
                                 QString::number(rgb(255, 239, 178)))));
        }
    });

    // First pass: the frames.
    const EnteteCadre entete = enteteCadre(PbLLookStyle);
    for (vl::ui::Control* c : Controles) {
        auto* cadre = dynamic_cast<vl::ui::Frame*>(c);
        if (!cadre || !estMyFrame(*c) || cadre->Name() == QLatin1String("MyFramePtxBtn"))
            continue;
        auto* panneau = dynamic_cast<vl::ui::MyFrame*>(c);
        guard(identite, [&] {
            if (panneau) {
                panneau->setMaskColor(0);
                panneau->setBackgroundMaskColor(0);
            }
            cadre->setAppearance(0);
            if (panneau) {
                panneau->setAppearanceThemes(3);
                panneau->setCornerTopLeft(false);
                panneau->setCornerTopRight(false);
            }
            cadre->setForeColor(0);
            QFont police = cadre->Name() == QLatin1String("MyFramePointeurs")
                               ? QFont(QStringLiteral("Arial Rounded MT Bold"), 16)
                               : QFont(QStringLiteral("Arial"), 8);
            police.setBold(true);
            cadre->setFont(police);
            if (panneau)
                panneau->setBorderWidth(1);
            cadre->setBorderStyle(1);
            if (panneau) {
                panneau->setHeaderColorTopLeft(entete.haut);
                panneau->setHeaderColorTopRight(entete.haut);
                panneau->setHeaderColorBottomLeft(entete.bas);
                panneau->setHeaderColorBottomRight(entete.bas);
                panneau->setBorderColor(entete.bordure);
            }
            cadre->setBackColor(st.couleurCadre);
        });
    }

    // Second pass, by kind of control (the first matching kind applies).
    for (vl::ui::Control* c : Controles) {
        guard(identite, [&] {
            const QString type = c->TypeName();
            if (type == QLatin1String("TreeView")) {
                c->setForeColor(texte);
                c->setBackColor(fond);
            } else if (type == QLatin1String("SftTabs")) {
                auto* onglets = static_cast<vl::ui::SftTabs*>(c);
                const QString n = onglets->Name();
                if (PbBFrmMainCharge) {
                    if (n == QLatin1String("SftTabsMSDetail") || n == QLatin1String("SftTabsMSAlbums") ||
                        n == QLatin1String("SftTabsMSMain") || n == QLatin1String("SftTabsTV"))
                        onglets->setCurrent(0);
                } else if (n == QLatin1String("SftTabsMusNatureMorceau") ||
                           n == QLatin1String("SftTabsEcransLignes")) {
                    onglets->setCurrent(1);
                } else {
                    onglets->setCurrent(0);
                }
                if (style15)
                    lookOnglets15(*onglets, st.couleurFace);
                QFont police = onglets->Font();
                police.setFamily(QStringLiteral("Arial"));
                onglets->setFont(police);
            } else if (type == QLatin1String("SftButton")) {
                // Both ends of the button's gradient take the main window's background.
                if (style15)
                    c->setBackColor(vl::ui::vbFromColor(
                        vl::mainwindow::Frm_Main::instance().palette().color(QPalette::Window)));
            } else if (type == QLatin1String("CheckBox") || type == QLatin1String("OptionButton")) {
                c->setBackColor(st.couleurFace);
            } else if (type == QLatin1String("PictureBox")) {
                if (c->BackColor() == kFondFenetreSysteme)
                    c->setBackColor(st.couleurFace);
            } else if (type == QLatin1String("TextBox")) {
                c->setAppearance(0);
                if (style15ou17 && c->BackColor() != kOmbreBouton) {
                    c->setForeColor(texte);
                    c->setBackColor(fond);
                }
            } else if (type == QLatin1String("ListBox") || type == QLatin1String("ComboBox")) {
                c->setAppearance(0);
                if (style15ou17) {
                    c->setForeColor(texte);
                    c->setBackColor(fond);
                }
            } else if (type == QLatin1String("Label")) {
                auto* etiquette = static_cast<vl::ui::Label*>(c);
                etiquette->setBackStyle(0);
                if (etiquette->Caption() == QLatin1String("..."))
                    etiquette->setCaption(QString());
            } else if (estMyFrame(*c)) {
                if (c->Name() == QLatin1String("MyFramePtxBtn"))
                    c->setBackColor(rgb(64, 64, 64));
                else if (style15ou17)
                    c->setBackColor(st.couleurFace);
            } else if (type == QLatin1String("Shape")) {
                if (c->Name().left(9) == QLatin1String("ShapeFond"))
                    c->setBackColor(st.couleurFace);
            } else if (type == QLatin1String("ProgressBar")) {
                // The one setting whose failure is not reported.
                tolerate(identite, [&] { c->setBorderStyle(0); });
            }
        });
    }
}

} // namespace vl::core
