#include "platform/spread/StringPool.h"

#include <cstring>

namespace vl::spread {

namespace {

constexpr uint64_t Mix = 0xff51afd7ed558ccdULL;

uint64_t load(const unsigned char* p, std::size_t n) noexcept
{
    uint64_t w = 0;
    std::memcpy(&w, p, n);
    return w;
}

// A hash of the text's UTF-16 units, eight bytes at a time: cell texts are short,
// and this runs for nearly every cell written.
uint32_t hashText(const QString& text) noexcept
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.constData());
    std::size_t n = std::size_t(text.size()) * sizeof(QChar);
    uint64_t h = 0x9e3779b97f4a7c15ULL ^ n;
    for (; n >= 8; p += 8, n -= 8) {
        h = (h ^ load(p, 8)) * Mix;
        h ^= h >> 32;
    }
    if (n >= 4) {
        h = (h ^ load(p, 4)) * Mix;
        p += 4;
        n -= 4;
    }
    if (n >= 2)
        h = (h ^ load(p, 2) ^ 0x10000) * Mix;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 29;
    return uint32_t(h);
}

bool sameText(const QString& a, const QString& b) noexcept
{
    return a.size() == b.size() &&
           (a.constData() == b.constData() ||
            std::memcmp(a.constData(), b.constData(), std::size_t(a.size()) * sizeof(QChar)) == 0);
}

}  // namespace

void StringPool::Recent::grow(std::size_t cells)
{
    uint32_t want = Smallest;
    while (want < Largest && cells > std::size_t(want) * 16)
        want *= 2;
    if (want > size_) {
        // Forgetting what was remembered only costs some sharing, never a wrong text.
        table_ = std::make_unique<Slot[]>(want);
        size_ = want;
    }
}

void StringPool::Recent::endWindow() noexcept
{
    constexpr uint32_t FewHits = 16, SkipFor = 16384;
    if (hits_ < FewHits)
        skip_ = SkipFor;
    probes_ = hits_ = 0;
}

StringPool::StringPool()
{
    append();  // id 0: the empty text
}

uint32_t StringPool::append()
{
    if ((count_ >> BlockBits) >= blocks_.size())
        blocks_.push_back(std::make_unique<Entry[]>(BlockSize));
    return count_++;
}

uint32_t StringPool::acquire(const QString& text, Recent& recent, std::size_t columnCells)
{
    if (text.isEmpty())
        return 0;
    Recent::Slot* seen = nullptr;
    uint32_t hash = 0;
    if (!recent.skipping()) {
        hash = hashText(text);
        seen = &recent.slot(hash, columnCells);
        // An id remembered here may since have been freed or given to another text:
        // the comparison of the texts settles it.
        const uint32_t was = seen->id;
        const bool hit = was != 0 && seen->hash == hash && was < count_ && entry(was).refs != 0 &&
                         sameText(entry(was).text, text);
        recent.counted(hit);
        if (hit) {
            ++entry(was).refs;
            return was;
        }
    }
    uint32_t id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = append();
    }
    Entry& e = entry(id);
    e.text = text;
    e.refs = 1;
    if (seen)
        *seen = Recent::Slot{id, hash};
    return id;
}

void StringPool::drop(uint32_t id) noexcept
{
    Entry& e = entry(id);
    if (e.refs == 0 || --e.refs != 0)
        return;
    e.text = QString();
    free_.push_back(id);
}

void StringPool::clear()
{
    blocks_.clear();
    count_ = 0;
    append();
    free_.clear();
}

}  // namespace vl::spread
