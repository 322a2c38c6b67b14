#pragma once
#include "platform/propertygrid/PropertyItem.h"
#include "platform/ui/Control.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAbstractItemModel;
class QTreeView;

namespace vl::propertygrid {

class PropertyModel;
class PropertyTreeView;
class PropertyDelegate;
struct GridParts;

// A link under the items of a sheet; clicking it raises VerbClick.
class Verb {
public:
    int Id() const { return id_; }
    const QString& Caption() const { return caption_; }

private:
    friend class Verbs;
    Verb(int id, QString caption) : id_(id), caption_(std::move(caption)) {}
    int id_;
    QString caption_;
};

class Verbs {
public:
    Verb& Add(const QString& caption, int id);
    int Count() const { return int(verbs_.size()); }
    // Verb `i` from 0; error 9 outside.
    Verb& operator[](int i) const;
    void Clear();

private:
    friend class PropertyGrid;
    explicit Verbs(PropertyGrid& grid) : grid_(&grid) {}
    PropertyGrid* grid_;
    std::vector<std::unique_ptr<Verb>> verbs_;
};

// A property sheet: captions and values in two columns, grouped in collapsible categories,
// with a help pane under them that shows the help line of the selected item, and the
// sheet's verbs above it.
//
// The sheet is data first: a builder empties it and adds a few hundred items without the
// view following each step; the view catches up in one pass when it is next looked at.
// Nothing a builder writes raises an event: ValueChanged comes from the user's edits only.
//
// Colours are the system's (0x00BBGGRR or a system colour); a bad one is error 380.
class PropertyGrid : public vl::ui::Control {
public:
    PropertyGrid(vl::ui::Container& container, const QString& name);
    ~PropertyGrid() override;
    QString TypeName() const override { return QStringLiteral("PropertyGrid"); }

    // ---- the sheet
    PropertyItem& AddCategory(const QString& caption);
    int CategoryCount() const;
    // Category `i` from 0; error 9 outside.
    PropertyItem& Category(int i) const;
    void RemoveAllCategories();
    // The first category or item with that id, in the order the sheet shows them
    // (categories before their items, an item before its children); nullptr for none.
    PropertyItem* FindItem(int id) const;
    PropertyItem* SelectedItem() const;
    Verbs& SheetVerbs() { return verbs_; }

    // The sheet as the control starts: no category, no verb, its own colours, help and
    // splitter.
    void Reset();

    // ---- the view
    // The first row shown (rows counted from 0 over what is expanded and not hidden).
    int TopIndex() const;
    void setTopIndex(int row);
    // The share of the width that the caption column takes, above 0 and below 1.
    double SplitterPos() const { return splitter_; }
    void setSplitterPos(double share);
    bool HelpVisible() const { return helpVisible_; }
    void setHelpVisible(bool on);
    // Height of the help pane in pixels.
    int HelpHeight() const { return helpHeight_; }
    void setHelpHeight(int pixels);

    int32_t CategoryForeColor() const { return categoryFore_; }
    void setCategoryForeColor(int32_t color);
    int32_t LineColor() const { return lineColor_; }
    void setLineColor(int32_t color);
    int32_t ViewForeColor() const { return viewFore_; }
    void setViewForeColor(int32_t color);
    int32_t ViewBackColor() const { return viewBack_; }
    void setViewBackColor(int32_t color);
    int32_t HelpForeColor() const { return helpFore_; }
    void setHelpForeColor(int32_t color);
    int32_t HelpBackColor() const { return helpBack_; }
    void setHelpBackColor(int32_t color);

    // ---- events: each carries what the user acted on
    std::function<void(PropertyItem& Item)> ValueChanged;
    std::function<void(InplaceButton& Button)> InplaceButtonDown;
    // X and Y in twips inside the control.
    std::function<void(PropertyItem& Item, double X, double Y)> ItemRightClick;
    std::function<void(Verb& Verb)> VerbClick;
    std::function<void(PropertyItem& Item)> ItemExpandChanged;

    // ---- what the user does, played by code (tests, and a handler that presses a button)
    void pressButton(InplaceButton& button);
    void clickVerb(Verb& verb);
    void rightClick(PropertyItem& item);

    // The parts on screen, for the tests that look at them.
    QTreeView* view() const;
    QAbstractItemModel* model() const;
    // Brings the view up to date with the sheet now rather than at its next look.
    void settle() const;

private:
    friend class PropertyItem;
    friend class PropertyModel;
    friend class PropertyDelegate;
    friend class PropertyTreeView;
    friend class Verbs;
    friend struct GridParts;

    void structureChanging();
    void rowChanged(PropertyItem& item);
    void expandChanged(PropertyItem& item);
    void selectionMoved(PropertyItem* item);
    void raiseValueChanged(PropertyItem& item);
    void itemDetached(PropertyItem& item);
    void verbsChanged();
    void applyHelp();
    void applyColumns();
    void applyTop();
    void applyLook();
    void freeDetached();
    template <class F> void raise(F&& call);

    std::unique_ptr<PropertyItem> root_;
    Verbs verbs_;
    std::unique_ptr<GridParts> parts_;
    // Items taken off the sheet while the view or a handler may still hold them.
    std::vector<std::unique_ptr<PropertyItem>> detached_;
    PropertyItem* selected_ = nullptr;
    mutable bool batch_ = false; // the view waits for the sheet
    mutable int topIndex_ = 0;
    mutable bool applying_ = false;
    int raising_ = 0; // depth of events being raised
    double splitter_ = 0.5;
    bool helpVisible_ = true;
    int helpHeight_ = 60;
    int32_t categoryFore_;
    int32_t lineColor_;
    int32_t viewFore_;
    int32_t viewBack_;
    int32_t helpFore_;
    int32_t helpBack_;
};

// The colour of a stored value (0x00BBGGRR or a system colour), or error 380: the one
// place where the sheets' colours are read.
QColor sheetColor(int32_t stored);
// The stored value checked: error 380 for -1, a value above 0xFFFFFF that is not a system
// colour, or an unknown system colour.
int32_t checkedColor(int32_t stored);

} // namespace vl::propertygrid
