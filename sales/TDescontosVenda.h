#pragma once
// The promotion and loyalty discounts of the open sale, as the closing asks for them: the promotion
// evaluation of each kind with the sum of the items' promotion discounts, the loyalty discount of a
// payment kind with its application to the receipt, the promotion and prepaid discounts carried
// into the items when the sale closes, and the promotion partner's table loaded at the till's
// start. Until the store's promotions and loyalty
// discounts are part of the program the discounts in use are those of a store without them: every
// call does nothing, grants nothing and answers that it is not active. Their own implementation (or
// a test) is put in place with DefineDescontosVenda.

#include <QChar>
#include <QString>

class TDescontosVenda {
public:
    virtual ~TDescontosVenda() = default;

    // False: the discounts in use are those of a store without them.
    virtual bool Ativo() const;

    // Evaluates the promotions of one kind ("F", "J", "S", "P", "L", "D", "R") on the sale's items.
    // False: not active.
    virtual bool DescontoPromocao(const QString& tipo);
    // The sum of the promotion discounts of the sale's live items.
    virtual double CalculaDescontoPromocao(int cupom);
    // Asks for the loyalty discount of the payment kind ('V' cash sale, 'P' credit sale) into
    // TotaisDesconto.TotalDescontoFidelidade and shows it. False: not active.
    virtual bool ConsultaDescontoFidelidade(QChar formaPag);
    // Writes the discounted total and the payment kind into the receipt. False: not active.
    virtual bool AplicaDescontoFidelidade(const QString& formaPag);
    // The promotion and customer-price discounts of the sale carried into its items
    // (TFVendas.ExecutaDescontoPromocao). Not active: nothing carried, logged.
    virtual void ExecutaDescontoPromocao();
    // The prepaid programme's discount carried into the items (TFVendas.ExecutaDescontoPrepago).
    // Not active: nothing carried, logged.
    virtual void ExecutaDescontoPrepago();
    // Loads the promotion partner's table at the till's start (TDMVendas.CarregaScanntech); it may
    // raise. Not active: nothing loaded.
    virtual void CarregaScanntech();
};

// The discounts in use.
TDescontosVenda& DescontosVenda();
// Puts discounts in use (nullptr: the default ones); the caller keeps ownership.
void DefineDescontosVenda(TDescontosVenda* descontos);
