#include "platform/ui/ListControls.h"

#include "platform/error/VbError.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

namespace vl::ui {

namespace {

// A combo box that tells before its list opens, and keeps a locked list closed.
class ComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> aboutToOpen;
    bool locked = false;

    void showPopup() override
    {
        if (aboutToOpen)
            aboutToOpen();
        if (!locked)
            QComboBox::showPopup();
    }
};

} // namespace

// ---- ListBox

ListBox::ListBox(Container& container, const QString& name, bool sorted, int multiSelect, int style)
    : Control(container, name), data_(name, sorted), multiSelect_(multiSelect), style_(style)
{
    if (multiSelect < vbMultiSelectNone || multiSelect > vbMultiSelectExtended || style < vbListBoxStandard ||
        style > vbListBoxCheckbox)
        raiseVbError(vberr::InvalidPropertyValue);
    build(container);
}

ListBox::ListBox(LoadFrom, const ListBox& design)
    : Control(LoadFrom{}, design), data_(design.Name(), design.Sorted()), multiSelect_(design.multiSelect_),
      style_(design.style_)
{
    build(*design.container());
}

void ListBox::build(Container& container)
{
    list_ = new QListWidget(container.containerWidget());
    list_->setSelectionMode(multiSelect_ == vbMultiSelectNone     ? QAbstractItemView::SingleSelection
                            : multiSelect_ == vbMultiSelectSimple ? QAbstractItemView::MultiSelection
                                                                  : QAbstractItemView::ExtendedSelection);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list_->setUniformItemSizes(true);
    data_.inserted = [this](int i) {
        updating_ = true;
        auto* item = new QListWidgetItem(data_.List(i));
        if (style_ == vbListBoxCheckbox) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        list_->insertItem(i, item);
        updating_ = false;
        showCurrent();
    };
    data_.removed = [this](int i) {
        updating_ = true;
        delete list_->takeItem(i);
        updating_ = false;
        showCurrent();
    };
    data_.changed = [this](int i) { list_->item(i)->setText(data_.List(i)); };
    data_.cleared = [this] {
        updating_ = true;
        list_->clear();
        updating_ = false;
    };
    QObject::connect(list_, &QListWidget::currentRowChanged, [this](int row) { userChangedCurrent(row); });
    QObject::connect(list_, &QListWidget::itemChanged, [this](QListWidgetItem* item) {
        // The user ticked or unticked a box.
        if (!updating_ && style_ == vbListBoxCheckbox && ItemCheck)
            ItemCheck(list_->row(item));
    });
    QObject::connect(list_, &QListWidget::itemSelectionChanged, [this] {
        if (!updating_ && multiSelect_ != vbMultiSelectNone)
            raiseClick();
    });
    setWidget(list_);
}

void ListBox::userChangedCurrent(int row)
{
    if (updating_ || row == data_.ListIndex())
        return;
    data_.setListIndex(row);
    if (multiSelect_ == vbMultiSelectNone)
        raiseClick();
}

void ListBox::showCurrent()
{
    updating_ = true;
    const int i = data_.ListIndex();
    if (i < 0) {
        list_->setCurrentRow(-1);
        if (multiSelect_ == vbMultiSelectNone)
            list_->clearSelection();
    } else {
        list_->setCurrentRow(i, multiSelect_ == vbMultiSelectNone ? QItemSelectionModel::ClearAndSelect
                                                                  : QItemSelectionModel::NoUpdate);
    }
    updating_ = false;
}

void ListBox::Clear()
{
    data_.Clear();
}

void ListBox::setListIndex(int index)
{
    const int before = data_.ListIndex();
    data_.setListIndex(index);
    showCurrent();
    if (index != before)
        raiseClick();
}

bool ListBox::Selected(int index) const
{
    if (index < 0 || index >= ListCount())
        raiseVbError(vberr::InvalidPropertyArrayIndex);
    if (style_ == vbListBoxCheckbox)
        return list_->item(index)->checkState() == Qt::Checked;
    return list_->item(index)->isSelected();
}

void ListBox::setSelected(int index, bool selected)
{
    if (index < 0 || index >= ListCount())
        raiseVbError(vberr::InvalidPropertyArrayIndex);
    if (style_ == vbListBoxCheckbox) {
        QListWidgetItem* item = list_->item(index);
        if ((item->checkState() == Qt::Checked) == selected)
            return;
        updating_ = true;
        item->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
        updating_ = false;
        if (ItemCheck)
            ItemCheck(index);
        return;
    }
    if (multiSelect_ == vbMultiSelectNone) {
        // One selection at most: selecting an item makes it the current one.
        if (selected)
            setListIndex(index);
        else if (ListIndex() == index)
            setListIndex(-1);
        return;
    }
    if (list_->item(index)->isSelected() == selected)
        return;
    updating_ = true;
    list_->item(index)->setSelected(selected);
    updating_ = false;
    raiseClick();
}

int ListBox::SelCount() const
{
    if (style_ == vbListBoxCheckbox) {
        int ticked = 0;
        for (int i = 0; i < list_->count(); ++i)
            ticked += list_->item(i)->checkState() == Qt::Checked ? 1 : 0;
        return ticked;
    }
    return static_cast<int>(list_->selectedItems().size());
}

int ListBox::TopIndex() const
{
    return ListCount() == 0 ? 0 : list_->verticalScrollBar()->value();
}

void ListBox::setTopIndex(int index)
{
    if (index < 0 || (index >= ListCount() && index != 0))
        raiseVbError(vberr::InvalidPropertyValue);
    if (ListCount() > 0)
        list_->scrollToItem(list_->item(index), QAbstractItemView::PositionAtTop);
}

// ---- ComboBox

ComboBox::ComboBox(Container& container, const QString& name, int style, bool sorted)
    : Control(container, name), data_(name, sorted), style_(style)
{
    if (style < vbComboDropdown || style > vbComboDropdownList)
        raiseVbError(vberr::InvalidPropertyValue);
    build(container);
}

ComboBox::ComboBox(LoadFrom, const ComboBox& design)
    : Control(LoadFrom{}, design), data_(design.Name(), design.Sorted()), style_(design.style_)
{
    build(*design.container());
    setLocked(design.locked_);
}

void ComboBox::build(Container& container)
{
    auto* combo = new ComboWidget(container.containerWidget());
    combo_ = combo;
    combo->aboutToOpen = [this] { fire(DropDown); };
    combo_->setEditable(style_ != vbComboDropdownList);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMaxVisibleItems(16);
    data_.inserted = [this](int i) {
        updating_ = true;
        combo_->insertItem(i, data_.List(i));
        updating_ = false;
        showCurrent();
    };
    data_.removed = [this](int i) {
        updating_ = true;
        combo_->removeItem(i);
        updating_ = false;
        showCurrent();
    };
    data_.changed = [this](int i) {
        updating_ = true;
        combo_->setItemText(i, data_.List(i));
        updating_ = false;
        showCurrent();
    };
    data_.cleared = [this] {
        updating_ = true;
        combo_->clear();
        updating_ = false;
        showCurrent();
    };
    QObject::connect(combo_, &QComboBox::activated, [this](int index) {
        if (updating_)
            return;
        if (locked_) {
            showCurrent();
            return;
        }
        // Choosing the item already chosen is no change.
        if (index == data_.ListIndex() && (style_ == vbComboDropdownList || editText_ == data_.List(index)))
            return;
        data_.setListIndex(index);
        if (style_ != vbComboDropdownList)
            editText_ = data_.Text();
        raiseClick();
    });
    if (QLineEdit* edit = combo_->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, [this](const QString& text) {
            if (updating_ || text == editText_)
                return;
            editText_ = text;
            data_.setListIndex(data_.find(text));
            fire(Change);
        });
    }
    setWidget(combo_);
    showCurrent();
}

void ComboBox::showCurrent()
{
    updating_ = true;
    combo_->setCurrentIndex(data_.ListIndex());
    if (style_ != vbComboDropdownList)
        combo_->setEditText(editText_);
    updating_ = false;
}

void ComboBox::Clear()
{
    data_.Clear();
    if (style_ != vbComboDropdownList && !editText_.isEmpty()) {
        // Clearing a combo box empties its edit text too.
        editText_.clear();
        showCurrent();
        fire(Change);
    }
}

void ComboBox::setListIndex(int index)
{
    const int before = data_.ListIndex();
    data_.setListIndex(index);
    if (style_ != vbComboDropdownList && index >= 0)
        editText_ = data_.Text();
    showCurrent();
    if (index != before)
        raiseClick();
}

QString ComboBox::Text() const
{
    return style_ == vbComboDropdownList ? data_.Text() : editText_;
}

void ComboBox::setText(const QString& text)
{
    const int match = data_.find(text);
    if (style_ == vbComboDropdownList) {
        if (match < 0)
            raiseVbError(err::TextPropertyReadOnly, QStringLiteral("'Text' property is read-only"));
        setListIndex(match);
        return;
    }
    data_.setListIndex(match);
    if (text == editText_) {
        showCurrent();
        return;
    }
    editText_ = text;
    showCurrent();
    fire(Change);
}

void ComboBox::setLocked(bool locked)
{
    locked_ = locked;
    static_cast<ComboWidget*>(combo_)->locked = locked;
    if (QLineEdit* edit = combo_->lineEdit())
        edit->setReadOnly(locked);
}

} // namespace vl::ui
