#include "platform/ui/Timer.h"

#include "platform/error/VbError.h"
#include "platform/ui/Form.h"

#include <QTimer>

namespace vl::ui {

Timer::Timer(Container& container, const QString& name, int interval, bool enabled)
    : name_(name), form_(container.parentForm()), timer_(new QTimer), interval_(interval), enabled_(enabled),
      designInterval_(interval), designEnabled_(enabled)
{
    if (interval < 0 || interval > 65535)
        raiseVbError(vberr::InvalidPropertyValue);
    QObject::connect(timer_, &QTimer::timeout, [this] { fire(); });
    if (form_)
        form_->registerTimer(this);
    restart();
}

Timer::Timer(LoadFrom, const Timer& design)
    : name_(design.name_), tag_(design.tag_), form_(design.form_), timer_(new QTimer),
      interval_(design.interval_), enabled_(design.enabled_), designInterval_(design.interval_),
      designEnabled_(design.enabled_)
{
    QObject::connect(timer_, &QTimer::timeout, [this] { fire(); });
    if (form_)
        form_->registerTimer(this);
    restart();
}

Timer::~Timer()
{
    if (form_)
        form_->forgetTimer(this);
    delete timer_;
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds < 0 || milliseconds > 65535)
        raiseVbError(vberr::InvalidPropertyValue);
    interval_ = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

bool Timer::isRunning() const
{
    return timer_->isActive();
}

void Timer::fire()
{
    if (Tick)
        Tick();
}

void Timer::restart()
{
    timer_->stop();
    if (enabled_ && interval_ > 0 && form_ && form_->IsLoaded())
        timer_->start(interval_);
}

void Timer::formLoaded()
{
    restart();
}

void Timer::formUnloaded()
{
    // A form that loads again starts its timers as they were designed.
    timer_->stop();
    interval_ = designInterval_;
    enabled_ = designEnabled_;
}

void Timer::formGone()
{
    timer_->stop();
    form_ = nullptr;
}

} // namespace vl::ui

namespace vl::ui {

Container* Timer::container() const
{
    return form_;
}

} // namespace vl::ui
