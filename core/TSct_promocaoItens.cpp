/*
 * Copies JSON members into the fields of the same name, for one item and for the list that holds
 * the items.
 */
#include "core/TSct_promocaoItens.h"

#include "core/LeitorJson.h"

TSct_promocaoItem TSct_promocaoItem::DeJson(const nlohmann::ordered_json& origem)
{
    TSct_promocaoItem objeto;
    LeMembro(origem, "cnpj", objeto.cnpj);
    LeMembro(origem, "id_promo", objeto.id_promo);
    LeMembro(origem, "codigo_barras", objeto.codigo_barras);
    LeMembro(origem, "descricao", objeto.descricao);
    LeMembro(origem, "perc_desconto", objeto.perc_desconto);
    return objeto;
}

TSct_promocaoItens TSct_promocaoItens::DeJson(const nlohmann::ordered_json& origem)
{
    TSct_promocaoItens objeto;
    // The only member read at the top level; others in the answer are ignored.
    LeMembro(origem, "promocaoitem", objeto.promocaoitem);
    return objeto;
}
