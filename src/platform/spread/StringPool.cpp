#include "platform/spread/StringPool.h"

#include <QHash>

namespace vl::spread {

StringPool::Recent::Slot& StringPool::Recent::slot(uint32_t hash, std::size_t cells)
{
    constexpr uint32_t Smallest = 256, Largest = 8192;
    uint32_t want = Smallest;
    while (want < Largest && cells > std::size_t(want) * 16)
        want *= 2;
    if (want > size_) {
        // Forgetting what was remembered only costs some sharing, never a wrong text.
        table_ = std::make_unique<Slot[]>(want);
        size_ = want;
    }
    return table_[hash & (size_ - 1)];
}

bool StringPool::Recent::skipping() noexcept
{
    if (skip_ == 0)
        return false;
    --skip_;
    return true;
}

void StringPool::Recent::counted(bool hit) noexcept
{
    constexpr uint32_t Window = 1024, FewHits = 16, SkipFor = 16384;
    hits_ += hit;
    if (++probes_ < Window)
        return;
    if (hits_ < FewHits)
        skip_ = SkipFor;
    probes_ = hits_ = 0;
}

StringPool::StringPool()
{
    entries_.emplace_back();  // id 0: the empty text
}

uint32_t StringPool::acquire(const QString& text, Recent& recent, std::size_t columnCells)
{
    if (text.isEmpty())
        return 0;
    Recent::Slot* seen = nullptr;
    uint32_t hash = 0;
    if (!recent.skipping()) {
        hash = uint32_t(qHash(QStringView(text)));
        seen = &recent.slot(hash, columnCells);
        // An id remembered here may since have been freed or given to another text:
        // the comparison of the texts settles it.
        const uint32_t was = seen->id;
        const bool hit = was != 0 && seen->hash == hash && was < entries_.size() &&
                         entries_[was].refs != 0 && entries_[was].text == text;
        recent.counted(hit);
        if (hit) {
            ++entries_[was].refs;
            return was;
        }
    }
    uint32_t id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    entries_[id].text = text;
    entries_[id].refs = 1;
    if (seen)
        *seen = Recent::Slot{id, hash};
    return id;
}

void StringPool::release(uint32_t id) noexcept
{
    if (id == 0)
        return;
    Entry& e = entries_[id];
    if (e.refs == 0 || --e.refs != 0)
        return;
    e.text = QString();
    free_.push_back(id);
}

void StringPool::clear()
{
    entries_.clear();
    entries_.emplace_back();
    free_.clear();
}

}  // namespace vl::spread
