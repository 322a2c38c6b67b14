#include "platform/ui/Shape.h"

#include "platform/error/VbError.h"
#include "platform/ui/VbColor.h"

#include <QPainter>
#include <QWidget>

namespace vl::ui {

class ShapeWidget : public QWidget {
public:
    ShapeWidget(Shape& shape, QWidget* parent) : QWidget(parent), shape_(shape)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, shape_.shape_ >= vbShapeOval);
        QRectF r = rect();
        const int kind = shape_.shape_;
        if (kind == vbShapeSquare || kind == vbShapeCircle || kind == vbShapeRoundedSquare) {
            const qreal side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        const qreal pen = shape_.borderWidth_;
        r.adjust(pen / 2, pen / 2, -pen / 2, -pen / 2);
        auto figure = [&](const QBrush& brush, const QPen& outline) {
            p.setBrush(brush);
            p.setPen(outline);
            if (kind == vbShapeOval || kind == vbShapeCircle)
                p.drawEllipse(r);
            else if (kind == vbShapeRoundedRectangle || kind == vbShapeRoundedSquare)
                p.drawRoundedRect(r, std::min(r.width(), r.height()) / 6,
                                  std::min(r.width(), r.height()) / 6);
            else
                p.drawRect(r);
        };
        if (shape_.backStyle_ == 1)
            figure(QBrush(colorFromVb(shape_.BackColor() == -1 ? vbWhite : shape_.BackColor())), Qt::NoPen);
        if (shape_.fillStyle_ == vbFSSolid)
            figure(QBrush(colorFromVb(shape_.fillColor_)), Qt::NoPen);
        if (shape_.borderWidth_ > 0)
            figure(Qt::NoBrush, QPen(colorFromVb(shape_.borderColor_), pen));
    }

private:
    Shape& shape_;
};

Shape::Shape(Container& container, const QString& name) : Control(container, name)
{
    build(container);
}

Shape::Shape(LoadFrom, const Shape& design)
    : Control(LoadFrom{}, design), shape_(design.shape_), backStyle_(design.backStyle_),
      fillStyle_(design.fillStyle_), fillColor_(design.fillColor_), borderColor_(design.borderColor_),
      borderWidth_(design.borderWidth_)
{
    build(*design.container());
}

void Shape::build(Container& container)
{
    setWidget(new ShapeWidget(*this, container.containerWidget()));
}

void Shape::setShape(int shape)
{
    if (shape < vbShapeRectangle || shape > vbShapeRoundedSquare)
        raiseVbError(vberr::InvalidPropertyValue);
    shape_ = shape;
    Refresh();
}

void Shape::setBackStyle(int style)
{
    if (style < 0 || style > 1)
        raiseVbError(vberr::InvalidPropertyValue);
    backStyle_ = style;
    Refresh();
}

void Shape::setFillStyle(int style)
{
    // The hatched fills of the system's shapes are not used; solid and transparent are.
    if (style < vbFSSolid || style > vbFSTransparent)
        raiseVbError(vberr::InvalidPropertyValue);
    fillStyle_ = style;
    Refresh();
}

void Shape::setFillColor(int32_t vbColor)
{
    fillColor_ = vbColor;
    Refresh();
}

void Shape::setBorderColor(int32_t vbColor)
{
    borderColor_ = vbColor;
    Refresh();
}

void Shape::setBorderWidth(int width)
{
    if (width < 0 || width > 8192)
        raiseVbError(vberr::InvalidPropertyValue);
    borderWidth_ = width;
    Refresh();
}

} // namespace vl::ui
