#pragma once
#include <QCollatorSortKey>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vl::ui {

// A list of texts with a number per item, as the system's list boxes hold them, and
// the hidden lists it uses only as data (ListeTriee, ListeUDP, ListeLog...). A sorted
// list keeps its items in case-insensitive order (the French collation of the
// system's lists) and places an item after those that compare equal, so that items
// added with the same key keep their order.
class DataList {
public:
    explicit DataList(const QString& name = {}, bool sorted = false);

    const QString& Name() const { return name_; }
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    bool Sorted() const { return sorted_; }
    // Applies to the items added from now on, as a list's design property does.
    void setSorted(bool sorted) { sorted_ = sorted; }

    // Adds at its sorted place, at the end, or at `index` when given (0 to ListCount,
    // else error 5); NewIndex gives where it went.
    void AddItem(const QString& item, std::optional<int> index = {});
    // Error 5 when index is not an item.
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count_; }
    // Error 381 when index is not an item.
    const QString& List(int index) const;
    void setList(int index, const QString& text);
    int32_t ItemData(int index) const;
    void setItemData(int index, int32_t data);
    // The index of the last item added; -1 once an item was removed or the list cleared.
    int NewIndex() const { return newIndex_; }
    // The current item, -1 for none; error 380 outside -1 to ListCount - 1. It follows
    // its item when items are added or removed before it, and becomes -1 when its
    // item goes.
    int ListIndex() const { return listIndex_; }
    void setListIndex(int index);
    // The text of the current item, "" for none.
    QString Text() const;
    // The first item equal to `text` (case-insensitive unless asked), -1 when none.
    int find(const QString& text, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const;

    // The order of a sorted list: negative, zero or positive.
    static int compare(const QString& a, const QString& b);

    // Told of every change, for a widget that shows the list.
    std::function<void(int index)> inserted;
    std::function<void(int index)> removed;
    std::function<void(int index)> changed;
    std::function<void()> cleared;

private:
    struct Item {
        QString text;
        int32_t data = 0;
        std::optional<QCollatorSortKey> key; // kept by sorted lists, for fast comparing
    };
    // The items in runs of a few hundred, so that adding to a long sorted list (the
    // system sorts whole libraries this way) moves a run, never the whole list.
    using Chunk = std::vector<Item>;
    static constexpr size_t chunkLimit = 512;

    void checkItem(int index, int32_t error) const;
    static int compareItems(const QString& text, const QCollatorSortKey& key, const Item& item);
    // The run and the place in it of item `index` (0 to ListCount, the end included).
    std::pair<size_t, size_t> locate(int index) const;
    int startOf(size_t chunk) const;
    const Item& at(int index) const;
    Item& at(int index);
    void insertAt(size_t chunk, size_t offset, Item item);

    QString name_;
    QString tag_;
    bool sorted_ = false;
    std::vector<Chunk> chunks_;
    int count_ = 0;
    int newIndex_ = -1;
    int listIndex_ = -1;
    // The last run found, so that reading a list in order does not walk it from the start.
    mutable size_t cacheChunk_ = 0;
    mutable int cacheStart_ = 0;
};

} // namespace vl::ui
