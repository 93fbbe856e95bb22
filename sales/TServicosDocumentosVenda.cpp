#include "sales/TServicosDocumentosVenda.h"

#include "core/Mensagens.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "nfce/TDMNfce.h"
#include "sales/TfmExc.h"
#include "sales/TfmImprimeDanfe.h"
#include "sat/TDMSat.h"

#include <memory>

bool TServicosDocumentosVenda::Ativo() const
{
    return true;
}

void TServicosDocumentosVenda::ReimprimeDocumento(int venda)
{
    if (!DMNfce || !DMSat)
        return;
    const bool carregou
        = DMNfce->AchaModeloNota(venda) == 59 ? DMSat->CarregaXmlSat(venda) : DMNfce->CarregaXmlBco(venda, false);
    if (!carregou)
        return;
    auto janela = std::make_unique<TfmImprimeDanfe>();
    janela->CarregaDados();
    janela->MostraReimpressao();
    janela->iNumCupom = venda;
    SessaoVenda.NFCE.REIMPRIME_DANFE = true;
    janela->Mostra();
    SessaoVenda.NFCE.REIMPRIME_DANFE = false;
}

void TServicosDocumentosVenda::AbreImprimeDanfe(bool imprime)
{
    ::AbreImprimeDanfe(imprime);
}

void TServicosDocumentosVenda::CancelaVenda()
{
    MostraCancelamentoVenda(SessaoVenda.iNota - 1);
}
