#include "payments/tef/TVEZuTEFDResp.h"

void TVEZuTEFDResp::SetIndiceFPG_ECF(const QString& indice)
{
    indiceFPG_ECF_ = indice;
    Conteudo.GravaInformacao(899, 2, indice);
}

void TVEZuTEFDResp::SetOrdemPagamento(int ordem)
{
    ordemPagamento_ = ordem;
    Conteudo.GravaInformacao(899, 3, QString::number(ordem));
}

void TVEZuTEFDResp::Assign(const TVEZuTEFResp& origem)
{
    TVEZuTEFResp::Assign(origem);
    // A plain common answer has none of these fields, so the current ones stay as they are.
    if (const auto* resposta = dynamic_cast<const TVEZuTEFDResp*>(&origem)) {
        TipoGP = resposta->TipoGP;
        indiceFPG_ECF_ = resposta->indiceFPG_ECF_;
        ordemPagamento_ = resposta->ordemPagamento_;
    }
}

void TVEZuTEFDResp::ProcessarTipoInterno(const TVEZuTEFLinha& linha)
{
    if (linha.Identificacao == 899 && linha.Sequencia == 2)
        indiceFPG_ECF_ = linha.Informacao.AsString();
    else if (linha.Identificacao == 899 && linha.Sequencia == 3)
        ordemPagamento_ = linha.Informacao.AsInteger();
    else
        TVEZuTEFResp::ProcessarTipoInterno(linha);
}

void TVEZuTEFDResp::Clear()
{
    // TipoGP is kept: it tells which interface made the answer, not what the answer holds.
    TVEZuTEFResp::Clear();
    indiceFPG_ECF_.clear();
    ordemPagamento_ = 0;
}

double TVEZuTEFDRespostasPendentes::SaldoRestante() const
{
    double pago = 0.0;
    for (int i = 0; i < Count(); ++i) {
        const auto* resposta = dynamic_cast<const TVEZuTEFDResp*>(TVEZuTEFRespostas::Item(i));
        // With 100.00 to pay, an unconfirmed answer of 60.00 with a discount of 5.00 leaves 45.00;
        // a confirmed one is left out.
        if (resposta && !resposta->CNFEnviado)
            pago += resposta->ValorTotal - resposta->Desconto + resposta->Saque;
    }
    return ArredondaTef(SaldoAPagar - ArredondaTef(pago));
}
