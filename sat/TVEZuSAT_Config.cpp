// The SAT component's settings reaching its documents: the code page of the device's answers and
// the defaults of a new CF-e.

#include "sat/TVEZuSAT.h"

void TVEZuSATConfig::SetEhUTF8(bool valor)
{
    if (valor)
        PaginaDeCodigo = 65001;
    else if (PaginaDeCodigo == 65001)
        PaginaDeCodigo = 0;
}

void TVEZuSAT::InicializaCFe(TCFe* ACFe)
{
    TCFe& cfe = ACFe ? *ACFe : CFe;
    cfe.Clear();
    cfe.ide.CNPJ = Config.ide_CNPJ;
    cfe.ide.tpAmb = Config.ide_tpAmb;
    cfe.ide.numeroCaixa = Config.ide_numeroCaixa;
    cfe.ide.signAC = QString::fromUtf8(signAC());
    cfe.ide.modelo = 59;
    cfe.Emit.CNPJ = Config.emit_CNPJ;
    cfe.Emit.IE = Config.emit_IE;
    cfe.Emit.IM = Config.emit_IM;
    cfe.Emit.cRegTrib = Config.emit_cRegTrib;
    cfe.Emit.cRegTribISSQN = Config.emit_cRegTribISSQN;
    cfe.Emit.indRatISSQN = Config.emit_indRatISSQN;
    cfe.infCFe.versaoDadosEnt = TCurrency(Config.infCFe_versaoDadosEnt);
}
