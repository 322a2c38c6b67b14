#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// Windows-1252, the code page of every 8-bit text outside the program: records, keys,
// settings files, logs and exported pages. Our own table, so the result never depends
// on the host's locale or on the codecs the toolkit happens to ship.
namespace vl::text {

// The character a byte stands for. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number,
// so every byte string survives a trip through QString unchanged.
char16_t cp1252ToUnicode(uint8_t byte) noexcept;

// The byte of a character, or nothing when the code page cannot hold it.
std::optional<uint8_t> unicodeToCp1252(char16_t ch) noexcept;

// The byte of a character, '?' (63) when the code page cannot hold it: the code a
// routine that judges characters by their 8-bit code sees.
uint8_t cp1252Code(QChar ch) noexcept;

QString fromCp1252(const QByteArray& bytes);
QString fromCp1252(const char* data, qsizetype size);

// One byte per character; a character the code page cannot hold becomes '?', and a
// character outside the 16-bit plane (a surrogate pair) becomes a single '?'.
QByteArray toCp1252(const QString& text);

// True when every character of the text has a byte of its own.
bool isCp1252(const QString& text) noexcept;

// Upper and lower case as the code page maps its letters, one character for one: a-z, the
// accented letters (0xE0-0xFE but 0xF7 against 0xC0-0xDE but 0xD7), the three letters with
// caron or ligature of 0x8A/0x9A, 0x8C/0x9C, 0x8E/0x9E, and y with diaeresis (0xFF) against
// its capital at 0x9F. Every other character, and any character the code page cannot hold,
// stays as it is: "ß" and "µ" keep their one character, unlike Unicode's case mapping.
QString upper1252(const QString& text);
QString lower1252(const QString& text);

} // namespace vl::text
