/*
 * Default customer services that do nothing, plus the switch to a store's own object, which is not
 * owned here. Only the terminal command leaves a trace in the log.
 */
#include "sales/TServicosCliente.h"

#include "platform/maker/NorvaFls.h"

namespace {

TServicosCliente padrao;
TServicosCliente* emUso = nullptr;

} // namespace

bool TServicosCliente::Ativo() const
{
    return false;
}

void TServicosCliente::EnviaComandoLM(const QString&)
{
    GravaLog(QStringLiteral("Fechamento: EnviaComandoLM não disponível"));
}

void TServicosCliente::IniciaInteracao(int) { }

void TServicosCliente::VerificaRestIdentificacao(int) { }

TServicosCliente& ServicosCliente()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosCliente(TServicosCliente* servicos)
{
    emUso = servicos;
}
