#include "skeleton/FrmMusSquelette_Outils.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Trace.h"
#include "platform/error/VbError.h"

#include <limits>

namespace vl::skeleton::outils {

namespace {

// The largest and smallest times that the six characters of a record hold.
constexpr int32_t kTempsMax = 999 * 60 + 59;
constexpr int32_t kTempsMin = -99999;

template <class T> T entier(const QString& texte)
{
    const int64_t v = vl::core::vbRound(vl::core::vbVal(texte));
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        vl::raiseVbError(vl::vberr::Overflow);
    return static_cast<T>(v);
}

QString aDroite6(const QString& texte)
{
    return (QString(6, u' ') + texte).right(6);
}

} // namespace

int16_t entier16(const QString& texte)
{
    return entier<int16_t>(texte);
}

int32_t entier32(const QString& texte)
{
    return entier<int32_t>(texte);
}

float reel(const QString& texte)
{
    QString t = texte;
    t.replace(u',', u'.');
    return static_cast<float>(vl::core::vbVal(t));
}

QString texteTemps(int32_t secondes)
{
    int32_t s = secondes;
    if (s > kTempsMax || s < kTempsMin) {
        s = s > kTempsMax ? kTempsMax : kTempsMin;
        vl::core::TraceLog(vl::core::PbINoBase, -1, -1,
                           QStringLiteral("FrmMusSquelette: le temps de %1 s ne tient pas dans "
                                          "l'enregistrement, enregistré comme %2 s")
                               .arg(secondes)
                               .arg(s));
    }
    bool heures = false;
    bool heuresAuto = false;
    QString t = vl::core::Tps2MinSec(s, 2, QStringLiteral("0"), QStringLiteral("FrmMusSquelette"), heures,
                                     heuresAuto);
    t.replace(u':', u'.');
    return aDroite6(t.trimmed());
}

QString texteTempsEnregistre(const QString& texte)
{
    QString t = texte;
    if (t.startsWith(QLatin1String("[T] ")))
        t = t.mid(4);
    t = t.trimmed();
    if (t.size() <= 6)
        return aDroite6(t);
    t.replace(u':', u'.');
    return texteTemps(FrmMusSquelette::ChargerSqueletteLigne_00_Chaine2DureeEnSeconde(t));
}

QString texteTempsGrille(int32_t secondes)
{
    bool heures = false;
    bool heuresAuto = false;
    return vl::core::Tps2MinSec(secondes, 3, QString(), QStringLiteral("FrmMusSquelette"), heures,
                                heuresAuto);
}

bool estTexteLibre(const QString& Code1)
{
    const QString c = Code1.trimmed();
    return c == QLatin1String("CATEGTXT") || c == QLatin1String("TXT");
}

bool adresser(vl::spread::Spread& g, const char* procedure, int NoSheet, int NoLig, std::source_location ou)
{
    return etape(
        procedure,
        [&] {
            if (NoSheet < 1 || NoSheet > kNbSheetsSquelette || NoSheet > g.SheetCount())
                vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
            if (NoLig < 1 || NoLig > g.sheetData(NoSheet).maxRows())
                vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
            g.setSheet(NoSheet);
            g.setRow(NoLig);
        },
        ou);
}

} // namespace vl::skeleton::outils
