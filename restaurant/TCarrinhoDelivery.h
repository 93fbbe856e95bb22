#pragma once
// A delivery order of the maker's menu or delivery service as the till holds it: its members are
// the service's JSON keys, in the order the service sends them. Money of the order and of its items
// is in whole cents, quantities in thousandths. The order owns its address and its items.

#include "restaurant/FormaPagamento.h"

#include <QString>

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class TItemDelivery;
class TenderecoDelivery;

// The working row of RatearTaxa: an item's code, its total in reais and its share of the fee.
struct TRRateio {
    int Key = 0;
    double Value = 0.0;
    double Rateio = 0.0;
};

class TCarrinhoDelivery {
public:
    // An empty order with an empty address and no items.
    TCarrinhoDelivery();
    ~TCarrinhoDelivery();
    TCarrinhoDelivery(const TCarrinhoDelivery&) = delete;
    TCarrinhoDelivery& operator=(const TCarrinhoDelivery&) = delete;

    // The order of one JSON object of the service: its keys matched to the members (numbers may
    // come as numeric strings, null reads empty or 0; a text member keeps the decimal text of a
    // number); keys it lacks leave their member empty. Raises std::runtime_error when the value is no
    // object.
    static std::unique_ptr<TCarrinhoDelivery> LeJson(const nlohmann::ordered_json& objeto);

    int id = 0; // up to 1000000 the menu service's, above it the delivery service's
    QString data;
    QString hora;
    QString hora_status;
    QString obs_entrega;
    int retirar_local = 0; // 0: deliver; else collected at the store
    QString tipo_pagamento;
    int id_forma_pagto = 0;
    TFormaPagamento forma_pag = fpDin;
    double valor_troco = 0.0;
    double vlr_taxa = 0.0; // delivery fee
    double valor_sinal = 0.0; // down payment
    QString previsao_entrega;
    int status = 0;
    double valor_total_pedido = 0.0; // products and fee
    double valor_total_produtos = 0.0;
    int id_cliente = 0;
    int id_funcionario = 0; // salesperson of every imported item
    QString nome;
    QString cpf;
    QString telefone;
    int documento = 0; // the till sale that settled the order; 0 or below while open
    std::unique_ptr<TenderecoDelivery> endereco_entrega;
    std::vector<std::unique_ptr<TItemDelivery>> itens;
    int ItensCount = 0; // items appended through AddItem

    // A new empty item at the end; its index.
    int AddItem();
    // Shares vlr_taxa out over the items' rateio_taxa, in reais: nothing without fee or items, the
    // whole fee to a single item; with more, in proportion to the items' totals (equal parts when
    // they total nothing), rounded to the cent, taken in ascending order of their totals, the cents
    // left handed out one by one in that order, so that the shares add up to the fee.
    void RatearTaxa();
};
