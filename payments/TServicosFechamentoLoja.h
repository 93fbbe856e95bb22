#pragma once
// The closing services of a store that uses them: the prepaid card debited and its receipt, the
// change donation, the Pix charge window, the vouchers (redeemed, issued for the change, the courtesy
// voucher) and the fidelity vouchers. Each acts only when the store configured its means (the closing
// asks for them only then); the loyalty partners and the card brands are not served here.

#include "payments/TServicosFechamento.h"

class TServicosFechamentoLoja : public TServicosFechamento {
public:
    bool Ativo() const override { return true; }

    double DescontoPrepago() override;
    double DescontoItemPrepago(int cod_prod) override;
    QString DebitoPrePago(const QString& cartao, double valor, int operador, int venda, const QString& cnpj) override;
    void GravaMovimentoPrePago(const QString& hash, const QString& num_cartao, const QString& identificacao,
        const QString& forma_pag, const QDateTime& data, double valor, int cod_usuario, int doc_venda,
        int doc_credito) override;
    void GeraReciboCompra() override;
    void MostraTrocoSolidario() override;
    void MostraPix(double valor) override;
    bool BaixarVoucher(const QString& id, int operador) override;
    bool BaixaVoucherFidelidade(const QString& id) override;
    QString GerarVoucher(int tipo, int operador, double valor, const QDateTime& validade, const QString& nome,
        const QString& doc, const QString& rg) override;
    void LeRespostaVoucher(const QString& resposta) override;
    void ImprimeVoucher() override;
    double ValorVoucherAuto() override;
    void MostraVoucherAvulso(double total, double valor) override;
};
