/*
 * Passes both cancellation steps to the shared DMSat and answers false while that object does not
 * exist.
 */
#include "sat/TServicosCancelamentoSatBanco.h"

#include "sat/TDMSat.h"

bool TServicosCancelamentoSatBanco::CarregaXmlSat(int venda)
{
    return DMSat && DMSat->CarregaXmlSat(venda);
}

bool TServicosCancelamentoSatBanco::EnviarCancelamentoSat(int venda)
{
    return DMSat && DMSat->EnviarNotaSat(QStringLiteral("X"), venda);
}
