#pragma once
#include <QString>

namespace vl::core {

// The byte image (one character per byte, Windows-1252) of the UTF-8 form of the text,
// with "& " written "et ". Written out as 8-bit text it yields exactly the UTF-8 bytes.
QString UTF8_Encode_System(const QString& Texte);

} // namespace vl::core
