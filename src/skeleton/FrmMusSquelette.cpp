#include "skeleton/FrmMusSquelette.h"

#include "core/forms/Frm_MainBis.h"
#include "platform/reset/ResetRegistry.h"
#include "skeleton/FrmMusSquelette_Outils.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

namespace vl::skeleton {

using namespace outils;

namespace {

FrmMusSquelette*& instanceFrmMusSquelette()
{
    static FrmMusSquelette* f = nullptr;
    return f;
}

// A new run starts without the window: the next opening of a clock loads it as designed.
const vl::reset::Registration kResetFrmMusSquelette("FrmMusSquelette", vl::reset::Stage::Windows, [] {
    delete std::exchange(instanceFrmMusSquelette(), nullptr);
});

// Height of the clock-duration line under the grid.
constexpr int kHauteurLabel = 285;

constexpr int kTailleImage = 16;

QImage imageVide()
{
    QImage img(kTailleImage, kTailleImage, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A clock face with the part of the hour gone by filled: picture 1 the top of the hour,
// 13 the whole hour; 14, past the hour (or before it), all red.
QPixmap cadran(int n)
{
    QImage img = imageVide();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1.5, 1.5, kTailleImage - 3, kTailleImage - 3);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(n == 14 ? QColor(214, 64, 48) : QColor(255, 255, 255));
    p.drawEllipse(r);
    if (n > 1 && n < 14) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(74, 128, 196));
        // Clockwise from twelve o'clock, five minutes a picture.
        p.drawPie(r.adjusted(1, 1, -1, -1), 90 * 16, -(n - 1) * 30 * 16);
    }
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
    p.end();
    return QPixmap::fromImage(img);
}

// A line without a duration of its own: a warning sign.
QPixmap avertissement()
{
    QImage img = imageVide();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(8, 1.5);
    triangle.lineTo(15, 14.5);
    triangle.lineTo(1, 14.5);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(150, 100, 0), 1));
    p.setBrush(QColor(255, 204, 0));
    p.drawPath(triangle);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(8, 6), QPointF(8, 10));
    p.drawPoint(QPointF(8, 12.5));
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace

void PreparerImagesSquelette()
{
    vl::core::guard(kFrmMusSquelette("PreparerImagesSquelette"), [] {
        vl::mainwindow::Frm_MainBis& bis = vl::mainwindow::Frm_MainBis::instance();
        vl::ui::ImageList& timing = bis.ImageListTiming;
        while (timing.Count() < 14)
            timing.Add(cadran(timing.Count() + 1));
        // Only picture 19 is a skeleton row's own; the ones before it keep its number.
        vl::ui::ImageList& icones = bis.ImageListIcones(0);
        while (icones.Count() < 18)
            icones.Add(QPixmap::fromImage(imageVide()));
        if (icones.Count() == 18)
            icones.Add(avertissement());
    });
}

FrmMusSquelette& FrmMusSquelette::instance()
{
    FrmMusSquelette*& f = instanceFrmMusSquelette();
    if (!f)
        f = new FrmMusSquelette();
    return *f;
}

FrmMusSquelette::FrmMusSquelette()
    : vl::ui::Form(QStringLiteral("FrmMusSquelette")), grille_(std::make_unique<vl::spread::Spread>()),
      copie_(std::make_unique<vl::spread::Spread>()), fpSpreadSquelette(*grille_),
      fpSpreadCopierCouper(*copie_), LabelDureeHorloge(*this, QStringLiteral("LabelDureeHorloge")),
      hoteSquelette_(*this, QStringLiteral("fpSpreadSquelette"), *grille_),
      hoteCopierCouper_(*this, QStringLiteral("fpSpreadCopierCouper"), *copie_)
{
    setCaption(QStringLiteral("Squelette des horloges"));
    Move(0, 0, 15000, 9000);
    hoteCopierCouper_.setVisible(false);
    LabelDureeHorloge(0).setCaption(QString());
}

FrmMusSquelette::~FrmMusSquelette() = default;

void FrmMusSquelette::Form_Load()
{
    CreationDesObjets();
    etape("Form_Load", [&] {
        fpSpreadSquelette.Reset();
        fpSpreadSquelette.setSheetCount(kNbSheetsSquelette);
    });
    InitGeneralTableur(1, int16_t(fpSpreadSquelette.SheetCount()));
    PreparerImagesSquelette();
    Form_Resize();
}

void FrmMusSquelette::Form_Resize()
{
    etape("Form_Resize", [&] {
        const int largeur = int(ScaleWidth());
        const int hauteur = std::max(0, int(ScaleHeight()) - kHauteurLabel);
        hoteSquelette_.Move(0, 0, largeur, hauteur);
        for (int i : LabelDureeHorloge.indices())
            LabelDureeHorloge(i).Move(60, hauteur + 30, std::max(0, largeur - 120), kHauteurLabel - 60);
    });
    InitGeneralTableurLargeurColonne(1, int16_t(fpSpreadSquelette.SheetCount()));
}

void FrmMusSquelette::CreationDesObjets()
{
    for (int i = 1; i < kNbSheetsSquelette; ++i)
        etape("CreationDesObjets", [&] {
            if (!LabelDureeHorloge.exists(i))
                LabelDureeHorloge.Load(i);
            LabelDureeHorloge(i).setCaption(QString());
            LabelDureeHorloge(i).setVisible(false);
        });
}

} // namespace vl::skeleton
