#include "platform/propertygrid/KindDelegates.h"

#include "platform/clock/Clock.h"
#include "platform/interaction/Interaction.h"
#include "platform/paths/Paths.h"
#include "platform/ui/VbColor.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionButton>

namespace vl::propertygrid {

QString qtInputMask(const EditMask& mask)
{
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");
    QString out;
    QChar blank;
    for (int p = 0; p < mask.length(); ++p) {
        if (mask.isLiteral(p)) {
            const QChar c = mask.literalAt(p);
            if (special.contains(c))
                out += u'\\';
            out += c;
            continue;
        }
        if (blank.isNull())
            blank = mask.prompt(p);
        // Every position optional, so that a half-typed value can still be committed;
        // the classes are checked again when the value is read back.
        switch (mask.classAt(p).unicode()) {
        case u'0':
        case u'9':
            out += u'0';
            break;
        case u'#':
            out += u'#';
            break;
        case u'L':
        case u'?':
            out += u'a';
            break;
        case u'A':
        case u'a':
            out += u'n';
            break;
        default:
            out += u'x';
            break;
        }
    }
    return out + u';' + (blank.isNull() ? QChar(u'_') : blank);
}

namespace {

// The check box the style draws, placed at the left of `rect`, vertically centred on a
// line of height `line` starting at `top`.
QRect indicatorRect(const QRect& rect, int top, int line)
{
    const int s = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
    return {rect.left(), top + (line - s) / 2, s, s};
}

void drawCheck(QPainter* p, const QStyleOptionViewItem& option, const QRect& box, bool on, bool enabled)
{
    QStyleOptionButton b;
    b.rect = box;
    b.state =
        (on ? QStyle::State_On : QStyle::State_Off) | (enabled ? QStyle::State_Enabled : QStyle::State_None);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &b, p, option.widget);
}

bool isPress(const QEvent* e)
{
    return e->type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent*>(e)->button() == Qt::LeftButton;
}

QPoint pressAt(const QEvent* e)
{
    return static_cast<const QMouseEvent*>(e)->position().toPoint();
}

bool isSpace(const QEvent* e)
{
    return e->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(e)->key() == Qt::Key_Space;
}

// ---- 0: text

class TextDelegate : public KindDelegate {
public:
    QWidget* createEditor(QWidget* parent, const PropertyItem& item) const override
    {
        const Constraints* c = item.ChoicesIfAny();
        if ((item.Flags() & EditCombo) && c && c->Count() > 0) {
            auto* box = new QComboBox(parent);
            box->setEditable(item.Flags() & EditText);
            for (int i = 0; i < c->Count(); ++i)
                box->addItem(c->Caption(i));
            return box;
        }
        if (item.MultiLine()) {
            auto* e = new QPlainTextEdit(parent);
            e->setFrameShape(QFrame::NoFrame);
            return e;
        }
        auto* e = new QLineEdit(parent);
        e->setFrame(false);
        if (item.Password())
            e->setEchoMode(QLineEdit::Password);
        if (const EditMask* m = item.Mask())
            e->setInputMask(qtInputMask(*m));
        else if (item.MaxLength() > 0)
            e->setMaxLength(item.MaxLength());
        return e;
    }
    void setEditorData(QWidget* editor, const PropertyItem& item) const override
    {
        const QString v = item.Value().toString();
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            const int i = box->findText(v, Qt::MatchExactly);
            if (i >= 0 || !box->isEditable())
                box->setCurrentIndex(i);
            else
                box->setEditText(v);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(editor)) {
            text->setPlainText(v);
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const EditMask* m = item.Mask();
            line->setText(m ? m->display(v) : v);
        }
    }
    std::optional<QVariant> editorValue(QWidget* editor, const PropertyItem& item) const override
    {
        QString v;
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            if (!box->isEditable() && box->currentIndex() < 0)
                return std::nullopt;
            v = box->currentText();
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(editor)) {
            v = text->toPlainText();
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const EditMask* m = item.Mask();
            v = m ? m->readShown(line->displayText()) : line->text();
        } else {
            return std::nullopt;
        }
        if (v == item.Value().toString())
            return std::nullopt;
        return QVariant(v);
    }
};

// ---- 1: whole number

class SliderEditor : public QWidget {
public:
    explicit SliderEditor(QWidget* parent) : QWidget(parent)
    {
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(2, 0, 2, 0);
        slider = new QSlider(Qt::Horizontal, this);
        label = new QLabel(this);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-00000")));
        l->addWidget(slider, 1);
        l->addWidget(label);
        QObject::connect(slider, &QSlider::valueChanged, label,
                         [this](int v) { label->setText(QString::number(v)); });
        setFocusProxy(slider);
    }
    QSlider* slider;
    QLabel* label;
};

class NumberDelegate : public KindDelegate {
public:
    QWidget* createEditor(QWidget* parent, const PropertyItem& item) const override
    {
        if (item.Range() == RangeStyle::Slider) {
            auto* s = new SliderEditor(parent);
            s->slider->setRange(item.Min(), item.Max());
            return s;
        }
        auto* spin = new QSpinBox(parent);
        spin->setFrame(false);
        spin->setRange(item.Min(), item.Max());
        spin->setButtonSymbols(item.Range() == RangeStyle::Spin ? QAbstractSpinBox::UpDownArrows
                                                                : QAbstractSpinBox::NoButtons);
        return spin;
    }
    void setEditorData(QWidget* editor, const PropertyItem& item) const override
    {
        const int v = item.Value().toInt();
        if (auto* s = dynamic_cast<SliderEditor*>(editor)) {
            s->slider->setValue(v);
            s->label->setText(QString::number(s->slider->value()));
        } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            spin->setValue(v);
        }
    }
    std::optional<QVariant> editorValue(QWidget* editor, const PropertyItem& item) const override
    {
        int v = 0;
        if (auto* s = dynamic_cast<SliderEditor*>(editor))
            v = s->slider->value();
        else if (auto* spin = qobject_cast<QSpinBox*>(editor))
            v = spin->value();
        else
            return std::nullopt;
        if (v == item.Value().toInt())
            return std::nullopt;
        return QVariant(v);
    }
};

// ---- 2: yes/no

class BoolDelegate : public KindDelegate {
public:
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QRect& rect,
               const PropertyItem& item) const override
    {
        const int line = std::min(rect.height(), p->fontMetrics().height() + 6);
        const QRect box = indicatorRect(rect, rect.top(), line);
        drawCheck(p, option, box, item.Value().toBool(), !item.ReadOnly());
        drawText(p, QRect(box.right() + 6, rect.top(), rect.right() - box.right() - 6, line),
                 item.DisplayText());
    }
    std::optional<QVariant> cellEvent(QEvent* event, const QRect& rect,
                                      const PropertyItem& item) const override
    {
        if ((isPress(event) && rect.contains(pressAt(event))) || isSpace(event))
            return QVariant(!item.Value().toBool());
        return std::nullopt;
    }
};

// ---- 3: colour

class ColorDelegate : public KindDelegate {
public:
    void paint(QPainter* p, const QStyleOptionViewItem&, const QRect& rect,
               const PropertyItem& item) const override
    {
        const int line = std::min(rect.height(), p->fontMetrics().height() + 6);
        const QRect swatch(rect.left(), rect.top() + 3, 2 * (line - 6), line - 6);
        p->save();
        p->setPen(QColor(Qt::black));
        p->setBrush(sheetColor(item.Value().toInt()));
        p->drawRect(swatch.adjusted(0, 0, -1, -1));
        p->restore();
        drawText(p, QRect(swatch.right() + 6, rect.top(), rect.right() - swatch.right() - 6, line),
                 item.DisplayText());
    }
    bool hasOwnButton() const override { return true; }
    std::optional<QVariant> ownButton(const PropertyItem& item) const override
    {
        const std::optional<QColor> c =
            vl::interaction::current().color(sheetColor(item.Value().toInt()), item.Caption());
        if (!c)
            return std::nullopt;
        return QVariant(vl::ui::vbFromColor(*c));
    }
};

// ---- 6: date

class DateDelegate : public KindDelegate {
public:
    QWidget* createEditor(QWidget* parent, const PropertyItem& item) const override
    {
        auto* e = new QDateEdit(parent);
        e->setFrame(false);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(item.Flags() & EditCombo);
        e->setReadOnly(!(item.Flags() & EditText) && !(item.Flags() & EditCombo));
        return e;
    }
    void setEditorData(QWidget* editor, const PropertyItem& item) const override
    {
        auto* e = qobject_cast<QDateEdit*>(editor);
        if (!e)
            return;
        const QDate d = item.Value().toDate();
        // An empty date opens on today; it stays empty unless the user changes it.
        const QDate shown = d.isValid() ? d : vl::clock::Now().date();
        e->setDate(shown);
        e->setProperty("vl_start", shown);
    }
    std::optional<QVariant> editorValue(QWidget* editor, const PropertyItem& item) const override
    {
        auto* e = qobject_cast<QDateEdit*>(editor);
        if (!e)
            return std::nullopt;
        const QDate d = e->date();
        if (d == item.Value().toDate() ||
            (!item.Value().toDate().isValid() && d == e->property("vl_start").toDate()))
            return std::nullopt;
        return QVariant(d);
    }
};

// ---- 7: picture

class PictureDelegate : public KindDelegate {
public:
    void paint(QPainter* p, const QStyleOptionViewItem&, const QRect& rect,
               const PropertyItem& item) const override
    {
        QRect text = rect;
        const QImage image = item.Picture();
        if (!image.isNull()) {
            const QSize s =
                image.size().scaled(QSize(rect.height() * 3, rect.height() - 4), Qt::KeepAspectRatio);
            const QRect r(rect.left(), rect.top() + (rect.height() - s.height()) / 2, s.width(), s.height());
            p->drawImage(r, image);
            text.setLeft(r.right() + 6);
        }
        drawText(p, text, item.DisplayText());
    }
    bool hasOwnButton() const override { return true; }
    std::optional<QVariant> ownButton(const PropertyItem& item) const override
    {
        vl::interaction::FileDialogRequest request;
        request.title = item.Caption();
        const QString current = item.Value().toString();
        request.fileName = current;
        const qsizetype slash = current.lastIndexOf(u'\\');
        if (slash > 0)
            request.initialFolder = current.left(slash + 1);
        request.filter =
            QStringLiteral("Images (*.bmp;*.jpg;*.jpeg;*.gif;*.png)|*.bmp;*.jpg;*.jpeg;*.gif;*.png|"
                           "Tous les fichiers (*.*)|*.*");
        const QString host = vl::interaction::current().openFileName(request);
        if (host.isEmpty())
            return std::nullopt;
        return QVariant(vl::paths::toLogical(host));
    }
};

// ---- 8: choice from a list

class EnumDelegate : public KindDelegate {
public:
    QWidget* createEditor(QWidget* parent, const PropertyItem& item) const override
    {
        auto* box = new QComboBox(parent);
        if (const Constraints* c = item.ChoicesIfAny())
            for (int i = 0; i < c->Count(); ++i)
                box->addItem(c->Caption(i));
        return box;
    }
    void setEditorData(QWidget* editor, const PropertyItem& item) const override
    {
        auto* box = qobject_cast<QComboBox*>(editor);
        const Constraints* c = item.ChoicesIfAny();
        if (box)
            box->setCurrentIndex(c ? c->IndexOfData(item.Value().toInt()) : -1);
    }
    std::optional<QVariant> editorValue(QWidget* editor, const PropertyItem& item) const override
    {
        auto* box = qobject_cast<QComboBox*>(editor);
        const Constraints* c = item.ChoicesIfAny();
        // Chosen by its place: two choices may have the same caption.
        if (!box || !c || box->currentIndex() < 0 || box->currentIndex() >= c->Count())
            return std::nullopt;
        const int32_t data = c->Data(box->currentIndex());
        if (data == item.Value().toInt())
            return std::nullopt;
        return QVariant(data);
    }
};

// ---- 10: group row

class GroupDelegate : public KindDelegate {
public:
    void paint(QPainter*, const QStyleOptionViewItem&, const QRect&, const PropertyItem&) const override {}
};

// ---- 12: options with check boxes

class OptionDelegate : public KindDelegate {
public:
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QRect& rect,
               const PropertyItem& item) const override
    {
        const Constraints* c = item.ChoicesIfAny();
        if (!c || c->Count() == 0)
            return;
        const int line = rect.height() / c->Count();
        const int v = item.Value().toInt();
        for (int i = 0; i < c->Count(); ++i) {
            const int top = rect.top() + i * line;
            const QRect box = indicatorRect(rect, top, line);
            const bool on = c->Data(i) != 0 && (v & c->Data(i)) == c->Data(i);
            drawCheck(p, option, box, on, !item.ReadOnly());
            drawText(p, QRect(box.right() + 6, top, rect.right() - box.right() - 6, line), c->Caption(i));
        }
    }
    int rowHeight(const PropertyItem& item, int lineHeight) const override
    {
        const Constraints* c = item.ChoicesIfAny();
        return std::max(lineHeight, (c ? c->Count() : 1) * lineHeight);
    }
    std::optional<QVariant> cellEvent(QEvent* event, const QRect& rect,
                                      const PropertyItem& item) const override
    {
        const Constraints* c = item.ChoicesIfAny();
        if (!c || c->Count() == 0 || !isPress(event) || !rect.contains(pressAt(event)))
            return std::nullopt;
        const int line = std::max(1, rect.height() / c->Count());
        const int i = (pressAt(event).y() - rect.top()) / line;
        if (i < 0 || i >= c->Count() || c->Data(i) == 0)
            return std::nullopt;
        const int v = item.Value().toInt();
        const int bits = c->Data(i);
        return QVariant((v & bits) == bits ? (v & ~bits) : (v | bits));
    }
};

} // namespace

std::unique_ptr<KindDelegate> makeKindDelegate(int kind)
{
    switch (kind) {
    case ItemNumber:
        return std::make_unique<NumberDelegate>();
    case ItemBool:
        return std::make_unique<BoolDelegate>();
    case ItemColor:
        return std::make_unique<ColorDelegate>();
    case ItemDate:
        return std::make_unique<DateDelegate>();
    case ItemPicture:
        return std::make_unique<PictureDelegate>();
    case ItemEnum:
        return std::make_unique<EnumDelegate>();
    case ItemGroup:
        return std::make_unique<GroupDelegate>();
    case ItemOption:
        return std::make_unique<OptionDelegate>();
    default:
        return std::make_unique<TextDelegate>();
    }
}

} // namespace vl::propertygrid
