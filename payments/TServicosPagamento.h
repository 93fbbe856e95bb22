#pragma once
// The payment and partner services that the payment panel calls and that this program does not
// carry yet: the prepaid-card window and the voucher windows. The services in use by default are
// those of a store without them: every call does nothing and answers that the service is not
// active. A store's own services (or a test) are put in their place with DefineServicosPagamento.

#include <QString>

class TServicosPagamento {
public:
    virtual ~TServicosPagamento() = default;

    // False: the services in use are those of a store without them.
    virtual bool Ativo() const;

    // The prepaid-card window on its payment page: prepares the payment request of the sale
    // (GeraTokenAutomacao with the sale code, the store's CNPJ and the amount in cents) and shows
    // it; it sets SessaoPrePago.DebitoAutorizado and ValorDesconto. False: not active, nothing shown.
    virtual bool PagaPrePago(int cupom, const QString& cnpj, double total, double valor);
    // The voucher window for paying the sale whose total is given (a payment voucher, its main
    // page); it fills Voucher. False: not active.
    virtual bool ConsultaVoucher(double total);
    // The loyalty-voucher window; it fills Voucher. False: not active.
    virtual bool ConsultaVoucherFidelidade();
    // The voucher window as the sale's discount field opens it for a sale of that total (voucher
    // kind 2, its main page), shown modally; the outcome is the global Voucher record (Confirmado,
    // Valor). False: not active, nothing shown (the field answers "Função não habilitada!").
    virtual bool VoucherDesconto(double total);
};

// The services in use.
TServicosPagamento& ServicosPagamento();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosPagamento(TServicosPagamento* servicos);
