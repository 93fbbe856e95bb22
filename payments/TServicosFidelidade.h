#pragma once
// The loyalty partners as the closing of a sale reaches them: the discount partner's discounts at
// the start of the closing, the purchase registered with it once the document is issued (and its
// cancellation), and the points the loyalty partner credits. The partners in use by default are
// those of a store without them: every call does nothing and answers that the service is not
// active. The program's own partners (or a test) are put in their place with
// DefineServicosFidelidade.

#include <QString>

class TServicosFidelidade {
public:
    virtual ~TServicosFidelidade() = default;

    // False: the partners in use are those of a store without them.
    virtual bool Ativo() const;

    // Asks the discount partner for the discounts of the sale's items for the consumer, writes them
    // onto the items and fills SessaoCresce. False: not active.
    virtual bool ConsultaDescontoCresce(int cupom, const QString& documento);
    // The discount on the sale's subtotal of the partner's last answer; 0 without one.
    virtual double SubtotalDescontoCresce();
    // Registers the purchase with the discount partner; the number the sale keeps in CCF. It may
    // raise on a communication error.
    virtual int RegistraCompraCresce(int venda, const QString& documento);
    // Cancels the purchase of a cancelled sale at the discount partner; the partner's code.
    virtual int CancelaCompraCresce(int venda);
    // Scores the purchase with the loyalty partner: true when the call completed, with the answer's
    // code (100 success), error text and new balance.
    virtual bool Max_PontuaConsumidor(
        const QString& documento, int venda, double valor, int& codigo, QString& mensagem, double& saldo);
};

// The partners in use.
TServicosFidelidade& ServicosFidelidade();
// Puts partners in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosFidelidade(TServicosFidelidade* servicos);
