#pragma once
// Numbers and dates in the terminal's Brazilian conventions (decimal comma, thousands point,
// day/month/year, 24-hour time), whatever the machine's locale. The masks and results follow the
// formatting routines of the back office, so that texts computed from them (row stamps, receipts)
// match byte for byte.

#include <QDateTime>
#include <QString>

// Mask formatting of a number: sections "positive;negative;zero", "0" digit, "#" optional digit,
// "." decimal point, "," thousands separator, quoted literals; rounding half away from zero on the
// value's decimal representation (15 significant digits).
QString FormatFloat(const QString& mascara, double valor);
// The shortest text of the value with at most 15 significant digits and a decimal comma; the
// scientific form for values below 0.00001 or with more than 15 integer digits.
QString FloatToStr(double valor);
// Reads a number written with a decimal comma (an optional sign and exponent); no thousands points.
bool TryStrToFloat(const QString& texto, double& valor);
double StrToFloatDef(const QString& texto, double padrao);

// Date formatting with the masks d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy, h, hh, n, nn, s, ss,
// z, zzz, "/" and ":" and quoted literals; "m" and "mm" after an hour mean minutes.
QString FormatDateTime(const QString& mascara, const QDateTime& momento);
QString DateToStr(const QDate& data); // dd/mm/yyyy
QString TimeToStr(const QTime& hora); // hh:nn:ss
QString DateTimeToStr(const QDateTime& momento); // the date, and the time when it is not midnight

// Date-times as the number of days since 30 December 1899 plus the fraction of the day.
double DateTimeParaDias(const QDateTime& momento);
QDateTime DiasParaDateTime(double dias);
