#include "payments/Tcresce.h"

#include "core/LeitorJson.h"

Tproduct Tproduct::DeJson(const nlohmann::ordered_json& origem)
{
    Tproduct objeto;
    LeMembro(origem, "code", objeto.code);
    LeMembro(origem, "unit_value", objeto.unit_value);
    LeMembro(origem, "quantity", objeto.quantity);
    LeMembro(origem, "discount_value", objeto.discount_value);
    LeMembro(origem, "discount_item", objeto.discount_item);
    return objeto;
}

Tdiscounts Tdiscounts::DeJson(const nlohmann::ordered_json& origem)
{
    Tdiscounts objeto;
    LeMembro(origem, "products", objeto.products);
    LeMembro(origem, "subtotal", objeto.subtotal);
    return objeto;
}

Tuser Tuser::DeJson(const nlohmann::ordered_json& origem)
{
    Tuser objeto;
    LeMembro(origem, "registration", objeto.registration);
    LeMembro(origem, "name", objeto.name);
    LeMembro(origem, "total_points", objeto.total_points);
    LeMembro(origem, "total_balance", objeto.total_balance);
    return objeto;
}

Tresponse Tresponse::DeJson(const nlohmann::ordered_json& origem)
{
    Tresponse objeto;
    LeMembro(origem, "code", objeto.code);
    LeMembro(origem, "points", objeto.points);
    LeMembro(origem, "balance", objeto.balance);
    LeMembro(origem, "shop_id", objeto.shop_id);
    LeMembro(origem, "discounts", objeto.discounts);
    LeMembro(origem, "user", objeto.user);
    return objeto;
}

double Tcresce::AtualizaDesconto() const
{
    double total = 0.0;
    if (response && response->discounts) {
        for (const Tproduct& produto : response->discounts->products)
            total += produto.discount_value;
    }
    return total;
}

Tcresce Tcresce::DeJson(const nlohmann::ordered_json& origem)
{
    Tcresce objeto;
    LeMembro(origem, "response", objeto.response);
    return objeto;
}
