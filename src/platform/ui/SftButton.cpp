#include "platform/ui/SftButton.h"

#include "platform/ui/ResizeArea.h"
#include "platform/ui/Screen.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

namespace vl::ui {

namespace {

// The area of a push button holds the button and, when asked, its arrow on the right.
using SplitArea = ResizeArea;

// Width of the drop-down arrow: 240 twips, a small arrow as the system's buttons draw it.
constexpr double arrowWidthTwips = 240;

} // namespace

// ---- SftButton

SftButton::SftButton(Container& container, const QString& name, const QString& caption, bool twoState)
    : Control(container, name), twoState_(twoState)
{
    build(container);
    button_->setText(caption);
}

SftButton::SftButton(LoadFrom, const SftButton& design)
    : Control(LoadFrom{}, design), twoState_(design.twoState_)
{
    build(*design.container());
    button_->setText(design.Caption());
    setPicture(design.picture_);
}

void SftButton::build(Container& container)
{
    button_ = new QToolButton(container.containerWidget());
    button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button_->setCheckable(twoState_);
    button_->setAutoRaise(false);
    QObject::connect(button_, &QToolButton::clicked, [this](bool checked) {
        if (twoState_)
            value_ = checked;
        raiseClick();
    });
    setWidget(button_);
}

QString SftButton::Caption() const
{
    return button_->text();
}

void SftButton::setCaption(const QString& caption)
{
    button_->setText(caption);
}

void SftButton::setValue(bool pushed)
{
    value_ = pushed;
    const QSignalBlocker block(button_);
    button_->setCheckable(twoState_ || pushed);
    button_->setChecked(pushed);
}

void SftButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    button_->setIcon(QIcon(picture));
}

// ---- PushButton

PushButton::PushButton(Container& container, const QString& name, const QString& caption, bool dropDown)
    : Control(container, name), dropDown_(dropDown)
{
    build(container);
    main_->setText(caption);
}

PushButton::PushButton(LoadFrom, const PushButton& design)
    : Control(LoadFrom{}, design), dropDown_(design.dropDown_)
{
    build(*design.container());
    main_->setText(design.Caption());
    setChecked(design.checked_);
    setPicture(design.picture_);
}

void PushButton::build(Container& container)
{
    auto* area = new SplitArea(container.containerWidget());
    main_ = new QPushButton(area);
    main_->setAutoDefault(false);
    arrow_ = new QToolButton(area);
    arrow_->setArrowType(Qt::DownArrow);
    area->resized = [this] { layoutParts(); };
    QObject::connect(main_, &QPushButton::clicked, [this] { raiseClick(); });
    QObject::connect(arrow_, &QToolButton::clicked, [this] { raiseDropDown(); });
    setWidget(area);
    listenTo(main_);
    layoutParts();
}

void PushButton::layoutParts()
{
    const QWidget* area = widget();
    if (!area)
        return;
    const int arrow = dropDown_ ? std::min(Screen::toPixelsX(arrowWidthTwips), area->width()) : 0;
    main_->setGeometry(0, 0, area->width() - arrow, area->height());
    arrow_->setGeometry(area->width() - arrow, 0, arrow, area->height());
    arrow_->setVisible(dropDown_);
}

QString PushButton::Caption() const
{
    return main_->text();
}

void PushButton::setCaption(const QString& caption)
{
    main_->setText(caption);
}

void PushButton::setDropDownStyle(bool on)
{
    dropDown_ = on;
    layoutParts();
}

void PushButton::setChecked(bool on)
{
    checked_ = on;
    const QSignalBlocker block(main_);
    main_->setCheckable(on || main_->isCheckable());
    main_->setChecked(on);
}

void PushButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    main_->setIcon(QIcon(picture));
}

void PushButton::raiseDropDown()
{
    if (Enabled())
        fire(DropDown);
}

} // namespace vl::ui
