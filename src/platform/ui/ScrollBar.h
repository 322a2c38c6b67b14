#pragma once
#include "platform/ui/Control.h"

#include <functional>

class QAbstractSlider;

namespace vl::ui {

// A scroll bar (HScrollBar, VScrollBar) or a slider (Slider). Value lies between Min
// and Max (a scroll bar may have Min above Max: it then runs the other way); outside
// them is error 380. Change comes when Value changes by code, by a click or a key,
// or when the user lets go of the thumb; Scroll while the thumb is dragged.
class ScrollBar : public Control {
public:
    enum Kind { Horizontal, Vertical, Slider };

    ScrollBar(Container& container, const QString& name, Kind kind);
    ScrollBar(LoadFrom, const ScrollBar& design);
    QString TypeName() const override;

    int Min() const { return min_; }
    void setMin(int min);
    int Max() const { return max_; }
    void setMax(int max);
    int Value() const { return value_; }
    void setValue(int value);
    int SmallChange() const { return smallChange_; }
    void setSmallChange(int change);
    int LargeChange() const { return largeChange_; }
    void setLargeChange(int change);

    std::function<void()> Change;
    std::function<void()> Scroll;

private:
    void build(Container& container);
    void show();

    Kind kind_;
    QAbstractSlider* slider_ = nullptr;
    int min_ = 0;
    int max_ = 32767;
    int value_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
    bool updating_ = false;
};

} // namespace vl::ui
