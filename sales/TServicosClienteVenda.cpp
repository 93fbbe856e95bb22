#include "sales/TServicosClienteVenda.h"

#include "core/TDMDados.h"

void TServicosClienteVenda::EnviaComandoLM(const QString& comando)
{
    if (DMDados)
        DMDados->EnviaComandoLM(comando);
}

void TServicosClienteVenda::IniciaInteracao(int cupom)
{
    if (DMDados)
        DMDados->IniciaInteracao(cupom);
}

void TServicosClienteVenda::VerificaRestIdentificacao(int cupom)
{
    if (DMDados)
        DMDados->VerificaRestIdentificacao(cupom);
}
