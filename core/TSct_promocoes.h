#pragma once
// The promotions of the Scanntech programme, answer of the cloud paths "scanntech/getpromocao"
// and "scanntech/getpromocaopresente".

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

// One promotion.
struct TSct_promocao {
    QString cnpj;
    int id_promo = 0;
    QString tipo;
    double qtde_limite = 0.0;
    QString data_inicial;
    QString data_final;
    int qtde_leva = 0;
    int qtde_paga = 0;
    double vlr_preco = 0.0;
    double vlr_desconto = 0.0;

    static TSct_promocao DeJson(const nlohmann::ordered_json& origem);
};

// The whole answer.
struct TSct_promocoes {
    QList<TSct_promocao> promocao;

    static TSct_promocoes DeJson(const nlohmann::ordered_json& origem);
};
