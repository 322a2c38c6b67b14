#pragma once
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/ui/TwipsGeometry.h"

namespace vl::ui {

class Form;
class Control;
class SftTabs;

// Run-time error numbers of the controls that the error layer does not name.
namespace err {
inline constexpr int32_t ObjectAlreadyLoaded = 360;
inline constexpr int32_t CantUnloadDesignElement = 362;
inline constexpr int32_t TextPropertyReadOnly = 383;
inline constexpr int32_t FormAlreadyDisplayed = 400;
inline constexpr int32_t ElementNotFound = 35601;
inline constexpr int32_t KeyNotUnique = 35602;
} // namespace err

// What controls are placed in: a form, a frame, a picture box, a tab control.
// Coordinates of a control are in twips from the top-left corner of its container.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* containerWidget() = 0;
    virtual Form* parentForm() = 0;
};

// Tag type of the constructors that load a control array element from its design element.
struct LoadFrom {};

// The common surface of every visible control: name and index, geometry in twips
// read back exactly as written, visibility, state, look and the common events.
class Control : public TwipsGeometry {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return name_; }
    // The kind of control as the system's code tests it ("TextBox", "SftTabs", "fpSpread"...).
    virtual QString TypeName() const = 0;
    // The element's index in its control array, -1 outside an array.
    int Index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    Container* container() const { return container_; }
    // Moves the control into another container (its coordinates stay the same numbers).
    void setContainer(Container& container);
    Form* parentForm() const;
    QWidget* widget() const { return widget_; }

    // Left, Top, Width, Height, their setters and Move: TwipsGeometry.

    // The control's own Visible property; on screen only when its container shows it too.
    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    QString ToolTipText() const;
    void setToolTipText(const QString& text);
    QFont Font() const;
    void setFont(const QFont& font);
    // Colours as the system writes them (see VbColor.h); -1 means the style's own.
    int32_t ForeColor() const { return foreColor_; }
    void setForeColor(int32_t vbColor);
    int32_t BackColor() const { return backColor_; }
    void setBackColor(int32_t vbColor);

    // 0 flat, 1 three-dimensional; BorderStyle 0 none, 1 a single line. They draw the
    // frame of the controls that have one (labels, lists, pictures).
    int Appearance() const { return appearance_; }
    void setAppearance(int appearance);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // 1: files dropped on the control from the desktop raise OLEDragDrop; 0: none.
    int OLEDropMode() const { return oleDropMode_; }
    void setOLEDropMode(int mode);

    void SetFocus();
    void Refresh();
    // 0 brings the control to the front of its container, 1 sends it to the back.
    void ZOrder(int position = 0);

    // The tab of the tab control the control belongs to, -1 for none.
    int tab() const { return tab_; }

    // Events common to the controls. Click and DblClick come from the mouse on
    // controls that have no click of their own (labels, pictures, frames).
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // Setting KeyCode or KeyAscii to 0 swallows the key; a KeyAscii changed by the
    // handler is typed in place of the original character.
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyCode, int Shift)> KeyUp;
    std::function<void(int& KeyAscii)> KeyPress;
    // Button and Shift masks (Keys.h); X and Y in twips inside the control.
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown;
    std::function<void(int Button, int Shift, double X, double Y)> MouseUp;
    std::function<void(int Button, int Shift, double X, double Y)> MouseMove;

    // Files dropped on the control (host paths) and the drop point in twips.
    std::function<void(const QStringList& Files, int Button, int Shift, double X, double Y)> OLEDragDrop;

    // Raises the click as a user's click would (tests and code that "presses" a control).
    virtual void raiseClick();

protected:
    Control(Container& container, const QString& name);
    // An element loaded at run time from its design element: same container, tab,
    // geometry, font, colours, tag, tool tip and state; invisible, as loaded elements are.
    Control(LoadFrom, const Control& design);

    // Gives the control its widget (created as a child of container()->containerWidget()).
    void setWidget(QWidget* widget);
    // A part of the control's widget whose mouse and keys are the control's too.
    void listenTo(QWidget* part);
    // Controls whose click comes from the mouse rather than from their widget.
    virtual bool clickFromMouse() const { return false; }
    // Whether BackColor fills the control (a transparent label lets its container show).
    virtual bool opaque() const { return true; }
    // Puts visibility on screen: the own flag, and the tab when the control belongs to one.
    void applyVisibility();
    void applyGeometry();
    // Told after every change of place or size, for controls that arrange their parts
    // (a hidden widget gets its resize event only when shown).
    virtual void geometryChanged() {}
    void applyColours();
    void applyFrame();
    static void fire(const std::function<void()>& event)
    {
        if (event)
            event();
    }

private:
    friend class SftTabs;
    friend class EventBridge;
    bool filter(QObject* watched, QEvent* event);
    void joinForm();
    void setTabMembership(SftTabs* owner, int tab);

    QString name_;
    int index_ = -1;
    Container* container_ = nullptr;
    QPointer<Form> form_; // the form whose Controls list holds this control
    QPointer<QWidget> widget_;
    QObject* bridge_ = nullptr;
    void twipsChanged() override { applyGeometry(); }
    bool geometrySet_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    QString tag_;
    int32_t foreColor_ = -1;
    int32_t backColor_ = -1;
    int appearance_ = 1;
    int oleDropMode_ = 0;
    int borderStyle_ = -1; // -1: the widget's own frame until the system sets one
    SftTabs* tabOwner_ = nullptr;
    int tab_ = -1;
    bool pressed_ = false;
    bool replayingKey_ = false;
    // What a loaded element takes from its design once its widget exists.
    std::optional<QFont> pendingFont_;
    QString pendingToolTip_;
    SftTabs* pendingTabOwner_ = nullptr;
    int pendingTab_ = -1;
};

} // namespace vl::ui
