/*
 * Keeps the SAT cancellation services in use and supplies the default ones, which refuse each
 * request. A caller asks ServicosCancelamentoSat() each time, so a replacement takes effect at
 * once.
 */
#include "sat/TServicosCancelamentoSat.h"

#include "core/SessaoVenda.h"
#include "platform/maker/NorvaFls.h"

namespace {

TServicosCancelamentoSat padrao;
TServicosCancelamentoSat* emUso = nullptr;

} // namespace

bool TServicosCancelamentoSat::Ativo() const
{
    return false;
}

bool TServicosCancelamentoSat::CarregaXmlSat(int)
{
    GravaLog(QStringLiteral("Serviço SAT não disponível neste terminal"));
    return false;
}

bool TServicosCancelamentoSat::EnviarCancelamentoSat(int)
{
    // Overwrites the previous answer, so the caller does not read an old code as this one's.
    SessaoVenda.NFCE.SAT_DOCUMENTO.COD_RESPOSTA = 0;
    SessaoVenda.NFCE.SAT_DOCUMENTO.RESPOSTA = QStringLiteral("Serviço SAT não disponível neste terminal");
    return false;
}

TServicosCancelamentoSat& ServicosCancelamentoSat()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosCancelamentoSat(TServicosCancelamentoSat* servicos)
{
    emUso = servicos;
}
