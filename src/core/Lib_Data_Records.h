#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

// Fixed-layout records: every record type is the byte image the engine stores, described
// by one table of fields (offset, width, count, kind) from which the accessors are made.
// Text members are 8-bit characters of the Windows code page padded with blanks; numbers
// are little-endian; gap and filler bytes are zero and belong to no member.
namespace vl::core::rec {

enum class Kind : uint8_t { Text, Texts, I16, I32, F32, Gap };

struct Field {
    const char* name;
    uint16_t offset;
    uint16_t width; // whole width; a Texts field holds `count` texts of width / count
    uint16_t count;
    Kind kind;
};

// The table covers the record without hole or overlap, each number at its natural
// alignment, and ends exactly at the record length.
template <std::size_t N> constexpr bool layoutIsValid(const std::array<Field, N>& fields, uint16_t length)
{
    uint32_t pos = 0;
    for (const Field& f : fields) {
        if (f.offset != pos || f.width == 0 || f.count == 0 || f.width % f.count != 0)
            return false;
        if (f.kind == Kind::I16 && (f.width != 2 || f.offset % 2 != 0))
            return false;
        if ((f.kind == Kind::I32 || f.kind == Kind::F32) && (f.width != 4 || f.offset % 4 != 0))
            return false;
        if (f.kind == Kind::Gap && f.count != 1)
            return false;
        pos += f.width;
    }
    return pos == length;
}

// Windows-1252 at the record boundary.
QString fromAnsi(const uint8_t* p, int n);
QByteArray toAnsi(const QString& s);

// A text member seen through its record: reads as a QString of exactly its width,
// assignment pads with blanks or cuts.
class TextRef {
public:
    TextRef(uint8_t* p, int width) : p_(p), width_(width) {}
    QString str() const { return fromAnsi(p_, width_); }
    operator QString() const { return str(); }
    QString trimmed() const { return str().trimmed(); }
    TextRef& operator=(const QString& s);
    TextRef& operator=(const char* s) { return *this = QString::fromUtf8(s); }
    TextRef& operator=(const TextRef& o) { return *this = o.str(); }
    // The raw bytes, for members that hold packed values (web ids, history stamps).
    QByteArray bytes() const { return QByteArray(reinterpret_cast<const char*>(p_), width_); }
    void setBytes(const QByteArray& b);
    int width() const { return width_; }
    // A number kept as zero-filled digits: written right-aligned in the member's width and,
    // when it has more digits than the member, cut to its leading ones (as an assignment
    // of the longer text would); read as the number the text begins with.
    void setDigits(int64_t value);
    int64_t digits() const;
    bool operator==(const QString& s) const { return str() == s; }

private:
    uint8_t* p_;
    int width_;
};

class TextArrayRef {
public:
    TextArrayRef(uint8_t* p, int width, int count) : p_(p), width_(width), count_(count) {}
    TextRef operator[](int i) const { return {p_ + i * width_, width_}; }
    int count() const { return count_; }
    // The whole run of texts as one text.
    QString str() const { return fromAnsi(p_, width_ * count_); }

private:
    uint8_t* p_;
    int width_;
    int count_;
};

template <typename T> class NumberRef {
public:
    explicit NumberRef(uint8_t* p) : p_(p) {}
    T value() const
    {
        T v;
        std::memcpy(&v, p_, sizeof(T));
        return v;
    }
    operator T() const { return value(); }
    NumberRef& operator=(T v)
    {
        std::memcpy(p_, &v, sizeof(T));
        return *this;
    }
    NumberRef& operator=(const NumberRef& o) { return *this = o.value(); }

private:
    uint8_t* p_;
};
static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

template <typename T> T readNumber(const uint8_t* p)
{
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// A run of member bytes without a gap, as the stored image copies it.
struct Run {
    uint16_t offset;
    uint16_t length;
};

// The runs of a field table: consecutive members merged, gaps and fillers left out.
template <std::size_t N> std::vector<Run> membersRuns(const std::array<Field, N>& fields)
{
    std::vector<Run> runs;
    for (const Field& f : fields) {
        if (f.kind == Kind::Gap)
            continue;
        if (!runs.empty() && runs.back().offset + runs.back().length == f.offset)
            runs.back().length = static_cast<uint16_t>(runs.back().length + f.width);
        else
            runs.push_back({f.offset, f.width});
    }
    return runs;
}

// What every record type offers the engine-call routines.
class RecordBuffer {
public:
    virtual ~RecordBuffer() = default;
    virtual uint8_t* data() = 0;
    virtual const uint8_t* data() const = 0;
    virtual uint16_t length() const = 0;
    virtual std::span<const Field> fields() const = 0;
    virtual std::span<const Run> runs() const = 0;

    // An empty record: blanks in every text member, zeros elsewhere.
    void clear();
    // The stored image in a buffer of `size` bytes: members, then zeros (gaps, filler, and
    // whatever lies beyond the record type).
    void writeStored(uint8_t* out, std::size_t size) const;
    // Takes the members back from a stored image; gap bytes and anything beyond the
    // members are ignored, and a member the image does not reach keeps its value.
    void readStored(const uint8_t* in, std::size_t size);
    QByteArray stored(std::size_t size) const;
    // The field of the table by name, nullptr when there is none.
    const Field* field(const char* name) const;
};

template <typename Self, uint16_t Len> class Record : public RecordBuffer {
public:
    static constexpr uint16_t kLength = Len;
    Record() { initBlank(); }
    uint8_t* data() override { return bytes_.data(); }
    const uint8_t* data() const override { return bytes_.data(); }
    uint16_t length() const override { return Len; }
    std::span<const Run> runs() const override
    {
        static const std::vector<Run> r = membersRuns(Self::kFields);
        return r;
    }

protected:
    void initBlank()
    {
        bytes_.fill(0);
        for (const Field& f : Self::kFields)
            if (f.kind == Kind::Text || f.kind == Kind::Texts)
                std::memset(bytes_.data() + f.offset, ' ', f.width);
    }
    std::array<uint8_t, Len> bytes_{};
};

} // namespace vl::core::rec

#define VL_REC_FIELD_ENTRY(kind, name, off, width, count)                                                    \
    ::vl::core::rec::Field{#name, off, width, count, ::vl::core::rec::Kind::kind},
#define VL_REC_ACCESSOR(kind, name, off, width, count) VL_REC_ACC_##kind(name, off, width, count)
#define VL_REC_ACC_Text(name, off, width, count)                                                             \
    ::vl::core::rec::TextRef name()                                                                          \
    {                                                                                                        \
        return {bytes_.data() + (off), (width)};                                                             \
    }                                                                                                        \
    QString name() const                                                                                     \
    {                                                                                                        \
        return ::vl::core::rec::fromAnsi(bytes_.data() + (off), (width));                                    \
    }
#define VL_REC_ACC_Texts(name, off, width, count)                                                            \
    ::vl::core::rec::TextArrayRef name()                                                                     \
    {                                                                                                        \
        return {bytes_.data() + (off), (width) / (count), (count)};                                          \
    }                                                                                                        \
    QString name(int i) const                                                                                \
    {                                                                                                        \
        return ::vl::core::rec::fromAnsi(bytes_.data() + (off) + i * ((width) / (count)),                    \
                                         (width) / (count));                                                 \
    }
#define VL_REC_ACC_I16(name, off, width, count)                                                              \
    ::vl::core::rec::NumberRef<int16_t> name()                                                               \
    {                                                                                                        \
        return ::vl::core::rec::NumberRef<int16_t>(bytes_.data() + (off));                                   \
    }                                                                                                        \
    int16_t name() const                                                                                     \
    {                                                                                                        \
        return ::vl::core::rec::readNumber<int16_t>(bytes_.data() + (off));                                  \
    }
#define VL_REC_ACC_I32(name, off, width, count)                                                              \
    ::vl::core::rec::NumberRef<int32_t> name()                                                               \
    {                                                                                                        \
        return ::vl::core::rec::NumberRef<int32_t>(bytes_.data() + (off));                                   \
    }                                                                                                        \
    int32_t name() const                                                                                     \
    {                                                                                                        \
        return ::vl::core::rec::readNumber<int32_t>(bytes_.data() + (off));                                  \
    }
#define VL_REC_ACC_F32(name, off, width, count)                                                              \
    ::vl::core::rec::NumberRef<float> name()                                                                 \
    {                                                                                                        \
        return ::vl::core::rec::NumberRef<float>(bytes_.data() + (off));                                     \
    }                                                                                                        \
    float name() const                                                                                       \
    {                                                                                                        \
        return ::vl::core::rec::readNumber<float>(bytes_.data() + (off));                                    \
    }
#define VL_REC_ACC_Gap(name, off, width, count)

// One record type from its field table: the table, one accessor per member, and the
// compile-time check of the layout against the record length.
#define VL_RECORD(Type, Len, LAYOUT)                                                                         \
    struct Type final : ::vl::core::rec::Record<Type, Len> {                                                 \
        static constexpr std::array kFields = {LAYOUT(VL_REC_FIELD_ENTRY)};                                  \
        std::span<const ::vl::core::rec::Field> fields() const override { return kFields; }                  \
        LAYOUT(VL_REC_ACCESSOR)                                                                              \
    };                                                                                                       \
    static_assert(::vl::core::rec::layoutIsValid(Type::kFields, Len), #Type ": layout does not fit")
