#pragma once
// The small non-fiscal receipts and tickets that closing a sale prints besides the fiscal document:
// credit sale, redeemed fidelity voucher, card paid on a stand-alone terminal, salesperson, change
// donation, Pix charge, receipt and refund, promotion coupon, settled comandas and product tickets;
// and the authorisation of a cash movement of the till. Each is a list of lines in the printer tag
// language queued on the text front end (Impressao) under its slot, for the default printer; the
// values of the data in them (store, operator, customer, product, texts of a promotion) print as
// the text they are, never as tags. The "Adiciona" routines only append one ticket to a list that
// the matching "Imprime" routine queues whole.

#include <QString>
#include <QStringList>

void ImprimeVendaPrazo(
    int Cupom, int Cliente, int Dependente, const QString& NomeCliente, const QString& NomeDependente, double Valor);
void ImprimeRecebimentoVoucher(int Cupom, const QString& Identificacao, int Recompensa, double Valor);
void ImprimeCartaoPos(int Cupom, double Valor);
void ImprimeComprovanteVendedor(int Cupom, int Vendedor, double Valor);
// Reads TrocoSolidario.
void ImprimeTrocoSolidario();
// Reads CobrancaPix.
void ImprimeRecebimentoPix();
// The charge with its QR code, to be paid with the customer's bank app; reads CobrancaPix.
void ImprimePixQrCode();
// The refund of a sale paid by Pix (reads CobrancaPix).
void ImprimeCancelamentoPix(double Valor);
void ImprimeCupomPromocao(int Cupom, const QString& Titulo, const QString& Texto);
void AdicionaComandaQuitada(int Cupom, int Comanda, QStringList& Lista);
void ImprimeComandasQuitadas(const QStringList& Lista);
// `Unidade` is the unit of sale, or a quantity text made by the caller; the product code is not
// printed.
void AdicionaFichaProduto(
    const QString& Descricao, const QString& Unidade, int Produto, int Cupom, double Valor, QStringList& Lista);
void ImprimeFichas(const QStringList& Lista);
// The cash-out authorisation of one movement of the till: the two texts, the operator, the user who
// authorised and the amount, with a line for the signature; twice when receipts print in two copies.
void ImprimeAutorizacaoSaida(const QString& Titulo, const QString& Descricao, int CodOperador,
    const QString& NomeOperador, int CodAutorizador, double Valor);
