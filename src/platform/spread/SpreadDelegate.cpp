#include "platform/spread/SpreadDelegate.h"

#include "platform/spread/Spread.h"
#include "platform/spread/SpreadTableModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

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

void SpreadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    if (index.data(SpreadTableModel::CellTypeRole).toInt() == int(CellType::Picture)) {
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
    if (index.data(SpreadTableModel::CellTypeRole).toInt() != int(CellType::CheckBox)) {
        if (index.data(SpreadTableModel::WordWrapRole).toBool()) {
            QStyleOptionViewItem wrapped = option;
            wrapped.features |= QStyleOptionViewItem::WrapText;
            QStyledItemDelegate::paint(painter, wrapped, index);
        } else {
            QStyledItemDelegate::paint(painter, option, index);
        }
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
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
        box->addItems(index.data(SpreadTableModel::ComboListRole).toString().split(u'\t'));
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
