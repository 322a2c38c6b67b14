#pragma once
#include "platform/ui/Control.h"

#include <QPixmap>
#include <QString>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QCheckBox;
class QRadioButton;
class QPushButton;
class QLabel;
class QGroupBox;
class QPainter;

namespace vl::ui {

// Text alignment of labels and text boxes.
enum Alignment : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
// CheckBox values.
enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// An edit field, one line or several. Change comes from the user's typing and from
// code that sets a different Text alike.
class TextBox : public Control {
public:
    QString TypeName() const override { return QStringLiteral("TextBox"); }
    TextBox(Container& container, const QString& name, bool multiLine = false);
    TextBox(LoadFrom, const TextBox& design);

    QString Text() const;
    void setText(const QString& text);
    // 0 is no limit. It limits what the user types; text set by code is kept whole.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    bool Locked() const;
    void setLocked(bool locked);
    bool MultiLine() const { return multiLine_; }
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    // Selection, in characters from 0.
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);

    std::function<void()> Change;

private:
    void build(Container& container);
    void applyMaxLength(int textLength);

    bool multiLine_ = false;
    int maxLength_ = 0;
    int alignment_ = vbLeftJustify;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    QString lastText_;
    bool settingFromCode_ = false;
};

// A check box with the three values 0, 1 and 2 (greyed). Click comes with every
// change of Value, by the user or by code.
class CheckBox : public Control {
public:
    QString TypeName() const override { return QStringLiteral("CheckBox"); }
    CheckBox(Container& container, const QString& name, const QString& caption = {});
    CheckBox(LoadFrom, const CheckBox& design);

    int Value() const { return value_; }
    // 0, 1 or 2; anything else is error 380.
    void setValue(int value);
    QString Caption() const;
    void setCaption(const QString& caption);

private:
    void build(Container& container);
    void show(int value);

    QCheckBox* box_ = nullptr;
    int value_ = vbUnchecked;
    bool settingFromCode_ = false;
};

// An option of a group: the options of one container exclude each other. Click comes
// when an option becomes chosen, by the user or by code.
class OptionButton : public Control {
public:
    QString TypeName() const override { return QStringLiteral("OptionButton"); }
    OptionButton(Container& container, const QString& name, const QString& caption = {});
    OptionButton(LoadFrom, const OptionButton& design);

    bool Value() const;
    void setValue(bool value);
    QString Caption() const;
    void setCaption(const QString& caption);

private:
    void build(Container& container);

    QRadioButton* button_ = nullptr;
};

// A push button. Setting Value to true in code clicks it.
class CommandButton : public Control {
public:
    QString TypeName() const override { return QStringLiteral("CommandButton"); }
    CommandButton(Container& container, const QString& name, const QString& caption = {});
    CommandButton(LoadFrom, const CommandButton& design);

    QString Caption() const;
    void setCaption(const QString& caption);
    void setValue(bool value);
    // Enter presses the default button of the form, Escape its cancel button.
    bool Default() const { return default_; }
    void setDefault(bool on);

private:
    void build(Container& container);

    QPushButton* button_ = nullptr;
    bool default_ = false;
};

// A text on the form. Its Change event comes when code gives it another caption
// (the system uses hidden labels as triggers).
class Label : public Control {
public:
    QString TypeName() const override { return QStringLiteral("Label"); }
    Label(Container& container, const QString& name, const QString& caption = {});
    Label(LoadFrom, const Label& design);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    bool WordWrap() const;
    void setWordWrap(bool on);
    // 0 transparent: the container shows through; 1 opaque, in BackColor.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);

    std::function<void()> Change;

protected:
    bool clickFromMouse() const override { return true; }
    bool opaque() const override { return backStyle_ == 1; }

private:
    void build(Container& container);

    QLabel* label_ = nullptr;
    QString caption_;
    int alignment_ = vbLeftJustify;
    int backStyle_ = 1;
};

// A frame with a caption that holds other controls.
class Frame : public Control, public Container {
public:
    QString TypeName() const override { return QStringLiteral("Frame"); }
    Frame(Container& container, const QString& name, const QString& caption = {});
    Frame(LoadFrom, const Frame& design);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);

    QWidget* containerWidget() override { return widget(); }
    Form* parentForm() override { return Control::parentForm(); }

protected:
    // For frames that draw themselves: no widget is made; the frame sets its own.
    struct OwnDrawing {};
    Frame(Container& container, const QString& name, const QString& caption, OwnDrawing);
    bool clickFromMouse() const override { return true; }
    virtual void captionChanged() {}

private:
    void build(Container& container);
    QGroupBox* box_ = nullptr;
    QString caption_;
};

// A plain area that holds other controls and may show a picture.
class PictureBox : public Control, public Container {
public:
    QString TypeName() const override { return QStringLiteral("PictureBox"); }
    PictureBox(Container& container, const QString& name);
    PictureBox(LoadFrom, const PictureBox& design);

    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // The inner size in twips.
    double ScaleWidth() const { return Width(); }
    double ScaleHeight() const { return Height(); }

    // Comes each time the area is drawn, after its picture, with a painter on it
    // (pixel coordinates): what the system draws in its Paint handlers goes here.
    std::function<void(QPainter& Painter)> Paint;

    QWidget* containerWidget() override { return widget(); }
    Form* parentForm() override { return Control::parentForm(); }

protected:
    bool clickFromMouse() const override { return true; }

private:
    friend class PictureArea;
    void build(Container& container);
    QLabel* area_ = nullptr;
    QPixmap picture_;
};

} // namespace vl::ui
