/*
 * Reads the engine and its ODBC driver from the installation settings, asking for them again at
 * each call.
 */
#include "platform/db/MotorBanco.h"

#include "platform/os/ConfigInstalacao.h"

TMotorBanco MotorBanco()
{
    const QString motor
        = ValorInstalacao(QStringLiteral("BANCO"), QStringLiteral("Motor"), QStringLiteral("sqlite")).trimmed();
    if (motor.compare(QStringLiteral("mssql"), Qt::CaseInsensitive) == 0)
        return TMotorBanco::MsSql;
    if (motor.compare(QStringLiteral("sqlite-odbc"), Qt::CaseInsensitive) == 0)
        return TMotorBanco::SqliteOdbc;
    // Any text other than the two above, a blank one included, selects the embedded engine.
    return TMotorBanco::Sqlite;
}

QString DriverOdbc(TMotorBanco motor)
{
    const QString padrao = motor == TMotorBanco::SqliteOdbc ? QStringLiteral("SQLite3") : QStringLiteral("FreeTDS");
    const QString driver = ValorInstalacao(QStringLiteral("BANCO"), QStringLiteral("DriverOdbc")).trimmed();
    // A setting of only blanks also gives the default.
    return driver.isEmpty() ? padrao : driver;
}
