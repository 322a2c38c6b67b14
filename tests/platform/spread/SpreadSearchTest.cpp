#include "platform/error/VbError.h"
#include "platform/spread/Spread.h"

#include <gtest/gtest.h>

namespace {

using namespace vl::spread;

// The first row of a column, within the rows asked, whose text is at or after the text, letters
// compared without regard to case.
TEST(SpreadSearch, FirstTextAtOrAfter)
{
    Spread g;
    g.setMaxCols(2);
    g.setMaxRows(4);
    const char* const textes[] = {"Alpha", "bravo", "Charlie", "Éclair"};
    for (int r = 1; r <= 4; ++r)
        g.SetText(1, r, QString::fromUtf8(textes[r - 1]));
    struct Cas {
        const char* texte;
        int de, a;
        int ligne;
    } const cas[] = {
        {"b", 1, -1, 2},  {"BR", 1, -1, 2}, {"Bz", 1, -1, 3}, {"a", 1, -1, 1}, {"a", 2, -1, 2},
        {"zz", 1, -1, 4}, {"ÿ", 1, -1, -1}, {"c", 1, 2, -1},  {"", 3, -1, 3},  {"x", 1, 100, 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(g.SearchCol(1, c.de, c.a, QString::fromUtf8(c.texte)), c.ligne);
    }
    EXPECT_EQ(g.SearchCol(2, 1, -1, QStringLiteral("a")), -1);
    for (int col : {0, 3})
        EXPECT_THROW(g.SearchCol(col, 1, -1, QStringLiteral("a")), vl::VbError) << col;
}

} // namespace
