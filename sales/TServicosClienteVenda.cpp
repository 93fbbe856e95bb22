#include "sales/TServicosClienteVenda.h"

#include "core/TDMDados.h"
#include "sales/TDMVendas.h"

void TServicosClienteVenda::EnviaComandoLM(const QString& comando)
{
    if (DMDados)
        DMVendas->EnviaComandoLM(comando);
}

void TServicosClienteVenda::IniciaInteracao(int cupom)
{
    if (DMDados)
        DMVendas->IniciaInteracao(cupom);
}

void TServicosClienteVenda::VerificaRestIdentificacao(int cupom)
{
    if (DMDados)
        DMVendas->VerificaRestIdentificacao(cupom);
}
