#pragma once
// The [DATABASE] section of Norva.ini, read once at start-up by the connection module; nothing in
// the program writes it.

#include <QString>

struct TConfigDatabase {
    int SistemaServidor = 1; // SistemaServidor ("1"), trimmed
    QString Privider; // Privider ("SQLOLEDB.1"); the connection strings always name SQLOLEDB.1
    QString DataSourceEcf; // DataSourceEcf (LoginBanco.sSourceVda)
    QString WorkStationEcf; // WorkStationEcf (".")
    QString BancoEcf; // BancoEcf (LoginBanco.sBancoVda)
    QString DataSourceCmd; // DataSourceCmd (LoginBanco.sSourceVda)
    QString WorkStationCmd; // WorkStationCmd (".")
    QString BancoCmd; // BancoCmd (LoginBanco.sBancoVda)
    QString DataSourceSrv; // DataSourceSrv (LoginBanco.sSourceVda)
    QString WorkStationSrv; // WorkStationSrv (".")
    QString BancoSrv; // BancoSrv (LoginBanco.sBancoVda)
    QString DataSourceSat; // DataSourceSat (the value read for DataSourceEcf)
    bool UserLin = false; // UserLin: "SIM" in any letter case selects the alternate login
};

// Reads [DATABASE] of Norva.ini in the program's folder, with the defaults of LoginBanco.
TConfigDatabase LeConfigDatabase();
