#include "sat/ComponenteSat.h"

#include "core/TDMConnect.h"
#include "sat/TVEZuSAT.h"

#include <stdexcept>

TVEZuSAT& AcSAT()
{
    static TVEZuSAT sat;
    return sat;
}

TConexaoBanco& ConexaoSatFiscal()
{
    if (!DMConnect || !DMConnect->DBSatFiscal)
        throw std::runtime_error("banco do S@T não conectado");
    return *DMConnect->DBSatFiscal;
}
