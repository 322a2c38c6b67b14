#pragma once
#include "platform/ui/Control.h"
#include "platform/ui/TwipsGeometry.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

class QMenuBar;

namespace vl::ui {

class Timer;

// Why a form is being unloaded, as QueryUnload receives it.
enum UnloadMode : int {
    vbFormControlMenu = 0, // the window's close box or its system menu
    vbFormCode = 1,        // Unload from code
    vbAppWindows = 2,      // the session is ending
    vbAppTaskManager = 3,  // the task manager closes the program
    vbFormMDIForm = 4,
    vbFormOwner = 5,
};
enum ShowMode : int { vbModeless = 0, vbModal = 1 };
enum FormWindowState : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// A window of the system. It loads once (Initialize, then Load), shows modeless or
// modal, hides and stays loaded, and unloads through QueryUnload and Unload, either
// of which can cancel. Its geometry is in twips, read back as written; its controls
// are placed in its client area (under the menu bar) in twips.
class Form : public QWidget, public Container, public TwipsGeometry {
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    const QString& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }

    // Loads the form when it is not loaded: Initialize the first time the object is
    // used, then Load; the form enters the registry of loaded forms before its Load
    // runs, so that the Load can find it there.
    void Load();
    // Loads if needed and shows. Modeless: shows and returns 0. Modal: runs the window
    // through the interaction service and returns its result (ModalResult). Showing
    // modally a form already shown modeless is error 400.
    int Show(int modal = vbModeless, Form* owner = nullptr);
    void Hide();
    // Visible = true loads a form that is not loaded, as the system expects.
    void setVisible(bool visible) override;
    bool Visible() const { return isVisible(); }
    // QueryUnload then Unload; answers true when the form is unloaded, false when a
    // handler cancelled. An unloaded form is hidden, its timers stop, and the elements
    // its control arrays loaded at run time go away, as at the end of a run of the form.
    bool Unload(int mode = vbFormCode);

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    Form* Owner() const { return owner_; }
    // The form sees every key before the control that has the focus.
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    // The result that a modal Show answers; the form sets it before it hides.
    int ModalResult() const;
    void setModalResult(int result);

    // Left, Top, Width, Height, their setters and Move (TwipsGeometry) give the outer
    // geometry (frame included), read back as written until the user moves or sizes the window.
    // The client area in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    int WindowState() const;
    void setWindowState(int state);

    // The form's menu bar, made on first use by its top-level menus; a menu that shows
    // or hides calls menuBarChanged so that the client area follows.
    QMenuBar* menuBar();
    void menuBarChanged() { placeClientArea(); }

    QWidget* containerWidget() override { return client_; }
    Form* parentForm() override { return this; }

    // The form's controls in the order they were made (the window's control order);
    // timers and menus are apart (timers(), the menus themselves).
    const std::vector<Control*>& Controls() const { return controls_; }
    // The control of that name (and index, for an element of a control array).
    Control* control(const QString& name, int index = -1) const;

    // Timers of the form (they run only while it is loaded).
    const std::vector<Timer*>& timers() const { return timers_; }
    void disableTimers();

    // Events. Cancel set to true keeps the form loaded.
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(bool& Cancel, int UnloadMode)
    {
        (void)Cancel;
        (void)UnloadMode;
    }
    virtual void Form_Unload(bool& Cancel) { (void)Cancel; }
    virtual void Form_Resize() {}
    virtual void Form_KeyDown(int& KeyCode, int Shift)
    {
        (void)KeyCode;
        (void)Shift;
    }
    virtual void Form_KeyUp(int& KeyCode, int Shift)
    {
        (void)KeyCode;
        (void)Shift;
    }
    virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }

    // For the layer: timers and control arrays register with their form.
    void registerControl(Control* control) { controls_.push_back(control); }
    void forgetControl(Control* control);
    void registerTimer(Timer* timer);
    void forgetTimer(Timer* timer);
    void addUnloadStep(const void* owner, std::function<void()> step);
    void removeUnloadSteps(const void* owner);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void applyGeometry();
    QMargins frameNow() const;
    void placeClientArea();
    void activated();

    QString name_;
    QString tag_;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    Form* owner_ = nullptr;
    bool initialized_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool keyPreview_ = false;
    void twipsChanged() override { applyGeometry(); }
    QRect applied_; // the frame geometry in pixels that our twips gave last
    QMargins appliedFrame_;
    std::vector<Control*> controls_;
    std::vector<Timer*> timers_;
    std::vector<std::pair<const void*, std::function<void()>>> unloadSteps_;
};

// The loaded forms, in load order.
class Forms {
public:
    static const std::vector<Form*>& loaded();
    static int Count();
    // Case-insensitive, as the system's form names are; nullptr when not loaded.
    static Form* find(const QString& name);
    // Stops every timer of every loaded form (the closing procedure does it first).
    static void disableAllTimers();
    // Unloads every loaded form but `keep`, the most recently loaded first. Answers
    // true when every one of them unloaded.
    static bool unloadAllExcept(std::initializer_list<const Form*> keep, int mode = vbFormCode);

private:
    friend class Form;
    static std::vector<Form*>& list();
};

} // namespace vl::ui
