#include "core/Lib_Systeme_Conversion.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"

#include <cmath>

namespace vl::core {

namespace {

QString identite(const char* procedure)
{
    return QStringLiteral("Lib_Systeme:") + QLatin1String(procedure);
}

constexpr int64_t kPoids[4] = {1, 255, 65025, 16581375};
constexpr int64_t kMaxLong = 2147483647;

} // namespace

int32_t CVL(const QString& Texte)
{
    int64_t somme = 0;
    for (int i = 0; i < 4; ++i) {
        try {
            if (i >= Texte.size())
                raiseVbError(vberr::InvalidProcedureCall);
            const int64_t terme = vl::text::cp1252Code(Texte.at(i)) * kPoids[i];
            if (terme > kMaxLong)
                raiseVbError(vberr::Overflow);
            somme += terme;
        } catch (const std::exception& e) {
            trapError(e, identite("CVL"));
        }
    }
    try {
        if (somme > kMaxLong)
            raiseVbError(vberr::Overflow);
        return static_cast<int32_t>(somme);
    } catch (const std::exception& e) {
        trapError(e, identite("CVL"));
    }
    return 0;
}

QString MKL(int32_t Nombre)
{
    QString texte(4, QChar(u'\0'));
    if (Nombre <= 0)
        return texte;
    const int64_t n = Nombre;
    const int64_t chiffres[4] = {n % 255, (n / 255) % 255, (n / 65025) % 255, n / 16581375};
    for (int i = 0; i < 4; ++i)
        texte[i] = QChar(vl::text::cp1252ToUnicode(static_cast<uint8_t>(chiffres[i])));
    return texte;
}

namespace {
// The last 32-bit count read and the wraps seen since the start of the run.
struct CompteTicks {
    int64_t derniere = 0;
    int64_t decalage = 0;
};
CompteTicks compteTicks;
const vl::reset::Registration kResetTicks("Lib_Systeme_Conversion:GetTickCount64", vl::reset::Stage::Values,
                                          [] { vl::reset::renew(compteTicks); });
} // namespace

int64_t GetTickCount64()
{
    // The system's 32-bit count wraps every 49.7 days; each wrap seen adds 2^32.
    int64_t& derniere = compteTicks.derniere;
    int64_t& decalage = compteTicks.decalage;
    try {
        const int64_t lecture = vl::clock::GetTickCount();
        if (lecture < derniere)
            decalage += int64_t(1) << 32;
        derniere = lecture;
    } catch (const std::exception& e) {
        trapError(e, identite("GetTickCount64"));
    }
    return decalage + derniere;
}

void WaitOnDuration(int32_t Millisecondes)
{
    try {
        if (PbBFermetureEnCours || PbBQuitterConfirme || Millisecondes < 0)
            return;
        vl::clock::waitYielding(static_cast<uint64_t>(Millisecondes),
                                [] { return PbBFermetureEnCours || PbBQuitterConfirme; });
    } catch (const std::exception& e) {
        trapError(e, identite("WaitOnDuration"));
    }
}

QString GetGlobalTimeString(const QDateTime& Date, int32_t DecalageMinutes, bool GMT)
{
    static const char* const kJours[] = {"Mon, ", "Tue, ", "Wed, ", "Thu, ", "Fri, ", "Sat, ", "Sun, "};
    static const char* const kMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QString texte;
    try {
        QDateTime d = Date;
        if (Date == DateMin()) {
            d = vl::clock::Now();
            DecalageMinutes = d.offsetFromUtc() / 60;
        }
        const QDate jour = d.date();
        const QTime heure = d.time();
        if (!jour.isValid() || !heure.isValid())
            raiseVbError(vberr::TypeMismatch);
        texte = QLatin1String(kJours[jour.dayOfWeek() - 1]);
        texte += QStringLiteral("%1 ").arg(jour.day(), 2, 10, QLatin1Char('0'));
        texte += QLatin1String(kMois[jour.month() - 1]) + u' ';
        texte += QStringLiteral("%1 %2:%3:00")
                     .arg(jour.year(), 4, 10, QLatin1Char('0'))
                     .arg(heure.hour(), 2, 10, QLatin1Char('0'))
                     .arg(heure.minute(), 2, 10, QLatin1Char('0'));
        if (GMT) {
            texte += QStringLiteral(" GMT");
        } else {
            const int32_t magnitude = std::abs(DecalageMinutes);
            texte += DecalageMinutes < 0 ? QStringLiteral(" -") : QStringLiteral(" +");
            texte += QStringLiteral("%1:%2")
                         .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
                         .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
        }
    } catch (const std::exception& e) {
        trapError(e, identite("GetGlobalTimeString"));
    }
    return texte;
}

double GetGlobalTimeString_Flr(double x)
{
    try {
        const double r = std::nearbyint(x);
        if (!(r >= -2147483648.0 && r <= 2147483647.0))
            raiseVbError(vberr::Overflow);
        auto n = static_cast<int64_t>(r);
        if (double(n) > x)
            --n;
        return double(n);
    } catch (const std::exception& e) {
        trapError(e, identite("GetGlobalTimeString_Flr"));
    }
    return 0;
}

} // namespace vl::core
