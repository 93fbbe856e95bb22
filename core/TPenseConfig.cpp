/*
 * Builds the settings record from a JSON object, one named member at a time through LeMembro.
 */
#include "core/TPenseConfig.h"

#include "core/LeitorJson.h"

TPenseConfig TPenseConfig::DeJson(const nlohmann::ordered_json& origem)
{
    TPenseConfig objeto;
    LeMembro(origem, "id", objeto.id);
    LeMembro(origem, "cnpj", objeto.cnpj);
    LeMembro(origem, "cod_cli", objeto.cod_cli);
    LeMembro(origem, "percentual", objeto.percentual);
    LeMembro(origem, "taxa_minima", objeto.taxa_minima);
    LeMembro(origem, "taxa_maxima", objeto.taxa_maxima);
    // The three chk_ members are read as texts, not booleans, so a caller has to compare their
    // content.
    LeMembro(origem, "chk_producao", objeto.chk_producao);
    LeMembro(origem, "chk_ativo", objeto.chk_ativo);
    LeMembro(origem, "chk_permite_cancelar", objeto.chk_permite_cancelar);
    LeMembro(origem, "token", objeto.token);
    return objeto;
}
