/*
 * Reads the list of top-up amounts from JSON, accepting two spellings of the amount's key.
 */
#include "core/TValorRecarga.h"

#include "core/LeitorJson.h"

TItemRecarga TItemRecarga::DeJson(const nlohmann::ordered_json& origem)
{
    TItemRecarga objeto;
    // The service names it "valor"; older answers wrote "Valor".
    LeMembro(origem, "valor", objeto.Valor);
    // Zero doubles as "not read", so an amount of 0 under the first key also tries the older one.
    if (objeto.Valor == 0.0)
        LeMembro(origem, "Valor", objeto.Valor);
    return objeto;
}

TValorRecarga TValorRecarga::DeJson(const nlohmann::ordered_json& origem)
{
    TValorRecarga objeto;
    LeMembro(origem, "Items", objeto.Items);
    return objeto;
}
