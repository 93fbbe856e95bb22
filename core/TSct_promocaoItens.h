#pragma once
// The items of the Scanntech promotions, answer of the cloud path "scanntech/getpromocaoitem".

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

// One item of a promotion.
struct TSct_promocaoItem {
    QString cnpj;
    int id_promo = 0;
    QString codigo_barras;
    QString descricao;
    double perc_desconto = 0.0;

    static TSct_promocaoItem DeJson(const nlohmann::ordered_json& origem);
};

// The whole answer.
struct TSct_promocaoItens {
    QList<TSct_promocaoItem> promocaoitem;

    static TSct_promocaoItens DeJson(const nlohmann::ordered_json& origem);
};
