#pragma once
// The product discounts of prepaid cards, read from the bare array of the service wrapped as
// {"Items": array}.

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

// One product's discount (a percentage) and the weekday it holds on.
struct TProdutoDescontoPrePago {
    int cod_produto = 0;
    double desconto = 0.0;
    QString validade;
    int dia_semana = 0;

    static TProdutoDescontoPrePago DeJson(const nlohmann::ordered_json& origem);
};

// The list.
struct TProdutosDescontoPrepago {
    QList<TProdutoDescontoPrePago> Items;

    static TProdutosDescontoPrepago DeJson(const nlohmann::ordered_json& origem);
};
