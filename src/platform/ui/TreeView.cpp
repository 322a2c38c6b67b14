#include "platform/ui/TreeView.h"

#include "platform/error/VbError.h"
#include "platform/ui/Screen.h"

#include <QApplication>
#include <QTreeWidget>

namespace vl::ui {

namespace {

[[noreturn]] void notFound()
{
    raiseVbError(err::ElementNotFound, QStringLiteral("Element not found"));
}

} // namespace

// ---- TreeNode

QString TreeNode::Text() const
{
    return item_->text(0);
}

void TreeNode::setText(const QString& text)
{
    item_->setText(0, text);
}

void TreeNode::setImage(const QString& imageKey)
{
    image_ = imageKey;
    item_->setIcon(0, imageKey.isEmpty() ? QIcon() : tree_->image(imageKey));
}

bool TreeNode::Expanded() const
{
    return item_->isExpanded();
}

void TreeNode::setExpanded(bool expanded)
{
    item_->setExpanded(expanded);
}

bool TreeNode::Checked() const
{
    return item_->checkState(0) == Qt::Checked;
}

void TreeNode::setChecked(bool checked)
{
    item_->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

bool TreeNode::Selected() const
{
    return tree_->SelectedItem() == this;
}

void TreeNode::setSelected(bool selected)
{
    if (selected)
        tree_->setSelectedItem(this);
    else if (Selected())
        tree_->setSelectedItem(nullptr);
}

TreeNode* TreeNode::Parent() const
{
    return tree_->nodeOf(item_->parent());
}

TreeNode* TreeNode::Child() const
{
    return item_->childCount() > 0 ? tree_->nodeOf(item_->child(0)) : nullptr;
}

namespace {

QTreeWidgetItem* sibling(QTreeWidgetItem* item, int offset)
{
    QTreeWidgetItem* parent = item->parent();
    QTreeWidget* w = item->treeWidget();
    const int i = parent ? parent->indexOfChild(item) : w->indexOfTopLevelItem(item);
    const int j = i + offset;
    const int count = parent ? parent->childCount() : w->topLevelItemCount();
    if (j < 0 || j >= count)
        return nullptr;
    return parent ? parent->child(j) : w->topLevelItem(j);
}

} // namespace

TreeNode* TreeNode::Next() const
{
    return tree_->nodeOf(sibling(item_, 1));
}

TreeNode* TreeNode::Previous() const
{
    return tree_->nodeOf(sibling(item_, -1));
}

int TreeNode::Children() const
{
    return item_->childCount();
}

// ---- TreeView

TreeView::TreeView(Container& container, const QString& name) : Control(container, name)
{
    tree_ = new QTreeWidget(container.containerWidget());
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(
        tree_, &QTreeWidget::currentItemChanged, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
            // A mouse press is followed by its click, which tells; keys tell here.
            if (updating_ || selecting_ || !current || QApplication::mouseButtons() != Qt::NoButton)
                return;
            if (TreeNode* n = nodeOf(current); n && NodeClick)
                NodeClick(*n);
        });
    QObject::connect(tree_, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* item, int) {
        if (TreeNode* n = nodeOf(item); n && NodeClick)
            NodeClick(*n);
    });
    QObject::connect(tree_, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* item) {
        if (TreeNode* n = nodeOf(item); n && Expand && !updating_)
            Expand(*n);
    });
    QObject::connect(tree_, &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem* item) {
        if (TreeNode* n = nodeOf(item); n && Collapse && !updating_)
            Collapse(*n);
    });
    QObject::connect(tree_, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* item, int) {
        if (TreeNode* n = nodeOf(item); n && NodeCheck && checkboxes_ && !updating_)
            NodeCheck(*n);
    });
    setWidget(tree_);
}

TreeView::~TreeView()
{
    updating_ = true;
    byKey_.clear();
    nodes_.clear();
}

TreeNode* TreeView::nodeOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    const auto it = nodes_.find(item);
    return it == nodes_.end() ? nullptr : it->second.get();
}

TreeNode& TreeView::Add(const QString& relative, int relationship, const QString& key, const QString& text,
                        const QString& image)
{
    if (!key.isEmpty() && byKey_.contains(key))
        raiseVbError(err::KeyNotUnique, QStringLiteral("Key is not unique in collection"));
    if (relationship < tvwFirst || relationship > tvwChild)
        raiseVbError(vberr::InvalidProcedureCall);
    QTreeWidgetItem* rel = nullptr;
    if (!relative.isEmpty()) {
        const auto found = byKey_.constFind(relative);
        if (found == byKey_.cend())
            notFound();
        rel = found.value()->item();
    }
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    if (checkboxes_)
        item->setCheckState(0, Qt::Unchecked);
    updating_ = true;
    QTreeWidgetItem* parent = rel ? rel->parent() : nullptr;
    auto insertAt = [&](QTreeWidgetItem* p, int index) {
        if (p)
            p->insertChild(index, item);
        else
            tree_->insertTopLevelItem(index, item);
    };
    const auto indexIn = [&](QTreeWidgetItem* p, QTreeWidgetItem* it) {
        return p ? p->indexOfChild(it) : tree_->indexOfTopLevelItem(it);
    };
    const auto countIn = [&](QTreeWidgetItem* p) { return p ? p->childCount() : tree_->topLevelItemCount(); };
    if (!rel) {
        insertAt(nullptr, relationship == tvwFirst ? 0 : tree_->topLevelItemCount());
    } else if (relationship == tvwChild) {
        rel->addChild(item);
    } else if (relationship == tvwFirst) {
        insertAt(parent, 0);
    } else if (relationship == tvwLast) {
        insertAt(parent, countIn(parent));
    } else if (relationship == tvwNext) {
        insertAt(parent, indexIn(parent, rel) + 1);
    } else {
        insertAt(parent, indexIn(parent, rel));
    }
    updating_ = false;
    auto node = std::unique_ptr<TreeNode>(new TreeNode(*this, item, key));
    TreeNode& n = *node;
    nodes_.emplace(item, std::move(node));
    if (!key.isEmpty())
        byKey_.insert(key, &n);
    if (!image.isEmpty())
        n.setImage(image);
    return n;
}

TreeNode* TreeView::HitTest(double X, double Y) const
{
    const QPoint inTree(Screen::toPixelsX(X), Screen::toPixelsY(Y));
    return nodeOf(tree_->itemAt(tree_->viewport()->mapFrom(tree_, inTree)));
}

TreeNode& TreeView::Nodes(const QString& key) const
{
    const auto found = byKey_.constFind(key);
    if (found == byKey_.cend())
        notFound();
    return *found.value();
}

void TreeView::forgetSubtree(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        forgetSubtree(item->child(i));
    const auto it = nodes_.find(item);
    if (it != nodes_.end()) {
        if (!it->second->Key().isEmpty())
            byKey_.remove(it->second->Key());
        nodes_.erase(it);
    }
}

void TreeView::Remove(const QString& key)
{
    TreeNode& n = Nodes(key);
    QTreeWidgetItem* item = n.item();
    updating_ = true;
    forgetSubtree(item);
    delete item;
    updating_ = false;
}

void TreeView::Clear()
{
    updating_ = true;
    byKey_.clear();
    nodes_.clear();
    tree_->clear();
    updating_ = false;
}

TreeNode* TreeView::SelectedItem() const
{
    return nodeOf(tree_->currentItem());
}

void TreeView::setSelectedItem(TreeNode* node)
{
    // Code selects without a click; the branches that open to show the node do tell.
    selecting_ = true;
    tree_->setCurrentItem(node ? node->item() : nullptr);
    selecting_ = false;
}

void TreeView::setCheckboxes(bool on)
{
    checkboxes_ = on;
    updating_ = true;
    for (auto& [item, node] : nodes_)
        const_cast<QTreeWidgetItem*>(item)->setData(0, Qt::CheckStateRole,
                                                    on ? QVariant(Qt::Unchecked) : QVariant());
    updating_ = false;
}

} // namespace vl::ui
