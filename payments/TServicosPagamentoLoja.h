#pragma once
// The payment-panel services of a store that uses them: the prepaid-card window on its payment page
// and the voucher windows (payment, discount and fidelity vouchers). The discount partner and the
// customer's credit are not served here.

#include "payments/TServicosPagamento.h"

class TServicosPagamentoLoja : public TServicosPagamento {
public:
    bool Ativo() const override { return true; }

    bool PagaPrePago(int cupom, const QString& cnpj, double total, double valor) override;
    bool ConsultaVoucher(double total) override;
    bool ConsultaVoucherFidelidade() override;
    bool VoucherDesconto(double total) override;
};
