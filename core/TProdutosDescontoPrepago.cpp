/*
 * Reads the discount list and its items from JSON into value records, without checking dates or
 * percentages.
 */
#include "core/TProdutosDescontoPrepago.h"

#include "core/LeitorJson.h"

TProdutoDescontoPrePago TProdutoDescontoPrePago::DeJson(const nlohmann::ordered_json& origem)
{
    TProdutoDescontoPrePago objeto;
    LeMembro(origem, "cod_produto", objeto.cod_produto);
    LeMembro(origem, "desconto", objeto.desconto);
    LeMembro(origem, "validade", objeto.validade);
    LeMembro(origem, "dia_semana", objeto.dia_semana);
    return objeto;
}

TProdutosDescontoPrepago TProdutosDescontoPrepago::DeJson(const nlohmann::ordered_json& origem)
{
    TProdutosDescontoPrepago objeto;
    // The key has to match the name under which the caller wraps the service's bare array.
    LeMembro(origem, "Items", objeto.Items);
    return objeto;
}
