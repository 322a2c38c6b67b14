#pragma once
#include <QString>
#include <cstdint>

// The title a song is shown under, and the first line of the XML documents we write.
namespace vl::core {

QString TitreDuMorceau(const QString& Titre, const QString& Complement, bool AvecComplement = true,
                       bool Brut = false);
// 0 and 1: the ISO-8859-1 declaration (1 with a blank before "?>"); 2: the UTF-8
// declaration; 3: the opening element of an RSS 2.0 feed with the Atom and iTunes
// namespaces. Anything else: the empty text. No line break at the end.
QString EnteteFichierXML(int16_t Type);

} // namespace vl::core
