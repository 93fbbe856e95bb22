#pragma once
// The payment and partner services that the closing of a sale calls and that this program does not
// carry yet: the prepaid-card debit and receipt, the change donation, the Pix charge and the
// vouchers. The services in use by default are those of a store without them: every call does
// nothing and answers that the service is not active. A store's own services (or a test) are put
// in their place with DefineServicosFechamento.

#include <QDateTime>
#include <QString>

class TServicosFechamento {
public:
    virtual ~TServicosFechamento() = default;

    // False: the services in use are those of a store without them.
    virtual bool Ativo() const;

    // The prepaid programme's discount of the open sale's items (TDMPagamentos.DescontoPrepago).
    virtual double DescontoPrepago();
    // The prepaid programme's discount percent of a product today (TDMPagamentos.DescontoItemPrepago).
    // Not active: 0.
    virtual double DescontoItemPrepago(int cod_prod);
    // Debits the prepaid card (DebitoPrePago of the prepaid library): an answer beginning with
    // "777" authorises, with the keys "hash" and "autentica"; any other answer is the refusal that
    // the operator sees. Not active: a refusal.
    virtual QString DebitoPrePago(const QString& cartao, double valor, int operador, int venda, const QString& cnpj);
    // Records a movement of a prepaid card (TDMPagamentos.GravaMovimentoPrePago).
    virtual void GravaMovimentoPrePago(const QString& hash, const QString& num_cartao, const QString& identificacao,
        const QString& forma_pag, const QDateTime& data, double valor, int cod_usuario, int doc_venda, int doc_credito);
    // Prints the store copy of the prepaid purchase (TfmPrePago.GeraReciboCompra).
    virtual void GeraReciboCompra();

    // The change-donation window (TfmTrocoSolidario) with TrocoSolidario.ValorTroco and the proposed
    // ValorDoado: it leaves in ValorDoado what was donated, and Enviado once the donation was sent.
    // Not active: nothing donated.
    virtual void MostraTrocoSolidario();

    // The Pix charge window (TfmPix) for the amount: sets CobrancaPix.Confirmado when the charge was
    // paid. Not active: not confirmed.
    virtual void MostraPix(double valor);

    // Redeems a payment voucher of the prepaid service (BaixarVoucher); true when redeemed.
    virtual bool BaixarVoucher(const QString& id, int operador);
    // Redeems a fidelity voucher (BaixaVoucherFidelidade): true when redeemed; a failure raises with
    // "Falha de conexão!" or the service's text.
    virtual bool BaixaVoucherFidelidade(const QString& id);
    // Generates a voucher (GerarVoucher of the prepaid library); an answer beginning with "-777" is
    // the error. Not active: an error.
    virtual QString GerarVoucher(int tipo, int operador, double valor, const QDateTime& validade, const QString& nome,
        const QString& doc, const QString& rg);
    // Fills Voucher from the answer of a generated voucher (LeRespostaVoucher).
    virtual void LeRespostaVoucher(const QString& resposta);
    // Prints the voucher held in Voucher (ImprimeVoucher).
    virtual void ImprimeVoucher();
    // The automatic voucher of the open sale under VoucherAuto (TDMPagamentos.ValorVoucherAuto).
    virtual double ValorVoucherAuto();
    // The voucher window on its loose-voucher page for the sale's total and the voucher's value.
    virtual void MostraVoucherAvulso(double total, double valor);
};

// The services in use.
TServicosFechamento& ServicosFechamento();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosFechamento(TServicosFechamento* servicos);
