#pragma once
// The steps of the closing of a sale, in the order they run: up to the fiscal document and the
// common end (numbers 2 to 33), then the completion of an issued sale (101 to 135). The numbers
// are those the log and the crash table have always used; the names say what each step does. The
// closing reports each step before it runs it; a test watches them and may raise at one of them
// (with an exception that no step catches) to stand for the program ending there.

#include <QList>

#include <functional>

enum class TEtapaFechamento {
    // The closing.
    RegistraInicio = 2, // the start and the payment summary in the log
    AjustaPainelTroco = 3, // the panel shows "Troco:"
    ZeraTrocoResidual = 5, // a change below a cent becomes 0
    VerificaLimiteTroco = 6, // a change above 500.00 is refused
    VerificaAutorizacao = 7, // whether the discount or surcharge needs an authorisation
    AutorizaDescontos = 8, // the authorisation of the discount or surcharge
    VerificaTrocoFormas = 9, // a change above the cash with card, POS or cheque is refused
    VerificaCartaoPix = 10, // a TEF card and a Pix together are refused
    PedeFicha = 11, // the ticket number of the sale
    LimpaCartaoPos = 12, // the card of a stand-alone terminal forgotten
    IdentificaBandeira = 13, // the brand of a card paid on a stand-alone terminal
    ConfirmaVenda = 14, // the operator confirms the sale
    DefineTelaEnvio = 15, // how the issuing window starts
    DebitaPrePago = 17, // the prepaid-card debit
    DoaTroco = 18, // the change donation
    ValidaComandas = 19, // the sale's comandas checked
    LimpaEstadoTef = 20, // the TEF copies and approval forgotten
    PagaTef = 21, // the card paid through the TEF manager
    CobraPix = 22, // the Pix charge
    ExibeQrCodeInteracao = 23, // the messaging link's QR code on the customer display
    AplicaDescontoPromocao = 24, // the promotion discounts carried into the items
    AplicaPrecoCliente = 25, // the customer prices carried into the items
    LancaValoresTef = 26, // the TEF amounts back into the sale
    RegistraRecebimento = 27, // the receipt and the customer in the log
    CalculaTributos = 28, // the approximate taxes of the sale
    GravaVendaNaoConfirmada = 29, // the sale row posted unconfirmed
    EmiteDocumento = 30, // the issuing window of the fiscal document
    VerificaEmissao = 31, // whether the document was issued
    ConcluiVenda = 32, // the completion of the issued sale
    FinalizaFechamento = 33, // the common end: the screen ready for the next sale

    // The completion of an issued sale.
    MarcaVendaConfirmada = 101, // the row confirmed with the document's data
    GravaDadosFiscais = 102, // the document's item data and payments
    AvisaTerminalCliente = 103, // the serial customer terminal told the sale ended
    ImprimeVendaPrazo = 105, // the credit-sale receipt
    BaixaVouchers = 106, // the vouchers used as payment redeemed
    LimpaEstadoVenda = 107, // the sale's state on the screen forgotten
    ConfirmaTransacoesTef = 108, // the TEF transactions confirmed
    GravaCartaoPos = 109, // the card of a stand-alone terminal recorded
    GravaDadosDocumento = 110, // the document data posted again
    BaixaPedidoDelivery = 111, // the delivery order reported done
    GravaFicha = 112, // the ticket number into the row
    GeraValeTroco = 113, // an excess change returned as a voucher
    OfereceVoucherAutomatico = 114, // the automatic voucher
    SomaTotaisCaixa = 115, // the till's totals
    AtualizaCliente = 116, // the customer's purchases and balance
    RateiaDescontos = 117, // the discounts and fees apportioned to the items
    RegistraCompraParceiro = 118, // the purchase registered with the discount partner
    PontuaFidelidade = 119, // the loyalty points
    MarcaExportacao = 120, // the row marked for export
    GravaFinalizacao = 121, // the final row posted and stamped
    EnviaDanfeInteracao = 122, // the DANFE sent by the messaging service
    ImprimeDanfe = 123, // the DANFE printed
    ImprimeTef = 124, // the TEF receipts
    ImprimePix = 125, // the Pix receipt
    ImprimeReciboPrePago = 126, // the prepaid purchase receipt
    ImprimeSenha = 127, // the order number or the item summary
    MostraObsEntrega = 128, // the delivery notes
    ImprimeCartaoPos = 129, // the stand-alone terminal's card receipt
    ImprimeComprovanteVendedor = 130, // the salesperson's receipt
    ImprimeTrocoSolidario = 131, // the change-donation receipt
    ImprimeComandasQuitadas = 132, // the paid comandas
    ImprimeCupomPromocao = 133, // the promotion coupon
    ImprimeFichasProduto = 134, // the product tickets
    AbreProximoCupom = 135, // the next receipt
};

// Every step, in the order the closing runs them.
const QList<TEtapaFechamento>& EtapasFechamento();
// The step's name as the enumeration gives it ("PagaTef").
const char* NomeEtapaFechamento(TEtapaFechamento etapa);

// The exception of a watcher that ends the closing: no step catches it.
struct TQuedaFechamento {
    TEtapaFechamento Etapa = TEtapaFechamento::RegistraInicio;
};

// Reports the step to the watcher, if any.
void EtapaFechamento(TEtapaFechamento etapa);
// nullptr: nobody watches.
void DefineObservadorFechamento(std::function<void(TEtapaFechamento)> observador);
