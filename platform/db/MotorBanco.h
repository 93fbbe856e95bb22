#pragma once
// The database engine of the installation: "sqlite" (the embedded default: one database file per
// catalogue in the terminal's BancoDados folder) or "mssql" (SQL Server through ODBC and FreeTDS),
// from [BANCO] Motor of the installation settings. "sqlite-odbc" opens the same SQLite files through
// the ODBC engine and the SQLite ODBC driver, so that the ODBC code runs where there is no server.

#include <QString>

enum class TMotorBanco { Sqlite, MsSql, SqliteOdbc };

TMotorBanco MotorBanco();
// The ODBC driver of the ODBC engines: [BANCO] DriverOdbc, by default "FreeTDS" for mssql and
// "SQLite3" for sqlite-odbc.
QString DriverOdbc(TMotorBanco motor);
