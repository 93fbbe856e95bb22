/*
 * Builds the configuration structures from JSON, from the whole answer down to the till summary.
 * Each DeJson starts from a default object and hands its members one by one to LeMembro with the
 * key to read, so a new field needs its own line here.
 */
#include "core/TConfig.h"

#include "core/LeitorJson.h"

TResumo_de_caixa TResumo_de_caixa::DeJson(const nlohmann::ordered_json& origem)
{
    TResumo_de_caixa objeto;
    LeMembro(origem, "ativo", objeto.ativo);
    LeMembro(origem, "email", objeto.email);
    LeMembro(origem, "recorrencia", objeto.recorrencia);
    LeMembro(origem, "hora", objeto.hora);
    return objeto;
}

TItemConfig TItemConfig::DeJson(const nlohmann::ordered_json& origem)
{
    TItemConfig objeto;
    LeMembro(origem, "pedido_permite_alteracao", objeto.pedido_permite_alteracao);
    LeMembro(origem, "data_novo_regime_tributario", objeto.data_novo_regime_tributario);
    LeMembro(origem, "alterar_regime_tributario", objeto.alterar_regime_tributario);
    LeMembro(origem, "novo_regime_tributario", objeto.novo_regime_tributario);
    LeMembro(origem, "versao_minima", objeto.versao_minima);
    // This member starts without a value, so test it before reading the summary.
    LeMembro(origem, "resumo_de_caixa", objeto.resumo_de_caixa);
    return objeto;
}

Tcfg Tcfg::DeJson(const nlohmann::ordered_json& origem)
{
    Tcfg objeto;
    LeMembro(origem, "cnpj", objeto.cnpj);
    LeMembro(origem, "cod_cli", objeto.cod_cli);
    LeMembro(origem, "js_config", objeto.js_config);
    return objeto;
}

TConfig TConfig::DeJson(const nlohmann::ordered_json& origem)
{
    TConfig objeto;
    LeMembro(origem, "cfg", objeto.cfg);
    return objeto;
}
