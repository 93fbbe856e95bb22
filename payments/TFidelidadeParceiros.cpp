/*
 * Adapts the partner clients' free functions to the loyalty service interface, turning their
 * records into plain values. The leading :: is essential, since an unqualified call would find the
 * method of the same name.
 */
#include "payments/TFidelidadeParceiros.h"

#include "core/RegistrosPagamento.h"
#include "core/Tmax_resposta.h"
#include "payments/CresceVendas.h"
#include "payments/Fidelimax.h"
#include "payments/Tcresce.h"

bool TFidelidadeParceiros::ConsultaDescontoCresce(int cupom, const QString& documento)
{
    ::ConsultaDescontoCresce(cupom, documento);
    // True says that the call was made, not that a discount exists.
    return true;
}

double TFidelidadeParceiros::SubtotalDescontoCresce()
{
    // Any missing level of the session's answer counts as no discount.
    const Tcresce* resposta = SessaoCresce.Cresce;
    if (!resposta || !resposta->response || !resposta->response->discounts)
        return 0.0;
    return resposta->response->discounts->subtotal;
}

int TFidelidadeParceiros::RegistraCompraCresce(int venda, const QString& documento)
{
    return ::RegistraCompraCresce(venda, documento);
}

int TFidelidadeParceiros::CancelaCompraCresce(int venda)
{
    return ::CancelaCompraCresce(venda);
}

bool TFidelidadeParceiros::Max_PontuaConsumidor(
    const QString& documento, int venda, double valor, int& codigo, QString& mensagem, double& saldo)
{
    Tmax_resposta resposta;
    const bool completou = ::Max_PontuaConsumidor(resposta, documento, venda, valor);
    // The outputs are filled on failure too. A refusal with code 5 returns true, so callers must
    // examine codigo.
    codigo = resposta.CodigoResposta;
    mensagem = resposta.MensagemErro;
    saldo = resposta.saldo;
    // An answer of the partner with a code of its own completed the call, success or not.
    return completou || codigo != 0;
}
