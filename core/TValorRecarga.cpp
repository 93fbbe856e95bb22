#include "core/TValorRecarga.h"

#include "core/LeitorJson.h"

TItemRecarga TItemRecarga::DeJson(const nlohmann::ordered_json& origem)
{
    TItemRecarga objeto;
    LeMembro(origem, "Valor", objeto.Valor);
    return objeto;
}

TValorRecarga TValorRecarga::DeJson(const nlohmann::ordered_json& origem)
{
    TValorRecarga objeto;
    LeMembro(origem, "Items", objeto.Items);
    return objeto;
}
