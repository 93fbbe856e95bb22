#pragma once
// Literals for statements built as text. On SQL Server the connections read dates day/month/year;
// on SQLite dates are written year-month-day, the form its date functions and stored dates use.
// Outside input (barcodes, CPF, names, typed text) never goes through these: it travels as a
// statement parameter.

#include <QDate>
#include <QDateTime>
#include <QString>

// Null when the date is not after 30/12/1899 (the zero date), else 'dd/mm/yyyy' ('yyyy-mm-dd').
QString DataSql(const QDate& data);
// 'dd/mm/yyyy hh:mm:ss' ('yyyy-mm-dd hh:mm:ss'); Null for a date-time that is not valid.
QString DataHoraSql(const QDateTime& momento);
// The number with up to 15 significant digits and a decimal point.
QString ValorSql(double valor);
QString InteiroSql(qint64 valor);
// The text between single quotes with every "'" and "," removed (a blank when nothing is left).
QString TextoSql(const QString& texto);
