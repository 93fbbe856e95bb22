#pragma once
// The top-up amounts offered for prepaid cards, read from the bare array of the service wrapped as
// {"Items": array}.

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

// One amount, in cents.
struct TItemRecarga {
    double Valor = 0.0;

    static TItemRecarga DeJson(const nlohmann::ordered_json& origem);
};

// The list.
struct TValorRecarga {
    QList<TItemRecarga> Items;

    static TValorRecarga DeJson(const nlohmann::ordered_json& origem);
};
