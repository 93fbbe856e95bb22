#pragma once
// The database engine of the installation: "sqlite" (the embedded default: one database file per
// catalogue in the terminal's BancoDados folder) or "mssql" (SQL Server through ODBC and FreeTDS),
// from [BANCO] Motor of the installation settings.

enum class TMotorBanco { Sqlite, MsSql };

TMotorBanco MotorBanco();
