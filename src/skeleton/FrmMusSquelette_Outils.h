#pragma once
#include "core/Lib_Public_Erreur.h"
#include "skeleton/FrmMusSquelette.h"

#include <QString>
#include <cstdint>
#include <source_location>

// What the skeleton window's routines share: their identity, the step guard, the readings
// of cell texts and the time texts of the records.
namespace vl::skeleton::outils {

inline constexpr vl::core::Module kFrmMusSquelette{"FrmMusSquelette"};

// One step of a routine: a failure is reported under "FrmMusSquelette:<procedure>" with
// its line, and the routine goes on with its next step. Answers whether the step ran.
template <class F>
bool etape(const char* procedure, F&& f, std::source_location ou = std::source_location::current())
{
    bool fait = false;
    vl::core::guard(
        kFrmMusSquelette(procedure),
        [&] {
            f();
            fait = true;
        },
        ou);
    return fait;
}

// A number read from a cell: the number its text begins with (blanks skipped, 0 when
// none), to the nearest whole number with halves to the even one. A value its field
// cannot hold is error 6 (overflow).
int16_t entier16(const QString& texte);
int32_t entier32(const QString& texte);
// A coefficient, written with "," or "." as decimal separator.
float reel(const QString& texte);

// The time text of a record for s seconds: minutes (at least two digits), "." and two
// digits of seconds, right-aligned in 6 characters. What does not fit 6 characters is
// stored as the nearest time that fits, with a trace line.
QString texteTemps(int32_t secondes);
// A time text held as text (a duration cell, a stored text) in its stored form: without
// a "[T] " mark, right-aligned in 6; a text too long for 6 characters is read as a time
// and stored as texteTemps stores it.
QString texteTempsEnregistre(const QString& texte);
// The time text of the grid (minutes on three places, blank-filled, never hours), with
// ":" as separator; a negative number of seconds gives its plain decimal text.
QString texteTempsGrille(int32_t secondes);

// A free-text line: its first code key, trimmed, is the category "TXT" or "TXT" alone.
bool estTexteLibre(const QString& Code1);

// The grid addressed on sheet NoSheet and row NoLig when both exist (a sheet of 1 to 30
// that the grid has, a row of 1 to its row count); otherwise error 9 is reported under
// the procedure and nothing is addressed.
bool adresser(vl::spread::Spread& g, const char* procedure, int NoSheet, int NoLig,
              std::source_location ou = std::source_location::current());

} // namespace vl::skeleton::outils
