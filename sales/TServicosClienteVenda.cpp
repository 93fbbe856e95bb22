/*
 * Passes each customer call on to DMVendas, and drops it silently while that module does not
 * exist; nothing is logged here.
 */
#include "sales/TServicosClienteVenda.h"

#include "core/TDMDados.h"
#include "sales/TDMVendas.h"

void TServicosClienteVenda::EnviaComandoLM(const QString& comando)
{
    if (DMVendas)
        DMVendas->EnviaComandoLM(comando);
}

void TServicosClienteVenda::IniciaInteracao(int cupom)
{
    if (DMVendas)
        DMVendas->IniciaInteracao(cupom);
}

void TServicosClienteVenda::VerificaRestIdentificacao(int cupom)
{
    if (DMVendas)
        DMVendas->VerificaRestIdentificacao(cupom);
}
