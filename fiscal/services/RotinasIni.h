#pragma once
// The text routines of the document INI: loading the INI from a text or a file, and the value
// formats. Numbers and dates are written in one fixed form whatever the workstation ("." decimal
// point, day/month/year and a 24-hour time), so a file moves between machines; the reader also
// takes the Brazilian regional forms (decimal comma, thousands points) and ISO dates.

#include "platform/os/TIniFile.h"

#include <QDateTime>
#include <QString>

// The INI of `texto` when it holds "[", "]" and "=" (after each "\x" + two hexadecimal digits is
// replaced by the character it gives), otherwise of the file named by it (UTF-8, or Windows-1252
// when it is not valid UTF-8). Raises EVEZuDFeException "String INI informada não é válida." for a
// text that can be neither (empty, holding "<" and ">", or 255 characters or longer), and "Arquivo:
// <name> não encontrado." for a file that does not exist.
TIniFile LerIniTextoOuArquivo(const QString& texto);

// A decimal number: every "." and "," is a separator and only the last one is the decimal point
// ("1.234,56" and "1234.56" are both 1234.56); an empty or unconvertible text gives `padrao`.
double TextoParaNumeroDef(const QString& texto, double padrao);
// "0" or empty: the zero date (a null value). A trailing time-zone designator is dropped; the date
// is year-month-day when it starts with four digits, otherwise day/month/year, with "/", "-" or
// "." between the parts and an optional time after a blank or "T". Raises EConvertError otherwise.
QDateTime TextoIniParaDataHora(const QString& texto);
// dd/mm/yyyy hh:nn:ss; the empty text for the zero date.
QString DataHoraParaTextoBr(const QDateTime& momento);

// The writer's forms: the shortest text of the number with up to 15 significant digits and "." as
// decimal point (4.00 as "4", 4.5 as "4.5"); a date as dd/mm/yyyy; a date-time as the date and,
// unless it is midnight, a blank and hh:nn:ss. The zero date is "0".
QString NumeroParaTextoIni(double valor);
QString DataParaTextoIni(const QDateTime& momento);
QString DataHoraParaTextoIni(const QDateTime& momento);
