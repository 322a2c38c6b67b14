#include "sound/cartouches/Lib_Cartouches.h"

#include "core/Lib_Public_Conversion.h"
#include "platform/error/VbError.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <cmath>

namespace vl::sound {

namespace {
void verifier(int Index)
{
    if (Index < 0 || Index >= kNbCartouches)
        vl::raiseVbError(9);
}
} // namespace

int16_t SortieCartouche(int Index)
{
    verifier(Index);
    return Index < 4 ? PbINoSortieCartA : PbINoSortieCartB;
}

int16_t PlayerCartouche(int Index)
{
    verifier(Index);
    return static_cast<int16_t>(Index < 4 ? Index : Index - 4);
}

QString ChronoCartouche(double Millisecondes)
{
    // Rounded to the nearest second, halves to the even one.
    auto secondes = static_cast<int64_t>(std::nearbyint(Millisecondes / 1000.0));
    if (secondes <= 0)
        return QStringLiteral("00:00");
    int64_t minutes = 0;
    if (secondes > 59) {
        minutes = secondes / 60;
        secondes %= 60;
    }
    return QString::number(minutes) + QLatin1Char(':') +
           vl::core::N2S(static_cast<double>(secondes), 2, 0, QStringLiteral("0"));
}

} // namespace vl::sound
