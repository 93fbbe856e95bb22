/*
 * Resets and copies the bank-correspondent record while each object keeps its own NSUCancelamento,
 * which Assign holds aside across the whole-object copy.
 */
#include "payments/tef/TVEZuTEFRespItens.h"

void TVEZuTEFRespCB::Clear()
{
    Acrescimo = 0.0;
    DataPagamento = {};
    DataVencimento = {};
    Desconto = 0.0;
    Documento.clear();
    NSUTransacaoCB.clear();
    TipoDocumento = 0;
    ValorOriginal = 0.0;
    ValorPago = 0.0;
}

void TVEZuTEFRespCB::Assign(const TVEZuTEFRespCB& origem)
{
    const QString cancelamento = NSUCancelamento;
    *this = origem;
    NSUCancelamento = cancelamento;
}
