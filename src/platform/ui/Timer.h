#pragma once
#include "platform/ui/Control.h"

#include <QString>
#include <functional>

class QTimer;

namespace vl::ui {

// A form's timer: it ticks every Interval milliseconds while it is Enabled, its
// Interval is above 0 and its form is loaded. Setting Enabled or Interval starts
// the count again. Tests call fire() in place of waiting.
class Timer {
public:
    Timer(Container& container, const QString& name, int interval = 0, bool enabled = true);
    Timer(LoadFrom, const Timer& design);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const QString& Name() const { return name_; }
    int Index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    Form* parentForm() const { return form_; }
    Container* container() const;

    int Interval() const { return interval_; }
    // 0 to 65535 milliseconds; anything else is error 380.
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Whether the timer is counting now.
    bool isRunning() const;

    // The timer's event.
    std::function<void()> Tick;
    // Runs the event as a tick would.
    void fire();

    // For the form.
    void formLoaded();
    void formUnloaded();
    void formGone();

private:
    void restart();

    QString name_;
    int index_ = -1;
    QString tag_;
    Form* form_ = nullptr;
    QTimer* timer_ = nullptr;
    int interval_ = 0;
    bool enabled_ = true;
    int designInterval_ = 0;
    bool designEnabled_ = true;
};

} // namespace vl::ui
