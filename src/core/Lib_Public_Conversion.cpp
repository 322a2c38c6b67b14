#include "core/Lib_Public_Conversion.h"

#include "core/Lib_Public_Erreur.h"
#include "platform/error/VbError.h"
#include "platform/text/Cp1252.h"

#include <QLocale>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vl::core {

namespace {

const QString kModule = QStringLiteral("Lib_Public:");

QString identite(const char* procedure)
{
    return kModule + QLatin1String(procedure);
}

bool estBlanc(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

QString repeat(QChar c, int n)
{
    return n > 0 ? QString(n, c) : QString();
}

// VB's Left$/Right$/Mid$ refuse negative lengths with error 5.
QString left(const QString& s, int64_t n)
{
    if (n < 0)
        raiseVbError(vberr::InvalidProcedureCall);
    return s.left(static_cast<qsizetype>(std::min<int64_t>(n, s.size())));
}

QString right(const QString& s, int64_t n)
{
    if (n < 0)
        raiseVbError(vberr::InvalidProcedureCall);
    return s.right(static_cast<qsizetype>(std::min<int64_t>(n, s.size())));
}

QString mid(const QString& s, int64_t start, int64_t n)
{
    if (start < 1 || n < 0)
        raiseVbError(vberr::InvalidProcedureCall);
    if (start > s.size())
        return {};
    return s.mid(static_cast<qsizetype>(start - 1), static_cast<qsizetype>(std::min<int64_t>(n, s.size())));
}

int16_t cInt(double v)
{
    const double r = std::nearbyint(v);
    if (!(r >= -32768.0 && r <= 32767.0))
        raiseVbError(vberr::Overflow);
    return static_cast<int16_t>(r);
}

int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

double vbVal(const QString& text)
{
    QString digits;
    bool point = false;
    bool any = false;
    bool signSeen = false;
    for (QChar c : text) {
        if (estBlanc(c))
            continue;
        if (!any && !signSeen && (c == u'-' || c == u'+')) {
            signSeen = true;
            digits += c;
            continue;
        }
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            any = true;
            continue;
        }
        if (c == u'.' && !point) {
            point = true;
            digits += c;
            continue;
        }
        break;
    }
    if (!any)
        return 0.0;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0.0;
}

QString vbTrim(const QString& text)
{
    qsizetype debut = 0;
    qsizetype fin = text.size();
    while (debut < fin && text.at(debut) == u' ')
        ++debut;
    while (fin > debut && text.at(fin - 1) == u' ')
        --fin;
    return text.mid(debut, fin - debut);
}

int64_t vbRound(double value)
{
    // Beyond the 64-bit range (or not a number) the caller's own range check refuses it.
    if (!(value > -9.2e18 && value < 9.2e18))
        return value > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::nearbyint(value));
}

int32_t vbValLong(const QString& text)
{
    const int64_t v = vbRound(vbVal(text));
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

QDateTime DateZero()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

QDateTime DateMin()
{
    return QDateTime(QDate(100, 1, 1), QTime(0, 0));
}

std::optional<QDate> VbDateSerial(int64_t year, int64_t month, int64_t day)
{
    if (year >= 0 && year <= 29)
        year += 2000;
    else if (year >= 30 && year <= 99)
        year += 1900;
    const int64_t totalMonths = year * 12 + (month - 1);
    const int64_t y = floorDiv(totalMonths, 12);
    const int64_t m = totalMonths - y * 12 + 1;
    if (y < 90 || y > 10010)
        return std::nullopt;
    const QDate first(static_cast<int>(y), static_cast<int>(m), 1);
    const QDate result = first.addDays(day - 1);
    if (!result.isValid() || result < QDate(100, 1, 1) || result > QDate(9999, 12, 31))
        return std::nullopt;
    return result;
}

int64_t VbTimeSerial(int64_t hours, int64_t minutes, int64_t seconds)
{
    return hours * 3600 + minutes * 60 + seconds;
}

QString N2S(double Valeur, int16_t Largeur, int16_t Decimales, const QString& Remplissage)
{
    QString t;
    bool negatif = false;
    double magnitude = Valeur;
    const auto report = [&](const std::exception& e) {
        trapError(e,
                  identite("N2S") + QStringLiteral(" (Value: %1)").arg(QString::number(magnitude, 'g', 15)));
    };
    try {
        if (!(Valeur >= 0)) {
            negatif = true;
            magnitude = std::fabs(Valeur);
        }
        const QChar fill = Remplissage.isEmpty() ? QChar(u' ') : Remplissage.at(0);
        const double m = std::nearbyint(std::pow(10.0, Decimales));
        double x = (magnitude + 0.005) * m;
        if (std::isnan(x))
            raiseVbError(vberr::Overflow);
        if (x > 2147483647.0)
            x = 2147483647.0;
        const int64_t n = vbRound(x);
        t = right(repeat(fill, Largeur) + QString::number(n), Largeur);
        if (Decimales != 0) {
            try {
                t = mid(t, 2, int64_t(Largeur) - Decimales - 1) + u'.' + right(t, Decimales);
            } catch (const std::exception& e) {
                // The digits go back without a point; the sign still follows.
                report(e);
            }
        }
        const qsizetype point = t.indexOf(u'.');
        if (point >= 0) {
            for (qsizetype i = point + 1; i < t.size(); ++i)
                if (t[i] == u' ')
                    t[i] = u'0';
            if (vbVal(t) < 1 && point > 0)
                t[point - 1] = u'0';
        }
        if (negatif) {
            const qsizetype blank = t.lastIndexOf(u' ');
            if (blank >= 0) {
                t[blank] = u'-';
            } else if (!t.isEmpty()) {
                const QChar first = t.at(0);
                if (first.isDigit() && first != u'0')
                    t = u'-' + vbTrim(t);
                else
                    t[0] = u'-';
            }
        }
    } catch (const std::exception& e) {
        report(e);
    }
    return t;
}

QString Calibre(const QString& Texte, QString& Remplissage, int32_t Largeur)
{
    try {
        if (Remplissage.isEmpty())
            Remplissage = QStringLiteral(" ");
        return left(Texte + repeat(Remplissage.at(0), Largeur), Largeur);
    } catch (const std::exception& e) {
        trapError(e, identite("Calibre"));
    }
    return {};
}

void CheckValiditeValeurMin(int32_t& Valeur, int32_t Minimum, int32_t Maximum)
{
    if (Valeur < Minimum)
        Valeur = Minimum;
    if (Maximum > 0 && Valeur > Maximum)
        Valeur = Maximum;
}

QDateTime S2D(const QString& Texte)
{
    try {
        const int16_t annee = cInt(vbVal(Texte.mid(0, 4)));
        const int16_t mois = cInt(vbVal(Texte.mid(4, 2)));
        const int16_t jour = cInt(vbVal(Texte.mid(6, 2)));
        const auto date = VbDateSerial(annee, mois, jour);
        if (!date)
            raiseVbError(vberr::InvalidProcedureCall);
        return QDateTime(*date, QTime(0, 0));
    } catch (const std::exception& e) {
        trapError(e, identite("S2D"));
    }
    return DateZero();
}

QString D2S(const QDateTime& Date)
{
    QDate d = Date.date();
    try {
        if (!d.isValid() || d < QDate(100, 1, 1) || d > QDate(9999, 12, 31))
            raiseVbError(vberr::Overflow);
    } catch (const std::exception& e) {
        trapError(e, identite("D2S"));
        d = QDate::currentDate();
    }
    return N2S(d.year(), 4, 0, QStringLiteral("0")) + N2S(d.month(), 2, 0, QStringLiteral("0")) +
           N2S(d.day(), 2, 0, QStringLiteral("0"));
}

namespace {

enum class Code {
    Literal,
    Year4,
    Year2,
    Month,
    Month2,
    MonthShort,
    MonthLong,
    Day,
    Day2,
    DayShort,
    DayLong,
    Hour,
    Hour2,
    Minute,
    Minute2,
    Second,
    Second2,
    Week
};

struct Jeton {
    Code code;
    QString texte;
};

QList<Jeton> decoupeFormat(const QString& format)
{
    QList<Jeton> jetons;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i).toLower();
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run).toLower() == c)
            ++run;
        auto take = [&](Code code, qsizetype n) {
            jetons.push_back({code, format.mid(i, n)});
            i += n;
        };
        if (c == u'y' && run >= 4)
            take(Code::Year4, 4);
        else if (c == u'y' && run >= 2)
            take(Code::Year2, 2);
        else if (c == u'm')
            run >= 4   ? take(Code::MonthLong, 4)
            : run == 3 ? take(Code::MonthShort, 3)
                       : take(run == 2 ? Code::Month2 : Code::Month, run);
        else if (c == u'd')
            run >= 4   ? take(Code::DayLong, 4)
            : run == 3 ? take(Code::DayShort, 3)
                       : take(run == 2 ? Code::Day2 : Code::Day, run);
        else if (c == u'h')
            take(run >= 2 ? Code::Hour2 : Code::Hour, std::min<qsizetype>(run, 2));
        else if (c == u'n')
            take(run >= 2 ? Code::Minute2 : Code::Minute, std::min<qsizetype>(run, 2));
        else if (c == u's')
            take(run >= 2 ? Code::Second2 : Code::Second, std::min<qsizetype>(run, 2));
        else if (c == u'w' && run >= 2)
            take(Code::Week, 2);
        else
            take(Code::Literal, 1);
    }
    // "m" and "mm" are minutes after an hour code or before a seconds code.
    for (qsizetype k = 0; k < jetons.size(); ++k) {
        if (jetons[k].code != Code::Month && jetons[k].code != Code::Month2)
            continue;
        bool minutes = false;
        for (qsizetype p = k - 1; p >= 0; --p) {
            if (jetons[p].code == Code::Literal)
                continue;
            minutes = jetons[p].code == Code::Hour || jetons[p].code == Code::Hour2;
            break;
        }
        for (qsizetype q = k + 1; !minutes && q < jetons.size(); ++q) {
            if (jetons[q].code == Code::Literal)
                continue;
            minutes = jetons[q].code == Code::Second || jetons[q].code == Code::Second2;
            break;
        }
        if (minutes)
            jetons[k].code = jetons[k].code == Code::Month ? Code::Minute : Code::Minute2;
    }
    return jetons;
}

QString deux(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

QLocale LocaleNoms(const QLocale& Poste)
{
    if (Poste.language() == QLocale::C || Poste.language() == QLocale::AnyLanguage)
        return QLocale(QLocale::French, QLocale::France);
    return Poste;
}

QString Date2StringEx(const QDateTime& Date, const QString& Format)
{
    QString resultat;
    try {
        const QDate d = Date.date();
        const QTime t = Date.time();
        if (vbTrim(Format).isEmpty())
            return deux(t.hour()) + u':' + deux(t.minute()) + u':' + deux(t.second());
        const QLocale locale = LocaleNoms();
        for (const Jeton& j : decoupeFormat(Format)) {
            switch (j.code) {
            case Code::Literal:
                resultat += j.texte;
                break;
            case Code::Year4:
                resultat += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
                break;
            case Code::Year2:
                resultat += deux(d.year() % 100);
                break;
            case Code::Month:
                resultat += QString::number(d.month());
                break;
            case Code::Month2:
                resultat += deux(d.month());
                break;
            case Code::MonthShort:
                resultat += locale.monthName(d.month(), QLocale::ShortFormat);
                break;
            case Code::MonthLong:
                resultat += locale.monthName(d.month(), QLocale::LongFormat);
                break;
            case Code::Day:
                resultat += QString::number(d.day());
                break;
            case Code::Day2:
                resultat += deux(d.day());
                break;
            case Code::DayShort:
                resultat += locale.dayName(d.dayOfWeek(), QLocale::ShortFormat);
                break;
            case Code::DayLong:
                resultat += locale.dayName(d.dayOfWeek(), QLocale::LongFormat);
                break;
            case Code::Hour:
                resultat += QString::number(t.hour());
                break;
            case Code::Hour2:
                resultat += deux(t.hour());
                break;
            case Code::Minute:
                resultat += QString::number(t.minute());
                break;
            case Code::Minute2:
                resultat += deux(t.minute());
                break;
            case Code::Second:
                resultat += QString::number(t.second());
                break;
            case Code::Second2:
                resultat += deux(t.second());
                break;
            case Code::Week: {
                // Weeks from Sunday; week 1 holds the first of January.
                const int jan1 = QDate(d.year(), 1, 1).dayOfWeek() % 7;
                resultat += QString::number((d.dayOfYear() - 1 + jan1) / 7 + 1);
                break;
            }
            }
        }
    } catch (const std::exception& e) {
        trapError(e, identite("Date2StringEx"));
    }
    return resultat;
}

namespace {

// The minutes' width: the requested 3 or 4, else 2, widened for long durations.
int16_t largeurMinutes(int16_t largeur, int64_t minutes, int16_t plafond)
{
    int16_t w = (largeur == 3 || largeur == 4) ? largeur : 2;
    if (plafond >= 6 && minutes >= 100000)
        return 6;
    if (plafond >= 5 && minutes >= 10000)
        return 5;
    if (minutes >= 1000)
        return 4;
    if (minutes >= 100)
        return 3;
    return w;
}

const QString kZero = QStringLiteral("0");

} // namespace

QString Tps2MinSec(int32_t Secondes, int16_t Largeur, const QString& Remplissage, const QString& Appelant,
                   bool& Heures, bool& HeuresAuto)
{
    Q_UNUSED(Appelant);
    QString resultat;
    try {
        if (Secondes < 0)
            return QString::number(Secondes);
        const int16_t w = (Largeur == 3 || Largeur == 4) ? Largeur : 2;
        int64_t minutes = Secondes / 60;
        const int64_t s = Secondes % 60;
        if (HeuresAuto) {
            HeuresAuto = false;
            Heures = Secondes >= 3600;
        }
        if (Heures) {
            const int64_t h = minutes / 60;
            minutes %= 60;
            resultat = N2S(double(h), w, 0, kZero) + u':' + N2S(double(minutes), 2, 0, kZero) + u':' +
                       N2S(double(s), 2, 0, kZero);
        } else {
            resultat = N2S(double(minutes), largeurMinutes(Largeur, minutes, 6), 0, Remplissage) + u':' +
                       N2S(double(s), 2, 0, kZero);
        }
    } catch (const std::exception& e) {
        trapError(e, identite("Tps2MinSec"));
    }
    return resultat;
}

namespace {

struct Decoupe {
    int64_t minutes;
    int64_t secondes;
    int64_t reste; // what is left below the second, in ms
};

Decoupe decoupe(double ms)
{
    const double secondes = std::floor(ms / 1000.0);
    const auto total = static_cast<int64_t>(secondes);
    return {floorDiv(total, 60), total % 60, static_cast<int64_t>(std::floor(ms - 1000.0 * secondes))};
}

} // namespace

QString Tps2MinSecCen(double Millisecondes, int16_t Largeur, const QString& Remplissage)
{
    QString resultat;
    try {
        if (Millisecondes >= 500000000.0)
            Millisecondes = 0;
        const Decoupe d = decoupe(Millisecondes);
        const auto centiemes = double(floorDiv(d.reste, 10));
        if (Largeur != 0)
            resultat = N2S(double(d.minutes), largeurMinutes(Largeur, d.minutes, 4), 0, Remplissage) + u':' +
                       N2S(double(d.secondes), 2, 0, kZero) + u':' + N2S(centiemes, 2, 0, kZero);
        else
            resultat = N2S(double(d.secondes), 2, 0, Remplissage) + u':' + N2S(centiemes, 2, 0, kZero);
    } catch (const std::exception& e) {
        trapError(e, identite("Tps2MinSecCen"));
    }
    return resultat;
}

QString Tps2MinSecMil(double Millisecondes, int16_t Largeur, const QString& Remplissage, bool VideSiZero)
{
    QString resultat;
    try {
        if (Millisecondes >= 500000000.0)
            Millisecondes = 0;
        const bool negatif = Millisecondes < 0;
        if (negatif)
            Millisecondes = -Millisecondes;
        if (Millisecondes == 0 && VideSiZero)
            return {};
        const Decoupe d = decoupe(Millisecondes);
        const QString ms = N2S(double(d.reste), 3, 0, kZero);
        if (Largeur != 0)
            resultat = N2S(double(d.minutes), largeurMinutes(Largeur, d.minutes, 4), 0, Remplissage) + u':' +
                       N2S(double(d.secondes), 2, 0, kZero) + u'.' + ms;
        else
            resultat = N2S(double(d.secondes), 2, 0, Remplissage) + u'.' + ms;
        if (negatif) {
            const qsizetype blank = resultat.lastIndexOf(u' ');
            if (blank >= 0)
                resultat[blank] = u'-';
            else
                resultat.prepend(u'-');
        }
    } catch (const std::exception& e) {
        trapError(e, identite("Tps2MinSecMil"));
    }
    return resultat;
}

QDateTime ConvertHisto2Date(const QString& Histo, bool& Erreur)
{
    Erreur = true;
    try {
        if (Histo.size() != 6)
            return DateZero();
        Erreur = false;
        int64_t v[6];
        for (int i = 0; i < 6; ++i)
            v[i] = vl::text::cp1252Code(Histo.at(i)) - 32;
        const auto date = VbDateSerial(2000 + v[0], v[1], v[2]);
        if (!date)
            raiseVbError(vberr::Overflow);
        const QDateTime result = QDateTime(*date, QTime(0, 0)).addSecs(VbTimeSerial(v[3], v[4], v[5]));
        if (!result.isValid() || result.date() > QDate(9999, 12, 31))
            raiseVbError(vberr::Overflow);
        return result;
    } catch (const std::exception& e) {
        Erreur = true;
        trapError(e, identite("ConvertHisto2Date"));
    }
    return DateZero();
}

int16_t DetermineNoSemaine(const QDateTime& Date)
{
    try {
        if (!Date.date().isValid())
            raiseVbError(vberr::TypeMismatch);
        int semaine = Date.date().weekNumber();
        if (semaine < 1)
            semaine = 1;
        if (semaine > 53)
            semaine %= 53;
        return static_cast<int16_t>(semaine);
    } catch (const std::exception& e) {
        trapError(e, identite("DetermineNoSemaine"));
    }
    return 1;
}

QString TypeDeJourneeCle(int16_t TypeJournee)
{
    if (TypeJournee >= 1 && TypeJournee <= 9)
        return QString::number(TypeJournee);
    if (TypeJournee >= 10 && TypeJournee <= 16)
        return QString(QChar(char16_t(TypeJournee + 55)));
    return {};
}

QString Libelle(const QString& Type, int32_t Numero, int16_t Longueur)
{
    static const char* const kJours[] = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                                         "Vendredi", "Samedi", "Dimanche"};
    QString libelle;
    if (Type == QLatin1String("Jour") && Numero >= 1 && Numero <= 7)
        libelle = QLatin1String(kJours[Numero - 1]);
    else
        libelle = QStringLiteral("???:%1:%2:???").arg(Type).arg(Numero);
    if (Longueur == 2 || Longueur == 3)
        libelle = libelle.left(Longueur);
    return libelle;
}

QString RemplaceChaine(const QString& Texte, const QString& Nouveau, int32_t Debut, int32_t Longueur)
{
    try {
        if (Debut <= 0)
            raiseVbError(vberr::InvalidProcedureCall);
        QString resultat = Texte;
        if (Longueur < 0 || Debut > Texte.size())
            return resultat;
        const qsizetype n =
            std::min<qsizetype>({qsizetype(Longueur), Nouveau.size(), Texte.size() - Debut + 1});
        resultat.replace(Debut - 1, n, Nouveau.left(n));
        return resultat;
    } catch (const std::exception& e) {
        trapError(e, identite("RemplaceChaine"));
    }
    return {};
}

QString GetGUID()
{
    try {
        return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    } catch (const std::exception& e) {
        trapError(e, identite("GetGUID"));
    }
    return {};
}

int16_t NbSemaines(const QDateTime& DateDebut, const QDateTime& DateFin)
{
    const QDate d = DateDebut.date(), f = DateFin.date();
    const QDate lundiDebut = d.addDays(1 - d.dayOfWeek());
    const QDate lundiFin = f.addDays(1 - f.dayOfWeek());
    return static_cast<int16_t>(lundiDebut.daysTo(lundiFin) / 7 + 1);
}

} // namespace vl::core
