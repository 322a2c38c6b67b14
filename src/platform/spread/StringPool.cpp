#include "platform/spread/StringPool.h"

namespace vl::spread {

StringPool::StringPool()
{
    entries_.emplace_back();  // id 0: the empty text
}

uint32_t StringPool::acquire(const QString& text)
{
    if (text.isEmpty())
        return 0;
    auto it = index_.constFind(text);
    if (it != index_.constEnd()) {
        ++entries_[it.value()].refs;
        return it.value();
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
    index_.insert(text, id);
    return id;
}

void StringPool::retain(uint32_t id) noexcept
{
    if (id != 0)
        ++entries_[id].refs;
}

void StringPool::release(uint32_t id) noexcept
{
    if (id == 0)
        return;
    Entry& e = entries_[id];
    if (e.refs == 0 || --e.refs != 0)
        return;
    index_.remove(e.text);
    e.text = QString();
    free_.push_back(id);
}

void StringPool::clear()
{
    entries_.clear();
    entries_.emplace_back();
    free_.clear();
    index_.clear();
}

}  // namespace vl::spread
