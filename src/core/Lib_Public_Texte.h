#pragma once
#include <QString>
#include <cstdint>

// Cleaning a text, or changing its encoding, before it leaves the program for a web page,
// a web request or a message that shows raw data.
namespace vl::core {

// Every letter with a diacritic folded to its base letter, one character for one; with
// RemplacerPonctuation, a fixed set of punctuation becomes blanks.
QString RemoveAccent(const QString& Texte, bool RemplacerPonctuation = false, bool GarderArobase = false,
                     bool GarderDeuxPoints = false);
// Control characters and characters above code 250 (but nine French letters) become
// blanks, in the caller's own text; the result equals it.
QString ClearChaine(QString& Texte);
// -1: from web-page forms back to characters; 0: towards web-page forms (entities and
// UTF-8 byte pairs); any other value: neither. Control characters always become blanks.
QString RemplaceLettreAccentuee(const QString& Texte, int16_t VersCaracteres);
// The character set named between the parentheses of a list entry, else "UTF-8".
QString CharsetDuTexte(const QString& Entree);
// The trimmed text after the first colon, or the entry itself.
QString TexteApresDeuxPoints(const QString& Entree);

} // namespace vl::core
