/*
 * Gives access to two SAT objects, each built on the first call and then reused, and to the
 * database connection, which is looked up again on every call.
 */
#include "sat/ComponenteSat.h"

#include "core/TDMConnect.h"
#include "platform/os/ConfigInstalacao.h"
#include "sat/TVEZuSAT.h"
#include "sat/TVEZuSATExtratoESCPOS.h"

#include <stdexcept>

TVEZuSAT& AcSAT()
{
    static TVEZuSAT sat;
    return sat;
}

TVEZuSATExtratoESCPOS& ExtratoSatEscPos()
{
    // The lambda runs once, so the site setting is read on the first call only.
    static TVEZuSATExtratoESCPOS extrato = [] {
        TVEZuSATExtratoESCPOS e;
        e.Sistema = QStringLiteral("NorvaNFC");
        e.Site = ValorInstalacao(QStringLiteral("SAT"), QStringLiteral("Site"));
        e.MaskqCom = QStringLiteral(",0.000");
        e.MaskvUnCom = QStringLiteral(",0.00");
        return e;
    }();
    return extrato;
}

TConexaoBanco& ConexaoSatFiscal()
{
    if (!DMConnect || !DMConnect->DBSatFiscal)
        throw std::runtime_error("banco do S@T não conectado");
    return *DMConnect->DBSatFiscal;
}
