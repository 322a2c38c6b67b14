#pragma once
#include "platform/ui/Control.h"

#include <QHash>
#include <QIcon>
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>

class QTreeWidget;
class QTreeWidgetItem;

namespace vl::ui {

// Where Add puts a node relative to another.
enum TreeRelationship : int { tvwFirst = 0, tvwLast = 1, tvwNext = 2, tvwPrevious = 3, tvwChild = 4 };

class TreeView;

// A node of a keyed tree. References stay valid until the node is removed.
class TreeNode {
public:
    const QString& Key() const { return key_; }
    QString Text() const;
    void setText(const QString& text);
    const QString& Image() const { return image_; }
    void setImage(const QString& imageKey);
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    bool Expanded() const;
    void setExpanded(bool expanded);
    bool Checked() const;
    void setChecked(bool checked);
    bool Selected() const;
    void setSelected(bool selected);
    // Relatives, nullptr when there is none.
    TreeNode* Parent() const;
    TreeNode* Child() const;
    TreeNode* Next() const;
    TreeNode* Previous() const;
    int Children() const;
    QTreeWidgetItem* item() const { return item_; }

private:
    friend class TreeView;
    TreeNode(TreeView& tree, QTreeWidgetItem* item, const QString& key) : tree_(&tree), item_(item), key_(key)
    {
    }

    TreeView* tree_;
    QTreeWidgetItem* item_;
    QString key_;
    QString image_;
    QString tag_;
};

// A tree of nodes found by key. Keys are unique (error 35602) and exact; asking for a
// key that is not there is error 35601. Images come from the tree's image list by key.
class TreeView : public Control {
public:
    QString TypeName() const override { return QStringLiteral("TreeView"); }
    TreeView(Container& container, const QString& name);
    ~TreeView() override;

    // A root node when `relative` is empty; otherwise placed by `relationship` to the
    // node of key `relative`. An empty key makes a node that has no key.
    TreeNode& Add(const QString& relative, int relationship, const QString& key, const QString& text,
                  const QString& image = {});
    TreeNode& Nodes(const QString& key) const;
    bool exists(const QString& key) const { return byKey_.contains(key); }
    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    // Removes the node and everything under it.
    void Remove(const QString& key);
    void Clear();
    TreeNode* SelectedItem() const;
    void setSelectedItem(TreeNode* node);
    bool Checkboxes() const { return checkboxes_; }
    void setCheckboxes(bool on);
    // The image list: icons by key.
    void addImage(const QString& key, const QIcon& icon) { images_.insert(key, icon); }
    QIcon image(const QString& key) const { return images_.value(key); }
    void clearImages() { images_.clear(); }

    TreeNode* nodeOf(const QTreeWidgetItem* item) const;
    // The node at a point given in twips inside the tree (as the mouse events give
    // it), nullptr when there is none.
    TreeNode* HitTest(double X, double Y) const;

    // NodeClick comes when the user makes a node current, or clicks the current one.
    std::function<void(TreeNode& Node)> NodeClick;
    std::function<void(TreeNode& Node)> Expand;
    std::function<void(TreeNode& Node)> Collapse;
    std::function<void(TreeNode& Node)> NodeCheck;

private:
    void forgetSubtree(QTreeWidgetItem* item);

    QTreeWidget* tree_ = nullptr;
    std::unordered_map<const QTreeWidgetItem*, std::unique_ptr<TreeNode>> nodes_;
    QHash<QString, TreeNode*> byKey_;
    QHash<QString, QIcon> images_;
    bool checkboxes_ = false;
    bool updating_ = false;
    bool selecting_ = false;
};

} // namespace vl::ui
