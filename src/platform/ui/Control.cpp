#include "platform/ui/Control.h"

#include "platform/error/VbError.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SftTabs.h"
#include "platform/ui/VbColor.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDropEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace vl::ui {

// Carries the widget's events to its control without making every control a QObject.
class EventBridge : public QObject {
public:
    explicit EventBridge(Control* c) : control_(c) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return control_->filter(watched, event); }

private:
    Control* control_;
};

Control::Control(Container& container, const QString& name) : name_(name), container_(&container)
{
    joinForm();
}

Control::Control(LoadFrom, const Control& design)
    : TwipsGeometry(design), name_(design.name_), container_(design.container_), geometrySet_(true),
      visible_(false),
      enabled_(design.enabled_), tag_(design.tag_), foreColor_(design.foreColor_),
      backColor_(design.backColor_), appearance_(design.appearance_), borderStyle_(design.borderStyle_),
      pendingFont_(design.Font()), pendingToolTip_(design.ToolTipText()), pendingTabOwner_(design.tabOwner_),
      pendingTab_(design.tab_)
{
    joinForm();
}

void Control::joinForm()
{
    Form* form = container_ ? container_->parentForm() : nullptr;
    if (form == form_.data())
        return;
    if (form_)
        form_->forgetControl(this);
    form_ = form;
    if (form)
        form->registerControl(this);
}

Control::~Control()
{
    if (form_)
        form_->forgetControl(this);
    if (tabOwner_)
        tabOwner_->forget(this);
    delete bridge_;
    if (widget_)
        delete widget_.data();
}

void Control::setWidget(QWidget* widget)
{
    widget_ = widget;
    if (!widget)
        return;
    widget->setObjectName(name_);
    bridge_ = new EventBridge(this);
    widget->installEventFilter(bridge_);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        area->viewport()->installEventFilter(bridge_);
    if (!geometrySet_) {
        const QRect g = widget->geometry();
        left_ = Screen::toTwipsX(g.x());
        top_ = Screen::toTwipsY(g.y());
        width_ = Screen::toTwipsX(g.width());
        height_ = Screen::toTwipsY(g.height());
        geometrySet_ = true;
    }
    applyGeometry();
    widget->setEnabled(enabled_);
    if (pendingFont_)
        widget->setFont(*pendingFont_);
    if (!pendingToolTip_.isEmpty())
        widget->setToolTip(pendingToolTip_);
    applyColours();
    applyFrame();
    if (pendingTabOwner_)
        pendingTabOwner_->place(*this, pendingTab_);
    pendingFont_.reset();
    pendingTabOwner_ = nullptr;
    applyVisibility();
}

void Control::listenTo(QWidget* part)
{
    if (bridge_ && part)
        part->installEventFilter(bridge_);
}

Form* Control::parentForm() const
{
    return container_ ? container_->parentForm() : nullptr;
}

void Control::setContainer(Container& container)
{
    if (tabOwner_ && static_cast<Container*>(tabOwner_) != &container)
        tabOwner_->forget(this);
    container_ = &container;
    joinForm();
    if (widget_) {
        widget_->setParent(container.containerWidget());
        applyGeometry();
        applyVisibility();
    }
}

void Control::applyGeometry()
{
    if (!widget_)
        return;
    // Edges are converted rather than sizes, so that controls that touch in twips
    // touch on screen as well.
    const int x = Screen::toPixelsX(left_);
    const int y = Screen::toPixelsY(top_);
    const int w = Screen::toPixelsX(left_ + width_) - x;
    const int h = Screen::toPixelsY(top_ + height_) - y;
    widget_->setGeometry(x, y, std::max(w, 0), std::max(h, 0));
    geometryChanged();
}

void Control::setVisible(bool visible)
{
    visible_ = visible;
    applyVisibility();
}

void Control::applyVisibility()
{
    if (!widget_)
        return;
    const bool onItsTab = !tabOwner_ || tab_ < 0 || tabOwner_->Current() == tab_;
    widget_->setVisible(visible_ && onItsTab);
}

void Control::setTabMembership(SftTabs* owner, int tab)
{
    tabOwner_ = owner;
    tab_ = owner ? tab : -1;
    applyVisibility();
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (widget_)
        widget_->setEnabled(enabled);
}

QString Control::ToolTipText() const
{
    return widget_ ? widget_->toolTip() : QString();
}

void Control::setToolTipText(const QString& text)
{
    if (widget_)
        widget_->setToolTip(text);
}

QFont Control::Font() const
{
    return widget_ ? widget_->font() : QApplication::font();
}

void Control::setFont(const QFont& font)
{
    if (widget_)
        widget_->setFont(font);
}

void Control::setForeColor(int32_t vbColor)
{
    foreColor_ = vbColor;
    applyColours();
}

void Control::setBackColor(int32_t vbColor)
{
    backColor_ = vbColor;
    applyColours();
}

void Control::applyColours()
{
    if (!widget_ || (foreColor_ == -1 && backColor_ == -1))
        return;
    QPalette p = widget_->palette();
    if (foreColor_ != -1) {
        const QColor c = colorFromVb(foreColor_);
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::Text, c);
        p.setColor(QPalette::ButtonText, c);
    }
    if (backColor_ != -1) {
        const QColor c = colorFromVb(backColor_);
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Button, c);
        widget_->setAutoFillBackground(opaque());
    }
    widget_->setPalette(p);
}

void Control::setAppearance(int appearance)
{
    if (appearance < 0 || appearance > 1)
        raiseVbError(vberr::InvalidPropertyValue);
    appearance_ = appearance;
    applyFrame();
}

void Control::setBorderStyle(int style)
{
    if (style < 0 || style > 1)
        raiseVbError(vberr::InvalidPropertyValue);
    borderStyle_ = style;
    applyFrame();
    Refresh();
}

void Control::applyFrame()
{
    auto* frame = qobject_cast<QFrame*>(widget_.data());
    if (!frame)
        return;
    if (borderStyle_ == 0) {
        frame->setFrameStyle(QFrame::NoFrame);
    } else if (borderStyle_ == 1 || appearance_ == 0) {
        frame->setFrameStyle(appearance_ == 0 ? (QFrame::Box | QFrame::Plain)
                                              : (QFrame::StyledPanel | QFrame::Sunken));
    }
}

void Control::setOLEDropMode(int mode)
{
    if (mode < 0 || mode > 1)
        raiseVbError(vberr::InvalidPropertyValue);
    oleDropMode_ = mode;
    if (!widget_)
        return;
    widget_->setAcceptDrops(mode == 1);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_.data()))
        area->viewport()->setAcceptDrops(mode == 1);
}

namespace {

// The local files a drop carries; other data is not taken.
QStringList droppedFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

} // namespace

void Control::SetFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh()
{
    if (widget_)
        widget_->update();
}

void Control::ZOrder(int position)
{
    if (!widget_)
        return;
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

void Control::raiseClick()
{
    fire(Click);
}

bool Control::filter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // The widget takes the key here and it goes no further: a key that a control
        // leaves does not travel on to its container or its form, as in the system's
        // windows (a form sees its controls' keys only through KeyPreview).
        auto deliver = [watched](QEvent* e) {
            watched->event(e);
            e->accept(); // Qt passes an ignored key on to the parent widgets otherwise
            return true;
        };
        if (replayingKey_)
            return deliver(event);
        auto* key = static_cast<QKeyEvent*>(event);
        const bool press = event->type() == QEvent::KeyPress;
        int code = vbKeyCode(*key);
        const int shift = vbShift(key->modifiers());
        Form* form = parentForm();
        if (code != 0) {
            if (form && form->KeyPreview())
                press ? form->Form_KeyDown(code, shift) : form->Form_KeyUp(code, shift);
            if (code != 0) {
                auto& handler = press ? KeyDown : KeyUp;
                if (handler)
                    handler(code, shift);
            }
            if (code == 0) {
                event->accept();
                return true;
            }
        }
        if (!press || key->text().size() != 1)
            return deliver(event);
        const int original = key->text().at(0).unicode();
        int ascii = original;
        if (form && form->KeyPreview())
            form->Form_KeyPress(ascii);
        if (ascii != 0 && KeyPress)
            KeyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return true;
        }
        if (ascii != original) {
            // Type the character the handler asked for in place of the one pressed.
            QKeyEvent replaced(QEvent::KeyPress, 0, key->modifiers(), QString(QChar(ascii)));
            replayingKey_ = true;
            QApplication::sendEvent(watched, &replaced);
            replayingKey_ = false;
            event->accept();
            return true;
        }
        return deliver(event);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QPoint pos = mouse->position().toPoint();
        if (widget_ && watched != widget_)
            pos = static_cast<QWidget*>(watched)->mapTo(widget_, pos);
        const double x = Screen::toTwipsX(pos.x());
        const double y = Screen::toTwipsY(pos.y());
        const int shift = vbShift(mouse->modifiers());
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = mouse->button() == Qt::LeftButton;
            if (MouseDown)
                MouseDown(vbButton(mouse->button()), shift, x, y);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (MouseUp)
                MouseUp(vbButton(mouse->button()), shift, x, y);
            const bool inside = widget_ && widget_->rect().contains(pos);
            if (pressed_ && inside && mouse->button() == Qt::LeftButton && clickFromMouse())
                raiseClick();
            pressed_ = false;
        } else if (event->type() == QEvent::MouseMove) {
            if (MouseMove)
                MouseMove(vbButton(mouse->buttons()), shift, x, y);
        } else {
            fire(DblClick);
        }
        return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        if (oleDropMode_ != 1)
            return false;
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (droppedFiles(drag->mimeData()).isEmpty())
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        if (oleDropMode_ != 1)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = droppedFiles(drop->mimeData());
        if (files.isEmpty())
            return false;
        drop->acceptProposedAction();
        QPoint pos = drop->position().toPoint();
        if (widget_ && watched != widget_)
            pos = static_cast<QWidget*>(watched)->mapTo(widget_, pos);
        if (OLEDragDrop)
            OLEDragDrop(files, vbButton(drop->buttons()), vbShift(drop->modifiers()),
                        Screen::toTwipsX(pos.x()), Screen::toTwipsY(pos.y()));
        return true;
    }
    case QEvent::FocusIn:
        if (watched == widget_)
            fire(GotFocus);
        return false;
    case QEvent::FocusOut:
        if (watched == widget_)
            fire(LostFocus);
        return false;
    default:
        return false;
    }
}

} // namespace vl::ui
