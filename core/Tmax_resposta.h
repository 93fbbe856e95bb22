#pragma once
// The answer of the Fidelimax loyalty API to a registration, update or points credit.

#include <QString>

#include <nlohmann/json_fwd.hpp>

// The balance and the answer code.
struct Tmax_resposta {
    double saldo = 0.0;
    bool cartao_duplicado = false;
    int CodigoResposta = 0;
    QString MensagemErro;

    static Tmax_resposta DeJson(const nlohmann::ordered_json& origem);
};
