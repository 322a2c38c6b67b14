#include "core/FrmMsg.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/ui/Screen.h"

#include <QPainterPath>
#include <QRegion>
#include <cmath>
#include <exception>
#include <utility>

namespace vl::core {

namespace {
FrmMsg*& instanceFrmMsg()
{
    static FrmMsg* form = nullptr;
    return form;
}

// A new run starts without the window: the next use makes it as designed.
const vl::reset::Registration kResetFrmMsg("FrmMsg", vl::reset::Stage::Windows,
                                           [] { delete std::exchange(instanceFrmMsg(), nullptr); });
} // namespace

FrmMsg& FrmMsg::instance()
{
    // Lives until the end of the run, like the program's other windows.
    FrmMsg*& form = instanceFrmMsg();
    if (!form)
        form = new FrmMsg();
    return *form;
}

FrmMsg::FrmMsg()
    : vl::ui::Form(QStringLiteral("FrmMsg")), LabelPatientez(*this, QStringLiteral("LabelPatientez"), {0, 1})
{
    setCaption(QStringLiteral("Velmora"));
    setWindowFlag(Qt::Tool);
    Move(0, 0, 7680, 1170);
    QFont grand(QStringLiteral("Arial"));
    grand.setPointSizeF(27.75);
    grand.setBold(true);
    for (vl::ui::Label& l : LabelPatientez) {
        const double decalage = 45.0 * l.Index();
        l.setCaption(QStringLiteral("Patientez S.V.P."));
        l.setFont(grand);
        l.setBackStyle(0);
        l.setForeColor(l.Index() == 0 ? 0xFFFFFF : 0x000000);
        l.Move(240 + decalage, 60 + decalage, 7200, 660);
    }
    labelMsgInit_ =
        std::make_unique<vl::ui::Label>(*this, QStringLiteral("LabelMsgInit"), QStringLiteral("Velmora"));
    QFont petit(QStringLiteral("Arial"));
    petit.setPointSizeF(8.25);
    labelMsgInit_->setFont(petit);
    labelMsgInit_->setBackStyle(0);
    labelMsgInit_->setForeColor(0xFFFFFF);
    labelMsgInit_->Move(240, 780, 7200, 255);
    // The white label stands over the black one.
    LabelPatientez(0).widget()->raise();
    labelMsgInit_->widget()->raise();
}

void FrmMsg::Form_Load()
{
    const QString identite = QStringLiteral("FrmMsg:Form_Load");
    guard(identite, [&] { setWindowFlag(Qt::WindowStaysOnTopHint, true); });
    guard(identite, [&] { Move(vl::ui::Screen::Width() / 2 - Width() / 2, 0, Width(), Height()); });
    guard(identite, [&] {
        // Rounded corners: the window's region, in pixels, with corners 24 pixels across.
        const double l = std::round(Width() / vl::ui::Screen::TwipsPerPixelX());
        const double h = std::round(Height() / vl::ui::Screen::TwipsPerPixelY());
        QPainterPath chemin;
        chemin.addRoundedRect(QRectF(0, 0, l, h), 12, 12);
        setMask(QRegion(chemin.toFillPolygon().toPolygon()));
    });
    PbBFrmMsgCharge = true;
}

void FrmMsg::Form_Unload(bool& /*Cancel*/)
{
    PbBFrmMsgCharge = false;
}

} // namespace vl::core
