#pragma once
#include "platform/ui/Control.h"

namespace vl::ui {

// Shape values of the Shape control.
enum ShapeKind : int {
    vbShapeRectangle = 0,
    vbShapeSquare = 1,
    vbShapeOval = 2,
    vbShapeCircle = 3,
    vbShapeRoundedRectangle = 4,
    vbShapeRoundedSquare = 5,
};
// FillStyle values the system uses.
enum FillStyle : int { vbFSSolid = 0, vbFSTransparent = 1 };

// A drawn figure: the system uses rectangles as bars and backgrounds. It takes no
// mouse or keyboard events, as the system's shapes do not.
class Shape : public Control {
public:
    Shape(Container& container, const QString& name);
    Shape(LoadFrom, const Shape& design);
    QString TypeName() const override { return QStringLiteral("Shape"); }

    int ShapeType() const { return shape_; }
    void setShape(int shape);
    // 0 transparent, 1 opaque in BackColor.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style);
    int32_t FillColor() const { return fillColor_; }
    void setFillColor(int32_t vbColor);
    int32_t BorderColor() const { return borderColor_; }
    void setBorderColor(int32_t vbColor);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);

protected:
    bool opaque() const override { return false; }

private:
    void build(Container& container);
    friend class ShapeWidget;

    int shape_ = vbShapeRectangle;
    int backStyle_ = 0;
    int fillStyle_ = vbFSTransparent;
    int32_t fillColor_ = 0;
    int32_t borderColor_ = 0;
    int borderWidth_ = 1;
};

} // namespace vl::ui
