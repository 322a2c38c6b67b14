#pragma once
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace vl::spread {

// Cell texts of a sheet are kept once each: a list of 100 000 songs repeats the
// same categories, dates and check values thousands of times, so a cell holds a
// 4-byte id into this pool rather than a string of its own. Id 0 is the empty
// text and costs nothing. Entries are counted and reused once no cell holds them.
class StringPool {
public:
    StringPool();

    // Takes one reference on the text and answers its id.
    uint32_t acquire(const QString& text);
    // Drops one reference taken by acquire (id 0 is ignored).
    void release(uint32_t id) noexcept;
    // Adds one more reference to an id already held.
    void retain(uint32_t id) noexcept;

    const QString& text(uint32_t id) const noexcept { return entries_[id].text; }
    // Distinct non-empty texts currently held.
    std::size_t size() const noexcept { return index_.size(); }
    void clear();

private:
    struct Entry {
        QString text;
        uint32_t refs = 0;
    };
    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    QHash<QString, uint32_t> index_;
};

}  // namespace vl::spread
