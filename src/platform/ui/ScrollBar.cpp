#include "platform/ui/ScrollBar.h"

#include "platform/error/VbError.h"

#include <QScrollBar>
#include <QSlider>

namespace vl::ui {

namespace {

void checkChange(int change)
{
    if (change < 1)
        raiseVbError(vberr::InvalidPropertyValue);
}

} // namespace

ScrollBar::ScrollBar(Container& container, const QString& name, Kind kind)
    : Control(container, name), kind_(kind)
{
    if (kind == Slider) {
        max_ = 10;
        largeChange_ = 5;
    }
    build(container);
}

ScrollBar::ScrollBar(LoadFrom, const ScrollBar& design)
    : Control(LoadFrom{}, design), kind_(design.kind_), min_(design.min_), max_(design.max_),
      value_(design.value_), smallChange_(design.smallChange_), largeChange_(design.largeChange_)
{
    build(*design.container());
}

QString ScrollBar::TypeName() const
{
    switch (kind_) {
    case Horizontal:
        return QStringLiteral("HScrollBar");
    case Vertical:
        return QStringLiteral("VScrollBar");
    default:
        return QStringLiteral("Slider");
    }
}

void ScrollBar::build(Container& container)
{
    QWidget* parent = container.containerWidget();
    if (kind_ == Slider) {
        auto* s = new QSlider(Qt::Horizontal, parent);
        s->setTickPosition(QSlider::TicksBelow);
        slider_ = s;
    } else {
        slider_ = new QScrollBar(kind_ == Horizontal ? Qt::Horizontal : Qt::Vertical, parent);
    }
    QObject::connect(slider_, &QAbstractSlider::valueChanged, [this](int v) {
        if (updating_)
            return;
        value_ = v;
        fire(slider_->isSliderDown() ? Scroll : Change);
    });
    QObject::connect(slider_, &QAbstractSlider::sliderReleased, [this] {
        if (!updating_)
            fire(Change);
    });
    setWidget(slider_);
    show();
}

void ScrollBar::show()
{
    updating_ = true;
    const bool reversed = min_ > max_;
    slider_->setRange(std::min(min_, max_), std::max(min_, max_));
    slider_->setInvertedAppearance(reversed);
    slider_->setInvertedControls(reversed);
    slider_->setSingleStep(smallChange_);
    slider_->setPageStep(largeChange_);
    slider_->setValue(value_);
    updating_ = false;
}

void ScrollBar::setMin(int min)
{
    if (kind_ == Slider && min > max_)
        raiseVbError(vberr::InvalidPropertyValue);
    min_ = min;
    // A value left outside the new range moves to its nearest end.
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    value_ = std::clamp(value_, lo, hi);
    show();
}

void ScrollBar::setMax(int max)
{
    if (kind_ == Slider && max < min_)
        raiseVbError(vberr::InvalidPropertyValue);
    max_ = max;
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    value_ = std::clamp(value_, lo, hi);
    show();
}

void ScrollBar::setValue(int value)
{
    if (value < std::min(min_, max_) || value > std::max(min_, max_))
        raiseVbError(vberr::InvalidPropertyValue);
    if (value == value_)
        return;
    value_ = value;
    show();
    fire(Change);
}

void ScrollBar::setSmallChange(int change)
{
    checkChange(change);
    smallChange_ = change;
    show();
}

void ScrollBar::setLargeChange(int change)
{
    checkChange(change);
    largeChange_ = change;
    show();
}

} // namespace vl::ui
