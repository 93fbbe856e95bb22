#pragma once
// The additional configuration of the terminal, answer of the cloud path "norva/cfgadicional".

#include <QDateTime>
#include <QString>

#include <nlohmann/json_fwd.hpp>
#include <optional>

// The till summary sent by mail.
struct TResumo_de_caixa {
    int ativo = 0;
    QString email;
    QString recorrencia;
    QString hora;

    static TResumo_de_caixa DeJson(const nlohmann::ordered_json& origem);
};

// The settings held in `js_config`.
struct TItemConfig {
    QString pedido_permite_alteracao;
    QDateTime data_novo_regime_tributario;
    QString alterar_regime_tributario;
    int novo_regime_tributario = 0;
    int versao_minima = 0;
    std::optional<TResumo_de_caixa> resumo_de_caixa;

    static TItemConfig DeJson(const nlohmann::ordered_json& origem);
};

// The store's configuration row.
struct Tcfg {
    QString cnpj;
    int cod_cli = 0;
    std::optional<TItemConfig> js_config;

    static Tcfg DeJson(const nlohmann::ordered_json& origem);
};

// The whole answer.
struct TConfig {
    std::optional<Tcfg> cfg;

    static TConfig DeJson(const nlohmann::ordered_json& origem);
};
