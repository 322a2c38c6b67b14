#pragma once
#include <QResizeEvent>
#include <QWidget>
#include <functional>

namespace vl::ui {

// The area a composite control draws its parts in: it tells its owner after each resize,
// so that the parts follow the area's size.
class ResizeArea : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> resized;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (resized)
            resized();
    }
};

} // namespace vl::ui
