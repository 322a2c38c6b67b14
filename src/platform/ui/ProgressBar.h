#pragma once
#include "platform/ui/Control.h"

class QProgressBar;

namespace vl::ui {

// A bar that shows Value between Min and Max. A Value outside them, or a Min not
// below Max, is error 380.
class ProgressBar : public Control {
public:
    ProgressBar(Container& container, const QString& name);
    ProgressBar(LoadFrom, const ProgressBar& design);
    QString TypeName() const override { return QStringLiteral("ProgressBar"); }

    double Min() const { return min_; }
    void setMin(double min);
    double Max() const { return max_; }
    void setMax(double max);
    double Value() const { return value_; }
    void setValue(double value);

private:
    void build(Container& container);
    void show();

    QProgressBar* bar_ = nullptr;
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
};

} // namespace vl::ui
