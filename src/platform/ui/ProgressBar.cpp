#include "platform/ui/ProgressBar.h"

#include "platform/error/VbError.h"

#include <QProgressBar>
#include <cmath>

namespace vl::ui {

namespace {

// The bar is drawn on a fixed scale so that fractional ranges show exactly.
constexpr int scale = 10000;

} // namespace

ProgressBar::ProgressBar(Container& container, const QString& name) : Control(container, name)
{
    build(container);
}

ProgressBar::ProgressBar(LoadFrom, const ProgressBar& design)
    : Control(LoadFrom{}, design), min_(design.min_), max_(design.max_), value_(design.value_)
{
    build(*design.container());
}

void ProgressBar::build(Container& container)
{
    bar_ = new QProgressBar(container.containerWidget());
    bar_->setRange(0, scale);
    bar_->setTextVisible(false);
    setWidget(bar_);
    show();
}

void ProgressBar::show()
{
    bar_->setValue(static_cast<int>(std::nearbyint((value_ - min_) / (max_ - min_) * scale)));
}

void ProgressBar::setMin(double min)
{
    if (!(min < max_))
        raiseVbError(vberr::InvalidPropertyValue);
    min_ = min;
    value_ = std::max(value_, min_);
    show();
}

void ProgressBar::setMax(double max)
{
    if (!(max > min_))
        raiseVbError(vberr::InvalidPropertyValue);
    max_ = max;
    value_ = std::min(value_, max_);
    show();
}

void ProgressBar::setValue(double value)
{
    if (value < min_ || value > max_ || std::isnan(value))
        raiseVbError(vberr::InvalidPropertyValue);
    value_ = value;
    show();
}

} // namespace vl::ui
