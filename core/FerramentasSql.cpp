/*
 * Builds quoted literals whose mask depends on the database engine in use. The overloads for a
 * plain date or time widen it to a UTC date-time and hand it to their date-time twin, so each
 * format is decided in one place.
 */
#include "core/FerramentasSql.h"

#include "platform/db/MotorBanco.h"
#include "platform/os/FormatoRegional.h"

namespace {

QString Aspas(const QString& texto)
{
    return QLatin1Char('\'') + texto + QLatin1Char('\'');
}

bool Sqlite()
{
    return MotorBanco() == TMotorBanco::Sqlite;
}

QString DataOuNull(const QDateTime& momento, const QString& mascaraServidor)
{
    if (!momento.isValid() || DateTimeParaDias(momento) <= 0.0)
        return QStringLiteral("Null");
    // The time of day is dropped: 5 March 2024 18:30 gives '2024-03-05' on SQLite and '05/03/2024'
    // with the day-first mask.
    return Aspas(FormatDateTime(Sqlite() ? QStringLiteral("yyyy-mm-dd") : mascaraServidor, momento));
}

QDateTime Meianoite(const QDate& data)
{
    // An invalid date must stay invalid here, so that DataOuNull turns it into Null.
    return data.isValid() ? QDateTime(data, QTime(0, 0), Qt::UTC) : QDateTime();
}

} // namespace

QString FormataDataSql(const QDate& data)
{
    return FormataDataSql(Meianoite(data));
}

QString FormataDataSql(const QDateTime& data)
{
    return DataOuNull(data, QStringLiteral("dd/mm/yyyy"));
}

QString FormataDataSqlInv(const QDate& data)
{
    return FormataDataSqlInv(Meianoite(data));
}

QString FormataDataSqlInv(const QDateTime& data)
{
    return DataOuNull(data, QStringLiteral("yyyy/mm/dd"));
}

QString FormataHoraSql(const QTime& hora)
{
    return FormataHoraSql(QDateTime(QDate(1900, 1, 1), hora, Qt::UTC));
}

QString FormataHoraSql(const QDateTime& hora)
{
    // The argument's own date is replaced, so 14:30:05 of whatever day gives '1900-01-01 14:30:05'
    // on SQLite and '14:30:05' otherwise. In these masks nn is the minutes, as mm is the month.
    const QDateTime naBase(QDate(1900, 1, 1), hora.time(), Qt::UTC);
    return Aspas(FormatDateTime(Sqlite() ? QStringLiteral("yyyy-mm-dd hh:nn:ss") : QStringLiteral("hh:nn:ss"), naBase));
}

QString FormataDataHoraSql(const QDateTime& momento)
{
    // There is no Null branch here, unlike in the date functions, so the caller must pass a valid
    // moment.
    return Aspas(FormatDateTime(
        Sqlite() ? QStringLiteral("yyyy-mm-dd hh:nn:ss") : QStringLiteral("dd/mm/yyyy hh:nn:ss"), momento));
}
