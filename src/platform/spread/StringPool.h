#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace vl::spread {

// Cell texts of a sheet: a cell holds a 4-byte id into this pool rather than a
// string of its own. A list of 100 000 songs repeats the same categories, check
// values and dates thousands of times; each column remembers the texts it met
// last (a small table indexed by the text's hash), so a repeated text costs one
// more reference instead of one more string, without a pool-wide index to probe
// for every cell. Texts that come back rarely may be held twice; that costs a
// little memory, never a wrong answer. Id 0 is the empty text and costs nothing.
class StringPool {
public:
    // The texts a column met last, with their hashes so that a miss costs no look
    // at the pool. The table grows with the column: a long list has more values
    // worth remembering (a few thousand artists or dates) than a short one.
    class Recent {
    public:
        struct Slot {
            uint32_t id = 0;
            uint32_t hash = 0;
        };
        // The slot of a hash, the table sized for a column of `cells` cells.
        Slot& slot(uint32_t hash, std::size_t cells)
        {
            if (size_ == 0 || (size_ < Largest && cells > std::size_t(size_) * 16))
                grow(cells);
            return table_[hash & (size_ - 1)];
        }
        // A column of codes or titles never repeats itself: after a stretch of
        // misses it stops looking for a while and stores its texts straight away.
        bool skipping() noexcept
        {
            if (skip_ == 0)
                return false;
            --skip_;
            return true;
        }
        void counted(bool hit) noexcept
        {
            hits_ += hit;
            if (++probes_ >= Window)
                endWindow();
        }
    private:
        static constexpr uint32_t Smallest = 256, Largest = 8192, Window = 1024;
        void endWindow() noexcept;
        void grow(std::size_t cells);
        std::unique_ptr<Slot[]> table_;
        uint32_t size_ = 0;
        uint32_t probes_ = 0;
        uint32_t hits_ = 0;
        uint32_t skip_ = 0;
    };

    StringPool();

    // Takes one reference on the text and answers its id.
    uint32_t acquire(const QString& text, Recent& recent, std::size_t columnCells);
    // Drops one reference taken by acquire (id 0 is ignored).
    void release(uint32_t id) noexcept
    {
        if (id != 0)
            drop(id);
    }

    const QString& text(uint32_t id) const noexcept { return entry(id).text; }
    // Texts currently held.
    std::size_t size() const noexcept { return count_ - 1 - free_.size(); }
    void clear();

private:
    void drop(uint32_t id) noexcept;
    struct Entry {
        QString text;
        uint32_t refs = 0;
    };
    // The entries live in blocks that never move: a sheet of 100 000 rows holds millions
    // of texts, and growing one array would copy them all at once, a pause the window
    // would show.
    static constexpr uint32_t BlockBits = 9, BlockSize = 1u << BlockBits;
    Entry& entry(uint32_t id) noexcept { return blocks_[id >> BlockBits][id & (BlockSize - 1)]; }
    const Entry& entry(uint32_t id) const noexcept
    {
        return blocks_[id >> BlockBits][id & (BlockSize - 1)];
    }
    uint32_t append();
    std::vector<std::unique_ptr<Entry[]>> blocks_;
    uint32_t count_ = 0;
    std::vector<uint32_t> free_;
};

}  // namespace vl::spread
