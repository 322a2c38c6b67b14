#pragma once
// QStrings in GoogleTest's messages as text, for the helpers that several suites share.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
