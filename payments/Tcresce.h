#pragma once
// The answer of the discount partner (Cresce Vendas) to a discount query, a purchase registration or
// a cancellation: plain JSON data classes whose fields are the JSON keys.

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// One discounted product: `code` is a barcode, or a product code of fewer than 8 characters;
// `discount_value` is the discount for the whole quantity.
struct Tproduct {
    QString code;
    double unit_value = 0.0;
    double quantity = 0.0;
    double discount_value = 0.0;
    double discount_item = 0.0;

    static Tproduct DeJson(const nlohmann::ordered_json& origem);
};

struct Tdiscounts {
    QList<Tproduct> products;
    double subtotal = 0.0; // a discount on the sale's subtotal

    static Tdiscounts DeJson(const nlohmann::ordered_json& origem);
};

struct Tuser {
    QString registration;
    QString name;
    double total_points = 0.0;
    double total_balance = 0.0;

    static Tuser DeJson(const nlohmann::ordered_json& origem);
};

struct Tresponse {
    int code = 0; // 200: success
    int points = 0;
    int balance = 0;
    QString shop_id;
    std::optional<Tdiscounts> discounts;
    std::optional<Tuser> user;

    static Tresponse DeJson(const nlohmann::ordered_json& origem);
};

class Tcresce {
public:
    std::optional<Tresponse> response;

    // The sum of discount_value over response.discounts.products; 0 when the object is absent.
    double AtualizaDesconto() const;

    static Tcresce DeJson(const nlohmann::ordered_json& origem);
};
