/*
 * Defines the shared records of the sale and the two resets that work on them in place.
 */
#include "core/RegistrosVenda.h"

TDocumentoAtual DocumentoAtual;
TMovimentoCaixa MovimentoCaixa;
TPagamento Pagamento;
TTotaisDesconto TotaisDesconto;
TViasTef ViasTef;
TImpressaoSenha ImpressaoSenha;
TPromocao Promocao;
TDescontosAplicados DescontosAplicados;
QList<int> ComandasVenda;

void LimpaTotaisDesconto()
{
    // Starting from defaults means a field later added to the struct is cleared unless copied
    // here.
    TTotaisDesconto limpo;
    limpo.TotalDescontoFidelidade = TotaisDesconto.TotalDescontoFidelidade;
    limpo.TotalDescontoComanda = TotaisDesconto.TotalDescontoComanda;
    limpo.MensagemPromocao = TotaisDesconto.MensagemPromocao;
    TotaisDesconto = limpo;
}

void LimpaDescontosAplicados()
{
    DescontosAplicados = TDescontosAplicados {};
}
