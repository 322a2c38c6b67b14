#pragma once
#include <QString>

namespace vl::propertygrid {

// The fixed shape of a typed value ("00-00-00-00-00", "000:00"). Each character of the
// mask either stands for a class of character the user may type there, or is a literal
// shown as it is; a backslash makes the next character a literal.
//
//   0 a digit            9 a digit or a blank       # a digit, a sign or a blank
//   L a letter           ? a letter or a blank      A a letter or a digit
//   a the same or blank  C & any character
//
// The literal text ("__-__-__-__-__") gives the character shown in an empty position;
// without one, or where it is shorter than the mask, "_" is shown.
//
// A value is read back with the literals in their places and a blank in every empty
// position ("12:3 " for a time left half typed), except that a value with every position
// empty reads as "", so that a cleared phone number is an empty field.
class EditMask {
public:
    EditMask() = default;
    EditMask(const QString& mask, const QString& literal);

    bool isEmpty() const { return slots_.isEmpty(); }
    const QString& mask() const { return mask_; }
    const QString& literal() const { return literal_; }
    // Number of positions shown.
    int length() const { return int(slots_.size()); }
    bool isLiteral(int position) const;
    QChar literalAt(int position) const { return shown_.at(position); }
    // The class character of an edit position ("0", "L"...), QChar() for a literal.
    QChar classAt(int position) const { return slots_.at(position); }
    QChar prompt(int position) const { return prompts_.at(position); }
    // Whether `c` may be typed at an edit position.
    bool accepts(int position, QChar c) const;

    // The value laid onto the mask, one character per position, QChar() where empty.
    // The value's characters fill the edit positions in order; a character equal to the
    // literal of the position it meets is taken as that literal. A character that fits
    // no position is dropped; characters past the end of the mask are dropped.
    QString fill(const QString& value) const;
    // What the cell shows: the filled positions, the prompts in the empty ones.
    QString display(const QString& value) const;
    // The value as it reads back from filled positions (see above).
    QString read(const QString& filled) const;
    // The value a user's text (as an editor shows it, prompts in the empty positions)
    // reads back as.
    QString readShown(const QString& shown) const;

private:
    QString mask_;
    QString literal_;
    QString slots_;   // per position: the class character, or QChar() for a literal
    QString shown_;   // per position: the literal character
    QString prompts_; // per position: the character an empty position shows
};

} // namespace vl::propertygrid
