#include "UtilitairesTest.h"
#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Systeme_Conversion.h"
#include "platform/clock/Clock.h"
#include "platform/text/Cp1252.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace vl::core;

namespace {

QDateTime dt(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi, s));
}

} // namespace

TEST(Conversion, N2SWorkedValues)
{
    struct Case {
        double value;
        int16_t width, decimals;
        const char* fill;
        const char* expected;
    };
    const Case cases[] = {
        {7, 3, 0, "0", "007"},          {7, 3, 0, "", "  7"},
        {12345, 3, 0, "0", "345"},      {3000000000.0, 12, 0, "0", "002147483647"},
        {-7, 3, 0, "", " -7"},          {-7, 3, 0, "0", "-07"},
        {-2, 2, 0, "0", "-2"},          {-12345, 4, 0, "", "-2345"},
        {2.5, 3, 0, "0", "003"},        {2.495, 3, 0, "0", "002"},
        {3.14159, 6, 2, "0", "003.15"}, {1.234, 5, 2, "", " 1.24"},
        {0.5, 5, 2, "", " 0.50"},       {0, 5, 2, "", " 0.00"},
        {-0.5, 5, 2, "", "-0.50"},      {-15, 5, 1, "", "-15.0"},
        {99.996, 6, 2, "", "100.00"},   {1234, 10, 0, "0", "0000001234"},
        {-5, 10, 0, "0", "-000000005"}, {7, 3, 0, "*x", "**7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(N2S(c.value, c.width, c.decimals, QString::fromUtf8(c.fill)), QString::fromUtf8(c.expected))
            << c.value << " width " << c.width << " decimals " << c.decimals;
}

TEST(Conversion, N2SWidthNotLargerThanDecimalsReportsAndKeepsTheDigits)
{
    PbLErrNumber = 0;
    EXPECT_EQ(N2S(5, 2, 2, QStringLiteral("0")), QStringLiteral("00"));
    EXPECT_EQ(PbLErrNumber, 5);
    ASSERT_FALSE(reportedErrors().isEmpty());
    EXPECT_TRUE(reportedErrors().last().contains(QStringLiteral("Lib_Public:N2S (Value: 5)")))
        << reportedErrors().last().toStdString();
}

TEST(Conversion, CalibreFillsOrCutsAndRepairsTheFill)
{
    QString fill;
    EXPECT_EQ(Calibre(QStringLiteral("AB"), fill, 4), QStringLiteral("AB  "));
    EXPECT_EQ(fill, QStringLiteral(" "));
    QString star = QStringLiteral("*");
    EXPECT_EQ(Calibre(QStringLiteral("ABCDEF"), star, 4), QStringLiteral("ABCD"));
    EXPECT_EQ(Calibre(QStringLiteral("A"), star, 3), QStringLiteral("A**"));
    EXPECT_EQ(Calibre(QStringLiteral("A"), star, -1), QString());
}

TEST(Conversion, CheckValiditeValeurMinClamps)
{
    const int32_t cases[][4] = {{5, 10, 100, 10}, {500, 10, 100, 100}, {500, 10, 0, 500}, {5, 10, 8, 8}};
    for (const auto& c : cases) {
        int32_t v = c[0];
        CheckValiditeValeurMin(v, c[1], c[2]);
        EXPECT_EQ(v, c[3]) << c[0] << " " << c[1] << " " << c[2];
    }
}

TEST(Conversion, VbValLongRoundsHalfToEvenAndHoldsTo32Bits)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"12", 12},          {" 2.5 ", 2},          {"3.5abc", 4},           {"-2.5", -2},
        {"", 0},             {"x1", 0},             {"2147483647", 2147483647}, {"9999999999", 2147483647},
        {"-9999999999", -2147483647 - 1}, {"0001234", 1234},
    };
    for (const auto& [texte, attendu] : cases)
        EXPECT_EQ(vbValLong(QString::fromLatin1(texte)), attendu) << texte;
}

TEST(Conversion, S2DCarriesAndFailsToTheZeroDate)
{
    const std::pair<const char*, QDateTime> cases[] = {
        {"20240315", dt(2024, 3, 15)}, {"", dt(1999, 11, 30)},       {"00000000", dt(1999, 11, 30)},
        {"2024", dt(2023, 11, 30)},    {"20241301", dt(2025, 1, 1)}, {"20240230", dt(2024, 3, 1)},
        {"00990101", dt(1999, 1, 1)},  {"02900101", dt(290, 1, 1)},  {"99991231", dt(9999, 12, 31)},
        {"99991232", DateZero()},      {"00500101", dt(1950, 1, 1)},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(S2D(QString::fromLatin1(text)), expected) << text;
}

TEST(Conversion, D2SWritesEightDigits)
{
    EXPECT_EQ(D2S(dt(2024, 3, 15, 13, 1, 2)), QStringLiteral("20240315"));
    EXPECT_EQ(D2S(dt(100, 1, 1)), QStringLiteral("01000101"));
    EXPECT_EQ(D2S(QDateTime(QDate(99, 7, 4), QTime(0, 0))), D2S(QDateTime::currentDateTime()))
        << "a date before the year 100 answers today";
    EXPECT_EQ(D2S(S2D(QStringLiteral("19991231"))), QStringLiteral("19991231"));
}

TEST(Conversion, Date2StringExFormats)
{
    const QDateTime d = dt(2024, 3, 5, 14, 5, 9);
    const QLocale loc = LocaleNoms();
    const std::pair<const char*, QString> cases[] = {
        {"", QStringLiteral("14:05:09")},
        {"   ", QStringLiteral("14:05:09")},
        {"dd/MM/yyyy hh:mm:ss", QStringLiteral("05/03/2024 14:05:09")},
        {"yyyy-MM-dd", QStringLiteral("2024-03-05")},
        {"YYYY-MM-DD hh:mm:ss", QStringLiteral("2024-03-05 14:05:09")},
        {"yyyy-MM-DD hh:mm:ss", QStringLiteral("2024-03-05 14:05:09")},
        {"YYYYMMDDhhmmss", QStringLiteral("20240305140509")},
        {"yyyyMMdd_hhmmss", QStringLiteral("20240305_140509")},
        {"dd/MM", QStringLiteral("05/03")},
        {"d/m/yy h:n:s", QStringLiteral("5/3/24 14:5:9")},
        {"hh mm", QStringLiteral("14 05")},
        {"mm:ss", QStringLiteral("05:09")},
        {"ddd", loc.dayName(2, QLocale::ShortFormat)},
        {"dddd", loc.dayName(2, QLocale::LongFormat)},
        {"mmmm yyyy", loc.monthName(3, QLocale::LongFormat) + QStringLiteral(" 2024")},
        {"ww", QStringLiteral("10")},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(Date2StringEx(d, QString::fromLatin1(format)), expected) << format;
    // Week 1 holds the first of January, weeks start on Sunday.
    EXPECT_EQ(Date2StringEx(dt(2022, 1, 1), QStringLiteral("ww")), QStringLiteral("1"));
    EXPECT_EQ(Date2StringEx(dt(2022, 1, 2), QStringLiteral("ww")), QStringLiteral("2"));
}

// A workstation whose locale names no language gets French names; any other keeps its own.
TEST(Conversion, DayAndMonthNamesFollowTheWorkstationOrFrench)
{
    const struct {
        QLocale poste;
        const char* mardi;
        const char* mars;
    } cases[] = {
        {QLocale::c(), "mardi", "mars"},
        {QLocale(QLocale::German, QLocale::Germany), "Dienstag", "März"},
        {QLocale(QLocale::French, QLocale::Canada), "mardi", "mars"},
    };
    for (const auto& c : cases) {
        const QLocale l = LocaleNoms(c.poste);
        EXPECT_EQ(l.dayName(2, QLocale::LongFormat), QString::fromUtf8(c.mardi)) << c.mardi;
        EXPECT_EQ(l.monthName(3, QLocale::LongFormat), QString::fromUtf8(c.mars)) << c.mars;
    }
}

TEST(Conversion, Tps2MinSecWorkedValues)
{
    struct Case {
        int32_t seconds;
        int16_t width;
        const char* fill;
        bool hours, automatic;
        const char* expected;
        bool hoursAfter;
    };
    const Case cases[] = {
        {83, 2, "0", false, false, "01:23", false},
        {83, 2, "", false, false, " 1:23", false},
        {3599, 2, "0", false, true, "59:59", false},
        {3725, 2, "0", false, true, "01:02:05", true},
        {90061, 2, "0", true, false, "25:01:01", true},
        {360000, 2, "0", true, false, "00:00:00", true},
        {6000, 4, "0", false, false, "100:00", false},
        {300, 4, "0", false, false, "0005:00", false},
        {-5, 2, "0", false, false, "-5", false},
        {60000, 0, "0", false, false, "1000:00", false},
        {600000, 2, "0", false, false, "10000:00", false},
        {6000000, 2, "0", false, false, "100000:00", false},
    };
    for (const Case& c : cases) {
        bool hours = c.hours;
        bool automatic = c.automatic;
        EXPECT_EQ(Tps2MinSec(c.seconds, c.width, QString::fromLatin1(c.fill), QStringLiteral("T:T"), hours,
                             automatic),
                  QString::fromLatin1(c.expected))
            << c.seconds;
        EXPECT_EQ(hours, c.hoursAfter) << c.seconds;
        EXPECT_FALSE(automatic);
    }
}

TEST(Conversion, Tps2MinSecCenAndMilWorkedValues)
{
    EXPECT_EQ(Tps2MinSecCen(83456, 2, QStringLiteral("0")), QStringLiteral("01:23:45"));
    EXPECT_EQ(Tps2MinSecCen(83456, 0, QStringLiteral("0")), QStringLiteral("23:45"));
    EXPECT_EQ(Tps2MinSecCen(999.9, 2, QStringLiteral("0")), QStringLiteral("00:00:99"));
    EXPECT_EQ(Tps2MinSecCen(61234567, 2, QStringLiteral("0")), QStringLiteral("1020:34:56"));
    EXPECT_EQ(Tps2MinSecCen(500000000, 2, QStringLiteral("0")), QStringLiteral("00:00:00"));
    EXPECT_EQ(Tps2MinSecCen(6000000, 4, QStringLiteral("0")), QStringLiteral("100:00:00"));

    EXPECT_EQ(Tps2MinSecMil(83456, 2, QStringLiteral("0"), false), QStringLiteral("01:23.456"));
    EXPECT_EQ(Tps2MinSecMil(-83456, 2, QStringLiteral("0"), false), QStringLiteral("-01:23.456"));
    EXPECT_EQ(Tps2MinSecMil(-83456, 2, QString(), false), QStringLiteral("-1:23.456"));
    EXPECT_EQ(Tps2MinSecMil(0, 2, QStringLiteral("0"), true), QString());
    EXPECT_EQ(Tps2MinSecMil(0, 2, QStringLiteral("0"), false), QStringLiteral("00:00.000"));
    EXPECT_EQ(Tps2MinSecMil(-5250, 0, QString(), false), QStringLiteral("-5.250"));
    EXPECT_EQ(Tps2MinSecMil(600000000, 2, QStringLiteral("0"), false), QStringLiteral("00:00.000"));
}

TEST(Conversion, ConvertHisto2DateReadsSixCharacterStamps)
{
    bool erreur = true;
    EXPECT_EQ(ConvertHisto2Date(QStringLiteral("8#/.>M"), erreur), dt(2024, 3, 15, 14, 30, 45));
    EXPECT_FALSE(erreur);
    // Hour 24 carries into the next day.
    EXPECT_EQ(ConvertHisto2Date(QStringLiteral("8#/8  "), erreur), dt(2024, 3, 16));
    for (const char* bad : {"8#/.>", "8#/.>MM", ""}) {
        erreur = false;
        EXPECT_EQ(ConvertHisto2Date(QString::fromLatin1(bad), erreur), DateZero()) << bad;
        EXPECT_TRUE(erreur) << bad;
    }
}

TEST(Conversion, DetermineNoSemaineIsTheIsoWeekCheckedAgainstPython)
{
    EXPECT_EQ(DetermineNoSemaine(dt(2024, 1, 1)), 1);
    EXPECT_EQ(DetermineNoSemaine(dt(2021, 1, 1)), 53);
    // Every day around the turns of the years 1998 to 2031, against Python's ISO calendar.
    const QStringList lines = vl::test::pythonLines(
        QStringLiteral("import datetime as d\n"
                       "for y in range(1998, 2032):\n"
                       "  for k in range(-10, 11):\n"
                       "    x = d.date(y, 1, 1) + d.timedelta(days=k)\n"
                       "    print(x.isoformat(), x.isocalendar()[1])\n"
                       "  x = d.date(y, 6, 30); print(x.isoformat(), x.isocalendar()[1])\n"));
    ASSERT_GT(lines.size(), 700);
    for (const QString& line : lines) {
        const QStringList parts = line.split(u' ');
        const QDate date = QDate::fromString(parts[0], Qt::ISODate);
        EXPECT_EQ(DetermineNoSemaine(QDateTime(date, QTime(12, 0))), parts[1].toInt()) << line.toStdString();
    }
}

TEST(Conversion, TypeDeJourneeCleLibelleRemplaceChaine)
{
    const std::pair<int16_t, const char*> keys[] = {{9, "9"},  {1, "1"}, {10, "A"},
                                                    {16, "G"}, {0, ""},  {17, ""}};
    for (const auto& [type, key] : keys)
        EXPECT_EQ(TypeDeJourneeCle(type), QString::fromLatin1(key)) << type;

    EXPECT_EQ(Libelle(QStringLiteral("Jour"), 3, 0), QStringLiteral("Mercredi"));
    EXPECT_EQ(Libelle(QStringLiteral("Jour"), 3, 3), QStringLiteral("Mer"));
    EXPECT_EQ(Libelle(QStringLiteral("Jour"), 7, 2), QStringLiteral("Di"));
    EXPECT_EQ(Libelle(QStringLiteral("Jour"), 8, 0), QStringLiteral("???:Jour:8:???"));
    EXPECT_EQ(Libelle(QStringLiteral("jour"), 1, 0), QStringLiteral("???:jour:1:???"));
    EXPECT_EQ(Libelle(QStringLiteral("Mois"), 1, 2), QStringLiteral("??"));

    EXPECT_EQ(RemplaceChaine(QStringLiteral("ABCDEF"), QStringLiteral("xy"), 2, 3), QStringLiteral("AxyDEF"));
    EXPECT_EQ(RemplaceChaine(QStringLiteral("ABC"), QStringLiteral("xyz"), 3, 3), QStringLiteral("ABx"));
    EXPECT_EQ(RemplaceChaine(QStringLiteral("ABC"), QStringLiteral("x"), 5, 1), QStringLiteral("ABC"));
    EXPECT_EQ(RemplaceChaine(QStringLiteral("ABC"), QStringLiteral("x"), 0, 1), QString());
    EXPECT_EQ(RemplaceChaine(QStringLiteral("ABC"), QStringLiteral("x"), 1, -1), QStringLiteral("ABC"));
}

TEST(Conversion, GetGUIDHasTheFormPythonReadsAsVersion4)
{
    QSet<QString> seen;
    QStringList guids;
    for (int i = 0; i < 20; ++i) {
        const QString g = GetGUID();
        EXPECT_TRUE(QRegularExpression(
                        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                        .match(g)
                        .hasMatch())
            << g.toStdString();
        seen.insert(g);
        guids << g;
    }
    EXPECT_EQ(seen.size(), 20);
    // Python's uuid module reads each back unchanged, as an RFC 4122 version 4 identifier.
    const QStringList lines = vl::test::pythonLines(
        QStringLiteral("import uuid,sys\nfor g in sys.argv[1:]:\n"
                       "  u = uuid.UUID(g)\n"
                       "  print(str(u).upper() == g, u.version, u.variant == uuid.RFC_4122)\n"),
        guids);
    ASSERT_EQ(lines.size(), 20);
    for (const QString& line : lines)
        EXPECT_EQ(line, QStringLiteral("True 4 True"));
}

TEST(Conversion, MKLAndCVLPackInBase255)
{
    const std::pair<int32_t, QString> cases[] = {
        {300, vl::test::octets({45, 1, 0, 0})}, {400, vl::test::octets({145, 1, 0, 0})},
        {255, vl::test::octets({0, 1, 0, 0})},  {2147483647, vl::test::octets({127, 129, 130, 129})},
        {-5, vl::test::octets({0, 0, 0, 0})},   {0, vl::test::octets({0, 0, 0, 0})},
    };
    for (const auto& [n, packed] : cases) {
        EXPECT_EQ(MKL(n), packed) << n;
        EXPECT_EQ(CVL(packed), std::max(n, 0)) << n;
    }
    EXPECT_EQ(CVL(QStringLiteral("ABCD")), 1131907070);
    for (int32_t n : {1, 254, 65024, 65025, 16581374, 16581375, 123456789, 2147483646})
        EXPECT_EQ(CVL(MKL(n)), n) << n;
}

TEST(Conversion, CVLReportsEachOverflowAndMissingCharacter)
{
    const auto before = reportedErrors().size();
    EXPECT_EQ(CVL(QStringLiteral("AB")), 65 + 66 * 255) << "missing characters count as code 0";
    EXPECT_EQ(reportedErrors().size(), before + 2);
    // A fourth character of code 130 overflows its term, which counts as 0.
    EXPECT_EQ(CVL(vl::test::octets({1, 0, 0, 130})), 1);
    // 129 in the fourth place and enough below it passes the 32-bit limit: 0.
    EXPECT_EQ(CVL(vl::test::octets({254, 254, 254, 129})), 0);
    EXPECT_EQ(reportedErrors().size(), before + 4);
    EXPECT_TRUE(reportedErrors().last().contains(QStringLiteral("Lib_Systeme:CVL")));
}

TEST(Conversion, GetTickCount64CountsTheWrapsOfTheSystemCounter)
{
    vl::clock::FakeClock fake;
    vl::clock::ScopedClock scoped(fake);
    fake.setTick(4294967290ULL);
    const int64_t before = GetTickCount64();
    EXPECT_EQ(before % (int64_t(1) << 32), 4294967290LL);
    fake.setTick((uint64_t(1) << 32) + 5);
    EXPECT_EQ(GetTickCount64() - before, 11);
    fake.advance(1000);
    EXPECT_EQ(GetTickCount64() - before, 1011);
}

TEST(Conversion, WaitOnDurationWaitsMoreThanAskedOrStopsOnClose)
{
    vl::clock::FakeClock fake;
    fake.setIdleStep(10);
    vl::clock::ScopedClock scoped(fake);
    const int64_t start = GetTickCount64();
    WaitOnDuration(500);
    EXPECT_GT(GetTickCount64() - start, 500);
    EXPECT_GT(fake.yields() + 1, 0);

    // The main window starts unloading during the wait: it stops at the next check.
    const int64_t second = GetTickCount64();
    fake.onYield = [&] {
        if (GetTickCount64() - second >= 100)
            PbBFermetureEnCours = true;
    };
    WaitOnDuration(60000);
    fake.onYield = nullptr;
    PbBFermetureEnCours = false;
    EXPECT_LT(GetTickCount64() - second, 1000);

    const int64_t third = GetTickCount64();
    WaitOnDuration(-5);
    EXPECT_EQ(GetTickCount64(), third);
}

TEST(Conversion, GetGlobalTimeStringWritesFeedDates)
{
    const QDateTime d = dt(2024, 3, 15, 14, 30, 45);
    EXPECT_EQ(GetGlobalTimeString(d, 0, true), QStringLiteral("Fri, 15 Mar 2024 14:30:00 GMT"));
    EXPECT_EQ(GetGlobalTimeString(d, 60, false), QStringLiteral("Fri, 15 Mar 2024 14:30:00 +01:00"));
    EXPECT_EQ(GetGlobalTimeString(d, -330, false), QStringLiteral("Fri, 15 Mar 2024 14:30:00 -05:30"));

    // The smallest date stands for now, with the zone's offset of the moment.
    vl::clock::FakeClock fake(1000, QDateTime(QDate(2026, 7, 1), QTime(8, 15, 59)));
    vl::clock::ScopedClock scoped(fake);
    const QDateTime now = vl::clock::Now();
    const int off = now.offsetFromUtc() / 60;
    EXPECT_EQ(GetGlobalTimeString(DateMin(), 999, false),
              QStringLiteral("Wed, 01 Jul 2026 08:15:00 %1%2:%3")
                  .arg(QString(off < 0 ? QChar(u'-') : QChar(u'+')))
                  .arg(std::abs(off) / 60, 2, 10, QLatin1Char('0'))
                  .arg(std::abs(off) % 60, 2, 10, QLatin1Char('0')));

    // Python's e-mail date writer agrees on every day name and month of a leap year.
    const QStringList lines = vl::test::pythonLines(QStringLiteral(
        "import datetime as d, email.utils as e\n"
        "for k in range(0, 366, 7):\n"
        "  x = d.datetime(2024, 1, 1, 23, 59, 0, tzinfo=d.timezone.utc) + d.timedelta(days=k)\n"
        "  print(x.strftime('%Y-%m-%d'), e.format_datetime(x, usegmt=True))\n"));
    ASSERT_EQ(lines.size(), 53);
    for (const QString& line : lines) {
        const QDate date = QDate::fromString(line.left(10), Qt::ISODate);
        EXPECT_EQ(GetGlobalTimeString(QDateTime(date, QTime(23, 59, 31)), 0, true), line.mid(11));
    }
}

TEST(Conversion, GetGlobalTimeStringFlrIsTheFloor)
{
    const std::pair<double, double> cases[] = {{2.5, 2}, {3.5, 3}, {-1.5, -2}, {4, 4}, {-0.1, -1}, {0.9, 0}};
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(GetGlobalTimeString_Flr(x), expected) << x;
}

TEST(Conversion, ValuesOutsideEveryRangeAreReportedNotUndefined)
{
    PbLErrNumber = 0;
    EXPECT_EQ(N2S(std::nan(""), 5, 0, QStringLiteral("0")), QString());
    EXPECT_EQ(PbLErrNumber, 6);
    EXPECT_EQ(N2S(std::numeric_limits<double>::infinity(), 10, 0, QStringLiteral("0")),
              QStringLiteral("2147483647"));
    EXPECT_EQ(vbRound(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(vbRound(-1e300), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(vbVal(QStringLiteral(" -12.5e3x")), -12.5);
    EXPECT_EQ(vbVal(QStringLiteral("  12ab")), 12);
    EXPECT_EQ(vbVal(QStringLiteral("ab")), 0);
    EXPECT_EQ(vbVal(QStringLiteral("1 2 3")), 123) << "blanks are skipped wherever they stand";
    PbLErrNumber = 0;
    EXPECT_EQ(GetGlobalTimeString(QDateTime(), 0, true), QString());
    EXPECT_EQ(PbLErrNumber, 13);
    EXPECT_EQ(S2D(QStringLiteral("99999999")), DateZero()) << "month 99 of 9999 lies beyond the last date";
}
