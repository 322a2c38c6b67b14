#pragma once
#include "platform/ui/Control.h"

#include <QPixmap>
#include <QString>
#include <functional>

class QToolButton;
class QPushButton;

namespace vl::ui {

// The system's flat button: a caption, a picture, colours, and, when it is a
// two-state button, a pushed Value that each click turns over before Click comes.
// Value set by code only shows the state.
class SftButton : public Control {
public:
    QString TypeName() const override { return QStringLiteral("SftButton"); }
    SftButton(Container& container, const QString& name, const QString& caption = {}, bool twoState = false);
    SftButton(LoadFrom, const SftButton& design);

    QString Caption() const;
    void setCaption(const QString& caption);
    bool TwoState() const { return twoState_; }
    bool Value() const { return value_; }
    void setValue(bool pushed);
    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

private:
    void build(Container& container);

    QToolButton* button_ = nullptr;
    bool twoState_ = false;
    bool value_ = false;
    QPixmap picture_;
};

// A push button that may carry a drop-down arrow: Click comes from the button,
// DropDown from the arrow (the handler shows its menu through Menu::PopupMenu).
class PushButton : public Control {
public:
    QString TypeName() const override { return QStringLiteral("PushButton"); }
    PushButton(Container& container, const QString& name, const QString& caption = {}, bool dropDown = false);
    PushButton(LoadFrom, const PushButton& design);

    QString Caption() const;
    void setCaption(const QString& caption);
    bool DropDownStyle() const { return dropDown_; }
    void setDropDownStyle(bool on);
    bool Checked() const { return checked_; }
    void setChecked(bool on);
    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

    std::function<void()> DropDown;
    // Presses the arrow as the user would.
    void raiseDropDown();

protected:
    void geometryChanged() override { layoutParts(); }

private:
    void build(Container& container);
    void layoutParts();

    QPushButton* main_ = nullptr;
    QToolButton* arrow_ = nullptr;
    bool dropDown_ = false;
    bool checked_ = false;
    QPixmap picture_;
};

} // namespace vl::ui
