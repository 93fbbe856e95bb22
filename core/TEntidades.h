#pragma once
// The partner entities (agreements) of the prepaid-card service, read from the bare array of the
// service wrapped as {"Items": array}.

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

// One entity.
struct TEntidade {
    QString cnpj;
    QString nome;
    bool status = false;

    static TEntidade DeJson(const nlohmann::ordered_json& origem);
};

// The list.
struct TEntidades {
    QList<TEntidade> Items;

    static TEntidades DeJson(const nlohmann::ordered_json& origem);
};
