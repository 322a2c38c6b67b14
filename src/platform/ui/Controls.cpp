#include "platform/ui/Controls.h"

#include "platform/error/VbError.h"
#include "platform/ui/Form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>

namespace vl::ui {

namespace {

Qt::Alignment qtAlignment(int alignment)
{
    switch (alignment) {
    case vbRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case vbCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void checkAlignment(int alignment)
{
    if (alignment < vbLeftJustify || alignment > vbCenter)
        raiseVbError(vberr::InvalidPropertyValue);
}

} // namespace

// ---- TextBox

TextBox::TextBox(Container& container, const QString& name, bool multiLine)
    : Control(container, name), multiLine_(multiLine)
{
    build(container);
}

TextBox::TextBox(LoadFrom, const TextBox& design)
    : Control(LoadFrom{}, design), multiLine_(design.multiLine_), maxLength_(design.maxLength_),
      alignment_(design.alignment_)
{
    build(*design.container());
    setLocked(design.Locked());
    setAlignment(design.alignment_);
    setText(design.Text());
}

void TextBox::build(Container& container)
{
    if (multiLine_) {
        multi_ = new QPlainTextEdit(container.containerWidget());
        QObject::connect(multi_, &QPlainTextEdit::textChanged, [this] {
            const QString now = multi_->toPlainText();
            if (settingFromCode_ || now == lastText_)
                return;
            // What the user types is held to MaxLength.
            if (maxLength_ > 0 && now.size() > maxLength_ && now.size() > lastText_.size()) {
                QTextCursor c = multi_->textCursor();
                const int pos = c.position();
                const QSignalBlocker block(multi_);
                multi_->setPlainText(lastText_);
                c = multi_->textCursor();
                c.setPosition(std::min(pos, static_cast<int>(lastText_.size())));
                multi_->setTextCursor(c);
                return;
            }
            lastText_ = now;
            fire(Change);
        });
        setWidget(multi_);
    } else {
        line_ = new QLineEdit(container.containerWidget());
        QObject::connect(line_, &QLineEdit::textChanged, [this](const QString& now) {
            if (now == lastText_)
                return;
            lastText_ = now;
            fire(Change);
        });
        setWidget(line_);
        applyMaxLength(0);
    }
}

QString TextBox::Text() const
{
    return lastText_;
}

void TextBox::setText(const QString& text)
{
    if (line_) {
        applyMaxLength(static_cast<int>(text.size()));
        line_->setText(text);
    } else {
        // Text from code is not held to MaxLength.
        settingFromCode_ = true;
        multi_->setPlainText(text);
        settingFromCode_ = false;
        if (lastText_ != text) {
            lastText_ = text;
            fire(Change);
        }
    }
}

void TextBox::applyMaxLength(int textLength)
{
    if (!line_)
        return;
    // Qt cuts text set by code to the limit; the system's text boxes keep it whole,
    // so the limit never falls below the text being set.
    const int limit = std::max(maxLength_ > 0 ? std::max(maxLength_, textLength) : 32767, 1);
    if (limit == line_->maxLength())
        return;
    // Qt sets its text again when the limit changes, which drops the selection.
    const int start = line_->selectionStart();
    const auto length = line_->selectedText().size();
    const int cursor = line_->cursorPosition();
    line_->setMaxLength(limit);
    if (start >= 0)
        line_->setSelection(start, static_cast<int>(length));
    else
        line_->setCursorPosition(cursor);
}

void TextBox::setMaxLength(int length)
{
    if (length < 0)
        raiseVbError(vberr::InvalidPropertyValue);
    maxLength_ = length;
    applyMaxLength(static_cast<int>(lastText_.size()));
}

bool TextBox::Locked() const
{
    return line_ ? line_->isReadOnly() : multi_->isReadOnly();
}

void TextBox::setLocked(bool locked)
{
    if (line_)
        line_->setReadOnly(locked);
    else
        multi_->setReadOnly(locked);
}

void TextBox::setAlignment(int alignment)
{
    checkAlignment(alignment);
    alignment_ = alignment;
    if (line_)
        line_->setAlignment(qtAlignment(alignment));
}

int TextBox::SelStart() const
{
    if (line_)
        return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    return multi_->textCursor().selectionStart();
}

void TextBox::setSelStart(int start)
{
    if (start < 0)
        raiseVbError(vberr::InvalidPropertyValue);
    const int s = std::min(start, static_cast<int>(lastText_.size()));
    if (line_) {
        line_->deselect();
        line_->setCursorPosition(s);
    } else {
        QTextCursor c = multi_->textCursor();
        c.setPosition(s);
        multi_->setTextCursor(c);
    }
}

int TextBox::SelLength() const
{
    if (line_)
        return static_cast<int>(line_->selectedText().size());
    const QTextCursor c = multi_->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TextBox::setSelLength(int length)
{
    if (length < 0)
        raiseVbError(vberr::InvalidPropertyValue);
    const int start = SelStart();
    const int len = std::min(length, static_cast<int>(lastText_.size()) - start);
    if (line_) {
        line_->setSelection(start, len);
    } else {
        QTextCursor c = multi_->textCursor();
        c.setPosition(start);
        c.setPosition(start + len, QTextCursor::KeepAnchor);
        multi_->setTextCursor(c);
    }
}

QString TextBox::SelText() const
{
    if (line_)
        return line_->selectedText();
    return multi_->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
}

void TextBox::setSelText(const QString& text)
{
    if (line_) {
        applyMaxLength(static_cast<int>(lastText_.size() - SelLength() + text.size()));
        line_->insert(text);
    } else {
        multi_->textCursor().insertText(text);
    }
}

// ---- CheckBox

CheckBox::CheckBox(Container& container, const QString& name, const QString& caption)
    : Control(container, name)
{
    build(container);
    box_->setText(caption);
}

CheckBox::CheckBox(LoadFrom, const CheckBox& design) : Control(LoadFrom{}, design)
{
    build(*design.container());
    box_->setText(design.Caption());
    value_ = design.value_;
    show(value_);
}

void CheckBox::build(Container& container)
{
    box_ = new QCheckBox(container.containerWidget());
    box_->setTristate(false);
    QObject::connect(box_, &QCheckBox::stateChanged, [this](int state) {
        if (settingFromCode_)
            return;
        // A user's click goes between unchecked and checked; from greyed it goes on.
        value_ = state == Qt::Checked ? vbChecked : state == Qt::PartiallyChecked ? vbGrayed : vbUnchecked;
        box_->setTristate(value_ == vbGrayed);
        raiseClick();
    });
    setWidget(box_);
}

void CheckBox::show(int value)
{
    settingFromCode_ = true;
    box_->setCheckState(value == vbChecked  ? Qt::Checked
                        : value == vbGrayed ? Qt::PartiallyChecked
                                            : Qt::Unchecked);
    box_->setTristate(false);
    settingFromCode_ = false;
}

void CheckBox::setValue(int value)
{
    if (value < vbUnchecked || value > vbGrayed)
        raiseVbError(vberr::InvalidPropertyValue);
    if (value == value_)
        return;
    value_ = value;
    show(value);
    raiseClick();
}

QString CheckBox::Caption() const
{
    return box_->text();
}

void CheckBox::setCaption(const QString& caption)
{
    box_->setText(caption);
}

// ---- OptionButton

OptionButton::OptionButton(Container& container, const QString& name, const QString& caption)
    : Control(container, name)
{
    build(container);
    button_->setText(caption);
}

OptionButton::OptionButton(LoadFrom, const OptionButton& design) : Control(LoadFrom{}, design)
{
    build(*design.container());
    button_->setText(design.Caption());
}

void OptionButton::build(Container& container)
{
    button_ = new QRadioButton(container.containerWidget());
    QObject::connect(button_, &QRadioButton::toggled, [this](bool on) {
        if (on)
            raiseClick();
    });
    setWidget(button_);
}

bool OptionButton::Value() const
{
    return button_->isChecked();
}

void OptionButton::setValue(bool value)
{
    if (value) {
        button_->setChecked(true);
    } else if (button_->isChecked()) {
        // Qt keeps one option of a group on; the system may clear the chosen one.
        button_->setAutoExclusive(false);
        button_->setChecked(false);
        button_->setAutoExclusive(true);
    }
}

QString OptionButton::Caption() const
{
    return button_->text();
}

void OptionButton::setCaption(const QString& caption)
{
    button_->setText(caption);
}

// ---- CommandButton

CommandButton::CommandButton(Container& container, const QString& name, const QString& caption)
    : Control(container, name)
{
    build(container);
    button_->setText(caption);
}

CommandButton::CommandButton(LoadFrom, const CommandButton& design) : Control(LoadFrom{}, design)
{
    build(*design.container());
    button_->setText(design.Caption());
}

void CommandButton::build(Container& container)
{
    button_ = new QPushButton(container.containerWidget());
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, [this] { raiseClick(); });
    setWidget(button_);
}

QString CommandButton::Caption() const
{
    return button_->text();
}

void CommandButton::setCaption(const QString& caption)
{
    button_->setText(caption);
}

void CommandButton::setValue(bool value)
{
    if (value && Enabled())
        raiseClick();
}

void CommandButton::setDefault(bool on)
{
    default_ = on;
    button_->setDefault(on);
}

// ---- Label

Label::Label(Container& container, const QString& name, const QString& caption) : Control(container, name)
{
    build(container);
    caption_ = caption;
    label_->setText(caption);
}

Label::Label(LoadFrom, const Label& design) : Control(LoadFrom{}, design), caption_(design.caption_)
{
    build(*design.container());
    label_->setText(caption_);
    setAlignment(design.alignment_);
    setWordWrap(design.WordWrap());
    setBackStyle(design.backStyle_);
}

void Label::build(Container& container)
{
    label_ = new QLabel(container.containerWidget());
    label_->setTextFormat(Qt::PlainText);
    setWidget(label_);
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    label_->setText(caption);
    fire(Change);
}

void Label::setAlignment(int alignment)
{
    checkAlignment(alignment);
    alignment_ = alignment;
    label_->setAlignment(qtAlignment(alignment));
}

void Label::setBackStyle(int style)
{
    if (style < 0 || style > 1)
        raiseVbError(vberr::InvalidPropertyValue);
    backStyle_ = style;
    label_->setAutoFillBackground(style == 1 && BackColor() != -1);
}

bool Label::WordWrap() const
{
    return label_->wordWrap();
}

void Label::setWordWrap(bool on)
{
    label_->setWordWrap(on);
}

// ---- Frame

Frame::Frame(Container& container, const QString& name, const QString& caption)
    : Control(container, name), caption_(caption)
{
    build(container);
}

Frame::Frame(Container& container, const QString& name, const QString& caption, OwnDrawing)
    : Control(container, name), caption_(caption)
{
}

Frame::Frame(LoadFrom, const Frame& design) : Control(LoadFrom{}, design), caption_(design.caption_)
{
    build(*design.container());
}

void Frame::build(Container& container)
{
    box_ = new QGroupBox(container.containerWidget());
    box_->setTitle(caption_);
    setWidget(box_);
}

void Frame::setCaption(const QString& caption)
{
    caption_ = caption;
    if (box_)
        box_->setTitle(caption);
    captionChanged();
}

// ---- PictureBox

PictureBox::PictureBox(Container& container, const QString& name) : Control(container, name)
{
    build(container);
}

PictureBox::PictureBox(LoadFrom, const PictureBox& design) : Control(LoadFrom{}, design)
{
    build(*design.container());
    setPicture(design.picture_);
}

// The area of a picture box: its picture, then what the system draws on it.
class PictureArea : public QLabel {
public:
    PictureArea(PictureBox& box, QWidget* parent) : QLabel(parent), box_(box) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (box_.Paint) {
            QPainter painter(this);
            box_.Paint(painter);
        }
    }

private:
    PictureBox& box_;
};

void PictureBox::build(Container& container)
{
    area_ = new PictureArea(*this, container.containerWidget());
    area_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(area_);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    area_->setPixmap(picture);
}

} // namespace vl::ui
