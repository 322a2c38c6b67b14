#pragma once
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

// Numbers, dates, times and durations as the fixed-width texts that records, settings
// files, the trace log and the grids hold them in.
namespace vl::core {

// The number at the head of a text, as the run time's Val reads it: blanks, tabs and
// line feeds are skipped wherever they stand, an optional sign, digits with at most one
// decimal point; 0 when the text holds no leading number.
double vbVal(const QString& text);

// The text without its leading and trailing blanks (spaces only, as the run time's Trim).
QString vbTrim(const QString& text);

// Rounds to the nearest whole number, an exact half to the even neighbour.
int64_t vbRound(double value);
// Val read into a Long: the leading number rounded half to even, held to the 32-bit range.
int32_t vbValLong(const QString& text);

// The zero date (30 December 1899 00:00:00): what a failed date conversion answers.
QDateTime DateZero();
// The smallest date (1 January 100 00:00:00).
QDateTime DateMin();
// Year, month and day with the run time's carrying rules: years 0-29 are 2000-2029,
// 30-99 are 1930-1999, months and days outside their range carry. Empty when the
// result lies outside 1 January 100 to 31 December 9999.
std::optional<QDate> VbDateSerial(int64_t year, int64_t month, int64_t day);
// Hours, minutes and seconds as seconds from midnight, carrying (24:00:00 is 86400).
int64_t VbTimeSerial(int64_t hours, int64_t minutes, int64_t seconds);

QString N2S(double Valeur, int16_t Largeur, int16_t Decimales, const QString& Remplissage = {});
QString Calibre(const QString& Texte, QString& Remplissage, int32_t Largeur);
void CheckValiditeValeurMin(int32_t& Valeur, int32_t Minimum, int32_t Maximum);
QDateTime S2D(const QString& Texte);
QString D2S(const QDateTime& Date);
QString Date2StringEx(const QDateTime& Date, const QString& Format);
// The locale that names days and months: the workstation's own, or French where the
// workstation's locale names no language (C or POSIX), as the program speaks French.
QLocale LocaleNoms(const QLocale& Poste = QLocale::system());
QString Tps2MinSec(int32_t Secondes, int16_t Largeur, const QString& Remplissage, const QString& Appelant,
                   bool& Heures, bool& HeuresAuto);
QString Tps2MinSecCen(double Millisecondes, int16_t Largeur, const QString& Remplissage = {});
QString Tps2MinSecMil(double Millisecondes, int16_t Largeur, const QString& Remplissage = {},
                      bool VideSiZero = false);
QDateTime ConvertHisto2Date(const QString& Histo, bool& Erreur);
int16_t DetermineNoSemaine(const QDateTime& Date);
QString TypeDeJourneeCle(int16_t TypeJournee);
QString Libelle(const QString& Type, int32_t Numero, int16_t Longueur);
QString RemplaceChaine(const QString& Texte, const QString& Nouveau, int32_t Debut, int32_t Longueur);
QString GetGUID();
// The number of calendar weeks (Monday first) a period touches: the Mondays after the start
// up to the end, plus one. The times of day do not count.
int16_t NbSemaines(const QDateTime& DateDebut, const QDateTime& DateFin);

} // namespace vl::core
