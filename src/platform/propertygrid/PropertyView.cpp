#include "platform/propertygrid/PropertyView.h"

#include "platform/propertygrid/KindDelegates.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QToolTip>

namespace vl::propertygrid {

// ---- Model

PropertyItem* PropertyModel::item(const QModelIndex& index)
{
    return static_cast<PropertyItem*>(index.internalPointer());
}

QModelIndex PropertyModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column > 1 || parent.column() > 0)
        return {};
    const PropertyItem* p = parent.isValid() ? item(parent) : grid_.root_.get();
    const auto& rows = p->shown();
    if (size_t(row) >= rows.size())
        return {};
    return createIndex(row, column, rows[size_t(row)]);
}

QModelIndex PropertyModel::parent(const QModelIndex& child) const
{
    const PropertyItem* c = item(child);
    if (!c || !c->parent_ || c->parent_->kind_ == PropertyItem::kRoot)
        return {};
    PropertyItem* p = c->parent_;
    p->parent_->shown();
    return createIndex(p->shownRow_, 0, p);
}

int PropertyModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const PropertyItem* p = parent.isValid() ? item(parent) : grid_.root_.get();
    return int(p->shown().size());
}

int PropertyModel::columnCount(const QModelIndex&) const
{
    return 2;
}

QVariant PropertyModel::data(const QModelIndex& index, int role) const
{
    const PropertyItem* it = item(index);
    if (!it)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? QVariant(it->Caption()) : QVariant(it->DisplayText());
    case Qt::EditRole:
        return index.column() == 0 ? QVariant(it->Caption()) : it->Value();
    case Qt::AccessibleDescriptionRole:
        return it->Description();
    default:
        return {};
    }
}

bool PropertyModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    PropertyItem* it = item(index);
    if (!it || it->detached_ || role != Qt::EditRole || index.column() != 1 || it->IsCategory() ||
        it->ReadOnly())
        return false;
    it->userEdit(value);
    return true;
}

Qt::ItemFlags PropertyModel::flags(const QModelIndex& index) const
{
    const PropertyItem* it = item(index);
    if (!it)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 1 && opensEditor(*it))
        f |= Qt::ItemIsEditable;
    return f;
}

QModelIndex PropertyModel::indexOf(const PropertyItem& it, int column) const
{
    if (it.detached_ || !it.parent_ || it.kind_ == PropertyItem::kRoot)
        return {};
    const auto& rows = it.parent_->shown();
    if (it.shownRow_ < 0 || size_t(it.shownRow_) >= rows.size() || rows[size_t(it.shownRow_)] != &it)
        return {};
    if (it.parent_->kind_ != PropertyItem::kRoot && !indexOf(*it.parent_, 0).isValid())
        return {};
    return createIndex(it.shownRow_, column, const_cast<PropertyItem*>(&it));
}

void PropertyModel::rowChanged(const PropertyItem& item)
{
    const QModelIndex first = indexOf(item, 0);
    if (first.isValid())
        emit dataChanged(first, first.siblingAtColumn(1));
}

bool opensEditor(const PropertyItem& item)
{
    if (item.ReadOnly() || item.IsCategory())
        return false;
    const int f = item.Flags();
    switch (item.Kind()) {
    case ItemString: {
        const Constraints* c = item.ChoicesIfAny();
        return (f & EditText) || ((f & EditCombo) && c && c->Count() > 0);
    }
    case ItemNumber:
        return f & EditText;
    case ItemDate:
    case ItemEnum:
        return f & (EditText | EditCombo);
    default:
        return false;
    }
}

// ---- Drawing helpers

void KindDelegate::paint(QPainter* p, const QStyleOptionViewItem&, const QRect& rect,
                         const PropertyItem& item) const
{
    drawText(p, rect, item.DisplayText(), std::max(1, item.LineCount()));
}

int KindDelegate::rowHeight(const PropertyItem& item, int lineHeight) const
{
    return std::max(lineHeight, item.RowHeight());
}

void KindDelegate::drawText(QPainter* p, const QRect& rect, const QString& text, int lines)
{
    if (lines <= 1) {
        const QString shown = p->fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
        p->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        return;
    }
    p->save();
    p->setClipRect(rect);
    p->drawText(rect.adjusted(0, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    p->restore();
}

namespace {

QColor colorOr(int32_t own, int32_t sheet)
{
    return sheetColor(own != -1 ? own : sheet);
}

void drawGlyph(QPainter* p, const QRect& area, bool expanded, const QColor& pen)
{
    const int s = 9;
    const QRect box(area.center().x() - s / 2, area.center().y() - s / 2, s, s);
    p->save();
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawRect(box);
    p->drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
    if (!expanded)
        p->drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
    p->restore();
}

} // namespace

// ---- Delegate

PropertyDelegate::PropertyDelegate(PropertyGrid& grid, QObject* parent)
    : QStyledItemDelegate(parent), grid_(grid), plain_(makeKindDelegate(-1))
{
    for (int k = 0; k < int(kinds_.size()); ++k)
        if (isKnownKind(k))
            kinds_[size_t(k)] = makeKindDelegate(k);
}

PropertyDelegate::~PropertyDelegate() = default;

const KindDelegate& PropertyDelegate::of(const PropertyItem& item) const
{
    const int k = item.Kind();
    if (k >= 0 && k < int(kinds_.size()) && kinds_[size_t(k)])
        return *kinds_[size_t(k)];
    return *plain_;
}

int PropertyDelegate::lineHeight() const
{
    return grid_.parts_->view->fontMetrics().height() + 6;
}

std::vector<std::pair<InplaceButton*, QRect>>
PropertyDelegate::buttonRects(const PropertyItem& item, const QRect& cell, bool selected) const
{
    std::vector<std::pair<InplaceButton*, QRect>> out;
    const InplaceButtons* list = item.ButtonsIfAny();
    if (!list || list->Count() == 0)
        return out;
    // A category's buttons stand at the right of its row at all times.
    selected = selected || item.IsCategory();
    const QFontMetrics fm = grid_.parts_->view->fontMetrics();
    const int h = std::min(cell.height(), lineHeight());
    int right = cell.right();
    for (int i = list->Count() - 1; i >= 0; --i) {
        InplaceButton& b = (*list)[i];
        if (!selected && !b.ShowAlways())
            continue;
        const int w = std::max(h, fm.horizontalAdvance(b.Caption()) + 10);
        out.insert(out.begin(), {&b, QRect(right - w + 1, cell.top(), w, h)});
        right -= w;
    }
    return out;
}

void PropertyDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const PropertyItem* it = PropertyModel::item(index);
    if (!it)
        return;
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    p->save();
    p->setFont(option.font);
    if (index.column() == 0) {
        QColor back = colorOr(it->CaptionBackColor(), grid_.viewBack_);
        QColor fore = colorOr(it->CaptionForeColor(), grid_.viewFore_);
        if (selected) {
            back = option.palette.color(QPalette::Active, QPalette::Highlight);
            fore = option.palette.color(QPalette::Active, QPalette::HighlightedText);
        }
        p->fillRect(r, back);
        p->setPen(fore);
        KindDelegate::drawText(p, r.adjusted(4, 0, -2, 0), it->Caption());
    } else {
        p->fillRect(r, colorOr(it->ValueBackColor(), grid_.viewBack_));
        p->setPen(colorOr(it->ValueForeColor(), grid_.viewFore_));
        const auto buttons = buttonRects(*it, r, selected);
        QRect content = r.adjusted(4, 0, -2, 0);
        if (!buttons.empty())
            content.setRight(buttons.front().second.left() - 2);
        of(*it).paint(p, option, content, *it);
        for (const auto& [b, br] : buttons) {
            QStyleOptionToolButton tb;
            tb.initFrom(grid_.parts_->view);
            tb.rect = br;
            tb.text = b->Caption();
            tb.state = QStyle::State_Enabled | QStyle::State_Raised;
            tb.subControls = QStyle::SC_ToolButton;
            tb.toolButtonStyle = Qt::ToolButtonTextOnly;
            tb.font = option.font;
            QApplication::style()->drawComplexControl(QStyle::CC_ToolButton, &tb, p, grid_.parts_->view);
        }
    }
    p->setPen(sheetColor(grid_.lineColor_));
    p->drawLine(r.bottomLeft(), r.bottomRight());
    if (index.column() == 0)
        p->drawLine(r.topRight(), r.bottomRight());
    p->restore();
}

QSize PropertyDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const PropertyItem* it = PropertyModel::item(index);
    const int lh = lineHeight();
    if (!it || it->IsCategory())
        return {option.rect.width(), lh};
    return {option.rect.width(), of(*it).rowHeight(*it, lh)};
}

QWidget* PropertyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const
{
    const PropertyItem* it = PropertyModel::item(index);
    if (!it || it->detached_ || index.column() != 1 || !opensEditor(*it))
        return nullptr;
    QWidget* editor = of(*it).createEditor(parent, *it);
    if (editor)
        editor->setAutoFillBackground(true);
    return editor;
}

void PropertyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const PropertyItem* it = PropertyModel::item(index);
    if (it && !it->detached_)
        of(*it).setEditorData(editor, *it);
}

void PropertyDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    const PropertyItem* it = PropertyModel::item(index);
    if (!it || it->detached_)
        return;
    if (const std::optional<QVariant> v = of(*it).editorValue(editor, *it))
        model->setData(index, *v, Qt::EditRole);
}

void PropertyDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const PropertyItem* it = PropertyModel::item(index);
    QRect r = option.rect.adjusted(1, 0, 0, -1);
    if (it) {
        const auto buttons = buttonRects(*it, option.rect, true);
        if (!buttons.empty())
            r.setRight(buttons.front().second.left() - 1);
        r.setHeight(std::min(r.height(), std::max(lineHeight(), it->RowHeight())));
    }
    editor->setGeometry(r);
}

bool PropertyDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The mouse is the view's affair (PropertyTreeView); keys come here.
    if (event->type() != QEvent::KeyPress)
        return false;
    const QModelIndex value = index.siblingAtColumn(1);
    PropertyItem* it = PropertyModel::item(value);
    if (!it || it->detached_ || it->IsCategory() || it->ReadOnly() || it->Flags() == EditNone)
        return false;
    QStyleOptionViewItem opt = option;
    opt.rect = grid_.parts_->view->visualRect(value);
    if (const std::optional<QVariant> v = of(*it).cellEvent(event, opt.rect, *it)) {
        model->setData(value, *v, Qt::EditRole);
        return true;
    }
    return false;
}

bool PropertyDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const PropertyItem* it = PropertyModel::item(index);
    if (it && index.column() == 1) {
        for (const auto& [b, r] : buttonRects(*it, option.rect, it->Selected()))
            if (r.contains(event->pos()) && !b->ToolTip().isEmpty()) {
                QToolTip::showText(event->globalPos(), plainToolTip(b->ToolTip()), view, r);
                return true;
            }
    }
    if (it) {
        // A text too long for its cell is shown whole.
        const QString text = index.column() == 0 ? it->Caption() : it->DisplayText();
        if (!text.isEmpty() && view->fontMetrics().horizontalAdvance(text) > option.rect.width() - 6) {
            QToolTip::showText(event->globalPos(), plainToolTip(text), view, option.rect);
            return true;
        }
    }
    QToolTip::hideText();
    return true;
}

// ---- Tree view

PropertyTreeView::PropertyTreeView(PropertyGrid& grid, QWidget* parent) : QTreeView(parent), grid_(grid)
{
    setHeaderHidden(true);
    setUniformRowHeights(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setIndentation(14);
    setRootIsDecorated(true);
    setAllColumnsShowFocus(true);
    setAnimated(false);
    setMouseTracking(true);
    setFrameShape(QFrame::StyledPanel);
    header()->setStretchLastSection(true);
    header()->setMinimumSectionSize(16);
}

bool PropertyTreeView::nearSplitter(const QPoint& pos) const
{
    return std::abs(pos.x() - header()->sectionViewportPosition(1)) <= 3;
}

void PropertyTreeView::drawRow(QPainter* p, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const PropertyItem* it = PropertyModel::item(index);
    if (!it || !it->IsCategory()) {
        QTreeView::drawRow(p, option, index);
        return;
    }
    // A category runs across both columns, in the colour of the lines.
    const QRect r = option.rect;
    p->save();
    p->fillRect(r, sheetColor(grid_.lineColor_));
    const QColor fore = sheetColor(grid_.categoryFore_);
    if (!it->shown().empty())
        drawGlyph(p, QRect(r.left(), r.top(), indentation(), r.height()), isExpanded(index), fore);
    QFont bold = option.font;
    bold.setBold(true);
    p->setFont(bold);
    p->setPen(fore);
    const QRect text = r.adjusted(indentation() + 2, 0, -2, 0);
    const auto buttons = grid_.parts_->delegate->buttonRects(*it, r, true);
    QRect captionRect = text;
    if (!buttons.empty())
        captionRect.setRight(buttons.front().second.left() - 2);
    p->drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                p->fontMetrics().elidedText(it->Caption(), Qt::ElideRight, captionRect.width()));
    p->setFont(option.font);
    for (const auto& [b, br] : buttons) {
        QStyleOptionToolButton tb;
        tb.initFrom(this);
        tb.rect = br;
        tb.text = b->Caption();
        tb.state = QStyle::State_Enabled | QStyle::State_Raised;
        tb.subControls = QStyle::SC_ToolButton;
        tb.toolButtonStyle = Qt::ToolButtonTextOnly;
        tb.font = option.font;
        QApplication::style()->drawComplexControl(QStyle::CC_ToolButton, &tb, p, this);
    }
    if (currentIndex().isValid() && currentIndex().internalPointer() == it) {
        p->setPen(QPen(fore, 1, Qt::DotLine));
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }
    p->restore();
}

void PropertyTreeView::drawBranches(QPainter* p, const QRect& rect, const QModelIndex& index) const
{
    p->fillRect(rect, sheetColor(grid_.lineColor_));
    const PropertyItem* it = PropertyModel::item(index);
    if (it && !it->shown().empty())
        drawGlyph(p, QRect(rect.right() - indentation() + 1, rect.top(), indentation(), rect.height()),
                  isExpanded(index), sheetColor(grid_.categoryFore_));
}

void PropertyTreeView::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton && nearSplitter(pos)) {
        dragging_ = true;
        return;
    }
    const QModelIndex at = indexAt(pos);
    PropertyItem* it = PropertyModel::item(at);
    if (e->button() == Qt::RightButton) {
        if (it)
            grid_.rightClick(*it);
        return;
    }
    if (it && it->IsCategory() && e->button() == Qt::LeftButton) {
        const QRect row = visualRect(at.siblingAtColumn(0)).united(visualRect(at.siblingAtColumn(1)));
        for (const auto& [b, r] : grid_.parts_->delegate->buttonRects(*it, row, true))
            if (r.contains(pos)) {
                grid_.pressButton(*b);
                return;
            }
    }
    if (!it || it->IsCategory() || e->button() != Qt::LeftButton) {
        QTreeView::mousePressEvent(e);
        return;
    }
    const bool wasSelected = it->Selected();
    const QRect cell = visualRect(at.siblingAtColumn(1));
    InplaceButton* pressed = nullptr;
    for (const auto& [b, r] : grid_.parts_->delegate->buttonRects(*it, cell, wasSelected))
        if (r.contains(pos))
            pressed = b;
    QTreeView::mousePressEvent(e);
    if (pressed) {
        grid_.pressButton(*pressed);
        return;
    }
    if (cell.contains(pos) && !it->detached_ && !it->ReadOnly() && it->Flags() != EditNone) {
        QRect content = cell.adjusted(4, 0, -2, 0);
        const auto buttons = grid_.parts_->delegate->buttonRects(*it, cell, true);
        if (!buttons.empty())
            content.setRight(buttons.front().second.left() - 2);
        if (const std::optional<QVariant> v = grid_.parts_->delegate->of(*it).cellEvent(e, content, *it))
            grid_.parts_->model->setData(grid_.parts_->model->indexOf(*it, 1), *v, Qt::EditRole);
    }
}

void PropertyTreeView::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (dragging_) {
        const int w = std::max(1, viewport()->width());
        grid_.setSplitterPos(std::clamp(double(pos.x()) / w, 0.1, 0.9));
        return;
    }
    viewport()->setCursor(nearSplitter(pos) ? Qt::SplitHCursor : Qt::ArrowCursor);
    QTreeView::mouseMoveEvent(e);
}

void PropertyTreeView::mouseReleaseEvent(QMouseEvent* e)
{
    if (dragging_) {
        dragging_ = false;
        return;
    }
    QTreeView::mouseReleaseEvent(e);
}

void PropertyTreeView::resizeEvent(QResizeEvent* e)
{
    QTreeView::resizeEvent(e);
    grid_.applyColumns();
}

void PropertyTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    if (!grid_.applying_)
        grid_.selectionMoved(PropertyModel::item(current));
}

bool PropertyTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (grid_.applying_ || grid_.batch_)
        return false;
    return QTreeView::edit(index.column() == 0 ? index.siblingAtColumn(1) : index, trigger, event);
}

} // namespace vl::propertygrid
