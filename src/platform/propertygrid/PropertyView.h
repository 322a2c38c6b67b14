#pragma once
// The parts of a property sheet on screen: the model the tree view reads, the tree view,
// the delegates that draw and edit each kind of value, the verbs and the help pane.
#include "platform/propertygrid/PropertyGrid.h"

#include <QAbstractItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <array>
#include <optional>

class QLabel;
class QFrame;
class QWidget;

namespace vl::propertygrid {

// The sheet as Qt's views read it: column 0 the captions, column 1 the values; the rows
// of an item are its children that are not hidden. The model holds nothing of its own.
class PropertyModel : public QAbstractItemModel {
public:
    PropertyModel(PropertyGrid& grid, QObject* parent) : QAbstractItemModel(parent), grid_(grid) {}

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static PropertyItem* item(const QModelIndex& index);
    QModelIndex indexOf(const PropertyItem& item, int column) const;

    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void rowChanged(const PropertyItem& item);

private:
    PropertyGrid& grid_;
};

// Whether the value cell opens an editor.
bool opensEditor(const PropertyItem& item);

// What one kind of value looks like and how it is edited. Each kind has its own.
class KindDelegate {
public:
    virtual ~KindDelegate() = default;
    // Draws the value in `rect` (the cell without its buttons).
    virtual void paint(QPainter* p, const QStyleOptionViewItem& option, const QRect& rect,
                       const PropertyItem& item) const;
    virtual int rowHeight(const PropertyItem& item, int lineHeight) const;
    virtual QWidget* createEditor(QWidget* /*parent*/, const PropertyItem& /*item*/) const { return nullptr; }
    virtual void setEditorData(QWidget* /*editor*/, const PropertyItem& /*item*/) const {}
    // The value the editor holds, nothing when it holds no change.
    virtual std::optional<QVariant> editorValue(QWidget* /*editor*/, const PropertyItem& /*item*/) const
    {
        return std::nullopt;
    }
    // A mouse or key event on the value cell, outside its buttons: the value it sets.
    virtual std::optional<QVariant> cellEvent(QEvent* /*event*/, const QRect& /*rect*/,
                                              const PropertyItem& /*item*/) const
    {
        return std::nullopt;
    }
    // Whether the kind answers its "..." itself (colours and pictures, through the
    // Interaction service) rather than raising InplaceButtonDown.
    virtual bool hasOwnButton() const { return false; }
    // The value the user chose through it, nothing when cancelled.
    virtual std::optional<QVariant> ownButton(const PropertyItem& /*item*/) const { return std::nullopt; }

    // Plain text in `rect`: one line elided, or up to `lines` lines wrapped.
    static void drawText(QPainter* p, const QRect& rect, const QString& text, int lines = 1);
};

// The tree view's delegate: draws the rows (categories across both columns, captions,
// values, buttons, lines) and hands each value cell to the delegate of its kind.
class PropertyDelegate : public QStyledItemDelegate {
public:
    PropertyDelegate(PropertyGrid& grid, QObject* parent);
    ~PropertyDelegate() override;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    const KindDelegate& of(const PropertyItem& item) const;
    // The buttons drawn in a value cell and their places.
    std::vector<std::pair<InplaceButton*, QRect>> buttonRects(const PropertyItem& item, const QRect& cell,
                                                              bool selected) const;
    int lineHeight() const;

private:
    PropertyGrid& grid_;
    std::array<std::unique_ptr<KindDelegate>, 13> kinds_;
    std::unique_ptr<KindDelegate> plain_;
};

// The tree: lines and the margin in the sheet's line colour, the splitter between the
// columns that the user drags.
class PropertyTreeView : public QTreeView {
public:
    PropertyTreeView(PropertyGrid& grid, QWidget* parent);
    void layoutNow() { executeDelayedItemsLayout(); }

protected:
    void drawRow(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void drawBranches(QPainter* p, const QRect& rect, const QModelIndex& index) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    using QTreeView::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    bool nearSplitter(const QPoint& pos) const;
    PropertyGrid& grid_;
    bool dragging_ = false;
};

struct GridParts {
    QWidget* outer = nullptr;
    PropertyTreeView* view = nullptr;
    PropertyModel* model = nullptr;
    PropertyDelegate* delegate = nullptr;
    QLabel* verbs = nullptr;
    QFrame* help = nullptr;
    QLabel* helpCaption = nullptr;
    QLabel* helpText = nullptr;
    QObject* watcher = nullptr;
};

// A text shown in a tool tip exactly as written, never read as markup.
QString plainToolTip(const QString& text);

} // namespace vl::propertygrid
