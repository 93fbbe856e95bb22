#pragma once
// The engines the layer tests run on: SQLite natively, SQLite through the ODBC engine and its SQLite
// driver, and a real SQL Server when NORVA_TESTE_MSSQL holds an ADO-style connection string to a test
// database (Data Source, Initial Catalog, User ID, Password).

#include "platform/db/MotorBanco.h"
#include "platform/db/TConexaoBanco.h"

#include <QString>

#include <memory>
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

// A connection to the test database on that engine with the given tables dropped; null when the engine
// has no test database here.
inline std::unique_ptr<TConexaoBanco> ConexaoTeste(TMotorBanco motor, std::initializer_list<const char*> tabelas)
{
    if (StringTeste(motor).isEmpty())
        return nullptr;
    auto con = std::make_unique<TConexaoBanco>(QStringLiteral("DBTeste"));
    con->DefineMotor(motor);
    con->DefineConnectionString(StringTeste(motor));
    for (const char* t : tabelas)
        con->Execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(t)));
    return con;
}
