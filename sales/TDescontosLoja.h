#pragma once
// The store's promotion, prepaid and loyalty discounts on the open sale: the promotions of each kind
// evaluated over the items, the customer's price rules as the loyalty discount of a payment kind,
// and, when the sale closes, the discounts carried into the items' prices (each at most once per
// sale).

#include "sales/TDescontosVenda.h"

class TDescontosLoja final : public TDescontosVenda {
public:
    bool Ativo() const override { return true; }
    bool DescontoPromocao(const QString& tipo) override;
    double CalculaDescontoPromocao(int cupom) override;
    // The customer's price rules for the payment kind into TotaisDesconto.TotalDescontoFidelidade
    // (SessaoVenda.DescontoFidelidade tells whether they re-priced any item), and the sale's total
    // discount or surcharge in the payment panel's labels.
    bool ConsultaDescontoFidelidade(QChar formaPag) override;
    bool AplicaDescontoFidelidade(const QString& formaPag) override;
    // Lowers (or raises) each item's unit price by its promotion or customer-price amount; a second
    // call for the same sale only answers "Desconto já efetuado!".
    void ExecutaDescontoPromocao() override;
    // Lowers each item's unit price by the prepaid programme's percent of its product; once per sale.
    void ExecutaDescontoPrepago() override;
    void CarregaScanntech() override;
};
