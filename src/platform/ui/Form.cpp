#include "platform/ui/Form.h"

#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QWindow>
#include <algorithm>

namespace vl::ui {

namespace {

Form* lastActivated = nullptr;
constexpr const char* modalResultProperty = "vlModalResult";

} // namespace

Form::Form(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window), name_(name)
{
    setObjectName(name);
    client_ = new QWidget(this);
    client_->setObjectName(name + QStringLiteral(".client"));
    const QRect g = geometry();
    left_ = Screen::toTwipsX(g.x());
    top_ = Screen::toTwipsY(g.y());
    width_ = Screen::toTwipsX(g.width());
    height_ = Screen::toTwipsY(g.height());
    placeClientArea();
}

Form::~Form()
{
    auto& l = Forms::list();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    if (lastActivated == this)
        lastActivated = nullptr;
    for (Timer* t : timers_)
        t->formGone();
}

void Form::Load()
{
    if (loaded_ || loading_)
        return;
    loading_ = true;
    if (!initialized_) {
        initialized_ = true;
        Form_Initialize();
    }
    loaded_ = true;
    Forms::list().push_back(this);
    for (Timer* t : timers_)
        t->formLoaded();
    Form_Load();
    loading_ = false;
}

int Form::Show(int modal, Form* owner)
{
    if (modal == vbModal && isVisible() && !isModal())
        raiseVbError(err::FormAlreadyDisplayed, QStringLiteral("Form already displayed; can't show modally"));
    Load();
    if (!loaded_)
        return 0; // the form unloaded itself during its Load
    if (owner && owner != this) {
        owner_ = owner;
        // A window owned by another stays above it; the owner does not own its lifetime.
        winId();
        owner->winId();
        if (windowHandle() && owner->windowHandle())
            windowHandle()->setTransientParent(owner->windowHandle());
    }
    if (modal == vbModal) {
        setModalResult(0);
        activated();
        return interaction::current().showModal(this, name_);
    }
    if (!isVisible() && !windowHandle()) {
        // With its platform window the form knows its frame, so that the outer size
        // in twips holds from the first showing.
        winId();
        applyGeometry();
    }
    show();
    activated();
    return 0;
}

void Form::Hide()
{
    hide();
}

void Form::setVisible(bool visible)
{
    if (visible && !loaded_ && !loading_)
        Load();
    QWidget::setVisible(visible);
    if (visible && loaded_ && !isModal())
        activated();
}

bool Form::Unload(int mode)
{
    if (!loaded_)
        return true;
    bool cancel = false;
    Form_QueryUnload(cancel, mode);
    if (cancel)
        return false;
    Form_Unload(cancel);
    if (cancel)
        return false;
    hide();
    loaded_ = false;
    auto& l = Forms::list();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    if (lastActivated == this)
        lastActivated = nullptr;
    for (Timer* t : timers_)
        t->formUnloaded();
    // Steps may remove themselves (an array dropping its loaded elements does not), so
    // walk a copy.
    const auto steps = unloadSteps_;
    for (const auto& [owner, step] : steps)
        step();
    return true;
}

int Form::ModalResult() const
{
    return property(modalResultProperty).toInt();
}

void Form::setModalResult(int result)
{
    setProperty(modalResultProperty, result);
}

void Form::applyGeometry()
{
    const int x = Screen::toPixelsX(left_);
    const int y = Screen::toPixelsY(top_);
    const int w = std::max(Screen::toPixelsX(left_ + width_) - x, 0);
    const int h = std::max(Screen::toPixelsY(top_ + height_) - y, 0);
    // The system's sizes include the frame; Qt sizes the client area.
    const QMargins frame = frameNow();
    appliedFrame_ = frame;
    applied_ = QRect(x, y, w, h);
    setGeometry(x + frame.left(), y + frame.top(), std::max(w - frame.left() - frame.right(), 0),
                std::max(h - frame.top() - frame.bottom(), 0));
    // A hidden window gets its resize event only when shown; its client area must
    // have its size now, for the layout code that reads it.
    placeClientArea();
}

QMargins Form::frameNow() const
{
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

double Form::ScaleWidth() const
{
    return Screen::toTwipsX(client_->width());
}

double Form::ScaleHeight() const
{
    return Screen::toTwipsY(client_->height());
}

int Form::WindowState() const
{
    const Qt::WindowStates s = windowState();
    if (s.testFlag(Qt::WindowMinimized))
        return vbMinimized;
    if (s.testFlag(Qt::WindowMaximized) || s.testFlag(Qt::WindowFullScreen))
        return vbMaximized;
    return vbNormal;
}

void Form::setWindowState(int state)
{
    if (state < vbNormal || state > vbMaximized)
        raiseVbError(vberr::InvalidPropertyValue);
    const Qt::WindowState qt = state == vbMinimized   ? Qt::WindowMinimized
                               : state == vbMaximized ? Qt::WindowMaximized
                                                      : Qt::WindowNoState;
    QWidget::setWindowState(qt);
}

QMenuBar* Form::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        placeClientArea();
    }
    return menuBar_;
}

void Form::placeClientArea()
{
    int top = 0;
    if (menuBar_) {
        const bool anyVisible = std::any_of(menuBar_->actions().cbegin(), menuBar_->actions().cend(),
                                            [](const QAction* a) { return a->isVisible(); });
        const int h = anyVisible ? menuBar_->sizeHint().height() : 0;
        menuBar_->setGeometry(0, 0, width(), h);
        menuBar_->setVisible(anyVisible);
        top = h;
    }
    client_->setGeometry(0, top, width(), std::max(height() - top, 0));
}

void Form::disableTimers()
{
    for (Timer* t : timers_)
        t->setEnabled(false);
}

Control* Form::control(const QString& name, int index) const
{
    for (Control* c : controls_)
        if (c->Index() == index && c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void Form::forgetControl(Control* control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void Form::registerTimer(Timer* timer)
{
    timers_.push_back(timer);
}

void Form::forgetTimer(Timer* timer)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void Form::addUnloadStep(const void* owner, std::function<void()> step)
{
    unloadSteps_.emplace_back(owner, std::move(step));
}

void Form::removeUnloadSteps(const void* owner)
{
    unloadSteps_.erase(std::remove_if(unloadSteps_.begin(), unloadSteps_.end(),
                                      [owner](const auto& s) { return s.first == owner; }),
                       unloadSteps_.end());
}

void Form::activated()
{
    if (lastActivated == this)
        return;
    lastActivated = this;
    Form_Activate();
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close box: the form's handlers decide, as for an unload from code.
    if (!loaded_ || Unload(vbFormControlMenu))
        event->accept();
    else
        event->ignore();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeClientArea();
    if (!isMinimized()) {
        const QMargins frame = frameNow();
        const QSize client = size();
        const QSize expectedClient(applied_.width() - appliedFrame_.left() - appliedFrame_.right(),
                                   applied_.height() - appliedFrame_.top() - appliedFrame_.bottom());
        if (frame != appliedFrame_ && client == expectedClient.expandedTo(QSize(0, 0))) {
            // Only the frame changed (it is known once the window is on screen): our
            // twips were the outer size, so the window is sized again.
            applyGeometry();
        } else if (client != expectedClient) {
            // The user (or the window manager) sized the window: the twips follow.
            const QSize outer(client.width() + frame.left() + frame.right(),
                              client.height() + frame.top() + frame.bottom());
            width_ = Screen::toTwipsX(outer.width());
            height_ = Screen::toTwipsY(outer.height());
            applied_.setSize(outer);
            appliedFrame_ = frame;
        }
    }
    if (loaded_)
        Form_Resize();
}

void Form::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const QPoint outer = frameGeometry().topLeft();
    if (frameNow() == appliedFrame_ && outer != applied_.topLeft() && !isMinimized()) {
        left_ = Screen::toTwipsX(outer.x());
        top_ = Screen::toTwipsY(outer.y());
        applied_.moveTopLeft(outer);
    }
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && loaded_)
        Form_Resize();
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && loaded_)
        activated();
    return QWidget::event(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    int code = vbKeyCode(*event);
    if (code != 0)
        Form_KeyDown(code, vbShift(event->modifiers()));
    if (event->text().size() == 1) {
        int ascii = event->text().at(0).unicode();
        Form_KeyPress(ascii);
    }
    QWidget::keyPressEvent(event);
}

void Form::keyReleaseEvent(QKeyEvent* event)
{
    int code = vbKeyCode(*event);
    if (code != 0)
        Form_KeyUp(code, vbShift(event->modifiers()));
    QWidget::keyReleaseEvent(event);
}

std::vector<Form*>& Forms::list()
{
    static std::vector<Form*> forms;
    return forms;
}

const std::vector<Form*>& Forms::loaded()
{
    return list();
}

int Forms::Count()
{
    return static_cast<int>(list().size());
}

Form* Forms::find(const QString& name)
{
    for (Form* f : list())
        if (f->Name().compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

void Forms::disableAllTimers()
{
    for (Form* f : list())
        f->disableTimers();
}

bool Forms::unloadAllExcept(std::initializer_list<const Form*> keep, int mode)
{
    bool all = true;
    // A form's unload may unload others: walk a copy and skip those already gone.
    const std::vector<Form*> snapshot(list().rbegin(), list().rend());
    for (Form* f : snapshot) {
        if (std::find(keep.begin(), keep.end(), f) != keep.end())
            continue;
        if (std::find(list().begin(), list().end(), f) == list().end())
            continue;
        if (!f->Unload(mode))
            all = false;
    }
    return all;
}

} // namespace vl::ui
