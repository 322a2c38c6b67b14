#include "platform/ui/StatusBar.h"

#include "platform/error/VbError.h"
#include "platform/ui/Screen.h"

#include <QLabel>

namespace vl::ui {

StatusBar::StatusBar(Container& container, const QString& name) : Control(container, name)
{
    auto* bar = new QWidget(container.containerWidget());
    setWidget(bar);
}

const StatusBar::Panel& StatusBar::panel(int number) const
{
    if (number < 1 || number > PanelCount())
        raiseVbError(35600, QStringLiteral("Index out of bounds"));
    return panels_[size_t(number - 1)];
}

int StatusBar::addPanel(double widthTwips, const QString& text)
{
    if (widthTwips < 0)
        raiseVbError(vberr::InvalidPropertyValue);
    auto* label = new QLabel(text, widget());
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    label->show();
    panels_.push_back(Panel{label, widthTwips});
    layoutPanels();
    return PanelCount();
}

void StatusBar::clearPanels()
{
    for (const Panel& p : panels_)
        delete p.label;
    panels_.clear();
}

QString StatusBar::PanelText(int number) const
{
    return panel(number).label->text();
}

void StatusBar::setPanelText(int number, const QString& text)
{
    panel(number).label->setText(text);
}

double StatusBar::PanelWidth(int number) const
{
    return panel(number).width;
}

void StatusBar::setPanelWidth(int number, double widthTwips)
{
    panel(number);
    if (widthTwips < 0)
        raiseVbError(vberr::InvalidPropertyValue);
    panels_[size_t(number - 1)].width = widthTwips;
    layoutPanels();
}

void StatusBar::layoutPanels()
{
    if (!widget())
        return;
    const int h = widget()->height();
    double left = 0;
    for (size_t i = 0; i < panels_.size(); ++i) {
        const int x = Screen::toPixelsX(left);
        const bool last = i + 1 == panels_.size();
        const int right = last ? std::max(widget()->width(), x) : Screen::toPixelsX(left + panels_[i].width);
        panels_[i].label->setGeometry(x, 0, right - x, h);
        left += panels_[i].width;
    }
}

} // namespace vl::ui
