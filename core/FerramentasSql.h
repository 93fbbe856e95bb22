#pragma once
// Date and time literals for statements that the program builds itself (never for outside input,
// which travels as parameters). On SQL Server they are the day/month/year texts that the
// connections read (they run with the day-month-year date format); on SQLite they are the
// "yyyy-mm-dd hh:mm:ss" texts that its date functions and comparisons read.

#include <QDate>
#include <QDateTime>
#include <QString>

// "Null" when the date is 0 or earlier (30/12/1899) or not valid, otherwise 'dd/mm/yyyy'
// (SQLite: 'yyyy-mm-dd').
QString FormataDataSql(const QDate& data);
QString FormataDataSql(const QDateTime& data);
// The same with 'yyyy/mm/dd' (SQLite: 'yyyy-mm-dd').
QString FormataDataSqlInv(const QDate& data);
QString FormataDataSqlInv(const QDateTime& data);
// 'hh:mm:ss' (SQLite: '1900-01-01 hh:mm:ss', the value SQL Server keeps for a time written into a
// date-time column).
QString FormataHoraSql(const QTime& hora);
QString FormataHoraSql(const QDateTime& hora);
// 'dd/mm/yyyy hh:mm:ss' (SQLite: 'yyyy-mm-dd hh:mm:ss').
QString FormataDataHoraSql(const QDateTime& momento);
