#include "platform/ui/DataList.h"

#include "platform/error/VbError.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <iterator>
#include <tuple>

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

} // namespace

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

int DataList::compareItems(const QString& text, const QCollatorSortKey& key, const Item& item)
{
    const int c = item.key ? key.compare(*item.key) : collator().compare(text, item.text);
    return c != 0 ? c : QString::compare(text, item.text, Qt::CaseInsensitive);
}

void DataList::checkItem(int index, int32_t error) const
{
    if (index < 0 || index >= ListCount())
        raiseVbError(error);
}

int DataList::startOf(size_t chunk) const
{
    int start = 0;
    size_t c = 0;
    if (chunk >= cacheChunk_ && cacheChunk_ < chunks_.size()) {
        c = cacheChunk_;
        start = cacheStart_;
    }
    for (; c < chunk; ++c)
        start += static_cast<int>(chunks_[c].size());
    return start;
}

std::pair<size_t, size_t> DataList::locate(int index) const
{
    size_t c = 0;
    int start = 0;
    if (cacheChunk_ < chunks_.size() && index >= cacheStart_) {
        c = cacheChunk_;
        start = cacheStart_;
    }
    while (c < chunks_.size() && index - start >= static_cast<int>(chunks_[c].size())) {
        if (c + 1 == chunks_.size())
            break; // the end of the list is the end of the last run
        start += static_cast<int>(chunks_[c].size());
        ++c;
    }
    cacheChunk_ = c;
    cacheStart_ = start;
    return {c, static_cast<size_t>(index - start)};
}

const DataList::Item& DataList::at(int index) const
{
    const auto [c, o] = locate(index);
    return chunks_[c][o];
}

DataList::Item& DataList::at(int index)
{
    const auto [c, o] = locate(index);
    return chunks_[c][o];
}

void DataList::insertAt(size_t chunk, size_t offset, Item item)
{
    if (chunks_.empty())
        chunks_.emplace_back();
    Chunk& run = chunks_[chunk];
    run.insert(run.begin() + static_cast<std::ptrdiff_t>(offset), std::move(item));
    if (run.size() > chunkLimit) {
        Chunk upper(std::make_move_iterator(run.begin() + chunkLimit / 2),
                    std::make_move_iterator(run.end()));
        run.erase(run.begin() + chunkLimit / 2, run.end());
        chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, std::move(upper));
    }
    ++count_;
    cacheChunk_ = 0;
    cacheStart_ = 0;
}

void DataList::AddItem(const QString& item, std::optional<int> index)
{
    Item entry{item, 0, std::nullopt};
    int at;
    size_t chunk = 0, offset = 0;
    if (index) {
        if (*index < 0 || *index > ListCount())
            raiseVbError(vberr::InvalidProcedureCall);
        at = *index;
        std::tie(chunk, offset) = locate(at);
    } else if (sorted_) {
        entry.key = collator().sortKey(item);
        const QCollatorSortKey& key = *entry.key;
        // The first run whose last item comes after the new one; the new item goes
        // after every item equal to it.
        size_t lo = 0, hi = chunks_.size();
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            if (compareItems(item, key, chunks_[mid].back()) < 0)
                hi = mid;
            else
                lo = mid + 1;
        }
        chunk = lo < chunks_.size() ? lo : (chunks_.empty() ? 0 : chunks_.size() - 1);
        if (!chunks_.empty()) {
            const Chunk& run = chunks_[chunk];
            const auto it =
                std::upper_bound(run.begin(), run.end(), item, [&](const QString& v, const Item& e) {
                    return compareItems(v, key, e) < 0;
                });
            offset = static_cast<size_t>(it - run.begin());
        }
        at = startOf(chunk) + static_cast<int>(offset);
    } else {
        at = ListCount();
        chunk = chunks_.empty() ? 0 : chunks_.size() - 1;
        offset = chunks_.empty() ? 0 : chunks_.back().size();
    }
    if (sorted_ && !entry.key)
        entry.key = collator().sortKey(item);
    insertAt(chunk, offset, std::move(entry));
    newIndex_ = at;
    if (listIndex_ >= at)
        ++listIndex_;
    if (inserted)
        inserted(at);
}

void DataList::RemoveItem(int index)
{
    checkItem(index, vberr::InvalidProcedureCall);
    const auto [c, o] = locate(index);
    chunks_[c].erase(chunks_[c].begin() + static_cast<std::ptrdiff_t>(o));
    if (chunks_[c].empty())
        chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(c));
    --count_;
    cacheChunk_ = 0;
    cacheStart_ = 0;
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
    chunks_.clear();
    count_ = 0;
    cacheChunk_ = 0;
    cacheStart_ = 0;
    newIndex_ = -1;
    listIndex_ = -1;
    if (cleared)
        cleared();
}

const QString& DataList::List(int index) const
{
    checkItem(index, vberr::InvalidPropertyArrayIndex);
    return at(index).text;
}

void DataList::setList(int index, const QString& text)
{
    checkItem(index, vberr::InvalidPropertyArrayIndex);
    Item& item = at(index);
    item.text = text;
    // The item keeps its place, as in the system's lists; its key follows its text.
    if (item.key)
        item.key = collator().sortKey(text);
    if (changed)
        changed(index);
}

int32_t DataList::ItemData(int index) const
{
    checkItem(index, vberr::InvalidPropertyArrayIndex);
    return at(index).data;
}

void DataList::setItemData(int index, int32_t data)
{
    checkItem(index, vberr::InvalidPropertyArrayIndex);
    at(index).data = data;
}

void DataList::setListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        raiseVbError(vberr::InvalidPropertyValue);
    listIndex_ = index;
}

QString DataList::Text() const
{
    return listIndex_ >= 0 ? at(listIndex_).text : QString();
}

int DataList::find(const QString& text, Qt::CaseSensitivity cs) const
{
    int i = 0;
    for (const Chunk& run : chunks_)
        for (const Item& item : run) {
            if (item.text.compare(text, cs) == 0)
                return i;
            ++i;
        }
    return -1;
}

} // namespace vl::ui
