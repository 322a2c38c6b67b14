#pragma once
#include "platform/ui/Control.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QTabBar;

namespace vl::ui {

// The tab control of the system's windows: a row of tabs (Caption, Tag, Visible,
// Enabled, ToolTip) over an area whose controls each belong to one tab. Controls are
// placed in the tab control's own coordinates, the row of tabs taking the top 360
// twips; a control that belongs to a tab is on screen only while that tab is current.
// Switched comes after every change of the current tab, by the user or by code.
//
// Its look: with UseThemes the platform draws the tabs; without it the control draws
// them itself, each tab filled with a top-to-bottom gradient from BackColorStart to
// BackColorEnd, the current tab with BackColorActiveStart to BackColorActiveEnd (or
// BackColorActive alone), its caption bold with BoldActive. Style 36 gives the tabs
// rounded top corners, 38 square ones; Fixed gives every tab the width of the widest;
// ClientAreaBorder 1 frames the area under the row. Colours are Windows colour
// numbers, -1 for none (the palette's).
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

    // A tab's mark: 0 none, any other value a small check drawn before its caption (the
    // song page marks the tabs of a song that has a picture or a video).
    int TabPicture(int tab) const;
    void setTabPicture(int tab, int mark);

    // The current tab, -1 for none; error 380 outside -1 to TabCount - 1.
    int Current() const { return current_; }
    void setCurrent(int tab);

    // Makes `control` belong to `tab` (-1: shown on every tab), moving it into the tab
    // control when it stood elsewhere; its Left and Top are then from the tab
    // control's top-left corner.
    void place(Control& control, int tab);

    // ---- Look --------------------------------------------------------------------------
    bool UseThemes() const { return useThemes_; }
    void setUseThemes(bool on);
    int Style() const { return style_; }
    void setStyle(int style);
    bool BoldActive() const { return boldActive_; }
    void setBoldActive(bool on);
    bool Fixed() const { return fixed_; }
    void setFixed(bool on);
    int ClientAreaBorder() const { return clientAreaBorder_; }
    void setClientAreaBorder(int border);
    // Per tab; error 381 for an index that is not a tab.
    int32_t TabBackColorStart(int tab) const;
    void setTabBackColorStart(int tab, int32_t vbColor);
    int32_t TabBackColorEnd(int tab) const;
    void setTabBackColorEnd(int tab, int32_t vbColor);
    int32_t TabBackColorActiveStart(int tab) const;
    void setTabBackColorActiveStart(int tab, int32_t vbColor);
    int32_t TabBackColorActiveEnd(int tab) const;
    void setTabBackColorActiveEnd(int tab, int32_t vbColor);
    int32_t TabBackColorActive(int tab) const;
    void setTabBackColorActive(int tab, int32_t vbColor);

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
        int32_t backColorStart = -1;
        int32_t backColorEnd = -1;
        int32_t backColorActiveStart = -1;
        int32_t backColorActiveEnd = -1;
        int32_t backColorActive = -1;
        int picture = 0;
    };
    void checkTab(int tab) const;
    void switchTo(int tab);
    void layoutBar();
    void forget(Control* control);
    // The row is drawn again, its tabs measured again when their widths may change.
    void lookChanged(bool sizes);
    int32_t& tabColor(int tab, int32_t Tab::*field);

    QTabBar* bar_ = nullptr;
    std::vector<Tab> tabs_;
    std::vector<Control*> members_;
    int current_ = -1;
    bool updatingBar_ = false;
    bool useThemes_ = true;
    int style_ = 0;
    bool boldActive_ = false;
    bool fixed_ = false;
    int clientAreaBorder_ = 0;
};

} // namespace vl::ui
