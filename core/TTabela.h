#pragma once
// The versions of the tax tables, answer of the cloud path "norva/getversaotabelas".

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

// One table and its version.
struct TItemTabela {
    QString tabela;
    int cod_versao = 0;

    static TItemTabela DeJson(const nlohmann::ordered_json& origem);
};

// The whole answer.
struct TTabela {
    QList<TItemTabela> tabelas;

    // The `cod_versao` of the element whose `tabela` is `Tab` exactly (the last one when several are);
    // -1 when none is.
    int AchaVersaoTabela(const QString& Tab) const;

    static TTabela DeJson(const nlohmann::ordered_json& origem);
};
