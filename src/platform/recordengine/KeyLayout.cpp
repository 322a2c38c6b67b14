#include "platform/recordengine/KeyLayout.h"

#include "platform/recordengine/RecordEngine.h"

#include <charconv>
#include <cstring>

namespace vl::recordengine {

namespace {

int readU16(const uint8_t* p)
{
    return static_cast<int>(p[0]) | (static_cast<int>(p[1]) << 8);
}

constexpr int kSupportedFlags =
    keyflag::Duplicates | keyflag::Modifiable | keyflag::Segmented | keyflag::CaseInsensitive;

bool parseInt(const std::string& text, std::size_t& at, int& out)
{
    const char* begin = text.data() + at;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    if (ec != std::errc() || ptr == begin)
        return false;
    at = static_cast<std::size_t>(ptr - text.data());
    return true;
}

bool expect(const std::string& text, std::size_t& at, char c)
{
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

// A key read whole: its flags are those of its first segment, its length their sum.
void addKey(KeyLayout& layout, Key key)
{
    const int first = key.segments.front().flags;
    key.duplicates = (first & keyflag::Duplicates) != 0;
    key.modifiable = (first & keyflag::Modifiable) != 0;
    for (const Segment& s : key.segments)
        key.length += s.length;
    layout.keys.push_back(std::move(key));
}

} // namespace

bool Segment::caseInsensitive() const
{
    return (flags & keyflag::CaseInsensitive) != 0;
}

int16_t KeyLayout::fromCreateDefinition(const uint8_t* definition, std::size_t size, KeyLayout& out)
{
    constexpr std::size_t kFileDefinition = 16;
    constexpr std::size_t kKeyDefinition = 16;
    if (definition == nullptr || size < kFileDefinition)
        return status::DataBufferTooShort;
    KeyLayout layout;
    layout.recordLength = readU16(definition);
    layout.pageSize = readU16(definition + 2);
    const int keyCount = readU16(definition + 4);
    layout.fileFlags = readU16(definition + 10);
    if (keyCount < 1 || keyCount > kMaxSegments)
        return status::InvalidNumberOfKeys;
    std::size_t next = 0;
    for (int k = 0; k < keyCount; ++k) {
        Key key;
        for (;;) {
            if (next >= static_cast<std::size_t>(kMaxSegments))
                return status::InvalidNumberOfKeys;
            const std::size_t at = kFileDefinition + kKeyDefinition * next;
            if (at + kKeyDefinition > size)
                return status::DataBufferTooShort;
            Segment seg;
            seg.offset = readU16(definition + at) - 1;
            seg.length = readU16(definition + at + 2);
            seg.flags = readU16(definition + at + 4);
            ++next;
            key.segments.push_back(seg);
            if ((seg.flags & keyflag::Segmented) == 0)
                break;
        }
        addKey(layout, std::move(key));
    }
    const int16_t st = layout.validate();
    if (st == status::Ok)
        out = std::move(layout);
    return st;
}

int16_t KeyLayout::validate() const
{
    switch (pageSize) {
    case 512:
    case 1024:
    case 1536:
    case 2048:
    case 2560:
    case 3072:
    case 3584:
    case 4096:
        break;
    default:
        return status::PageSizeError;
    }
    if (recordLength < 1 || recordLength > pageSize)
        return status::InvalidRecordLength;
    if (keys.empty() || keys.size() > static_cast<std::size_t>(kMaxSegments))
        return status::InvalidNumberOfKeys;
    std::size_t segmentCount = 0;
    for (const Key& key : keys) {
        segmentCount += key.segments.size();
        if (key.segments.empty() || key.length < 1 || key.length > kMaxKeyLength)
            return status::InvalidKeyLength;
        const int sameBits = keyflag::Duplicates | keyflag::Modifiable;
        for (std::size_t i = 0; i < key.segments.size(); ++i) {
            const Segment& s = key.segments[i];
            if (s.length < 1 || s.length > kMaxKeyLength)
                return status::InvalidKeyLength;
            if (s.offset < 0 || s.offset + s.length > recordLength)
                return status::InvalidKeyPosition;
            // Binary, extended and descending keys are not among this engine's key types.
            if ((s.flags & ~kSupportedFlags) != 0)
                return status::InvalidKeyPosition;
            if ((s.flags & sameBits) != (key.segments.front().flags & sameBits))
                return status::InvalidKeyPosition;
            const bool last = i + 1 == key.segments.size();
            if (((s.flags & keyflag::Segmented) != 0) == last)
                return status::InvalidKeyPosition;
        }
    }
    if (segmentCount > static_cast<std::size_t>(kMaxSegments))
        return status::InvalidNumberOfKeys;
    return status::Ok;
}

std::string KeyLayout::toText() const
{
    std::string text;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k > 0)
            text += '|';
        for (std::size_t i = 0; i < keys[k].segments.size(); ++i) {
            const Segment& s = keys[k].segments[i];
            if (i > 0)
                text += ';';
            text +=
                std::to_string(s.offset + 1) + '/' + std::to_string(s.length) + '/' + std::to_string(s.flags);
        }
    }
    return text;
}

bool KeyLayout::fromText(const std::string& text, int recordLength, int pageSize, KeyLayout& out)
{
    KeyLayout layout;
    layout.recordLength = recordLength;
    layout.pageSize = pageSize;
    std::size_t at = 0;
    while (at < text.size() || layout.keys.empty()) {
        Key key;
        for (;;) {
            Segment s;
            int pos = 0;
            if (!parseInt(text, at, pos) || !expect(text, at, '/') || !parseInt(text, at, s.length) ||
                !expect(text, at, '/') || !parseInt(text, at, s.flags))
                return false;
            s.offset = pos - 1;
            key.segments.push_back(s);
            if (key.segments.size() > static_cast<std::size_t>(kMaxSegments))
                return false;
            if (at < text.size() && text[at] == ';') {
                ++at;
                continue;
            }
            break;
        }
        addKey(layout, std::move(key));
        if (layout.keys.size() > static_cast<std::size_t>(kMaxSegments))
            return false;
        if (at == text.size())
            break;
        if (!expect(text, at, '|'))
            return false;
    }
    if (layout.validate() != status::Ok)
        return false;
    out = std::move(layout);
    return true;
}

void KeyLayout::storedKey(int keyNumber, const uint8_t* record, uint8_t* out) const
{
    for (const Segment& s : keys[static_cast<std::size_t>(keyNumber)].segments) {
        const uint8_t* from = record + s.offset;
        if (s.caseInsensitive()) {
            for (int i = 0; i < s.length; ++i)
                out[i] = foldByte(from[i]);
        } else {
            std::memcpy(out, from, static_cast<std::size_t>(s.length));
        }
        out += s.length;
    }
}

void KeyLayout::rawKey(int keyNumber, const uint8_t* record, uint8_t* out) const
{
    for (const Segment& s : keys[static_cast<std::size_t>(keyNumber)].segments) {
        std::memcpy(out, record + s.offset, static_cast<std::size_t>(s.length));
        out += s.length;
    }
}

void KeyLayout::foldKeyValue(int keyNumber, const uint8_t* value, uint8_t* out) const
{
    for (const Segment& s : keys[static_cast<std::size_t>(keyNumber)].segments) {
        for (int i = 0; i < s.length; ++i)
            out[i] = s.caseInsensitive() ? foldByte(value[i]) : value[i];
        out += s.length;
        value += s.length;
    }
}

} // namespace vl::recordengine
