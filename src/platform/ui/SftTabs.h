#pragma once
#include "platform/ui/Control.h"

#include <QString>
#include <functional>
#include <vector>

class QTabBar;

namespace vl::ui {

// The tab control of the system's windows: a row of tabs (Caption, Tag, Visible,
// Enabled, ToolTip) over an area whose controls each belong to one tab. Controls are
// placed in the tab control's own coordinates, the row of tabs taking the top 360
// twips; a control that belongs to a tab is on screen only while that tab is current.
// Switched comes after every change of the current tab, by the user or by code.
class SftTabs : public Control, public Container {
public:
    QString TypeName() const override { return QStringLiteral("SftTabs"); }
    static constexpr double TabRowHeight = 360;

    SftTabs(Container& container, const QString& name);
    ~SftTabs() override;

    // Adds a tab at the end and answers its index.
    int addTab(const QString& caption, const QString& tag = {});
    int TabCount() const { return static_cast<int>(tabs_.size()); }
    // Error 381 for an index that is not a tab.
    QString TabCaption(int tab) const;
    void setTabCaption(int tab, const QString& caption);
    QString TabTag(int tab) const;
    void setTabTag(int tab, const QString& tag);
    bool TabVisible(int tab) const;
    // Hiding the current tab makes the next visible tab current (Switched follows).
    void setTabVisible(int tab, bool visible);
    bool TabEnabled(int tab) const;
    void setTabEnabled(int tab, bool enabled);
    QString TabToolTip(int tab) const;
    void setTabToolTip(int tab, const QString& tip);

    // The current tab, -1 for none; error 380 outside -1 to TabCount - 1.
    int Current() const { return current_; }
    void setCurrent(int tab);

    // Makes `control` belong to `tab` (-1: shown on every tab), moving it into the tab
    // control when it stood elsewhere; its Left and Top are then from the tab
    // control's top-left corner.
    void place(Control& control, int tab);

    std::function<void()> Switched;

    QWidget* containerWidget() override { return widget(); }
    Form* parentForm() override { return Control::parentForm(); }

protected:
    void geometryChanged() override { layoutBar(); }

private:
    friend class Control;
    struct Tab {
        QString caption;
        QString tag;
        QString tip;
        bool visible = true;
        bool enabled = true;
    };
    void checkTab(int tab) const;
    void switchTo(int tab);
    void layoutBar();
    void forget(Control* control);

    QTabBar* bar_ = nullptr;
    std::vector<Tab> tabs_;
    std::vector<Control*> members_;
    int current_ = -1;
    bool updatingBar_ = false;
};

} // namespace vl::ui
