#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What a database file is made of: its record length and its keys, as the create
// definition gives them, and how a key's bytes are taken from a record.
namespace vl::recordengine {

struct Segment {
    int offset = 0; // 0-based in the record
    int length = 0;
    int flags = 0;
    bool caseInsensitive() const;
};

struct Key {
    std::vector<Segment> segments;
    int length = 0; // sum of the segment lengths
    bool duplicates = false;
    bool modifiable = false;
};

struct KeyLayout {
    int recordLength = 0;
    int pageSize = 0;
    int fileFlags = 0;
    std::vector<Key> keys;

    // Reads a create definition of `size` bytes; answers the engine's status (0 when the
    // definition describes a file this engine builds).
    static int16_t fromCreateDefinition(const uint8_t* definition, std::size_t size, KeyLayout& out);
    // The layout as kept in a file's meta table, and back; false on any malformed text.
    std::string toText() const;
    static bool fromText(const std::string& text, int recordLength, int pageSize, KeyLayout& out);

    // The key's stored form: segments concatenated, case-insensitive segments folded
    // (the order of keys is the unsigned byte order of this form).
    void storedKey(int keyNumber, const uint8_t* record, uint8_t* out) const;
    // The key as the record holds it, unfolded: what a read hands back in the key buffer.
    void rawKey(int keyNumber, const uint8_t* record, uint8_t* out) const;
    // A caller's key value (keys[keyNumber].length bytes) brought to the stored form.
    void foldKeyValue(int keyNumber, const uint8_t* value, uint8_t* out) const;

    int16_t validate() const;
};

// Case folding of the engine's case-insensitive segments: a to z become A to Z, every
// other byte stays.
inline uint8_t foldByte(uint8_t c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - ('a' - 'A')) : c;
}

} // namespace vl::recordengine
