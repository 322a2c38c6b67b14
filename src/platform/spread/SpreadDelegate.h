#pragma once
#include <QStyledItemDelegate>

namespace vl::spread {

class Spread;

// Draws and edits the cell kinds of the grid: check boxes (centred when asked,
// toggled by a click), drop-down lists, number fields; other cells as text.
class SpreadDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SpreadDelegate(Spread* owner);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // Where a picture of the given size is drawn in a cell (fit bits as the model's).
    static QRect pictureRect(const QRect& cell, const QSize& picture, int fit);
    // The rectangle of a check box in its cell.
    static QRect checkRect(const QStyleOptionViewItem& option, bool centred, const QWidget* w);

protected:
    // Draws a cell of one line of plain text, the common case, faster than the style's
    // general item drawing; false when the cell needs more (icon, check, wrapping, focus).
    static bool paintPlainText(QPainter* painter, const QStyleOptionViewItem& opt);

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    Spread* owner_;
    mutable bool changed_ = false;
};

}  // namespace vl::spread
