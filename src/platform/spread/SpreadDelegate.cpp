#include "platform/spread/SpreadDelegate.h"

#include "platform/spread/Spread.h"
#include "platform/spread/SpreadTableModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

namespace vl::spread {

SpreadDelegate::SpreadDelegate(Spread* owner) : QStyledItemDelegate(owner), owner_(owner) {}

QRect SpreadDelegate::checkRect(const QStyleOptionViewItem& option, bool centred, const QWidget* w)
{
    const QStyle* st = w ? w->style() : QApplication::style();
    const int side = st->pixelMetric(QStyle::PM_IndicatorWidth, &option, w);
    const int x = centred ? option.rect.center().x() - side / 2 + 1 : option.rect.left() + 3;
    return QRect(x, option.rect.center().y() - side / 2 + 1, side, side);
}

QRect SpreadDelegate::pictureRect(const QRect& cell, const QSize& picture, int fit)
{
    QSize size = picture;
    if (fit & 1)
        size = (fit & 2) ? picture.scaled(cell.size(), Qt::KeepAspectRatio) : cell.size();
    QRect r(cell.topLeft(), size);
    if (fit & 4)
        r.moveCenter(cell.center());
    return r;  // may stand out of the cell: the painter clips it
}

bool SpreadDelegate::paintPlainText(QPainter* painter, const QStyleOptionViewItem& opt)
{
    // Most cells of a list are one line of text on a plain or coloured ground. The
    // style's general item drawing lays each text out three times (to size it, to
    // elide it, to draw it); here it is laid out once and drawn from that layout, and
    // elided only when it does not fit. Anything else goes the style's way.
    const auto special = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                         QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDisplay;
    if ((opt.features & special) != (opt.features & QStyleOptionViewItem::HasDisplay) ||
        (opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) ||
        opt.direction != Qt::LeftToRight || opt.text.contains(u'\n'))
        return false;
    const QWidget* w = opt.widget;
    const QStyle* st = w ? w->style() : QApplication::style();
    st->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, w);
    if (opt.text.isEmpty())
        return true;
    const int margin = st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    const QRect r = opt.rect.adjusted(margin, 0, -margin, 0);
    QPalette::ColorGroup cg = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active))
        cg = QPalette::Inactive;
    const QColor pen = opt.palette.color(
        cg, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);

    QTextLayout layout(opt.text, opt.font, painter->device());
    QTextOption to;
    to.setWrapMode(QTextOption::NoWrap);
    to.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(to);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);  // one line, however long
    layout.endLayout();
    const qreal width = line.naturalTextWidth();

    const QPen oldPen = painter->pen();
    painter->setPen(pen);
    const Qt::Alignment a = QStyle::visualAlignment(opt.direction, opt.displayAlignment);
    const qreal h = line.height();
    const qreal y = (a & Qt::AlignTop)      ? r.top()
                    : (a & Qt::AlignBottom) ? r.bottom() + 1 - h
                                            : r.top() + (r.height() - h) / 2;
    if (width <= r.width()) {
        const qreal x = (a & Qt::AlignRight)     ? r.right() + 1 - width
                        : (a & Qt::AlignHCenter) ? r.left() + (r.width() - width) / 2
                                                 : r.left();
        line.draw(painter, QPointF(x, y));
    } else if (opt.textElideMode == Qt::ElideRight) {
        // Too long: the characters that fit, then an ellipsis, from the same layout.
        const QString dots(QChar(0x2026));
        const QFontMetricsF fm(opt.font, painter->device());
        const qreal room = r.width() - fm.horizontalAdvance(dots);
        int cut = line.xToCursor(room, QTextLine::CursorBetweenCharacters);
        while (cut > 0 && line.cursorToX(cut) > room)
            --cut;
        const qreal end = cut > 0 ? line.cursorToX(cut) : 0;
        painter->save();
        painter->setClipRect(QRectF(r.left(), opt.rect.top(), end, opt.rect.height()), Qt::IntersectClip);
        line.draw(painter, QPointF(r.left(), y));
        painter->restore();
        const QFont oldFont = painter->font();
        painter->setFont(opt.font);
        painter->drawText(QPointF(r.left() + end, y + line.ascent()), dots);
        painter->setFont(oldFont);
    } else {
        const QFont oldFont = painter->font();
        painter->setFont(opt.font);
        const QString shown = QFontMetrics(opt.font, painter->device())
                                  .elidedText(opt.text, opt.textElideMode, r.width());
        painter->drawText(r, int(a), shown);
        painter->setFont(oldFont);
    }
    painter->setPen(oldPen);
    return true;
}

void SpreadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    const int type = index.data(SpreadTableModel::CellTypeRole).toInt();
    if (type == int(CellType::Picture)) {
        QStyledItemDelegate::paint(painter, option, index);  // background and selection
        const QPixmap pic = index.data(SpreadTableModel::PictureRole).value<QPixmap>();
        if (!pic.isNull()) {
            const int fit = index.data(SpreadTableModel::PictureFitRole).toInt();
            const QRect target = pictureRect(option.rect, pic.size(), fit);
            painter->save();
            painter->setClipRect(option.rect);
            if (fit & 1)
                painter->drawPixmap(target, pic);
            else
                painter->drawPixmap(target.topLeft(), pic);
            painter->restore();
        }
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (type != int(CellType::CheckBox)) {
        if (index.data(SpreadTableModel::WordWrapRole).toBool()) {
            QStyleOptionViewItem wrapped = option;
            wrapped.features |= QStyleOptionViewItem::WrapText;
            QStyledItemDelegate::paint(painter, wrapped, index);
        } else if (!paintPlainText(painter, opt)) {
            QStyledItemDelegate::paint(painter, option, index);
        }
        return;
    }
    const QWidget* w = opt.widget;
    QStyle* st = w ? w->style() : QApplication::style();
    // The cell without its text and indicator, then the box where the grid puts it.
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    opt.text.clear();
    st->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
    const bool centred = index.data(SpreadTableModel::CheckCenterRole).toBool();
    QStyleOptionButton box;
    box.rect = checkRect(option, centred, w);
    box.state = QStyle::State_Enabled;
    const auto state = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
    box.state |= state == Qt::Checked ? QStyle::State_On
               : state == Qt::PartiallyChecked ? QStyle::State_NoChange : QStyle::State_Off;
    st->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, w);
    const QString caption = index.data(SpreadTableModel::CheckTextRole).toString();
    if (!caption.isEmpty() && !centred) {
        const QRect text = option.rect.adjusted(box.rect.right() - option.rect.left() + 4, 0, 0, 0);
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, caption);
    }
}

bool SpreadDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (index.data(SpreadTableModel::CellTypeRole).toInt() != int(CellType::CheckBox))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        toggle = me->button() == Qt::LeftButton && option.rect.contains(me->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        toggle = key == Qt::Key_Space || key == Qt::Key_Select;
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        return true;  // a double click must not toggle twice
    }
    if (!toggle)
        return false;
    const auto state = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
    return model->setData(index, state == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                          Qt::CheckStateRole);
}

QWidget* SpreadDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    changed_ = false;
    emit owner_->EditMode(index.column() + 1, index.row() + 1, 1, false);
    const auto type = CellType(index.data(SpreadTableModel::CellTypeRole).toInt());
    if (type == CellType::ComboBox) {
        auto* box = new QComboBox(parent);
        box->addItems(comboItems(index.data(SpreadTableModel::ComboListRole).toString()));
        box->setEditable(index.data(SpreadTableModel::ComboEditableRole).toBool());
        box->setMaxVisibleItems(index.data(SpreadTableModel::ComboMaxDropRole).toInt());
        return box;
    }
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        if (type == CellType::Number || type == CellType::Float || type == CellType::Integer ||
            type == CellType::Currency || type == CellType::Percent) {
            auto* v = new QDoubleValidator(line);
            v->setDecimals(index.data(SpreadTableModel::DecPlacesRole).toInt());
            line->setValidator(v);
        }
    }
    return w;
}

void SpreadDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const QString t = index.data(Qt::EditRole).toString();
        const int i = box->findText(t);
        if (i >= 0)
            box->setCurrentIndex(i);
        else if (box->isEditable())
            box->setEditText(t);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void SpreadDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const
{
    const QString before = index.data(Qt::EditRole).toString();
    QString after;
    if (auto* box = qobject_cast<QComboBox*>(editor))
        after = box->currentText();
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        after = line->text();
    else {
        QStyledItemDelegate::setModelData(editor, model, index);
        changed_ = true;
        return;
    }
    if (after != before) {
        changed_ = true;
        model->setData(index, after, Qt::EditRole);
    }
}

void SpreadDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    QStyledItemDelegate::destroyEditor(editor, index);
    emit owner_->EditMode(index.column() + 1, index.row() + 1, 0, changed_);
    changed_ = false;
}

}  // namespace vl::spread
