#pragma once
// A consumer as the Fidelimax loyalty API answers it.

#include <QString>

#include <nlohmann/json_fwd.hpp>

// The consumer and the answer code.
struct Tmax_consumidor {
    QString cpf;
    QString nome;
    QString sexo;
    QString data_nascimento;
    QString email;
    QString telefone;
    int CodigoResposta = 0;
    QString MensagemErro;

    static Tmax_consumidor DeJson(const nlohmann::ordered_json& origem);
};
