#include "sound/preecoute/FrmPlayer.h"

#include "core/Lib_Look.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menu.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace vl::sound {

namespace {

FrmPlayer*& instancePtr()
{
    static FrmPlayer* f = nullptr;
    return f;
}

const vl::reset::Registration kReset("FrmPlayer", vl::reset::Stage::Windows,
                                     [] { FrmPlayer::resetInstance(); });

constexpr double kPixel = 15.0; // twips per pixel

QString identite(const char* procedure)
{
    return QStringLiteral("FrmPlayer:") + QLatin1String(procedure);
}

// The three buttons, drawn: a play triangle, two pause bars, a stop square; darker while
// pressed.
void dessinerBouton(QPainter& p, int index, const vl::ui::PictureBox& b)
{
    const int w = static_cast<int>(b.Width() / kPixel);
    const int h = static_cast<int>(b.Height() / kPixel);
    const bool enfonce = b.Tag() == QStringLiteral("ON");
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 0, w, h, enfonce ? QColor(70, 110, 160) : QColor(225, 228, 232));
    p.setPen(Qt::NoPen);
    p.setBrush(enfonce ? QColor(255, 255, 255) : QColor(40, 50, 60));
    const int m = std::max(4, w / 4);
    switch (index) {
    case 0:
        p.drawPolygon(QPolygon({QPoint(m, m), QPoint(w - m, h / 2), QPoint(m, h - m)}));
        break;
    case 1:
        p.drawRect(m, m, (w - 2 * m) / 3, h - 2 * m);
        p.drawRect(w - m - (w - 2 * m) / 3, m, (w - 2 * m) / 3, h - 2 * m);
        break;
    default:
        p.drawRect(m, m, w - 2 * m, h - 2 * m);
    }
}

} // namespace

bool SortiePreEcouteUtilisable()
{
    const auto o = static_cast<size_t>(PbINoSortie);
    return o < PbDirectXOut.size() && (PbDirectXOut[o].Init || PbPipeOut[o].Allocated);
}

FrmPlayer& FrmPlayer::instance()
{
    FrmPlayer*& f = instancePtr();
    if (!f)
        f = new FrmPlayer();
    return *f;
}

void FrmPlayer::resetInstance()
{
    FrmPlayer*& f = instancePtr();
    delete f;
    f = nullptr;
    PbBFrmPlayerOuvert = false;
}

FrmPlayer::FrmPlayer()
    : vl::ui::Form(QStringLiteral("FrmPlayer")), PicturePreEcoute(*this, QStringLiteral("PicturePreEcoute")),
      LabelTitrePreEcoute(PicturePreEcoute(0), QStringLiteral("LabelTitrePreEcoute")),
      ImagePreEcoute(PicturePreEcoute(0), QStringLiteral("ImagePreEcoute"), {0, 1, 2}),
      ShapeProgressBarOut(PicturePreEcoute(0), QStringLiteral("ShapeProgressBarOut")),
      ShapeProgressBarIn(PicturePreEcoute(0), QStringLiteral("ShapeProgressBarIn"))
{
    setCaption(QStringLiteral("Player"));
    // The window never takes the keyboard from the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    Move(0, 0, 5400, 1290);
    PicturePreEcoute(0).Move(0, 0, 5400, 1290);
    LabelTitrePreEcoute(0).Move(120, 90, 5160, 255);
    LabelTitrePreEcoute(0).setCaption(QStringLiteral("Aucun titre en pré-écoute"));
    for (int i = 0; i < 3; ++i) {
        vl::ui::PictureBox& b = ImagePreEcoute(i);
        b.Move(120 + i * 435, 450, 375, 375);
        b.Paint = [i, &b](QPainter& p) { dessinerBouton(p, i, b); };
        b.Click = [this, i] { ImagePreEcoute_Click(i); };
    }
    ShapeProgressBarOut.Move(1485, 525, 3795, 225);
    ShapeProgressBarOut.setBackStyle(1);
    ShapeProgressBarOut.setBackColor(0xE8E4E0);
    ShapeProgressBarOut.setBorderColor(0x806040);
    ShapeProgressBarIn.Move(1485, 525, 0, 225);
    ShapeProgressBarIn.setBackStyle(1);
    ShapeProgressBarIn.setBackColor(0xC08040);
    ShapeProgressBarIn.setBorderColor(0x806040);
    PicturePreEcoute(0).MouseDown = [this](int Button, int Shift, double X, double Y) {
        PicturePreEcoute_MouseDown(0, Button, Shift, X, Y);
    };
}

void FrmPlayer::Form_Load()
{
    const auto id = identite("Form_Load");
    vl::core::guard(id, [&] { vl::core::LookFenetre(*this); });
    vl::core::guard(id, [&] {
        QString suffixe;
        vl::core::PositionFeuille(*this, suffixe);
    });
    vl::core::guard(id, [&] { InitGeneral(); });
    PbBFrmPlayerOuvert = true;
}

void FrmPlayer::InitGeneral()
{
    const auto id = identite("InitGeneral");
    vl::core::guard(id, [&] {
        ShapeProgressBarIn.setWidth(0);
        BarresPreEcoute = {ShapeProgressBarOut.Width(), 0, false};
    });
    const char* bulles[] = {"Play", "Pause", "Stop"};
    for (int i = 0; i < 3; ++i)
        vl::core::guard(id, [&] {
            ImagePreEcoute(i).setToolTipText(QString::fromLatin1(bulles[i]));
            ImagePreEcoute(i).widget()->setCursor(Qt::PointingHandCursor);
        });
}

void FrmPlayer::ImagePreEcoute_Click(int Index)
{
    vl::core::guard(identite("ImagePreEcoute_Click"), [&] {
        if (!SortiePreEcouteUtilisable() || Index < 0 || Index > 2)
            return;
        PreEcouteSon(static_cast<int16_t>(Index),
                     vl::mainwindow::Frm_MainBis::instance().LabelFichierSonPreEcoute.Caption());
    });
}

void FrmPlayer::PicturePreEcoute_MouseDown(int /*Index*/, int Button, int /*Shift*/, double X, double Y)
{
    vl::core::guard(identite("PicturePreEcoute_MouseDown"), [&] {
        if (Button == vl::ui::vbRightButton || !SortiePreEcouteUtilisable())
            return;
        const double g = ShapeProgressBarOut.Left();
        const double l = ShapeProgressBarOut.Width();
        const double t = ShapeProgressBarOut.Top();
        if (X < g || X > g + l || Y < t || Y > t + ShapeProgressBarOut.Height() || l <= 0)
            return;
        const int32_t position =
            std::max(0, static_cast<int32_t>(std::nearbyint((X - g) / l * PbLDureePreEcoute)));
        auto& bis = vl::mainwindow::Frm_MainBis::instance();
        PreEcouteSon(2, bis.LabelFichierSonPreEcoute.Caption());
        if (bis.LabelCodeMorceauPreEcoute.Caption().trimmed().isEmpty())
            return;
        PbLPositionPreEcoute = position;
        PbLFadeInPreEcoute = 0;
        PreEcouteSon(0, bis.LabelFichierSonPreEcoute.Caption());
    });
}

void FrmPlayer::Form_GotFocus()
{
    vl::core::tolerate(identite("Form_GotFocus"),
                       [] { vl::mainwindow::Frm_Main::instance().activateWindow(); });
}

void FrmPlayer::focusInEvent(QFocusEvent* event)
{
    vl::ui::Form::focusInEvent(event);
    Form_GotFocus();
}

void FrmPlayer::Form_KeyDown(int& /*KeyCode*/, int Shift)
{
    vl::core::TouchesEnfoncees(static_cast<int16_t>(Shift));
}

void FrmPlayer::Form_KeyUp(int& /*KeyCode*/, int Shift)
{
    vl::core::TouchesEnfoncees(static_cast<int16_t>(Shift));
}

void FrmPlayer::Form_QueryUnload(bool& /*Cancel*/, int UnloadMode)
{
    vl::core::guard(identite("Form_QueryUnload"), [&] {
        if (UnloadMode != vl::ui::vbFormControlMenu)
            return;
        if (vl::ui::Menu* m = vl::mainwindow::Frm_Main::instance().Mnu(QStringLiteral("Mnu01Player")))
            m->setChecked(false);
        vl::core::EcritureIni(
            vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library")),
            QStringLiteral("FrmPlayer"), QStringLiteral("Actif"), QStringLiteral("0"));
    });
}

void FrmPlayer::Form_Unload(bool& /*Cancel*/)
{
    const auto id = identite("Form_Unload");
    vl::core::guard(id, [&] {
        QString suffixe;
        vl::core::PositionFeuilleSauvegarde(*this, suffixe);
    });
    ImagePreEcoute_Click(2);
    PbBFrmPlayerOuvert = false;
}

void FrmPlayer::AfficherProgression()
{
    vl::core::tolerate(identite("AfficherProgression"), [&] {
        ShapeProgressBarIn.setWidth(BarresPreEcoute.LargeurIn);
        if (BarresPreEcoute.InDevant)
            ShapeProgressBarIn.ZOrder(0);
    });
}

} // namespace vl::sound
