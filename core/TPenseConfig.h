#pragma once
// The settings of the Pix provider, answer of the cloud path "norva/getpenseconfig".

#include <QString>

#include <nlohmann/json_fwd.hpp>

// The settings row.
struct TPenseConfig {
    int id = 0;
    QString cnpj;
    int cod_cli = 0;
    double percentual = 0.0;
    double taxa_minima = 0.0;
    double taxa_maxima = 0.0;
    QString chk_producao;
    QString chk_ativo;
    QString chk_permite_cancelar;
    QString token;

    static TPenseConfig DeJson(const nlohmann::ordered_json& origem);
};
