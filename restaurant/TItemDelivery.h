#pragma once
// One item of a delivery order, as the delivery service sends it (its members are the service's
// JSON keys). Quantity, price and total are the decimal texts received: thousandths of a unit and
// cents.

#include <QString>

#include <memory>

struct TImposto;

class TItemDelivery {
public:
    // An empty item with an empty tax group.
    TItemDelivery();
    ~TItemDelivery();
    TItemDelivery(const TItemDelivery&) = delete;
    TItemDelivery& operator=(const TItemDelivery&) = delete;

    int codigo = 0; // product code of the till
    QString descricao;
    QString descricao_reduzida;
    QString unidade;
    QString qtde; // thousandths
    QString valor_item; // unit price, cents
    QString total; // line total, cents
    QString obs;
    QString cest;
    QString ncm;
    QString sittrib;
    double icms = 0.0; // also the key "icms_bruto"
    const std::unique_ptr<TImposto> Imposto; // the item's tax group, owned
    double rateio_taxa = 0.0; // the item's share of the delivery fee, in reais
};
