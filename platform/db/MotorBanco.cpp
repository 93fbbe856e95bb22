#include "platform/db/MotorBanco.h"

#include "platform/os/ConfigInstalacao.h"

TMotorBanco MotorBanco()
{
    const QString motor = ValorInstalacao(QStringLiteral("BANCO"), QStringLiteral("Motor"), QStringLiteral("sqlite"));
    return motor.trimmed().compare(QStringLiteral("mssql"), Qt::CaseInsensitive) == 0 ? TMotorBanco::MsSql
                                                                                     : TMotorBanco::Sqlite;
}
