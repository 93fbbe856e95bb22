/*
 * Keeps one shared object per dialect, built on the first call and referenced until the program
 * ends.
 */
#include "platform/db/TDialetoBanco.h"

#include "platform/db/TDialetoSqlServer.h"
#include "platform/db/TDialetoSqlite.h"

const TDialetoBanco& DialetoDoMotor(TMotorBanco motor)
{
    static const TDialetoSqlite sqlite;
    static const TDialetoSqlServer sqlServer;
    if (motor == TMotorBanco::MsSql)
        return sqlServer;
    return sqlite;
}
