/*
 * Copies JSON members into the fields of the same name, for one promotion and for the list that
 * holds them.
 */
#include "core/TSct_promocoes.h"

#include "core/LeitorJson.h"

TSct_promocao TSct_promocao::DeJson(const nlohmann::ordered_json& origem)
{
    TSct_promocao objeto;
    LeMembro(origem, "cnpj", objeto.cnpj);
    LeMembro(origem, "id_promo", objeto.id_promo);
    LeMembro(origem, "tipo", objeto.tipo);
    LeMembro(origem, "qtde_limite", objeto.qtde_limite);
    // Both dates stay texts as received; neither their format nor their order is checked here.
    LeMembro(origem, "data_inicial", objeto.data_inicial);
    LeMembro(origem, "data_final", objeto.data_final);
    // These two quantities are whole numbers, unlike qtde_limite.
    LeMembro(origem, "qtde_leva", objeto.qtde_leva);
    LeMembro(origem, "qtde_paga", objeto.qtde_paga);
    LeMembro(origem, "vlr_preco", objeto.vlr_preco);
    LeMembro(origem, "vlr_desconto", objeto.vlr_desconto);
    return objeto;
}

TSct_promocoes TSct_promocoes::DeJson(const nlohmann::ordered_json& origem)
{
    TSct_promocoes objeto;
    LeMembro(origem, "promocao", objeto.promocao);
    return objeto;
}
