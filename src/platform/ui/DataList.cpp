#include "platform/ui/DataList.h"

#include "platform/error/VbError.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace vl::ui {

namespace {

const QCollator& collator()
{
    static const QCollator c = [] {
        QCollator k(QLocale(QLocale::French, QLocale::France));
        k.setCaseSensitivity(Qt::CaseInsensitive);
        k.setNumericMode(false);
        return k;
    }();
    return c;
}

}  // namespace

DataList::DataList(const QString& name, bool sorted) : name_(name), sorted_(sorted) {}

int DataList::compare(const QString& a, const QString& b)
{
    const int c = collator().compare(a, b);
    if (c != 0)
        return c;
    // Texts the collation finds equal but that differ other than by case (some
    // punctuation) still get a fixed order.
    return QString::compare(a, b, Qt::CaseInsensitive);
}

void DataList::checkItem(int index, int32_t error) const
{
    if (index < 0 || index >= ListCount())
        raiseVbError(error);
}

void DataList::AddItem(const QString& item, std::optional<int> index)
{
    int at;
    if (index) {
        if (*index < 0 || *index > ListCount())
            raiseVbError(vberr::InvalidProcedureCall);
        at = *index;
    } else if (sorted_) {
        const auto it = std::upper_bound(items_.begin(), items_.end(), item,
                                         [](const QString& v, const Item& e) { return compare(v, e.text) < 0; });
        at = static_cast<int>(it - items_.begin());
    } else {
        at = ListCount();
    }
    items_.insert(items_.begin() + at, Item{item, 0});
    newIndex_ = at;
    if (listIndex_ >= at)
        ++listIndex_;
    if (inserted)
        inserted(at);
}

void DataList::RemoveItem(int index)
{
    checkItem(index, vberr::InvalidProcedureCall);
    items_.erase(items_.begin() + index);
    newIndex_ = -1;
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    if (removed)
        removed(index);
}

void DataList::Clear()
{
    items_.clear();
    newIndex_ = -1;
    listIndex_ = -1;
    if (cleared)
        cleared();
}

const QString& DataList::List(int index) const
{
    checkItem(index, vberr::InvalidPropertyArrayIndex);
    return items_[static_cast<size_t>(index)].text;
}

void DataList::setList(int index, const QString& text)
{
    checkItem(index, vberr::InvalidPropertyArrayIndex);
    items_[static_cast<size_t>(index)].text = text;
    if (changed)
        changed(index);
}

int32_t DataList::ItemData(int index) const
{
    checkItem(index, vberr::InvalidPropertyArrayIndex);
    return items_[static_cast<size_t>(index)].data;
}

void DataList::setItemData(int index, int32_t data)
{
    checkItem(index, vberr::InvalidPropertyArrayIndex);
    items_[static_cast<size_t>(index)].data = data;
}

void DataList::setListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        raiseVbError(vberr::InvalidPropertyValue);
    listIndex_ = index;
}

QString DataList::Text() const
{
    return listIndex_ >= 0 ? items_[static_cast<size_t>(listIndex_)].text : QString();
}

int DataList::find(const QString& text, Qt::CaseSensitivity cs) const
{
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].text.compare(text, cs) == 0)
            return static_cast<int>(i);
    return -1;
}

}  // namespace vl::ui
