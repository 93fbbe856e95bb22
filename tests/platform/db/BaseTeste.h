#pragma once
// The engines the layer tests run on: SQLite natively, SQLite through the ODBC engine and its SQLite
// driver, and a real SQL Server when NORVA_TESTE_MSSQL holds an ADO-style connection string to a test
// database (Data Source, Initial Catalog, User ID, Password).

#include "platform/db/MotorBanco.h"

#include <QString>

#include <string>

struct TMotorTeste {
    TMotorBanco Motor;
    const char* Nome;
};

inline std::string NomeMotorTeste(const TMotorTeste& m)
{
    return m.Nome;
}

// The connection string of the test database on that engine (empty when SQL Server is not configured).
inline QString StringTeste(TMotorBanco motor)
{
    if (motor == TMotorBanco::MsSql)
        return qEnvironmentVariable("NORVA_TESTE_MSSQL");
    return QStringLiteral("Provider=SQLOLEDB.1;Password=segredo;User ID=sa;Initial Catalog=BancoTeste;Data "
                          "Source=.\\Norva;Workstation ID=.");
}
