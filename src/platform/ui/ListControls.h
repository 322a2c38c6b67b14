#pragma once
#include "platform/ui/Control.h"
#include "platform/ui/DataList.h"

#include <QString>
#include <functional>
#include <optional>

class QListWidget;
class QComboBox;

namespace vl::ui {

enum MultiSelect : int { vbMultiSelectNone = 0, vbMultiSelectSimple = 1, vbMultiSelectExtended = 2 };
enum ListBoxStyle : int { vbListBoxStandard = 0, vbListBoxCheckbox = 1 };
enum ComboStyle : int { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

// A list on screen with the list behaviour of DataList. Click comes with every change
// of the current item or of the selection, by the user or by code. A list of Style 1
// shows a box before each item: Selected(i) is then its tick, and ItemCheck(Item)
// comes with every change of a tick, by the user or by code.
class ListBox : public Control {
public:
    QString TypeName() const override { return QStringLiteral("ListBox"); }
    ListBox(Container& container, const QString& name, bool sorted = false,
            int multiSelect = vbMultiSelectNone, int style = vbListBoxStandard);
    ListBox(LoadFrom, const ListBox& design);

    void AddItem(const QString& item, std::optional<int> index = {}) { data_.AddItem(item, index); }
    void RemoveItem(int index) { data_.RemoveItem(index); }
    void Clear();
    int ListCount() const { return data_.ListCount(); }
    const QString& List(int index) const { return data_.List(index); }
    void setList(int index, const QString& text) { data_.setList(index, text); }
    int32_t ItemData(int index) const { return data_.ItemData(index); }
    void setItemData(int index, int32_t value) { data_.setItemData(index, value); }
    int NewIndex() const { return data_.NewIndex(); }
    bool Sorted() const { return data_.Sorted(); }
    int MultiSelect() const { return multiSelect_; }
    int Style() const { return style_; }

    int ListIndex() const { return data_.ListIndex(); }
    void setListIndex(int index);
    QString Text() const { return data_.Text(); }
    // Error 381 when index is not an item.
    bool Selected(int index) const;
    void setSelected(int index, bool selected);
    int SelCount() const;
    // The first item shown at the top; error 380 outside the list.
    int TopIndex() const;
    void setTopIndex(int index);

    const DataList& data() const { return data_; }

    std::function<void(int Item)> ItemCheck;

private:
    void build(Container& container);
    void showCurrent();
    void userChangedCurrent(int row);

    DataList data_;
    int multiSelect_ = vbMultiSelectNone;
    int style_ = vbListBoxStandard;
    QListWidget* list_ = nullptr;
    bool updating_ = false;
};

// A combo box: a drop-down list (Style 2) or an edit field with a list (Styles 0
// and 1). Setting ListIndex raises Click, as choosing an item does; Change comes with
// the edit text typed or set by code (Styles 0 and 1); DropDown as the list opens.
class ComboBox : public Control {
public:
    QString TypeName() const override { return QStringLiteral("ComboBox"); }
    ComboBox(Container& container, const QString& name, int style = vbComboDropdown, bool sorted = false);
    ComboBox(LoadFrom, const ComboBox& design);

    int Style() const { return style_; }
    void AddItem(const QString& item, std::optional<int> index = {}) { data_.AddItem(item, index); }
    void RemoveItem(int index) { data_.RemoveItem(index); }
    void Clear();
    int ListCount() const { return data_.ListCount(); }
    const QString& List(int index) const { return data_.List(index); }
    void setList(int index, const QString& text) { data_.setList(index, text); }
    int32_t ItemData(int index) const { return data_.ItemData(index); }
    void setItemData(int index, int32_t value) { data_.setItemData(index, value); }
    int NewIndex() const { return data_.NewIndex(); }
    bool Sorted() const { return data_.Sorted(); }

    int ListIndex() const { return data_.ListIndex(); }
    // -1 to ListCount - 1, else error 380.
    void setListIndex(int index);
    // Style 2: the current item's text; setting it chooses the item of that text
    // (error 383 when there is none). Styles 0 and 1: the edit text.
    QString Text() const;
    void setText(const QString& text);
    bool Locked() const { return locked_; }
    void setLocked(bool locked);

    std::function<void()> Change;
    std::function<void()> DropDown;

    const DataList& data() const { return data_; }

private:
    void build(Container& container);
    void showCurrent();

    DataList data_;
    int style_ = vbComboDropdown;
    QComboBox* combo_ = nullptr;
    QString editText_;
    bool updating_ = false;
    bool locked_ = false;
};

} // namespace vl::ui
