#pragma once
#include "platform/ui/Control.h"

#include <vector>

class QLabel;

namespace vl::ui {

// A status bar of panels numbered from 1, each with a text and a width in twips;
// the last panel takes what is left. A panel that is not there is error 35600.
class StatusBar : public Control {
public:
    StatusBar(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("StatusBar"); }

    // Adds a panel at the end and answers its number.
    int addPanel(double widthTwips, const QString& text = {});
    // Removes every panel (Panels.Clear).
    void clearPanels();
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    QString PanelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    double PanelWidth(int panel) const;
    void setPanelWidth(int panel, double widthTwips);

protected:
    void geometryChanged() override { layoutPanels(); }

private:
    struct Panel {
        QLabel* label;
        double width;
    };
    const Panel& panel(int number) const;
    void layoutPanels();

    std::vector<Panel> panels_;
};

} // namespace vl::ui
