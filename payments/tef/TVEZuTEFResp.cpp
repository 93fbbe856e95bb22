/*
 * Keeps an answer's lines and properties in step and holds the lists of answers. LeArquivo resets
 * the properties before loading the lines and reading them, so nothing remains of an earlier
 * answer. The lists own their items: a pointer from Add or Item is valid until that item is
 * replaced, deleted or cleared.
 */
#include "payments/tef/TVEZuTEFResp.h"

#include <cmath>

double ArredondaTef(double valor)
{
    // The pass through 15 significant digits removes binary noise before rounding: 1.005 times 100
    // is stored slightly below 100.5, becomes 100.5 here and gives 1.01 instead of 1.00.
    return std::round(QString::number(valor * 100.0, 'g', 15).toDouble()) / 100.0;
}

TVEZuTEFResp::TVEZuTEFResp()
{
    TVEZuTEFResp::Clear();
}

void TVEZuTEFResp::Assign(const TVEZuTEFResp& origem)
{
    if (&origem == this)
        return;
    static_cast<TVEZuTEFRespDados&>(*this) = static_cast<const TVEZuTEFRespDados&>(origem);
    ConteudoToProperty();
}

void TVEZuTEFResp::Clear()
{
    static_cast<TVEZuTEFRespDados&>(*this) = TVEZuTEFRespDados();
}

void TVEZuTEFResp::LeArquivo(const QString& arquivo)
{
    Clear();
    Conteudo.LeArquivo(arquivo);
    ConteudoToProperty();
}

void TVEZuTEFResp::SetCNFEnviado(bool enviado)
{
    CNFEnviado = enviado;
    // ProcessarTipoInterno reads this field back into CNFEnviado, so the flag survives with the
    // lines.
    Conteudo.GravaInformacao(899, 1, enviado ? QStringLiteral("S") : QStringLiteral("N"));
}

void TVEZuTEFResp::ProcessarTipoInterno(const TVEZuTEFLinha& linha)
{
    if (linha.Identificacao != 899)
        return;
    const TVEZuInformacao& valor = linha.Informacao;
    switch (linha.Sequencia) {
    case 1:
        CNFEnviado = valor.AsString().toUpper() == QLatin1String("S");
        break;
    case 100:
        Header = valor.AsString();
        break;
    case 101:
        ID = valor.AsInteger();
        break;
    case 102:
        DocumentoVinculado = valor.AsString();
        break;
    case 103:
        // Added, not assigned.
        ValorTotal += valor.AsFloat();
        break;
    case 104:
        Rede = valor.AsString();
        break;
    case 500:
        IdPagamento = valor.AsInteger();
        break;
    case 501:
        IdRespostaFiscal = valor.AsInteger();
        break;
    case 502:
        SerialPOS = valor.AsString();
        break;
    case 503:
        Estabelecimento = valor.AsString();
        break;
    default:
        break;
    }
}

TVEZuTEFResp* TVEZuTEFRespostas::Add(std::unique_ptr<TVEZuTEFResp> resposta)
{
    itens_.push_back(std::move(resposta));
    return itens_.back().get();
}

void TVEZuTEFRespostas::Insert(int indice, std::unique_ptr<TVEZuTEFResp> resposta)
{
    itens_.insert(itens_.begin() + indice, std::move(resposta));
}

void TVEZuTEFRespostas::SetItem(int indice, std::unique_ptr<TVEZuTEFResp> resposta)
{
    itens_.at(static_cast<size_t>(indice)) = std::move(resposta);
}

double TVEZuTEFRespostasPendentes::TotalPago() const
{
    double total = 0.0;
    for (int i = 0; i < Count(); ++i)
        total += Item(i)->ValorTotal - Item(i)->Saque;
    return ArredondaTef(total);
}

double TVEZuTEFRespostasPendentes::TotalDesconto() const
{
    double total = 0.0;
    for (int i = 0; i < Count(); ++i)
        total += Item(i)->Desconto;
    // Discounts of 5.00 and 2.50 give -7.50, the sign ECFSubtotaliza receives for a reduction.
    return -ArredondaTef(total);
}
