#include "core/Lib_Public_DossierSon.h"

#include "core/Edition.h"
#include "core/Globals.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Systeme_Settings.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"

#include <array>
#include <cmath>

namespace vl::core {

namespace {

// Per base, the folders already checked in this run, each followed by a comma.
std::array<QString, 11>& dossiersVerifies()
{
    static std::array<QString, 11> l;
    return l;
}

const vl::reset::Registration kReset("Lib_Public_DossierSon", vl::reset::Stage::Values,
                                     [] { resetDossiersSon(); });

void verifierIndices(int16_t NoBase, int16_t Type, int16_t Serie)
{
    if (NoBase < 0 || NoBase >= kNbBasesMax || Type < 0 || Type >= kNbTypesSon || Serie < 0 ||
        Serie >= kNbSeries)
        vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
}

const QString& cellule(int16_t NoBase, int16_t Type, int16_t Serie)
{
    verifierIndices(NoBase, Type, Serie);
    return PbSDossierSon[static_cast<size_t>(NoBase)][static_cast<size_t>(Type)][static_cast<size_t>(Serie)];
}

} // namespace

void resetDossiersSon()
{
    dossiersVerifies() = {};
}

int16_t SerieDeRepertoire(const QString& Prefixe)
{
    try {
        if (vl::isSoundEdition()) {
            static const std::pair<const char*, int16_t> natures[] = {{"JIN", 1}, {"LIN", 2}, {"RUB", 3},
                                                                      {"INF", 4}, {"PRE", 5}, {"EXT", 0},
                                                                      {"PUB", 6}, {"TMP", 7}, {"NUM", 8}};
            for (const auto& [p, t] : natures)
                if (Prefixe == QLatin1String(p))
                    return t;
            return 0;
        }
        static const std::pair<const char*, int16_t> natures[] = {
            {"JIN", 1}, {"LIN", 2}, {"RUB", 3}, {"INF", 4}, {"EMI", 5},
            {"ANN", 6}, {"CHR", 7}, {"SPE", 8}, {"PRE", 9}, {"PUB", 10}};
        for (const auto& [p, t] : natures)
            if (Prefixe == QLatin1String(p))
                return t;
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:SerieDeRepertoire"));
    }
    return 0;
}

QString CheckDrive(int16_t NoBase, int16_t Type, const QString& Digit, const QString& SoundId)
{
    try {
        QString d = Digit;
        if (d.trimmed().isEmpty())
            d = QStringLiteral("0");
        if (d == QLatin1String("-"))
            return d;
        const bool chiffre = d.size() == 1 && d[0] >= QLatin1Char('0') && d[0] <= QLatin1Char('9');
        if (chiffre && !cellule(NoBase, Type, static_cast<int16_t>(d[0].unicode() - '0')).trimmed().isEmpty())
            return d;
        int n = 0;
        while (n < kNbSeries && !cellule(NoBase, Type, static_cast<int16_t>(n)).trimmed().isEmpty())
            ++n;
        if (n == 0)
            return QStringLiteral("0");
        const double v = vbVal(SoundId.mid(3));
        if (std::fabs(v) > 2147483647.0)
            vl::raiseVbError(vl::vberr::Overflow);
        const int64_t numero = vbRound(v);
        return QString::number(std::abs(numero % n));
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:CheckDrive"));
    }
    return QStringLiteral("0");
}

QString DetermineDossierSon(int16_t NoBase, int16_t Type, int16_t Serie)
{
    try {
        const QString f = CheckRep(cellule(NoBase, Type, Serie));
        QString& liste = dossiersVerifies()[static_cast<size_t>(NoBase)];
        if (!f.isEmpty() && !liste.contains(f, Qt::CaseInsensitive)) {
            VerificationEtCreationRepertoire(f, true);
            liste += f + QLatin1Char(',');
        }
        return f;
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:DetermineDossierSon"));
    }
    return {};
}

} // namespace vl::core
