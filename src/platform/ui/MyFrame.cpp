#include "platform/ui/MyFrame.h"

#include "platform/error/VbError.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VbColor.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace vl::ui {

namespace {

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

int headerPixels(const QFont& font)
{
    return QFontMetrics(font).height() + 6;
}

} // namespace

class MyFrameWidget : public QWidget {
public:
    MyFrameWidget(MyFrame& frame, QWidget* parent) : QWidget(parent), frame_(frame) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = 6;
        QPainterPath outline;
        outline.moveTo(r.left(), r.bottom());
        if (frame_.cornerTopLeft_) {
            outline.lineTo(r.left(), r.top() + radius);
            outline.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
        } else {
            outline.lineTo(r.topLeft());
        }
        if (frame_.cornerTopRight_) {
            outline.lineTo(r.right() - radius, r.top());
            outline.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
        } else {
            outline.lineTo(r.topRight());
        }
        outline.lineTo(r.bottomRight());
        outline.closeSubpath();
        p.setClipPath(outline);
        if (frame_.BackColor() != -1)
            p.fillRect(rect(), colorFromVb(frame_.BackColor()));
        // The band: each row runs from its left colour to its right colour, the two
        // moving from the top corners' colours to the bottom corners' down the band.
        const int band = std::min(headerPixels(font()), height());
        const QColor tl = colorFromVb(frame_.header_[0]), tr = colorFromVb(frame_.header_[1]);
        const QColor bl = colorFromVb(frame_.header_[2]), br = colorFromVb(frame_.header_[3]);
        for (int y = 0; y < band; ++y) {
            const double t = band > 1 ? double(y) / (band - 1) : 0;
            QLinearGradient g(0, 0, width(), 0);
            g.setColorAt(0, mix(tl, bl, t));
            g.setColorAt(1, mix(tr, br, t));
            p.fillRect(QRect(0, y, width(), 1), g);
        }
        p.setClipping(false);
        p.setPen(frame_.ForeColor() == -1 ? palette().color(QPalette::WindowText)
                                          : colorFromVb(frame_.ForeColor()));
        p.setFont(font());
        p.drawText(QRect(6, 0, width() - 12, band), Qt::AlignLeft | Qt::AlignVCenter, frame_.Caption());
        if (frame_.BorderStyle() != 0 && frame_.borderWidth_ > 0) {
            p.setPen(QPen(colorFromVb(frame_.borderColor_), frame_.borderWidth_));
            p.setBrush(Qt::NoBrush);
            p.drawPath(outline);
        }
    }

private:
    MyFrame& frame_;
};

MyFrame::MyFrame(Container& container, const QString& name, const QString& caption)
    : Frame(container, name, caption, OwnDrawing{})
{
    setWidget(new MyFrameWidget(*this, container.containerWidget()));
}

void MyFrame::setHeader(int corner, int32_t vbColor)
{
    header_[corner] = vbColor;
    Refresh();
}

void MyFrame::setBorderColor(int32_t vbColor)
{
    borderColor_ = vbColor;
    Refresh();
}

void MyFrame::setBorderWidth(int width)
{
    if (width < 0 || width > 64)
        raiseVbError(vberr::InvalidPropertyValue);
    borderWidth_ = width;
    Refresh();
}

void MyFrame::setCornerTopLeft(bool rounded)
{
    cornerTopLeft_ = rounded;
    Refresh();
}

void MyFrame::setCornerTopRight(bool rounded)
{
    cornerTopRight_ = rounded;
    Refresh();
}

double MyFrame::HeaderHeight() const
{
    return Screen::toTwipsY(headerPixels(Font()));
}

} // namespace vl::ui
