/*
 * Fills one record in a single pass, looking every key up in the same file and section through a
 * lambda that passes that key's default. Most defaults come from LoginBanco, so that record must
 * hold its values before the call.
 */
#include "core/ConfigDatabase.h"

#include "core/ArquivosIni.h"
#include "core/RegistrosSistema.h"

TConfigDatabase LeConfigDatabase()
{
    const QString arquivo = QStringLiteral("Norva.ini");
    const QString secao = QStringLiteral("DATABASE");
    auto le = [&](const char* chave, const QString& padrao) {
        return LeValorIni(arquivo, secao, QString::fromLatin1(chave), padrao);
    };
    TConfigDatabase c;
    // Text that is not a number gives 0 here, not 1, because the default only stands in at the
    // lookup.
    c.SistemaServidor = le("SistemaServidor", QStringLiteral("1")).trimmed().toInt();
    c.Privider = le("Privider", QStringLiteral("SQLOLEDB.1"));
    c.DataSourceEcf = le("DataSourceEcf", LoginBanco.sSourceVda);
    c.WorkStationEcf = le("WorkStationEcf", QStringLiteral("."));
    c.BancoEcf = le("BancoEcf", LoginBanco.sBancoVda);
    c.DataSourceCmd = le("DataSourceCmd", LoginBanco.sSourceVda);
    c.WorkStationCmd = le("WorkStationCmd", QStringLiteral("."));
    c.BancoCmd = le("BancoCmd", LoginBanco.sBancoVda);
    c.DataSourceSrv = le("DataSourceSrv", LoginBanco.sSourceVda);
    c.WorkStationSrv = le("WorkStationSrv", QStringLiteral("."));
    c.BancoSrv = le("BancoSrv", LoginBanco.sBancoVda);
    // Falls back to the value read above, so this line must stay after the one for DataSourceEcf.
    c.DataSourceSat = le("DataSourceSat", c.DataSourceEcf);
    c.UserLin = le("UserLin", QString()).toUpper() == QStringLiteral("SIM");
    return c;
}
